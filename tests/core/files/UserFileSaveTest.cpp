// Saving a file the user owns: the backup is a copy, the new file replaces the old one only
// when it is whole, and a failed write (a file-size limit stands in for a full disk) leaves
// the old file whole under its name, tells the user and leaves no temporary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "core/files/UserFileSave.h"
#include "fakes/RecordingUserMessages.h"
#include "support/ScopedFileSizeLimit.h"

namespace fs = std::filesystem;

namespace {
// The names in the folder, sorted, so that a left temporary file shows.
std::string FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string all;
  for (const auto& n : names) all += n + " ";
  return all;
}
}  // namespace

TEST(SaveUserFile, ReplacesTheFileAndKeepsTheOldOneAsItsBackup) {
  FolderSandbox box("usersave");
  const fs::path file = box.Root() / "notes.txt";
  txtest::WriteFileBytes(file, "old text");
  RecordingUserMessages messages;
  EXPECT_TRUE(SaveUserFile(file.string(), "new text", {"File write error", "Not written"}));
  EXPECT_EQ(txtest::ReadFileBytes(file), "new text");
  EXPECT_EQ(txtest::ReadFileBytes(box.Root() / "notes.~xt"), "old text");
  EXPECT_EQ(messages.BoxCount(), 0u);
  EXPECT_EQ(FolderNames(box.Root()), "home notes.txt notes.~xt prog registry ");
}

// A write that fails part way (the limit lets the backup copy through, not the new text):
// for each setting of "Make backups", the old file is there whole under its own name, the
// user is told with the cause, and no temporary file is left.
TEST(SaveUserFile, AFailedWriteLeavesTheOldFileWholeAndTellsTheUser) {
  for (const bool backups : {true, false}) {
    SCOPED_TRACE(backups ? "backups on" : "backups off");
    FolderSandbox box("usersave-full");
    MakeBackups = backups;
    const fs::path file = box.Root() / "notes.txt";
    const std::string old(300, 'o');
    txtest::WriteFileBytes(file, old);
    RecordingUserMessages messages;
    {
      txtest::ScopedFileSizeLimit limit(4096);
      EXPECT_FALSE(SaveUserFile(file.string(), std::string(20000, 'n'), {"File write error", "Not written"}));
    }
    EXPECT_EQ(txtest::ReadFileBytes(file), old);
    ASSERT_EQ(messages.TaskBoxes().size(), 1u);
    EXPECT_EQ(messages.TaskBoxes()[0].instruction, "File write error");
    EXPECT_TRUE(messages.Contains("File too large")) << messages.TaskBoxes()[0].expanded;
    EXPECT_EQ(FolderNames(box.Root()), backups ? "home notes.txt notes.~xt prog registry " : "home notes.txt prog registry ");
  }
}

// A read-only file: No writes nothing and says nothing more; Yes replaces it.
TEST(SaveUserFile, AReadOnlyFileIsReplacedOnlyAfterYes) {
  FolderSandbox box("usersave-ro");
  const fs::path file = box.Root() / "notes.txt";
  txtest::WriteFileBytes(file, "old");
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
  RecordingUserMessages messages;
  messages.QueueAnswer(mrNo);
  EXPECT_FALSE(SaveUserFile(file.string(), "new", {"File write error", "Not written"}));
  EXPECT_EQ(txtest::ReadFileBytes(file), "old");
  EXPECT_EQ(messages.BoxCount(), 1u) << "the question alone";
  EXPECT_TRUE(messages.Contains("is marked as read-only"));
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(SaveUserFile(file.string(), "new", {"File write error", "Not written"}));
  EXPECT_EQ(txtest::ReadFileBytes(file), "new");
}

// A copy that cannot be finished leaves nothing under the target's name, so nothing later
// takes half a copy for the file.
TEST(CopyFileWhole, AFailedCopyLeavesNoFileBehind) {
  FolderSandbox box("copywhole");
  const fs::path source = box.Root() / "Master.ini";
  const fs::path target = box.Root() / "copy" / "Master.ini";
  fs::create_directories(target.parent_path());
  txtest::WriteFileBytes(source, std::string(20000, 's'));
  std::string error;
  {
    txtest::ScopedFileSizeLimit limit(4096);
    EXPECT_FALSE(CopyFileWhole(source.string(), target.string(), &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(FolderNames(target.parent_path()), "");
  EXPECT_TRUE(CopyFileWhole(source.string(), target.string(), &error)) << error;
  EXPECT_EQ(txtest::ReadFileBytes(target), std::string(20000, 's'));
}
