// The sample project data/Sample.txv opened by the program's main window on the offscreen
// platform, as `tools/run data/Sample.txv` opens it: every item comes through the line queue
// and the dispatcher without a message to the user or a warning from Qt, each shows its
// sheet window, and pictures of the window (the sheets tiled, then the steel beam's sheet
// filling the work area) are left in the build folder for a reviewer.
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureFolder.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/EventLoopWait.h"
#include "shell/gui/MainWin.h"

namespace {

std::vector<std::string> gQtWarnings;

void RecordQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The offscreen platform cannot pass size hints on; that is the platform, not the program.
  if (text.contains(QStringLiteral("does not support propagateSizeHints"))) return;
  if (type != QtDebugMsg && type != QtInfoMsg) gQtWarnings.push_back(text.toStdString());
}

// Records the item count and the sheet windows as they stand when the unattended run closes
// the window, and takes its picture.
class SampleMainWin : public TMainWin {
 public:
  using TMainWin::TMainWin;
  int Items = -1;
  std::vector<std::string> Captions;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (Items < 0) {
      Items = ItemList != nullptr ? ItemList->Count() : 0;
      for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (qobject_cast<TViewer*>(sub->widget()) != nullptr) Captions.push_back(sub->windowTitle().toStdString());
      grab().save(txtest::PictureFolder("e2e_pictures") + "/sample_main_window.png");
      // A second picture with the steel beam's sheet filling the work area.
      for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (sub->windowTitle().startsWith(QStringLiteral("2: STEEL CHECK"))) {
          MdiArea()->setActiveSubWindow(sub);
          sub->showMaximized();
        }
      grab().save(txtest::PictureFolder("e2e_pictures") + "/sample_steel_sheet.png");
    }
    TMainWin::closeEvent(event);
  }
};

}  // namespace

TEST(SampleMainWindow, EveryItemOfTheSampleOpensWithoutAMessage) {
  ResetShellFlags();
  RecordingUserMessages messages;
  ClearItemKinds();
  gQtWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(RecordQtWarnings);
  const std::string file = TX_SOURCE_DIR "/data/Sample.txv";
  {
    TMainWinOptions options;
    options.Arguments << QString::fromStdString(file);
    options.AutoClose = true;
    SampleMainWin win(options);
    win.resize(1100, 760);
    win.show();
    ASSERT_TRUE(txtest::WaitUntilHidden(win, 60000)) << "the window did not close";
    EXPECT_EQ(win.PrjFileName(), file);
    EXPECT_EQ(win.Items, 9);
    // A fresh home folder has the start-up notices and the note that the steel data file
    // was found beside the program; nothing else may be said, least of all about the sample.
    for (const RecordedMessage& m : messages.Log()) {
      if (m.kind != RecordedMessage::kTaskBox && m.kind != RecordedMessage::kMessageDialog) continue;
      EXPECT_NE(m.AllText().find("Steel data file has been"), std::string::npos) << m.AllText();
    }
    // The items with sheets show them; the captions name each kind (the object page shows
    // its file in a window of its own).
    std::string captions;
    for (const std::string& c : win.Captions) captions += c + "\n";
    for (const char* caption : {"ITEM 1: BEAM LOADS", "2: STEEL CHECK [203 x 133 x 25 UB S275]",
                                "3: TIMBER DESIGN  [47x195 C24]", "4: TIMBER CHECK  [90x360 GL28h",
                                "5: TIMBER CHECK  [2No 47x225 C24 + 10x200 flitch plate]",
                                "6: COLUMN CHECK [203 x 203 x 46 UC S275]", "7: TIMBER POST/STUD",
                                "8: PROJECT TEXT [linked to 2]"})
      EXPECT_NE(captions.find(caption), std::string::npos) << caption << "\n" << captions;
  }
  qInstallMessageHandler(previous);
  std::string warnings;
  for (const std::string& w : gQtWarnings) warnings += w + "\n";
  EXPECT_TRUE(gQtWarnings.empty()) << warnings;
  ClearItemKinds();
  ResetShellFlags();
}
