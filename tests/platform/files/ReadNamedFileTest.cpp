// Reading a file a project names: an ordinary file up to the limit is read whole; a device,
// a FIFO with no writer, a folder, a missing or too large file is not, at once and with a
// reason, and nothing of it is taken.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "BytesRead.h"
#include "TestEnvironment.h"
#include "platform/files/ReadNamedFile.h"

namespace fs = std::filesystem;

TEST(ReadNamedFile, OnlyOrdinaryFilesWithinTheLimitAreRead) {
  const fs::path folder = txtest::MakeTempDir("named_file");
  txtest::WriteFileBytes(folder / "ten.txt", "0123456789");
  txtest::WriteFileBytes(folder / "eleven.txt", "0123456789A");
  const fs::path fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(folder / "ten.txt", folder / "link.txt");
  fs::create_symlink("/dev/zero", folder / "zero.txt");
  fs::create_symlink("/proc/self/environ", folder / "environ.txt");
  struct Case {
    fs::path path;
    bool read;
    const char* why;  // a word of the reason
  };
  const Case cases[] = {
      {folder / "ten.txt", true, ""},
      {folder / "link.txt", true, ""},  // a link to an ordinary file is read
      {folder / "eleven.txt", false, "larger than"},
      {"/dev/zero", false, "a device"},
      {"/dev/urandom", false, "a device"},
      {folder / "zero.txt", false, "a device"},
      {fifo, false, "FIFO"},  // no writer: it must not wait for one
      // The running system's files are ordinary files of size 0 to fstat, but never read:
      // by name, by a link, by a spelling that climbs out of another folder, or by the
      // file system they are on.
      {"/proc/self/environ", false, "running system"},
      {folder / "environ.txt", false, "running system"},
      {folder / ".." / ".." / ".." / ".." / ".." / ".." / ".." / ".." / "proc" / "self" / "status", false,
       "running system"},
      {"/sys/kernel/hostname", false, "running system"},
      {"/proc/self/root/proc/self/environ", false, "running system"},
      {folder, false, "a folder"},
      {folder / "gone.txt", false, "does not exist"},
      {"", false, "No file"},
  };
  for (const Case& c : cases) {
    std::string bytes = "before", why;
    const bool ok = txp::ReadNamedFile(c.path, bytes, &why, 10);
    EXPECT_EQ(ok, c.read) << c.path;
    if (c.read) {
      EXPECT_EQ(bytes, "0123456789") << c.path;
      EXPECT_TRUE(why.empty()) << c.path;
    } else {
      EXPECT_EQ(bytes, "before") << c.path;
      EXPECT_NE(why.find(c.why), std::string::npos) << c.path << ": " << why;
    }
  }
}

// Of a file within the size allowed only the start asked for is read (the bytes this
// process reads are counted by the kernel, /proc/self/io); a file over the size allowed is
// refused from its size alone, whatever start was asked for.
TEST(ReadNamedFile, TheStartIsAllThatIsReadAndALargerFileNone) {
  const fs::path folder = txtest::MakeTempDir("named_start");
  const fs::path file = folder / "sparse.txt";
  txtest::WriteFileBytes(file, "first line\n");
  fs::resize_file(file, std::uintmax_t{256} << 20);  // sparse: nothing written
  struct Case {
    std::size_t keep;
    std::uint64_t fileLimit;
    bool read;
  };
  for (const Case& c : {Case{11, std::uint64_t{512} << 20, true}, Case{1 << 20, std::uint64_t{512} << 20, true},
                        Case{11, std::uint64_t{64} << 20, false}}) {
    SCOPED_TRACE(c.keep);
    const long long before = txtest::BytesReadSoFar();
    const txp::TNamedFileRead r = txp::ReadNamedFileStart(file, c.keep, c.fileLimit);
    const long long read = txtest::BytesReadSoFar() - before;
    EXPECT_EQ(r.ok, c.read) << r.why;
    EXPECT_EQ(r.fileBytes, std::uint64_t{256} << 20);
    if (c.read) {
      ASSERT_EQ(r.bytes.size(), c.keep);
      EXPECT_EQ(r.bytes.substr(0, 10), "first line");
      // What was kept and the one byte that tells a longer file, beside this test's own
      // small reads of /proc.
      EXPECT_LE(read, static_cast<long long>(c.keep) + 1 + 4096);
    } else {
      EXPECT_NE(r.why.find("larger than 64 MB"), std::string::npos) << r.why;
      EXPECT_LE(read, 4096);
    }
  }
}
