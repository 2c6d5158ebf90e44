#include "platform/files/AtomicWrite.h"
#include "platform/files/FileNotes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace txp {
namespace {

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// The process's file-creation mask, read without changing it (022 when unknown).
mode_t CurrentUmask() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

// Whether name is the name of a temporary file of this writer for targetName.
bool IsTempNameOf(const std::string& name, const std::string& targetName) {
  const std::string prefix = TempNamePrefix(targetName);
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

constexpr std::size_t kNameMax = 255;  // bytes of one name on the file systems in use

// FNV-1a, 32 bits, as eight hexadecimal digits.
std::string NameHash(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  char out[9];
  std::snprintf(out, sizeof out, "%08x", static_cast<unsigned>(h));
  return out;
}

// Links the complete temporary file to target, failing when target exists, then removes
// the temporary name.
int SystemFileSync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

TFileSync g_fileSync = SystemFileSync;

// Runs a call that waits on the disk as the options say.
bool RunBlocking(const AtomicWriteOptions& options, const std::function<bool()>& call) {
  return options.runBlocking ? options.runBlocking(call) : call();
}

int LinkNoReplace(const char* tmp, const char* target) {
  if (::link(tmp, target) != 0) return errno;
  ::unlink(tmp);
  return 0;
}

}  // namespace

std::string TempNamePrefix(const std::string& targetName) {
  const std::string plain = "." + targetName + ".tmp-";
  if (plain.size() + 6 <= kNameMax) return plain;
  // "." + head + "~" + 8 hex digits + ".tmp-" + 6 characters = 255 bytes at most.
  std::size_t keep = kNameMax - 6 - 5 - 8 - 1 - 1;
  // A UTF-8 character is not cut: the head ends before a continuation byte.
  while (keep > 0 && (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80) --keep;
  return "." + targetName.substr(0, keep) + "~" + NameHash(targetName) + ".tmp-";
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error,
                bool createOnly) {
  const int err = createOnly ? LinkNoReplace(from.c_str(), to.c_str())
                             : (std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno);
  if (err != 0) return Fail(error, ErrnoText(err));
  std::filesystem::path toFolder = to.parent_path(), fromFolder = from.parent_path();
  if (!SyncFolder(toFolder) || (fromFolder != toFolder && !SyncFolder(fromFolder)))
    return Fail(error, "The folder could not be synced: " + ErrnoText(errno));
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  const int err = errno;
  ::close(fd);
  errno = err;
  return synced;
}

int RemoveLeftoverTemps(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const std::string targetName = target.filename().string();
  int removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path p = it->path();
    if (!IsTempNameOf(p.filename().string(), targetName)) continue;
    std::error_code fileEc;
    if (!fs::is_regular_file(fs::symlink_status(p, fileEc))) continue;
    if (fs::remove(p, fileEc)) ++removed;
  }
  return removed;
}

TFileSync SetFileSync(TFileSync sync) {
  const TFileSync was = g_fileSync;
  g_fileSync = sync != nullptr ? sync : SystemFileSync;
  return was;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                     const AtomicWriteOptions& options) {
  return WriteFileAtomic(path, std::vector<std::string_view>{bytes}, error, options);
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::string_view>& pieces,
                     std::string* error, const AtomicWriteOptions& options) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target = path;
  const bool link = fs::is_symlink(target, ec);
  if (link && !options.replaceLink) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  // A link replaced is no file of the user's: the new file is made as a new one.
  const bool replacingLink = link && options.replaceLink;
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat st {};
  bool existed = false;
  if (replacingLink) {
    // nothing of where the link leads is looked at
  } else if (::stat(target.c_str(), &st) == 0) {
    existed = true;
    if (options.createOnly) return Fail(error, "A file of that name exists");
    if (S_ISDIR(st.st_mode)) return Fail(error, "Is a directory");
    if (!S_ISREG(st.st_mode)) return Fail(error, "Not a regular file");
    mode = st.st_mode & 07777;
    if (!(mode & S_IWUSR)) {
      if (options.clearReadOnly)
        mode |= S_IWUSR;
      else if (!options.replaceReadOnly)
        return Fail(error, "The file is read-only");
    }
  } else if (errno != ENOENT) {
    return Fail(error, ErrnoText(errno));
  }
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // What a killed write of this file left goes before a new one is made.
  RemoveLeftoverTemps(target);
  std::string tmpl = (folder / (TempNamePrefix(target.filename().string()) + "XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return Fail(error, ErrnoText(errno));
  auto abandon = [&](int err) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    return Fail(error, ErrnoText(err));
  };
  // The written bytes' note is taken as they go, for a file that is noted (below).
  TNoteTaker written;
  for (const std::string_view bytes : pieces) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      ssize_t n = ::write(fd, p, std::min(left, AtomicWriteChunk));
      if (n < 0) {
        if (errno == EINTR) continue;
        return abandon(errno);
      }
      written.Add(std::string_view(p, static_cast<std::size_t>(n)));
      p += n;
      left -= static_cast<std::size_t>(n);
      if (options.chunkWritten) options.chunkWritten();
    }
  }
  if (::fchmod(fd, mode) != 0) return abandon(errno);
  // The new file keeps the old one's owner and group where the system lets us (a settings
  // file written by root stays its user's). A refusal is no reason to lose the write.
  if (existed && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
    [[maybe_unused]] int ignored = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
  }
  int synced = 0;
  RunBlocking(options, [fd, &synced] {
    synced = g_fileSync(fd);
    return synced == 0;
  });
  if (synced != 0) return abandon(synced);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmpl.c_str());
    return Fail(error, ErrnoText(err));
  }
  const int renamed = options.createOnly ? LinkNoReplace(tmpl.c_str(), target.c_str())
                                         : (std::rename(tmpl.c_str(), target.c_str()) == 0 ? 0 : errno);
  if (renamed != 0) {
    ::unlink(tmpl.c_str());
    return Fail(error, renamed == EEXIST ? "A file of that name exists" : ErrnoText(renamed));
  }
  // The file holds what was written: a file noted as read is noted anew, so that its next
  // write back does not take this write for another program's change.
  if (options.noteWritten)
    NoteFileContents(path, written.Note());
  else
    RenoteFileContents(target, written.Note());
  // The rename itself is only on disk once the folder is: a power cut before that could
  // bring back the old name's entry (or none).
  int folderErr = 0;
  if (!RunBlocking(options, [&folder, &folderErr] {
        const bool ok = SyncFolder(folder);
        folderErr = ok ? 0 : errno;
        return ok;
      }))
    return Fail(error, "The folder could not be synced: " + ErrnoText(folderErr));
  return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  bytes = ss.str();
  NoteFileContents(path, bytes);
  return true;
}

bool ReadFileInPieces(const std::filesystem::path& path, std::size_t pieceBytes,
                      const std::function<void(std::string&&)>& take) {
  std::ifstream in(path, std::ios::binary);
  if (!in || pieceBytes == 0) return false;
  TNoteTaker note;
  while (in) {
    std::string piece(pieceBytes, '\0');
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    piece.resize(static_cast<std::size_t>(in.gcount()));
    if (piece.empty()) break;
    note.Add(piece);
    take(std::move(piece));
  }
  if (in.bad()) return false;
  NoteFileContents(path, note.Note());
  return true;
}

}  // namespace txp
