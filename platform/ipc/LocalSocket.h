#pragma once
// Local (AF_UNIX) stream sockets named by a socket file, for a few bytes between two copies
// of the program run by the same user. Plain POSIX: a listening socket and the connections it
// takes are non-blocking descriptors that the caller watches in its own event loop.
#include <string>
#include <string_view>

namespace txp {

// A descriptor that is closed when its owner ends.
class TFd {
 public:
  TFd() = default;
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd();
  TFd(TFd&& other) noexcept : fd_(other.Release()) {}
  TFd& operator=(TFd&& other) noexcept;
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  int Release();

 private:
  int fd_ = -1;
};

// Listens on a socket file at path that only this user may open, replacing a file left there
// (by a copy that ended without removing it). The file is made in a private folder beside it
// and moved into place, so no other user can open it even for a moment. Invalid when the
// socket cannot be made (the path too long for a socket's name included).
TFd ListenLocal(const std::string& path);

// Removes the socket file a listener made (the caller closes the listener).
void RemoveLocalSocketFile(const std::string& path);

// The next connection waiting on a listener, non-blocking; invalid when none waits.
TFd AcceptLocal(const TFd& listener);

// Reads up to size bytes of what has arrived on a non-blocking connection into buffer: the
// bytes read, 0 when the peer has closed its end, -1 when nothing waits (or on an error:
// errorOut is then set).
long ReadLocal(const TFd& connection, char* buffer, std::size_t size, bool& errorOut);

// A connection to the socket file at path made within timeoutMs; invalid when nothing
// listens there.
TFd ConnectLocal(const std::string& path, int timeoutMs);

// Writes all of data to a connection within timeoutMs: true when all of it was written.
bool WriteLocal(const TFd& connection, std::string_view data, int timeoutMs);

}  // namespace txp
