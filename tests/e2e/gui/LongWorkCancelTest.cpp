// Long work cancelled by the user, over the sample in the offscreen main window: Cancel is
// pressed at a given step through the progress seam (ScriptedProgress), as a user presses it
// some time into the work, whatever the machine's speed. Cancelled, opening another project
// leaves the project open before as it was (the same items, unsaved changes and all, under
// its own name); printing the project writes no PDF file and leaves an earlier one as it
// was; Cut cuts nothing. Each is checked against the state taken before the command, and
// the files on disk against their bytes before.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <string>
#include <vector>

#include "MainMenuSession.h"
#include "core/model/BaseItem.h"
#include "core/model/DesignData.h"
#include "fakes/ScriptedProgress.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/SheetReports.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

// What the open project is: each item (its object, number, manager line, saved lines and
// shown sheet) and the project's fields and load entry.
struct TProjectState {
  std::vector<const TBaseItem*> objects;
  std::vector<std::string> lines;
  bool operator==(const TProjectState&) const = default;
};

TProjectState StateOfProject() {
  TProjectState s;
  if (ItemList == nullptr) return s;
  for (const auto& item : ItemList->Items()) {
    s.objects.push_back(item.get());
    s.lines.push_back("item " + std::to_string(item->Id()) + ": " + item->PrjMgrLine());
    TLines saved;
    item->AddSaveLines(saved);
    for (const std::string& l : saved) s.lines.push_back("  " + l);
    for (const std::string& l : item->DispLines) s.lines.push_back("  | " + l);
  }
  for (const std::string& field : ProjectInfo.Field) s.lines.push_back("field " + field);
  s.lines.push_back("load entry " + std::to_string(static_cast<int>(ProjectInfo.LoadEntry)));
  return s;
}

std::string Diff(const TProjectState& a, const TProjectState& b) {
  std::string out;
  for (std::size_t i = 0; i < std::max(a.lines.size(), b.lines.size()); ++i) {
    const std::string x = i < a.lines.size() ? a.lines[i] : "<none>";
    const std::string y = i < b.lines.size() ? b.lines[i] : "<none>";
    if (x != y) out += "before: " + x + "\nafter:  " + y + "\n";
  }
  if (a.objects != b.objects) out += "the item objects differ\n";
  return out;
}

class LongWorkCancel : public MainMenuSession {
 protected:
  // A second project beside the sample: the sample under another name.
  std::string OtherProject() {
    const fs::path other = fs::path(SampleFile()).parent_path() / "Other.txv";
    if (!fs::exists(other)) fs::copy_file(SampleFile(), other);
    return other.string();
  }
};

TEST_F(LongWorkCancel, OpeningCancelledKeepsTheProjectOpenBeforeAsItWas) {
  // The project open before: three beams (a project with object pages is not put aside, and
  // the sample holds one).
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
  progress.CancelAtStep(4);  // the other project's 4th item of 9 worked out
  Messages().QueueAnswers({mrNo});
  Win().OpenFile(other);
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();

  ASSERT_TRUE(progress.Cancelled()) << "no step of the opening offered Cancel";
  ASSERT_FALSE(progress.Pieces().empty());
  EXPECT_EQ(progress.Pieces()[0].title, "Working out the items of Other.txv");
  EXPECT_EQ(progress.Pieces()[0].total, 9);
  EXPECT_EQ(Win().PrjFileName(), first);
  EXPECT_TRUE(Win().PrjNotSaved()) << "the changes not saved are still there to save";
  const TProjectState after = StateOfProject();
  EXPECT_TRUE(after == before) << Diff(before, after);
  EXPECT_EQ(txtest::ReadFileBytes(first), firstBytes);
  EXPECT_EQ(txtest::ReadFileBytes(other), otherBytes);
  EXPECT_NE(Notices().find("Opening cancelled"), std::string::npos) << Notices();
  EXPECT_EQ(ProgramComplaints(), "");

  // The other project opens whole when not cancelled, and the sample, whose object page
  // keeps it from being put aside, is read without a Cancel.
  Forget();
  progress.CancelAtStep(0);
  Messages().QueueAnswers({mrNo});
  Win().OpenFile(other);
  ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
  txtest::Settle();
  EXPECT_EQ(Win().PrjFileName(), other);
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(ProgramComplaints(), "");
  progress.CancelAtStep(progress.Steps() + 2);
  Win().OpenFile(SampleFile());
  ASSERT_TRUE(txtest::SpinUntil([&] { return Idle() && Win().PrjFileName() == SampleFile() && ItemCount() == 9; }));
  EXPECT_FALSE(progress.Pieces().back().canCancel);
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
    EXPECT_NE(Notices().find("Printing cancelled"), std::string::npos) << Notices();
    EXPECT_FALSE(Messages().Contains("Printed to PDF file"));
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
  // (The Cut message marks the project unsaved whatever comes of it, as the project
  // manager's Cut button always has.)
  EXPECT_EQ(txtest::ReadFileBytes(SampleFile()), sampleBytes);
}

}  // namespace
