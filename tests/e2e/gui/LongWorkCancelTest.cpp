// Long work cancelled by the user, over the sample in the offscreen main window: Cancel is
// pressed at a given step through the progress seam (ScriptedProgress), as a user presses it
// some time into the work, whatever the machine's speed. Cancelled, opening another project
// leaves the project open before as it was (the same items, unsaved changes and all, under
// its own name); printing the project writes no PDF file, leaves an earlier one as it was
// and leaves the project, its object page among its items, as it was; Cut cuts nothing; the change of load entry and the working out of every item again
// (a changed Advance option) leave every item, its saved lines, its sheet and its window as
// they were; a Cancel pressed while an item chooses its size, in the working out again or
// in an opening, stops the search at once. Each is checked against the state taken before
// the command, and the files on disk against their bytes before.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainMenuSession.h"
#include "ProjectSnapshot.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "fakes/ScriptedProgress.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/Viewer.h"
#include "shell/ProjectOptions.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/SheetReports.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

class LongWorkCancel : public MainMenuSession {
 protected:
  // The work over every item offered Cancel, took it no later than the step it was pressed
  // at (a press while an item chooses a section, whose steps count too, stops the search at
  // once), and then put the items back.
  static void ExpectItemsPutBack(const ScriptedProgress& progress, long step) {
    ASSERT_TRUE(progress.Cancelled()) << "the work offered no Cancel";
    ASSERT_GE(progress.Pieces().size(), 2u);
    EXPECT_EQ(progress.Pieces()[0].title, "Working out every item again");
    EXPECT_TRUE(progress.Pieces()[0].canCancel);
    EXPECT_LE(progress.Pieces()[0].lastDone, step);
    EXPECT_EQ(progress.Pieces().back().title, "Putting the items back as they were");
  }

  // A second project beside the sample: the sample under another name.
  std::string OtherProject() {
    const fs::path other = fs::path(SampleFile()).parent_path() / "Other.txv";
    if (!fs::exists(other)) fs::copy_file(SampleFile(), other);
    return other.string();
  }
};

TEST_F(LongWorkCancel, OpeningCancelledKeepsTheProjectOpenBeforeAsItWas) {
  // The project open before: three beams (the opening cancelled while the project open
  // before holds object pages is OpeningCancelTest's).
  const fs::path firstPath = fs::path(SampleFile()).parent_path() / "First.txv";
  fs::copy_file(TX_SOURCE_DIR "/tests/shell/data/Sample.txv", firstPath);
  const std::string first = firstPath.string();
  Win().OpenFile(first);
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && Win().PrjFileName() == first && ItemCount() == 3; }));
  txtest::Settle();
  const std::string other = OtherProject();
  const std::string firstBytes = txtest::ReadFileBytes(first);
  const std::string otherBytes = txtest::ReadFileBytes(other);
  // The open project has changes not saved; opening asks about them and is told No.
  Win().SetPrjNotSaved(true);
  const TProjectState before = StateOfProject();
  ASSERT_EQ(before.objects.size(), 3u);
  Forget();

  ScriptedProgress progress;
  progress.CancelInPiece("Working out the items of Other.txv", 4);  // the 4th item of 9
  Messages().QueueAnswers({mrNo});
  Win().OpenFile(other);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();

  ASSERT_TRUE(progress.Cancelled()) << "no step of the opening offered Cancel";
  // The lines are read, then the items worked out, each with its own progress.
  ASSERT_EQ(progress.Pieces().size(), 2u);
  EXPECT_EQ(progress.Pieces()[0].title, "Reading Other.txv");
  EXPECT_TRUE(progress.Pieces()[0].ended);
  EXPECT_EQ(progress.Pieces()[0].lastDone, progress.Pieces()[0].total - 1) << "every line but the end line";
  EXPECT_EQ(progress.Pieces()[1].title, "Working out the items of Other.txv");
  EXPECT_EQ(progress.Pieces()[1].total, 9);
  EXPECT_EQ(progress.Pieces()[1].lastDone, 4);
  EXPECT_EQ(Win().PrjFileName(), first);
  EXPECT_TRUE(Win().PrjNotSaved()) << "the changes not saved are still there to save";
  const TProjectState after = StateOfProject();
  EXPECT_TRUE(after == before) << Diff(before, after);
  EXPECT_EQ(txtest::ReadFileBytes(first), firstBytes);
  EXPECT_EQ(txtest::ReadFileBytes(other), otherBytes);
  EXPECT_TRUE(Told("Opening cancelled: the project open before is kept")) << Notices();
  EXPECT_EQ(ProgramComplaints(), "");

  // The other project opens whole when not cancelled, and the sample, a project with an object
  // page, is read with a Cancel offered too.
  Forget();
  progress.CancelInPiece("", 0);
  Messages().QueueAnswers({mrNo});
  Win().OpenFile(other);
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
  txtest::Settle();
  EXPECT_EQ(Win().PrjFileName(), other);
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(ProgramComplaints(), "");
  const std::size_t piecesBefore = progress.Pieces().size();
  Win().OpenFile(SampleFile());
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && Win().PrjFileName() == SampleFile() && ItemCount() == 9; }));
  ASSERT_GT(progress.Pieces().size(), piecesBefore);
  EXPECT_EQ(progress.Pieces()[piecesBefore].title, "Reading Sample.txv");
  EXPECT_TRUE(progress.Pieces()[piecesBefore].canCancel);
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(LongWorkCancel, PrintingTheProjectCancelledWritesNoFileAndKeepsAnEarlierOne) {
  Trigger("acPrtPrj");
  TViewer* list = TViewer::FindWithTag(PrintProjectTag);
  ASSERT_NE(list, nullptr);
  const fs::path pdf = fs::path(SampleFile()).parent_path() / "Sample project.pdf";
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; },
               [&](const QString&) { return QString::fromStdString(pdf.string()); }});
  struct Row {
    const char* when;
    long step;
    bool earlierFile;
  };
  // The list's 9 items are gathered in steps 1..9; the pages are printed from step 10 on.
  // The project, its object page (item 9) among its items, and the files beside it are left
  // as they were.
  const TProjectState project = StateOfProject();
  const std::string sampleBytes = txtest::ReadFileBytes(SampleFile());
  const fs::path sketch = fs::path(SampleFile()).parent_path() / "SampleSketch.txt";
  const std::string sketchBytes = txtest::ReadFileBytes(sketch.string());
  const Row rows[] = {{"while the sheets are gathered", 3, false},
                      {"while the pages are printed", 11, false},
                      {"over an earlier file", 11, true}};
  txtest::EachRow(rows, [&](const Row& row) {
    SCOPED_TRACE(row.when);
    Forget();
    fs::remove(pdf);
    if (row.earlierFile) txtest::WriteFileBytes(pdf.string(), "an earlier print");
    ScriptedProgress progress;
    progress.CancelAtStep(row.step);
    Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->Frame()));
    QAction* print = nullptr;
    for (QAction* a : list->WindowMenu()->actions())
      if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Print"))) print = a;
    ASSERT_NE(print, nullptr);
    print->trigger();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    EXPECT_TRUE(progress.Cancelled());
    if (row.earlierFile)
      EXPECT_EQ(txtest::ReadFileBytes(pdf.string()), "an earlier print");
    else
      EXPECT_FALSE(fs::exists(pdf)) << "a cancelled print wrote a file";
    // Nothing half-written is left beside it either.
    for (const auto& entry : fs::directory_iterator(pdf.parent_path()))
      EXPECT_EQ(entry.path().string().find(".pdf."), std::string::npos) << entry.path();
    EXPECT_TRUE(Told("Printing cancelled")) << Notices();
    EXPECT_FALSE(Messages().Contains("Printed to PDF file"));
    const TProjectState after = StateOfProject();
    EXPECT_TRUE(after == project) << Diff(project, after);
    EXPECT_EQ(txtest::ReadFileBytes(SampleFile()), sampleBytes);
    EXPECT_EQ(txtest::ReadFileBytes(sketch.string()), sketchBytes);
    EXPECT_EQ(ProgramComplaints(), "");
  });
  SetPrintAsk({});
  // Not cancelled, the same command writes the file.
  fs::remove(pdf);
  Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->Frame()));
  for (QAction* a : list->WindowMenu()->actions())
    if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Print"))) {
      SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; },
                   [&](const QString&) { return QString::fromStdString(pdf.string()); }});
      a->trigger();
      break;
    }
  txtest::SpinUntil([&] { return Idle() && fs::exists(pdf); }, 10000);
  SetPrintAsk({});
  EXPECT_TRUE(fs::exists(pdf));
}

TEST_F(LongWorkCancel, CutCancelledCutsNothing) {
  ASSERT_FALSE(Win().PrjNotSaved());
  const std::string sampleBytes = txtest::ReadFileBytes(SampleFile());
  const TProjectState before = StateOfProject();
  ScriptedProgress progress;
  progress.CancelAtStep(2);
  SendToMain(wmCutItem, 0);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  EXPECT_TRUE(progress.Cancelled());
  EXPECT_TRUE(Messages().TaskBoxes().empty()) << "nothing is asked once the cut is cancelled";
  const TProjectState after = StateOfProject();
  EXPECT_TRUE(after == before) << Diff(before, after);
  EXPECT_FALSE(Win().PrjNotSaved()) << "a cancelled Cut marked the project changed";
  EXPECT_EQ(txtest::ReadFileBytes(SampleFile()), sampleBytes);
}

// The change of load entry converts every item's loads and works every item out again;
// cancelled at any item, every item is made again from the lines it was saved with before,
// under the load entry before. Rows: Cancel at the first step, and at later steps (the
// sections the items choose among count as steps too).
// Not cancelled, the same change shows (the state taken is one that sees it).
TEST_F(LongWorkCancel, LoadEntryChangeCancelledLeavesEveryItemAsItWas) {
  const std::string sampleBytes = txtest::ReadFileBytes(SampleFile());
  const TProjectState before = ShownProject();
  ASSERT_EQ(ItemCount(), 9);
  ASSERT_EQ(ProjectInfo.LoadEntry, leDeadLive);
  const auto toTotals = [](TPrjDetailsDlg& dlg) { dlg.TotalButton()->setChecked(true); };
  const long steps[] = {1, 5, 9};
  txtest::EachRow(steps, [&](long step) {
    SCOPED_TRACE("Cancel at step " + std::to_string(step));
    Forget();
    ScriptedProgress progress;
    progress.CancelAtStep(step);
    Messages().QueueAnswers({mrYes, mrYes});  // "... CONTINUE?", "... ARE YOU SURE?"
    RunProjectDetails(toTotals);
    ExpectItemsPutBack(progress, step);
    EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
    const TProjectState after = ShownProject();
    EXPECT_TRUE(after == before) << Diff(before, after);
    EXPECT_TRUE(Told("Load entry change cancelled")) << Notices();
    EXPECT_FALSE(Messages().Contains("PLEASE RECHECK ALL YOUR LOADS"));
    EXPECT_EQ(txtest::ReadFileBytes(SampleFile()), sampleBytes);
    EXPECT_EQ(ProgramComplaints(), "");
  });
  Forget();
  Messages().QueueAnswers({mrYes, mrYes});
  RunProjectDetails(toTotals);
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_FALSE(ShownProject() == before) << "the change of load entry changed nothing the test sees";
  EXPECT_TRUE(Messages().Contains("PLEASE RECHECK ALL YOUR LOADS"));
}

// A changed Advance option works every item out again under it; cancelled at any item, the
// option goes back and every item worked out is made again from its lines under the option
// before. (The sample's sections are the same under every Advance option: what the work
// leaves behind there is the edited marks of the items it had not reached.)
TEST_F(LongWorkCancel, WorkingOutAgainCancelledLeavesEveryItemAsItWas) {
  const std::string sampleBytes = txtest::ReadFileBytes(SampleFile());
  const TProjectState before = ShownProject();
  const int advance = ProjectOptions().Advance;
  const auto otherAdvance = [advance](TPrjDetailsDlg& dlg) { dlg.AdvanceButton((advance + 2) % 3)->setChecked(true); };
  const long steps[] = {1, 4, 9};
  txtest::EachRow(steps, [&](long step) {
    SCOPED_TRACE("Cancel at step " + std::to_string(step));
    Forget();
    ScriptedProgress progress;
    progress.CancelAtStep(step);
    RunProjectDetails(otherAdvance);
    ExpectItemsPutBack(progress, step);
    EXPECT_EQ(ProjectOptions().Advance, advance);
    const TProjectState after = ShownProject();
    EXPECT_TRUE(after == before) << Diff(before, after);
    EXPECT_TRUE(Told("Working out the items again cancelled")) << Notices();
    EXPECT_EQ(txtest::ReadFileBytes(SampleFile()), sampleBytes);
    EXPECT_EQ(ProgramComplaints(), "");
  });
  Forget();
  ScriptedProgress progress;
  RunProjectDetails(otherAdvance);
  EXPECT_FALSE(progress.Cancelled());
  EXPECT_EQ(ProjectOptions().Advance, (advance + 2) % 3);
  ASSERT_FALSE(progress.Pieces().empty());
  EXPECT_EQ(progress.Pieces()[0].lastDone, 9);
}

// A Cancel pressed while an item chooses its size stops the search at once, not once the
// size is chosen: the joist (item 3) chooses its depth among the standard depths, each a
// step of the work over every item (after the roof beam's step 1 and the floor beam's step
// 2, which checks the section it is given); Cancel at the joist's 2nd depth.
TEST_F(LongWorkCancel, WorkingOutAgainCancelledWhileAnItemChoosesItsSizeStopsTheSearchAtOnce) {
  const std::string sampleBytes = txtest::ReadFileBytes(SampleFile());
  const TProjectState before = ShownProject();
  const int advance = ProjectOptions().Advance;
  ScriptedProgress progress;
  progress.CancelAtStep(4);
  RunProjectDetails([advance](TPrjDetailsDlg& dlg) { dlg.AdvanceButton((advance + 1) % 3)->setChecked(true); });
  ExpectItemsPutBack(progress, 2);
  EXPECT_EQ(progress.Pieces()[0].lastDone, 2) << "the Cancel was not pressed inside the joist's search";
  EXPECT_EQ(progress.Pieces()[0].steps, 4) << "the search went on after the Cancel";
  EXPECT_EQ(ProjectOptions().Advance, advance);
  const TProjectState after = ShownProject();
  EXPECT_TRUE(after == before) << Diff(before, after);
  EXPECT_EQ(txtest::ReadFileBytes(SampleFile()), sampleBytes);
  EXPECT_EQ(ProgramComplaints(), "");
}

// Opening another project, a Cancel pressed while one of its items chooses its size stops
// the search at once and puts back the project open before. The joist (item 3) chooses its
// depth as the items are worked out, after the roof beam's and the floor beam's steps: the
// Cancel is pressed at its 2nd depth, counted after the steps of the reading (the same file
// opened once through first).
TEST_F(LongWorkCancel, OpeningCancelledWhileAnItemChoosesItsSizeStopsTheSearchAtOnce) {
  const std::string other = OtherProject();
  long reading = 0;
  {
    ScriptedProgress whole;
    Messages().QueueAnswers({mrNo});
    Win().OpenFile(other);
    ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && Win().PrjFileName() == other; }));
    txtest::Settle();
    ASSERT_GE(whole.Pieces().size(), 2u);
    ASSERT_EQ(whole.Pieces()[0].title, "Reading Other.txv");
    reading = whole.Pieces()[0].steps;
  }
  Win().OpenFile(SampleFile());
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && Win().PrjFileName() == SampleFile() && ItemCount() == 9; }));
  txtest::Settle();
  const TProjectState before = StateOfProject();
  Forget();
  ScriptedProgress progress;
  progress.CancelAtStep(reading + 4);
  Messages().QueueAnswers({mrNo});
  Win().OpenFile(other);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  ASSERT_TRUE(progress.Cancelled());
  ASSERT_GE(progress.Pieces().size(), 2u);
  EXPECT_EQ(progress.Pieces()[1].title, "Working out the items of Other.txv");
  EXPECT_EQ(progress.Pieces()[1].lastDone, 2) << "the Cancel was not pressed inside the joist's search";
  EXPECT_EQ(progress.Pieces()[1].steps, 4) << "the search went on after the Cancel";
  EXPECT_EQ(Win().PrjFileName(), SampleFile());
  const TProjectState after = StateOfProject();
  EXPECT_TRUE(after == before) << Diff(before, after);
  EXPECT_TRUE(Told("Opening cancelled: the project open before is kept")) << Notices();
  EXPECT_EQ(ProgramComplaints(), "");
}

}  // namespace
