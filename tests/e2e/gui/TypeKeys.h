#pragma once
// Typing into a window's field key by key, as the user does.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include "PictureFolder.h"

namespace txtest {

// Types text over what the field holds, as keys.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
  }
  Settle();
}

}  // namespace txtest
