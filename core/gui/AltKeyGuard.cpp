#include "core/gui/AltKeyGuard.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// A widget that would take the key's text as typing.
bool TakesTyping(const QObject* watched) {
  return qobject_cast<const QLineEdit*>(watched) != nullptr || qobject_cast<const QPlainTextEdit*>(watched) != nullptr ||
         qobject_cast<const QTextEdit*>(watched) != nullptr || qobject_cast<const QAbstractSpinBox*>(watched) != nullptr ||
         qobject_cast<const QComboBox*>(watched) != nullptr || qobject_cast<const QAbstractItemView*>(watched) != nullptr;
}

class AltKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Alt without Ctrl: Ctrl+Alt is AltGr on some desktops, which types characters.
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    // Every shortcut of the window was offered the key before it came here: none took it.
    return TakesTyping(watched);
  }
};

}  // namespace

void InstallAltKeyGuard() {
  static QPointer<AltKeyFilter> filter;
  if (filter != nullptr || qApp == nullptr) return;
  filter = new AltKeyFilter(qApp);
  qApp->installEventFilter(filter);
}
