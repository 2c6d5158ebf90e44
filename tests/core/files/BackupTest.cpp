/*
 * Tests the safeguards around saving over a file. They cover the backup name a file's copy takes,
 * the copy itself (or a trashed copy when MakeBackups is off), consent for read-only files, and
 * stopping when an old backup cannot be removed. They also cover the freedesktop trash keeping
 * same-named files apart, and OkToOverwrite's questions with their shortened file detail.
 * RecordingUserMessages records each dialog and task box shown and answers them from its queue in
 * order. FolderSandbox gives each test its own root, data home and desktop.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "fakes/RecordingUserMessages.h"

namespace fs = std::filesystem;

namespace {
// True only when stat succeeds and the owner write bit is set, so a missing file gives false.
bool OwnerCanWrite(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && (st.st_mode & S_IWUSR);
}
// replace leaves only the owner and group read bits, so the owner's write bit is cleared.
void MakeReadOnly(const fs::path& p) {
  fs::permissions(p, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
}
}  // namespace

// The extension is taken only after the last "/", and only its first character is swapped for "~".
TEST(BackupName, FirstCharacterOfExtensionBecomesTilde) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"/p/report.txv", "/p/report.~xv"},
      {"/p/report.t", "/p/report.~"},
      {"/p/report.", "/p/report.~"},        // ends in ".": "~" appended
      {"/p/report", "/p/report.~"},         // no extension: ".~"
      {"/p.d/report", "/p.d/report.~"},     // the folder's "." is no extension
      {"/p/report.~xv", "/p/report.~xv~"},  // already a backup name: one more "~"
      {"/p/report.~", "/p/report.~~"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupFileName(c.name), c.expected) << c.name;
}

// The file stays whole under its own name: only a copy goes to the backup name, so a
// write that fails afterwards still leaves the user's file.
TEST(BackupOldFile, CopiesTheFileToItsBackupReplacingAnOldBackup) {
  FolderSandbox box("backup");
  const fs::path file = box.Root() / "job.txv";
  const fs::path backup = box.Root() / "job.~xv";
  txtest::WriteFileBytes(file, "new");
  txtest::WriteFileBytes(backup, "old backup");
  RecordingUserMessages messages;
  // The old backup's content is lost: the backup now holds the file's current bytes.
  EXPECT_TRUE(BackupOldFile(file.string()));
  EXPECT_EQ(txtest::ReadFileBytes(file), "new");
  EXPECT_EQ(txtest::ReadFileBytes(backup), "new");
  EXPECT_EQ(messages.BoxCount(), 0u);
  // A missing file needs no backup, and no message is shown for it.
  EXPECT_TRUE(BackupOldFile((box.Root() / "absent.txv").string()));  // missing file: the path is free
}

TEST(BackupOldFile, ReadOnlyFileNeedsConsent) {
  FolderSandbox box("backup-ro");
  const fs::path file = box.Root() / "job.txv";
  txtest::WriteFileBytes(file, "data");
  MakeReadOnly(file);
  {
    RecordingUserMessages messages;
    // No refuses: BackupOldFile returns false and the file is left in place. The question uses
    // "\r\n" line breaks.
    messages.QueueAnswer(mrNo);
    EXPECT_FALSE(BackupOldFile(file.string()));
    ASSERT_EQ(messages.Dialogs().size(), 1u);
    EXPECT_EQ(messages.Dialogs()[0].message,
              "File " + file.string() + " exists\r\nand is marked as read-only\r\n OVERWRITE?");
    EXPECT_TRUE(fs::exists(file));
  }
  RecordingUserMessages messages;
  // Yes makes the file and its backup owner-writable, and the file's bytes are unchanged.
  messages.QueueAnswer(mrYes);
  EXPECT_TRUE(BackupOldFile(file.string()));
  EXPECT_EQ(txtest::ReadFileBytes(file), "data");
  EXPECT_TRUE(OwnerCanWrite(file)) << "Yes lets the file be replaced";
  EXPECT_TRUE(OwnerCanWrite(box.Root() / "job.~xv"));
}

TEST(BackupOldFile, WithoutBackupsACopyGoesToTheTrash) {
  FolderSandbox box("backup-off");
  // With MakeBackups false no ".~xv" file appears. The copy goes to Trash/files under the data
  // home, with a matching ".trashinfo" in Trash/info.
  MakeBackups = false;
  const fs::path file = box.Root() / "job.txv";
  txtest::WriteFileBytes(file, "data");
  EXPECT_TRUE(BackupOldFile(file.string()));
  EXPECT_EQ(txtest::ReadFileBytes(file), "data");
  EXPECT_FALSE(fs::exists(box.Root() / "job.~xv"));
  EXPECT_EQ(txtest::ReadFileBytes(box.DataHome() / "Trash/files/job.txv"), "data");
  EXPECT_TRUE(fs::exists(box.DataHome() / "Trash/info/job.txv.trashinfo"));
}

TEST(BackupOldFile, StopsWhenTheOldBackupCannotBeDeleted) {
  FolderSandbox box("backup-stuck");
  const fs::path file = box.Root() / "job.txv";
  txtest::WriteFileBytes(file, "data");
  // The backup name is taken by a folder with content: it cannot be deleted.
  fs::create_directories(box.Root() / "job.~xv" / "inside");
  RecordingUserMessages messages;
  EXPECT_FALSE(BackupOldFile(file.string()));
  EXPECT_EQ(txtest::ReadFileBytes(file), "data");  // the file was not moved onto anything
  // Not "Delete file error": the box says the file was not saved, and why.
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "File not saved");
  EXPECT_TRUE(messages.Contains("was not saved and is as it was"));
  EXPECT_TRUE(messages.Contains("A folder stands where the backup"));
}


TEST(RecycleFile, TrashKeepsBothFilesOfTheSameName) {
  FolderSandbox box("recycle");
  const fs::path a = box.Root() / "a" / "notes.txt";
  const fs::path b = box.Root() / "b" / "notes.txt";
  fs::create_directories(a.parent_path());
  fs::create_directories(b.parent_path());
  txtest::WriteFileBytes(a, "first");
  txtest::WriteFileBytes(b, "second");
  // The second "notes.txt" is stored as "notes (2).txt", and its trashinfo keeps the original
  // path. Recycling a file already gone still returns true.
  EXPECT_TRUE(RecycleFile(a.string()));
  EXPECT_TRUE(RecycleFile(b.string()));
  EXPECT_TRUE(RecycleFile(a.string()));  // gone already
  EXPECT_EQ(txtest::ReadFileBytes(box.DataHome() / "Trash/files/notes.txt"), "first");
  EXPECT_EQ(txtest::ReadFileBytes(box.DataHome() / "Trash/files/notes (2).txt"), "second");
  const std::string info = txtest::ReadFileBytes(box.DataHome() / "Trash/info/notes (2).txt.trashinfo");
  EXPECT_NE(info.find("Path=" + b.string() + "\n"), std::string::npos) << info;
}

TEST(OkToOverwrite, AsksAndShortensLongNames) {
  FolderSandbox box("overwrite");
  RecordingUserMessages messages;
  // A missing file is free to write without asking.
  EXPECT_TRUE(OkToOverwrite((box.Root() / "missing.txv").string()));
  EXPECT_EQ(messages.BoxCount(), 0u);

  const fs::path file = box.Root() / "a rather long name for a project file.txv";
  txtest::WriteFileBytes(file, "x");
  // Queued answers are used in order: Yes for the first call, No for the second.
  messages.QueueAnswers({mrYes, mrNo});
  EXPECT_TRUE(OkToOverwrite(file.string()));
  EXPECT_FALSE(OkToOverwrite(file.string()));
  ASSERT_EQ(messages.TaskBoxes().size(), 2u);
  const TaskBoxRequest q = messages.TaskBoxes()[0];
  EXPECT_EQ(q.instruction, "Replace existing file?");
  EXPECT_EQ(q.content, "You are about to overwrite an existing file. CONTINUE?");
  EXPECT_EQ(q.buttons, static_cast<TCommonButtons>(cbYes | cbNo));
  // The path is longer than 54 characters: first 20, "...", last 26.
  const std::string detail = "File: " + file.string();
  ASSERT_GT(detail.size(), 54u);
  EXPECT_EQ(q.footer, detail.substr(0, 20) + "..." + detail.substr(detail.size() - 26));
}

TEST(OkToOverwrite, DetailKeepsShortNamesAndCountsCharactersNotBytes) {
  EXPECT_EQ(ShortFileDetail("/a/b.txv"), "File: /a/b.txv");
  // 48 characters of name make 54 in all: kept.
  const std::string name48(48, 'n');
  EXPECT_EQ(ShortFileDetail(name48), "File: " + name48);
  EXPECT_EQ(ShortFileDetail(name48 + "x"), "File: " + std::string(14, 'n') + "..." + std::string(25, 'n') + "x");
  // "£" is one character in two bytes: it is never cut in half.
  std::string name;
  // 50 "£" signs are 100 bytes but make 56 characters with "File: ". The cut counts characters, so
  // 14 whole signs stay at the front and 26 at the end.
  for (int i = 0; i < 50; ++i) name += "\xC2\xA3";
  const std::string shortened = ShortFileDetail(name);
  std::string last26;
  for (int i = 0; i < 26; ++i) last26 += "\xC2\xA3";
  std::string first14;
  for (int i = 0; i < 14; ++i) first14 += "\xC2\xA3";
  EXPECT_EQ(shortened, "File: " + first14 + "..." + last26);
}

TEST(OkToOverwrite, LockedFileIsInUse) {
  FolderSandbox box("overwrite-lock");
  const fs::path file = box.Root() / "locked.txv";
  txtest::WriteFileBytes(file, "x");
  const int fd = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // The exclusive lock is held while OkToOverwrite runs and released only after. A short path
  // gives the footer unshortened.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  RecordingUserMessages messages;
  EXPECT_FALSE(OkToOverwrite(file.string()));
  ::close(fd);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "File access denied");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "This file is currently being used by another application/user");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "File: " + file.string());
}

TEST(OkToOverwrite, ReadOnlyFileTrueOnlyWithConsent) {
  FolderSandbox box("overwrite-ro");
  const fs::path file = box.Root() / "ro.txv";
  txtest::WriteFileBytes(file, "x");
  MakeReadOnly(file);
  RecordingUserMessages messages;
  // No leaves the file read-only and Yes makes it writable. Both questions are dialogs, not task
  // boxes.
  messages.QueueAnswers({mrNo, mrYes});
  EXPECT_FALSE(OkToOverwrite(file.string()));
  EXPECT_FALSE(OwnerCanWrite(file));
  EXPECT_TRUE(OkToOverwrite(file.string()));
  EXPECT_TRUE(OwnerCanWrite(file));
  EXPECT_EQ(messages.Dialogs().size(), 2u);
  EXPECT_EQ(messages.TaskBoxes().size(), 0u);
}
