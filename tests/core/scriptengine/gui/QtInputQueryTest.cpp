// The Qt text request: a modal input dialog with the caption, prompt and starting text,
// answered here by a timer that finds it among the top-level windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <functional>
#include <string>

#include "core/gui/QtUserMessages.h"

namespace {

// Runs answer on the input dialog as soon as it shows.
void AnswerDialogWhenShown(std::function<void(QInputDialog&)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QInputDialog*>(w);
      if (dialog && dialog->isVisible()) {
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
        return;
      }
    }
  });
  timer->start();
}

TEST(QtInputQuery, AcceptedDialogGivesTheEnteredText) {
  QtUserMessages messages;
  QString title, label, shown;
  AnswerDialogWhenShown([&](QInputDialog& d) {
    title = d.windowTitle();
    label = d.labelText();
    shown = d.textValue();
    d.setTextValue("225");
    d.accept();
  });
  std::string value = "150";
  EXPECT_TRUE(messages.InputQuery("Timber beam", "Depth in mm", value));
  EXPECT_EQ(value, "225");
  EXPECT_EQ(title, "Timber beam");
  EXPECT_EQ(label, "Depth in mm");
  EXPECT_EQ(shown, "150");
}

TEST(QtInputQuery, CancelledDialogKeepsTheValue) {
  QtUserMessages messages;
  AnswerDialogWhenShown([](QInputDialog& d) {
    d.setTextValue("999");
    d.reject();
  });
  std::string value = "150";
  EXPECT_FALSE(messages.InputQuery("Timber beam", "Depth in mm", value));
  EXPECT_EQ(value, "150");
}

}  // namespace
