// A project opened with no project put aside by File > Open, cancelled at each step of its
// reading, in the offscreen main window: the sample opened at start-up (named on the command
// line, or the last project reloaded) and a project named by a line of another file while the
// sample is open. Cancel is pressed through the progress seam (ScriptedProgress) at the
// version line, among the lines, at the last line before the end line and while the items
// are worked out. After each Cancel the window shows what it shows when the program starts
// with no project (or the sample as it was), no item window is left, every file of the folder
// keeps its bytes, and the settings (file history, project folder, catalogue mask, last
// project, the settings files) are those before the opening. The program stays usable: the
// project opened again without Cancel is read whole. Another copy's request opens nothing,
// so it leaves no reading to cancel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QFile>
#include <QMdiArea>
#include <QUuid>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OpeningChecks.h"
#include "fakes/ScriptedProgress.h"
#include "platform/ipc/LocalSocket.h"
#include "shell/ProjectOptions.h"
#include "shell/gui/SingleInstance.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

// What the main window shows of the open project: its caption, file name and unsaved mark,
// the items, the item windows, the status bar's panels and whether Save is offered.
std::vector<std::string> Shown(TMainWin& win) {
  std::vector<std::string> s;
  s.push_back("caption " + win.windowTitle().toStdString());
  s.push_back("file " + win.PrjFileName() + (win.PrjNotSaved() ? " not saved" : " saved"));
  s.push_back("items " + std::to_string(ItemList != nullptr ? ItemList->Count() : -1));
  s.push_back("windows " + std::to_string(win.MdiArea()->subWindowList().size()));
  // The hint, load entry and unsaved panels (the date and clock go on by themselves).
  for (int i = 0; i < 3; ++i)
    s.push_back("panel " + std::to_string(i) + " " + win.StatusPanel(i)->text().toStdString() +
                (win.StatusPanel(i)->isVisible() ? "" : " hidden"));
  s.push_back(std::string("save ") + (win.Action("acFileSave")->isEnabled() ? "offered" : "not offered"));
  return s;
}

using StartupOpeningCancel = OpeningSession;

TEST_F(StartupOpeningCancel, CancelledAtStartUpAtAnyStepLeavesTheProgramAsStartedWithNoProject) {
  const TProjectState whole = StateOfProject();
  ASSERT_EQ(whole.objects.size(), 9u);

  // The program as it is when started with nothing to open (the last session ended with no
  // project open).
  Restart({}, [] { AppSettings.ReloadFile.clear(); });
  const std::vector<std::string> empty = Shown(Win());
  ASSERT_EQ(ItemCount(), 0);
  Picture(&Win(), "startup_no_project");
  const std::map<std::string, std::string> files = FolderFiles(Folder());

  struct Source {
    const char* name;
    QStringList arguments;
    std::string reload;
  };
  const Source sources[] = {{"named on the command line", {QString::fromStdString(SampleFile())}, ""},
                            {"the last project reloaded", {}, SampleFile()}};
  // The user's history, project folder and catalogue mask name an earlier job elsewhere.
  const fs::path earlier = txtest::MakeTempDir("earlier_job");
  fs::copy_file(SampleFile(), earlier / "Earlier.txv");
  const std::string earlierFolder = earlier.string() + "/";
  long lines = 0;
  for (const Source& source : sources) {
    SCOPED_TRACE(source.name);
    txtest::EachRow(OpeningSteps, [&](const OpeningStep& step) {
      SCOPED_TRACE(step.when);
      std::vector<std::string> settings;
      CancelOpeningAt(step, lines, "Sample.txv", [&] {
        Restart(source.arguments, [&] {
          AppSettings.ReloadFile = source.reload;
          HistoryList = {earlierFolder + "Earlier.txv"};
          AppSettings.PrjDir = earlierFolder;
          AppSettings.OpenMask = earlierFolder + "*.TXV";
          settings = OpeningSettings();
        });
      });
      const std::vector<std::string> shown = Shown(Win());
      EXPECT_TRUE(shown == empty) << Diff(empty, shown);
      EXPECT_TRUE(Win().MdiArea()->subWindowList().isEmpty()) << "an item window is left";
      ExpectOpeningCancelled(settings, files, "Opening cancelled: no project is open");
    });
  }
  Picture(&Win(), "startup_opening_cancelled");

  // The program is usable: the project opened now is read whole, and so is the project
  // opened at the next start-up without Cancel.
  Win().OpenFile(SampleFile());
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_EQ(StateOfProject().lines, whole.lines) << Diff(whole, StateOfProject());
  EXPECT_EQ(Win().PrjFileName(), SampleFile());
  Restart({QString::fromStdString(SampleFile())});
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
  EXPECT_EQ(StateOfProject().lines, whole.lines) << Diff(whole, StateOfProject());
  EXPECT_EQ(AppSettings.CurrentProjectFile, SampleFile());
  EXPECT_EQ(ProgramComplaints(), "");
}

// With the start dialog turned on, a start-up opening cancelled brings it up, as a start with
// nothing to open does; rejected, the program is left with no project.
TEST_F(StartupOpeningCancel, CancelledAtStartUpOffersTheStartDialogAsAStartWithNothingToOpen) {
  ScriptedProgress progress;
  progress.CancelInPiece("Reading Sample.txv", 1);
  const std::shared_ptr<std::string> seen = WatchModal("startup_opening_cancelled_start_dialog");
  Restart({QString::fromStdString(SampleFile())}, [] {
    AppSettings.ShowNewPrjDlg = true;
    AppSettings.ShowStartupDlg = true;
  });
  ASSERT_TRUE(txtest::SpinUntil([seen] { return !seen->empty(); })) << "no dialog came up after the Cancel";
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  EXPECT_TRUE(progress.Cancelled());
  EXPECT_EQ(*seen, "TStartTaskDialog");
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_EQ(Win().PrjFileName(), "");
  EXPECT_EQ(ProgramComplaints(), "");
}

// Another copy of the program started (with the sample on its command line) only asks the
// running copy to come to the front: the running copy, started with nothing to open, opens
// no project, so no reading is left to cancel; a request naming a file is not taken either.
TEST_F(StartupOpeningCancel, AnotherCopysRequestOpensNoProject) {
  Restart({}, [] { AppSettings.ReloadFile.clear(); });
  const std::vector<std::string> empty = Shown(Win());
  const std::vector<std::string> settings = OpeningSettings();
  const QString key = QStringLiteral("tx7-test-") + QUuid::createUuid().toString(QUuid::Id128);
  SingleInstance running(key);
  ASSERT_TRUE(running.Acquire());
  int fronted = 0;
  QObject::connect(&running, &SingleInstance::FrontRequested, &Win(), [&] {
    ++fronted;
    Win().BringToFront();
  });
  ScriptedProgress progress;
  SingleInstance later(key);
  ASSERT_FALSE(later.Acquire());
  ASSERT_TRUE(later.AskRunningCopyToFront(1000));
  const txp::TFd peer = txp::ConnectLocal(QFile::encodeName(running.SocketPath()).toStdString(), 20000);
  ASSERT_TRUE(peer.Valid());
  const std::string open = "open " + SampleFile() + "\n";
  ASSERT_TRUE(txp::WriteLocal(peer, open.c_str(), 20000));
  ASSERT_TRUE(txtest::SpinUntil([&] { return fronted == 1 && Idle(); }));
  txtest::Spin(100);
  EXPECT_EQ(fronted, 1);
  EXPECT_TRUE(progress.Pieces().empty()) << "a reading began: " << progress.Pieces()[0].title;
  const std::vector<std::string> shown = Shown(Win());
  EXPECT_TRUE(shown == empty) << Diff(empty, shown);
  const std::vector<std::string> settingsAfter = OpeningSettings();
  EXPECT_TRUE(settingsAfter == settings) << Diff(settings, settingsAfter);
  EXPECT_EQ(ProgramComplaints(), "");
}

// A line of another file names a project to read ("*" + its name) while the sample is open:
// the sample is put aside for it, and Cancel gives it back as it was, its windows with it.
TEST_F(StartupOpeningCancel, AProjectNamedByALineCancelledAtAnyStepGivesBackTheProjectOpenBefore) {
  const fs::path other = Folder() / "Other.txv";
  fs::copy_file(SampleFile(), other);
  const TProjectState project = StateOfProject();
  const std::vector<std::string> shown = Shown(Win());
  const std::map<std::string, std::string> files = FolderFiles(Folder());
  const std::vector<std::string> settings = OpeningSettings();
  CancelEachOpeningStep("Other.txv", [&] { QueueAdd("*" + other.string()); }, [&] {
    EXPECT_TRUE(StateOfProject() == project) << Diff(project, StateOfProject());
    const std::vector<std::string> shownAfter = Shown(Win());
    EXPECT_TRUE(shownAfter == shown) << Diff(shown, shownAfter);
    ExpectOpeningCancelled(settings, files, "Opening cancelled: the project open before is kept");
  });

  // Without Cancel the other project is read whole in the sample's place.
  QueueAdd("*" + other.string());
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
  EXPECT_EQ(Win().PrjFileName(), other.string());
  EXPECT_EQ(StateOfProject().lines, project.lines) << Diff(project, StateOfProject());
  EXPECT_EQ(ProgramComplaints(), "");
}

// The lines of the other file after the one naming the project are queued before the
// project's own: they work on the project open while they are read (here, its number of
// copies to print), and the project given back on Cancel keeps what they did.
TEST_F(StartupOpeningCancel, LinesQueuedBeforeTheNamedProjectsOwnWorkOnTheProjectOpen) {
  const fs::path other = Folder() / "Other.txv";
  fs::copy_file(SampleFile(), other);
  ASSERT_GT(ItemCount(), 0);
  const TBaseItem* first = ItemList->ItemAt(0);
  const int copies = ProjectOptions().PrintCopies == 7 ? 5 : 7;
  long lines = 0;
  CancelOpeningAt(OpeningSteps[0], lines, "Other.txv", [&] {
    QueueAdd("*" + other.string());
    QueueAdd("jp=" + std::to_string(copies));
  });
  ASSERT_GT(ItemCount(), 0);
  EXPECT_EQ(ItemList->ItemAt(0), first) << "the project open before is given back";
  EXPECT_EQ(ProjectOptions().PrintCopies, copies) << "the line after the one naming the project did not reach the project open";
  EXPECT_EQ(ProgramComplaints(), "");
}

}  // namespace
