#include "core/files/ShellCopy.h"

#include <filesystem>

#include "core/UserMessages.h"
#include "core/files/UserFileSave.h"
#include "platform/files/AtomicWrite.h"

namespace {
namespace fs = std::filesystem;

bool Exists(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  return Exists(a) && Exists(b) && fs::equivalent(a, b, ec) && !ec;
}

bool ShellCopy(const std::string& source, const std::string& dest, const std::string& progressTitle,
               unsigned flags) {
  (void)progressTitle;
  (void)flags;
  if (source.empty() || dest.empty() || !Exists(source)) return false;
  if (SameFile(source, dest)) return true;
  std::error_code ec;
  fs::path target = dest;
  if (fs::is_directory(target, ec)) target /= fs::path(source).filename();
  if (SameFile(source, target.string())) return true;
  std::string error;
  if (fs::is_directory(source, ec))
    error = "it is a folder; files only are copied";
  else if (target.has_parent_path() && (fs::create_directories(target.parent_path(), ec), ec))
    error = ec.message();
  // The copy is written beside the target and takes its name only when whole: a copy cut
  // short (a full disk) leaves nothing under the name to be taken for the file later.
  else if (CopyFileWhole(source, target.string(), &error))
    return true;
  WarningBox("File copy error", "The file below could not be copied to " + target.string() + ": " + error, source);
  return false;
}

bool CopyIfMissing(const std::string& title, const std::string& source, const std::string& dest) {
  if (SameFile(source, dest) || !Exists(source) || Exists(dest)) return false;
  return ShellCopy(source, dest, "Copying " + title);
}

