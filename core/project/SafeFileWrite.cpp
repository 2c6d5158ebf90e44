#include "core/project/SafeFileWrite.h"

#include <filesystem>
#include <system_error>

#include "core/Progress.h"
#include "core/files/Backup.h"
#include "platform/codec/Win1252.h"
#include "platform/folders/Trash.h"
#include "platform/registry/AtomicWrite.h"

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

// The file a write of fn replaces: the one a symbolic link names, else fn itself.
fs::path WriteTarget(const std::string& fn) {
  std::error_code ec;
  fs::path target = fn;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  return target;
}

// The file's name for a progress title.
std::string ShownName(const std::string& fn) { return fs::path(fn).filename().string(); }

// Writes the pieces atomically as long work (a step a piece from two pieces on) with the
// syncs run aside.
bool WritePiecesAtomic(const std::string& fn, const std::vector<std::string_view>& pieces, std::string* error,
                       txp::AtomicWriteOptions options) {
  std::size_t chunks = 0;
  for (const std::string_view piece : pieces) chunks += piece.size() / txp::AtomicWriteChunk + 1;
  const std::string title = "Writing " + ShownName(fn);
  TLongPass pass(title, static_cast<long>(chunks), 1, 2);
  options.chunkWritten = [&pass] { pass.Next(); };
  options.runBlocking = [&title](const std::function<bool()>& call) { return RunAside(title, call); };
  return txp::WriteFileAtomic(fn, pieces, error, options);
}

std::vector<std::string_view> Views(const TFilePieces& pieces) { return {pieces.begin(), pieces.end()}; }

// Reads fn in pieces as long work, noting what it holds as a whole read does; false when it
// cannot be read.
bool ReadInPieces(const std::string& fn, TFilePieces& pieces) {
  std::error_code ec;
  const auto size = fs::file_size(fn, ec);
  TLongPass pass("Reading " + ShownName(fn), ec ? 0 : static_cast<long>(size / kFilePieceBytes) + 1, 1, 2);
  return txp::ReadFileInPieces(fn, kFilePieceBytes, [&](std::string&& piece) {
    pieces.push_back(std::move(piece));
    pass.Next();
  });
}

}  // namespace

TFilePieces EncodeLinesInPieces(const std::vector<std::string>& lines, const std::string& title,
                                std::size_t* unmappable, const std::function<std::string(std::string_view)>& beforeEncoding) {
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size() + 2;
  TLongPass pass(title, static_cast<long>(total / kFilePieceBytes) + 1, 1, 2);
  TFilePieces pieces;
  std::size_t lost = 0;
  std::string text;
  const auto encode = [&] {
    std::size_t here = 0;
    pieces.push_back(txp::EncodeWin1252(beforeEncoding ? beforeEncoding(text) : text, &here));
    lost += here;
    text.clear();
    pass.Next();
  };
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
    if (text.size() >= kFilePieceBytes) encode();
  }
  if (!text.empty()) encode();
  if (unmappable) *unmappable = lost;
  return pieces;
}

void ReleaseLinesInSteps(std::vector<std::string>& lines) {
  TLongPass pass("Freeing the file's text", static_cast<long>(lines.size()), 5000, 20000);
  while (!lines.empty()) {
    lines.pop_back();
    pass.Next();
  }
  std::vector<std::string>().swap(lines);
}

bool WriteFileReplacing(const std::string& fn, std::string_view bytes, std::string* error, bool noteWritten) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0; at < bytes.size(); at += kFilePieceBytes) pieces.push_back(bytes.substr(at, kFilePieceBytes));
  return WriteFileReplacing(fn, pieces, error, noteWritten);
}

bool WriteFileReplacing(const std::string& fn, const TFilePieces& pieces, std::string* error) {
  return WriteFileReplacing(fn, Views(pieces), error);
}

bool WriteFileReplacing(const std::string& fn, const std::vector<std::string_view>& pieces, std::string* error,
                        bool noteWritten) {
  if (fn.empty()) return Fail(error, "No file name");
  std::error_code ec;
  // is_directory follows a symbolic link, so a link to a folder is caught here as well.
  if (fs::is_directory(fn, ec)) return Fail(error, "A folder of that name exists");
  // A read-only file is replaced as it stands and stays read-only.
  txp::AtomicWriteOptions options;
  options.replaceReadOnly = true;
  options.noteWritten = noteWritten;
  return WritePiecesAtomic(fn, pieces, error, options);
}

bool CopyToBackup(const std::string& fn, std::string* error) {
  std::error_code ec;
  if (!fs::exists(fn, ec)) return true;
  const std::string backup = BackupFileName(fn);
  if (fs::is_directory(backup, ec)) return Fail(error, "A folder stands where the backup " + backup + " must go");
  TFilePieces pieces;
  if (!ReadInPieces(fn, pieces)) return Fail(error, "The file " + fn + " could not be read");
  // An old backup is replaced whatever its permissions: it is the program's own copy.
  txp::AtomicWriteOptions options;
  options.clearReadOnly = true;
  return WritePiecesAtomic(backup, Views(pieces), error, options);
}

bool CopyToTrashBeforeReplacing(const std::string& fn, std::string* error) {
  std::error_code ec;
  if (!fs::exists(fn, ec)) return true;
  return txp::CopyToTrash(WriteTarget(fn), error);
}

int RemoveLeftoverTempFiles(const std::string& fn) {
  if (fn.empty()) return 0;
  const fs::path target = WriteTarget(fn);
  return txp::RemoveLeftoverTemps(target) + txp::RemoveLeftoverTemps(WriteTarget(BackupFileName(fn)));
}
