// The sheet windows' own menus over the sample: for each kind of item window (the loads
// sheet, a steel beam, a timber beam, a column, a post) its menu and pop-up pictured with the
// lines they must have, every line that opens a window or dialog clicked once and what it
// opened pictured (the steel check, the analyses, the diagrams and their own menus, the
// details/summary forms, expand mode, the print choice and the print preview), and the main
// window's View menu pictured with each kind active, its lines enabled as the kind allows.
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <gtest/gtest.h>

#include "ItemSession.h"
#include "beam/gui/DiagramWindows.h"
#include "shell/gui/PrintCommands.h"
#include "steel/gui/SectionChooser.h"

namespace {

// Shows a menu as a click on its title shows it, for its picture.
void PictureMenu(QMenu* menu, QWidget* near, const QString& name) {
  menu->popup(near->mapToGlobal(QPoint(10, 10)));
  txtest::Settle();
  const QPixmap shot = menu->grab();
  EXPECT_FALSE(shot.isNull());
  shot.save(txtest::PictureFolder(QStringLiteral("e2e_pictures")) + "/" + name + ".png");
  menu->hide();
  txtest::Settle();
}

}  // namespace

class ItemSheetMenus : public ItemSession {
 protected:
  void TearDown() override {
    SetPrintAsk({});
    ItemSession::TearDown();
  }

  // The sheet window of part with its menu and pop-up pictured; its lines checked.
  TViewer* LookAt(const QString& part, const QString& name, const QString& menuTitle, const QStringList& menuLines,
                  const QStringList& popupLines) {
    TViewer* v = Sheet(part);
    if (v == nullptr) return nullptr;
    Picture(v->Frame(), "item_" + name + "_window");
    EXPECT_EQ(Plain(v->WindowMenu()->title()), menuTitle);
    const QStringList lines = Lines(v->WindowMenu());
    for (const QString& l : menuLines)
      EXPECT_TRUE(lines.contains(l)) << l.toStdString() << " missing from " << lines.join(" | ").toStdString();
    const QStringList pops = Lines(v->PopupMenu());
    for (const QString& l : popupLines)
      EXPECT_TRUE(pops.contains(l)) << l.toStdString() << " missing from " << pops.join(" | ").toStdString();
    PictureMenu(v->WindowMenu(), v, "item_" + name + "_menu");
    PictureMenu(v->PopupMenu(), v, "item_" + name + "_popup");
    return v;
  }

  // A menu line that opens a diagram: the new diagram window, pictured.
  TChartForm* Diagram(TViewer* v, const QString& line, TDiagramKind kind, const QString& name) {
    Click(v->WindowMenu(), line);
    TChartForm* chart = nullptr;
    for (TChartForm* c : DiagramWindows(Win().MdiArea()))
      if (c->Kind() == kind && c->isVisible()) chart = c;
    EXPECT_NE(chart, nullptr) << line.toStdString();
    if (chart != nullptr) Picture(chart->window() == &Win() ? static_cast<QWidget*>(chart->parentWidget()) : chart, name);
    return chart;
  }

  // Print from the sheet's menu: the choice is pictured and cancelled, then the preview is
  // chosen and pictured.
  void PrintPreview(TViewer* v, const QString& name) {
    // the question names the window's content once, without a failing item's "!!!" mark
    EXPECT_EQ(OpenModal([&] { Click(v->WindowMenu(), "Print ..."); }, "item_" + name + "_print_choice",
                        [](QWidget* box) {
                          const QString text = qobject_cast<QMessageBox*>(box)->text();
                          EXPECT_TRUE(text.startsWith("Print ")) << text.toStdString();
                          EXPECT_FALSE(text.startsWith("Print Print")) << text.toStdString();
                          EXPECT_FALSE(text.contains("!!!")) << text.toStdString();
                          qobject_cast<QDialog*>(box)->reject();
                        }),
              "QMessageBox");
    TPrintAsk ask;
    ask.choice = [](const std::string&) { return TPrintChoice::Preview; };
    SetPrintAsk(ask);
    EXPECT_EQ(OpenModal([&] { Click(v->WindowMenu(), "Print ..."); }, "item_" + name + "_print_preview"),
              "QPrintPreviewDialog");
    SetPrintAsk({});
  }

  // The View menu of the main window, pictured with the window active; its sheet commands
  // that are enabled, by their actions' names.
  QStringList ViewMenu(const QString& name) {
    QMenu* view = nullptr;
    for (QAction* a : Win().menuBar()->actions())
      if (Plain(a->text()) == "View") view = a->menu();
    EXPECT_NE(view, nullptr);
    if (view == nullptr) return {};
    PictureMenu(view, &Win(), "item_" + name + "_view_menu");
    // The toolbar shares these actions but not their lines' texts.
    const QStringList lines = Lines(view);
    for (const char* line : {"Edit", "Show Loads", "Steel check", "Loading diagram", "BM and SF diagram",
                             "Steel design", "Timber design"})
      EXPECT_TRUE(lines.contains(line)) << line << " missing from " << lines.join(" | ").toStdString();
    // No beam carries web openings: the menu has no line for them.
    EXPECT_FALSE(lines.contains("Web openings")) << lines.join(" | ").toStdString();
    QStringList enabled;
    for (const char* n : {"acEdit", "acShowLoads", "acSteelChk", "acLoadDiag", "acBMSFDiag", "acShowStl",
                          "acShowTim"})
      if (Win().Action(n)->isEnabled()) enabled << n;
    return enabled;
  }
};

TEST_F(ItemSheetMenus, TheLoadsSheetOpensItsDiagramsAndPrintsToThePreview) {
  TViewer* v = LookAt("ITEM 1: BEAM LOADS", "loads1", "Loads",
                      {"Close", "Expand", "Copy as RTF", "Edit ...", "Print ...", "Loading diagram", "BM & SF diagram"},
                      {"Close", "Expand", "Print", "Copy as RTF", "Edit", "Loading diagram", "BM & SF diagram"});
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(ViewMenu("loads1"), QStringList({"acEdit", "acLoadDiag", "acBMSFDiag"}));

  TChartForm* loading = Diagram(v, "Loading diagram", TDiagramKind::Loading, "item_loads1_loading_diagram");
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->ChartId(), 1);
  EXPECT_EQ(ViewMenu("loading_diagram"), QStringList({"acEdit", "acShowLoads", "acBMSFDiag"}));
  // The diagram's own menu: its lines, the other diagram from it, and back to the loads.
  QMenu* graph = loading->MenuBar()->actions().value(0)->menu();
  ASSERT_NE(graph, nullptr);
  PictureMenu(graph, loading, "item_loading_diagram_menu");
  PictureMenu(loading->PopupMenu(), loading, "item_loading_diagram_popup");
  EXPECT_TRUE(Lines(graph).contains("Copy to clipboard")) << Lines(graph).join(" | ").toStdString();
  Click(graph, "Copy to clipboard");
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull()) << "the diagram did not reach the clipboard";
  // Print with calculations is a mark that goes on and off.
  QAction* print = loading->PrintAction();
  ASSERT_NE(print, nullptr);
  const bool was = print->isChecked();
  print->trigger();
  txtest::Settle();
  EXPECT_NE(print->isChecked(), was);
  print->trigger();
  txtest::Settle();
  EXPECT_EQ(print->isChecked(), was);

  v = Sheet("ITEM 1: BEAM LOADS");
  TChartForm* bmsf = Diagram(v, "BM & SF diagram", TDiagramKind::BMSF, "item_loads1_bmsf_diagram");
  ASSERT_NE(bmsf, nullptr);
  EXPECT_EQ(bmsf->ChartId(), 1);
  EXPECT_EQ(ProgramComplaints(), "");

  // Expand mode fills the item area with the sheet; a second Expand puts it back.
  v = Sheet("ITEM 1: BEAM LOADS");
  const QRect small = v->Frame()->geometry();
  Click(v->WindowMenu(), "Expand");
  EXPECT_TRUE(v->Expanded());
  EXPECT_GT(v->Frame()->width(), small.width());
  Picture(&Win(), "item_loads1_expanded");
  Click(v->WindowMenu(), "Expand");
  EXPECT_FALSE(v->Expanded());
  EXPECT_EQ(v->Frame()->geometry(), small);

  // Copy as RTF puts the sheet on the clipboard.
  QGuiApplication::clipboard()->clear();
  Click(v->WindowMenu(), "Copy as RTF");
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Roof beam")) << "the sheet did not reach the clipboard";

  PrintPreview(v, "loads1");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemSheetMenus, TheSteelBeamSheetChecksTogglesAndShowsItsAnalysis) {
  TViewer* v = LookAt("2: STEEL CHECK", "steel2", "Loads/Steel",
                      {"Edit ...", "Check", "Print ...", "Toggle details/summary", "Show analysis", "Loading diagram",
                       "BM & SF diagram"},
                      {"Edit", "Check", "Toggle details/summary", "Show analysis", "Loading diagram", "BM & SF diagram"});
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(ViewMenu("steel2"), QStringList({"acEdit", "acSteelChk", "acLoadDiag", "acBMSFDiag"}));
  const std::string details = Text(v);

  // Check: the main window's section chooser, modeless, for this beam.
  Click(v->WindowMenu(), "Check");
  TSectionChooser* chooser = FindSectionChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isVisible());
  Picture(chooser, "item_steel2_check_chooser");
  CloseSectionChooser();
  txtest::Settle();
  EXPECT_EQ(FindSectionChooser(), nullptr);

  // The summary, then the details again.
  v = Sheet("2: STEEL CHECK");
  Click(v->WindowMenu(), "Toggle details/summary");
  v = Sheet("2: STEEL");
  ASSERT_NE(v, nullptr);
  EXPECT_NE(Text(v), details) << "the summary reads as the details";
  Picture(v->Frame(), "item_steel2_summary");
  Click(v->WindowMenu(), "Toggle details/summary");
  v = Sheet("2: STEEL");
  EXPECT_EQ(Text(v), details);

  // The steel analysis window, with its own menu.
  Click(v->WindowMenu(), "Show analysis");
  QMdiSubWindow* analysis = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(analysis, nullptr);
  TViewer* a = qobject_cast<TViewer*>(analysis->widget());
  ASSERT_NE(a, nullptr) << analysis->windowTitle().toStdString();
  EXPECT_EQ(a->Content(), vcStlAnalysis);
  EXPECT_TRUE(Text(a).find("Floor beam") != std::string::npos) << Text(a);
  Picture(analysis, "item_steel2_analysis");
  EXPECT_EQ(Plain(a->WindowMenu()->title()), "Analysis");
  PictureMenu(a->WindowMenu(), a, "item_steel2_analysis_menu");
  EXPECT_EQ(ViewMenu("steel2_analysis"),
            QStringList({"acEdit", "acShowLoads", "acLoadDiag", "acBMSFDiag", "acShowStl"}));
  // Show loads from the analysis brings the beam's loads forward.
  Click(a->WindowMenu(), "Show loads");
  EXPECT_NE(Win().MdiArea()->activeSubWindow(), analysis);
  EXPECT_EQ(ProgramComplaints(), "");

  v = Sheet("2: STEEL CHECK");
  PrintPreview(v, "steel2");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemSheetMenus, TheTimberBeamSheetShowsItsFormsAndAnalysis) {
  TViewer* v = LookAt("3: TIMBER DESIGN", "timber3", "Loads/Timber",
                      {"Edit ...", "Print ...", "Show analysis", "Loading diagram", "BM & SF diagram"},
                      {"Edit", "Show analysis", "Loading diagram", "BM & SF diagram"});
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(ViewMenu("timber3"), QStringList({"acEdit", "acLoadDiag", "acBMSFDiag"}));
  const std::string shown = Text(v);
  const QStringList lines = Lines(v->WindowMenu());
  const bool details = lines.contains("Show summary only");
  ASSERT_TRUE(details || lines.contains("Show detailed calculation")) << lines.join(" | ").toStdString();
  Click(v->WindowMenu(), details ? "Show summary only" : "Show detailed calculation");
  v = Sheet("3: TIMBER");
  EXPECT_NE(Text(v), shown);
  Picture(v->Frame(), "item_timber3_other_form");
  Click(v->WindowMenu(), details ? "Show detailed calculation" : "Show summary only");
  v = Sheet("3: TIMBER");
  EXPECT_EQ(Text(v), shown);

  Click(v->WindowMenu(), "Show analysis");
  QMdiSubWindow* analysis = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(analysis, nullptr);
  TViewer* a = qobject_cast<TViewer*>(analysis->widget());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Content(), vcTimAnalysis);
  Picture(analysis, "item_timber3_analysis");
  EXPECT_EQ(ProgramComplaints(), "");

  v = Sheet("3: TIMBER DESIGN");
  PrintPreview(v, "timber3");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemSheetMenus, TheColumnSheetChecksAndToggles) {
  TViewer* v = LookAt("6: COLUMN CHECK", "column6", "Column",
                      {"Edit ...", "Check ...", "Print ...", "Toggle details/summary"},
                      {"Edit", "Check", "Toggle details/summary"});
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(ViewMenu("column6"), QStringList({"acEdit", "acSteelChk"}));
  const std::string shown = Text(v);
  Click(v->WindowMenu(), "Check ...");
  TSectionChooser* chooser = FindSectionChooser();
  ASSERT_NE(chooser, nullptr);
  Picture(chooser, "item_column6_check_chooser");
  CloseSectionChooser();
  txtest::Settle();

  v = Sheet("6: COLUMN");
  Click(v->WindowMenu(), "Toggle details/summary");
  v = Sheet("6: COLUMN");
  EXPECT_NE(Text(v), shown);
  Picture(v->Frame(), "item_column6_other_form");
  Click(v->WindowMenu(), "Toggle details/summary");
  v = Sheet("6: COLUMN");
  EXPECT_EQ(Text(v), shown);

  PrintPreview(v, "column6");
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(ItemSheetMenus, ThePostSheetShowsItsForms) {
  TViewer* v = LookAt("7: TIMBER POST", "post7", "Timber", {"Edit ...", "Print ..."}, {"Edit ..."});
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(ViewMenu("post7"), QStringList({"acEdit"}));
  const std::string shown = Text(v);
  const QStringList lines = Lines(v->WindowMenu());
  const bool details = lines.contains("Show summary only");
  ASSERT_TRUE(details || lines.contains("Show detailed calculation")) << lines.join(" | ").toStdString();
  Click(v->WindowMenu(), details ? "Show summary only" : "Show detailed calculation");
  v = Sheet("7: TIMBER POST");
  EXPECT_NE(Text(v), shown);
  Picture(v->Frame(), "item_post7_other_form");
  Click(v->WindowMenu(), details ? "Show detailed calculation" : "Show summary only");
  v = Sheet("7: TIMBER POST");
  EXPECT_EQ(Text(v), shown);

  PrintPreview(v, "post7");
  EXPECT_EQ(ProgramComplaints(), "");
}
