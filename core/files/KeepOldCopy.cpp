#include "core/files/KeepOldCopy.h"

#include <filesystem>
#include <sys/stat.h>

#include "core/UserMessages.h"
#include "core/files/Backup.h"
#include "core/project/SafeFileWrite.h"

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
  // The same copies the project save keeps of the file it replaces.
  std::string error;
  const bool kept = MakeBackups ? CopyToBackup(path, &error) : CopyToTrashBeforeReplacing(path, &error);
  return kept || CopyFailed(fileName, error);
}
