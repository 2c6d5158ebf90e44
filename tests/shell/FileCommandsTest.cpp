// The decisions of File New, Save, Save As, Export and Close and of the load-entry question,
// run with scripted dialogs, answers and writers; then the program's own writers on real
// files when a backup or a write fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingShellHost.h"
#include "TestEnvironment.h"
#include "TestItem.h"
#include "core/files/Backup.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/project/QAIniWriter.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/CloseQuery.h"
#include "shell/FileCommands.h"
#include "shell/FileDialogs.h"
#include "shell/ProjectDetailsCommand.h"
#include "shell/ProjectFiles.h"
#include "shell/ProjectNames.h"
#include "shell/ShellFlags.h"
#include "shell/settings/SettingsVars.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

// Answers the save-file dialog from a queue of scripted replies and logs every request, so tests
// can check what was offered and how often the dialog opened.
class ScriptedDialogs : public IFileDialogs {
 public:
  // Replies are used in order, one per request. Once the queue is empty, each request returns an
  // empty string, which the commands take as a cancelled dialog.
  std::deque<std::string> Answers;
  struct Asked {
    std::string folder, title, filter, fileName;
  };
  std::vector<Asked> Log;
  std::string AskSaveFileName(const std::string& folder, const std::string& title, const std::string& filter,
                              const std::string& fileName) override {
    // The request is logged before any answer is drawn, so it still counts when no answer is left.
    Log.push_back({folder, title, filter, fileName});
    if (Answers.empty()) return {};
    // The reply is copied before pop_front, because front() refers to the element being removed.
    std::string a = Answers.front();
    Answers.pop_front();
    return a;
  }
};

// Records what would be written, in order, and fails where told.
class ScriptedFiles : public IProjectFiles {
 public:
  // Every call appends a tag such as "Save:<name>", "Clear" or "Convert:DL", so a test compares
  // the whole ordered vector with the writes it expects.
  std::vector<std::string> Calls;
  // Outcome switches for each scripted write or question, all set to success by default. QAThrows
  // makes WriteQAIni throw only after its call has been logged.
  bool SaveOk = true, ExportOk = true, OverwriteOk = true, KeepOk = true, QAThrows = false, Project = true;
  int Items = 0;
  bool HasProject() const override { return Project; }
  int ItemCount() const override { return Items; }
  bool SaveProject(const std::string& fn) override {
    Calls.push_back("Save:" + fn);
    return SaveOk;
  }
  void WriteQAIni(const std::string& fn) override {
    Calls.push_back("QA:" + fn);
    if (QAThrows) throw std::runtime_error("disk full");
  }
  bool ExportXml(const std::string& fn) override {
    Calls.push_back("Export:" + fn);
    return ExportOk;
  }
  bool OkToOverwrite(const std::string& fn) override {
    Calls.push_back("Overwrite?:" + fn);
    return OverwriteOk;
  }
  bool KeepOldFile(const std::string& fn) override {
    Calls.push_back("Keep:" + fn);
    return KeepOk;
  }
  void ClearProject() override { Calls.push_back("Clear"); }
  // This always reports success; only the logged tag records which direction was asked for.
  bool ConvertLoadEntry(bool dl) override {
    Calls.push_back(dl ? "Convert:DL" : "Convert:T");
    return true;
  }
};

// Adds fixed answers to the recording host: project extension "txv", accepted extensions "txv;prj"
// and initials "CD". It also logs form changes and last-saved stamps in Calls.
class CommandHost : public RecordingShellHost {
 public:
  void ActiveFormChanged() override { Calls.push_back("ActiveFormChanged"); }
  void SetLastSavedNow() override { Calls.push_back("LastSaved"); }
  // Save and Save As add this to a chosen name that has no extension, e.g. "/jobs/Mill" becomes
  // "/jobs/Mill.txv".
  std::string DefaultPrjExt() const override { return "txv"; }
  // This list becomes the filter "Project files (*.txv;*.prj)|*.txv;*.prj|All files|*.*" checked
  // in the Save As table.
  std::string PrjExtensions() const override { return "txv;prj"; }
  // New is expected to end ProjectStartedText with " CD" taken from here.
  std::string Initials() const override { return "CD"; }
};

class FileCommandsTest : public ::testing::Test {
 protected:
  // The commands read AppSettings and Close pushes onto the line queue, so each test starts from
  // reset settings and a fresh, empty queue.
  void SetUp() override {
    ResetShellFlags();
    ResetAppSettings();
    CreateQueue();
    QueueClear();
  }
  void TearDown() override {
    FreeQueue();
    ResetAppSettings();
    ResetShellFlags();
  }
  bool Boxed(const std::string& text) const { return messages.Contains(text); }
  // Counts only notices whose first line equals line1 exactly, not ones that merely contain it.
  int NoticesWith(const std::string& line1) const {
    int n = 0;
    for (const auto& m : messages.Notices()) n += m.line1 == line1;
    return n;
  }
  CommandHost host;
  ScriptedDialogs dialogs;
  ScriptedFiles files;
  RecordingUserMessages messages;
  // Members are built in declaration order, so host, dialogs and files already exist when commands
  // is constructed with them.
  TFileCommands commands{host, dialogs, files};
};

TEST_F(FileCommandsTest, SaveWritesTheNamedProjectThenItsQAFile) {
  struct Case {
    const char* what;
    const char* name;
    bool saveOk;
    bool qaSetting;
    bool qaThrows;
    std::vector<std::string> calls;  // what was written, in order
    bool result;
    bool unsavedAfter;
    bool errorBox;
  };
  // The expected QA name comes from QAIniFileName itself, so the rows follow whatever naming rule
  // that function applies.
  const std::string qa = QAIniFileName("/jobs/Mill.txv");
  const Case cases[] = {
      {"saved, QA on", "/jobs/Mill.txv", true, true, false, {"Save:/jobs/Mill.txv", "QA:" + qa}, true, false, false},
      {"saved, QA off", "/jobs/Mill.txv", true, false, false, {"Save:/jobs/Mill.txv"}, true, false, false},
      // The QA file never stands beside a project that was not written.
      {"not saved, QA on", "/jobs/Mill.txv", false, true, false, {"Save:/jobs/Mill.txv"}, false, true, false},
      // The project was written: the failed QA file is reported, the project stays saved.
      {"QA fails", "/jobs/Mill.txv", true, true, true, {"Save:/jobs/Mill.txv", "QA:" + qa}, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture lives across all rows, so the message recorder and the call log are cleared and
    // the name and unsaved mark are set anew on each pass.
    messages.Clear();
    files.Calls.clear();
    host.Name = c.name;
    host.NotSaved = true;
    files.SaveOk = c.saveOk;
    files.QAThrows = c.qaThrows;
    AppSettings.QAINIFile = c.qaSetting;
    // A nonzero interval set before Save; the check at the end of the row shows Save restores it
    // even after a failed write.
    AppSettings.AutoSaveMinutes = 7;
    EXPECT_EQ(commands.Save(), c.result);
    EXPECT_EQ(files.Calls, c.calls);
    EXPECT_EQ(host.NotSaved, c.unsavedAfter);
    // A failed QA file is named as such: the project was saved.
    EXPECT_FALSE(Boxed("Error encountered when trying to save project"));
    EXPECT_EQ(Boxed("The project was saved, but its QA file could not be written"), c.errorBox);
    EXPECT_EQ(Boxed(qa), c.errorBox);
    // A usable name never opens the file dialog.
    EXPECT_TRUE(dialogs.Log.empty());
    // The auto-save interval is back after the save, also after a failed one.
    EXPECT_EQ(AppSettings.AutoSaveMinutes, 7);
  }
}

// An empty name, a NONAME project and a Default project (extension in any case) all count as
// unnamed, so Save falls back to asking. The reply has no extension.
TEST_F(FileCommandsTest, SaveWithoutAUsableNameAsksForOne) {
  for (const char* name : {"", "/jobs/NONAME.txv", "/jobs/Default.TXV"}) {
    SCOPED_TRACE(name);
    dialogs.Log.clear();
    files.Calls.clear();
    host.Name = name;
    host.NotSaved = true;
    dialogs.Answers = {"/jobs/Mill"};
    // The queued Yes answers the project name question, so the new name is taken and the unsaved
    // mark is cleared.
    messages.QueueAnswer(mrYes);  // change the project name
    EXPECT_TRUE(commands.Save());
    ASSERT_EQ(dialogs.Log.size(), 1u);
    // The default extension is added to a name without one.
    EXPECT_EQ(files.Calls, (std::vector<std::string>{"Overwrite?:/jobs/Mill.txv", "Save:/jobs/Mill.txv"}));
    EXPECT_EQ(host.Name, "/jobs/Mill.txv");
    EXPECT_FALSE(host.NotSaved);
  }
}

TEST_F(FileCommandsTest, SaveAsKeepsTheOldNameUnlessTheNewOneIsTakenAndWritten) {
  struct Case {
    const char* what;
    const char* chosen;  // "" cancels the dialog
    bool overwriteOk;
    bool saveOk;
    int nameAnswer;      // to "Change project name?" (0: not asked)
    const char* nameAfter;
    bool unsavedAfter;
    bool written;
    bool cancelledBox;
  };
  // "same name, other case" counts as the current name: no name question is asked and the new
  // spelling is kept. Only a refused overwrite shows SAVE CANCELLED; a failed write does not.
  const Case cases[] = {
      {"cancelled", "", true, true, 0, "/jobs/Mill.txv", true, false, false},
      {"overwrite refused", "/jobs/Copy.txv", false, true, 0, "/jobs/Mill.txv", true, false, true},
      {"write failed", "/jobs/Copy.txv", true, false, 0, "/jobs/Mill.txv", true, false, false},
      {"same name, other case", "/jobs/MILL.TXV", true, true, 0, "/jobs/MILL.TXV", false, true, false},
      {"new name taken", "/jobs/Copy.txv", true, true, mrYes, "/jobs/Copy.txv", false, true, false},
      // The copy stays on disk; the project keeps its name and its unsaved mark.
      {"new name declined", "/jobs/Copy.txv", true, true, mrNo, "/jobs/Mill.txv", true, true, false},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    files.Calls.clear();
    dialogs.Log.clear();
    host.Name = "/jobs/Mill.txv";
    host.NotSaved = true;
    files.OverwriteOk = c.overwriteOk;
    files.SaveOk = c.saveOk;
    dialogs.Answers = {c.chosen};
    // Rows with 0 queue nothing; the final check that no answer is left pending proves the name
    // question was asked exactly when a row expected it.
    if (c.nameAnswer != 0) messages.QueueAnswer(c.nameAnswer);
    EXPECT_EQ(commands.SaveAs(), c.written);
    ASSERT_EQ(dialogs.Log.size(), 1u);
    EXPECT_EQ(dialogs.Log[0].title, "Save Current Project");
    EXPECT_EQ(dialogs.Log[0].filter, "Project files (*.txv;*.prj)|*.txv;*.prj|All files|*.*");
    // The dialog is seeded with the current file name without its folder.
    EXPECT_EQ(dialogs.Log[0].fileName, "Mill.txv");
    EXPECT_EQ(host.Name, c.nameAfter);
    EXPECT_EQ(host.NotSaved, c.unsavedAfter);
    EXPECT_EQ(Boxed("Change project name?"), c.nameAnswer != 0);
    EXPECT_EQ(Boxed("SAVE CANCELLED"), c.cancelledBox);
    // A failed write is reported by the writer with its cause, never as a failed backup.
    EXPECT_FALSE(Boxed("could not\rbackup"));
    EXPECT_EQ(messages.PendingAnswers(), 0u);
  });
}

TEST_F(FileCommandsTest, ExportSaysDataSavedOnlyWhenTheFileWasWritten) {
  struct Case {
    const char* what;
    const char* chosen;
    bool overwriteOk, keepOk, exportOk;
    std::vector<std::string> calls;
    bool notice;
    bool cancelledBox;
  };
  const Case cases[] = {
      {"cancelled", "", true, true, true, {}, false, true},
      {"overwrite refused", "/out/Mill.pvb", false, true, true, {"Overwrite?:/out/Mill.pvb"}, false, false},
      {"old file not kept", "/out/Mill.pvb", true, false, true,
       {"Overwrite?:/out/Mill.pvb", "Keep:/out/Mill.pvb"}, false, false},
      {"export failed", "/out/Mill.pvb", true, true, false,
       {"Overwrite?:/out/Mill.pvb", "Keep:/out/Mill.pvb", "Export:/out/Mill.pvb"}, false, false},
      {"written, extension added", "/out/Mill", true, true, true,
       {"Overwrite?:/out/Mill.pvb", "Keep:/out/Mill.pvb", "Export:/out/Mill.pvb"}, true, false},
  };
  // A sibling folder is set, so the dialog offers it rather than the project's own folder (compare
  // the next test).
  AppSettings.SiblingPrjDir = "/polvane/";
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    files.Calls.clear();
    dialogs.Log.clear();
    host.Name = "/jobs/Mill.txv";
    files.OverwriteOk = c.overwriteOk;
    files.KeepOk = c.keepOk;
    files.ExportOk = c.exportOk;
    dialogs.Answers = {c.chosen};
    // ExportXml's outcome is read from the logged calls, the notices and the cancel box.
    commands.ExportXml();
    ASSERT_EQ(dialogs.Log.size(), 1u);
    EXPECT_EQ(dialogs.Log[0].folder, "/polvane/");
    EXPECT_EQ(dialogs.Log[0].title, "Export to Polvane XML file");
    // The suggested name is the project's base name with ".pvb". The last row shows ".pvb" is also
    // added to a chosen name that has none.
    EXPECT_EQ(dialogs.Log[0].fileName, "Mill.pvb");
    EXPECT_EQ(dialogs.Log[0].filter, "Polvane files (*.pvb)|*.pvb|All files|*.*");
    EXPECT_EQ(files.Calls, c.calls);
    EXPECT_EQ(NoticesWith("Data saved to"), c.notice ? 1 : 0);
    EXPECT_EQ(Boxed("SAVE CANCELLED"), c.cancelledBox);
  });
}

TEST_F(FileCommandsTest, ExportOffersTheProjectsFolderWhenNoSiblingFolderIsNamed) {
  AppSettings.SiblingPrjDir = "";
  host.Name = "/jobs/Mill.txv";
  host.Folder = "/jobs/";
  // The empty reply cancels the dialog, so only the offered folder and name are checked.
  dialogs.Answers = {""};
  commands.ExportXml();
  ASSERT_EQ(dialogs.Log.size(), 1u);
  EXPECT_EQ(dialogs.Log[0].folder, "/jobs/");
  EXPECT_EQ(dialogs.Log[0].fileName, "Mill.pvb");
}

// Without a project, ExportXml returns before the dialog opens and writes nothing.
TEST_F(FileCommandsTest, ExportWithoutAProjectDoesNothing) {
  files.Project = false;
  commands.ExportXml();
  EXPECT_TRUE(dialogs.Log.empty());
  EXPECT_TRUE(files.Calls.empty());
}

TEST_F(FileCommandsTest, CloseAsksBeforeUnsavedChangesAreLost) {
  struct Case {
    const char* what;
    bool unsaved;
    int answer;    // to the save question (0: not asked)
    bool saveOk;   // when Yes saves
    bool closed;
  };
  const Case cases[] = {
      {"saved project", false, 0, true, true},
      {"Yes, saved", true, mrYes, true, true},
      {"Yes, save failed", true, mrYes, false, false},
      {"No", true, mrNo, true, true},
      {"Cancel", true, mrCancel, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    files.Calls.clear();
    host.Calls.clear();
    // Close pushes onto the line queue, so the queue is emptied per row to inspect only this row's
    // entry.
    QueueClear();
    host.Name = "/jobs/Mill.txv";
    host.NotSaved = c.unsaved;
    files.SaveOk = c.saveOk;
    if (c.answer != 0) messages.QueueAnswer(c.answer);
    commands.Close();
    // The save question appears only for an unsaved project, headed by SaveChangesHeading, with
    // the full file name in its footer.
    EXPECT_EQ(Boxed(SaveChangesHeading), c.answer != 0);
    if (c.answer != 0) {
      EXPECT_EQ(messages.TaskBoxes()[0].footer, "Project filename: /jobs/Mill.txv");
    }
    const bool saved = c.answer == mrYes;
    // Only a Yes answer makes the first write a save under the current name; No and Cancel write
    // nothing before the clear.
    EXPECT_EQ(files.Calls.size() > 0 && files.Calls[0] == "Save:/jobs/Mill.txv", saved);
    // Clear runs once exactly when the project closes; Cancel or a failed save leaves the project,
    // its name and its unsaved mark in place.
    EXPECT_EQ(std::count(files.Calls.begin(), files.Calls.end(), "Clear"), c.closed ? 1 : 0);
    EXPECT_EQ(host.Name.empty(), c.closed);
    if (c.closed) {
      EXPECT_FALSE(host.NotSaved);
      // A closed project leaves the queue reporting 1 from QueueSkipBlanks and then yielding
      // "$p1".
      EXPECT_EQ(QueueSkipBlanks(), 1);
      EXPECT_EQ(QueuePop(), "$p1");
      EXPECT_TRUE(host.Called("ActiveFormChanged"));
    } else {
      EXPECT_TRUE(host.NotSaved);
    }
    // Busy() reads false after Close in every row, including the failed save.
    EXPECT_FALSE(Busy());
  }
}

TEST_F(FileCommandsTest, NewEmptiesTheProjectAndNamesItWithoutTheNameQuestion) {
  struct Case {
    const char* what;
    bool unsaved;
    int answer;
    bool cleared;
  };
  const Case cases[] = {
      {"saved project", false, 0, true},
      {"No", true, mrNo, true},
      {"Cancel", true, mrCancel, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    files.Calls.clear();
    dialogs.Log.clear();
    host.Name = "/jobs/Mill.txv";
    host.NotSaved = c.unsaved;
    // The details are filled so that the first and last fields can be checked as emptied by New.
    ProjectInfo.Field = {"1 High St", "Extension", "Mrs Smith", "J42"};
    int details = 0;
    // The first callback counts its calls: New runs it once when it clears the project and never
    // when it stops.
    TFileCommands cmds(host, dialogs, files, {[&] { ++details; }, nullptr});
    if (c.answer != 0) messages.QueueAnswer(c.answer);
    // New saves the empty project under this reply at once.
    dialogs.Answers = {"/jobs/Barn.txv"};
    cmds.New();
    EXPECT_EQ(details, c.cleared ? 1 : 0);
    if (!c.cleared) {
      EXPECT_TRUE(files.Calls.empty());
      EXPECT_EQ(host.Name, "/jobs/Mill.txv");
      continue;
    }
    // The project is cleared first, then the overwrite question and the save under the new name
    // follow.
    EXPECT_EQ(files.Calls, (std::vector<std::string>{"Clear", "Overwrite?:/jobs/Barn.txv", "Save:/jobs/Barn.txv"}));
    EXPECT_EQ(ProjectInfo.Field[0], "");
    EXPECT_EQ(ProjectInfo.Field[3], "");
    // The new project takes its name at once: no "Change project name?".
    EXPECT_FALSE(Boxed(ChangeNameHeading));
    EXPECT_EQ(host.Name, "/jobs/Barn.txv");
    EXPECT_FALSE(host.NotSaved);
    // The flag that holds back the name question is false again after New.
    EXPECT_FALSE(cmds.DontQueryNameChange);
    EXPECT_EQ(ProjectStartedText.substr(ProjectStartedText.size() - 3), " CD");
  }
}

// Yes runs Save As of the old project first; cancelling that dialog stops New before anything is
// cleared or renamed.
TEST_F(FileCommandsTest, NewAnsweredYesSavesAsFirstAndStopsWhenThatIsCancelled) {
  host.Name = "/jobs/Mill.txv";
  host.NotSaved = true;
  messages.QueueAnswer(mrYes);
  dialogs.Answers = {""};  // the Save As of the old project is cancelled
  commands.New();
  EXPECT_EQ(dialogs.Log.size(), 1u);
  EXPECT_TRUE(files.Calls.empty());
  EXPECT_EQ(host.Name, "/jobs/Mill.txv");
  EXPECT_TRUE(host.NotSaved);
}

TEST(LoadEntryQuestion, AskedOnceUpToFiveItemsAndTwiceAbove) {
  struct Case {
    int items;
    std::vector<int> answers;
    int asked;
    TLoadEntryDecision decision;
  };
  // No items asks nothing (ModeOnly). One to five items ask once. Six or more ask a second time
  // only after a Yes. A No at either question gives PutBack.
  const Case cases[] = {
      {0, {}, 0, TLoadEntryDecision::ModeOnly},
      {1, {mrYes}, 1, TLoadEntryDecision::Convert},
      {5, {mrYes}, 1, TLoadEntryDecision::Convert},
      {5, {mrNo}, 1, TLoadEntryDecision::PutBack},
      {6, {mrYes, mrYes}, 2, TLoadEntryDecision::Convert},
      {6, {mrYes, mrNo}, 2, TLoadEntryDecision::PutBack},
      {6, {mrNo}, 1, TLoadEntryDecision::PutBack},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(std::to_string(c.items) + " items");
    // Each row builds its own recorder inside the lambda, so its answers and boxes are kept apart
    // from the other rows'.
    RecordingUserMessages messages;
    for (int a : c.answers) messages.QueueAnswer(a);
    EXPECT_EQ(AskLoadEntryChange(leTotal, leDeadLive, c.items), c.decision);
    const auto boxes = messages.TaskBoxes();
    // The cast lets the box count be compared with the int count without a sign mismatch.
    ASSERT_EQ(static_cast<int>(boxes.size()), c.asked);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].instruction, "About to change load entry option");
      // The first box ends in " CONTINUE?", the second in " ARE YOU SURE?".
      EXPECT_EQ(boxes[i].content, std::string("Do you want to change this project from total loads to separate dead "
                                              "and live loads.") +
                                      (i == 0 ? " CONTINUE?" : " ARE YOU SURE?"));
    }
  });
  // The reverse direction with 3 items asks once, with the modes named the other way round.
  RecordingUserMessages messages;
  messages.QueueAnswer(mrYes);
  EXPECT_EQ(AskLoadEntryChange(leDeadLive, leTotal, 3), TLoadEntryDecision::Convert);
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "Do you want to change this project from separate dead and live loads to total loads. CONTINUE?");
  // The same mode on both sides gives Unchanged.
  EXPECT_EQ(AskLoadEntryChange(leTotal, leTotal, 9), TLoadEntryDecision::Unchanged);
}

// Going to total loads makes every live load permanent: the question names the live loads that
// act upward (they would relieve always) before anything is converted; going the other way it
// names none.
TEST(LoadEntryQuestion, GoingToTotalsNamesTheUpwardLiveLoads) {
  // In the question these are joined by " and ".
  const std::vector<std::string> upward = {"item 1 load 3 \"wind\"", "item 2 load 1 \"canopy\""};
  RecordingUserMessages messages;
  messages.QueueAnswer(mrNo);
  // Going from dead and live to totals lists the upward loads in the single question; No gives
  // PutBack.
  EXPECT_EQ(AskLoadEntryChange(leDeadLive, leTotal, 2, upward), TLoadEntryDecision::PutBack);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "Do you want to change this project from separate dead and live loads to total loads. These live loads "
            "act upward, or may: as totals they would always relieve what they act on: item 1 load 3 \"wind\" and "
            "item 2 load 1 \"canopy\". CONTINUE?");
  RecordingUserMessages back;
  back.QueueAnswer(mrYes);
  // The same list passed while going the other way is not named in the question.
  EXPECT_EQ(AskLoadEntryChange(leTotal, leDeadLive, 2, upward), TLoadEntryDecision::Convert);
  EXPECT_EQ(back.TaskBoxes()[0].content,
            "Do you want to change this project from total loads to separate dead and live loads. CONTINUE?");
}

// The program's own writers on real files.
class ProjectFilesTest : public ::testing::Test {
 protected:
  // Runs the program's own writer over a real item list holding one LoadsOnly item, with backups
  // on and a fresh temporary folder per test.
  void SetUp() override {
    ResetShellFlags();
    ResetAppSettings();
    CreateQueue();
    CreateItemList();
    ResetItemCounters();
    RegisterTestItems();
    ItemList->CreateItem(LoadsOnly);
    // MakeBackups is global; it is set here and restored in TearDown so other tests see it on.
    MakeBackups = true;
    dir = txtest::MakeTempDir("filecmds");
  }
  void TearDown() override {
    FreeItemList();
    ClearItemKinds();
    FreeQueue();
    MakeBackups = true;
    ResetAppSettings();
    ResetShellFlags();
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  CommandHost host;
  ScriptedDialogs dialogs;
  TItemListFiles files;
  RecordingUserMessages messages;
  TFileCommands commands{host, dialogs, files};
  fs::path dir;
};

// A non-empty folder takes the backup's name, so the backup cannot be made.
TEST_F(ProjectFilesTest, ABackupThatCannotBeMadeLeavesTheOldFileAndSavesNothing) {
  const fs::path fn = dir / "Mill.txv";
  { std::ofstream(fn) << "the old project"; }
  // The backup's name is taken by a folder that is not empty.
  fs::create_directories(BackupFileName(fn.string()));
  { std::ofstream(fs::path(BackupFileName(fn.string())) / "keep") << "x"; }
  host.Name = fn.string();
  PrjFileOnDisk() = fn.string();  // the project was read from it
  host.NotSaved = true;
  AppSettings.QAINIFile = true;
  // Save fails and leaves the old file as it was. The failure is reported as a backup failure, the
  // unsaved mark stays, and no QA file is written beside the unsaved project.
  EXPECT_FALSE(commands.Save());
  EXPECT_EQ(Read(fn), "the old project");
  EXPECT_TRUE(messages.Contains("File could not be backed up"));
  EXPECT_TRUE(host.NotSaved);
  EXPECT_FALSE(fs::exists(QAIniFileName(fn.string())));
}

TEST_F(ProjectFilesTest, AFailedSaveNamesItsCause) {
  // Save As into a folder that is not there: nothing to back up, the file cannot be made.
  host.Name = (dir / "Mill.txv").string();
  host.NotSaved = true;
  // The reply points into a folder that does not exist.
  dialogs.Answers = {(dir / "gone" / "Copy.txv").string()};
  EXPECT_FALSE(commands.SaveAs());
  EXPECT_TRUE(messages.Contains("Could not create file"));
  EXPECT_FALSE(messages.Contains("backed up"));
  EXPECT_FALSE(messages.Contains("backup"));
  // A failed Save As keeps the old name and the unsaved mark.
  EXPECT_EQ(host.Name, (dir / "Mill.txv").string());
  EXPECT_TRUE(host.NotSaved);
}

TEST_F(ProjectFilesTest, AnExportOverAnOldFileKeepsItsBackupAndSaysWhereItWent) {
  const fs::path fn = dir / "Mill.pvb";
  { std::ofstream(fn) << "the old export"; }
  // The real writer asks before replacing a file; Yes lets the export go ahead.
  messages.QueueAnswer(mrYes);  // replace the existing file
  dialogs.Answers = {fn.string()};
  commands.ExportXml();
  // The old export's content survives under the backup name, and the new file holds XML.
  EXPECT_EQ(Read(BackupFileName(fn.string())), "the old export");
  EXPECT_NE(Read(fn).find("<?xml"), std::string::npos);
  bool notice = false;
  // The notice must carry both its heading and the full path of the written file.
  for (const auto& m : messages.Notices()) notice |= m.line1 == "Data saved to" && m.line2 == fn.string();
  EXPECT_TRUE(notice);
}

}  // namespace

namespace {
TEST_F(FileCommandsTest, ProjectDetailsConvertsOrPutsBackTheLoadEntryMode) {
  struct Case {
    const char* what;
    bool dialog;               // the details dialog is there
    std::vector<int> answers;
    TLoadEntry after;
    bool converted;
  };
  const Case cases[] = {
      {"no dialog yet", false, {}, leTotal, false},
      {"confirmed twice", true, {mrYes, mrYes}, leDeadLive, true},
      {"declined at the second question", true, {mrYes, mrNo}, leTotal, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    files.Calls.clear();
    host.Calls.clear();
    // Six items means going to dead and live loads needs two confirmations.
    files.Items = 6;
    ProjectInfo.LoadEntry = leTotal;
    host.Name = "/jobs/Mill.txv";
    // The editor callback acts as the dialog: it switches the mode to dead and live loads and
    // renames the project.
    if (c.dialog)
      SetPrjDetailsEditor([](TPRJInfo& info, std::string& name) {
        info.LoadEntry = leDeadLive;
        name = "/jobs/Mill Lane.txv";
      });
    else
      SetPrjDetailsEditor(nullptr);
    for (int a : c.answers) messages.QueueAnswer(a);
    RunProjectDetails(host, files);
    EXPECT_EQ(ProjectInfo.LoadEntry, c.after);
    EXPECT_EQ(std::count(files.Calls.begin(), files.Calls.end(), "Convert:DL"), c.converted ? 1 : 0);
    EXPECT_EQ(messages.Contains("The project details dialog is not built yet"), !c.dialog);
    // The rename is applied in both dialog rows, even when the conversion is declined.
    EXPECT_EQ(host.Name, c.dialog ? "/jobs/Mill Lane.txv" : "/jobs/Mill.txv");
    // The status bar shows the mode the project kept.
    if (c.dialog) {
      EXPECT_TRUE(host.Called(c.after == leDeadLive ? "LoadEntry:DL" : "LoadEntry:T"));
    }
  }
  // The editor and ProjectInfo are global, so both are reset for later tests.
  SetPrjDetailsEditor(nullptr);
  ProjectInfo = TPRJInfo{};
}
}  // namespace
