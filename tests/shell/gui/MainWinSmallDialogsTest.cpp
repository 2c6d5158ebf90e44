// The main window's lines that open the small shell dialogs: Project Field Names and Copy
// Allocations (Configuration), Calendar (Miscellaneous), and "Exit?" when the window closes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EventLoopWait.h"
#include "PreparedSettings.h"
#include "core/items/ItemFactory.h"
#include "core/project/ProjectContext.h"
#include "core/queue/LineQueue.h"
#include "core/settings/CopyAllocationsOwner.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/ShellFlags.h"
#include "shell/gui/CalendarForm.h"
#include "shell/gui/ExitPrompt.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/TextListDlg.h"
#include "shell/settings/SettingsVars.h"

using txtest::SpinUntil;

namespace {

bool Idle() { return CmdQueue != nullptr && QueueSkipBlanks() == 0 && !Busy(); }

TMainWinOptions UserRun() {
  TMainWinOptions options;
  options.DisclaimerAnswer = [] { return static_cast<int>(mrOk); };
  options.SaveDialogAnswer = [](const std::string&, const std::string&) { return std::string(); };
  return options;
}

// Runs `act` on the next modal dialog, once it is up (the window may ask after other
// queued work).
void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start(5);
}

class MainWinSmallDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    ClearItemKinds();
  }
  void TearDown() override {
    SetCopyAllocationsOwner({});
    ClearItemKinds();
    ResetShellFlags();
  }
  RecordingUserMessages messages;
};

TEST_F(MainWinSmallDialogs, FieldNamesAllocationsAndCalendarFromTheMenus) {
  PreparedSettings settings;
  TMainWin win(UserRun());
  win.resize(1000, 700);
  win.show();
  ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));

  // Project Field Names: Cancel keeps the captions, OK takes them over.
  const std::string first = PrjFieldCaption(1);
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TTextListDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->Edit(0)->setText(QStringLiteral("Plot"));
    dlg->CancelButton()->click();
  });
  win.Action("mngPRJFieldNames")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(PrjFieldCaption(1), first);
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TTextListDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->Edit(0)->setText(QStringLiteral("Plot"));
    dlg->OkButton()->click();
  });
  win.Action("mngPRJFieldNames")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(AppSettings.PrjFieldCaptions[0], "Plot");
  EXPECT_EQ(PrjFieldCaption(1), "Plot");

  // The page-heading template in use keeps the copy allocations.
  ASSERT_TRUE(CopyAllocationsKept());
  EXPECT_EQ(CopyAllocationsOwner().Get()[0], "File copy");
  // Copy Allocations: with nobody keeping them the line says so and opens nothing.
  SetCopyAllocationsOwner({});
  messages.Clear();
  win.Action("mngCopyAllocations")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_TRUE(messages.Contains("copy allocations cannot be kept"));
  // With a keeper the edited allocations go back to it on OK.
  TCopyAllocations kept = {"File copy", "Client copy", "L.A. copy", "", "", "", "", ""};
  int sets = 0;
  SetCopyAllocationsOwner({[&kept] { return kept; },
                           [&kept, &sets](const TCopyAllocations& a) {
                             kept = a;
                             ++sets;
                           }});
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TTextListDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Edit(1)->text().toStdString(), "Client copy");
    dlg->Edit(3)->setText(QStringLiteral("Site copy"));
    dlg->OkButton()->click();
  });
  win.Action("mngCopyAllocations")->trigger();
  ASSERT_TRUE(SpinUntil(Idle));
  EXPECT_EQ(sets, 1);
  EXPECT_EQ(kept[3], "Site copy");
  EXPECT_EQ(kept[0], "File copy");

  // Calendar: a new calendar window each time, none of them modal.
  win.Action("acCalendar")->trigger();
  win.Action("acCalendar")->trigger();
  EXPECT_EQ(win.findChildren<TCalendarForm*>().size(), 2);
  for (TCalendarForm* c : win.findChildren<TCalendarForm*>()) {
    EXPECT_TRUE(c->isVisible());
    c->close();
  }
  win.close();
}

TEST_F(MainWinSmallDialogs, ExitPromptNoKeepsTheWindowYesWithDontAskTurnsItOff) {
  PreparedSettings settings;
  {
    TMainWin win(UserRun());
    win.resize(1000, 700);
    win.show();
    ASSERT_TRUE(SpinUntil([] { return FirstActivationDone && Idle(); }));
    // The user has asked for the prompt.
    AppSettings.ExitPrompt = true;

    WhenModal([](QWidget* w) {
      auto* dlg = qobject_cast<TExitYNDialog*>(w);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->windowTitle().toStdString(), "Torvex 7");
      dlg->DontAskBox()->setChecked(true);
      dlg->NoButton()->click();
    });
    EXPECT_FALSE(win.close());
    EXPECT_TRUE(win.isVisible());
    EXPECT_TRUE(AppSettings.ExitPrompt);

    WhenModal([](QWidget* w) {
      auto* dlg = qobject_cast<TExitYNDialog*>(w);
      ASSERT_NE(dlg, nullptr);
      dlg->DontAskBox()->setChecked(true);
      dlg->YesButton()->click();
    });
    EXPECT_TRUE(win.close());
    EXPECT_FALSE(AppSettings.ExitPrompt);
  }
  EXPECT_EQ(settings.Saved("Exit Prompt"), "0");
}

}  // namespace
