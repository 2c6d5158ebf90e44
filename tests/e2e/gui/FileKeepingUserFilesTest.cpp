// The user's files as the user saves them in the main window over a copy of the sample:
// a save whose write fails (a file-size limit stands in for a full disk) leaves the old
// file whole under its name, its backup made and the user told; a failed auto-save warns
// once, waits for a save that works and never puts a box over a dialog; Ctrl+S saves the
// project from the catalogue window; User Setup's choices hold at once and after a
// restart; and a project file changed by another program is replaced only after a Yes.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PageEditorSession.h"
#include "core/project/QAIniWriter.h"
#include "sheets/gui/Viewer.h"
#include "shell/gui/SheetReports.h"
#include "shell/gui/PrintCommands.h"
#include "support/EachRow.h"
#include "WriteWatch.h"
#include "CommandSweep.h"
#include "beam/gui/DiagramWindows.h"
#include "TestEnvironment.h"
#include "core/files/Backup.h"
#include "core/settings/FamilyIni.h"
#include "sheets/gui/ObjectPageWindow.h"
#include "sheets/pages/TextPage.h"
#include "sheets/pages/TextPageFiles.h"
#include "shell/FileCommands.h"
#include "shell/TimerJobs.h"
#include "shell/gui/CatalogueWindow.h"
#include "shell/gui/UserSetupDialog.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelSettings.h"
#include "support/ScopedFileSizeLimit.h"

// A key press as the window system hands it to the program: the shortcuts are tried first
// (QtGui's own entry, the one its test library uses).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace fs = std::filesystem;

namespace {

// The temporary files of an unfinished write left in folder.
std::string TemporaryFiles(const fs::path& folder) {
  std::string found;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().find(".tmp-") != std::string::npos) found += e.path().filename().string() + " ";
  return found;
}

// The line of menu whose caption, access-key marks left out, is caption; nullptr when none.
QAction* MenuLine(const QMenu* menu, const QString& caption) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions())
    if (QString(a->text()).remove(QLatin1Char('&')) == caption) return a;
  return nullptr;
}

int ItemsInFile(const std::string& text) {
  const auto at = text.find("{ITEM DATA [");
  return at == std::string::npos ? -1 : std::stoi(text.substr(at + 12));
}

}  // namespace

class UserFileKeeping : public PageEditorSession {
 protected:
  void SetUp() override {
    PageEditorSession::SetUp();
    keptTextDialogs_ = TextPageFileDialogs();
    TextPageFileDialogs().AskSave = [this](const std::string&, const std::string&) { return nextName_; };
    TObjectPageWindow::SetFileAsker([this](QWidget*, const QString&, const QString&, bool) {
      return QString::fromStdString(nextName_);
    });
  }
  void TearDown() override {
    AppSettings.AutoSaveMinutes = 0;
    Win().Options().SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
    PageEditorSession::TearDown();
    TextPageFileDialogs() = keptTextDialogs_;
    TObjectPageWindow::SetFileAsker({});
  }

  // How many of the program's messages since the last Forget() hold text.
  int MessagesWith(const std::string& text) {
    int n = 0;
    for (const RecordedMessage& m : Messages().Log())
      if (m.AllText().find(text) != std::string::npos) ++n;
    return n;
  }

  // The half-second timer ticks `minutes` later than the last tick; what it queues runs.
  void TickLater(int minutes) {
    now_ = (now_ == 0 ? Win().Now() : now_) + static_cast<std::int64_t>(minutes) * 60 * 100;
    const std::int64_t at = now_;
    Win().SetClock([at] { return at; });
    Win().TimerTick();
    txtest::SpinUntil(Idle);
    txtest::Settle();
  }

  // The saves of the user's own files, each as the user makes it, onto nextName_: the
  // text page's export to its file, the object page's Save copy as, the catalogue's Save,
  // a diagram saved as a picture.
  struct UserFileSave {
    const char* what;
    const char* file;
    const char* heading;
    std::function<void()> save;
  };
  std::vector<UserFileSave> UserFileSaves() {
    return {
        {"text page: Export to text file", "FloorBeamNote.txt", "File write error",
         [this] {
           TViewer* v = ActivateSheet(8);
           ASSERT_NE(v, nullptr);
           // "Export Project Text to a User Text Page file", "Replace existing file?"
           Messages().QueueAnswers({mrYes, mrYes});
           QAction* exportLine = Line(v->WindowMenu(), "Export to text file ...");
           ASSERT_NE(exportLine, nullptr);
           exportLine->trigger();
         }},
        {"object page: Save copy as", "SketchCopy.txt", "Object error",
         [this] {
           TObjectPageWindow* w = Newest<TObjectPageWindow>();
           ASSERT_NE(w, nullptr);
           Line(w->ObjectMenu(), "Save copy as...")->trigger();
         }},
        {"catalogue: Save catalogue as an HTML file", "Projects.htm", "Catalogue not saved",
         [this] {
           Trigger("acCatalogue");
           TCatViewer* cat = Newest<TCatViewer>();
           ASSERT_NE(cat, nullptr);
           const std::string name = nextName_;
           cat->AskSaveName = [name](const std::string&, const std::string&, const std::string&) { return name; };
           auto* save = cat->findChild<QPushButton*>(QStringLiteral("btSave"));
           ASSERT_NE(save, nullptr);
           save->click();
         }},
        {"diagram: Save as PNG file", "RoofBeam.png", "Error saving diagram",
         [this] {
           TViewer* v = ActivateSheet(1);
           ASSERT_NE(v, nullptr);
           QAction* open = MenuLine(v->WindowMenu(), "Loading diagram");
           ASSERT_NE(open, nullptr);
           open->trigger();
           TChartForm* chart = nullptr;
           txtest::SpinUntil([&] {
             for (TChartForm* c : DiagramWindows(Win().MdiArea()))
               if (c->Kind() == TDiagramKind::Loading) chart = c;
             return chart != nullptr;
           });
           ASSERT_NE(chart, nullptr);
           const QString name = QString::fromStdString(nextName_);
           TChartForm::SetPictureFileAsker([name](QWidget*, const QString&, const QString&) { return name; });
           QAction* save = MenuLine(chart->PopupMenu(), "Save as PNG file");
           ASSERT_NE(save, nullptr);
           save->trigger();
           TChartForm::SetPictureFileAsker({});
         }},
    };
  }

  std::string nextName_;
  std::int64_t now_ = 0;

  TTextPageFileDialogs keptTextDialogs_;
};

// Saving over a file the user owns when the write cannot be finished: the text page's
// export to its file, the object page's Save copy as, the catalogue's Save, a diagram saved
// as a picture. Each used to move the old file away, or
// write straight onto it, so a failed write left nothing or a cut file under the user's
// name. Now the old file is there whole, its backup holds it too, the user is told
// and no temporary file is left; with room again the same command replaces the file.
TEST_F(UserFileKeeping, AFailedSaveLeavesTheUsersFileWholeAndSaysSo) {
  const std::vector<UserFileSave> cases = UserFileSaves();
  const std::string old = "old\r\n";
  for (const UserFileSave& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = Folder() / c.file;
    txtest::WriteFileBytes(file, old);
    nextName_ = file.string();
    Forget();
    {
      // Room for the backup's copy of the old file, none for the new text.
      txtest::ScopedFileSizeLimit limit(32);
      c.save();
      txtest::SpinUntil(Idle);
      txtest::Settle();
    }
    EXPECT_EQ(txtest::ReadFileBytesOrNone(file), old) << "the user's file was lost or cut";
    EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(file.string())), old);
    EXPECT_EQ(TemporaryFiles(Folder()), "");
    EXPECT_EQ(MessagesWith(c.heading), 1) << ProgramComplaints();
    EXPECT_EQ(MessagesWith("File too large"), 1) << "the cause is not told: " << ProgramComplaints();

    // With room again the same command replaces the file; the backup keeps the old one.
    Forget();
    c.save();
    txtest::SpinUntil(Idle);
    txtest::Settle();
    EXPECT_GT(txtest::ReadFileBytesOrNone(file).size(), 32u);
    EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(file.string())), old);
    EXPECT_EQ(TemporaryFiles(Folder()), "");
    EXPECT_EQ(ProgramComplaints(), "");
  }
}

// Auto-save over a project whose file cannot be backed up (a folder stands at the backup
// name): the failure used to come back within half a second of every OK, over Save As and
// over the exit question. The timer is driven through the main window's clock.
TEST_F(UserFileKeeping, AFailedAutoSaveWarnsOnceAndWaitsUntilASaveSucceeds) {
  const std::string fn = SampleFile();
  const std::string before = txtest::ReadFileBytesOrNone(fn);
  fs::create_directories(fs::path(BackupFileName(fn)) / "in the way");
  AppSettings.AutoSaveMinutes = 1;
  ASSERT_NE(ActivateSheet(1), nullptr);
  Win().SetPrjNotSaved(true);
  Forget();

  // A dialog is up: neither the timer nor a save line already queued puts a box over it.
  QDialog other(&Win());
  other.setWindowTitle(QStringLiteral("Another dialog"));
  bool queuedWhileUp = true;
  QTimer::singleShot(0, &other, [&] {
    TickLater(2);
    queuedWhileUp = QueueHasPrefix("$s");
    QueueAdd("$s");  // queued just before the dialog came up
    txtest::SpinUntil(Idle);
    txtest::Settle();
    other.accept();
  });
  other.exec();
  EXPECT_FALSE(queuedWhileUp);
  EXPECT_EQ(Messages().Log().size(), 0u) << "a box came up over the dialog: " << ProgramComplaints();

  // The dialog gone, the next tick saves, fails and says so once.
  ASSERT_NE(ActivateSheet(1), nullptr);
  TickLater(2);
  EXPECT_EQ(MessagesWith("Save cancelled"), 1) << ProgramComplaints();
  for (int i = 0; i < 4; ++i) TickLater(2);
  EXPECT_EQ(MessagesWith("Save cancelled"), 1) << "the failed auto-save came back";
  EXPECT_FALSE(QueueHasPrefix("$s"));
  EXPECT_TRUE(AutoSaveHeld());
  EXPECT_TRUE(Win().PrjNotSaved());
  EXPECT_EQ(txtest::ReadFileBytesOrNone(fn), before);

  // Save As elsewhere works: auto-save counts again, now for the new name.
  const std::string elsewhere = (Folder() / "Elsewhere.txv").string();
  Win().Options().SaveDialogAnswer = [elsewhere](const std::string&, const std::string&) { return elsewhere; };
  Messages().QueueAnswers({mrYes});  // "Change project name to ..."
  Trigger("acFileSaveAs");
  ASSERT_EQ(Win().PrjFileName(), elsewhere);
  EXPECT_FALSE(AutoSaveHeld());
  Win().SetPrjNotSaved(true);
  ASSERT_NE(ActivateSheet(1), nullptr);
  Forget();
  TickLater(2);
  EXPECT_FALSE(Win().PrjNotSaved()) << "auto-save did not run again after a save that worked";
  EXPECT_EQ(ItemsInFile(txtest::ReadFileBytesOrNone(BackupFileName(elsewhere))), 9)
      << "the auto-save did not write the file again";
  EXPECT_EQ(ProgramComplaints(), "");
  EXPECT_EQ(txtest::ReadFileBytesOrNone(fn), before);
}

// Ctrl+S with the Project File Catalogue window active saves the project (the catalogue has
// its own button for saving itself).
TEST_F(UserFileKeeping, CtrlSFromTheCatalogueWindowSavesTheProject) {
  const std::string fn = SampleFile();
  Trigger("acCatalogue");
  TCatViewer* cat = Newest<TCatViewer>();
  ASSERT_NE(cat, nullptr);
  // With the page or the find box holding the keyboard.
  for (QWidget* focus : {static_cast<QWidget*>(cat->Browser()), static_cast<QWidget*>(cat->FindEdit())}) {
    SCOPED_TRACE(focus->metaObject()->className());
    fs::remove(BackupFileName(fn));
    const std::string before = txtest::ReadFileBytesOrNone(fn);
    Win().MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cat->parentWidget()));
    Win().activateWindow();
    focus->setFocus();
    txtest::SpinUntil(Idle);
    txtest::Settle();
    ASSERT_EQ(Win().MdiArea()->activeSubWindow(), cat->parentWidget());
    Win().SetPrjNotSaved(true);
    Forget();
    EXPECT_TRUE(qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13")))
        << "Ctrl+S did nothing";
    txtest::SpinUntil(Idle);
    txtest::Settle();
    EXPECT_FALSE(Win().PrjNotSaved());
    EXPECT_EQ(MessagesWith("SAVE CANCELLED"), 0);
    EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(fn)), before) << "the project was not saved";
    EXPECT_EQ(ItemsInFile(txtest::ReadFileBytesOrNone(fn)), 9);
    EXPECT_EQ(ProgramComplaints(), "");
  }
}

// User Setup's steel choices (grade names, Advance names, the section families) and "Make
// backups": the settings save after the dialog used to copy the steel design's old values
// back over them. Each OK'd choice is in force at once, written to the settings, shown
// again by the dialog and read back after a restart.
TEST_F(UserFileKeeping, UserSetupChoicesHoldAtOnceAndAfterARestart) {
  const bool advance = SteelSettingVars.Advance;
  std::string families;
  std::string shownAgain;
  EXPECT_FALSE(OpenModal([&] { Trigger("acUserSetup"); }, QStringLiteral("user_setup_grade_names"),
                         [&](QWidget* w) {
                           auto* dlg = dynamic_cast<TSetupDlg*>(w);
                           ASSERT_NE(dlg, nullptr);
                           dlg->GradeNameBox()->setCurrentIndex(1);  // Grade 43 / Grade 50
                           dlg->CheckBox("Advance")->setChecked(!advance);
                           dlg->CheckBox("Make backups")->setChecked(false);
                           if (!dlg->SectionBoxes().empty())
                             dlg->SectionBoxes().back()->setChecked(!dlg->SectionBoxes().back()->isChecked());
                           families = dlg->Values().SteelSecs;
                           dlg->OkButton()->click();
                         })
                   .empty());
  // In force at once.
  EXPECT_EQ(SteelSettingVars.StlGradeNamePref, 1);
  EXPECT_EQ(GradeText(S275), "Grade 43");
  EXPECT_EQ(GradeText(S355), "Grade 50");
  EXPECT_EQ(SteelSettingVars.Advance, !advance);
  EXPECT_EQ(SteelSettingVars.SteelSecs, families);
  EXPECT_FALSE(MakeBackups);
  // Written to the settings.
  const std::string written =
      txtest::ReadFileBytesOrNone(MasterIniFileName()) + txtest::ReadFileBytesOrNone(UserIniFileName());
  EXPECT_NE(written.find("StlGradeNamePref=1"), std::string::npos);
  EXPECT_EQ(written.find("StlGradeNamePref=0"), std::string::npos);
  // Shown again by the dialog.
  OpenModal([&] { Trigger("acUserSetup"); }, QStringLiteral("user_setup_grade_names_again"), [&](QWidget* w) {
    auto* dlg = dynamic_cast<TSetupDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    shownAgain = dlg->GradeNameBox()->currentText().toStdString();
    EXPECT_EQ(dlg->CheckBox("Advance")->isChecked(), !advance);
    EXPECT_FALSE(dlg->CheckBox("Make backups")->isChecked());
    EXPECT_EQ(dlg->Values().SteelSecs, families);
    dlg->reject();
  });
  EXPECT_NE(shownAgain.find("43"), std::string::npos) << shownAgain;
  // After a restart: the values in use forgotten, the settings read again.
  SteelSettingVars.StlGradeNamePref = 0;
  SteelSettingVars.Advance = advance;
  SteelSettingVars.SteelSecs.clear();
  MakeBackups = true;
  ConfigRead();
  EXPECT_EQ(SteelSettingVars.StlGradeNamePref, 1);
  EXPECT_EQ(SteelSettingVars.Advance, !advance);
  EXPECT_EQ(SteelSettingVars.SteelSecs, families);
  EXPECT_FALSE(MakeBackups);
  EXPECT_EQ(ProgramComplaints(), "");
  // The program-wide switches as the other tests expect them.
  MakeBackups = true;
  SteelSettingVars.StlGradeNamePref = 0;
  SteelSettingVars.Advance = advance;
}

// Two copies of the program on one project: after the other copy saved the file, a save
// here asks before replacing it; No writes nothing (no file, no backup), Yes replaces it
// and keeps the other copy's version as the backup. A save of the file as this program
// wrote it asks nothing.
TEST_F(UserFileKeeping, ASaveAsksBeforeReplacingAFileAnotherProgramChanged) {
  const std::string fn = SampleFile();
  std::string theirs = txtest::ReadFileBytesOrNone(fn);
  const std::string job = "Roof beam";
  ASSERT_NE(theirs.find(job), std::string::npos);
  theirs.replace(theirs.find(job), job.size(), "Roof beam as the other copy saved it");
  txtest::WriteFileBytes(fn, theirs);
  const std::string question = "Sample.txv has been changed by another program since it was opened. Replace it?";

  Win().SetPrjNotSaved(true);
  Forget();
  Messages().QueueAnswers({mrNo});
  Trigger("acFileSave");
  EXPECT_EQ(MessagesWith(question), 1) << ProgramComplaints();
  EXPECT_EQ(txtest::ReadFileBytesOrNone(fn), theirs);
  EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(fn)), "<no file>");
  EXPECT_TRUE(Win().PrjNotSaved());

  Forget();
  Messages().QueueAnswers({mrYes});
  Trigger("acFileSave");
  EXPECT_EQ(MessagesWith(question), 1);
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(ItemsInFile(txtest::ReadFileBytesOrNone(fn)), 9);
  EXPECT_EQ(txtest::ReadFileBytesOrNone(fn).find("as the other copy saved it"), std::string::npos);
  EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(fn)), theirs);

  // The file as this program wrote it: saved again without a question.
  Forget();
  Win().SetPrjNotSaved(true);
  Trigger("acFileSave");
  EXPECT_EQ(MessagesWith("changed by another program"), 0);
  EXPECT_FALSE(Win().PrjNotSaved());
  EXPECT_EQ(ProgramComplaints(), "");
}

// User Setup's "Copy to file ..." of a settings file onto a file the user keeps: it used to
// copy straight over it, so a full disk left the head of the settings file under the
// user's name, no backup and only "Copy failed". The chosen file is now saved as every
// file of the user is: its backup copy first, and the file whole until the copy replaces it.
TEST_F(UserFileKeeping, UserSetupCopyToFileKeepsTheChosenFileWhole) {
  const fs::path keep = Folder() / "keep.ini";
  const std::string old = "[mine]\r\nkept=1\r\n";
  txtest::WriteFileBytes(keep, old);
  const std::string source = UserIniFileName();
  ASSERT_GT(txtest::ReadFileBytesOrNone(source).size(), old.size() + 8);
  TSetupDlg::SetCopyTargetAsker([&keep](QWidget*, const QString&) { return QString::fromStdString(keep.string()); });
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "disk full" : "room again");
    // The settings file as the copy found it: closing the dialog saves the settings again,
    // with the clock's time in them.
    std::string copied;
    Forget();
    OpenModal([&] { Trigger("acUserSetup"); }, QStringLiteral("user_setup_copy_to_file"), [&](QWidget* w) {
      auto* dlg = dynamic_cast<TSetupDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      if (full) {
        // Room for the backup's copy of keep.ini, none for the settings file.
        txtest::ScopedFileSizeLimit limit(old.size() + 4);
        dlg->CopyFile(TSetupFileField::UserIni);
      } else {
        dlg->CopyFile(TSetupFileField::UserIni);
        copied = txtest::ReadFileBytesOrNone(source);
      }
      dlg->reject();
    });
    EXPECT_EQ(txtest::ReadFileBytesOrNone(BackupFileName(keep.string())), old);
    EXPECT_EQ(TemporaryFiles(Folder()), "");
    if (full) {
      EXPECT_EQ(txtest::ReadFileBytesOrNone(keep), old) << "the user's file was lost or cut";
      EXPECT_EQ(MessagesWith("Copy failed"), 1) << ProgramComplaints();
      EXPECT_EQ(MessagesWith("File too large"), 1) << ProgramComplaints();
    } else {
      EXPECT_EQ(txtest::ReadFileBytesOrNone(keep), copied);
      EXPECT_EQ(ProgramComplaints(), "");
    }
  }
  TSetupDlg::SetCopyTargetAsker({});
}

// Every command of the program, watched at the file system (what reached the kernel,
// whoever made it): no file is ever written under its own name, each arrives whole by a
// rename over it. The commands are found as the user finds them (CommandSweep.h): every line
// of the main window's menus and tool bar with each sheet window active, every line
// and button of each window and dialog they bring up, and so on; a save dialog is given a new
// name in the session's folder, every box is answered with its button that goes ahead (Yes,
// OK), and a command that made a file so is run again over it. Save writes the QA file too.
// The session's folder and the settings' are watched.
TEST_F(UserFileKeeping, NoCommandWritesAFileUnderItsOwnName) {
  // The program's own file dialogs, not the answers the other tests give.
  TextPageFileDialogs() = keptTextDialogs_;
  TObjectPageWindow::SetFileAsker({});
  auto plainSession = [this] {
    Win().Options().SaveDialogAnswer = {};
    AppSettings.QAINIFile = true;
  };
  plainSession();
  Messages().GoAhead(true);
  txtest::SweepHooks hooks;
  hooks.main = [this]() -> QMainWindow* { return &Win(); };
  hooks.area = [this] { return Win().MdiArea(); };
  hooks.fresh = [this, plainSession] {
    Restart({QString::fromStdString(SampleFile())});
    plainSession();
  };
  hooks.idle = [] { return Idle(); };
  hooks.folder = Folder();
  hooks.depth = 4;
  txtest::WriteWatch watch({Folder(), fs::path(UserIniFileName()).parent_path()});
  ASSERT_TRUE(watch.Watching());
  txtest::CommandSweep sweep(hooks);
  std::vector<txtest::SweepRun> madeFiles;
  std::set<std::string> wrote;  // the last captions of the ways that wrote something
  std::string lost, notMade;
  int lostCount = 0;
  sweep.Run(
      [&] {
        // What a way before copied is not there to paste.
        QApplication::clipboard()->clear();
        watch.Forget();
        Forget();
      },
      [&](const txtest::SweepRun& run) {
        const std::string way = txtest::WayText(run.way);
        EXPECT_EQ(watch.WrittenInPlace(), "") << way << ": written under its own name";
        if (!run.way.empty() && !watch.Seen().empty()) wrote.insert(run.way.back().label);
        if (!run.reached) {
          ++lostCount;
          lost += way + "\n";
        }
        bool made = !run.answered.empty();
        for (const fs::path& f : run.answered)
          if (watch.Seen().find(f.string() + "\n") == std::string::npos) {
            made = false;
            notMade += way + " -> " + f.filename().string() + "\n";
          }
        if (made) madeFiles.push_back(run);
      });
  for (const txtest::SweepRun& first : madeFiles) {
    const std::string way = txtest::WayText(first.way);
    watch.Forget();
    Forget();
    sweep.Again(first);
    EXPECT_EQ(watch.WrittenInPlace(), "") << way << ", over the file it made: written under its own name";
  }
  AppSettings.QAINIFile = false;
  Messages().GoAhead(false);
  RecordProperty("ways", sweep.WaysRun());
  RecordProperty("lost", lostCount);

  // The sweep reached the commands known to write the user's files (an oracle of its own: a
  // sweep that stopped short would pass on the rest).
  for (const char* command : {"Save", "Save As ...", "Export to Polvane XML file ...", "Save copy as...",
                              "Export to text file ...", "Save as HTML file", "Save as PNG file", "PDF file ...",
                              "Export", "Save text to disk", "Copy to file ..."})
    EXPECT_EQ(wrote.count(command), 1u) << command << " was not driven to a write";
  // A way is lost when what it reached the first time is not there when it is run again: a
  // line of the recent files (the list changes as ways save), the project manager's Paste
  // (what an earlier way cut or copied), a help page beside a dialog still being laid out.
  EXPECT_LT(lostCount * 10, sweep.WaysRun()) << lost;
  EXPECT_EQ(notMade, "") << "a command given a name to save to made no file there";
}
