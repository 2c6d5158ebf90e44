#include <sys/stat.h>

#include "ScopedFileSizeLimit.h"
#include "ProjectFixture.h"
#include "core/project/ProjectFileWriter.h"
#include "core/project/SafeFileWrite.h"
#include "platform/folders/Trash.h"
#include "support/EachRow.h"

namespace {

using ProjectFileWriterTest = ProjectFixture;

TEST_F(ProjectFileWriterTest, EmptyProjectIsTheFrameOnly) {
  const std::string fn = PathOf("Empty.txv");
  EXPECT_EQ(ItemList->SaveTo(fn), mrOk);
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("EmptyProject.txv"));
  EXPECT_EQ(ProjectStartedText, "5 Mar 2026 by AB");
  EXPECT_TRUE(messages.TaskBoxes().empty());
}

// The dates a save writes name the month in English whatever the desktop's language (a
// Russian desktop once wrote "14 ??? 2026"); the desktop-locale runs repeat this under
// German and Russian locales.
TEST_F(ProjectFileWriterTest, DateLinesNameTheMonthInEnglish) {
  struct Case { int month; const char* date; };
  const Case cases[] = {{5, "14 May 2026"}, {10, "14 Oct 2026"}, {12, "14 Dec 2026"}};
  txtest::EachRow(cases, [&](const Case& c) {
    clock.Set(TClockTime{2026, c.month, 14, 9, 30, 0, 0});
    ProjectStartedText.clear();
    TLines ts;
    ItemList->AddProjectSaveLines(ts);
    ASSERT_GE(ts.size(), 5u);
    EXPECT_NE(ts[0].find(std::string(" project file created ") + c.date + " 093000 by AB"), std::string::npos) << ts[0];
    EXPECT_EQ(ts[3], std::string("à  [project started]=") + c.date + " by AB");
    EXPECT_EQ(ts[4], std::string("á  [last saved]=") + c.date + " by AB");
  });
}

TEST_F(ProjectFileWriterTest, TwoItemsWithTheirLinesAndTheLineCount) {
  MakeTwoItemProject();
  const std::string fn = PathOf("Two.txv");
  EXPECT_EQ(ItemList->SaveTo(fn), mrOk);
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("TwoItems.txv"));
}

TEST_F(ProjectFileWriterTest, ItemDataLineCountsItems) {
  MakeItems(1);
  TLines ts;
  ItemList->AddProjectSaveLines(ts);
  EXPECT_NE(std::find(ts.begin(), ts.end(), "{ITEM DATA [1 item] }"), ts.end());
  // The end line counts every line before it.
  EXPECT_EQ(ts.back(), "- END OF FILE - [" + std::to_string(ts.size() - 1) + " lines written]");
}

TEST_F(ProjectFileWriterTest, ItemNeedingTheNewerFormatRaisesTheVersionCharacter) {
  auto items = MakeItems(2);
  TLines ts;
  ItemList->AddProjectSaveLines(ts);
  EXPECT_EQ(ts[0].substr(0, 2), "÷");
  EXPECT_NE(ts[0].find("[TX4.4]"), std::string::npos);
  items[1]->VerCh = 250;
  ts.clear();
  ItemList->AddProjectSaveLines(ts);
  EXPECT_EQ(ts[0].substr(0, 2), "ú");
  EXPECT_EQ(ts[0].substr(ts[0].size() - 8), "[TX4.53]");
}

TEST_F(ProjectFileWriterTest, ProjectOptionLetters) {
  struct Case {
    bool sectClass, notes, summary, autoOW;
    int advance;
    const char* expected;
  };
  const Case cases[] = {
      {false, false, false, false, 0, "js [project options]="},
      {true, true, true, true, 1, "js [project options]=CNSOF"},
      {false, true, false, false, 2, "js [project options]=NI"},
      {false, false, true, false, 0, "js [project options]=S"},
  };
  for (const auto& c : cases) {
    ProjectInfo.ShowSectClass = c.sectClass;
    ProjectInfo.SummaryNotes = c.notes;
    ProjectInfo.PrtPrjIncSummary = c.summary;
    ProjectInfo.NewBeamAutoOW = c.autoOW;
    const int advance = c.advance;
    ProjectContext().AdvanceOption = [advance] { return advance; };
    TLines ts;
    ItemList->AddProjectSaveLines(ts);
    EXPECT_NE(std::find(ts.begin(), ts.end(), c.expected), ts.end()) << c.expected;
  }
}

// Every line of the file as the dispatcher would get it.
std::vector<std::string> ReadBack(const std::string& fn) {
  QueueClear();
  EXPECT_TRUE(QueueFile(fn, " project file"));
  std::vector<std::string> lines(CmdQueue->begin(), CmdQueue->end());
  QueueClear();
  return lines;
}

TEST_F(ProjectFileWriterTest, SemicolonsInFreeTextNeverSplitALineOnReading) {
  MakeTwoItemProject();
  ProjectContext().Initials = [] { return std::string("A;B"); };
  ProjectStartedText = "1 Feb; by CD";
  ProjectContext().FieldCaption = [](int n) { return n == 1 ? std::string("Site; =address") : std::string("F"); };
  AsTest(ItemList->ItemAt(0))->Location = "x; jl=dead/live\r\nmore";
  const std::string fn = PathOf("Semicolons.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  const auto lines = ReadBack(fn);
  // Every queued line is a whole line of the file: the frame, the project lines and the items.
  const std::vector<std::string> expectedStarts = {"÷ Torvex 7",
                                                   "à  [project started]=1 Feb¬ by CD",
                                                   "á  [last saved]=5 Mar 2026 by A¬B",
                                                   "jt1 [Site¬ -address]=12 High St¬ Leeds",
                                                   "jt2 [F]=",
                                                   "jt3 [F]=",
                                                   "jt4 [F]=",
                                                   "jp ",
                                                   "js ",
                                                   "jg ",
                                                   "jl [load entry]=total",
                                                   "Item 1=B",
                                                   "lj [location]=x` jl=dead/live",
                                                   "Item 2=B",
                                                   "lj [location]=Roof` grid C",
                                                   "- END OF FILE - "};
  ASSERT_EQ(lines.size(), expectedStarts.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].substr(0, expectedStarts[i].size()), expectedStarts[i]) << lines[i];
  // The location reads back whole once the grave accent is turned back.
  std::string location = ValueText(lines[12]);
  std::replace(location.begin(), location.end(), '`', ';');
  EXPECT_EQ(location, "x; jl=dead/live  more");
}

TEST_F(ProjectFileWriterTest, ItemCommentLineStaysOneDroppedLine) {
  EXPECT_EQ(ItemCommentText("!?? 3: Beam a; b\nc "), "3: Beam a` b c");
  EXPECT_EQ(FrameFieldText("a;b\r\nc"), "a¬b  c");
}

TEST_F(ProjectFileWriterTest, EmptyNameSavesNothing) { EXPECT_EQ(ItemList->SaveTo(""), mrCancel); }

TEST_F(ProjectFileWriterTest, OldFileIsBackedUpThenReplaced) {
  const std::string fn = PathOf("Backed.txv");
  txtest::WriteFileBytes(fn, "old project");
  MakeBackups = true;
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  EXPECT_EQ(txtest::ReadFileBytes(BackupFileName(fn)), "old project");
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("EmptyProject.txv"));
  // No temporary file is left behind.
  EXPECT_TRUE(OnlyTheseInFolder({fn, BackupFileName(fn)}));
}

// A file whose name leaves no room for a temporary file beside it cannot be written. With
// an old file there, its backup copy (made the same safe way) fails first and nothing is
// touched; with none, the write itself fails. Either way the user is told and no old file
// is lost.
TEST_F(ProjectFileWriterTest, FailedWriteIsReportedAndLeavesTheOldFileIntact) {
  struct Case {
    const char* what;
    bool oldFile;
    const char* instruction;
    std::string footer;
  };
  // A file-size limit stands in for a full disk: no room for the backup's copy of the old
  // file, nor for the new one.
  const std::string fn = PathOf("Job.txv");
  const Case cases[] = {
      {"an old file: its backup cannot be made", true, "Save cancelled", "File name: " + fn},
      {"no old file: the new one cannot be made", false, "Project not saved", fn},
  };
  MakeItems(1);
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    std::filesystem::remove(fn);
    if (c.oldFile) txtest::WriteFileBytes(fn, "old project");
    MakeBackups = true;
    {
      txtest::ScopedFileSizeLimit full(4);
      EXPECT_EQ(ItemList->SaveTo(fn), mrCancel);
    }
    if (c.oldFile) {
      EXPECT_EQ(txtest::ReadFileBytes(fn), "old project");
      EXPECT_TRUE(OnlyTheseInFolder({fn}));
    } else {
      EXPECT_TRUE(OnlyTheseInFolder({}));
    }
    ASSERT_EQ(messages.TaskBoxes().size(), 1u);
    EXPECT_EQ(messages.TaskBoxes()[0].instruction, c.instruction);
    EXPECT_EQ(messages.TaskBoxes()[0].footer, c.footer);
  });
}

TEST_F(ProjectFileWriterTest, SaveKeepsTheOldFilesPermissions) {
  const std::string fn = PathOf("Perms.txv");
  txtest::WriteFileBytes(fn, "old");
  std::filesystem::permissions(fn, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                       std::filesystem::perms::group_read);
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  struct stat st {};
  ASSERT_EQ(::stat(fn.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A read-only project file is replaced only when the user agrees to the read-only
// question; a Yes gives the file back its write permission, a No leaves it untouched and
// the save is cancelled.
TEST_F(ProjectFileWriterTest, AReadOnlyFileIsReplacedOnlyAfterTheQuestion) {
  struct Case {
    const char* what;
    bool makeBackups;
    int answer;
    bool replaced;
  };
  const Case cases[] = {
      {"backups on, Yes", true, mrYes, true},
      {"backups on, No", true, mrNo, false},
      {"backups off, Yes", false, mrYes, true},
      {"backups off, No", false, mrNo, false},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    const std::string fn = PathOf(std::string("ReadOnly-") + (c.makeBackups ? "b" : "t") +
                                  (c.answer == mrYes ? "y" : "n") + ".txv");
    txtest::WriteFileBytes(fn, "old");
    std::filesystem::permissions(fn, std::filesystem::perms::owner_read | std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::replace);
    MakeBackups = c.makeBackups;
    messages.QueueAnswer(c.answer);
    EXPECT_EQ(ItemList->SaveTo(fn), c.replaced ? mrOk : mrCancel);
    ASSERT_GE(messages.Dialogs().size(), 1u);
    EXPECT_EQ(messages.Dialogs()[0].message, "File " + fn + " exists\r\nand is marked as read-only\r\n OVERWRITE?");
    struct stat st {};
    ASSERT_EQ(::stat(fn.c_str(), &st), 0);
    if (c.replaced) {
      EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("EmptyProject.txv"));
      EXPECT_EQ(st.st_mode & 0777, 0640u);  // the read-only mark went
    } else {
      EXPECT_EQ(txtest::ReadFileBytes(fn), "old");
      EXPECT_EQ(st.st_mode & 0777, 0440u);
      ASSERT_EQ(messages.TaskBoxes().size(), 1u);
      EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Save cancelled");
      EXPECT_FALSE(std::filesystem::exists(BackupFileName(fn)));
    }
  });
  MakeBackups = true;

  // Through a symbolic link the file it names is the one asked about and kept.
  messages.Clear();
  const std::string target = PathOf("Target.txv");
  const std::string link = PathOf("Link.txv");
  txtest::WriteFileBytes(target, "old");
  std::filesystem::permissions(target, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
  std::filesystem::create_symlink(target, link);
  messages.QueueAnswer(mrNo);
  EXPECT_EQ(ItemList->SaveTo(link), mrCancel);
  EXPECT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(txtest::ReadFileBytes(target), "old");
}

// The backup is written beside its place and renamed over the previous backup, so a save
// that fails or is killed while copying leaves the previous backup whole; what a killed
// save left behind (temporary files of the project or of its backup) goes at the next save.
TEST_F(ProjectFileWriterTest, TheBackupIsReplacedWholeAndLeftoversOfAKilledSaveGo) {
  const std::string fn = PathOf("Job.txv");
  const std::string backup = BackupFileName(fn);
  txtest::WriteFileBytes(fn, "second version");
  txtest::WriteFileBytes(backup, "first version");
  // Temporary files as a save killed before its rename leaves them, and a stranger's file
  // of a similar name that is not ours.
  const std::string leftProject = PathOf(".Job.txv.tmp-a1B2c3");
  const std::string leftBackup = PathOf(".Job.~xv.tmp-Zz9Yy8");
  const std::string stranger = PathOf(".Job.txv.tmp-notours");
  txtest::WriteFileBytes(leftProject, "half a proj");
  txtest::WriteFileBytes(leftBackup, "half a back");
  txtest::WriteFileBytes(stranger, "keep me");
  // The previous backup is a hard link of another file: copying into it in place would
  // change that file too; replacing it by rename leaves the other file alone.
  const std::string linked = PathOf("elsewhere.txt");
  std::filesystem::create_hard_link(backup, linked);
  MakeBackups = true;
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  EXPECT_EQ(txtest::ReadFileBytes(backup), "second version");
  EXPECT_EQ(txtest::ReadFileBytes(linked), "first version");
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("EmptyProject.txv"));
  EXPECT_TRUE(OnlyTheseInFolder({fn, backup, stranger, linked}));
}

// Without backups the old file goes to the trash, with the record that lets the desktop
// put it back, and the new file takes its place in one rename.
TEST_F(ProjectFileWriterTest, WithoutBackupsTheOldFileGoesToTheTrash) {
  const std::string fn = PathOf("Trashed.txv");
  txtest::WriteFileBytes(fn, "old project");
  MakeBackups = false;
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  MakeBackups = true;
  EXPECT_EQ(txtest::ReadFileBytes(fn), Golden("EmptyProject.txv"));
  EXPECT_TRUE(OnlyTheseInFolder({fn}));  // no backup beside it
  const std::filesystem::path trash = txp::TrashFolder();
  EXPECT_EQ(txtest::ReadFileBytes(trash / "files" / "Trashed.txv"), "old project");
  const std::string record = txtest::ReadFileBytes(trash / "info" / "Trashed.txv.trashinfo");
  EXPECT_NE(record.find("Path=" + txp::TrashInfoPathEncode(fn) + "\n"), std::string::npos);
}

}  // namespace

namespace {

// A character the file cannot hold is asked about before anything is replaced: No leaves the
// file (and its backup) as they were; Yes writes it as "?".
TEST_F(ProjectFileWriterTest, CharacterWithoutAWindows1252FormIsAskedAboutBeforeTheFileIsReplaced) {
  MakeItems(1, {"Tick ✓ €"});
  const std::string fn = PathOf("Tick.txv");
  txtest::WriteFileBytes(fn, "old project");
  messages.QueueAnswers({mrNo});
  EXPECT_EQ(ItemList->SaveTo(fn), mrCancel);
  EXPECT_EQ(txtest::ReadFileBytes(fn), "old project");
  ASSERT_GE(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Characters the file cannot hold");
  EXPECT_NE(messages.TaskBoxes()[0].content.find("with no Windows-1252 form would be written as"), std::string::npos);

  messages.Clear();
  messages.QueueAnswers({mrYes});
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  const std::string text = txp::DecodeWin1252(txtest::ReadFileBytes(fn));
  EXPECT_NE(text.find("lj [location]=Tick ? €"), std::string::npos);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u) << "nothing is told after the save";
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Characters the file cannot hold");
}

}  // namespace
