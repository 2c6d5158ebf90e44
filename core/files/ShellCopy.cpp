#include "core/files/ShellCopy.h"

#include <cerrno>
#include <cstring>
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

fs::path FreeName(const fs::path& wanted) {
  if (!Exists(wanted.string())) return wanted;
  const fs::path folder = wanted.parent_path();
  const std::string stem = wanted.stem().string();
  const std::string ext = wanted.extension().string();
  for (int n = 2;; ++n) {
    fs::path candidate = folder / (stem + " (" + std::to_string(n) + ")" + ext);
    if (!Exists(candidate.string())) return candidate;
  }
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

bool ShellMove(const std::string& source, const std::string& dest) {
  if (SameFile(source, dest)) return true;
  if (!Exists(source) || dest.empty()) return false;
  std::error_code ec;
  fs::path target = fs::path(dest);
  std::string error;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  target = FreeName(target);
  bool moved = !ec && txp::RenameFile(source, target, &error);
  if (ec) error = ec.message();
  // Across file systems a file is copied whole, then the source removed.
  if (!moved && !ec && error == std::strerror(EXDEV) && fs::is_regular_file(source, ec)) {
    moved = CopyFileWhole(source, target.string(), &error) && fs::remove(source, ec);
    if (ec) error = ec.message();
  }
  if (!moved) {
    WarningBox("File move error", "The file below could not be moved to " + target.string() + ": " + error, source);
    return false;
  }
  return true;
}
