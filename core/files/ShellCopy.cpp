#include "core/files/ShellCopy.h"

#include <filesystem>

#include "core/UserMessages.h"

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
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (!ec) {
    if (fs::is_directory(source, ec))
      fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    else
      fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
  }
  if (ec) {
    WarningBox("File copy error", "The file below could not be copied to " + target.string() + ": " + ec.message(),
               source);
    return false;
  }
  return true;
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
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  target = FreeName(target);
  if (!ec) fs::rename(source, target, ec);
  if (ec == std::errc::cross_device_link) {
    ec.clear();
    fs::copy(source, target, fs::copy_options::recursive, ec);
    if (!ec) fs::remove_all(source, ec);
  }
  if (ec) {
    WarningBox("File move error", "The file below could not be moved to " + target.string() + ": " + ec.message(),
               source);
    return false;
  }
  return true;
}
