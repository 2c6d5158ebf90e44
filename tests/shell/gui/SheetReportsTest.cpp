// The shell's sheet windows in an MDI area: the report of skipped lines, the print-project
// list, and item sheets shown, found, renamed and closed through the view host.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <functional>

#include "platform/channel/WindowTags.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/ProgramInfoWindow.h"
#include "shell/gui/SheetReports.h"
#include "support/EachRow.h"

namespace {
// Flattens a viewer's menu bar into one string: each top-level action's text followed by "|", then
// the texts of that menu's own actions, so tests can check presence and order with find and rfind.
// For example, an "Info" menu holding "Copy to Clipboard" gives "Info|Copy to Clipboard|".
std::string MenuTexts(TViewer& v) {
  std::string s;
  for (QAction* a : v.MenuBar()->actions()) {
    s += a->text().toStdString() + "|";
    if (a->menu())
      for (QAction* b : a->menu()->actions()) s += b->text().toStdString() + "|";
  }
  return s;
}

// Counts only sub-windows that hold a TViewer and are visible, so a hidden window or one closed
// and awaiting deletion is not counted; the tests use this to tell that one window replaced
// another instead of adding a second.
int ViewersIn(QMdiArea& area) {
  int n = 0;
  for (QMdiSubWindow* sub : area.subWindowList())
    if (qobject_cast<TViewer*>(sub->widget()) && sub->isVisible()) ++n;
  return n;
}

// Runs pending events, then delivers deferred deletions so windows closed through deleteLater are
// really gone, then processes whatever events those deletions caused; tests call it after each
// show or close before inspecting the area.
void Settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}
}  // namespace

// Two reports with the same caption are opened in turn; only the second may remain, holding its
// own three lines, with the empty middle line kept as an entry.
TEST(SheetReports, AReportReplacesTheOneBeforeIt) {
  QMdiArea area;
  area.resize(900, 600);
  area.show();
  ShowReportViewer(&area, "Unrecognised commands in project file", {"first"});
  Settle();
  TViewer* v = ShowReportViewer(&area, "Unrecognised commands in project file", {"Program: x", "", "zz line"});
  Settle();
  EXPECT_EQ(ViewersIn(area), 1);
  EXPECT_EQ(v->Tag(), UnrecognisedReportTag);
  EXPECT_EQ(v->Content(), vcReport);
  EXPECT_EQ(v->TextLines(), (std::vector<std::string>{"Program: x", "", "zz line"}));
  EXPECT_EQ(v->Frame()->windowTitle(), QStringLiteral("Unrecognised commands in project file"));
  const std::string menus = MenuTexts(*v);
  EXPECT_NE(menus.find("Info"), std::string::npos) << menus;
  EXPECT_NE(menus.find("Copy to Clipboard"), std::string::npos) << menus;
}

// The shell's report windows are set up by one piece: the same menus, colour and content;
// the skipped-lines report keeps the watermark and has no help page of its own, the program
// information hides the watermark and opens its own help page.
TEST(SheetReports, EachReportWindowHasTheMenusAndMarksOfItsKind) {
  // One row per kind of report window: the call that opens it and the tag, watermark state, help
  // context and caption it must carry.
  struct Case {
    const char* what;
    std::function<TViewer*(QMdiArea*)> show;
    int tag;
    bool watermark;
    int helpContext;
    QString caption;
  };
  const Case cases[] = {
      {"skipped lines",
       [](QMdiArea* a) { return ShowReportViewer(a, "Unrecognised commands in project file", {"zz"}); },
       UnrecognisedReportTag, true, 0, QStringLiteral("Unrecognised commands in project file")},
      {"program information", [](QMdiArea* a) { return ShowProgramInfoWindow(a, {"Program: x"}); }, ProgramInfoTag,
       false, ProgramInfoHelpContext, QStringLiteral("Program information")},
  };
  // EachRow runs the lambda once per row, and SCOPED_TRACE labels any failure with the row's name;
  // each row builds a fresh area so the two kinds never share windows.
  txtest::EachRow(cases, [](const Case& c) {
    SCOPED_TRACE(c.what);
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    TViewer* v = c.show(&area);
    Settle();
    EXPECT_EQ(v->Tag(), c.tag);
    EXPECT_EQ(v->Content(), vcReport);
    EXPECT_EQ(v->ColorNo(), 9);
    EXPECT_EQ(v->WatermarkVisible(), c.watermark);
    EXPECT_EQ(v->HelpContext(), c.helpContext);
    EXPECT_EQ(v->Frame()->windowTitle(), c.caption);
    // rfind with start position 0 can only match at the very beginning, so this requires "Info" to
    // be the first menu, not merely present.
    EXPECT_EQ(MenuTexts(*v).rfind("Info|", 0), 0u) << MenuTexts(*v);
    // The separators on both sides require "Copy to Clipboard" to be followed directly by the
    // print item in the flattened listing.
    EXPECT_NE(MenuTexts(*v).find("|Copy to Clipboard|&Print ...|"), std::string::npos) << MenuTexts(*v);
    ASSERT_NE(v->PopupMenu(), nullptr);
    const QList<QAction*> popup = v->PopupMenu()->actions();
    ASSERT_FALSE(popup.isEmpty());
    EXPECT_EQ(popup.back()->text(), QStringLiteral("Copy to Clipboard"));
  });
}

// Unlike the skipped-lines report, the print-project list keeps the same viewer object: the second
// call must return the first pointer, with its lines replaced.
TEST(SheetReports, ThePrintProjectListIsOneWindowRefilled) {
  QMdiArea area;
  area.resize(900, 600);
  area.show();
  TViewer* a = ShowPrintProjectWindow(&area, {"Nothing has been marked for printing"});
  Settle();
  TViewer* b = ShowPrintProjectWindow(&area, {"The sheet listed below has been marked for printing:"});
  Settle();
  EXPECT_EQ(a, b);
  EXPECT_EQ(ViewersIn(area), 1);
  EXPECT_EQ(b->Tag(), PrintProjectTag);
  EXPECT_EQ(b->Content(), vcPrtPrj);
  EXPECT_EQ(b->Frame()->windowTitle(), QStringLiteral("Print Project"));
  EXPECT_EQ(b->TextLines().front(), "The sheet listed below has been marked for printing:");
  const std::string menus = MenuTexts(*b);
  EXPECT_NE(menus.find("Add/remov&e items"), std::string::npos) << menus;
}

TEST(SheetReports, TheViewHostFindsRenamesAndClosesSheetWindowsByTag) {
  QMdiArea area;
  area.resize(900, 600);
  area.show();
  MdiViewHost host(&area);
  const std::vector<std::string> lines = {"<h>Beam", "Span: 4.0 m."};
  TSheetShowRequest request;
  request.Tag = txp::FirstItemWinNo;
  request.Caption = "ITEM 1: BEAM LOADS";
  request.Bounds = TRect::FromBounds(10, 10, 400, 300);
  request.BringToFront = true;
  request.Lines = &lines;
  request.CloseOp = woLoads;
  // A handle of 0 is what FindWindowWithTag returns when no window matches, so a successful show
  // must give a non-zero handle.
  const TViewHandle shown = host.ShowSheet(request);
  Settle();
  ASSERT_NE(shown, 0);
  EXPECT_EQ(host.FindWindowWithTag(txp::FirstItemWinNo), shown);
  EXPECT_EQ(host.FindWindowWithTag(-txp::FirstItemWinNo), shown) << "tags compare by absolute value";
  EXPECT_EQ(host.FindWindowWithTag(txp::FirstItemWinNo + 1), 0);
  // Shown again: the same window with the new lines.
  const std::vector<std::string> again = {"<h>Beam", "Span: 5.0 m."};
  request.Lines = &again;
  // Showing again with the same tag returns the existing handle instead of opening a second
  // window.
  EXPECT_EQ(host.ShowSheet(request), shown);
  TViewer* v = TViewer::FindWithTag(txp::FirstItemWinNo);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->TextLines(), again);
  EXPECT_EQ(v->Content(), vcLoads);
  host.SetWindowCaption(shown, "ITEM 1: RENAMED");
  EXPECT_EQ(v->Frame()->windowTitle(), QStringLiteral("ITEM 1: RENAMED"));
  // After the tag is changed to 150, the window is found under the new tag, and closing by that
  // tag leaves no visible viewer in the area.
  host.SetWindowTag(shown, 150);
  EXPECT_EQ(host.FindWindowWithTag(150), shown);
  host.CloseWindowsWithTag(150);
  Settle();
  EXPECT_EQ(host.FindWindowWithTag(150), 0);
  EXPECT_EQ(ViewersIn(area), 0);
}

#include <QDir>
#include <QFontMetrics>

namespace {

// Two item viewers fill the area side by side, leaving no free space for the report; the test
// requires the report to lie inside the area, touch neither item window, and leave each item
// window more than half the viewport's height.
TEST(SheetReports, TheReportOfSkippedLinesCoversNoItemWindow) {
  QMdiArea area;
  area.resize(900, 600);
  area.show();
  Settle();
  const QSize room = area.viewport()->size();
  // two item sheets tiled side by side over the whole area
  std::vector<QMdiSubWindow*> items;
  for (int i = 0; i < 2; ++i) {
    auto* v = new TViewer;
    // The two item sheets get tags 110 and 120.
    v->SetTag(110 + 10 * i);
    v->SetContent(vcLoads);
    const std::vector<std::string> lines = {"<e>Beam " + std::to_string(i + 1), "Span 5.000 m"};
    v->SetLines(&lines);
    // DefaultViewerRect is set before each ShowInArea so each viewer takes its placement from it:
    // the first at the left edge, the second starting half the viewport width across, each half
    // the width and the full height.
    DefaultViewerRect = TRect::FromBounds(i * room.width() / 2, 0, room.width() / 2, room.height());
    items.push_back(v->ShowInArea(&area));
  }
  Settle();
  // the next window would stand where the last item window stands
  TViewer* report =
      ShowReportViewer(&area, "Unrecognised commands in project file",
                       {"Program: Torvex 7", "", "Project file: x.txv", "", "The following line(s) were skipped:", "",
                        "zz unknown line", "qq"});
  Settle();
  const QRect r = report->Frame()->geometry();
  EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(r)) << "the report stands inside the area";
  for (QMdiSubWindow* sub : items) {
    EXPECT_FALSE(sub->geometry().intersects(r)) << "item window " << sub->windowTitle().toStdString();
    EXPECT_GT(sub->height(), room.height() / 2) << "the item window keeps most of its height";
  }
  EXPECT_FALSE(items[0]->geometry().intersects(items[1]->geometry()));
  // every line of the report can be read without scrolling, and its caption is not cut
  EXPECT_GE(report->ClientSize().height(), report->Layout().sheetHeight);
  const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
  // The frame must be at least the caption's pixel width in the title-bar font plus a 100-pixel
  // margin, so the title is not cut.
  EXPECT_GE(report->Frame()->width(), caption.horizontalAdvance(report->Frame()->windowTitle()) + 100);
  // The picture goes to a shell-render folder one level above the application's directory; save
  // returns false if it cannot be written, which fails the check.
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  EXPECT_TRUE(area.grab().save(dir.filePath("shell-render/report_beside_items.png")));
  // Every window's tag is reset to 0 before it is closed, and Settle then lets the deferred
  // deletions run while the area still exists.
  for (QMdiSubWindow* sub : area.subWindowList()) {
    MdiViewHost::SetTagOf(sub, 0);
    sub->close();
  }
  Settle();
}

}  // namespace
