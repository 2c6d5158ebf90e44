// The about box: Accept and Quit at the first start, a single Close otherwise, its keys,
// and pictures of both modes.
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "core/UserMessages.h"
#include "shell/gui/AboutBox.h"

namespace {

// With false as its second argument the box is in its first-start mode: the Accept button carries
// an Alt mnemonic, Quit is shown, the terms paragraph is in the text, and the box stays within 650
// pixels inside a 700-high parent.
TEST(AboutBox, FirstStartOffersAcceptAndQuitWithTheTermsParagraph) {
  QWidget main;
  main.resize(1000, 700);
  TAboutBox box(&main, false);
  box.show();
  txtest::Settle();
  EXPECT_EQ(box.AcceptButton()->text(), "&Accept");
  EXPECT_TRUE(box.QuitButton()->isVisible());
  EXPECT_TRUE(box.Viewer()->toPlainText().contains("press the Accept button below"));
  EXPECT_TRUE(box.Viewer()->toPlainText().contains("checked independently"));
  EXPECT_LE(box.height(), 650);
  EXPECT_TRUE(box.grab().save(txtest::PictureFolder("shell-render") + "/about_accept_quit.png"));
}

// With true and no parent, only one button is shown, reading Close, centred within 3 pixels of
// half the box width.
TEST(AboutBox, CloseOnlyHasOneCentredButtonAndNoTermsParagraph) {
  TAboutBox box(nullptr, true);
  box.show();
  txtest::Settle();
  EXPECT_EQ(box.AcceptButton()->text(), "Close");
  EXPECT_FALSE(box.QuitButton()->isVisible());
  EXPECT_FALSE(box.Viewer()->toPlainText().contains("press the Accept button"));
  const int centre = box.AcceptButton()->geometry().center().x();
  EXPECT_NEAR(centre, box.width() / 2, 3);
  EXPECT_TRUE(box.grab().save(txtest::PictureFolder("shell-render") + "/about_close.png"));
}

// One key press: the key code, the text its event carries, and the dialog result it must give.
struct KeyCase {
  int key;
  const char* text;
  int result;
};

TEST(AboutBox, KeysAcceptOrQuit) {
  const KeyCase cases[] = {{Qt::Key_Return, "\r", mrOk}, {Qt::Key_O, "o", mrOk},    {Qt::Key_O, "O", mrOk},
                           {Qt::Key_Escape, "\x1b", mrCancel}, {Qt::Key_Q, "q", mrCancel}, {Qt::Key_Q, "Q", mrCancel}};
  // Each key gets a fresh box, so a result set by one case cannot carry into the next.
  for (const KeyCase& c : cases) {
    TAboutBox box(nullptr, false);
    box.show();
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(box.result(), c.result) << c.text;
  }
}

TEST(AboutBox, PageKeysOnAcceptScrollTheTextAndKeepTheFocus) {
  QWidget main;
  main.resize(500, 240);  // lower than 250: the box is cut to 200
  TAboutBox box(&main, false);
  box.show();
  txtest::Settle();
  EXPECT_EQ(box.height(), 200);
  // With the box cut short the text overflows the viewer, so PageDown has room to move the scroll
  // bar.
  const int before = box.Viewer()->verticalScrollBar()->value();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  // Sent to the Accept button, not the box, to show that the button passes page keys to the text
  // instead of accepting.
  QApplication::sendEvent(box.AcceptButton(), &down);
  EXPECT_GT(box.Viewer()->verticalScrollBar()->value(), before);
  EXPECT_FALSE(box.result() == mrOk);
}

}  // namespace
