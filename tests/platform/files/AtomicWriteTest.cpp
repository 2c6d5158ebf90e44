// The whole-file writer every saved file goes through: the bytes reach the file's name only
// once they are all on disk, a write that fails part way (a file-size limit stands in for a
// full disk) leaves the old file and no temporary file, and a symbolic link keeps pointing
// at the file it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "platform/files/AtomicWrite.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {
int Entries(const fs::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}
}  // namespace

TEST(WriteFileAtomic, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path folder = txtest::MakeTempDir("atomic_full");
  const fs::path file = folder / "job.txv";
  txtest::WriteFileBytes(file, "old");
  std::string error;
  {
    txtest::ScopedFileSizeLimit limit(1024);
    EXPECT_FALSE(txp::WriteFileAtomic(file, std::string(8192, 'n'), &error));
  }
  EXPECT_EQ(error, "File too large");
  EXPECT_EQ(txtest::ReadFileBytes(file), "old");
  EXPECT_EQ(Entries(folder), 1);
  EXPECT_TRUE(txp::WriteFileAtomic(file, std::string(8192, 'n'), &error)) << error;
  EXPECT_EQ(txtest::ReadFileBytes(file), std::string(8192, 'n'));
  EXPECT_EQ(Entries(folder), 1);
}

TEST(WriteFileAtomic, ALinkKeepsNamingTheFileItReplaces) {
  const fs::path folder = txtest::MakeTempDir("atomic_link");
  const fs::path file = folder / "real.txt";
  const fs::path link = folder / "link.txt";
  txtest::WriteFileBytes(file, "old");
  fs::create_symlink(file, link);
  ASSERT_TRUE(txp::WriteFileAtomic(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(txtest::ReadFileBytes(file), "new");
  EXPECT_TRUE(txp::SyncFolder(folder));
}

// Asked to, the write replaces a link by the new file: where the link led (a read-only file
// included) is left as it was.
TEST(WriteFileAtomic, ALinkReplacedIsNeverWrittenThrough) {
  const fs::path folder = txtest::MakeTempDir("atomic_link_replaced");
  const fs::path file = folder / "elsewhere.txt";
  const fs::path link = folder / "link.txt";
  txtest::WriteFileBytes(file, "theirs");
  fs::permissions(file, fs::perms::owner_read);
  fs::create_symlink(file, link);
  txp::AtomicWriteOptions options;
  options.replaceLink = true;
  std::string error;
  ASSERT_TRUE(txp::WriteFileAtomic(link, "ours", &error, options)) << error;
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(txtest::ReadFileBytes(link), "ours");
  EXPECT_EQ(txtest::ReadFileBytes(file), "theirs");
  fs::permissions(file, fs::perms::owner_all);
}

// A file whose name is as long as the file system allows (255 bytes) or nearly so: the
// temporary name used to be the name plus 12 characters, too long for names of 244 bytes
// and more, so such a file could never be saved ("File name too long"). Each length is
// written, replaced, and a leftover temporary file of a killed write is cleaned up.
TEST(WriteFileAtomic, NamesUpToTheFileSystemsLimitCanBeWritten) {
  const fs::path folder = txtest::MakeTempDir("atomic_long_names");
  // A name of n bytes ending ".txv"; one with two-byte characters cut where a character
  // would straddle the kept head.
  const std::string twoByte = "\xC3\xA9";  // e-acute
  const std::vector<std::string> names = {
      std::string(239, 'a') + ".txv", std::string(240, 'b') + ".txv", std::string(247, 'c') + ".txv",
      std::string(251, 'd') + ".txv", [&] {
        std::string n = "x";
        while (n.size() + 2 <= 251) n += twoByte;
        return n + ".txv";
      }()};
  txtest::EachRow(names, [&](const std::string& name) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    ASSERT_LE(name.size(), 255u);
    const fs::path file = folder / name;
    std::string error;
    ASSERT_TRUE(txp::WriteFileAtomic(file, "first", &error)) << error;
    ASSERT_TRUE(txp::WriteFileAtomic(file, "second", &error)) << error;
    EXPECT_EQ(txtest::ReadFileBytes(file), "second");
    const std::string prefix = txp::TempNamePrefix(name);
    EXPECT_LE(prefix.size() + 6, 255u);
    // What a write killed before its rename leaves is found and removed, and only that.
    txtest::WriteFileBytes(folder / (prefix + "AbC123"), "half");
    EXPECT_EQ(txp::RemoveLeftoverTemps(file), 1);
    EXPECT_EQ(txtest::ReadFileBytes(file), "second");
    fs::remove(file);
    EXPECT_EQ(Entries(folder), 0);
  });
  // Two long names that share their first 240 bytes have temporary names of their own.
  EXPECT_NE(txp::TempNamePrefix(std::string(240, 'e') + "-one.txv"), txp::TempNamePrefix(std::string(240, 'e') + "-two.txv"));
  EXPECT_EQ(txp::TempNamePrefix("job.txv"), ".job.txv.tmp-");
}

// createOnly: the complete file takes the name only when no file has it, so a file made
// meanwhile is never overwritten and a failed write leaves no file at all.
TEST(WriteFileAtomic, CreateOnlyNeverReplacesAndLeavesNothingOnFailure) {
  const fs::path folder = txtest::MakeTempDir("atomic_create_only");
  txp::AtomicWriteOptions createOnly;
  createOnly.createOnly = true;
  std::string error;
  const fs::path taken = folder / "taken.dta";
  txtest::WriteFileBytes(taken, "theirs");
  EXPECT_FALSE(txp::WriteFileAtomic(taken, "ours", &error, createOnly));
  EXPECT_EQ(error, "A file of that name exists");
  EXPECT_EQ(txtest::ReadFileBytes(taken), "theirs");
  const fs::path fresh = folder / "fresh.dta";
  {
    txtest::ScopedFileSizeLimit limit(1024);
    EXPECT_FALSE(txp::WriteFileAtomic(fresh, std::string(8192, 'n'), &error, createOnly));
  }
  EXPECT_EQ(error, "File too large");
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(Entries(folder), 1);
  EXPECT_TRUE(txp::WriteFileAtomic(fresh, "new", &error, createOnly)) << error;
  EXPECT_EQ(txtest::ReadFileBytes(fresh), "new");
  EXPECT_EQ(Entries(folder), 2);
}
