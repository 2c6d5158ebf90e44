// Help from every dialog on a desktop with no opener (as under a bare window manager): F1
// and the dialog's Help button show the dialog's topic in the program's own page window, as
// the Help menu shows its pages; the desktop is asked once whether it can open a file and
// the answer is remembered. The dialogs are reached the way the user reaches them, from the
// main window's menus and the items' sheet windows. Pictures are help_*.
#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ItemEditorCases.h"
#include "ItemSession.h"
#include "core/gui/HelpKey.h"
#include "core/gui/QtShellServices.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "steel/gui/ColumnEditDialog.h"
#include "timber/gui/PostEditDialog.h"

namespace {

// The help pages on screen: the file each visible page window shows, one a line.
std::string HelpPagesShown() {
  std::string out;
  for (QWidget* top : QApplication::allWidgets())
    if (auto* v = qobject_cast<THtmlPageViewer*>(top); v != nullptr && v->isVisible() && !v->FileShown().empty())
      out += v->FileShown() + "\n";
  return out;
}

bool ShowsTopic(int topic) {
  return HelpPagesShown().find("/help/" + std::to_string(topic) + ".html") != std::string::npos;
}

// Closes every help page window (the project's own pages stay), so that the next topic is
// seen afresh.
void CloseHelpPages() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* v = qobject_cast<THtmlPageViewer*>(w); v != nullptr && v->isVisible() && !v->FileShown().empty())
      v->Frame()->close();
  txtest::Settle();
}

// F1 as the keyboard sends it, to the widget that has the focus in window.
void PressF1(QWidget* window) {
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  target->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  txtest::Settle();
}

}  // namespace

class DialogHelp : public ItemSession {
 protected:
  void SetUp() override {
    asked_ = 0;
    InstallQtShellServices();
    // A desktop with no opener: every file it is handed stays unopened.
    SetDesktopUrlOpener([this](const QUrl& url) {
      if (url.isLocalFile()) ++asked_;
      return false;
    });
    ItemSession::SetUp();
  }
  void TearDown() override {
    CloseHelpPages();
    ItemSession::TearDown();
    SetDesktopUrlOpener({});
    SetShellOpenHook(nullptr);
  }

  // F1, then the Help button (when the window has one), each show topic in a page window.
  void HelpShowsTopic(QWidget* window, int topic, const QString& picture) {
    CloseHelpPages();
    PressF1(window);
    EXPECT_TRUE(ShowsTopic(topic)) << "F1 showed:\n" << HelpPagesShown() << "not topic " << topic;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* v = qobject_cast<THtmlPageViewer*>(w); v != nullptr && v->isVisible() && !v->FileShown().empty())
        Picture(v->Frame(), picture);
    CloseHelpPages();
    if (QAbstractButton* help = HelpButtonOf(window)) {
      help->click();
      txtest::Settle();
      EXPECT_TRUE(ShowsTopic(topic)) << "Help showed:\n" << HelpPagesShown() << "not topic " << topic;
      CloseHelpPages();
    }
    EXPECT_EQ(ProgramComplaints(), "");
  }

  int asked_ = 0;
};

TEST_F(DialogHelp, ADialogOpenedFromAnEditorShowsItsTopicOverIt) {
  // The section chooser, modal over the column dialog, and the standard timber dimensions
  // over the post dialog.
  Sheet("6: COLUMN CHECK");
  Trigger("acEdit");
  TStanchEditDlg* column = TStanchEditDlg::Open();
  ASSERT_NE(column, nullptr);
  column->Pages()->setCurrentIndex(1);
  txtest::Settle();
  EXPECT_EQ(OpenModal([&] { column->SectionButton()->click(); }, QStringLiteral("help_dialog_section_chooser"),
                      [&](QWidget* w) {
                        HelpShowsTopic(w, 100027, QStringLiteral("help_page_100027"));
                        qobject_cast<QDialog*>(w)->reject();
                      }),
            "TSectionChooser");
  column->Pages()->setCurrentIndex(0);
  column->close();
  txtest::Settle();
  Sheet("7: TIMBER POST");
  Trigger("acEdit");
  TPostEditDlg* post = TPostEditDlg::Open();
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(OpenModal([&] { post->StdDimsButton()->click(); }, QStringLiteral("help_dialog_std_dims"),
                      [&](QWidget* w) {
                        HelpShowsTopic(w, 100029, QStringLiteral("help_page_100029"));
                        qobject_cast<QDialog*>(w)->reject();
                      }),
            "TStdTimDimDlg");
  post->close();
  txtest::Settle();
}

TEST_F(DialogHelp, TheItemEditorsShowTheirTopicAndStayOpen) {
  // F1 in the beam, column and post dialogs shows a help page beside the dialog, and the
  // dialog stays open with what the user typed (the page is not a sheet that takes the edit
  // elsewhere).
  for (const TItemEditorCase& c : ItemEditorCases()) {
    SCOPED_TRACE(c.sheet);
    ASSERT_NE(Sheet(c.sheet), nullptr);
    Trigger("acEdit");
    QPointer<QDialog> dialog = c.open();
    ASSERT_FALSE(dialog.isNull());
    CloseHelpPages();
    // The dialog a third of the way down the screen: the page beside it stays whole on the
    // screen (on a laptop's 768 pixels a window level with the dialog ran off the bottom).
    const QRect screen = dialog->screen()->availableGeometry();
    dialog->move(dialog->x(), screen.top() + screen.height() / 3);
    txtest::Settle();
    PressF1(dialog);
    if (c.topic != 0)
      EXPECT_TRUE(ShowsTopic(c.topic)) << HelpPagesShown();
    else
      EXPECT_FALSE(HelpPagesShown().empty());
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<THtmlPageViewer*>(w) != nullptr && w->isVisible()) {
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height() << " is not whole on the screen";
        Picture(w, QString("help_beside_%1").arg(c.name));
      }
    // Escape in the help window closes it and leaves the dialog as it was.
    QList<QPointer<THtmlPageViewer>> helps;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<THtmlPageViewer*>(w); v != nullptr && v->isVisible() && !v->FileShown().empty())
        helps << v;
    for (const QPointer<THtmlPageViewer>& help : helps)
      if (THtmlPageViewer* v = help.data()) {
        v->activateWindow();
        txtest::Settle();
        QWidget* target = QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == v
                              ? QApplication::focusWidget()
                              : v;
        QTest::keyClick(target, Qt::Key_Escape);
        txtest::Settle();
        EXPECT_TRUE(help.isNull() || !help->isVisible()) << "Escape did not close the help window";
      }
    ASSERT_FALSE(dialog.isNull()) << "the editor was closed by its help";
    EXPECT_TRUE(dialog->isVisible());
    CloseHelpPages();
    ASSERT_FALSE(dialog.isNull());
    dialog->close();
    txtest::Settle();
  }
  EXPECT_EQ(ProgramComplaints(), "");
}

// Every dialog of the menus that has a help topic, opened by its menu line: F1 and its Help
// button show the topic in the program's own page window, and Return presses its main action
// (its default button is never Help).
TEST_F(DialogHelp, EveryMenuDialogShowsItsTopicAndReturnIsItsMainAction) {
  Win().Options().PrjDetailsAnswer = [](TPrjDetailsDlg& dlg) { return dlg.exec(); };
  struct TCase {
    const char* action;
    int topic;
  };
  const TCase cases[] = {
      {"acPrjInfo", 100009},        {"mnpImport", 100013},     {"mngPRJFieldNames", 100044},
      {"mngCopyAllocations", 100045}, {"acLibrary", 100046},     {"acChangeFonts", 100047},
      {"mngWinColors", 100048},     {"acUserSetup", 100050},   {"acInitials", 100058},
      {"acEditDocList", 100061},    {"mngHeading", 100042},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.action);
    QStringList defaults, autoDefaults;
    EXPECT_NE(OpenModal([&] { Trigger(c.action); }, QStringLiteral("help_menu_%1").arg(QString::fromLatin1(c.action)),
                        [&](QWidget* w) {
                          HelpShowsTopic(w, c.topic, QStringLiteral("help_menu_page_%1").arg(c.topic));
                          for (QPushButton* b : w->findChildren<QPushButton*>()) {
                            if (!b->isVisibleTo(w) || b->window() != w) continue;
                            if (b->isDefault()) defaults << Plain(b->text());
                            if (b->autoDefault()) autoDefaults << Plain(b->text());
                          }
                          qobject_cast<QDialog*>(w)->reject();
                          // A dialog that must be answered (the user's initials) is closed with OK.
                          if (w->isVisible())
                            for (QPushButton* b : w->findChildren<QPushButton*>())
                              if (b->isDefault() && w->isVisible()) b->click();
                        }),
              "");
    txtest::SpinUntil(Idle);
    // Return presses the default button; a dialog without one leaves Return to its fields
    // only when no button would take it instead (the first one in reach, as Help often is).
    EXPECT_LE(defaults.size(), 1) << defaults.join(" | ").toStdString();
    EXPECT_FALSE(defaults.contains(QStringLiteral("Help"))) << "Return presses Help";
    if (defaults.isEmpty()) {
      EXPECT_TRUE(autoDefaults.isEmpty()) << "Return presses whichever of these has the keyboard: "
                                          << autoDefaults.join(" | ").toStdString();
    }
    Forget();
  }
  EXPECT_LE(asked_, 1) << "the desktop was asked again after it said it has no opener";
}
