#include "core/project/SafeFileWrite.h"

#include <filesystem>
#include <system_error>

#include "core/Progress.h"
#include "core/files/Backup.h"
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

}  // namespace

bool WriteFileReplacing(const std::string& fn, std::string_view bytes, std::string* error) {
  if (fn.empty()) return Fail(error, "No file name");
  std::error_code ec;
  // is_directory follows a symbolic link, so a link to a folder is caught here as well.
  if (fs::is_directory(fn, ec)) return Fail(error, "A folder of that name exists");
  // A read-only file is replaced as it stands and stays read-only.
  txp::AtomicWriteOptions options;
  options.replaceReadOnly = true;
  // From three pieces of the system's writes on, each is a step of the file's writing.
  const auto pieces = static_cast<long>(bytes.size() / txp::AtomicWriteChunk);
  TLongPass pass("Writing " + fs::path(fn).filename().string(), pieces, 1, 3);
  options.chunkWritten = [&pass] { pass.Next(); };
  return txp::WriteFileAtomic(fn, bytes, error, options);
}

bool CopyToBackup(const std::string& fn, std::string* error) {
  std::error_code ec;
  if (!fs::exists(fn, ec)) return true;
  const std::string backup = BackupFileName(fn);
  if (fs::is_directory(backup, ec)) return Fail(error, "A folder stands where the backup " + backup + " must go");
  std::string bytes;
  if (!txp::ReadWholeFile(fn, bytes)) return Fail(error, "The file " + fn + " could not be read");
  // An old backup is replaced whatever its permissions: it is the program's own copy.
  txp::AtomicWriteOptions options;
  options.clearReadOnly = true;
  return txp::WriteFileAtomic(backup, bytes, error, options);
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
