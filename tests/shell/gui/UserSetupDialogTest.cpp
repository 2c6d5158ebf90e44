// The user setup dialog: both pages drawn to PNGs; values filled in come out unchanged;
// a preference and a settings-file location changed and OK pressed through the main window's
// command, the setting kept in the moved file; Cancel keeps everything; Check on a settings
// file; "View" replaces its own window only. Pictures go to the build folder's shell-render.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EventLoopWait.h"
#include "PictureFolder.h"
#include "PreparedSettings.h"
#include "TestEnvironment.h"
#include "core/UserMessages.h"
#include "core/files/Admin.h"
#include "core/files/Folders.h"
#include "core/queue/LineQueue.h"
#include "core/settings/FamilyIni.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/registry/MemIniFile.h"
#include "sheets/gui/Viewer.h"
#include "sheets/print/HeadingTemplate.h"
#include "shell/ShellFlags.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/UserSetupDialog.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SteelCatalogue.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;
using txtest::SpinUntil;

namespace {

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

TMainWinOptions UserRun() {
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  return options;
}

TUserSetupValues Awkward() {
  TUserSetupValues v;
  v.History = 5;
  v.AutoSave = 12;
  v.FlashTime = 1700;
  v.MakeBackups = false;
  v.TileCountText = "25";
  v.Reload = false;
  v.FullPath = false;
  v.ApplyCloses = true;
  v.EditFollows = false;
  v.MultSectDesc = "2 No.";
  v.HeadingName = "Office";
  v.ExitPrompt = false;
  v.Advance = true;
  v.StlGradeNamePref = 2;
  v.InvertBMDiag = true;
  v.DefStlGrade = 0;
  v.SteelSecs = "UC";
  v.UseEnterEsc = true;
  v.SteelDataFile = "/data/Steel Sections.dta";
  v.TimberData = "DEFAULT";
  v.HelpFile = "/prog/help";
  v.StdNotesFile = "/home/eng/StdNotes.dat";
  v.MasterIniFile = "/etc/older/Torvex_Apps.ini";
  v.UserIniFile = "/home/eng/Torvex_Apps.ini";
  v.PrjExtn = "txv;prj";
  v.SetupLog = "/nowhere/setup.log";
  return v;
}

// Runs action once the user setup dialog is the modal window.
void WhenDialogShows(std::function<void(TSetupDlg*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    if (auto* dlg = dynamic_cast<TSetupDlg*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      action(dlg);
    }
  });
  timer->start();
}

class UserSetupDialog : public ::testing::Test {
 protected:
  // The family boxes come from the steel data file read; each test starts without one.
  void SetUp() override {
    ResetShellFlags();
    savedCodes_ = SecTypesInFile;
    SecTypesInFile.clear();
  }
  void TearDown() override {
    SecTypesInFile = savedCodes_;
    SetIsAdminOverride(std::nullopt);
    ResetShellFlags();
  }
  RecordingUserMessages messages_;
  std::string savedCodes_;
};

}  // namespace

TEST_F(UserSetupDialog, BothPagesShowWhatWasFilledInAndGiveItBack) {
  SetIsAdminOverride(false);
  HeadingNames() = {"Default", "Office"};
  TSetupDlg dlg;
  const TUserSetupValues v = Awkward();
  dlg.Fill(v);
  dlg.resize(dlg.sizeHint());
  dlg.show();
  txtest::Settle();
  const QString folder = txtest::PictureFolder("shell-render");
  EXPECT_TRUE(dlg.grab().save(folder + "/user_setup_preferences.png"));
  dlg.Pages()->setCurrentIndex(1);
  txtest::Settle();
  EXPECT_TRUE(dlg.grab().save(folder + "/user_setup_files.png"));

  EXPECT_EQ(dlg.windowTitle(), "Torvex 7 User Setup");
  // Without a steel data file there are no family boxes, and the choice stays.
  TUserSetupValues back = dlg.Values();
  EXPECT_EQ(back, v);
  // The setup log that is not there shows "None" and cannot be edited.
  EXPECT_EQ(dlg.Field(TSetupFileField::SetupLog)->text(), "None");
  EXPECT_FALSE(dlg.Field(TSetupFileField::SetupLog)->isEnabled());
  // Not an administrator: the master file and the associations are out of reach.
  EXPECT_FALSE(dlg.Field(TSetupFileField::MasterIni)->isEnabled());
  EXPECT_EQ(dlg.Field(TSetupFileField::MasterIni)->toolTip(),
            "You need to have Administrator privileges to change this entry");
  EXPECT_FALSE(dlg.RegisterButton()->isEnabled());
  EXPECT_EQ(dlg.RegisterButton()->toolTip(), "Associate txv and prj extensions with Torvex 7");
  EXPECT_TRUE(dlg.DelHeadingButton()->isEnabled());
  EXPECT_EQ(dlg.DelHeadingButton()->toolTip(), "Delete heading template Office");

  // "Del" is off while only one heading template exists.
  HeadingNames() = {"Default"};
  TUserSetupValues one = v;
  one.HeadingName = "Default";
  dlg.Fill(one);
  EXPECT_FALSE(dlg.DelHeadingButton()->isEnabled());
  HeadingNames().clear();
}

// The "V" button puts both settings files and the notes file in the default folders.
TEST_F(UserSetupDialog, MoveToDefaultPlacesKeepsTheNotesFileName) {
  TSetupDlg dlg;
  dlg.Fill(Awkward());
  dlg.MoveToDefaultPlaces();
  const TUserSetupValues v = dlg.Values();
  EXPECT_EQ(v.MasterIniFile, (fs::path(FamilyDataFolder()) / "Torvex_Apps.ini").string());
  EXPECT_EQ(v.UserIniFile, (fs::path(UserDataFolder()) / "Torvex_Apps.ini").string());
  EXPECT_EQ(v.StdNotesFile, (fs::path(UserDataFolder()) / "StdNotes.dat").string());
}

// Check removes the lines with no key, telling the count, singular and plural.
TEST_F(UserSetupDialog, CheckRemovesLinesWithoutAKey) {
  const fs::path dir = txtest::MakeTempDir("usersetupcheck");
  struct Case {
    const char* text;
    const char* told;
    const char* left;
  } cases[] = {
      {"[Torvex 7]\r\n=a\r\nHistory=4\r\n =b\r\n=c\r\n", "3 errors corrected", "[Torvex 7]\r\nHistory=4\r\n"},
      {"[Torvex 7]\r\n=a\r\nHistory=4\r\n", "1 error corrected", "[Torvex 7]\r\nHistory=4\r\n"},
      {"[Torvex 7]\r\nHistory=4\r\n", "No errors found", "[Torvex 7]\r\nHistory=4\r\n"},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.told);
    const std::string file = (dir / "user.ini").string();
    txtest::WriteFileBytes(file, c.text);
    TSetupDlg dlg;
    TUserSetupValues v = Awkward();
    v.UserIniFile = file;
    dlg.Fill(v);
    messages_.Clear();
    dlg.CheckFile(TSetupFileField::UserIni);
    ASSERT_EQ(messages_.Dialogs().size(), 1u);
    EXPECT_EQ(messages_.Dialogs()[0].message, c.told);
    EXPECT_EQ(txtest::ReadFileBytes(file), c.left);
  });
}

// Through the main window: a preference and the per-user settings file changed, OK pressed:
// the setting is in force, the settings file has moved, and the follow-up saved the setting
// into it.
TEST_F(UserSetupDialog, OkThroughTheCommandKeepsTheSettingInTheMovedFile) {
  PreparedSettings settings;
  const fs::path moved = fs::path(UserIniFileName()).parent_path() / "moved";
  TMainWin win(UserRun());
  win.resize(1000, 700);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  bool ran = false;
  WhenDialogShows([&](TSetupDlg* dlg) {
    ran = true;
    dlg->HistoryEdit()->setValue(4);
    dlg->Field(TSetupFileField::UserIni)->setText(QString::fromStdString(moved.string()));
    dlg->OkButton()->click();
  });
  win.Action("acUserSetup")->trigger();
  ASSERT_TRUE(SpinUntil([&] { return ran && Idle(); }));
  EXPECT_EQ(AppSettings.HistorySetting, 4);
  EXPECT_EQ(UserIniFileName(), moved.string() + ".ini");
  txp::TMemIniFile ini{fs::path(moved.string() + ".ini")};
  EXPECT_EQ(ini.ReadString("Torvex 7", "History", "(absent)"), "4");

  // View of the per-user file twice, then of the master file: one window each.
  TSetupDlg dlg(&win);
  dlg.Fill(GatherUserSetup());
  dlg.ViewFile(TSetupFileField::UserIni);
  dlg.ViewFile(TSetupFileField::UserIni);
  dlg.ViewFile(TSetupFileField::MasterIni);
  txtest::Settle();
  int user = 0, master = 0;
  for (TViewer* v : TViewer::All()) {
    if (v->Tag() == SetupViewPlace(TSetupFileField::UserIni).WinNo) ++user;
    if (v->Tag() == SetupViewPlace(TSetupFileField::MasterIni).WinNo) ++master;
  }
  EXPECT_EQ(user, 1);
  EXPECT_EQ(master, 1);
  EXPECT_TRUE(win.grab().save(txtest::PictureFolder("shell-render") + "/user_setup_views.png"));
  win.close();
}

// Cancel leaves every setting as it was, the default steel grade included.
TEST_F(UserSetupDialog, CancelChangesNothing) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
  const TUserSetupValues before = GatherUserSetup();
  bool ran = false;
  WhenDialogShows([&](TSetupDlg* dlg) {
    ran = true;
    dlg->HistoryEdit()->setValue(1);
    dlg->GradeNameBox()->setCurrentIndex(3);
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
      if (b->text() == "Ca&ncel") b->click();
  });
  win.Action("acUserSetup")->trigger();
  ASSERT_TRUE(SpinUntil([&] { return ran && Idle(); }));
  EXPECT_EQ(GatherUserSetup(), before);
  win.close();
}

// One box per family of the data file; the ticks are the families of "Steel secs", and the
// boxes ticked give the codes back in file order.
TEST_F(UserSetupDialog, SteelFamilyBoxesFollowTheDataFile) {
  SecTypesInFile = "BCPR";  // UB, UC, PFC, RHS
  {
    TSetupDlg dlg;
    TUserSetupValues v = Awkward();
    v.SteelSecs = "RB";
    dlg.Fill(v);
    ASSERT_EQ(dlg.SectionBoxes().size(), 4u);
    const char* captions[] = {"UB", "UC", "PFC", "RHS"};  // the designation in force, not yet Advance
    const bool ticked[] = {true, false, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(dlg.SectionBoxes()[i]->text().toStdString(), captions[i]);
      EXPECT_EQ(dlg.SectionBoxes()[i]->isChecked(), ticked[i]) << i;
    }
    dlg.SectionBoxes()[1]->setChecked(true);
    dlg.SectionBoxes()[3]->setChecked(false);
    EXPECT_EQ(dlg.Values().SteelSecs, "BC");
    dlg.show();
    txtest::Settle();
    EXPECT_TRUE(dlg.grab().save(txtest::PictureFolder("shell-render") + "/user_setup_steel_families.png"));
  }
}

// With "Dialogs handle Enter/Esc" ticked Enter closes the dialog with OK; without it Enter
// presses nothing, least of all "Del" or "Create desktop shortcut".
TEST_F(UserSetupDialog, EnterPressesOkOnlyWhenAskedFor) {
  HeadingNames() = {"Default", "Office"};
  for (const bool enterEsc : {false, true}) {
    SCOPED_TRACE(enterEsc);
    TSetupDlg dlg;
    TUserSetupValues v = Awkward();
    v.UseEnterEsc = enterEsc;
    dlg.Fill(v);
    dlg.show();
    txtest::Settle();
    messages_.Clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &enter);
    txtest::Settle();
    EXPECT_EQ(dlg.result() == QDialog::Accepted, enterEsc);
    EXPECT_EQ(messages_.BoxCount(), 0u);
    // Ticking the box gives OK its role at once.
    dlg.CheckBox("UseEnterEsc")->setChecked(true);
    EXPECT_TRUE(dlg.OkButton()->isDefault());
  }
  HeadingNames().clear();
}
