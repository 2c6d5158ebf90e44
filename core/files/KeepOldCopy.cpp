#include "core/files/KeepOldCopy.h"

#include <filesystem>
#include <sys/stat.h>

#include "core/UserMessages.h"
#include "core/files/Backup.h"
#include "platform/folders/Trash.h"
#include "platform/registry/AtomicWrite.h"

namespace {
namespace fs = std::filesystem;

std::string FullPath(const std::string& fileName) {
  std::error_code ec;
  const fs::path p = fs::absolute(fileName, ec);
  return ec ? fileName : p.lexically_normal().string();
}

bool IsReadOnly(const std::string& fileName) {
  struct stat st {};
  return ::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool CopyFailed(const std::string& fileName, const std::string& reason) {
  WarningBox("Backup file error", "A copy of the file below could not be kept: " + reason, fileName);
  return false;
}

}  // namespace

bool KeepCopyOfOldFile(const std::string& fileName) {
  std::error_code ec;
  if (fileName.empty() || !fs::exists(fileName, ec)) return true;
  const std::string path = FullPath(fileName);
  if (IsReadOnly(path) && !AskOverwriteReadOnly(path)) return false;
  if (!MakeBackups) {
    std::string error;
    return txp::CopyToTrash(path, &error) || CopyFailed(fileName, error);
  }
  std::string bytes;
  if (!txp::ReadWholeFile(path, bytes)) return CopyFailed(fileName, "it cannot be read");
  std::string error;
  txp::AtomicWriteOptions options;
  options.clearReadOnly = true;  // an old backup marked read-only is replaced as before
  if (!txp::WriteFileAtomic(BackupFileName(path), bytes, &error, options)) return CopyFailed(fileName, error);
  return true;
}
