// The fonts dialog: its four pages as a user sees them, the size keys, the RTF unit boxes,
// Apply's preview in the main window, Cancel leaving every font as it was, and OK laying the
// open sheets out again in the new screen font. Pictures go to the build folder's
// shell-render folder.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EventLoopWait.h"
#include "PictureFolder.h"
#include "PreparedSettings.h"
#include "core/items/ItemFactory.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/MessageParams.h"
#include "sheets/gui/Viewer.h"
#include "shell/ShellFlags.h"
#include "shell/gui/FontsDialog.h"
#include "shell/gui/MainWin.h"

using txtest::SpinUntil;

namespace {

TFontsDialogValues SampleValues() {
  TFontsDialogValues v;
  for (std::size_t i = 0; i < v.screen.size(); ++i) v.screen[i] = TFontSpec{"Arial", 10 + static_cast<int>(i)};
  v.screen[2].bold = true;
  v.dialog = TFontSpec{"Arial", 9};
  for (std::size_t i = 0; i < 6; ++i) {
    v.printer[i] = TFontSpec{"Times New Roman", 11};
    v.pdf[i] = TFontSpec{"Courier New", 9};
    v.rtf[i] = TFontSpec{"Arial", 8};
  }
  v.rtfMetric = false;
  v.rtfPrintWidth = 6.75;
  v.rtfBlankLine = 0.05;
  return v;
}

void PressCtrl(QWidget& w, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::ControlModifier | Qt::KeypadModifier);
  QApplication::sendEvent(&w, &e);
}

// Answers the font dialog with a fixed change, recording the calls.
struct FakeChooser {
  int calls = 0;
  bool lastHadApply = false;
  std::function<bool(TFontSpec&, const std::function<void(const TFontSpec&)>&)> act;
  FakeChooser() {
    SetFontChooser([this](QWidget*, TFontSpec& font, bool, const std::function<void(const TFontSpec&)>& apply) {
      ++calls;
      lastHadApply = static_cast<bool>(apply);
      return act(font, apply);
    });
  }
  ~FakeChooser() { SetFontChooser(nullptr); }
};

void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start(5);
}

}  // namespace

TEST(FontsDialog, EachPageShowsItsFontsAndIsPictured) {
  TChangeFontDlg dlg;
  dlg.Load(SampleValues());
  dlg.resize(520, 470);
  dlg.show();
  txtest::Settle();
  const char* names[4] = {"screen", "printer", "pdf", "rtf"};
  for (int p = 0; p < 4; ++p) {
    dlg.ShowPage(p);
    txtest::Settle();
    EXPECT_TRUE(dlg.grab().save(txtest::PictureFolder("shell-render") + "/fonts_dialog_" + names[p] + ".png"));
  }
  auto* normal = dlg.findChild<QLabel*>("lsFont0_0");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->text(), "Arial 10");
  auto* printer = dlg.findChild<QLabel*>("lsFont1_5");
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->text(), "Times New Roman 11");
  EXPECT_EQ(dlg.findChild<QLabel*>("lsFont1_6"), nullptr);  // the printer page has six fonts
  EXPECT_NE(dlg.findChild<QLabel*>("lsFont0_8"), nullptr);  // the screen page has the dialog font
}

TEST(FontsDialog, CtrlPlusAndMinusStepTheSixSheetSamplesOnly) {
  TChangeFontDlg dlg;
  TFontsDialogValues v = SampleValues();
  v.screen[0].size = 5;  // two steps down meet the floor of 4
  dlg.Load(v);
  PressCtrl(dlg, Qt::Key_Minus);
  PressCtrl(dlg, Qt::Key_Minus);
  TFontsDialogValues got = dlg.Values();
  EXPECT_EQ(got.screen[0].size, 4);
  EXPECT_EQ(got.screen[1].size, 9);  // 11 less two
  PressCtrl(dlg, Qt::Key_Plus);
  got = dlg.Values();
  EXPECT_EQ(got.screen[0].size, 5);
  EXPECT_EQ(got.screen[5].size, 14);  // 15 - 2 + 1
  EXPECT_EQ(got.screen[6].size, 16);  // toolbar and project manager fonts are not stepped
  EXPECT_EQ(got.screen[7].size, 17);
  EXPECT_EQ(got.printer[0].size, 11);
  EXPECT_EQ(got.dialog.size, 9);
}

TEST(FontsDialog, EitherUnitBoxConvertsBothRtfValues) {
  TChangeFontDlg dlg;
  dlg.Load(SampleValues());
  auto boxes = dlg.findChildren<QComboBox*>();
  ASSERT_EQ(boxes.size(), 2);
  boxes[1]->setCurrentIndex(1);  // the blank line's box to cm
  EXPECT_EQ(boxes[0]->currentIndex(), 1);
  TFontsDialogValues got = dlg.Values();
  EXPECT_TRUE(got.rtfMetric);
  EXPECT_NEAR(got.rtfPrintWidth, 17.1, 1e-9);  // 6.75 x 2.54 = 17.145
  EXPECT_NEAR(got.rtfBlankLine, 0.1, 1e-9);    // 0.05 x 2.54 = 0.127
  boxes[0]->setCurrentIndex(0);
  EXPECT_EQ(boxes[1]->currentIndex(), 0);
  got = dlg.Values();
  EXPECT_FALSE(got.rtfMetric);
  EXPECT_NEAR(got.rtfPrintWidth, 6.73, 1e-9);  // 17.1 / 2.54 = 6.732
  EXPECT_NEAR(got.rtfBlankLine, 0.04, 1e-9);   // 0.1 / 2.54 = 0.039
}

TEST(FontsDialog, ApplyPreviewsAScreenFontInTheMainWindowAndCancelKeepsIt) {
  txp::MessageDispatcher main;
  std::vector<std::pair<std::intptr_t, int>> sent;
  main.SetHandler(wmSetDisplayFont, [&sent](txp::TMsgParam w, txp::TMsgParam l) {
    sent.emplace_back(w, txp::FromParam<TFontSpec>(l)->size);
    return txp::TMsgResult{0};
  });
  SetMainWindow(&main);
  FakeChooser chooser;
  chooser.act = [](TFontSpec& font, const std::function<void(const TFontSpec&)>& apply) {
    TFontSpec f = font;
    f.size = 14;
    if (apply) apply(f);
    return false;  // then Cancel
  };
  TChangeFontDlg dlg;
  dlg.Load(SampleValues());
  dlg.ChooseFont(0, 2);
  EXPECT_TRUE(chooser.lastHadApply);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, 2);
  EXPECT_EQ(sent[0].second, 14);
  EXPECT_EQ(dlg.Values().screen[2].size, 14);  // the main window took it over
  dlg.ChooseFont(0, 8);                       // the dialog font is not the main window's
  EXPECT_EQ(sent.size(), 1u);
  dlg.ChooseFont(1, 0);  // printer fonts have no Apply
  EXPECT_FALSE(chooser.lastHadApply);
  EXPECT_EQ(dlg.Values().printer[0].size, 11);
  SetMainWindow(nullptr);
}

TEST(FontsDialog, DraggingOneSampleOntoAnotherCopiesNameAndSize) {
  TChangeFontDlg dlg;
  dlg.Load(SampleValues());
  dlg.CopySample(0, 2, 0);
  const TFontsDialogValues got = dlg.Values();
  EXPECT_EQ(got.screen[0].size, 12);
  EXPECT_FALSE(got.screen[0].bold);  // only name and size
  dlg.CopySample(1, 0, 9);           // no such sample: nothing happens
  EXPECT_EQ(dlg.Values().printer[0].size, 11);
}

TEST(FontsDialog, CancelWritesNothingAndOkWritesEveryValueBack) {
  const TFontsDialogValues before = CurrentFontsValues();
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TChangeFontDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->StepScreenSizes(1);
    dlg->reject();
  });
  EXPECT_EQ(EditFonts(nullptr), mrCancel);
  EXPECT_EQ(CurrentFontsValues().screen[0].size, before.screen[0].size);

  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TChangeFontDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->StepScreenSizes(1);
    dlg->SetRtfMetric(!dlg->Values().rtfMetric);
    dlg->accept();
  });
  EXPECT_EQ(EditFonts(nullptr), mrOk);
  const TFontsDialogValues after = CurrentFontsValues();
  EXPECT_EQ(after.screen[0].size, before.screen[0].size + 1);
  EXPECT_NE(after.rtfMetric, before.rtfMetric);
  StoreFontsValues(before);
}

// A user opens Fonts ..., sets the Normal screen font to 20 points and presses OK: the beam's
// open sheet is laid out again in the larger font.
TEST(FontsDialog, OkLaysTheOpenSheetOutInTheNewScreenFont) {
  ResetShellFlags();
  ClearItemKinds();
  RecordingUserMessages messages;
  PreparedSettings settings;
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  const TFontsDialogValues before = CurrentFontsValues();
  {
    TMainWin win(options);
    win.resize(1000, 700);
    win.show();
    const auto idle = [] { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); };
    ASSERT_TRUE(SpinUntil([&] { return FirstActivationDone && idle(); }));
    win.Action("acAddLoadOnlyBeam")->trigger();
    ASSERT_TRUE(SpinUntil([&] { return idle() && !TViewer::All().empty(); }));
    TViewer* sheet = TViewer::All().front();
    const int heightBefore = sheet->Layout().tmHeight;
    ASSERT_GT(heightBefore, 0);

    FakeChooser chooser;
    chooser.act = [](TFontSpec& font, const std::function<void(const TFontSpec&)>&) {
      font.size = 20;
      return true;
    };
    WhenModal([](QWidget* w) {
      auto* dlg = qobject_cast<TChangeFontDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      dlg->ChooseFont(0, 0);
      dlg->accept();
    });
    win.Action("acChangeFonts")->trigger();
    ASSERT_TRUE(SpinUntil(idle));
    EXPECT_EQ(chooser.calls, 1);
    ASSERT_FALSE(TViewer::All().empty());
    sheet = TViewer::All().front();
    // Font 0 went from 10 to 20 points: its text height grows by well over a half.
    EXPECT_GT(sheet->Layout().tmHeight, heightBefore * 3 / 2);
    EXPECT_TRUE(win.grab().save(txtest::PictureFolder("shell-render") + "/fonts_dialog_after_ok.png"));
    win.close();
  }
  StoreFontsValues(before);
  ClearItemKinds();
  ResetShellFlags();
}
