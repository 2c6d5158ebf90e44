#pragma once
// Writing a file so that a failed write never leaves a half-written file behind: the bytes
// go to a temporary file beside the target (platform/registry/AtomicWrite.h), which is renamed
// over the target only when it is complete. A failure leaves the old file as it was.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A file's bytes as pieces written one after another: a large file is made, copied and
// written a piece at a time, each piece a step of long work, so that the window paints
// between them.
using TFilePieces = std::vector<std::string>;
// The bytes of a piece, about (a line is never cut).
inline constexpr std::size_t kFilePieceBytes = std::size_t{256} << 10;

// The Windows-1252 bytes of the lines, each ended by CR LF, in pieces of about
// kFilePieceBytes; *unmappable counts characters written as "?". beforeEncoding, when given,
// turns each piece's UTF-8 text before it is encoded (it must turn whole lines alone). Many
// lines are encoded as long work titled title, a step a piece.
TFilePieces EncodeLinesInPieces(const std::vector<std::string>& lines, const std::string& title,
                                std::size_t* unmappable = nullptr,
                                const std::function<std::string(std::string_view)>& beforeEncoding = {});

// Writes bytes to fn; false with *error (when given) set on any failure. A symbolic link is
// followed (the file it names is replaced). An old file keeps its permissions, read-only
// included. A file of many bytes is written as long work, a step a piece (core/Progress.h), and
// the syncs to disk run aside (RunAside) while the window waits.
// Empties lines, a few thousand at a time between breaths of the window: freeing the many
// lines of a large file's text is work of its own.
void ReleaseLinesInSteps(std::vector<std::string>& lines);

// noteWritten: fn is noted as holding what was written (platform/files/FileNotes.h), noted
// before or not; otherwise only a file already noted is noted anew. Either way the note is
// taken piece by piece as the bytes are written.
bool WriteFileReplacing(const std::string& fn, std::string_view bytes, std::string* error = nullptr,
                        bool noteWritten = false);
bool WriteFileReplacing(const std::string& fn, const TFilePieces& pieces, std::string* error = nullptr);
bool WriteFileReplacing(const std::string& fn, const std::vector<std::string_view>& pieces,
                        std::string* error = nullptr, bool noteWritten = false);
// Copies the old file fn to its backup name (core/files/Backup.h); true when there was no
// old file or the copy was made. The copy is written beside the backup and renamed over it
// when complete, so a failed or killed copy leaves the previous backup as it was. A large
// file is read and written a piece at a time as long work.
bool CopyToBackup(const std::string& fn, std::string* error = nullptr);
// Puts a copy of the old file fn into the trash (the old file stays until the new one
// replaces it); true when there was no old file or the copy was made.
bool CopyToTrashBeforeReplacing(const std::string& fn, std::string* error = nullptr);
// Removes the temporary files that a save of fn, or of its backup, left behind when it was
// killed before its rename. The number removed.
int RemoveLeftoverTempFiles(const std::string& fn);
