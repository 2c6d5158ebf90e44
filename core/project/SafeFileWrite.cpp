#include "core/project/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/files/Backup.h"

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

std::string Errno() { return std::strerror(errno); }

}  // namespace

std::string SaveTempName(const std::string& fn) { return fn + ".~tmp"; }

bool WriteFileReplacing(const std::string& fn, std::string_view bytes, std::string* error) {
  if (fn.empty()) return Fail(error, "No file name");
  std::error_code ec;
  std::string target = fn;
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved.string();
  }
  if (fs::is_directory(target, ec)) return Fail(error, "A folder of that name exists");
  const std::string temp = SaveTempName(target);
  // A temporary file left behind by an interrupted save goes; anything else in its place
  // (a folder, a device) stops the save.
  const auto tempStatus = fs::symlink_status(temp, ec);
  if (!ec && fs::exists(tempStatus)) {
    if (!fs::is_regular_file(tempStatus) && !fs::is_symlink(tempStatus))
      return Fail(error, "Cannot create the temporary file " + temp);
    fs::remove(temp, ec);
    if (ec) return Fail(error, "Cannot remove the temporary file " + temp + ": " + ec.message());
  }
  mode_t mode = 0666;
  struct stat old {};
  const bool hadOld = ::stat(target.c_str(), &old) == 0;
  if (hadOld) mode = old.st_mode & 07777;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, hadOld ? 0600 : mode);
  if (fd < 0) return Fail(error, "Cannot create the temporary file " + temp + ": " + Errno());
  bool ok = true;
  std::string why;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      why = "Write error: " + Errno();
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  if (ok && hadOld && ::fchmod(fd, mode) != 0) {
    ok = false;
    why = "Cannot set the file's permissions: " + Errno();
  }
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    why = "Write error: " + Errno();
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = "Write error: " + Errno();
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    why = "Cannot replace the file: " + Errno();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return Fail(error, why);
  }
  return true;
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
