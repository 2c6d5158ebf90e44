#include "platform/compound/CompoundView.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace txp {

namespace {

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

TCompoundView::~TCompoundView() { Close(); }

void TCompoundView::Close() {
  if (data_ != nullptr) ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
  open_ = false;
  index_ = {};
}

bool TCompoundView::Open(const std::string& path, std::string* error) {
  Close();
  // Opened without waiting: a FIFO or a device put in the file's place is looked at, never read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    SetError(error, errno == ENOENT ? "The file could not be read: The file does not exist"
                                    : "The file could not be read: " + std::string(std::strerror(errno)));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    SetError(error, "The file could not be read: it is not an ordinary file");
    return false;
  }
  if (static_cast<std::uint64_t>(st.st_size) > kMaxCompoundFileBytes) {
    ::close(fd);
    SetError(error, "The compound file is larger than " + std::to_string(kMaxCompoundFileBytes >> 20) + " MB");
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(st.st_size);
  void* data = nullptr;
  if (size > 0) {
    data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data == MAP_FAILED) {
      ::close(fd);
      SetError(error, "The file could not be read: " + std::string(std::strerror(errno)));
      return false;
    }
  }
  ::close(fd);
  data_ = data;
  size_ = size;
  open_ = true;
  if (!IndexCompound(Bytes(), index_, error)) {
    Close();
    return false;
  }
  return true;
}

bool TCompoundView::Read(const TCompoundElement& stream, std::string& out, std::string* error) const {
  return CompoundStreamBytes(Bytes(), index_, stream, out, error);
}

}  // namespace txp
