/*
 * Wraps AF_UNIX stream sockets in TFd, which owns one descriptor and closes it when destroyed or
 * overwritten by a move. Listening binds inside a fresh private folder and renames the socket into
 * place. Accepted and connected sockets are non-blocking: ReadLocal returns -1 when nothing waits,
 * while ConnectLocal and WriteLocal retry until their own deadline.
 */
#include "platform/ipc/LocalSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace txp {

TFd::~TFd() {
  if (fd_ >= 0) ::close(fd_);
}

// A self-move does nothing; otherwise the old descriptor is closed before taking over other's,
// which is left at -1.
TFd& TFd::operator=(TFd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

// Gives up ownership: the caller must close the returned descriptor.
int TFd::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

namespace {

// The socket address of path; false when path does not fit a socket's name.
bool AddressOf(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // The name must leave room for the terminating zero that memset left, so it takes at most sizeof
  // sun_path - 1 characters.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

TFd NewSocket() { return TFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)); }

// Waits until fd is ready for events or the time left to deadline is gone.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // The time left is taken again on each pass, so a retry after EINTR never waits past deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left.count()));
    // Ready only when an asked-for event is set and neither the error nor the invalid-descriptor
    // flag is.
    if (n > 0) return (p.revents & (POLLERR | POLLNVAL)) == 0 && (p.revents & events) != 0;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

// "/run/x.sock" gives "/run", "/x" gives "/", and a bare name gives ".".
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

TFd ListenLocal(const std::string& path) {
  sockaddr_un target{};
  if (!AddressOf(path, target)) return {};
  // The private folder is made beside the file so that the move into place stays on one
  // file system.
  std::string folderName = FolderOf(path) + "/.tx-socket-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, zero-terminated copy.
  std::vector<char> folder(folderName.begin(), folderName.end());
  folder.push_back('\0');
  if (::mkdtemp(folder.data()) == nullptr) return {};  // made 0700
  const std::string inner = std::string(folder.data()) + "/s";
  TFd listener;
  sockaddr_un address{};
  if (AddressOf(inner, address)) {
    TFd fd = NewSocket();
    if (fd.Valid() && ::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      // The socket is bound, restricted to the owner and listening before the rename puts it at
      // path, replacing a file there, so a connector never finds it half made; after a failed step
      // the inner file is unlinked and fd closes as it leaves scope.
      if (::chmod(inner.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd.Get(), 16) == 0 &&
          ::rename(inner.c_str(), path.c_str()) == 0)
        listener = std::move(fd);
      else
        ::unlink(inner.c_str());
    }
  }
  ::rmdir(folder.data());
  // The folder is removed in every case; by now it is empty, the socket having been renamed out,
  // unlinked or never made.
  return listener;
}

void RemoveLocalSocketFile(const std::string& path) {
  struct stat st{};
  // lstat keeps a symlink from being followed, and only a socket is unlinked, never another kind
  // of file at that path.
  if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(path.c_str());
}

TFd AcceptLocal(const TFd& listener) {
  // accept4 gives -1 when none waits, which becomes an invalid TFd.
  return TFd(::accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

long ReadLocal(const TFd& connection, char* buffer, std::size_t size, bool& errorOut) {
  for (;;) {
    const ssize_t n = ::recv(connection.Get(), buffer, size, 0);
    if (n >= 0) return static_cast<long>(n);
    if (errno == EINTR) continue;
    // errorOut is written only when -1 is returned: false when no data waits yet, true for a real
    // error.
    errorOut = errno != EAGAIN && errno != EWOULDBLOCK;
    return -1;
  }
}

TFd ConnectLocal(const std::string& path, int timeoutMs) {
  sockaddr_un address{};
  if (!AddressOf(path, address)) return {};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // A fresh socket for each attempt; the previous one closes when its TFd leaves scope.
    TFd fd = NewSocket();
    if (!fd.Valid()) return {};
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    // A listener whose queue is full refuses at once (EAGAIN): try again until the time is up.
    if (errno != EAGAIN && errno != EINTR) return {};
    // With timeoutMs 0 only one attempt is made; otherwise attempts are about 10 ms apart.
    if (std::chrono::steady_clock::now() >= deadline) return {};
    ::usleep(10000);
  }
}

bool WriteLocal(const TFd& connection, std::string_view data, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE.
    const ssize_t n = ::send(connection.Get(), data.data(), data.size(), MSG_NOSIGNAL);
    if (n > 0) {
      data.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A full buffer waits for room, with one deadline for the whole write; send returning 0, or
    // any other error, fails.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(connection.Get(), POLLOUT, deadline)) continue;
    return false;
  }
  return true;
}

}  // namespace txp
