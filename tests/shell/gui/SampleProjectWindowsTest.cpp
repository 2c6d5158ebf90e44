// The sample project opened by the program's main window on the offscreen platform: the
// three beams come through the line queue and the dispatcher, each shows its loads sheet
// in a sheet window with the beam's menu, and the brought-forward reactions are those
// worked by hand.
//
// Hand working (dead + live project):
//   Item 1, 4 m: dead 3 kN/m, live 1.5 kN/m: R2 = 6 dead + 3 live.
//   Item 2, 5 m: dead 4, live 3 kN/m and item 1's R2 at 2 m:
//     dead R1 = 10 + 6 x 3/5 = 13.6; live R1 = 7.5 + 3 x 3/5 = 9.3; total R1 = 22.9.
//   Item 3 brings forward item 2's R1: 13.60 dead and 9.30 live.
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "EventLoopWait.h"
#include "core/items/ItemFactory.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/SheetMarkup.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"

using txtest::WaitUntilHidden;

namespace {

struct SheetSeen {
  int Tag = 0;
  std::string Caption;
  std::string Menu;
  std::string Text;
};

// Records the sheet windows as they stand when the unattended run closes the window.
class SheetRecordingMainWin : public TMainWin {
 public:
  using TMainWin::TMainWin;
  std::vector<SheetSeen> Sheets;
  std::vector<std::string> Reports;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (Sheets.empty()) {
      for (QMdiSubWindow* sub : MdiArea()->subWindowList()) {
        auto* v = qobject_cast<TViewer*>(sub->widget());
        if (v == nullptr) continue;
        SheetSeen s;
        s.Tag = v->Tag();
        s.Caption = sub->windowTitle().toStdString();
        for (QAction* a : v->MenuBar()->actions()) {
          s.Menu += a->text().toStdString() + "|";
          if (a->menu())
            for (QAction* b : a->menu()->actions()) s.Menu += b->text().toStdString() + "|";
        }
        for (const std::string& l : v->TextLines()) s.Text += NoteLineDisplay(std::string_view(l)) + "\n";
        Sheets.push_back(s);
      }
      // A picture of the window for a person to look at, when asked for.
      const QByteArray shot = qgetenv("TX_SHEET_SHOT");
      if (!shot.isEmpty()) grab().save(QString::fromLocal8Bit(shot));
    }
    TMainWin::closeEvent(event);
  }
};

const SheetSeen* SheetTagged(const std::vector<SheetSeen>& sheets, int tag) {
  for (const SheetSeen& s : sheets)
    if (s.Tag == tag) return &s;
  return nullptr;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(SampleProjectWindows, EachBeamShowsItsLoadsSheetWithTheBroughtForwardReactions) {
  ResetShellFlags();
  RecordingUserMessages messages;
  ClearItemKinds();
  const std::string file = TX_SOURCE_DIR "/tests/shell/data/Sample.txv";
  {
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file);
    options.AutoClose = true;
    SheetRecordingMainWin win(options);
    win.resize(1000, 700);
    win.show();
    ASSERT_TRUE(WaitUntilHidden(win, 20000)) << "the window did not close";
    EXPECT_EQ(win.PrjFileName(), file);
    EXPECT_FALSE(messages.Contains("Unrecognised")) << "the j lines are read";
    EXPECT_FALSE(messages.Contains("Processing error"));

    // Item windows are numbered from 110 in steps of 10.
    const SheetSeen* s1 = SheetTagged(win.Sheets, 110);
    const SheetSeen* s2 = SheetTagged(win.Sheets, 120);
    const SheetSeen* s3 = SheetTagged(win.Sheets, 130);
    std::string said;
    for (const RecordedMessage& m : messages.Log()) said += m.AllText() + "\n";
    ASSERT_TRUE(s1 && s2 && s3) << "sheet windows: " << win.Sheets.size() << "\n" << said;
    EXPECT_EQ(s1->Caption, "ITEM 1: BEAM LOADS");
    // The beam's loads menu: its own lines after the fixed ones.
    EXPECT_TRUE(Has(s1->Menu, "&Loads|Close|")) << s1->Menu;
    EXPECT_TRUE(Has(s1->Menu, "Loading &diagram")) << s1->Menu;
    EXPECT_TRUE(Has(s1->Menu, "BM && SF diagram")) << s1->Menu;
    EXPECT_TRUE(Has(s1->Text, "Total load: 18.00 kN")) << s1->Text;
    EXPECT_TRUE(Has(s2->Text, "6.00 [B/F]")) << s2->Text;
    EXPECT_TRUE(Has(s2->Text, "3.00 [B/F]")) << s2->Text;
    EXPECT_TRUE(Has(s2->Text, "Dead: 13.60 12.40")) << s2->Text;
    EXPECT_TRUE(Has(s3->Text, "13.60 [B/F]")) << s3->Text;
    EXPECT_TRUE(Has(s3->Text, "9.30 [B/F]")) << s3->Text;
    // No report of skipped lines among the windows.
    EXPECT_EQ(SheetTagged(win.Sheets, 22), nullptr);
  }
  ClearItemKinds();
  ResetShellFlags();
}
