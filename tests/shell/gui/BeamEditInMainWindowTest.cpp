// The beam edit dialog inside the program's main window, on the offscreen platform: the
// sample project is opened, the lintel edited and applied, and its sheet shows the new
// reactions; then the items are renumbered under the open dialog, which stays on the lintel
// with its unapplied edit and applies it to the lintel under its new number.
//
// Hand working (dead + live project, the lintel spans 3 m):
//   Item 2's R1 is 13.6 dead and 9.3 live (see SampleProjectWindowsTest), brought forward
//   to the lintel at 1.5 m, the middle of the span: half to each end.
//   As read:   dead R1 = R2 = 1 x 3 / 2 + 13.6 / 2 = 1.5 + 6.8 = 8.3 kN.
//   Applied:   a dead UDL of 2 kN/m added: + 2 x 3 / 2 = 3 kN each end: 11.3 kN.
//   Then:      a point load of 4 kN dead at 1 m: R1 + 4 x 2 / 3 = 2.667, R2 + 4 x 1 / 3 = 1.333:
//              R1 = 13.97 (13.967), R2 = 12.63 (12.633).
#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EventLoopWait.h"
#include "PictureFolder.h"
#include "PreparedSettings.h"
#include "TestEnvironment.h"
#include "beam/LoadTable.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "sheets/SheetMarkup.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"

namespace fs = std::filesystem;
using txtest::SpinUntil;

namespace {

std::string SheetText(const TBaseItem& item) {
  std::string text;
  if (TViewer* v = TViewer::FindWithTag(item.WinNo))
    for (const std::string& l : v->TextLines()) text += NoteLineDisplay(std::string_view(l)) + "\n";
  return text;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class BeamEditInMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
  }
  void TearDown() override {
    ClearItemKinds();
    ResetShellFlags();
  }
  RecordingUserMessages messages;
};

TEST_F(BeamEditInMainWindow, ApplyShowsTheNewReactionsAndARenumberingKeepsTheDialogOnItsBeam) {
  const fs::path folder = txtest::MakeTempDir("beamedit");
  const std::string file = (folder / "Job.txv").string();
  fs::copy_file(TX_SOURCE_DIR "/tests/shell/data/Sample.txv", file);
  PreparedSettings settings("Make backups=0\r\n");
  TMainWinOptions options;
  options.Arguments << QString::fromStdString(file);
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  TMainWin win(options);
  win.resize(1000, 700);
  win.show();
  ASSERT_TRUE(SpinUntil([&] {
    return win.PrjFileName() == file && QueueSkipBlanks() == 0 && !Busy() && ItemList != nullptr &&
           ItemList->Count() == 3 && TViewer::FindWithTag(130) != nullptr;
  }));
  TBaseItem* lintel = ItemList->ItemAt(2);
  ASSERT_TRUE(Has(SheetText(*lintel), "Dead: 8.30 8.30")) << SheetText(*lintel);

  // Edit, as the Edit command does: the dialog opens on item 3.
  lintel->Edit();
  ASSERT_TRUE(SpinUntil([] { return TLoadEditDlg::Open() != nullptr && TLoadEditDlg::Open()->isVisible(); }));
  TLoadEditDlg* d = TLoadEditDlg::Open();
  EXPECT_EQ(d->windowTitle(), "ITEM 3: BEAM LOADING");
  ASSERT_EQ(d->Table().LoadCount(), 3);
  d->ConfirmCell(4, lcType, "U");
  d->ConfirmCell(4, lcDur, "D");
  d->ConfirmCell(4, lcName, "screed");
  d->ConfirmCell(4, lcW1, "2");
  ASSERT_TRUE(d->LoadsChanged());
  ASSERT_TRUE(d->Apply());
  ASSERT_TRUE(SpinUntil([&] { return Has(SheetText(*lintel), "Dead: 11.30 11.30"); })) << SheetText(*lintel);
  EXPECT_TRUE(win.PrjNotSaved());

  // An unapplied point load, then a new beam comes in before the lintel (the list changed
  // outside the project manager's moves, which close the editors) and the project manager
  // refills its list, renumbering the items.
  d->ConfirmCell(5, lcType, "P");
  d->ConfirmCell(5, lcDur, "D");
  d->ConfirmCell(5, lcW1, "4");
  d->ConfirmCell(5, lcStart, "1");
  TBaseItem* added = ItemList->CreateItem(LoadsOnly);
  ASSERT_NE(added, nullptr);
  ItemList->Exchange(2, 3);
  txp::TMsgStringList lines;
  SendToMain(wmFillPrjMgrList, 0, txp::ToParam(&lines));
  ASSERT_EQ(lintel->Id(), 4);
  ASSERT_EQ(TLoadEditDlg::Open(), d) << "the dialog stays open";
  EXPECT_EQ(d->ItemId(), 4);
  EXPECT_EQ(d->windowTitle(), "ITEM 4: BEAM LOADING");
  EXPECT_TRUE(d->LoadsChanged()) << "the unapplied load is kept";
  std::string refs;
  for (int r = 1; r <= d->Table().RowCount(); ++r)
    if (d->Table().Row(r).Ld1XP.starts_with("#")) refs += d->Table().Row(r).Ld1XP + " ";
  EXPECT_EQ(refs, "#2R1D #2R1L ") << "item 2 kept its number";

  ASSERT_TRUE(d->Apply());
  ASSERT_TRUE(SpinUntil([&] { return Has(SheetText(*lintel), "Dead: 13.97 12.63"); })) << SheetText(*lintel);
  EXPECT_EQ(dynamic_cast<TBaseItem*>(added)->Id(), 3);
  EXPECT_FALSE(Has(SheetText(*added), "Dead: 13.97")) << "the beam now numbered 3 got nothing";
  ASSERT_TRUE(d->grab().save(txtest::PictureFolder("beam-dialogs") + "/beam_edit_in_main_window.png"));

  d->close();
  messages.QueueAnswer(mrNo);  // "Do you want to save your changes?"
  win.close();
  EXPECT_TRUE(txtest::WaitUntilHidden(win, 20000));
}

}  // namespace
