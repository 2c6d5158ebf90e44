// The Project menu over the sample: project details, the summary, the print-project list
// with its Printer/PDF/Preview question and the print preview, a PDF of the list, Tile All,
// the project file's source, adding an item of every kind and the "Add item(s) from another
// project" dialog. Pictures are menu_project_*.
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MainMenuSession.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/ImportDialog.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/SheetReports.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "support/EachRow.h"

namespace {

std::string AllLines(const TViewer* v) {
  std::string out;
  if (v != nullptr)
    for (const std::string& line : v->TextLines()) out += line + "\n";
  return out;
}

TViewer* ViewerIn(QMdiSubWindow* sub) {
  for (TViewer* v : TViewer::All())
    if (v->Frame() == sub) return v;
  return nullptr;
}

QAction* MenuLine(QMenu* menu, const QString& start) {
  if (menu != nullptr)
    for (QAction* a : menu->actions())
      if (a->text().remove(QLatin1Char('&')).startsWith(start)) return a;
  return nullptr;
}

// Clicks the message box's button whose caption starts with start.
void Click(QWidget* box, const QString& start) {
  for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
    if (b->text().remove(QLatin1Char('&')).startsWith(start)) {
      b->click();
      return;
    }
  ADD_FAILURE() << "no button " << start.toStdString();
}

}  // namespace

TEST_F(MainMenuSession, ProjectMenuDetailsSummarySourceAndTile) {
  PictureMenu(BarMenu(QStringLiteral("Project")), QStringLiteral("menu_project"));

  // The details dialog holds the sample's fields.
  QString job;
  Win().Options().PrjDetailsAnswer = [&](TPrjDetailsDlg& dlg) {
    Picture(&dlg, QStringLiteral("menu_project_details"));
    job = dlg.FieldEdit(2)->text();
    return 0;
  };
  Trigger("acPrjInfo");
  EXPECT_EQ(job, QStringLiteral("Loft conversion"));

  // The summary lists every item of the sample.
  Trigger("mnpSummary");
  QMdiSubWindow* summary = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->windowTitle(), QStringLiteral("PROJECT SUMMARY"));
  const std::string lines = AllLines(ViewerIn(summary));
  for (const char* item : {"Roof beam", "203 x 133 x 25 UB", "47 x 195 C24", "GL28h", "flitch plate", "203 x 203 x 46 UC",
                           "Post under roof beam"})
    EXPECT_NE(lines.find(item), std::string::npos) << item << "\n" << lines;
  Picture(summary, QStringLiteral("menu_project_summary"));

  // The project file's source, read as it is on disk.
  Trigger("mnpViewSource");
  QMdiSubWindow* source = Win().MdiArea()->activeSubWindow();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->windowTitle().endsWith(QStringLiteral("Sample.txv source"))) << source->windowTitle().toStdString();
  EXPECT_NE(AllLines(ViewerIn(source)).find("{2: Beam: Floor beam [4.0 m.] 203 x 133 x 25 UB S275}"), std::string::npos);
  Picture(source, QStringLiteral("menu_project_source"));

  // Tile All lays the item windows out side by side: none lies over another.
  Trigger("acTileAll");
  Picture(&Win(), QStringLiteral("menu_project_tile_all"));
  std::vector<QRect> tiles;
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
    if (sub->isVisible() && !sub->isMinimized() && ViewerIn(sub) != nullptr &&
        sub->windowTitle().contains(QStringLiteral(": ")))
      tiles.push_back(sub->geometry());
  EXPECT_GE(tiles.size(), 8u);
  for (std::size_t i = 0; i < tiles.size(); ++i)
    for (std::size_t j = i + 1; j < tiles.size(); ++j)
      EXPECT_FALSE(tiles[i].intersects(tiles[j])) << i << " and " << j << " overlap";
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(MainMenuSession, PrintProjectAsksThenPreviewsOrWritesAPdf) {
  Trigger("acPrtPrj");
  TViewer* list = TViewer::FindWithTag(PrintProjectTag);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->windowTitle(), QStringLiteral("Print Project"));
  Picture(list->Frame(), QStringLiteral("menu_project_print_list"));
  QAction* print = MenuLine(list->WindowMenu(), QStringLiteral("Print"));
  ASSERT_NE(print, nullptr);
  Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->Frame()));
  txtest::Settle();

  // The question: Printer, PDF file or Preview; Preview shows the pages.
  std::shared_ptr<std::string> preview;
  QWidget* question = nullptr;
  EXPECT_EQ(OpenModal([&] { print->trigger(); }, QStringLiteral("menu_project_print_ask"),
                      [&](QWidget* box) {
                        question = box;
                        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("Print the project"));
                        preview = WatchModal(QStringLiteral("menu_project_print_preview"), {}, box);
                        Click(box, QStringLiteral("Preview"));
                      }),
            "QMessageBox");
  ASSERT_TRUE(preview != nullptr);
  ASSERT_TRUE(txtest::SpinUntil([&] { return !preview->empty(); }));
  EXPECT_EQ(*preview, "QPrintPreviewDialog");
  ASSERT_TRUE(txtest::SpinUntil(Idle));

  // To a PDF file: the file is written with the sheets in it.
  const std::filesystem::path pdf = std::filesystem::path(SampleFile()).parent_path() / "Sample project.pdf";
  QString proposed;
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; },
               [&](const QString& offered) {
                 proposed = offered;
                 return QString::fromStdString(pdf.string());
               }});
  Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->Frame()));
  print->trigger();
  txtest::SpinUntil([&] { return Idle() && std::filesystem::exists(pdf); }, 5000);
  SetPrintAsk({});
  EXPECT_TRUE(proposed.endsWith(QStringLiteral(".pdf"))) << proposed.toStdString() << Notices() << ProgramComplaints();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  std::string head(5, ' ');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  EXPECT_TRUE(Messages().Contains("Printed to PDF file"));
  EXPECT_EQ(ProgramComplaints(), "");

  // A file that cannot be written (its folder is a file): the failure is reported, the
  // notice of success never comes, and the PDF written before stays as it was.
  Forget();
  const auto before = std::filesystem::file_size(pdf);
  const std::filesystem::path bad = pdf / "inside.pdf";
  SetPrintAsk({[](const std::string&) { return TPrintChoice::PdfFile; },
               [&](const QString&) { return QString::fromStdString(bad.string()); }});
  Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->Frame()));
  print->trigger();
  EXPECT_TRUE(txtest::SpinUntil([&] { return Idle() && Messages().Contains("The PDF file was not written"); }, 10000))
      << ProgramComplaints();
  txtest::Settle();
  SetPrintAsk({});
  EXPECT_FALSE(Messages().Contains("Printed to PDF file"));
  EXPECT_EQ(std::filesystem::file_size(pdf), before);
  Forget();
}

TEST_F(MainMenuSession, AddItemFromAnotherProjectListsTheChosenFilesItems) {
  int items = 0;
  QString first;
  EXPECT_EQ(OpenModal([&] { Trigger("mnpImport"); }, QStringLiteral("menu_project_import"),
                      [&](QWidget* w) {
                        auto* dlg = qobject_cast<TImportDialog*>(w);
                        ASSERT_NE(dlg, nullptr);
                        // The file a user picks with the Open button: the sample as shipped.
                        dlg->LoadFile(TX_SOURCE_DIR "/data/Sample.txv");
                        txtest::Settle();
                        Picture(dlg, QStringLiteral("menu_project_import_loaded"));
                        items = dlg->ItemsList()->count();
                        if (items > 1) first = dlg->ItemsList()->item(1)->text();
                        dlg->reject();
                      }),
            "TImportDialog");
  EXPECT_EQ(items, 9);
  EXPECT_TRUE(first.contains(QStringLiteral("Floor beam"))) << first.toStdString();
  EXPECT_EQ(ItemCount(), 9) << "closing the dialog adds nothing";
  EXPECT_EQ(ProgramComplaints(), "");
}

// Each Add command of the Project menu and the toolbar adds an item of its kind and opens its
// edit window, which is pictured and closed.
TEST_F(MainMenuSession, AddCommandsAddAnItemOfEachKind) {
  const struct {
    const char* action;
    const char* picture;
  } adds[] = {
      {"acAddLoadOnlyBeam", "menu_project_add_loads_only"},
      {"acAddSteelBeam", "menu_project_add_steel_beam"},
      {"acAddTimberBeam", "menu_project_add_timber_beam"},
      {"acAddABeam", "menu_project_add_steel_timber_beam"},
      {"acAddStanch", "menu_project_add_column"},
      {"acAddPost", "menu_project_add_post"},
  };
  int count = ItemCount();
  txtest::EachRow(adds, [&](const auto& add) {
    SCOPED_TRACE(add.action);
    Trigger(add.action);
    EXPECT_EQ(ItemCount(), ++count);
    QDialog* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) editor = d;
    ASSERT_NE(editor, nullptr) << "no edit window";
    Picture(editor, QString::fromLatin1(add.picture));
    editor->reject();
    txtest::Settle();
    ASSERT_TRUE(txtest::SpinUntil(Idle));
  });
  Picture(&Win(), QStringLiteral("menu_project_added"));
  EXPECT_EQ(ProgramComplaints(), "");
  Forget();
}
