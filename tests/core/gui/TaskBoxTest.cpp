#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <vector>

#include "ModalHelper.h"
#include "core/UserMessages.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtUserMessages.h"
#include "core/gui/TaskBoxDialog.h"

namespace {

class TaskBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.setGeometry(100, 100, 900, 700);
    main_.show();
    SetUserMessages(&messages_);
    SetHelpOpener([this](int ctx) { helpOpened_.push_back(ctx); });
    messages_.SetLinkOpener([this](const QString& href) { linksOpened_.push_back(href); });
  }
  void TearDown() override {
    SetUserMessages(nullptr);
    SetHelpOpener(nullptr);
  }

  static TaskBoxDialog* Box(QWidget* w) { return qobject_cast<TaskBoxDialog*>(w); }
  static QString LabelText(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(name);
    return l ? l->text() : QString("<none>");
  }

  QMainWindow main_;
  QtUserMessages messages_{[this] { return static_cast<QWidget*>(&main_); }};
  std::vector<int> helpOpened_;
  std::vector<QString> linksOpened_;
};

TEST_F(TaskBoxTest, ShowsTheTextsAndAnswersWithThePressedButton) {
  struct Case {
    TCommonButtons buttons;
    int press;
  };
  const Case cases[] = {{cbYes | cbNo, mrYes}, {cbYes | cbNo, mrNo}, {cbYes | cbNo | cbCancel, mrCancel},
                        {cbOK, mrOk}, {cbRetry | cbCancel, mrRetry}, {cbClose, mrClose}};
  for (const auto& c : cases) {
    QString title, heading, content, footer;
    bool hasHelp = true, hasMore = true;
    QPoint centre;
    OnModal([&](QWidget* w) {
      QApplication::processEvents();
      centre = w->frameGeometry().center();
      title = w->windowTitle();
      heading = LabelText(w, "instruction");
      content = LabelText(w, "content");
      footer = LabelText(w, "footer");
      hasHelp = Box(w)->helpButton() != nullptr;
      hasMore = Box(w)->moreButton() != nullptr;
      Box(w)->buttonFor(c.press)->click();
    });
    EXPECT_EQ(QuestionBox("Save changes", "Save the project?", "C:\\jobs\\a.txv", "", 0, c.buttons), c.press);
    EXPECT_EQ(title, "Torvex 7");
    EXPECT_EQ(heading, "Save changes");
    EXPECT_EQ(content, "Save the project?");
    EXPECT_EQ(footer, "C:\\jobs\\a.txv");
    EXPECT_FALSE(hasHelp);
    EXPECT_FALSE(hasMore);
    EXPECT_LE((centre - main_.frameGeometry().center()).manhattanLength(), 2);
  }
}

TEST_F(TaskBoxTest, HelpOpensTheTopicAndTheBoxStaysOpen) {
  bool visibleAfterHelp = false;
  QString helpCaption;
  OnModal([&](QWidget* w) {
    QPushButton* help = Box(w)->helpButton();
    ASSERT_NE(help, nullptr);
    helpCaption = help->text();
    help->click();
    help->click();
    QApplication::processEvents();
    visibleAfterHelp = w->isVisible();
    Box(w)->buttonFor(mrOk)->click();
  });
  EXPECT_EQ(WarningBox("Error", "Something failed", "", "", 1234), mrOk);
  EXPECT_EQ(helpCaption, "Help");
  EXPECT_TRUE(visibleAfterHelp);
  EXPECT_EQ(helpOpened_, (std::vector<int>{1234, 1234}));
}

TEST_F(TaskBoxTest, ExpandedTextHidesBehindMore) {
  bool hiddenFirst = false, shownAfter = false;
  QString moreText;
  OnModal([&](QWidget* w) {
    auto* box = Box(w);
    ASSERT_NE(box->moreButton(), nullptr);
    moreText = box->moreButton()->text();
    hiddenFirst = !box->expandedLabel()->isVisible();
    box->moreButton()->click();
    shownAfter = box->expandedLabel()->isVisible();
    box->buttonFor(mrOk)->click();
  });
  InfoBox("Done", "Saved", "", "All 12 items were written.");
  EXPECT_EQ(moreText, "&More");
  EXPECT_TRUE(hiddenFirst);
  EXPECT_TRUE(shownAfter);
}

TEST_F(TaskBoxTest, LinksAreLiveOnlyInTrustedTexts) {
  const std::string linked = "See <a href=\"file:///usr/bin/xterm\">this</a>";
  // Untrusted (the default): the markup shows as it stands and nothing opens.
  QString shown;
  bool richText = true;
  OnModal([&](QWidget* w) {
    QLabel* content = Box(w)->contentLabel();
    shown = content->text();
    richText = content->textFormat() == Qt::RichText;
    emit content->linkActivated("file:///usr/bin/xterm");
    Box(w)->buttonFor(mrOk)->click();
  });
  WarningBox("Error", linked);
  EXPECT_EQ(shown.toStdString(), linked);
  EXPECT_FALSE(richText);
  EXPECT_TRUE(linksOpened_.empty());

  // Trusted: the link goes to the link opener.
  TaskBoxRequest r;
  r.instruction = "Update";
  r.content = "Visit <a href=\"https://example.org\">the site</a>";
  r.icon = TTaskDialogIcon::tiInformation;
  r.trustedLinks = true;
  OnModal([&](QWidget* w) {
    QLabel* content = Box(w)->contentLabel();
    richText = content->textFormat() == Qt::RichText;
    emit content->linkActivated("https://example.org");
    Box(w)->buttonFor(mrOk)->click();
  });
  UserMessages().TaskBox(r);
  EXPECT_TRUE(richText);
  EXPECT_EQ(linksOpened_, (std::vector<QString>{"https://example.org"}));
}

TEST_F(TaskBoxTest, EscapeAnswersCancelTheOnlyButtonOrNo) {
  // Escape leaves things as they are: Cancel, the only answer, No to a question, or Abort
  // (a script's Abort / Retry / Ignore: Abort stops it), except to a question whether to
  // save, where No would drop the user's work.
  struct Case {
    const char* heading;
    TCommonButtons buttons;
    int want;  // -1: the box stays open
  };
  const Case cases[] = {{"Change project name?", cbYes | cbNo | cbCancel, mrCancel},
                        {"Change project name?", cbOK, mrOk},
                        {"Change project name?", cbYes | cbNo, mrNo},
                        {"Let the script go on?", cbAbort | cbRetry | cbIgnore, mrAbort},
                        {"Save changes?", cbYes | cbNo, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    bool stillOpen = false;
    OnModal([&](QWidget* w) {
      QTest::keyClick(w->focusWidget() != nullptr ? w->focusWidget() : w, Qt::Key_Escape);
      stillOpen = w->isVisible();
      if (stillOpen) Box(w)->buttonFor(mrYes)->click();  // it must be answered
    });
    const int answer = QuestionBox(c.heading, "?", "", "", 0, c.buttons);
    EXPECT_EQ(stillOpen, c.want == -1);
    if (c.want != -1) {
      EXPECT_EQ(answer, c.want);
    }
  }
}

TEST_F(TaskBoxTest, MessageDialogSitsInTheMainWindowsCorner) {
  // The main window whole on the screen (a box is kept on the screen).
  main_.setGeometry(60, 60, 600, 500);
  QApplication::processEvents();
  QRect dialogFrame;
  QString title;
  bool hasHelp = false;
  OnModal([&](QWidget* w) {
    QApplication::processEvents();
    dialogFrame = w->frameGeometry();
    title = w->windowTitle();
    hasHelp = Box(w)->helpButton() != nullptr;
    Box(w)->buttonFor(mrYes)->click();
  });
  EXPECT_EQ(ConfirmDlg("Delete the item?", cbYes | cbNo, 55), mrYes);
  EXPECT_EQ(title, "Confirm");
  EXPECT_TRUE(hasHelp);
  const QRect m = main_.frameGeometry();
  EXPECT_EQ(dialogFrame.right(), m.right());
  EXPECT_EQ(dialogFrame.bottom(), m.bottom());
}


// An information box (a task box, centred on the main window, and a message box, placed at
// its bottom-right corner) lies wholly on the test's small screen with the frame the window
// system puts round it (the frame it reports once the box is shown). The main window fills
// the screen, sits at its bottom right, or is larger than it (a window kept from a larger
// screen).
TEST_F(TaskBoxTest, AnInformationBoxLiesWhollyOnTheScreen) {
  const QRect avail = main_.screen()->availableGeometry();
  struct TPlace {
    const char* name;
    QRect main;
  };
  const TPlace places[] = {
      {"fills_the_screen", avail},
      {"at_the_bottom_right", QRect(avail.center(), avail.bottomRight())},
      {"larger_than_the_screen", avail.adjusted(0, 0, 200, 150)},
  };
  for (const TPlace& p : places) {
    for (bool task : {true, false}) {
      main_.setGeometry(p.main);
      QApplication::processEvents();
      QRect box;
      OnModal([&box](QWidget* w) {
        // Placed again once shown (the frame is known then): read after that.
        QApplication::processEvents();
        QApplication::processEvents();
        box = w->frameGeometry();
        Box(w)->buttonFor(mrOk)->click();
      });
      if (task)
        InfoBox("Project saved", "The project was saved as C:\\Jobs\\Library extension.ar7");
      else
        InfoDlg("The project was saved as C:\\Jobs\\Library extension.ar7");
      EXPECT_TRUE(!box.isNull() && avail.contains(box)) << p.name << (task ? ", task box" : ", message box") << ": the box framed lies at ("
                                       << box.left() << ", " << box.top() << ") to (" << box.right() << ", " << box.bottom()
                                       << "), the screen's free area is " << avail.width() << " x " << avail.height();
    }
  }
}

}  // namespace
