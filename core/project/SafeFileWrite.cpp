#include "core/project/SafeFileWrite.h"

#include <filesystem>
#include <system_error>

#include "core/files/Backup.h"
#include "platform/registry/AtomicWrite.h"

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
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
  return txp::WriteFileAtomic(fn, bytes, error, options);
}

bool CopyToBackup(const std::string& fn, std::string* error) {
  std::error_code ec;
  if (!fs::exists(fn, ec)) return true;
  const std::string backup = BackupFileName(fn);
  if (fs::is_directory(backup, ec)) return Fail(error, "A folder stands where the backup " + backup + " must go");
  fs::copy_file(fn, backup, fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail(error, ec.message());
  return true;
}
