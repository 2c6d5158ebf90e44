// Long work that reports its progress, over projects in the offscreen main window, the
// progress seen through the progress seam (ScriptedProgress) whatever the machine's speed.
// Closing a project frees every item with its windows as steps of one piece, without Cancel
// (a Cancel pressed meanwhile closes the project all the same: no half-closed project is
// left). Printing a window whose sheet runs over many pages counts every page as a step of
// the print, so that a Cancel pressed while the sheet's pages are printed stops the print at
// that page: no PDF file is written and the project is as it was.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <string>
#include <vector>

#include "MainMenuSession.h"
#include "PdfPages.h"
#include "ProjectSnapshot.h"
#include "fakes/ScriptedProgress.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/PrintCommands.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

class LongWorkProgress : public MainMenuSession {
 protected:
  // The sample with its steel floor beam (item 2) given notes of the lines asked, saved
  // beside the sample and opened in its place.
  void OpenSampleWithLongNotes(int noteLines) {
    std::vector<std::string> lines = txp::SplitTextLines(txp::DecodeWin1252(txtest::ReadFileBytes(SampleFile())));
    std::vector<std::string> out;
    for (const std::string& line : lines) {
      if (line.rfind("b/=", 0) == 0) {
        for (int k = 1; k <= noteLines; ++k) out.push_back("b/=Note " + std::to_string(k) + ": fixings to detail");
        continue;
      }
      out.push_back(line);
    }
    const fs::path file = fs::path(SampleFile()).parent_path() / "LongNotes.txv";
    txtest::WriteFileBytes(file, txp::EncodeWin1252(txp::JoinTextLines(out)));
    Win().OpenFile(file.string());
    ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && Win().PrjFileName() == file.string() && ItemCount() == 9; }));
    txtest::Settle();
  }

  // The floor beam's window (item 2) printed to pdf through the View menu's Print.
  void PrintFloorBeam(const fs::path& pdf) {
    SendToMain(wmDisplayItemAt, 1, 0);
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; },
                 [&](const QString&) { return QString::fromStdString(pdf.string()); }});
    Trigger("acPrint");
    SetPrintAsk({});
  }
};

// Closed with or without a Cancel pressed part way, every item is freed: the piece counts
// one step an item and offers no Cancel.
TEST_F(LongWorkProgress, ClosingTheProjectShowsProgressWithoutCancelAndClosesItWhole) {
  const std::string sampleBytes = txtest::ReadFileBytes(SampleFile());
  const long steps[] = {0, 4};
  txtest::EachRow(steps, [&](long step) {
    SCOPED_TRACE("Cancel pressed at step " + std::to_string(step));
    if (ItemCount() == 0) {
      Win().OpenFile(SampleFile());
      ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
      txtest::Settle();
    }
    ASSERT_FALSE(Win().MdiArea()->subWindowList().isEmpty());
    ScriptedProgress progress;
    progress.CancelAtStep(step);
    Trigger("acFileClose");
    ASSERT_EQ(progress.Pieces().size(), 1u);
    const ScriptedProgress::Piece& piece = progress.Pieces()[0];
    EXPECT_EQ(piece.title, "Closing the project's items");
    EXPECT_FALSE(piece.canCancel);
    EXPECT_EQ(piece.total, 9);
    EXPECT_EQ(piece.lastDone, 9);
    EXPECT_TRUE(piece.ended);
    EXPECT_FALSE(progress.Cancelled());
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(Win().PrjFileName(), "");
    EXPECT_FALSE(Win().PrjNotSaved());
    for (QMdiSubWindow* w : Win().MdiArea()->subWindowList())
      EXPECT_EQ(qobject_cast<TViewer*>(w->widget()), nullptr) << "a sheet window outlived its item";
    EXPECT_EQ(txtest::ReadFileBytes(SampleFile()), sampleBytes);
    EXPECT_EQ(ProgramComplaints(), "");
  });
}

// One sheet of many pages: the print's steps are the sheet and the finishing of the file, and
// each page it prints is asked about too (one report a page, one for the sheet, a copy, and
// one for the finishing). Cancel pressed at the
// 2nd page stops the print there: no file, an earlier file kept, the project as it was.
TEST_F(LongWorkProgress, PrintingALongSheetStepsItsPagesAndStopsAtThePageCancelled) {
  OpenSampleWithLongNotes(400);
  const fs::path pdf = fs::path(SampleFile()).parent_path() / "Floor beam.pdf";
  {
    ScriptedProgress progress;
    PrintFloorBeam(pdf);
    ASSERT_TRUE(fs::exists(pdf));
    const int pages = txtest::PdfPageCount(pdf);
    ASSERT_GE(pages, 3) << "the sheet is not long enough to show its pages stepped";
    // The printing is one piece; the file's syncs to disk after it are pieces of their own,
    // with no Cancel.
    std::vector<ScriptedProgress::Piece> printing;
    for (const ScriptedProgress::Piece& p : progress.Pieces()) {
      if (p.title.rfind("Printing ", 0) == 0) {
        printing.push_back(p);
      } else {
        EXPECT_EQ(p.title, "Writing " + pdf.filename().string());
        EXPECT_FALSE(p.canCancel) << p.title;
      }
    }
    ASSERT_EQ(printing.size(), 1u);
    const ScriptedProgress::Piece& piece = printing[0];
    EXPECT_EQ(piece.total, 2);
    EXPECT_EQ(piece.lastDone, 2);
    EXPECT_EQ(piece.steps, pages + 2);
  }
  const TProjectState before = StateOfProject();
  const std::string projectBytes = txtest::ReadFileBytes(Win().PrjFileName());
  struct Row {
    const char* when;
    bool earlierFile;
  };
  const Row rows[] = {{"no file before", false}, {"over an earlier file", true}};
  txtest::EachRow(rows, [&](const Row& row) {
    SCOPED_TRACE(row.when);
    Forget();
    fs::remove(pdf);
    if (row.earlierFile) txtest::WriteFileBytes(pdf, "an earlier print");
    ScriptedProgress progress;
    progress.CancelAtStep(2);
    PrintFloorBeam(pdf);
    ASSERT_TRUE(progress.Cancelled());
    ASSERT_EQ(progress.Pieces().size(), 1u);
    // The 2nd page's report took the Cancel; the sheet's own step ended the print.
    EXPECT_EQ(progress.Pieces()[0].steps, 3);
    EXPECT_TRUE(progress.Pieces()[0].ended);
    if (row.earlierFile)
      EXPECT_EQ(txtest::ReadFileBytesOrNone(pdf), "an earlier print");
    else
      EXPECT_FALSE(fs::exists(pdf)) << "a cancelled print wrote a file";
    EXPECT_NE(Notices().find("Printing cancelled"), std::string::npos) << Notices();
    const TProjectState after = StateOfProject();
    EXPECT_TRUE(after == before) << Diff(before, after);
    EXPECT_EQ(txtest::ReadFileBytes(Win().PrjFileName()), projectBytes);
    EXPECT_EQ(ProgramComplaints(), "");
  });
}

}  // namespace
