// Keeping a copy of a file that is about to be replaced in place: the file itself never
// moves, the copy goes to the backup name or to the trash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "core/files/KeepOldCopy.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/folders/Trash.h"
#include "support/ScopedFileSizeLimit.h"

namespace fs = std::filesystem;

TEST(KeepCopyOfOldFile, BackupIsACopyAndTheFileStaysWhole) {
  FolderSandbox box("keep");
  const fs::path file = box.Root() / "Timber.dta";
  const fs::path backup = box.Root() / "Timber.~ta";
  txtest::WriteFileBytes(file, "current data");
  txtest::WriteFileBytes(backup, "previous backup");
  RecordingUserMessages messages;
  EXPECT_TRUE(KeepCopyOfOldFile(file.string()));
  EXPECT_EQ(txtest::ReadFileBytes(file), "current data");
  EXPECT_EQ(txtest::ReadFileBytes(backup), "current data");
  EXPECT_EQ(messages.BoxCount(), 0u);
  // Nothing but the file and its backup in the folder: no temporary file is left.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(box.Root()))
    if (e.is_regular_file()) ++entries;
  EXPECT_EQ(entries, 2);
  EXPECT_TRUE(KeepCopyOfOldFile((box.Root() / "absent.dta").string()));  // nothing to keep
}

TEST(KeepCopyOfOldFile, WithoutBackupsACopyGoesToTheTrash) {
  FolderSandbox box("keep-off");
  MakeBackups = false;
  const fs::path file = box.Root() / "Timber.dta";
  txtest::WriteFileBytes(file, "data");
  EXPECT_TRUE(KeepCopyOfOldFile(file.string()));
  EXPECT_EQ(txtest::ReadFileBytes(file), "data");
  EXPECT_FALSE(fs::exists(box.Root() / "Timber.~ta"));
  EXPECT_EQ(txtest::ReadFileBytes(box.DataHome() / "Trash/files/Timber.dta"), "data");
  // The record names the file's own path, so the desktop's trash can put it back there.
  const std::string info = txtest::ReadFileBytes(box.DataHome() / "Trash/info/Timber.dta.trashinfo");
  EXPECT_NE(info.find("Path=" + txp::TrashInfoPathEncode(file.string()) + "\n"), std::string::npos) << info;
}

TEST(KeepCopyOfOldFile, ReadOnlyFileNeedsConsent) {
  FolderSandbox box("keep-ro");
  const fs::path file = box.Root() / "Timber.dta";
  txtest::WriteFileBytes(file, "data");
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
  {
    RecordingUserMessages messages;
    messages.QueueAnswer(mrNo);
    EXPECT_FALSE(KeepCopyOfOldFile(file.string()));
    ASSERT_EQ(messages.Dialogs().size(), 1u);
    EXPECT_EQ(messages.Dialogs()[0].message,
              "File " + file.string() + " exists\r\nand is marked as read-only\r\n OVERWRITE?");
    EXPECT_FALSE(fs::exists(box.Root() / "Timber.~ta"));
  }
  RecordingUserMessages messages;
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(KeepCopyOfOldFile(file.string()));
  EXPECT_EQ(txtest::ReadFileBytes(box.Root() / "Timber.~ta"), "data");
}

// A full disk while the backup is written: the previous backup stays whole (the copy goes
// to a temporary file first), the answer is No with a message.
TEST(KeepCopyOfOldFile, FullDiskKeepsThePreviousBackupWhole) {
  FolderSandbox box("keep-full");
  const fs::path file = box.Root() / "Timber.dta";
  const fs::path backup = box.Root() / "Timber.~ta";
  txtest::WriteFileBytes(file, std::string(4096, 'x'));
  txtest::WriteFileBytes(backup, "previous backup");
  RecordingUserMessages messages;
  {
    txtest::ScopedFileSizeLimit limit(1024);
    EXPECT_FALSE(KeepCopyOfOldFile(file.string()));
  }
  EXPECT_EQ(txtest::ReadFileBytes(backup), "previous backup");
  EXPECT_EQ(txtest::ReadFileBytes(file), std::string(4096, 'x'));
  // The box says the file was not saved, and why.
  EXPECT_TRUE(messages.Contains("File not saved"));
  EXPECT_TRUE(messages.Contains("The file below was not saved and is as it was. Its backup copy " + backup.string() +
                                " could not be written: File too large"));
}
