// The File menu over the sample: the menu and its Reopen list, Open's file dialog, the
// project-file catalogue with its options, Save, Save As and the XML export into the
// session's folder, Printer Setup, Close, New and Exit. Every window and dialog is pictured
// in <build>/e2e_pictures as menu_file_*.
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "MainMenuSession.h"
#include "core/UserMessages.h"
#include "shell/gui/CatalogueWindow.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/settings/History.h"
#include "shell/settings/SettingsVars.h"

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

QMenu* SubMenu(QMenu* menu, const QString& title) {
  for (QAction* a : menu->actions())
    if (a->menu() != nullptr && a->text().remove(QLatin1Char('&')) == title) return a->menu();
  return nullptr;
}

}  // namespace

TEST_F(MainMenuSession, FileMenuSavesAndExportsTheSampleBesideIt) {
  QMenu* file = BarMenu(QStringLiteral("File"));
  PictureMenu(file, QStringLiteral("menu_file"));
  // The sample was opened, so it heads the Reopen list.
  QMenu* reopen = SubMenu(file, QStringLiteral("Reopen"));
  ASSERT_NE(reopen, nullptr);
  ASSERT_FALSE(reopen->actions().isEmpty());
  EXPECT_TRUE(reopen->actions().first()->text().contains(QStringLiteral("Sample.txv")))
      << reopen->actions().first()->text().toStdString();
  PictureMenu(reopen, QStringLiteral("menu_file_reopen"));

  // Save writes the sample where it was and leaves nothing unsaved.
  const std::filesystem::path folder = std::filesystem::path(SampleFile()).parent_path();
  Trigger("acFileSave");
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_NE(ReadWhole(SampleFile()).find("203"), std::string::npos);

  // Save As to a second name; the project keeps its own name when the user says so.
  std::string asked;
  const std::string copy = (folder / "SampleCopy.txv").string();
  Win().Options().SaveDialogAnswer = [&](const std::string& title, const std::string&) {
    asked = title;
    return copy;
  };
  Messages().QueueAnswers({mrNo});  // "Change project name to ..." no
  Trigger("acFileSaveAs");
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(Win().PrjFileName(), SampleFile());
  EXPECT_TRUE(Messages().Contains(copy)) << "the name question names the new file";
  // The copy holds the same items as the sample saved just before, line for line (only the
  // heading with its saving time may differ).
  const std::string original = ReadWhole(SampleFile()), saved = ReadWhole(copy);
  ASSERT_NE(original.find("{ ITEMS }"), std::string::npos);
  ASSERT_NE(saved.find("{ ITEMS }"), std::string::npos);
  EXPECT_EQ(original.substr(original.find("{ ITEMS }")), saved.substr(saved.find("{ ITEMS }")));
  EXPECT_NE(saved.find("{9: Roof sketch}"), std::string::npos);

  // The XML export offers the project's name with the export extension and writes a file
  // that names the steel beam's section.
  std::string offered;
  const std::string xml = (folder / "Sample.pvb").string();
  Win().Options().SaveDialogAnswer = [&](const std::string&, const std::string& name) {
    offered = name;
    return xml;
  };
  Trigger("acExportXML");
  EXPECT_EQ(offered, "Sample.pvb");
  ASSERT_TRUE(std::filesystem::exists(xml));
  const std::string text = ReadWhole(xml);
  EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text.substr(0, 80);
  EXPECT_NE(text.find("203"), std::string::npos);
  EXPECT_EQ(ProgramComplaints(), "");

  // Cancelled in the dialog, the export says it was not saved and writes nothing.
  Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  std::filesystem::remove(xml);
  Trigger("acExportXML");
  EXPECT_FALSE(std::filesystem::exists(xml));
  EXPECT_TRUE(Messages().Contains("SAVE CANCELLED")) << ProgramComplaints();
  Forget();
}

TEST_F(MainMenuSession, FileOpenCatalogueAndPrinterSetupShowTheirDialogs) {
  // Open: the offscreen platform has no desktop dialog, so this is the program's own.
  EXPECT_EQ(OpenModal([&] { Trigger("acFileOpen"); }, QStringLiteral("menu_file_open")), "QFileDialog");
  EXPECT_EQ(Win().PrjFileName(), SampleFile()) << "cancelling Open keeps the sample";
  EXPECT_EQ(ItemCount(), 9);

  // The catalogue lists the project files of the sample's folder.
  Trigger("acCatalogue");
  TCatViewer* catalogue = Newest<TCatViewer>();
  ASSERT_NE(catalogue, nullptr);
  const auto pageHas = [catalogue](const std::string& what) {
    for (const std::string& line : catalogue->PageLines())
      if (line.find(what) != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(txtest::SpinUntil([&] { return pageHas("Sample.txv"); }));
  Picture(catalogue->parentWidget(), QStringLiteral("menu_file_catalogue"));
  // Its tool panel's buttons show their captions whole.
  EXPECT_GE(catalogue->width(), catalogue->minimumSizeHint().width());
  // Its "File mask" link brings up the options dialog over the mask in use.
  std::string maskLink;
  const std::regex href("href=\"([^\"]*File mask:[^\"]*)\"", std::regex::icase);
  for (const std::string& line : catalogue->PageLines()) {
    std::smatch m;
    if (std::regex_search(line, m, href)) maskLink = m[1];
  }
  ASSERT_FALSE(maskLink.empty()) << "the catalogue page has no File mask link";
  QString mask;
  EXPECT_EQ(OpenModal([&] { emit catalogue->Browser()->LinkChosen(QString::fromStdString(maskLink)); },
                      QStringLiteral("menu_file_catalogue_options"),
                      [&](QWidget* w) {
                        auto* dlg = qobject_cast<TCatalogueDlg*>(w);
                        ASSERT_NE(dlg, nullptr);
                        mask = dlg->MaskEdit()->text();
                        dlg->reject();
                      }),
            "TCatalogueDlg");
  EXPECT_TRUE(mask.endsWith(QStringLiteral("*.txv"), Qt::CaseInsensitive)) << mask.toStdString();
  EXPECT_EQ(ProgramComplaints(), "");

  // Printer Setup: the page setup dialog where a printer is installed, else the plain word
  // that there is none.
  if (PrinterInstalled()) {
    EXPECT_EQ(OpenModal([&] { Trigger("mnfPrinterSetup"); }, QStringLiteral("menu_file_printer_setup")),
              "QPageSetupDialog");
  } else {
    Trigger("mnfPrinterSetup");
    EXPECT_TRUE(Messages().Contains("No printers installed!"));
    Forget();
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(MainMenuSession, FileCloseThenNewLeaveAnEmptyProject) {
  Trigger("acFileClose");
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_EQ(Win().PrjFileName(), "");
  Picture(&Win(), QStringLiteral("menu_file_closed"));
  EXPECT_EQ(ProgramComplaints(), "");

  // New asks for the new project's details and then its file name (both cancelled here).
  QString title;
  Win().Options().PrjDetailsAnswer = [&](TPrjDetailsDlg& dlg) {
    Picture(&dlg, QStringLiteral("menu_file_new_details"));
    title = dlg.windowTitle();
    return 0;
  };
  std::string saveTitle;
  Win().Options().SaveDialogAnswer = [&](const std::string& t, const std::string&) {
    saveTitle = t;
    return std::string();
  };
  Trigger("acFileNew");
  EXPECT_FALSE(title.isEmpty()) << "New did not ask for the project's details";
  EXPECT_FALSE(saveTitle.empty()) << "New did not ask for the file name";
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_EQ(Win().PrjFileName(), "");
  Forget();
}

// File > New over the saved sample, left at its details and its file name (both cancelled):
// the sample is open as it was (its items, their windows, its name and fields, not marked
// unsaved) and Exit asks nothing about saving.
TEST_F(MainMenuSession, FileNewCancelledLeavesTheSavedProjectAsItWas) {
  ASSERT_EQ(ItemCount(), 9);
  ASSERT_FALSE(Win().PrjNotSaved());
  const std::string name = Win().PrjFileName();
  const std::string title = Win().windowTitle().toStdString();
  const int windows = static_cast<int>(Win().MdiArea()->subWindowList().size());
  const auto fields = ProjectInfo.Field;
  ASSERT_GT(windows, 0);
  for (int details : {0, static_cast<int>(QDialog::Accepted)}) {
    SCOPED_TRACE(details);
    Win().Options().PrjDetailsAnswer = [details](TPrjDetailsDlg&) { return details; };
    Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
    Forget();
    Trigger("acFileNew");
    Win().Options().PrjDetailsAnswer = {};
    ASSERT_TRUE(txtest::SpinUntil(Idle));
    txtest::Settle();
    EXPECT_EQ(ItemCount(), 9);
    EXPECT_EQ(Win().PrjFileName(), name);
    EXPECT_EQ(Win().windowTitle().toStdString(), title);
    EXPECT_FALSE(Win().PrjNotSaved()) << "the project is marked unsaved";
    EXPECT_EQ(static_cast<int>(Win().MdiArea()->subWindowList().size()), windows);
    EXPECT_EQ(ProjectInfo.Field, fields);
    EXPECT_EQ(ProgramComplaints(), "");
  }
  Picture(&Win(), QStringLiteral("menu_file_new_cancelled"));
  Forget();
  Win().Action("mnfExit")->trigger();
  EXPECT_TRUE(txtest::SpinUntil([&] { return !Win().isVisible(); })) << "the program did not exit";
  EXPECT_FALSE(Messages().Contains("Do you want to save your changes?")) << "Exit asks to save a project kept as it was";
}

// File > Reopen follows the recent list: a project closed is offered again, and a new project
// named in its details enters the list once Save has written it.
TEST_F(MainMenuSession, ReopenFollowsTheRecentListThroughCloseNewAndSave) {
  QMenu* reopen = SubMenu(BarMenu(QStringLiteral("File")), QStringLiteral("Reopen"));
  ASSERT_NE(reopen, nullptr);
  const auto lines = [reopen] {
    QStringList out;
    for (QAction* a : reopen->actions()) out << a->text();
    return out.join(" | ").toStdString();
  };
  HistoryList.clear();
  Win().RebuildReopenMenu();
  EXPECT_FALSE(reopen->menuAction()->isEnabled());

  Trigger("acFileClose");
  EXPECT_TRUE(reopen->menuAction()->isEnabled()) << "greyed after Close";
  EXPECT_TRUE(reopen->actions().value(0) != nullptr && reopen->actions().first()->text().endsWith("Sample.txv")) << lines();

  // The empty project named "Job2" in its details: nothing on disk yet.
  HistoryList.clear();
  Win().RebuildReopenMenu();
  Win().Options().PrjDetailsAnswer = [](TPrjDetailsDlg& dlg) {
    dlg.FileNameEdit()->setText(QStringLiteral("Job2"));
    return static_cast<int>(QDialog::Accepted);
  };
  Trigger("acPrjInfo");
  Win().Options().PrjDetailsAnswer = nullptr;
  ASSERT_NE(Win().PrjFileName().find("Job2"), std::string::npos) << Win().PrjFileName();
  EXPECT_FALSE(reopen->menuAction()->isEnabled()) << "offers a file not yet written: " << lines();

  // Save writes it: Reopen offers it.
  Trigger("acFileSave");
  ASSERT_TRUE(std::filesystem::exists(Win().PrjFileName())) << Win().PrjFileName();
  EXPECT_TRUE(reopen->menuAction()->isEnabled()) << "greyed after Save";
  EXPECT_TRUE(!reopen->actions().isEmpty() && reopen->actions().first()->text().contains("Job2")) << lines();

  // Closed, it stays offered.
  Trigger("acFileClose");
  EXPECT_TRUE(reopen->menuAction()->isEnabled()) << "greyed after Close";
  EXPECT_TRUE(!reopen->actions().isEmpty() && reopen->actions().first()->text().contains("Job2")) << lines();
  Forget();
}

TEST_F(MainMenuSession, FileExitClosesTheWindow) {
  QAction* exit = Win().Action("mnfExit");
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  EXPECT_TRUE(txtest::SpinUntil([&] { return !Win().isVisible(); }));
  EXPECT_EQ(ProgramComplaints(), "");
}
