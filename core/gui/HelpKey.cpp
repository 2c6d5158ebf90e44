/*
 * Lets a bare F1 anywhere in the application reach help. A filter on the application object sees
 * every key press and goes to the top-level window of the widget it was sent to. It then clicks
 * that dialog's Help button, or opens the topic number the window holds in kHelpTopicProperty.
 * InstallHelpKey needs the application object to exist first.
 */
#include "core/gui/HelpKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>

#include "core/gui/HelpTopics.h"

namespace {

class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift+F1 and other modified presses pass on untouched.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* window = widget->window();
    // A window of its own that names its topic (one without a Help button) shows it.
    const QVariant topic = window->property(kHelpTopicProperty);
    // Otherwise only dialogs: the main window's sheet windows keep F1 for their own topics.
    QAbstractButton* help = qobject_cast<QDialog*>(window) != nullptr ? HelpButtonOf(window) : nullptr;
    if (help != nullptr) {
      help->click();
      return true;
    }
    if (!topic.isValid()) return false;
    OpenHelpTopic(topic.toInt());
    return true;
  }
};

}  // namespace

QAbstractButton* HelpButtonOf(QWidget* window) {
  if (window == nullptr) return nullptr;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    // A button of a nested top-level window, such as a child dialog, belongs to that window and
    // not to this one.
    if (b->window() != window || !b->isVisibleTo(window) || !b->isEnabled()) continue;
    if (b->text().remove(QLatin1Char('&')).trimmed().compare(QStringLiteral("Help"), Qt::CaseInsensitive) == 0)
      return b;
  }
  return nullptr;
}

void InstallHelpKey() {
  static QPointer<HelpKeyFilter> filter;
  if (filter != nullptr || qApp == nullptr) return;
  filter = new HelpKeyFilter(qApp);
  qApp->installEventFilter(filter);
}
