// The whole-file writer every saved file goes through: the bytes reach the file's name only
// once they are all on disk, a write that fails part way (a file-size limit stands in for a
// full disk) leaves the old file and no temporary file, and a symbolic link keeps pointing
// at the file it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnvironment.h"
#include "platform/files/AtomicWrite.h"
#include "support/ScopedFileSizeLimit.h"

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
