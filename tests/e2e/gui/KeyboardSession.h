#pragma once
// Keys as the keyboard sends them: the shortcut map is asked first, so that the program's
// shortcuts, menu access keys, default buttons and focus chain act on them as on a user's
// key presses (an event sent straight to a widget would pass the shortcuts by). The key
// goes to the open pop-up menu when there is one, else to the focused widget of w's window.
#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>

#include "PictureFolder.h"

namespace txtest {

inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = w->window()->focusWidget() != nullptr ? w->window()->focusWidget() : w->window();
  if (text.isEmpty())
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  else
    QTest::keyClick(target, text.at(0).toLatin1(), mods);
  Settle();
}

// Types text one key at a time into the focused widget of w's window.
inline void TypeText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                    : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                    : c == QLatin1Char('.') ? Qt::Key_Period
                    : c == QLatin1Char(' ') ? Qt::Key_Space
                                            : static_cast<int>(c.unicode());
    PressKey(w, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
  }
}

}  // namespace txtest
