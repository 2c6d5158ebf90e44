// The main window on a desktop with no opener for files and folders, at 1366 x 768: the help
// pages and release notes show in the program's own page window, what cannot be shown there
// is named in a warning, the toolbar's Print and Calc buttons, the File menu's details, and
// the windows that must fit the workspace. Pictures are desktop_*.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "MainMenuSession.h"
#include "core/fonts/StandardFonts.h"
#include "core/gui/QtConvert.h"
#include "platform/registry/Registry.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/AboutBox.h"
#include "shell/gui/CalculatorForm.h"
#include "shell/gui/DesktopOpen.h"
#include "shell/gui/FontsDialog.h"
#include "shell/gui/PrintCommands.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/UserSetupDialog.h"
#include "shell/settings/History.h"
#include "shell/settings/SettingsVars.h"
#include "support/EachRow.h"

namespace {

QMenu* SubMenu(QMenu* menu, const QString& title) {
  for (QAction* a : menu->actions())
    if (a->menu() != nullptr && a->text().remove(QLatin1Char('&')) == title) return a->menu();
  return nullptr;
}

}  // namespace

class DesktopSession : public MainMenuSession {
 protected:
  void SetUp() override {
    MainMenuSession::SetUp();
    Win().resize(1366, 768);
    txtest::Settle();
    // The desktop cannot open anything: the opener answers "not opened".
    SetShellOpenHook([this](const std::string& target) {
      refused_.push_back(target);
      return 2;
    });
  }

  // The window showing pages shipped with the program, or nullptr.
  static THtmlPageViewer* PageWindow() { return THtmlPageViewer::FindWithTag(ShippedPageTag); }
  int PageWindows() {
    int n = 0;
    for (THtmlPageViewer* v : Win().findChildren<THtmlPageViewer*>()) n += v->Tag() == ShippedPageTag ? 1 : 0;
    return n;
  }
  // The program's warnings since the last Forget(), all text joined.
  std::string Warnings() const { return ProgramComplaints(); }

  std::vector<std::string> refused_;
};

TEST_F(DesktopSession, HelpAndReleaseNotesShowInTheProgramsOwnPageWindow) {
  Trigger("acHelpContents");
  ASSERT_FALSE(refused_.empty()) << "the desktop was not asked first";
  EXPECT_NE(refused_.back().find("/help/contents.html"), std::string::npos) << refused_.back();
  THtmlPageViewer* page = PageWindow();
  ASSERT_NE(page, nullptr) << "Help > Contents showed nothing";
  EXPECT_EQ(Win().MdiArea()->activeSubWindow(), page->Frame());
  EXPECT_EQ(page->Frame()->windowTitle(), QStringLiteral("Contents"));
  EXPECT_TRUE(page->Browser()->toPlainText().contains(QStringLiteral("Starting and projects")));
  // The window stands inside the workspace.
  const QRect room(QPoint(0, 0), Win().MdiArea()->viewport()->size());
  EXPECT_TRUE(room.contains(page->Frame()->geometry())) << "window past the workspace";
  Picture(&Win(), QStringLiteral("desktop_help_contents"));
  EXPECT_EQ(Warnings(), "");

  // A link to another help page opens it in the same window.
  emit page->Browser()->anchorClicked(QUrl(QStringLiteral("index.html")));
  txtest::Settle();
  EXPECT_EQ(page->Frame()->windowTitle(), QStringLiteral("Index"));
  EXPECT_TRUE(page->Browser()->toPlainText().contains(QStringLiteral("Catalogue Disk Files")));
  EXPECT_EQ(Warnings(), "");

  // Search opens the index; the same window is used again.
  emit page->Browser()->anchorClicked(QUrl(QStringLiteral("contents.html")));
  Trigger("acHelpSearch");
  EXPECT_EQ(PageWindow(), page);
  EXPECT_EQ(PageWindows(), 1);
  EXPECT_EQ(page->Frame()->windowTitle(), QStringLiteral("Index"));

  // Latest Information: the release notes shipped beside the program.
  Trigger("acReadme");
  EXPECT_NE(refused_.back().find("TXREADME.HTM"), std::string::npos) << refused_.back();
  EXPECT_EQ(page->Frame()->windowTitle(), QStringLiteral("Torvex 7: latest information"));
  Picture(&Win(), QStringLiteral("desktop_latest_information"));
  EXPECT_EQ(Warnings(), "");
}

TEST_F(DesktopSession, WhatCannotBeShownHereIsNamedInAWarning) {
  // The file manager on the project's folder.
  Forget();
  Trigger("acExplorer");
  ASSERT_FALSE(refused_.empty());
  EXPECT_EQ(refused_.back(), AppSettings.PrjDir);
  EXPECT_NE(Warnings().find("could not be opened"), std::string::npos) << Warnings();
  EXPECT_NE(Warnings().find("Folder: " + AppSettings.PrjDir), std::string::npos) << Warnings();

  // A user document: its file is named.
  Forget();
  AppSettings.DocTitles[0] = "Sample sketch";
  AppSettings.DocFiles[0] = TX_SOURCE_DIR "/data/SampleSketch.txt";
  Win().RebuildDocsMenu();
  QMenu* docs = Win().findChild<QMenu*>(QStringLiteral("DocsMenu"));
  ASSERT_NE(docs, nullptr);
  ASSERT_EQ(docs->actions().size(), 3);
  docs->actions()[2]->trigger();
  txtest::Settle();
  EXPECT_EQ(refused_.back(), AppSettings.DocFiles[0]);
  EXPECT_NE(Warnings().find("could not be opened"), std::string::npos) << Warnings();
  EXPECT_NE(Warnings().find("File: " + AppSettings.DocFiles[0]), std::string::npos) << Warnings();
  Forget();
}

TEST_F(DesktopSession, ToolbarPrintAndCalculatorButtons) {
  auto* toolbar = Win().findChild<QToolBar*>();
  ASSERT_NE(toolbar, nullptr);
  const struct {
    const char* action;
    const char* caption;
    const char* hint;
  } buttons[] = {
      {"acPrint", "Print", "Print current window contents"},
      {"acCalculator", "Calc", "Calculator (F11)"},
  };
  txtest::EachRow(buttons, [&](const auto& b) {
    SCOPED_TRACE(b.action);
    QAction* a = Win().Action(b.action);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(toolbar->actions().contains(a)) << "no toolbar button";
    EXPECT_EQ(a->iconText(), QString::fromLatin1(b.caption));
    EXPECT_EQ(a->toolTip(), QString::fromLatin1(b.hint));
    EXPECT_NE(qobject_cast<QToolButton*>(toolbar->widgetForAction(a)), nullptr);
  });
  // The Calc button after the Print button, both before the theme button.
  const QList<QAction*> order = toolbar->actions();
  EXPECT_LT(order.indexOf(Win().Action("acTileAll")), order.indexOf(Win().Action("acPrint")));
  EXPECT_LT(order.indexOf(Win().Action("acPrint")), order.indexOf(Win().Action("acCalculator")));
  // F11 is the calculator's key in the main window.
  EXPECT_EQ(Win().Action("acCalculator")->shortcut(), QKeySequence(Qt::Key_F11));
  Picture(toolbar, QStringLiteral("desktop_toolbar"));

  // Calc shows the calculator.
  qobject_cast<QToolButton*>(toolbar->widgetForAction(Win().Action("acCalculator")))->click();
  txtest::Settle();
  TCalculatorForm* calculator = Newest<TCalculatorForm>();
  ASSERT_NE(calculator, nullptr);
  calculator->close();
  txtest::Settle();

  // Print prints the active window: its name is offered to the print choice.
  std::vector<std::string> asked;
  TPrintAsk ask;
  ask.choice = [&asked](const std::string& name) {
    asked.push_back(name);
    return TPrintChoice::Cancel;
  };
  SetPrintAsk(ask);
  QMdiSubWindow* sheet = nullptr;
  for (QMdiSubWindow* sub : Win().MdiArea()->subWindowList())
    if (sub->windowTitle().contains(QStringLiteral("STEEL CHECK"))) sheet = sub;
  ASSERT_NE(sheet, nullptr);
  Win().MdiArea()->setActiveSubWindow(sheet);
  txtest::Settle();
  QAction* print = Win().Action("acPrint");
  EXPECT_TRUE(print->isEnabled());
  qobject_cast<QToolButton*>(toolbar->widgetForAction(print))->click();
  txtest::Settle();
  SetPrintAsk({});
  ASSERT_EQ(asked.size(), 1u) << "Print did not print the active window";
  EXPECT_EQ(ProgramComplaints(), "");

  // With no window open there is nothing to print: the button is off.
  Trigger("acWindowCloseAll");
  txtest::Settle();
  EXPECT_FALSE(print->isEnabled());
}

TEST_F(DesktopSession, FileMenuKeysReopenListAndExport) {
  QMenu* file = BarMenu(QStringLiteral("File"));
  ASSERT_NE(file, nullptr);
  // Every line has its own Alt key.
  std::set<QChar> keys;
  for (QAction* a : file->actions()) {
    if (a->isSeparator()) continue;
    const QString text = a->text();
    const int amp = text.indexOf(QLatin1Char('&'));
    ASSERT_GE(amp, 0) << text.toStdString() << " has no key";
    EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second) << text.toStdString() << " shares its key";
  }

  // Reopen: the file's name with its full path as the hint; the full path in the caption
  // when the "Full path" setting asks for it.
  QMenu* reopen = SubMenu(file, QStringLiteral("Reopen"));
  ASSERT_NE(reopen, nullptr);
  AppSettings.FullPath = false;
  Win().RebuildReopenMenu();
  ASSERT_FALSE(reopen->actions().isEmpty());
  QAction* first = reopen->actions().first();
  EXPECT_EQ(first->text(), QStringLiteral("&1 Sample.txv"));
  EXPECT_EQ(first->toolTip(), QString::fromStdString(SampleFile()));
  EXPECT_EQ(first->statusTip(), QString::fromStdString(SampleFile()));
  AppSettings.FullPath = true;
  Win().RebuildReopenMenu();
  EXPECT_EQ(reopen->actions().first()->text(), QStringLiteral("&1 ") + QString::fromStdString(SampleFile()));
  AppSettings.FullPath = false;
  Win().RebuildReopenMenu();
  PictureMenu(reopen, QStringLiteral("desktop_file_reopen"));

  // The export's dialog says what it does and offers the project's name.
  std::string title, offered;
  Win().Options().SaveDialogAnswer = [&](const std::string& t, const std::string& name) {
    title = t;
    offered = name;
    return std::string();
  };
  Trigger("acExportXML");
  EXPECT_EQ(title, "Export to Polvane XML file");
  EXPECT_EQ(offered, "Sample.pvb");

  // File New names the new project in its details; the file dialog of Save As is then
  // cancelled: the project open before stays as it was, nothing is written under the new
  // name and Reopen does not offer it.
  const std::string before = Win().PrjFileName();
  Win().Options().PrjDetailsAnswer = [&](TPrjDetailsDlg& dlg) {
    dlg.FileNameEdit()->setText(QStringLiteral("Renamed"));
    return static_cast<int>(QDialog::Accepted);
  };
  Trigger("acFileNew");
  Win().Options().PrjDetailsAnswer = nullptr;
  EXPECT_EQ(Win().PrjFileName(), before);
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(before).parent_path()))
    EXPECT_EQ(e.path().filename().string().find("Renamed"), std::string::npos) << e.path();
  for (const std::string& entry : HistoryList)
    EXPECT_EQ(entry.find("Renamed"), std::string::npos) << entry << ": never written, yet in Reopen";
  for (QAction* a : reopen->actions()) EXPECT_FALSE(a->text().contains(QStringLiteral("Renamed"))) << a->text().toStdString();
  EXPECT_TRUE(reopen->actions().first()->text().contains(QStringLiteral("Sample.txv")));
  Forget();
}

TEST_F(DesktopSession, SummaryAboutBoxAndExpressionBoxFitTheirRoom) {
  // The summary: inside the workspace, its close button in view.
  Trigger("mnpSummary");
  TViewer* summary = TViewer::FindWithTag(18);
  ASSERT_NE(summary, nullptr);
  const QRect room(QPoint(0, 0), Win().MdiArea()->viewport()->size());
  const QRect frame = summary->Frame()->geometry();
  EXPECT_LE(frame.right(), room.right()) << "summary wider than the workspace";
  EXPECT_LE(frame.bottom(), room.bottom()) << "summary taller than the workspace";
  Picture(&Win(), QStringLiteral("desktop_summary"));

  // The about box: its text, the button bar and 25 pixels; no tall empty space.
  int height = 0, needed = 0;
  EXPECT_EQ(OpenModal([&] { Trigger("mnhAbout"); }, QStringLiteral("desktop_about"),
                      [&](QWidget* w) {
                        auto* box = qobject_cast<TAboutBox*>(w);
                        ASSERT_NE(box, nullptr);
                        auto* text = box->findChild<QTextBrowser*>(QStringLiteral("HTMLViewer1"));
                        ASSERT_NE(text, nullptr);
                        height = box->height();
                        needed = static_cast<int>(text->document()->size().height());
                        // All the text shows: nothing to scroll.
                        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
                        box->reject();
                      }),
            "TAboutBox");
  EXPECT_GT(needed, 0);
  EXPECT_LE(height, needed + 120) << "about box far taller than its text";
  EXPECT_EQ(ProgramComplaints(), "");
}

TEST_F(DesktopSession, SettingsShowTheFilesUsedHereAndTheToolbarFontTakesEffect) {
  // The program information names the help folder and the files that keep the settings'
  // places, not a registry.
  Trigger("mngProgInfo");
  TViewer* info = TViewer::FindWithTag(22);
  ASSERT_NE(info, nullptr);
  std::string all;
  for (const std::string& line : info->TextLines()) all += line + "\n";
  EXPECT_EQ(all.find("HKLM"), std::string::npos) << all;
  EXPECT_EQ(all.find("HKCU"), std::string::npos) << all;
  EXPECT_EQ(all.find(".chm"), std::string::npos) << all;
  EXPECT_NE(all.find("Help folder:<!>" + HelpFolder()), std::string::npos) << all;
  EXPECT_NE(all.find(" in " + txp::RegistryFilePath(txp::RegistryHive::CurrentUser).string() + ")"), std::string::npos)
      << all;
  EXPECT_TRUE(std::filesystem::is_directory(HelpFolder())) << HelpFolder();
  Picture(&Win(), QStringLiteral("desktop_program_information"));

  // The user setup's files page shows the help folder.
  QString help;
  EXPECT_EQ(OpenModal([&] { Trigger("acUserSetup"); }, QStringLiteral("desktop_user_setup"),
                      [&](QWidget* w) {
                        auto* dlg = dynamic_cast<TSetupDlg*>(w);
                        ASSERT_NE(dlg, nullptr);
                        dlg->Pages()->setCurrentIndex(1);
                        txtest::Settle();
                        Picture(dlg, QStringLiteral("desktop_user_setup_files"));
                        help = dlg->HelpFileEdit()->text();
                        dlg->reject();
                      }),
            "TSetupDlg");
  EXPECT_FALSE(help.endsWith(QStringLiteral(".chm"))) << help.toStdString();
  EXPECT_TRUE(std::filesystem::is_directory(help.toStdString())) << help.toStdString();

  // The fonts dialog: the toolbar font applied from the font chooser reaches the toolbar at
  // once, and the one chosen with OK stays there.
  auto* toolbar = Win().findChild<QToolBar*>();
  ASSERT_NE(toolbar, nullptr);
  const TFontSpec saved = SheetFonts[6];
  QString family;
  SetFontChooser([](QWidget*, TFontSpec& font, bool, const std::function<void(const TFontSpec&)>& apply) {
    TFontSpec applied = font;
    applied.name = "DejaVu Serif";
    if (apply) apply(applied);  // Apply, then Cancel
    return false;
  });
  EXPECT_FALSE(OpenModal([&] { Trigger("acChangeFonts"); }, QStringLiteral("desktop_fonts_apply"),
                         [&](QWidget* w) {
                           auto* dlg = qobject_cast<TChangeFontDlg*>(w);
                           ASSERT_NE(dlg, nullptr);
                           dlg->ChooseFont(0, 6);
                           txtest::Settle();
                           family = toolbar->font().family();
                           dlg->reject();
                         })
                   .empty());
  EXPECT_EQ(family, QStringLiteral("DejaVu Serif")) << "Apply did not reach the toolbar";
  SetFontChooser([](QWidget*, TFontSpec& font, bool, const std::function<void(const TFontSpec&)>&) {
    font.name = "DejaVu Sans Mono";
    return true;
  });
  EXPECT_FALSE(OpenModal([&] { Trigger("acChangeFonts"); }, QStringLiteral("desktop_fonts_ok"),
                         [&](QWidget* w) {
                           auto* dlg = qobject_cast<TChangeFontDlg*>(w);
                           ASSERT_NE(dlg, nullptr);
                           dlg->ChooseFont(0, 6);
                           dlg->accept();
                         })
                   .empty());
  SetFontChooser(nullptr);
  txtest::Settle();
  EXPECT_EQ(SheetFonts[6].name, "DejaVu Sans Mono");
  EXPECT_EQ(toolbar->font().family(), QStringLiteral("DejaVu Sans Mono")) << "OK did not reach the toolbar";
  Picture(toolbar, QStringLiteral("desktop_toolbar_font"));
  SheetFonts[6] = saved;
  EXPECT_EQ(ProgramComplaints(), "");
}
