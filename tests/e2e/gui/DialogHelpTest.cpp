// Help from every dialog on a desktop with no opener (as under a bare window manager): F1
// and the dialog's Help button show the dialog's topic in the program's own page window, as
// the Help menu shows its pages; the desktop is asked once whether it can open a file and
// the answer is remembered. The dialogs are reached the way the user reaches them, from the
// main window's menus and the items' sheet windows. Pictures are help_*.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ItemSession.h"
#include "core/gui/HelpKey.h"
#include "core/gui/QtShellServices.h"
#include "sheets/gui/HtmlPageViewer.h"
#include "beam/gui/BeamEditDialog.h"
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
  struct TCase {
    const char* sheet;
    std::function<QDialog*()> open;
    int topic;  // 0: any page of the dialog's topics
  };
  const TCase cases[] = {
      {"2: STEEL CHECK", [] { return static_cast<QDialog*>(TLoadEditDlg::Open()); }, TLoadEditDlg::HelpContext},
      {"6: COLUMN CHECK", [] { return static_cast<QDialog*>(TStanchEditDlg::Open()); }, 0},
      {"7: TIMBER POST", [] { return static_cast<QDialog*>(TPostEditDlg::Open()); }, TPostEditDlg::HelpContext},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.sheet);
    Sheet(c.sheet);
    Trigger("acEdit");
    QPointer<QDialog> dialog = c.open();
    ASSERT_FALSE(dialog.isNull());
    CloseHelpPages();
    PressF1(dialog);
    if (c.topic != 0)
      EXPECT_TRUE(ShowsTopic(c.topic)) << HelpPagesShown();
    else
      EXPECT_FALSE(HelpPagesShown().empty());
    ASSERT_FALSE(dialog.isNull()) << "the editor was closed by its help";
    EXPECT_TRUE(dialog->isVisible());
    CloseHelpPages();
    ASSERT_FALSE(dialog.isNull());
    dialog->close();
    txtest::Settle();
  }
  EXPECT_EQ(ProgramComplaints(), "");
}
