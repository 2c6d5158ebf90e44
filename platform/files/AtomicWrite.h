#pragma once
// Writing a whole file so that a reader never sees half of it: the bytes go to a temporary
// file beside the target, flushed and synced, which is then renamed over it, and the folder
// is synced after the rename. A failure leaves the old file as it was and says why. Every
// file the program keeps for the user goes through here (core/files/UserFileSave.h).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace txp {

struct AtomicWriteOptions {
  // An existing target without the owner's write permission is refused unless this is set;
  // when set, the new file gets the old permissions plus the owner's write permission.
  bool clearReadOnly = false;
  // When set (and clearReadOnly is not), an existing target without the owner's write
  // permission is replaced as it stands and the new file keeps the old, read-only permissions.
  bool replaceReadOnly = false;
  // When set, an existing target is never replaced: the complete new file takes the name
  // only when no file has it (one made meanwhile included), else the write fails.
  bool createOnly = false;
  // When set, a symbolic link at the path is itself replaced by the new file: nothing is
  // written where the link leads.
  bool replaceLink = false;
  // When set, the path is noted as holding what was written (FileNotes.h) whether it was
  // noted before or not; otherwise only a path already noted is noted anew. The note is
  // taken as the bytes are written, a piece at a time.
  bool noteWritten = false;
  // Called after each piece of at most AtomicWriteChunk bytes has gone to the temporary file,
  // so that a long write can show its progress; nothing when empty.
  std::function<void()> chunkWritten;
  // Runs a call that waits on the disk (the syncs of the file and of its folder) and returns
  // what it returned; the call is made here when empty. The call touches nothing but the
  // file being written, so that it may run on another thread while the caller waits.
  std::function<bool(const std::function<bool()>&)> runBlocking;
};

// The most bytes handed to the system in one write.
inline constexpr std::size_t AtomicWriteChunk = std::size_t{4} << 20;

// Writes bytes to path. Returns false and sets *error (when given) on any failure.
// A symbolic link is followed (the file it names is replaced, the link stays) unless
// options.replaceLink is set. The temporary
// files that an earlier write of the same file left when it was killed before its rename
// are removed first.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                     const AtomicWriteOptions& options = {});
// The same, of a file made of pieces written one after another (chunkWritten is called after
// each piece, and after each AtomicWriteChunk bytes of a longer one).
bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::string_view>& pieces,
                     std::string* error = nullptr, const AtomicWriteOptions& options = {});

// The call that syncs an open file's bytes to disk: 0, or an errno value. ::fsync unless
// replaced; tests put in a slow or failing one. Returns the one it replaces.
using TFileSync = int (*)(int fd);
TFileSync SetFileSync(TFileSync sync);

// Removes the temporary files beside target that writes of target left when they were
// killed before their rename (TempNamePrefix(target's name) + six characters). The number
// removed; nothing else is touched.
int RemoveLeftoverTemps(const std::filesystem::path& target);

// The start of the temporary names of writes of a file named targetName: "." + the name +
// ".tmp-". A name too long for that to fit the file system's limit of 255 bytes keeps its
// first bytes (whole characters) and a hash of the whole name instead, so that a file whose
// own name fits can always be written.
std::string TempNamePrefix(const std::string& targetName);

// Renames from to to (replacing a file there unless createOnly) and syncs the folders: a
// whole file changes its name, nothing is written. False with *error set on failure.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr,
                bool createOnly = false);

// Syncs a folder's entries to disk (after a rename in it); false with errno set when the
// folder cannot be opened or synced.
bool SyncFolder(const std::filesystem::path& folder);

// Whole file as bytes, noted as read (platform/files/FileNotes.h); false when it cannot be
// read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);
// The same, a piece of at most pieceBytes at a time handed to take as it is read (so that a
// long read can show its progress); false when the file cannot be read (the pieces handed
// over so far are then not the whole file).
bool ReadFileInPieces(const std::filesystem::path& path, std::size_t pieceBytes,
                      const std::function<void(std::string&&)>& take);

}  // namespace txp
