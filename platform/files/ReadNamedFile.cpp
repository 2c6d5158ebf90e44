#include "platform/files/ReadNamedFile.h"

#include <functional>
#include "platform/files/FileNotes.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <system_error>

namespace txp {

namespace {

std::string KindText(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not an ordinary file";
}

std::string MegaBytes(std::size_t n) { return std::to_string(n >> 20) + " MB"; }

// The machine's own folders: what the running system is (processes, devices, the kernel's
// settings) rather than anyone's document.
bool UnderMachineFolder(const std::filesystem::path& path) {
  for (const char* root : {"/proc", "/sys", "/dev"}) {
    const std::string r = root;
    const std::string p = path.string();
    if (p == r || p.rfind(r + "/", 0) == 0) return true;
  }
  return false;
}

bool MachineFileSystemType(const struct statfs& fs) {
  const auto type = static_cast<unsigned long>(fs.f_type);
  return type == PROC_SUPER_MAGIC || type == SYSFS_MAGIC || type == DEBUGFS_MAGIC || type == SECURITYFS_MAGIC ||
         type == CGROUP_SUPER_MAGIC || type == CGROUP2_SUPER_MAGIC || type == DEVPTS_SUPER_MAGIC;
}

bool MachineFileSystem(int fd) {
  struct statfs fs {};
  return ::fstatfs(fd, &fs) != 0 || MachineFileSystemType(fs);
}

// By the name as written and as the links lead.
bool MachineFileName(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec).lexically_normal();
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  return UnderMachineFolder(absolute) || (!ec && UnderMachineFolder(real));
}

const char* const kMachineFile =
    "It is a device or a file of the running system (under /proc, /sys or /dev), which is never read";

}  // namespace

bool IsMachineFile(const std::filesystem::path& path) {
  if (MachineFileName(path)) return true;
  struct statfs fs {};
  return ::statfs(path.c_str(), &fs) == 0 && MachineFileSystemType(fs);
}

namespace {

// The file opened for reading when it is an ordinary file of at most maxFileBytes, looked at
// on the open file itself; -1 with r.why otherwise. r.fileBytes is its size.
int OpenOrdinaryFile(const std::filesystem::path& path, std::uint64_t maxFileBytes, TNamedFileRead& r) {
  if (path.empty()) {
    r.why = "No file is named";
    return -1;
  }
  // By its name as written and as the links lead, before it is opened: opening a device
  // may already do something.
  if (MachineFileName(path)) {
    r.why = kMachineFile;
    return -1;
  }
  // O_NONBLOCK: opening a FIFO must not wait for a writer; the kind is then looked at on the
  // open file itself, so that nothing can be swapped in between the look and the read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    r.why = errno == ENOENT ? "The file does not exist" : "The file cannot be opened: " + std::string(std::strerror(errno));
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.why = "The file cannot be examined: " + std::string(std::strerror(errno));
    ::close(fd);
    return -1;
  }
  if (MachineFileSystem(fd)) {
    r.why = kMachineFile;
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    r.why = "It is " + KindText(st.st_mode) + ", not a file: only ordinary files are read";
    ::close(fd);
    return -1;
  }
  r.fileBytes = static_cast<std::uint64_t>(st.st_size);
  if (r.fileBytes > maxFileBytes) {
    r.why = "The file is larger than " + MegaBytes(maxFileBytes) + ", the most that is read";
    ::close(fd);
    return -1;
  }
  return fd;
}

// A file larger than maxFileBytes is not read; of the others, the first keepBytes are read
// (the whole file when it is shorter). The size is looked at on the open file before a byte
// is read, and a file that grows while it is read stops at the same limits.
TNamedFileRead ReadBounded(const std::filesystem::path& path, std::uint64_t maxFileBytes, std::size_t keepBytes,
                           const std::function<void()>& pieceRead = {}) {
  const bool startOnly = keepBytes < maxFileBytes;
  const std::size_t maxBytes = keepBytes;
  TNamedFileRead r;
  const int fd = OpenOrdinaryFile(path, maxFileBytes, r);
  if (fd < 0) return r;
  std::string bytes;
  bytes.reserve(std::min(static_cast<std::size_t>(r.fileBytes), maxBytes));
  char buffer[kNamedFileReadPiece];
  for (;;) {
    // Never more than is kept (and one byte past it, to see a file that has grown).
    const std::size_t room = maxBytes - bytes.size();
    const std::size_t want = room >= sizeof buffer ? sizeof buffer : room + 1;
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.why = "The file cannot be read: " + std::string(std::strerror(errno));
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    if (startOnly && bytes.size() + static_cast<std::size_t>(n) >= maxBytes) {
      bytes.append(buffer, maxBytes - bytes.size());
      break;
    }
    // A file that grows while it is read stops at the limit too.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      r.why = "The file is larger than " + MegaBytes(maxBytes) + ", the most that is read";
      ::close(fd);
      return r;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (pieceRead) pieceRead();
  }
  ::close(fd);
  r.ok = true;
  r.bytes = std::move(bytes);
  return r;
}

}  // namespace

TNamedFileRead ReadNamedFileUnnoted(const std::filesystem::path& path, std::size_t maxBytes,
                                    const std::function<void()>& pieceRead) {
  return ReadBounded(path, maxBytes, maxBytes, pieceRead);
}

TNamedFileRead ReadNamedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  TNamedFileRead r = ReadBounded(path, maxBytes, maxBytes);
  if (r.ok) NoteFileContents(path, r.bytes);
  return r;
}

TNamedFileRead ReadNamedFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                                  std::uint64_t maxFileBytes) {
  TNamedFileRead r = ReadBounded(path, maxFileBytes, maxBytes);
  // A start that reached the file's end is the whole file.
  if (r.ok && r.bytes.size() < maxBytes) NoteFileContents(path, r.bytes);
  return r;
}

TMappedFile::~TMappedFile() { Close(); }

void TMappedFile::Close() {
  if (data_ != nullptr) ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

bool MapNamedFile(const std::filesystem::path& path, TMappedFile& out, std::string* why, std::uint64_t maxFileBytes) {
  out.Close();
  TNamedFileRead r;
  const int fd = OpenOrdinaryFile(path, maxFileBytes, r);
  if (fd < 0) {
    if (why != nullptr) *why = r.why;
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(r.fileBytes);
  if (size > 0) {
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) {
      if (why != nullptr) *why = "The file cannot be read: " + std::string(std::strerror(errno));
      ::close(fd);
      return false;
    }
    out.data_ = data;
    out.size_ = size;
  }
  ::close(fd);
  return true;
}

bool ReadNamedFile(const std::filesystem::path& path, std::string& bytes, std::string* why, std::size_t maxBytes) {
  TNamedFileRead r = ReadNamedFile(path, maxBytes);
  if (why != nullptr) *why = r.why;
  if (!r.ok) return false;
  bytes = std::move(r.bytes);
  return true;
}

}  // namespace txp
