#pragma once
// Reading a file whose name came from a project (a user text page's file, a linked object,
// an include line, a project to take items from): only a regular file, at most a size limit,
// is read. A device such as /dev/zero, a FIFO, a folder or a socket is never opened for
// reading: the name is looked at with the file opened without waiting, before a byte is read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace txp {

// The largest file a project may name for reading in whole (64 MB).
inline constexpr std::size_t kMaxNamedFileBytes = std::size_t{64} << 20;

struct TNamedFileRead {
  bool ok = false;
  std::string bytes;
  // Why the file was not read, for the user: "" when it was.
  std::string why;
  // The file's size when it was looked at, before it was read (0 when it was not looked at).
  std::uint64_t fileBytes = 0;
};

// Reads path when it is a regular file of at most maxBytes, and notes what it holds
// (platform/files/FileNotes.h).
TNamedFileRead ReadNamedFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxNamedFileBytes);

// ReadNamedFile without noting what was read (platform/files/FileNotes.h): for looking at a
// file without taking its contents as what the program last read of it. pieceRead, when
// given, is called after each piece of at most kNamedFileReadPiece bytes is read, so that a
// long read can show its progress.
inline constexpr std::size_t kNamedFileReadPiece = 65536;
TNamedFileRead ReadNamedFileUnnoted(const std::filesystem::path& path, std::size_t maxBytes = kMaxNamedFileBytes,
                                    const std::function<void()>& pieceRead = {});

// The first maxBytes of path (all of it when it is shorter), under the same rules of kind;
// a file larger than maxFileBytes is not read at all. Only what is kept is read.
TNamedFileRead ReadNamedFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                                  std::uint64_t maxFileBytes = UINT64_MAX);

// Whether path is one the readers above never read, by its name, where its links lead or
// the file system it sits on: a file of the running system (/proc, /sys, /dev).
bool IsMachineFile(const std::filesystem::path& path);

// A file mapped read-only into memory instead of read: its bytes come from the disk as they
// are looked at. The same rules of kind and size as the readers above, looked at on the
// open file before it is mapped. The program replaces the files it maps by renaming a new
// file over them, which leaves a mapping of the old one whole.
class TMappedFile {
 public:
  TMappedFile() = default;
  ~TMappedFile();
  TMappedFile(const TMappedFile&) = delete;
  TMappedFile& operator=(const TMappedFile&) = delete;
  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }
  void Close();

 private:
  friend bool MapNamedFile(const std::filesystem::path&, TMappedFile&, std::string*, std::uint64_t);
  void* data_ = nullptr;
  std::size_t size_ = 0;
};
// False with *why when the file is not mapped (out is then empty).
bool MapNamedFile(const std::filesystem::path& path, TMappedFile& out, std::string* why = nullptr,
                  std::uint64_t maxFileBytes = kMaxNamedFileBytes);

// The same in the form of ReadWholeFile: false when the file was not read (*why says why).
bool ReadNamedFile(const std::filesystem::path& path, std::string& bytes, std::string* why = nullptr,
                   std::size_t maxBytes = kMaxNamedFileBytes);

}  // namespace txp
