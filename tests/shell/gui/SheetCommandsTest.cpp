// The messages of sheet windows and beam menus, each driven from the sheet window (a menu
// line, a key, the wheel, a double click, activation) through the main window's handlers
// to what the user sees: the fonts step, another window comes to the front, a beam shows
// its loads or its steel sheet, the item keeps the window's rectangle, and a command whose
// window is not built yet says so in a notice.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/item/Beam.h"
#include "beam/item/BeamDesignObjects.h"
#include "core/fonts/StandardFonts.h"
#include "core/items/ItemList.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "sheets/ViewerGlobals.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/MdiViewHost.h"
#include "beam/gui/BeamEditDialog.h"
#include "core/dates/DateTexts.h"
#include "core/settings/FamilyIni.h"
#include "core/settings/FamilyIniFile.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "shell/gui/PrintCommands.h"
#include "sheets/gui/print/SharedPrinter.h"
#include "support/EachRow.h"
#include "support/PdfPages.h"
#include "support/ScopedFileSizeLimit.h"
#include "shell/gui/PrintSelectionDlg.h"
#include "shell/gui/SheetCommands.h"
#include "steel/gui/SectionChooser.h"

namespace {

// A steel design that shows its sheet as the steel subsystem's object does: a sheet window
// with the beam's window number + 1.
class SheetSteel : public TAbstractStlBeam {
 public:
  SheetSteel(int id, int wn) : TAbstractStlBeam(Nul, id, wn, woStlBm) {}
  bool Calc(bool) override { return true; }
  void AutoSelect() override {}
  std::string BearingSummaryLine(int) override { return {}; }
  bool Check() override {
    ++checks;
    return true;
  }
  std::string StlGradeName() override { return "S275"; }
  int NoOfSecs() override { return 1; }
  void SetTable3() override {}
  void SetTable4() override {}
  std::string ShortSectName() override { return "UB"; }
  std::string ExtSectName() override { return "203x133x25 UB"; }
  void Disp(bool front) override {
    lines = {"<e>Steel beam", "203x133x25 UB"};
    if (Data->ShowDetails) lines.push_back("Bending: M = 45.0 kNm");
    TSheetShowRequest r;
    r.Tag = WinNo;
    r.Caption = "STEEL BEAM";
    r.Bounds = TRect::FromBounds(40, 40, 300, 200);
    r.BringToFront = front;
    r.Lines = &lines;
    r.CloseOp = woStlBm;
    r.ShowDetails = Data->ShowDetails;
    ViewHost().ShowSheet(r);
  }
  TLines lines;
  int checks = 0;
};

class SheetCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> families;
    for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
    CreateStdFonts(families);
    InitViewerGlobals();
    SetUserNumberFormat('.', ',');
    ProjectInfo = TPRJInfo{};
    // No design objects but those a test makes itself: a main window run earlier in this
    // program leaves the real steel and timber makers installed.
    SetStlBeamMaker({});
    SetTimBeamMaker({});
    area_.resize(1000, 700);
    area_.show();
    SetViewHost(&host_);
    SetMainWindow(&channel_);
    // What the rest of the main window answers that the beam asks on its way.
    channel_.SetHandler(wmFindWindowWithTag, [this](txp::TMsgParam, txp::TMsgParam l) {
      return static_cast<txp::TMsgResult>(host_.FindWindowWithTag(static_cast<int>(l)));
    });
    channel_.SetHandler(wmCloseWindowsWithTag, [this](txp::TMsgParam, txp::TMsgParam l) {
      host_.CloseWindowsWithTag(static_cast<int>(l));
      return txp::TMsgResult{-1};
    });
    channel_.SetHandler(wmItemAreaWidth, [](txp::TMsgParam, txp::TMsgParam) { return txp::TMsgResult{990}; });
    channel_.SetHandler(wmItemAreaHeight, [](txp::TMsgParam, txp::TMsgParam) { return txp::TMsgResult{690}; });
    InstallSheetCommands(channel_, &area_, state_);
    CreateItemList();
  }
  void TearDown() override {
    for (QMdiSubWindow* sub : area_.subWindowList()) {
      MdiViewHost::SetTagOf(sub, 1);
      delete sub;
    }
    FreeItemList();
    SetStlBeamMaker({});
    SetTimBeamMaker({});
    txp::DiscardPostedMessages();
    SetMainWindow(nullptr);
    SetViewHost(nullptr);
  }

  // A beam of item number id with a 5 m span and a UDL, in the project, showing its loads sheet.
  TBeam* AddBeam(int id, TItemTypes kind) {
    auto b = std::make_unique<TBeam>(LoadsOnly, id, 100 + 10 * id, woLoads);
    b->IsNew = false;
    b->Location = "B" + std::to_string(id);
    b->SetSpan(5);
    BmDataRec d;
    d.TypChar = 'U';
    d.DurChar = 'T';
    d.LdName = "floor";
    d.Ld1XP = "10";
    b->GetLoad(0)->SetData(d);
    b->RedoAll();
    TBeam* beam = static_cast<TBeam*>(ItemList->Add(std::move(b)));
    beam->SetWhat(kind);
    beam->Disp(true);
    Settle();
    return beam;
  }

  void Settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      txp::PumpPostedMessages();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TViewer* Active() {
    QMdiSubWindow* sub = area_.activeSubWindow();
    return sub ? qobject_cast<TViewer*>(sub->widget()) : nullptr;
  }

  void Activate(TViewer* v) {
    area_.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(v->Frame()));
    Settle();
  }

  // Clicks the line of the window's own menu with that caption.
  void ClickMenu(TViewer* v, const QString& caption) {
    for (QAction* a : v->WindowMenu()->actions())
      if (a->text() == caption) {
        a->trigger();
        Settle();
        return;
      }
    ADD_FAILURE() << "no menu line " << caption.toStdString();
  }

  QMdiArea area_;
  MdiViewHost host_{&area_};
  txp::MessageDispatcher channel_;
  TSheetCommandState state_;
  RecordingUserMessages messages_;
};

std::string LastNotice(const RecordingUserMessages& m) {
  const auto n = m.Notices();
  return n.empty() ? std::string() : n.back().line1;
}

// The Print line asks where the window is to print (printer, PDF file or preview); a
// cancelled question prints nothing and changes nothing.
TEST_F(SheetCommandsTest, ThePrintLineAsksWhereToPrintTheWindow) {
  TBeam* beam = AddBeam(1, LoadsOnly);
  TViewer* loads = TViewer::FindWithTag(110);
  ASSERT_NE(loads, nullptr);
  Activate(loads);
  std::vector<std::string> asked;
  SetPrintAsk({[&asked](const std::string& name) {
                 asked.push_back(name);
                 return TPrintChoice::Cancel;
               },
               nullptr});
  const std::size_t before = messages_.Notices().size();
  ClickMenu(loads, "&Print ...");
  SetPrintAsk({});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], loads->Frame()->windowTitle().toStdString());
  EXPECT_EQ(messages_.Notices().size(), before);
  // the beam and its window are as they were
  EXPECT_EQ(Active(), loads);
  EXPECT_EQ(beam->Loads.size(), 1u);
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

// The diagram lines open the beam's loading diagram (window number + 6) and its BM and SF
// diagram (+ 7); opening one again leaves one window.
TEST_F(SheetCommandsTest, DiagramLinesOpenTheDiagramWindows) {
  AddBeam(1, LoadsOnly);
  TViewer* loads = TViewer::FindWithTag(110);
  ASSERT_NE(loads, nullptr);
  for (const auto& [caption, tag] : std::vector<std::pair<QString, int>>{
           {"Loading &diagram", 116}, {"BM && SF diagram", 117}, {"Loading &diagram", 116}}) {
    SCOPED_TRACE(caption.toStdString());
    Activate(loads);
    ClickMenu(loads, caption);
    QMdiSubWindow* active = area_.activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(MdiViewHost::TagOf(active), tag);
  }
  Settle();
  int diagrams = 0;
  for (QMdiSubWindow* sub : area_.subWindowList())
    if (MdiViewHost::TagOf(sub) == 116 || MdiViewHost::TagOf(sub) == 117) ++diagrams;
  EXPECT_EQ(diagrams, 2);
  EXPECT_TRUE(messages_.Notices().empty());
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

TEST_F(SheetCommandsTest, DoubleClickOnTheActiveSheetRunsTheEditCommand) {
  TBeam* beam = AddBeam(1, LoadsOnly);
  channel_.SetHandler(wmGetBeamLoads, [beam](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgResult {
    return w == 1 ? reinterpret_cast<txp::TMsgResult>(&beam->Loads) : 0;
  });
  TViewer* loads = TViewer::FindWithTag(110);
  Activate(loads);
  QWidget* surface = loads->VerticalBar()->parentWidget()->childAt(20, 60);
  ASSERT_NE(surface, nullptr);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(20, 20), surface->mapToGlobal(QPointF(20, 20)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &dbl);
  Settle();
  // The beam edit dialog opens on the beam.
  TLoadEditDlg* dlg = TLoadEditDlg::Open();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->ItemId(), 1);
  EXPECT_EQ(dlg->Table().LoadCount(), 1);
  EXPECT_EQ(dlg->Table().Row(1).Ld1XP, "10");
  dlg->close();
  Settle();
  EXPECT_EQ(TLoadEditDlg::Open(), nullptr);
  EXPECT_FALSE(state_.ChangingForm);
}

TEST_F(SheetCommandsTest, ShowSteelAndTimberShowTheDesignOrSayThereIsNone) {
  SetStlBeamMaker([](TBaseBeam&, int id, int wn) { return std::make_unique<SheetSteel>(id, wn); });
  TBeam* steel = AddBeam(1, StlBeam);   // its steel sheet shows in place of the loads sheet
  TBeam* timber = AddBeam(2, TimBeam);  // no timber design is built: its loads sheet shows
  ASSERT_NE(steel->Stl(), nullptr);
  EXPECT_FALSE(timber->CanShowTim());
  TViewer* steelSheet = TViewer::FindWithTag(111);
  TViewer* timberLoads = TViewer::FindWithTag(120);
  ASSERT_NE(steelSheet, nullptr);
  ASSERT_NE(timberLoads, nullptr);

  // Show timber from the timber beam's loads sheet: no timber design is built
  Activate(timberLoads);
  ClickMenu(timberLoads, "Show timber");
  EXPECT_EQ(LastNotice(messages_), "Item 2 has no timber design");
  EXPECT_EQ(Active(), timberLoads);

  // The steel beam's loads sheet, shown from its analysis window's "Show loads"
  steel->ShowStlAnalysis();
  Settle();
  TViewer* analysis = TViewer::FindWithTag(112);
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(Active(), analysis);
  ClickMenu(analysis, "Show loads");
  EXPECT_EQ(Active(), steelSheet) << "a steel beam with its design shows its steel sheet";
  // Show steel from the analysis brings the steel sheet to the front
  Activate(analysis);
  ClickMenu(analysis, "Show steel");
  EXPECT_EQ(Active(), steelSheet);
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

TEST_F(SheetCommandsTest, ShowLoadsFromTheAnalysisBringsTheLoadsSheetBack) {
  TBeam* beam = AddBeam(3, TimBeam);
  TViewer* loads = TViewer::FindWithTag(130);
  ASSERT_NE(loads, nullptr);
  beam->ShowTimAnalysis();
  Settle();
  TViewer* analysis = TViewer::FindWithTag(134);
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(Active(), analysis);
  ClickMenu(analysis, "Show loads");
  EXPECT_EQ(Active(), loads);
}

TEST_F(SheetCommandsTest, NextAndPreviousGoInWindowNumberOrder) {
  AddBeam(2, LoadsOnly);
  AddBeam(1, LoadsOnly);  // made second, first in number order
  AddBeam(3, LoadsOnly);
  TViewer* w110 = TViewer::FindWithTag(110);
  TViewer* w120 = TViewer::FindWithTag(120);
  TViewer* w130 = TViewer::FindWithTag(130);
  Activate(w110);
  ClickMenu(w110, "Next");
  EXPECT_EQ(Active(), w120);
  ClickMenu(w120, "Next");
  EXPECT_EQ(Active(), w130);
  ClickMenu(w130, "Next");  // round to the first
  EXPECT_EQ(Active(), w110);
  ClickMenu(w110, "Previous");  // round to the last
  EXPECT_EQ(Active(), w130);
  // a number no window has: the next is the first, the previous the second last
  channel_.Send(wmNextWindow, 1, 999);
  EXPECT_EQ(Active(), w110);
  channel_.Send(wmNextWindow, 0, 999);
  EXPECT_EQ(Active(), w120);
}

TEST_F(SheetCommandsTest, CtrlWheelStepsTheSheetFontsOfEveryWindow) {
  AddBeam(1, LoadsOnly);
  AddBeam(2, LoadsOnly);
  TViewer* a = TViewer::FindWithTag(110);
  TViewer* b = TViewer::FindWithTag(120);
  a->grab();
  b->grab();
  ASSERT_FALSE(a->Updated);
  ASSERT_FALSE(b->Updated);
  const int size0 = SheetFonts[0].size;
  const int size3 = SheetFonts[3].size;
  QWheelEvent up(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(a, &up);
  EXPECT_EQ(SheetFonts[0].size, size0 + 1);
  EXPECT_EQ(SheetFonts[3].size, size3 + 1);
  EXPECT_TRUE(a->Updated);
  EXPECT_TRUE(b->Updated) << "every sheet window lays out again";
  QWheelEvent down(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(b, &down);
  EXPECT_EQ(SheetFonts[0].size, size0);
  EXPECT_EQ(SheetFonts[3].size, size3);
}

TEST_F(SheetCommandsTest, ActivationIsNotedAndLeavingAWindowStoresItsRectangleInTheItem) {
  TBeam* one = AddBeam(1, LoadsOnly);
  AddBeam(2, LoadsOnly);
  TViewer* w110 = TViewer::FindWithTag(110);
  TViewer* w120 = TViewer::FindWithTag(120);
  Activate(w110);
  state_.WindowChanged = false;
  Activate(w120);
  EXPECT_TRUE(state_.WindowChanged);
  EXPECT_EQ(state_.LastWindowTag, 120);
  EXPECT_EQ(state_.LastWindowItem, ItemList->ItemWithId(2));
  // the user moves and sizes beam 1's window, then goes to the other window
  Activate(w110);
  w110->Frame()->setGeometry(33, 44, 420, 310);
  Activate(w120);
  EXPECT_EQ(one->WinRect(), TRect::FromBounds(33, 44, 420, 310));
  // a maximised window keeps the item's rectangle as it was
  Activate(w110);
  qobject_cast<QMdiSubWindow*>(w110->Frame())->showMaximized();
  channel_.Send(wmStoreWindowRect, 0, reinterpret_cast<std::intptr_t>(w110));
  EXPECT_EQ(one->WinRect(), TRect::FromBounds(33, 44, 420, 310));
}

}  // namespace

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString RenderFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

TEST_F(SheetCommandsTest, BeamWindowsCarryTheirColoursAndTheAnalysisShrinksToItsLines) {
  SetStlBeamMaker([](TBaseBeam&, int id, int wn) { return std::make_unique<SheetSteel>(id, wn); });
  TBeam* loadsOnly = AddBeam(1, LoadsOnly);
  TBeam* steel = AddBeam(2, StlBeam);
  TBeam* timber = AddBeam(3, TimBeam);
  (void)loadsOnly;
  steel->ShowStlAnalysis();
  timber->ShowTimAnalysis();
  Settle();
  struct Case {
    int tag;
    int colour;
    TViewerContent content;
  };
  const std::vector<Case> cases = {
      {110, 1, vcLoads}, {130, 1, vcLoads}, {122, 3, vcStlAnalysis}, {134, 5, vcTimAnalysis}};
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.tag);
    TViewer* v = TViewer::FindWithTag(c.tag);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ColorNo(), c.colour);
    EXPECT_EQ(v->DefColor(), WindowColours[static_cast<std::size_t>(c.colour - 1)]);
    EXPECT_EQ(v->Content(), c.content);
  });
  // The analysis window starts at 20,20, three quarters of the item area wide (742 of 990)
  // and 150 less than its height (540 of 690), then gives up what its lines do not need.
  {
    TViewer* v = TViewer::FindWithTag(122);
    v->CalcLayout();
    const QRect g = v->Frame()->geometry();
    EXPECT_EQ(g.topLeft(), QPoint(20, 20));
    EXPECT_LE(g.width(), 742);
    EXPECT_LE(g.height(), 540);
    EXPECT_LT(g.width() * g.height(), 742 * 540) << "shrunk";
    EXPECT_GE(v->ClientSize().height(), std::min(v->Layout().sheetHeight, 540 - 60)) << "the lines still show";
  }
  TViewer* analysis = TViewer::FindWithTag(122);
  Activate(analysis);
  EXPECT_TRUE(area_.grab().save(RenderFolder() + "/beam_windows.png"));
  EXPECT_TRUE(analysis->Frame()->grab().save(RenderFolder() + "/steel_analysis.png"));
  EXPECT_TRUE(TViewer::FindWithTag(110)->Frame()->grab().save(RenderFolder() + "/loads_sheet.png"));
}

}  // namespace

#include "shell/gui/SheetReports.h"

namespace {

// The list's Add/remove line opens the choice of sheets over the project's items; Cancel
// leaves the list in front and the beam's options as they were.
TEST_F(SheetCommandsTest, ThePrintListsAddAndRemoveLineOpensTheChoiceOfSheets) {
  TBeam* beam = AddBeam(1, LoadsOnly);
  TViewer* list = ShowPrintProjectWindow(&area_, {"1: Beam: B1 [5.000 m.]"});
  Settle();
  ASSERT_EQ(Active(), list);
  std::vector<std::string> rows;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&rows, &answer] {
    auto* dlg = qobject_cast<TPrintSelectionDlg*>(QApplication::activeModalWidget());
    if (dlg == nullptr) return;
    answer.stop();
    for (QTreeWidgetItemIterator it(dlg->Tree()); *it; ++it) rows.push_back((*it)->text(0).toStdString());
    dlg->TickAllButton()->click();
    dlg->reject();
  });
  answer.start(10);
  ClickMenu(list, "Add/remov&e items");
  answer.stop();
  EXPECT_EQ(rows, (std::vector<std::string>{"Project Summary", "1: Beam: B1 [5.0 m.]", "Page heading only", "Loads only"}));
  EXPECT_TRUE(messages_.Notices().empty());
  EXPECT_EQ(beam->PrtPrjOps, 2);
  EXPECT_EQ(Active(), list);
}

}  // namespace

namespace {

bool HasMenuLine(TViewer* v, const QString& caption) {
  for (QAction* a : v->WindowMenu()->actions())
    if (a->text() == caption) return true;
  return false;
}

TEST_F(SheetCommandsTest, AWindowAlreadyOpenTakesTheMenusOfTheBeamsNewKind) {
  TBeam* beam = AddBeam(1, LoadsOnly);
  TViewer* loads = TViewer::FindWithTag(110);
  ASSERT_NE(loads, nullptr);
  EXPECT_FALSE(HasMenuLine(loads, "Show timber"));
  beam->SetWhat(TimBeam);
  Settle();
  ASSERT_EQ(TViewer::FindWithTag(110), loads) << "the same window shows the loads";
  EXPECT_TRUE(HasMenuLine(loads, "Show timber"));
  EXPECT_FALSE(HasMenuLine(loads, "Show steel"));
  // the fixed lines and the beam's own lines are there once each
  int edits = 0;
  for (QAction* a : loads->WindowMenu()->actions()) edits += a->text() == "&Edit ..." ? 1 : 0;
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(loads->WindowMenu()->actions().front()->text(), "Close");
  Activate(loads);
  ClickMenu(loads, "Show timber");
  EXPECT_NE(LastNotice(messages_).find("has no timber design"), std::string::npos) << LastNotice(messages_);
}

}  // namespace

namespace {

QStringList MenuCaptions(TViewer* v) {
  QStringList out;
  for (QAction* a : v->WindowMenu()->actions()) out << (a->isSeparator() ? QString("-") : a->text());
  return out;
}

// Every line of the steel beam's design sheet, clicked on the sheet: what exists runs (the
// section chooser, details and summary, the analysis), what does not says so.
TEST_F(SheetCommandsTest, TheSteelDesignSheetsMenuLinesRunOrSayWhatIsNotBuilt) {
  SetStlBeamMaker([](TBaseBeam&, int id, int wn) { return std::make_unique<SheetSteel>(id, wn); });
  TBeam* beam = AddBeam(1, StlBeam);
  auto* stl = static_cast<SheetSteel*>(beam->Stl());
  ASSERT_NE(stl, nullptr);
  TViewer* sheet = TViewer::FindWithTag(111);
  ASSERT_NE(sheet, nullptr);
  Activate(sheet);
  const QStringList captions = MenuCaptions(sheet);
  for (const char* c : {"&Edit ...", "&Check", "&Print ...", "Toggle details/summary", "Show anal&ysis",
                        "Loading &diagram", "BM && SF diagram"})
    EXPECT_TRUE(captions.contains(c)) << c;
  EXPECT_FALSE(captions.contains("Show timber")) << "a steel beam has no timber side";

  // Check: the section chooser opens for the design; with no section data loaded it says
  // there is nothing to choose, and the sheet stays as it was
  ClickMenu(sheet, "&Check");
  EXPECT_EQ(FindSectionChooser(), nullptr);
  EXPECT_TRUE(messages_.Contains("No steel sections are loaded"));
  EXPECT_EQ(Active(), sheet);
  messages_.Clear();

  // Toggle: details to summary and back, the sheet following
  const bool details = stl->Data->ShowDetails;
  ClickMenu(sheet, "Toggle details/summary");
  EXPECT_EQ(stl->Data->ShowDetails, !details);
  EXPECT_EQ(sheet->TextLines().size(), details ? 2u : 3u);
  ClickMenu(sheet, "Toggle details/summary");
  EXPECT_EQ(stl->Data->ShowDetails, details);

  // Show analysis: the steel analysis window comes to the front
  ClickMenu(sheet, "Show anal&ysis");
  TViewer* analysis = TViewer::FindWithTag(112);
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(Active(), analysis);

  // Print asks where to print the design sheet
  Activate(sheet);
  int asked = 0;
  SetPrintAsk({[&asked](const std::string&) {
                 ++asked;
                 return TPrintChoice::Cancel;
               },
               nullptr});
  ClickMenu(sheet, "&Print ...");
  SetPrintAsk({});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(messages_.BoxCount(), 0u);

  Activate(sheet);
  sheet->WindowMenu()->popup(sheet->Frame()->mapToGlobal(QPoint(10, 30)));
  Settle();
  EXPECT_TRUE(area_.grab().save(RenderFolder() + "/steel_design_sheet.png"));
  EXPECT_TRUE(sheet->WindowMenu()->grab().save(RenderFolder() + "/steel_design_menu.png"));
  sheet->WindowMenu()->hide();
}

// A command for a design the item does not have says so.
TEST_F(SheetCommandsTest, DesignCommandsOnAnItemWithoutThatDesignSaySo) {
  AddBeam(1, LoadsOnly);
  Activate(TViewer::FindWithTag(110));
  struct Case {
    int code;
    std::string notice;
  };
  const std::vector<Case> cases = {{wmSteelCheckCmd, "Item 1 has no steel design"},
                                   {wmShowSteelSummary, "Item 1 has no steel design"},
                                   {wmShowTimberDetails, "Item 1 has no timber design"},
                                   {wmShowTimberSummary, "Item 1 has no timber design"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    channel_.Send(wmViewerMenuCommand, c.code, 110);
    EXPECT_EQ(LastNotice(messages_), c.notice);
  }
}

// Printer and preview are one piece for every print: a sheet is laid out over the whole
// paper by the page settings' margins, a rich-text page within the printer's margins, in
// the preview as on the printer.
TEST_F(SheetCommandsTest, ThePreviewLaysOutEachKindOfPageAsThePrinterDoes) {
  AddBeam(1, LoadsOnly);
  TViewer* loads = TViewer::FindWithTag(110);
  ASSERT_NE(loads, nullptr);
  QTextDocument page(QStringLiteral("A page of text"));
  struct Case {
    const char* what;
    std::function<void()> print;
    bool fullPage;
  };
  const Case cases[] = {
      {"a sheet window", [&] { ClickMenu(loads, "&Print ..."); }, true},
      {"a rich-text page", [&] { PrintTextDocument(page, "Catalogue", nullptr); }, false},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    Activate(loads);
    int previews = 0;
    bool fullPage = !c.fullPage;
    SetPrintAsk({[](const std::string&) { return TPrintChoice::Preview; }, nullptr});
    SetPrintPreviewTaker([&](QPrintPreviewDialog&, QPrinter& printer) {
      ++previews;
      fullPage = printer.fullPage();
    });
    c.print();
    SetPrintPreviewTaker({});
    SetPrintAsk({});
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(fullPage, c.fullPage);
  });
}

// Print to a PDF file: the beam's full sheet under the page heading, read back with a PDF
// text tool.
TEST_F(SheetCommandsTest, PrintingToAPdfFileWritesTheSheetUnderTheHeading) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) FAIL() << "poppler-utils is not installed (tools/ensure-deps installs it)";
  AddBeam(1, LoadsOnly);
  TViewer* loads = TViewer::FindWithTag(110);
  ASSERT_NE(loads, nullptr);
  Activate(loads);
  const QString pdf = QDir(RenderFolder()).filePath("print_command.pdf");
  QFile::remove(pdf);
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [pdf](const QString&) { return pdf; }});
  ClickMenu(loads, "&Print ...");
  SetPrintAsk({});
  ASSERT_TRUE(QFile::exists(pdf));
  const std::string text = txtest::PdfText(pdf.toStdString(), true);
  EXPECT_NE(text.find("Your name goes here"), std::string::npos) << text;  // the built-in heading
  EXPECT_NE(text.find("Page 1"), std::string::npos) << text;
  // 10 kN/m over a 5 m span: each reaction is 10 x 5 / 2 = 25 kN
  EXPECT_NE(text.find("25.00"), std::string::npos) << text;
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

namespace {

// An earlier PDF of the user's, alone in a folder of its own.
const QByteArray kEarlierPdf = "%PDF-1.4\n% the earlier print, kept whole\n%%EOF\n";

bool WriteEarlierPdf(const QString& pdf) {
  QDir folder = QFileInfo(pdf).dir();
  folder.removeRecursively();
  QFile f(pdf);
  return folder.mkpath(".") && f.open(QIODevice::WriteOnly) && f.write(kEarlierPdf) == kEarlierPdf.size();
}

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A PDF that cannot be written whole (a file-size limit standing in for a full disk) leaves
// the earlier PDF of that name as it was, and the user is told why; no "Printed" notice and
// no cut-short or temporary file. With room again the same print replaces it.
TEST_F(SheetCommandsTest, AFailedPdfPrintLeavesTheEarlierPdfWholeAndSaysSo) {
  AddBeam(1, LoadsOnly);
  TViewer* loads = TViewer::FindWithTag(110);
  ASSERT_NE(loads, nullptr);
  Activate(loads);
  QDir folder(QDir(RenderFolder()).filePath("pdf_kept"));
  const QString pdf = folder.filePath("print_kept.pdf");
  ASSERT_TRUE(WriteEarlierPdf(pdf));
  const QByteArray earlier = kEarlierPdf;
  const auto readPdf = [&pdf] { return FileBytes(pdf); };
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [pdf](const QString&) { return pdf; }});
  const std::size_t notices = messages_.Notices().size();
  {
    txtest::ScopedFileSizeLimit limit(4096);
    ClickMenu(loads, "&Print ...");
  }
  EXPECT_EQ(readPdf(), earlier) << "the earlier PDF is whole";
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  const std::string told = messages_.Log().back().AllText();
  EXPECT_NE(told.find("The PDF file was not written"), std::string::npos) << told;
  EXPECT_NE(told.find(pdf.toStdString()), std::string::npos) << told;
  EXPECT_NE(told.find("File too large"), std::string::npos) << told;
  EXPECT_EQ(messages_.Notices().size(), notices) << "no \"Printed to PDF file\" notice";
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(name.contains(".tmp-")) << name.toStdString();

  ClickMenu(loads, "&Print ...");
  SetPrintAsk({});
  const QByteArray written = readPdf();
  EXPECT_TRUE(written.startsWith("%PDF-"));
  EXPECT_GT(written.size(), 4096);
  EXPECT_EQ(messages_.TaskBoxes().size(), 1u) << "the second print needs no box";
}

// The printer dialog's own file output ("Print to File (PDF)", the file named in its field)
// is written as the PDF button writes: with the disk full the earlier PDF stays whole and the
// user is told; with room again the file is replaced by a whole PDF.
TEST_F(SheetCommandsTest, ThePrinterDialogsFileOutputKeepsTheEarlierPdfWholeOnAFullDisk) {
  AddBeam(1, LoadsOnly);
  TViewer* loads = TViewer::FindWithTag(110);
  ASSERT_NE(loads, nullptr);
  Activate(loads);
  const QString pdf = QDir(QDir(RenderFolder()).filePath("printer_to_file")).filePath("printer_file.pdf");
  ASSERT_TRUE(WriteEarlierPdf(pdf));
  const QByteArray earlier = kEarlierPdf;
  const auto readPdf = [&pdf] { return FileBytes(pdf); };
  // The printer dialog as the user fills it: the file output chosen in the printer list,
  // the file's name typed in its field, then Print.
  bool offered = false;
  const auto printToFile = [&] {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &pdf, &offered] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer->stop();
      timer->deleteLater();
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      if (printers != nullptr && name != nullptr) {
        const int file = printers->findText(QStringLiteral("Print to File (PDF)"));
        offered = file >= 0;
        if (offered) {
          printers->setCurrentIndex(file);
          name->setText(pdf);
        }
      }
      if (offered)
        dialog->accept();
      else
        dialog->reject();
    });
    timer->start(10);
    ClickMenu(loads, "&Print ...");
  };
  SetPrintAsk({[](const std::string&) { return TPrintChoice::Printer; }, {}});
  {
    txtest::ScopedFileSizeLimit limit(4096);
    printToFile();
  }
  if (!offered) {
    SetPrintAsk({});
    GTEST_SKIP() << "the printer dialog offers no file output here";
  }
  EXPECT_EQ(readPdf(), earlier) << "the printer dialog wrote over the earlier PDF";
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  const std::string told = messages_.Log().back().AllText();
  EXPECT_NE(told.find("The PDF file was not written"), std::string::npos) << told;
  EXPECT_NE(told.find("File too large"), std::string::npos) << told;

  printToFile();
  SetPrintAsk({});
  const QByteArray written = readPdf();
  EXPECT_TRUE(written.startsWith("%PDF-"));
  EXPECT_TRUE(written.trimmed().endsWith("%%EOF")) << "the PDF is cut short";
  EXPECT_GT(written.size(), 4096);
  EXPECT_EQ(messages_.TaskBoxes().size(), 1u) << "the second print needs no box";
  EXPECT_TRUE(SharedPrinter().outputFileName().isEmpty()) << "the printer was left printing to the file";
}

// An HTML text page's own window prints as Print Project prints the page: under the page
// heading (its page number in the heading, at the top), in the page's faces, and a
// preformatted line of 150 characters whole within the margins (the reader checks every
// page for words outside the printable area).
TEST_F(SheetCommandsTest, AnHtmlPageWindowPrintsUnderTheHeadingWithNothingLost) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) FAIL() << "poppler-utils is not installed (tools/ensure-deps installs it)";
  std::string pre;
  for (int i = 0; i < 15; ++i) pre += "row" + std::to_string(i) + "=25.00|";
  auto* viewer = new THtmlPageViewer;
  viewer->SetPageLines({"<HTML><body>", "<h1>Bearing notes</h1>", "<pre>" + pre + "</pre>", "</body></html>"});
  QMdiSubWindow* sub = viewer->ShowInArea(&area_);
  ASSERT_NE(sub, nullptr);
  area_.setActiveSubWindow(sub);
  Settle();
  const QString pdf = QDir(RenderFolder()).filePath("print_html_window.pdf");
  QFile::remove(pdf);
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; }, [pdf](const QString&) { return pdf; }});
  PrintActiveWindow(&area_, &area_);
  SetPrintAsk({});
  ASSERT_TRUE(QFile::exists(pdf));
  ASSERT_EQ(txtest::PdfPageCount(pdf.toStdString()), 1);
  const std::vector<txtest::PdfWord> words = txtest::PdfPageWords(pdf.toStdString(), 1);
  double headingY = -1, pageY = -1, titleY = -1;
  std::string squeezed;
  for (const txtest::PdfWord& w : words) {
    if (w.text == "Your") headingY = w.yMin;
    if (w.text == "Page") pageY = w.yMin;
    if (w.text == "Bearing") titleY = w.yMin;
    squeezed += w.text;
  }
  EXPECT_GE(headingY, 0) << "no page heading";
  EXPECT_GE(pageY, 0);
  EXPECT_LT(pageY, titleY) << "the page number stands below the page's text";
  EXPECT_GT(titleY, headingY);
  EXPECT_NE(squeezed.find(pre), std::string::npos) << squeezed;
  sub->close();
}

// The heading-template index of the master settings file is checked, and rebuilt when it has
// lost a template.
TEST_F(SheetCommandsTest, TheHeadingIndexIsRebuiltOnRequest) {
  InitIniFileNames();  // in the test's own folders
  const std::string master = MasterIniFileName();
  ASSERT_FALSE(master.empty());
  {
    TFamilyIniFile ini(master);
    ini.EraseSection("Headings");
    ini.SaveString("H_Office", "A1", "0,Office");
    ini.SaveString("H_Site", "A1", "0,Site");
    ini.SaveString("Headings", "Office", "H_Office");
  }
  SendToMain(wmRebuildHeadingIndex);
  TFamilyIniFile ini(master);
  EXPECT_EQ(ini.ReadString("Headings", "Site", ""), "H_Site");
  EXPECT_EQ(ini.ReadString("TorvexFamily", "Heading check", ""), TodayStr());
  EXPECT_TRUE(messages_.Contains("heading list"));
  ClearIniFileNames();
}

}  // namespace
