// The small dialogs of the shell: the initials, the project-field names, the copy
// allocations, the calendar, "Exit?", "Start here" and the new-project hint. Each is drawn to
// a picture in the build folder.
#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PictureFolder.h"
#include "core/UserMessages.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/gui/CalendarForm.h"
#include "shell/gui/ExitPrompt.h"
#include "shell/gui/FieldNamesAndAllocations.h"
#include "shell/gui/InitialsDlg.h"
#include "shell/gui/StartTaskDialog.h"
#include "shell/gui/TextListDlg.h"
#include "support/EachRow.h"

namespace {

// Puts each picture under the shell-render folder that txtest::PictureFolder gives, so every
// dialog picture lands in one place in the build folder.
QString Picture(const char* name) { return txtest::PictureFolder("shell-render") + "/" + name; }

// Settles before grabbing so layout and painting have run and the picture shows the finished
// dialog. A failed save is only an EXPECT carrying the file name, so the checks that follow still
// run.
void Save(QWidget& w, const char* name) {
  w.show();
  txtest::Settle();
  EXPECT_TRUE(w.grab().save(Picture(name))) << name;
}

// Runs `act` on the modal dialog once its event loop runs.
void WhenModal(std::function<void(QWidget*)> act) {
  // A zero-time single shot runs only when an event loop next turns. Called just before a blocking
  // call such as EditInitials, it fires inside that dialog's own exec loop, so the modal widget
  // exists by then. An ASSERT here leaves only the lambda, not the test.
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    act(w);
  });
}

// Sends only a press, delivered at once to the widget without the focus chain. The key code comes
// from the capital and the text from the typed character, so 'm' arrives as Qt::Key_M with text
// "m", which lets the dialog's filter see the real case.
void Type(QWidget* w, const QString& text) {
  for (const QChar ch : text) {
    // Printable ASCII keys have the code of their capital.
    QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(w, &press);
  }
}

// Return carries "\r" as its text, as a real Enter press does; other keys, such as Escape, carry
// no text.
void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
  QApplication::sendEvent(w, &press);
}

// Records what is posted to the main window.
class PostLog : public txp::MessageDispatcher {
 public:
  // Each received message id paired with its first parameter; the second parameter is not kept.
  std::vector<std::pair<TMessageId, std::intptr_t>> Got;
  // Registers itself as the main window so messages posted by the dialogs reach Received. The
  // destructor discards anything still queued before unregistering, so no post is left waiting for
  // a window that has gone.
  PostLog() { SetMainWindow(this); }
  ~PostLog() override {
    txp::DiscardPostedMessages();
    SetMainWindow(nullptr);
  }
  // Posting is not delivered at once, so the queue is pumped first. Clearing afterwards means each
  // table row compares only what its own dialog posted.
  std::vector<std::pair<TMessageId, std::intptr_t>> Take() {
    txp::PumpPostedMessages();
    auto out = Got;
    Got.clear();
    return out;
  }

 protected:
  void Received(TMessageId msg, txp::TMsgParam w, txp::TMsgParam) override { Got.emplace_back(msg, w); }
};

// ---- Initials ----

TEST(InitialsDlg, TypingIsFilteredAndTheDigitKeysChooseTheStatus) {
  // Captures every message the dialog raises instead of showing it; the last check expects none at
  // all for valid typing.
  RecordingUserMessages messages;
  // "?JB" with status 1: the edit shows "JB", and status 1 checks StatusButton(1), the second
  // choice.
  TInitialDlg dlg("?JB", 1, nullptr);
  dlg.show();
  txtest::Settle();
  EXPECT_EQ(dlg.windowTitle().toStdString(), "USER INITIALS");
  EXPECT_EQ(dlg.Edit()->text().toStdString(), "JB") << "shown without the \"?\"";
  EXPECT_TRUE(dlg.StatusButton(1)->isChecked());
  EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);

  dlg.Edit()->clear();
  Type(dlg.Edit(), QStringLiteral("mcdonald"));
  // "mcdonald" is reshaped as it is typed and capped at four characters, so the text is "McDO"
  // with the cursor after the fourth character.
  EXPECT_EQ(dlg.Edit()->text().toStdString(), "McDO");
  EXPECT_EQ(dlg.Edit()->cursorPosition(), 4);
  dlg.Edit()->clear();
  // Digit n selects StatusButton(n - 1) instead of being typed: "3" checks index 2, and the later
  // "1" checks index 0.
  Type(dlg.Edit(), QStringLiteral("a.3b"));
  // "3" chose the third status and was not typed; "." was dropped.
  EXPECT_EQ(dlg.Edit()->text().toStdString(), "AB");
  EXPECT_TRUE(dlg.StatusButton(2)->isChecked());
  Type(dlg.Edit(), QStringLiteral("1"));
  EXPECT_TRUE(dlg.StatusButton(0)->isChecked());
  EXPECT_EQ(dlg.Edit()->text().toStdString(), "AB");
  EXPECT_TRUE(dlg.grab().save(Picture("initials_dialog.png")));

  // Escape does not end the dialog: it has no Cancel.
  Key(dlg.Edit(), Qt::Key_Escape);
  EXPECT_TRUE(dlg.isVisible());
  // Nor does closing the window while the initials cannot be used.
  dlg.Edit()->setText(QStringLiteral("ZZZ"));
  // Close is refused for "ZZZ" and again for an empty edit, so the dialog stays up until valid
  // initials are entered.
  EXPECT_FALSE(dlg.close());
  dlg.Edit()->clear();
  EXPECT_FALSE(dlg.close());
  EXPECT_TRUE(dlg.isVisible());
  Type(dlg.Edit(), QStringLiteral("ab"));
  Key(dlg.Edit(), Qt::Key_Return);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // Status() is 0 because the last digit typed was "1".
  EXPECT_EQ(dlg.Initials(), "AB");
  EXPECT_EQ(dlg.Status(), 0);
  EXPECT_TRUE(messages.Log().empty());
}

// Starts empty with status 2. Enter stays silent, but OK reports the missing initials, so only the
// button gives feedback.
TEST(InitialsDlg, EmptyOrRefusedInitialsAreAskedForAgain) {
  RecordingUserMessages messages;
  TInitialDlg dlg("", 2, nullptr);
  dlg.show();
  txtest::Settle();
  // Enter with nothing typed does nothing; OK says what is missing.
  Key(dlg.Edit(), Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_TRUE(messages.Log().empty());
  dlg.OkButton()->click();
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "You must enter your initials");

  // Typed lower case but shown as "ZZZ"; it is refused with an error task box, while "ZZA" below
  // is accepted.
  Type(dlg.Edit(), QStringLiteral("zzz"));
  EXPECT_EQ(dlg.Edit()->text().toStdString(), "ZZZ");
  dlg.OkButton()->click();
  EXPECT_TRUE(dlg.isVisible()) << "ZZZ is never taken into use";
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Change initials error: Invalid initials");

  dlg.Edit()->clear();
  Type(dlg.Edit(), QStringLiteral("zza"));
  dlg.OkButton()->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.Initials(), "ZZA");
}

// EditInitials runs the dialog modally and writes the initials and status back through its
// references, and only on acceptance. The WhenModal step must be queued before the call that
// blocks.
TEST(InitialsDlg, EditInitialsTakesTheAnswerOver) {
  RecordingUserMessages messages;
  std::string initials = "?AB";
  int status = 1;
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TInitialDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Edit()->text().toStdString(), "AB");
    // ZZZ first: refused, the dialog stays; then good initials.
    dlg->Edit()->setText(QStringLiteral("ZZZ"));
    dlg->OkClick();
    ASSERT_TRUE(dlg->isVisible());
    dlg->Edit()->setText(QStringLiteral("KJ"));
    dlg->StatusButton(2)->setChecked(true);
    dlg->OkClick();
  });
  EXPECT_TRUE(EditInitials(nullptr, initials, status));
  EXPECT_EQ(initials, "KJ");
  EXPECT_EQ(status, 2);
  // The refused ZZZ attempt still leaves its message in the record even though the dialog finally
  // accepted.
  EXPECT_TRUE(messages.Contains("Invalid initials"));
}

// ---- Project-field names and copy allocations ----

TEST(TextListDialogs, FieldNamesAreTakenOverOnOkOnly) {
  std::array<std::string, 4> captions = {"Site address", "Job", "Client", "Job number"};
  {
    // Built inside a block so this dialog is destroyed before the modal runs below find the active
    // modal widget.
    std::unique_ptr<TTextListDlg> dlg(MakePrjFieldNamesDlg(nullptr, captions));
    Save(*dlg, "project_field_names_dialog.png");
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Project field names");
    EXPECT_EQ(dlg->Edit(3)->text().toStdString(), "Job number");
    // The 30-character limit is why the 40 x's set below come back as exactly 30.
    EXPECT_EQ(dlg->Edit(0)->maxLength(), 30);
  }
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TTextListDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->Edit(1)->setText(QStringLiteral("Contract"));
    dlg->CancelButton()->click();
  });
  // Cancel leaves the array untouched even though an edit was changed in the dialog.
  EXPECT_EQ(EditPrjFieldNames(nullptr, captions), mrCancel);
  EXPECT_EQ(captions[1], "Job");
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TTextListDlg*>(w);
    ASSERT_NE(dlg, nullptr);
    dlg->Edit(1)->setText(QStringLiteral("Contract"));
    dlg->Edit(3)->setText(QString(40, QLatin1Char('x')));
    dlg->OkButton()->click();
  });
  EXPECT_EQ(EditPrjFieldNames(nullptr, captions), mrOk);
  // Edits not touched keep their text; only index 1 and the truncated index 3 change.
  EXPECT_EQ(captions, (std::array<std::string, 4>{"Site address", "Contract", "Client", std::string(30, 'x')}));
}

TEST(TextListDialogs, AllocationsAreTakenOverOnOkOnly) {
  // Eight slots, the last five empty; every edit allows 20 characters, as the check on Edit(7)
  // shows.
  std::array<std::string, 8> allocations = {"File copy", "Client copy", "L.A. copy", "", "", "", "", ""};
  {
    std::unique_ptr<TTextListDlg> dlg(MakeAllocationsDlg(nullptr, allocations));
    Save(*dlg, "copy_allocations_dialog.png");
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Copy Allocations");
    EXPECT_EQ(dlg->Edit(2)->text().toStdString(), "L.A. copy");
    EXPECT_EQ(dlg->Edit(7)->maxLength(), 20);
  }
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TTextListDlg*>(w);
    dlg->Edit(0)->setText(QStringLiteral("Archive"));
    dlg->CancelButton()->click();
  });
  EXPECT_EQ(EditAllocations(nullptr, allocations), mrCancel);
  EXPECT_EQ(allocations[0], "File copy");
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TTextListDlg*>(w);
    // An empty slot can be filled, and on OK the other slots come back unchanged.
    dlg->Edit(3)->setText(QStringLiteral("Engineer's copy"));
    dlg->OkButton()->click();
  });
  EXPECT_EQ(EditAllocations(nullptr, allocations), mrOk);
  EXPECT_EQ(allocations[3], "Engineer's copy");
  EXPECT_EQ(allocations[0], "File copy");
}

// ---- Calendar ----

// The header shows each day's short name whole, in the font it is drawn in, whatever the
// desktop's language.
TEST(CalendarForm, TheDayNamesOfTheHeaderAreShownWhole) {
  // The default locale is set before the form is built, so the calendar takes that language's day
  // names. Each header must fit its text advance plus 4 pixels of margin.
  for (const QLocale& language : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::French, QLocale::France)}) {
    SCOPED_TRACE(language.name().toStdString());
    QLocale::setDefault(language);
    TCalendarForm form(nullptr, QDate(2026, 1, 31));
    form.show();
    QApplication::processEvents();
    // The calendar's inner table view; in its model, row 0 holds the day-name header with its own
    // font.
    auto* view = form.Calendar()->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    for (int c = 0; c < view->model()->columnCount(); ++c) {
      const QModelIndex head = view->model()->index(0, c);
      const QString name = head.data(Qt::DisplayRole).toString();
      const QFont font = qvariant_cast<QFont>(head.data(Qt::FontRole));
      const int need = QFontMetrics(font).horizontalAdvance(name) + 4;
      EXPECT_GE(view->columnWidth(c), need) << name.toStdString() << " is cut in a column of " << view->columnWidth(c);
    }
  }
  // Restores a fixed default so later tests do not inherit the last language in the loop.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST(CalendarForm, ButtonsAndKeysStepMonthsAndYearsAndTheCaptionFollows) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  // Starting on 31 January makes the first step land on a shorter month. 31 Jan becomes 28 Feb,
  // and every later step keeps day 28.
  TCalendarForm form(nullptr, QDate(2026, 1, 31));
  form.show();
  txtest::Settle();
  EXPECT_EQ(form.windowTitle().toStdString(), "JANUARY 2026");
  EXPECT_EQ(form.Calendar()->firstDayOfWeek(), Qt::Sunday);
  EXPECT_EQ(form.PrevYearButton()->toolTip().toStdString(), "Previous year [Ctrl+PgUp]");
  EXPECT_EQ(form.NextYearButton()->toolTip().toStdString(), "Next year [Ctrl+PgDn]");
  EXPECT_TRUE(form.grab().save(Picture("calendar.png")));

  // The keys reach the form before the calendar: the calendar's own paging does not also run.
  QWidget* target = form.Calendar()->focusProxy() != nullptr ? form.Calendar()->focusProxy() : form.Calendar();
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    QDate date;  // 31 Jan 2026 stepped by hand: no 31 February, so the end of the month
    const char* caption;
  } steps[] = {
      {Qt::Key_PageDown, Qt::NoModifier, QDate(2026, 2, 28), "FEBRUARY 2026"},
      {Qt::Key_PageDown, Qt::ControlModifier, QDate(2027, 2, 28), "FEBRUARY 2027"},
      {Qt::Key_PageUp, Qt::NoModifier, QDate(2027, 1, 28), "JANUARY 2027"},
      {Qt::Key_PageUp, Qt::ControlModifier, QDate(2026, 1, 28), "JANUARY 2026"},
      {Qt::Key_PageUp, Qt::NoModifier, QDate(2025, 12, 28), "DECEMBER 2025"},
  };
  for (const auto& s : steps) {
    QKeyEvent press(QEvent::KeyPress, s.key, s.mods);
    QApplication::sendEvent(target, &press);
    EXPECT_EQ(form.Date(), s.date) << s.caption;
    EXPECT_EQ(form.windowTitle().toStdString(), s.caption);
  }
  // Same as Ctrl+PgDn: from 28 December 2025 one year on gives 28 December 2026.
  form.NextYearButton()->click();
  EXPECT_EQ(form.Date(), QDate(2026, 12, 28));
  form.CloseButton()->click();
  EXPECT_FALSE(form.isVisible());
  QLocale::setDefault(QLocale::system());
}

// ShowCalendar returns a new non-modal form on every call. Each deletes itself on close, and
// Settle lets those deferred deletions run before `main` is destroyed.
TEST(CalendarForm, EachCallOpensANewCalendar) {
  QWidget main;
  main.resize(800, 600);
  main.show();
  TCalendarForm* a = ShowCalendar(&main);
  TCalendarForm* b = ShowCalendar(&main);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->isVisible());
  EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(a->testAttribute(Qt::WA_DeleteOnClose));
  a->close();
  b->close();
  txtest::Settle();
}

// ---- Exit? ----

TEST(ExitPrompt, YesWithDontAskTurnsThePromptOffAndNoKeepsTheFlag) {
  {
    TExitYNDialog dlg(QStringLiteral("Torvex 7"));
    Save(dlg, "exit_prompt.png");
    EXPECT_EQ(dlg.DontAskBox()->text().toStdString(), "Don't ask me again");
  }
  // The flag is cleared in one case only, Yes with the box ticked; No returns mrNo and keeps the
  // flag whatever the tick.
  const struct {
    bool yes, tick, flagAfter;
    int answer;
  } cases[] = {
      {true, true, false, mrYes},
      {true, false, true, mrYes},
      {false, true, true, mrNo},  // No keeps the program open and the setting as it was
      {false, false, true, mrNo},
  };
  // Each row queues its own modal step and then blocks in AskExit; flag starts true every time.
  txtest::EachRow(cases, [&](const auto& c) {
    bool flag = true;
    WhenModal([c](QWidget* w) {
      auto* dlg = qobject_cast<TExitYNDialog*>(w);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->windowTitle().toStdString(), "Torvex 7");
      dlg->DontAskBox()->setChecked(c.tick);
      (c.yes ? dlg->YesButton() : dlg->NoButton())->click();
    });
    EXPECT_EQ(AskExit(nullptr, "Torvex 7", flag), c.answer);
    EXPECT_EQ(flag, c.flagAfter) << c.yes << c.tick;
  });
}

// ---- Start here and the new-project hint ----

TEST(StartDialog, ThreeOrFourCommandsEachPostingItsChoice) {
  // Created first so it is the registered main window for every Start dialog run in this test.
  PostLog main;
  {
    // No file name gives three links. With a name, a fourth appears and link 2 becomes "Reload
    // <name>", pushing "Close this dialog" to index 3.
    TStartTaskDialog dlg(StartDialogSetup(""));
    Save(dlg, "start_dialog.png");
    ASSERT_EQ(dlg.CommandLinkCount(), 3);
    EXPECT_EQ(dlg.CommandLink(2)->text().remove('&').toStdString(), "Close this dialog");
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Start here");
    EXPECT_EQ(dlg.VerificationBox()->text().toStdString(), "Don't show this again");
    // The expander shows the longer help and its own caption changes.
    EXPECT_FALSE(dlg.ExpandedLabel()->isVisible());
    dlg.Expander()->click();
    EXPECT_TRUE(dlg.ExpandedLabel()->isVisible());
    // Mnemonic markers are stripped so the check compares only the visible caption.
    EXPECT_EQ(dlg.Expander()->text().remove('&').toStdString(), "Hide");
    txtest::Settle();
    EXPECT_TRUE(dlg.grab().save(Picture("start_dialog_expanded.png")));
  }
  {
    TStartTaskDialog dlg(StartDialogSetup("Mill Lane.txv"));
    Save(dlg, "start_dialog_reload.png");
    ASSERT_EQ(dlg.CommandLinkCount(), 4);
    EXPECT_EQ(dlg.CommandLink(2)->text().remove('&').toStdString(), "Reload Mill Lane.txv");
  }
  const struct {
    bool reload;
    int pressed;
    std::vector<std::pair<TMessageId, std::intptr_t>> posted;
  } cases[] = {
      {false, 0, {{wmOpenProject, 0}}},
      {false, 1, {{wmNewProject, 0}}},
      {false, 2, {}},  // Close this dialog
      {true, 2, {{wmOpenProject, 1}}},
      {true, 3, {}},
      {true, -1, {}},  // the window closed without a choice
  };
  // showAgain starts false and must come back true in every row: an unticked box keeps the dialog
  // on, whether a link was pressed or the window was closed.
  txtest::EachRow(cases, [&](const auto& c) {
    bool showAgain = false;
    const int pressed = c.pressed;
    WhenModal([pressed](QWidget* w) {
      auto* dlg = qobject_cast<TStartTaskDialog*>(w);
      ASSERT_NE(dlg, nullptr);
      if (pressed < 0)
        dlg->reject();
      else
        dlg->CommandLink(pressed)->click();
    });
    ShowStartDialog(nullptr, c.reload ? "Mill Lane.txv" : "", showAgain);
    // Take pumps the queue, so the posts made during ShowStartDialog are counted here; a rejected
    // dialog posts nothing.
    EXPECT_EQ(main.Take(), c.posted) << c.reload << " " << c.pressed;
    EXPECT_TRUE(showAgain);
  });
  // Ticking "Don't show this again" keeps the dialog away at the next start.
  bool showAgain = true;
  WhenModal([](QWidget* w) {
    auto* dlg = qobject_cast<TStartTaskDialog*>(w);
    dlg->VerificationBox()->setChecked(true);
    dlg->CommandLink(2)->click();
  });
  ShowStartDialog(nullptr, "", showAgain);
  EXPECT_FALSE(showAgain);
}

TEST(StartDialog, TheNewProjectHintTurnsItselfOff) {
  {
    TStartTaskDialog dlg(NewPrjHintSetup());
    Save(dlg, "new_project_hint.png");
    EXPECT_EQ(dlg.CommandLinkCount(), 0);
    ASSERT_NE(dlg.OkButton(), nullptr);
  }
  // showAgain starts equal to the tick, so each row proves the result is set from the box: an
  // unticked box gives true, a ticked one false.
  for (const bool tick : {false, true}) {
    bool showAgain = tick;
    WhenModal([tick](QWidget* w) {
      auto* dlg = qobject_cast<TStartTaskDialog*>(w);
      ASSERT_NE(dlg, nullptr);
      dlg->VerificationBox()->setChecked(tick);
      dlg->OkButton()->click();
    });
    ShowNewPrjHint(nullptr, showAgain);
    EXPECT_EQ(showAgain, !tick);
  }
}

}  // namespace
