// The sheet window offscreen: rendering the fixture sheet to a PNG, keys, scrolling, wheel,
// menus, copy, colours and expanded mode.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/fonts/StandardFonts.h"
#include "PictureFolder.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MessageDispatcher.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"

namespace {

void UseStandardFonts() {
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  InitViewerGlobals();
  SheetLineSpacePC = 105;
  SheetBlankLinePC = 30;
}

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("sheets-render");
  return dir.filePath("sheets-render");
}

std::vector<std::string> NumberedLines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("Line " + std::to_string(i) + "<!>value " + std::to_string(i));
  return lines;
}

void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &e);
}

void Wheel(QWidget* w, int dy, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, dy), Qt::NoButton, mods, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

class ViewerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { UseStandardFonts(); }
  void Show(TViewer& v, int w, int h) {
    v.resize(w, h);
    v.show();
    QApplication::processEvents();
    v.CalcLayout();
  }
};

TEST_F(ViewerWindowTest, RendersTheFixtureSheetToAPng) {
  RecordingUserMessages messages;
  TViewer v;
  v.SetColorNo(2);
  ASSERT_TRUE(v.ReadFromFile(TX_TEST_DATA_DIR "/fixture_sheet.txt"));
  Show(v, 760, 1000);
  const QImage image = v.grab().toImage();
  const QString file = OutputFolder() + "/sheet_fixture.png";
  ASSERT_TRUE(image.save(file));
  // the hidden line takes no room and is not drawn; nothing was reported but the ignored
  // stops of no line
  EXPECT_EQ(messages.BoxCount(), 0u);
  EXPECT_GT(v.Layout().sheetHeight, 500);
  // the same sheet in a small window, scrolled down and across: both bars show
  v.resize(360, 400);
  QApplication::processEvents();
  v.CalcLayout();
  ASSERT_TRUE(v.VerticalBar()->isVisible());
  ASSERT_TRUE(v.HorizontalBar()->isVisible());
  v.VerticalBar()->setValue(300);
  v.HorizontalBar()->setValue(40);
  ASSERT_TRUE(v.grab().toImage().save(OutputFolder() + "/sheet_fixture_scrolled.png"));
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(ViewerWindowTest, SetLinesNullShowsOneBlankLine) {
  TViewer v;
  v.SetLines(nullptr);
  EXPECT_EQ(v.TextLines(), std::vector<std::string>{""});
}

TEST_F(ViewerWindowTest, CopyPutsThePlainTextOnTheClipboard) {
  TViewer v;
  const std::vector<std::string> lines = {"!10,-30", "<e>Area<!>A<\\>s</> = 1500 mm<2>", "<P>Fill<n>Beam"};
  v.SetLines(&lines);
  Show(v, 400, 300);
  Press(&v, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "\r\nArea As = 1500 mm\u00b2\r\nFillBeam\r\n");  // highlighted text is kept, its marking goes
  EXPECT_EQ(v.SourceTextString(), "!10,-30\r\n<e>Area<!>A<\\>s</> = 1500 mm<2>\r\n<P>Fill<n>Beam");
}

// The text copy keeps the symbols the sheet shows: the root sign and the Greek letters set
// in the Symbol face, so that the working reads as it does on the sheet. The RTF beside it
// has them too.
TEST_F(ViewerWindowTest, CopyKeepsEverySymbol) {
  TViewer v;
  const std::vector<std::string> lines = {"r<\\>yy</> = <`>I<\\>yy</>/A<'> = <`>100/12<'> = 2.89 mm",
                                          "<*>l<-><\\>yy</> = L<\\>e</>/r<\\>yy</> = 91.4",
                                          "<*>s<-><\\>c,g</> = 104.3 N/mm<2>"};
  v.SetLines(&lines);
  Show(v, 400, 300);
  Press(&v, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "ryy = \u221aIyy/A = \u221a100/12 = 2.89 mm\r\n\u03bbyy = Le/ryy = 91.4\r\n\u03c3c,g = 104.3 N/mm\u00b2\r\n");
}

// The root sign as a sheet draws it: its left end stands above the baseline (a short stroke
// down to the sign's foot, the long one up to the bar), with no tick rising from the baseline
// to the left of the foot.
TEST_F(ViewerWindowTest, TheRootSignHasNoTickBeforeItsFoot) {
  TViewer v;
  const std::vector<std::string> lines = {"<`>100/12<'>"};
  v.SetLines(&lines);
  Show(v, 300, 120);
  const QImage image = v.grab().toImage();
  ASSERT_TRUE(image.save(txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/sheet_root_sign.png"));
  const QRgb ground = image.pixel(image.width() - 30, image.height() - 30);
  // The sheet below the window's menu bar.
  const int top = v.MenuBar() != nullptr && v.MenuBar()->isVisible() ? v.MenuBar()->geometry().bottom() + 2 : 0;
  const auto ink = [&](int x, int y) { return y >= top && image.pixel(x, y) != ground; };
  // The sign is the first ink from the left; its foot is its lowest point within the first
  // third of a line's height.
  int left = -1;
  for (int x = 0; x < image.width() / 2 && left < 0; ++x)
    for (int y = top; y < image.height() / 2; ++y)
      if (ink(x, y)) {
        left = x;
        break;
      }
  ASSERT_GE(left, 0) << "no ink";
  const int h = v.Layout().lineSpacePix;
  int foot = -1, footX = -1;
  for (int x = left; x < left + h / 3; ++x)
    for (int y = 0; y < image.height() / 2; ++y)
      if (ink(x, y) && y > foot) {
        foot = y;
        footX = x;
      }
  ASSERT_GE(foot, 0);
  // The foot lies to the right of the left end, and the left end's ink stays well above it.
  EXPECT_GT(footX, left);
  int lowestAtLeft = -1;
  for (int y = 0; y < image.height() / 2; ++y)
    if (ink(left, y)) lowestAtLeft = y;
  EXPECT_LT(lowestAtLeft, foot - h / 8) << "a tick reaches down to the baseline at the sign's left end";
}

TEST_F(ViewerWindowTest, KeysScrollTheSheet) {
  TViewer v;
  const auto lines = NumberedLines(300);
  v.SetLines(&lines);
  Show(v, 400, 300);
  QScrollBar* vb = v.VerticalBar();
  ASSERT_TRUE(vb->isVisible());
  const int pitch = v.Layout().lineSpacePix;
  Press(&v, Qt::Key_Down);
  Press(&v, Qt::Key_Down);
  EXPECT_EQ(vb->value(), 2 * pitch);
  Press(&v, Qt::Key_Up);
  EXPECT_EQ(vb->value(), pitch);
  Press(&v, Qt::Key_PageDown);
  EXPECT_EQ(vb->value(), pitch + vb->pageStep());
  Press(&v, Qt::Key_End);
  EXPECT_EQ(vb->value(), vb->maximum());
  EXPECT_EQ(vb->maximum(), v.Layout().sheetHeight - vb->pageStep());
  Press(&v, Qt::Key_PageDown);  // not beyond Max - page size
  EXPECT_EQ(vb->value(), vb->maximum());
  Press(&v, Qt::Key_PageUp, Qt::ControlModifier);  // from the end to the first line
  EXPECT_EQ(vb->value(), 0);
  Press(&v, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(vb->value(), vb->maximum());
  const int before = vb->value();
  Press(&v, Qt::Key_PageUp);  // up by the bar's height less a blank line
  EXPECT_EQ(vb->value(), before - vb->height() + v.Layout().blankLinePix);
  Press(&v, Qt::Key_Home);
  EXPECT_EQ(vb->value(), 0);
}

TEST_F(ViewerWindowTest, HorizontalBarOnlyForWideSheets) {
  TViewer v;
  const std::vector<std::string> narrow = {"short", "lines"};
  v.SetLines(&narrow);
  Show(v, 400, 300);
  EXPECT_FALSE(v.HorizontalBar()->isVisible());
  EXPECT_FALSE(v.VerticalBar()->isVisible());
  const std::vector<std::string> wide = {std::string(200, 'W'), "x"};
  v.SetLines(&wide);
  v.CalcLayout();
  QScrollBar* hb = v.HorizontalBar();
  ASSERT_TRUE(hb->isVisible());
  Press(&v, Qt::Key_Right);
  EXPECT_EQ(hb->value(), hb->singleStep());
  Press(&v, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(hb->value(), hb->maximum());
  Press(&v, Qt::Key_End);
  EXPECT_EQ(hb->value(), 0);
  Press(&v, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(hb->value(), std::min(hb->pageStep(), hb->maximum()));
}

TEST_F(ViewerWindowTest, WheelScrollsAndCtrlWheelStepsTheFonts) {
  FakeMainWindow main;
  TViewer v;
  const auto lines = NumberedLines(100);
  v.SetLines(&lines);
  Show(v, 400, 300);
  Wheel(&v, -120);
  EXPECT_EQ(v.VerticalBar()->value(), v.VerticalBar()->singleStep());
  Wheel(&v, 120);
  EXPECT_EQ(v.VerticalBar()->value(), 0);
  Wheel(&v, 120, Qt::ControlModifier);
  Wheel(&v, -120, Qt::ControlModifier);
  Wheel(&v, -120, Qt::ShiftModifier);  // other modifiers do nothing
  EXPECT_EQ(main.CountOf(wmSheetFontLarger), 1);
  EXPECT_EQ(main.CountOf(wmSheetFontSmaller), 1);
  EXPECT_EQ(v.VerticalBar()->value(), 0);
}

TEST_F(ViewerWindowTest, MenuLinesPostTheirCommands) {
  FakeMainWindow main;
  TViewer v;
  v.SetTag(123);
  v.SetMenuName("&Analysis");
  v.AddMenuLine("-", "", "", 0, 0, -1);
  v.AddMenuLine("Copy to Clipboard", "", "", 0, 2074, -1);
  v.AddMenuLine("&Print ...", "Alt+P", "Print the sheet", 0, 2250, 17);
  v.AddPopupLine("Copy to Clipboard", 2074, -1);
  QList<QAction*> items = v.WindowMenu()->actions();
  ASSERT_EQ(items.size(), 8);
  EXPECT_EQ(v.WindowMenu()->title(), "&Analysis");
  EXPECT_TRUE(v.WindowMenu()->isEnabled());
  EXPECT_EQ(items[0]->text(), "Close");
  EXPECT_EQ(items[3]->text(), "Next");
  EXPECT_TRUE(items[5]->isSeparator());
  EXPECT_EQ(items[7]->shortcut(), QKeySequence("Alt+P"));
  items[7]->trigger();
  v.PopupMenu()->actions().last()->trigger();
  EXPECT_EQ(main.CountOf(wmViewerMenuCommand), 0);  // posted: delivered by the pump
  txp::PumpPostedMessages();
  const auto posted = main.Of(wmViewerMenuCommand);
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].wParam, 2250);
  EXPECT_EQ(posted[0].lParam, 123);
  EXPECT_EQ(posted[1].wParam, 2074);
  items[3]->trigger();  // Next
  ASSERT_EQ(main.CountOf(wmNextWindow), 1);
  EXPECT_EQ(main.Of(wmNextWindow)[0].wParam, 1);
  EXPECT_EQ(main.Of(wmNextWindow)[0].lParam, 123);
  // a rebuild keeps the five fixed lines and drops the item's own lines
  v.RebuildMenu();
  EXPECT_EQ(v.WindowMenu()->actions().size(), 5);
  EXPECT_EQ(v.PopupMenu()->actions().size(), 4);
  // The line added again at once is the only one holding its key (two would make the key
  // ambiguous and it would do nothing until the old line is deleted).
  v.AddMenuLine("&Print ...", "Alt+P", "Print the sheet", 0, 2250, 17);
  const QList<QAction*> keyed = v.actions();
  EXPECT_EQ(std::count_if(keyed.begin(), keyed.end(), [](QAction* a) { return a->shortcut() == QKeySequence("Alt+P"); }),
            1);
  v.CanCopySource = true;
  v.RebuildMenu();
  ASSERT_EQ(v.PopupMenu()->actions().size(), 5);
  EXPECT_EQ(v.PopupMenu()->actions()[3]->text(), "Copy page source text");
}

TEST_F(ViewerWindowTest, ColourNumbers) {
  TViewer v;
  v.SetColorNo(20);
  EXPECT_EQ(v.ColorNo(), 1);
  EXPECT_EQ(v.DefColor(), WindowColours[0]);
  v.SetColorNo(38);
  EXPECT_EQ(v.ColorNo(), 18);
  v.SetColorNo(-5);
  EXPECT_EQ(v.DefColor(), static_cast<TColor>(0xE1C5AB));
}

TEST_F(ViewerWindowTest, ExpandAndShrinkInAnMdiArea) {
  FakeMainWindow main;
  main.SetItemArea(700, 500);
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  DefaultViewerRect = TRect::FromBounds(-20, 30, 400, 300);
  auto* v = new TViewer;
  const auto lines = NumberedLines(5);
  v->SetLines(&lines);
  QMdiSubWindow* sub = v->ShowInArea(&area);
  QApplication::processEvents();
  EXPECT_EQ(DefaultViewerRect.Left, 0);  // a negative left was raised to 0
  EXPECT_EQ(sub->geometry(), QRect(0, 30, 400, 300));
  Press(v, Qt::Key_F8);
  EXPECT_TRUE(v->Expanded());
  EXPECT_EQ(sub->geometry(), QRect(0, 0, 700, 500));
  Press(v, Qt::Key_F8);
  EXPECT_FALSE(v->Expanded());
  EXPECT_EQ(sub->geometry(), QRect(0, 30, 400, 300));
  // maximising expands instead
  sub->showMaximized();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(v->Expanded());
  EXPECT_FALSE(sub->isMaximized());
  Press(v, Qt::Key_F8);
  // shrink: five short lines fit; the window loses the room they do not need
  v->Shrink();
  EXPECT_LT(sub->height(), 300);
  EXPECT_GE(sub->height(), 100);
  EXPECT_GE(v->ClientSize().height(), v->Layout().sheetHeight);
  sub->close();
}

TEST_F(ViewerWindowTest, NegativeTagMinimisesInsteadOfClosing) {
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  auto* v = new TViewer;
  v->SetTag(-18);
  QMdiSubWindow* sub = v->ShowInArea(&area);
  QApplication::processEvents();
  sub->close();
  QApplication::processEvents();
  EXPECT_TRUE(sub->isMinimized());
  EXPECT_EQ(TViewer::FindWithTag(18), v);
  v->SetTag(18);
  TViewer::CloseWithTag(18);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TViewer::FindWithTag(18), nullptr);
}

TEST_F(ViewerWindowTest, PaintProblemsAreReportedOnceAfterThePaint) {
  RecordingUserMessages messages;
  TViewer v;
  std::string line = "!";
  for (int i = 1; i <= 22; ++i) line += std::to_string(i) + (i < 22 ? "," : "");
  const std::vector<std::string> lines = {line, "x<!>y", line};
  v.SetLines(&lines);
  Show(v, 400, 300);
  v.grab();
  EXPECT_EQ(messages.BoxCount(), 0u);  // nothing from inside the paint
  QApplication::processEvents();
  v.grab();
  v.grab();
  QApplication::processEvents();
  ASSERT_EQ(messages.BoxCount(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "FormPaint error");
}

}  // namespace

#include "sheets/gui/SheetWindows.h"

namespace {

TEST_F(ViewerWindowTest, ShowSheetWindowFindsOrCreatesByTag) {
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  const std::vector<std::string> first = {"first"};
  const std::vector<std::string> second = {"second", "lines"};
  TSheetShowRequest request;
  request.Tag = 131;
  request.Caption = "3: Beam";
  request.Bounds = TRect::FromBounds(10, 20, 300, 200);
  request.Lines = &first;
  request.BringToFront = true;
  TViewer* v = ShowSheetWindow(&area, request);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Frame()->geometry(), QRect(10, 20, 300, 200));
  EXPECT_EQ(v->Frame()->windowTitle(), "3: Beam");
  request.Lines = &second;
  EXPECT_EQ(ShowSheetWindow(&area, request), v);
  EXPECT_EQ(v->TextLines(), second);
  EXPECT_EQ(SheetWindowOf(SheetWindowHandle(v)), v);
  EXPECT_EQ(SheetWindowOf(12345), nullptr);
  const int before = SheetFonts[0].size;
  StepSheetFontsAndRefresh(+1);
  EXPECT_EQ(SheetFonts[0].size, before + 1);
  EXPECT_TRUE(v->Updated);
  StepSheetFontsAndRefresh(-1);
  // the item with window number 130 owns tags 130..139: closing them leaves 140 open
  request.Tag = 140;
  request.Lines = &first;
  TViewer* other = ShowSheetWindow(&area, request);
  CloseSheetWindowsOfItem(130);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(TViewer::FindWithTag(131), nullptr);
  EXPECT_EQ(TViewer::FindWithTag(140), other);
  other->Frame()->close();
}

}  // namespace

#include <QMouseEvent>

namespace {

TEST_F(ViewerWindowTest, ActivationAndDoubleClickTalkToTheMainWindow) {
  FakeMainWindow main;
  QMdiArea area;
  area.resize(800, 600);
  area.show();
  auto* a = new TViewer;
  a->SetTag(-42);
  auto* b = new TViewer;
  b->SetTag(52);
  a->ShowInArea(&area);
  QMdiSubWindow* subB = b->ShowInArea(&area);
  area.setActiveSubWindow(subB);
  QApplication::processEvents();
  txp::PumpPostedMessages();
  ASSERT_GE(main.CountOf(wmViewerActivated), 1);
  EXPECT_EQ(main.Of(wmViewerActivated).back().lParam, 52);
  EXPECT_TRUE(b->Activated);
  EXPECT_FALSE(a->Activated);
  // a double click on the active window's sheet asks to edit the item
  QWidget* surface = b->VerticalBar()->parentWidget()->childAt(10, 40);
  ASSERT_NE(surface, nullptr);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(10, 10), surface->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &dbl);
  EXPECT_EQ(main.CountOf(wmEditActiveItem), 1);
  // the popup's Print posts the print command with the window's tag
  b->PopupMenu()->actions()[2]->trigger();
  txp::PumpPostedMessages();
  ASSERT_EQ(main.CountOf(wmViewerMenuCommand), 1);
  EXPECT_EQ(main.Of(wmViewerMenuCommand)[0].wParam, static_cast<std::intptr_t>(wmPrintActiveWindow));
  EXPECT_EQ(main.Of(wmViewerMenuCommand)[0].lParam, 52);
  b->SetTag(0);
  b->Frame()->close();
  a->SetTag(0);
  a->Frame()->close();
}

TEST_F(ViewerWindowTest, ScrollTopAndEnd) {
  TViewer v;
  const auto lines = NumberedLines(200);
  v.SetLines(&lines);
  Show(v, 400, 300);
  v.ScrollEnd();  // Max - ClientHeight: the last line stands at the bottom edge
  EXPECT_EQ(v.VerticalBar()->value(), v.Layout().sheetHeight - v.ClientSize().height());
  v.ScrollTop();
  EXPECT_EQ(v.VerticalBar()->value(), 0);
}

}  // namespace
