#pragma once
// What reached the file system in a folder tree while a command ran, as the kernel saw it
// (inotify), whoever made the change: the program, a library it called or another program
// it started. A file the program keeps is never written under its own name: the new bytes
// go to a temporary file that is renamed over the name once complete, so the old file stays
// whole until then. A name that was created or written to and still holds that file when
// the command is over (no rename over it, away from it or removal since) was written in
// place, and is named by WrittenInPlace().
//
//   txtest::WriteWatch watch({folder});
//   RunTheCommand();
//   EXPECT_EQ(watch.WrittenInPlace(), "");
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace txtest {

class WriteWatch {
 public:
  // Watches every folder at or below each root (and each folder made below one later).
  explicit WriteWatch(const std::vector<std::filesystem::path>& roots) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    for (const auto& root : roots) AddTree(root);
  }
  ~WriteWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  WriteWatch(const WriteWatch&) = delete;
  WriteWatch& operator=(const WriteWatch&) = delete;

  bool Watching() const { return fd_ >= 0 && !folders_.empty(); }

  // The paths written in place since the watch began (or since the last Forget), one a line.
  std::string WrittenInPlace() {
    Drain();
    std::string out;
    for (const auto& path : inPlace_) out += path + "\n";
    return out;
  }

  // Every path a change was seen at, one a line: that the watch sees the command at all.
  std::string Seen() {
    Drain();
    std::string out;
    for (const auto& path : seen_) out += path + "\n";
    return out;
  }

  void Forget() {
    Drain();
    inPlace_.clear();
    seen_.clear();
  }

 private:
  void AddTree(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return;
    Add(root);
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory(ec) && !it->is_symlink(ec)) Add(it->path());
  }

  void Add(const std::filesystem::path& folder) {
    if (fd_ < 0) return;
    const int wd = inotify_add_watch(fd_, folder.c_str(),
                                     IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ONLYDIR);
    if (wd >= 0) folders_[wd] = folder;
  }

  // Reads every event queued so far. A name written or created is marked; a name renamed
  // over (a whole file arrived), renamed away or removed is cleared.
  void Drain() {
    if (fd_ < 0) return;
    alignas(inotify_event) char buffer[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        const auto folder = folders_.find(e->wd);
        if (folder == folders_.end() || e->len == 0) continue;
        const std::string path = (folder->second / e->name).string();
        seen_.insert(path);
        if ((e->mask & IN_ISDIR) != 0) {
          if ((e->mask & (IN_CREATE | IN_MOVED_TO)) != 0) AddTree(path);
          continue;
        }
        if ((e->mask & (IN_CREATE | IN_MODIFY)) != 0) inPlace_.insert(path);
        if ((e->mask & (IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE)) != 0) inPlace_.erase(path);
      }
    }
  }

  int fd_;
  std::map<int, std::filesystem::path> folders_;
  std::set<std::string> inPlace_;
  std::set<std::string> seen_;
};

}  // namespace txtest
