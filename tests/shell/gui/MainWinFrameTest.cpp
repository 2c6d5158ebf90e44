// The main window's frame and its File and Project menus, run as a user runs them on the
// offscreen platform: a new project with a beam saved under a new name, closed and opened
// again is the same project with the same sheet; the caption, the task-bar title and File
// Save follow the name; the commands follow the active window; the themes and the project
// manager's splitter; the item kinds that are not built say so. Pictures of the window go to
// the build folder's shell-render folder.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QFontDialog>
#include <QPalette>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EventLoopWait.h"
#include "PreparedSettings.h"
#include "TestEnvironment.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/BaseItem.h"
#include "core/queue/LineQueue.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/gui/Viewer.h"
#include "sheets/pages/TextPageFiles.h"
#include "shell/FrameRules.h"
#include "shell/ProjectNames.h"
#include "shell/ShellFlags.h"
#include "shell/Themes.h"
#include "shell/gui/MainWin.h"
#include "shell/settings/SettingsVars.h"

namespace fs = std::filesystem;
using txtest::Spin;
using txtest::SpinUntil;

namespace {

// A saved project file without the time of day its first line says it was written at: two
// saves of one project a second apart differ there and nowhere else.
std::string WithoutSaveTime(std::string bytes) {
  const std::size_t eol = bytes.find('\r');
  const std::size_t by = bytes.rfind(" by ", eol);
  if (by != std::string::npos && by >= 7) bytes.replace(by - 6, 6, "HHMMSS");
  return bytes;
}

QString RenderFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("shell-render");
  return dir.filePath("shell-render");
}

// The next answers of the save dialog, in order; "" cancels.
struct SaveAnswers {
  std::vector<std::string> names;
  std::size_t next = 0;
  std::vector<std::string> offered;  // the file names the dialog offered
};

TMainWinOptions UserRun(SaveAnswers& answers) {
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [&answers](const std::string&, const std::string& fileName) {
    answers.offered.push_back(fileName);
    return answers.next < answers.names.size() ? answers.names[answers.next++] : std::string();
  };
  return options;
}

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

// The sheet window of the loads of the project's first item.
TViewer* LoadsSheet() {
  for (TViewer* v : TViewer::All())
    if (v->Content() == vcLoads) return v;
  return nullptr;
}

class MainWinFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
  }
  void TearDown() override {
    ClearItemKinds();
    ResetShellFlags();
  }
  RecordingUserMessages messages;
};

TEST_F(MainWinFrame, ANewProjectWithABeamSavedClosedAndOpenedIsTheSameProject) {
  const fs::path folder = txtest::MakeTempDir("frame_roundtrip");
  PreparedSettings settings;
  SaveAnswers answers;
  answers.names = {(folder / "Job").string(), (folder / "Mill Lane").string()};
  TMainWin win(UserRun(answers));
  win.resize(1100, 750);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));

  // New: the project is emptied and named through Save As, with no question about the name.
  win.Action("acFileNew")->trigger();
  const std::string job = win.PrjFileName();
  ASSERT_EQ(FolderWithSlash(job), folder.string() + "/");
  EXPECT_TRUE(fs::exists(job));
  EXPECT_FALSE(messages.Contains("Change project name?"));
  EXPECT_FALSE(win.PrjNotSaved());
  EXPECT_EQ(win.windowTitle().toStdString(), MainCaption(job, AppSettings.FullPath, false));

  // A loads-only beam from the Project menu.
  win.Action("acAddLoadOnlyBeam")->trigger();
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsSheet() != nullptr; }));
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_TRUE(win.PrjNotSaved());
  EXPECT_TRUE(win.windowTitle().endsWith(" *"));
  const std::vector<std::string> sheet = LoadsSheet()->TextLines();
  ASSERT_FALSE(sheet.empty());
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_new_beam.png"));

  // Save As under a new name, taking it.
  messages.QueueAnswer(mrYes);
  win.Action("acFileSaveAs")->trigger();
  const std::string mill = (folder / "Mill Lane").string() + "." + win.DefaultPrjExt();
  EXPECT_TRUE(messages.Contains("Change project name?"));
  ASSERT_EQ(win.PrjFileName(), mill);
  EXPECT_FALSE(win.PrjNotSaved());
  EXPECT_EQ(answers.offered.back(), fs::path(job).filename().string());
  const std::string saved = txtest::ReadFileBytes(mill);

  // Close leaves an empty project with no name.
  win.Action("acFileClose")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(ItemList->Count(), 0);
  EXPECT_EQ(win.PrjFileName(), "");
  EXPECT_EQ(win.windowTitle().toStdString(), " Torvex 7");
  EXPECT_FALSE(win.Action("acFileSave")->isEnabled());

  // Open gives the same project and the same sheet.
  win.OpenFile(mill);
  ASSERT_TRUE(SpinUntil([&] { return Idle() && win.PrjFileName() == mill && ItemList->Count() == 1; }));
  if (LoadsSheet() == nullptr) ItemList->ItemAt(0)->Disp(true);
  ASSERT_TRUE(SpinUntil([] { return Idle() && LoadsSheet() != nullptr; }));
  EXPECT_EQ(LoadsSheet()->TextLines(), sheet);
  const std::string again = (folder / "again.txv").string();
  ASSERT_EQ(ItemList->SaveTo(again), mrOk);
  EXPECT_EQ(WithoutSaveTime(txtest::ReadFileBytes(again)), WithoutSaveTime(saved));
  EXPECT_FALSE(win.PrjNotSaved());
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_reopened.png"));
  EXPECT_FALSE(messages.Contains("Error"));
  win.close();
}

TEST_F(MainWinFrame, CaptionTitleAndSaveFollowTheNameAndTheUnsavedMark) {
  PreparedSettings settings("Full path=0\r\n");
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  struct Case {
    std::string name;
    bool unsaved;
    std::string caption;
    std::string title;
    bool save;
  };
  const std::string ext = win.DefaultPrjExt();
  const Case cases[] = {
      {"/jobs/Mill.txv", false, " Torvex 7: Mill.txv", "TX7:Mill.txv", true},
      {"/jobs/Mill.txv", true, " Torvex 7: Mill.txv *", "TX7:Mill.txv", true},
      {"/jobs/DEFAULT." + ext, false, " Torvex 7: DEFAULT." + ext, "TX7:DEFAULT." + ext, false},
      {"", false, " Torvex 7", "Torvex 7", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    win.SetPrjFileName(c.name);
    win.SetPrjNotSaved(c.unsaved);
    EXPECT_EQ(win.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(win.ApplicationTitle(), c.title);
    EXPECT_EQ(win.Action("acFileSave")->isEnabled(), c.save);
  }
  // The same name twice changes nothing; "*" only makes the next call a change.
  win.SetPrjFileName("/jobs/Mill.txv");
  win.SetPrjFileName("*");
  EXPECT_EQ(win.windowTitle().toStdString(), " Torvex 7: Mill.txv");
  win.SetPrjFileName("/jobs/Mill.txv");
  EXPECT_EQ(win.PrjFileName(), "/jobs/Mill.txv");
  win.SetPrjFileName("");
  win.close();
}

TEST_F(MainWinFrame, TheCommandsFollowTheActiveWindowsContent) {
  PreparedSettings settings;
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  // A child that is not a sheet window carries its kind (a loading diagram here).
  auto* diagram = win.MdiArea()->addSubWindow(new QLabel(QStringLiteral("loading diagram")));
  diagram->setProperty("txKind", QStringLiteral("LoadDiagram"));
  diagram->show();
  win.MdiArea()->setActiveSubWindow(diagram);
  win.ActiveFormChanged();
  EXPECT_EQ(win.ActiveContent(), vcLoadDiagram);
  EXPECT_TRUE(win.Action("acShowLoads")->isEnabled());
  EXPECT_TRUE(win.Action("acBMSFDiag")->isEnabled());
  EXPECT_FALSE(win.Action("acLoadDiag")->isEnabled());
  EXPECT_TRUE(win.Action("acEdit")->isEnabled());
  EXPECT_FALSE(win.Action("acSteelChk")->isEnabled());
  // No item behind it: neither design can be shown; an empty project has nothing to tile.
  EXPECT_FALSE(win.Action("acShowStl")->isEnabled());
  EXPECT_FALSE(win.Action("acShowTim")->isEnabled());
  EXPECT_FALSE(win.Action("acTileAll")->isEnabled());
  delete diagram;
  win.ActiveFormChanged();
  EXPECT_FALSE(win.Action("acShowLoads")->isEnabled());
  EXPECT_FALSE(win.Action("acEdit")->isEnabled());
  win.close();
}

TEST_F(MainWinFrame, ThemesApplyTheirColoursAndAnUnknownIndexAppliesWindows) {
  PreparedSettings settings;
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.resize(900, 600);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  // The stored theme of a first start.
  EXPECT_EQ(win.CurrentTheme(), InitialTheme);
  EXPECT_TRUE(win.Action("puTheme12")->isChecked());
  for (int i = 0; i < ThemeCount; ++i) {
    SCOPED_TRACE(ThemeStyleName(i));
    win.SetTheme(i);
    EXPECT_EQ(win.CurrentTheme(), i);
    EXPECT_EQ(AppSettings.Theme, ThemeCaption(i));
    for (int j = 0; j < ThemeCount; ++j)
      EXPECT_EQ(win.Action(QStringLiteral("puTheme%1").arg(j).toLatin1().constData())->isChecked(), i == j);
    if (const TThemeColours* c = ThemeColours(i)) {
      // The window takes the colours once the change has gone round.
      Spin(0);
      EXPECT_EQ(win.palette().color(QPalette::Window).rgb() & 0xFFFFFF, c->Window);
      EXPECT_EQ(win.menuBar()->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF, c->Highlight);
    }
    Spin(0);
    EXPECT_TRUE(win.grab().save(RenderFolder() + QStringLiteral("/theme_%1.png").arg(i, 2, 10, QChar('0'))));
  }
  win.SetTheme(25);
  EXPECT_EQ(win.CurrentTheme(), WindowsTheme);
  EXPECT_TRUE(win.Action("puTheme19")->isChecked());
  EXPECT_EQ(AppSettings.Theme, "Windows");
  win.SetTheme(InitialTheme);
  win.close();
}

TEST_F(MainWinFrame, DraggingTheSplitterToTheBorderHidesTheProjectManager) {
  PreparedSettings settings;
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.resize(900, 600);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  QDockWidget* dock = win.PrjMgrDock();
  ASSERT_TRUE(SpinUntil([&] { return dock->isVisible(); }));
  win.resizeDocks({dock}, {90}, Qt::Horizontal);
  Spin(0);
  ASSERT_LE(dock->width(), 100);
  win.PrjMgrSplitterMoved();
  QWidget* manager = dock->findChild<QWidget*>(QStringLiteral("PrjMgrHost"));
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->isVisible());
  EXPECT_EQ(dock->toolTip(), "Drag to right to show Project Manager");
  win.resizeDocks({dock}, {220}, Qt::Horizontal);
  Spin(0);
  ASSERT_GT(dock->width(), 100);
  win.PrjMgrSplitterMoved();
  EXPECT_TRUE(manager->isVisible());
  EXPECT_EQ(dock->toolTip(), "Drag to resize; drag to border to close");
  EXPECT_EQ(AppSettings.PrjMgrDockWidth, dock->contentsRect().width());
  win.close();
}

TEST_F(MainWinFrame, EveryProjectMenuLineRunsOrSaysItIsNotBuilt) {
  PreparedSettings settings;
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.resize(1000, 700);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  // The beam and column commands need the steel sections.
  ASSERT_FALSE(win.SteelCatalogueEmpty());
  // Adding items from another project opens its dialog (closed here as a user would).
  QString importTitle;
  QTimer::singleShot(0, [&importTitle] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      importTitle = w->windowTitle();
      w->close();
    }
  });
  win.Action("mnpImport")->trigger();
  EXPECT_EQ(importTitle.toStdString(), "Add item(s) from another project");
  EXPECT_EQ(ItemList->Count(), 0);
  // The catalogue opens its window, number 16.
  messages.Clear();
  win.Action("acCatalogue")->trigger();
  EXPECT_FALSE(messages.Contains("not built yet"));
  bool catalogue = false;
  for (QMdiSubWindow* sub : win.MdiArea()->subWindowList())
    catalogue = catalogue || sub->windowTitle() == QStringLiteral("Project File Catalogue");
  EXPECT_TRUE(catalogue);
  EXPECT_FALSE(win.PrjNotSaved());
  // Project Details opens the details dialog (cancelled in a scripted run): no notice.
  messages.Clear();
  win.Action("acPrjInfo")->trigger();
  EXPECT_FALSE(messages.Contains("The project details dialog is not built yet"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(win.PrjNotSaved());
  // The text page lines add a page: the project text opens its editor, a user text page
  // its sheet window.
  messages.Clear();
  win.Action("acAddText")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_FALSE(messages.Contains("not built yet"));
  ASSERT_EQ(ItemList->Count(), 1);
  TBaseItem* text = ItemList->ItemAt(0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->What(), PTP);
  TTextEditor* editor = OpenTextEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->windowTitle().toStdString(), "ITEM " + std::to_string(text->Id()) + " PROJECT TEXT");
  EXPECT_TRUE(editor->close());
  ASSERT_TRUE(SpinUntil(Idle));
  // A user text page is made for the file the user chooses: none chosen, no page is made.
  const TTextPageFileDialogs keptDialogs = TextPageFileDialogs();
  TextPageFileDialogs().AskOpen = [](const std::string&) { return std::string(); };
  win.Action("acAddUTP")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(ItemList->Count(), 1);
  EXPECT_TRUE(win.Action("acAddUTP")->isEnabled());
  const std::filesystem::path notes = txtest::MakeTempDir("frame_utp") / "Notes.txt";
  txtest::WriteFileBytes(notes, "Site notes\r\n");
  TextPageFileDialogs().AskOpen = [&notes](const std::string&) { return notes.string(); };
  win.Action("acAddUTP")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  TextPageFileDialogs() = keptDialogs;
  EXPECT_FALSE(messages.Contains("not built yet"));
  ASSERT_EQ(ItemList->Count(), 2);
  TBaseItem* user = ItemList->ItemAt(1);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->What(), UTP);
  TViewer* page = TViewer::FindWithTag(user->WinNo);
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->Frame()->windowTitle().toStdString().find("USER TEXT PAGE"), std::string::npos);
  EXPECT_TRUE(win.PrjNotSaved());
  // A column and a post are made and shown; each kind of beam too.
  for (const char* add : {"acAddStanch", "acAddPost", "acAddSteelBeam", "acAddTimberBeam", "acAddABeam"})
    win.Action(add)->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(ItemList->Count(), 7);
  EXPECT_TRUE(win.Action("acAddBeam")->isEnabled());
  EXPECT_TRUE(win.Action("acAddStanch")->isEnabled());
  // The summary window lists them.
  win.Action("mnpSummary")->trigger();
  TViewer* summary = TViewer::FindWithTag(18);
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->Content(), vcSummary);
  EXPECT_EQ(summary->Frame()->windowTitle(), "PROJECT SUMMARY");
  EXPECT_GE(summary->TextLines().size(), 5u);
  // The print-project list.
  win.Action("acPrtPrj")->trigger();
  EXPECT_NE(TViewer::FindWithTag(17), nullptr);
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/main_window_items.png"));
  // Closing asks first; No drops the items.
  messages.QueueAnswer(mrNo);
  win.Action("acFileClose")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_TRUE(messages.Contains("Do you want to save your changes?"));
  EXPECT_EQ(ItemList->Count(), 0);
  EXPECT_FALSE(win.PrjNotSaved());
  win.close();
}

}  // namespace

namespace {
TEST_F(MainWinFrame, TheToolbarFontIsTriedAtOnceAndCancelPutsItBack) {
  PreparedSettings settings;
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  QToolBar* toolbar = win.findChild<QToolBar*>(QStringLiteral("MainToolbar"));
  ASSERT_NE(toolbar, nullptr);
  const QFont before = toolbar->font();
  QFontDialog* dialog = win.MakeToolbarFontDialog();
  dialog->show();
  ASSERT_TRUE(SpinUntil([&] { return dialog->isVisible(); }));
  EXPECT_TRUE(dialog->grab().save(RenderFolder() + "/toolbar_font_dialog.png"));
  QFont bigger = before;
  bigger.setPointSize(before.pointSize() + 6);
  dialog->setCurrentFont(bigger);
  EXPECT_EQ(toolbar->font().pointSize(), bigger.pointSize());
  dialog->reject();
  EXPECT_EQ(toolbar->font().pointSize(), before.pointSize());
  // Captions off shows the pictures alone.
  win.Action("puToolbarCaptions")->trigger();
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
  EXPECT_FALSE(AppSettings.ToolbarCaptions);
  win.Action("puToolbarCaptions")->trigger();
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  win.close();
}

TEST_F(MainWinFrame, ViewSourceShowsTheProjectFileInASheetWindow) {
  const fs::path folder = txtest::MakeTempDir("frame_source");
  const std::string file = (folder / "Sample.txv").string();
  fs::copy_file(TX_SOURCE_DIR "/tests/shell/data/Sample.txv", file);
  PreparedSettings settings;
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.resize(1000, 700);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  win.OpenFile(file);
  ASSERT_TRUE(SpinUntil([&] { return Idle() && win.PrjFileName() == file && ItemList->Count() == 3; }));
  win.Action("mnpViewSource")->trigger();
  TViewer* source = nullptr;
  for (TViewer* v : TViewer::All())
    if (v->Frame()->windowTitle() == QString::fromStdString(file + " source")) source = v;
  ASSERT_NE(source, nullptr);
  ASSERT_FALSE(source->TextLines().empty());
  EXPECT_NE(source->TextLines().front().find("Torvex"), std::string::npos) << source->TextLines().front();
  win.Action("mnpSummary")->trigger();
  TViewer* summary = TViewer::FindWithTag(18);
  ASSERT_NE(summary, nullptr);
  EXPECT_TRUE(summary->Frame()->grab().save(RenderFolder() + "/project_summary.png"));
  EXPECT_TRUE(win.grab().save(RenderFolder() + "/view_source.png"));
  win.close();
}
}  // namespace

namespace {
TEST_F(MainWinFrame, TheDocumentsMenuOpensEachDocumentByItsNumber) {
  PreparedSettings settings("Doc1 title=Site guide\r\nDoc1 file=/docs/guide.pdf\r\n"
                            "Doc2 title=Loading tables\r\nDoc2 file=https://example.org/tables\r\n");
  std::vector<std::string> opened;
  SetShellOpenHook([&](const std::string& target) {
    opened.push_back(target);
    return 33;
  });
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  QMenu* docs = win.findChild<QMenu*>(QStringLiteral("DocsMenu"));
  ASSERT_NE(docs, nullptr);
  QStringList captions;
  for (QAction* a : docs->actions())
    if (!a->isSeparator()) captions << a->text();
  // The editor's line, a rule, then the documents.
  EXPECT_EQ(captions, (QStringList{"&Add/remove Documents", "Site guide", "Loading tables"}));
  EXPECT_TRUE(docs->actions()[1]->isSeparator());
  docs->actions()[3]->trigger();
  docs->actions()[2]->trigger();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/tables", "/docs/guide.pdf"}));
  SetShellOpenHook(nullptr);
  win.close();
}

TEST_F(MainWinFrame, PrinterSetupWithoutAPrinterSaysSo) {
  if (PrinterInstalled()) GTEST_SKIP() << "a printer is installed here: the setup dialog would wait for a user";
  PreparedSettings settings;
  SaveAnswers answers;
  TMainWin win(UserRun(answers));
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  win.Action("mnfPrinterSetup")->trigger();
  EXPECT_TRUE(messages.Contains("No printers installed!"));
  win.close();
}
}  // namespace
