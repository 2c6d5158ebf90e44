/*
 * Puts files into the freedesktop trash under TrashFolder(). ClaimTrashPlace first picks a free
 * name and creates its info/<name>.trashinfo record exclusively. Only then does MoveToTrash rename
 * (or copy and remove) the file to files/<name>, or CopyToTrash copy it there. Each later failure
 * unlinks the record, so no record is left without its file. The record's Path= value comes from
 * TrashInfoPathEncode and its DeletionDate from NowIso, in local time.
 */
#include "platform/folders/Trash.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "platform/folders/XdgFolders.h"

namespace txp {
namespace {
namespace fs = std::filesystem;

// Stores text in *error when a place for it was given and returns false, so callers can write
// return Fail(...) directly.
bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Loops because write may take only part of the buffer; EINTR retries, and any other error returns
// false with part of s possibly already written.
bool WriteAll(int fd, const std::string& s) {
  const char* p = s.data();
  std::size_t left = s.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string NowIso() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char buf[32];
  // YYYY-MM-DDThh:mm:ss in local time with no zone; 32 bytes hold the 19 characters and the
  // terminator.
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  return buf;
}

}  // namespace

fs::path TrashFolder() {
  fs::path data = XdgDataHome();
  // Empty when XdgDataHome is empty, which ClaimTrashPlace reports as no trash folder.
  return data.empty() ? fs::path() : data / "Trash";
}

// Keeps letters, digits, - _ . ~ and /; every other byte, each byte of a multi-byte character
// included, becomes % and two upper-case hex digits, high nibble first: "/a b" gives "/a%20b".
std::string TrashInfoPathEncode(const std::string& absolutePath) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : absolutePath) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~' || c == '/';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

namespace {

// A place in the trash for the file at full: its info record is written (claimed
// exclusively, as the trash rules ask) and *dest receives the path in files/ that is free
// for it. False on failure, with nothing claimed.
bool ClaimTrashPlace(const fs::path& full, fs::path* dest, fs::path* info, std::string* error) {
  std::error_code ec;
  const fs::path trash = TrashFolder();
  if (trash.empty()) return Fail(error, "No trash folder");
  // create_directories also succeeds when the folders already exist; the second call is skipped
  // once ec is set.
  fs::create_directories(trash / "files", ec);
  if (!ec) fs::create_directories(trash / "info", ec);
  if (ec) return Fail(error, ec.message());

  const std::string stem = full.stem().string();
  const std::string ext = full.extension().string();
  std::string name = full.filename().string();
  int fd = -1;
  // The first try uses the file's own name, later ones stem (n)ext: report.txt, then report
  // (2).txt, report (3).txt and so on.
  for (int n = 2; n < 10000; ++n) {
    *info = trash / "info" / (name + ".trashinfo");
    // O_EXCL makes the open fail with EEXIST when the record already exists, so two processes
    // cannot take the same name; EEXIST moves on to the next name, any other error stops.
    fd = ::open(info->c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      // A missing record is not enough: a file left in files/ under that name also blocks it, so
      // the new record is removed and the next name tried; symlink_status counts a dangling link
      // as taken.
      if (!fs::exists(fs::symlink_status(trash / "files" / name, ec))) break;
      ::close(fd);
      ::unlink(info->c_str());
      fd = -1;
    } else if (errno != EEXIST) {
      return Fail(error, std::strerror(errno));
    }
    name = stem + " (" + std::to_string(n) + ")" + ext;
  }
  // Reached when no tried name was free.
  if (fd < 0) return Fail(error, "No free name in the trash");
  const std::string record =
      "[Trash Info]\nPath=" + TrashInfoPathEncode(full.string()) + "\nDeletionDate=" + NowIso() + "\n";
  const bool written = WriteAll(fd, record);
  ::close(fd);
  // A partly written record is removed rather than left describing a file that never arrives.
  if (!written) {
    ::unlink(info->c_str());
    return Fail(error, "The trash record could not be written");
  }
  *dest = trash / "files" / name;
  return true;
}

}  // namespace

bool MoveToTrash(const fs::path& path, std::string* error, fs::path* trashedAs) {
  std::error_code ec;
  // The record needs an absolute path; lexically_normal drops . and .. parts without touching the
  // disk, so symlinks in the path stay as written.
  const fs::path full = fs::absolute(path, ec).lexically_normal();
  if (ec) return Fail(error, ec.message());
  // symlink_status makes a symlink, even a dangling one, count as existing; the link itself is
  // trashed, not its target.
  if (!fs::exists(fs::symlink_status(full, ec))) return Fail(error, "The file does not exist");
  fs::path dest;
  fs::path info;
  if (!ClaimTrashPlace(full, &dest, &info, error)) return false;
  fs::rename(full, dest, ec);
  // rename fails with EXDEV across file systems; the copy keeps symlinks as links, and the
  // original is removed only after the whole copy succeeded.
  if (ec == std::errc::cross_device_link) {
    // Another file system: copy into the trash, then remove the original.
    ec.clear();
    fs::copy(full, dest, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (!ec) {
      fs::remove_all(full, ec);
      // When removing the original fails, the copy in the trash is dropped, and ec, still set,
      // ends in the failure below.
      if (ec) {
        std::error_code ignore;
        fs::remove_all(dest, ignore);
      }
    }
  }
  // Every failure after the claim also unlinks the claimed record.
  if (ec) {
    ::unlink(info.c_str());
    return Fail(error, ec.message());
  }
  if (trashedAs) *trashedAs = dest;
  return true;
}

bool CopyToTrash(const fs::path& path, std::string* error, fs::path* trashedAs) {
  std::error_code ec;
  const fs::path full = fs::absolute(path, ec).lexically_normal();
  if (ec) return Fail(error, ec.message());
  // Only regular files are taken; a symlink is followed here, and a folder fails.
  if (!fs::is_regular_file(full, ec)) return Fail(error, "The file does not exist");
  fs::path dest;
  fs::path info;
  if (!ClaimTrashPlace(full, &dest, &info, error)) return false;
  // copy_file without overwrite options needs dest to be free, which ClaimTrashPlace checked; on
  // failure both the partial copy and the record are removed.
  fs::copy_file(full, dest, ec);
  if (ec) {
    std::error_code ignore;
    fs::remove(dest, ignore);
    ::unlink(info.c_str());
    return Fail(error, ec.message());
  }
  if (trashedAs) *trashedAs = dest;
  return true;
}

}  // namespace txp
