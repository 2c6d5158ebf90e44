/*
 * An event filter on the application applies SetMainActionDefault to each top-level dialog as it
 * is shown. It takes the default away from Help buttons, and it gives the default to an enabled OK
 * button when no button already has it.
 */
#include "core/gui/DialogDefaultButton.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Ampersands and outer spaces are dropped, so "&OK " compares equal to "OK".
QString Plain(const QPushButton* b) { return b->text().remove(QLatin1Char('&')).trimmed(); }

class DefaultButtonFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* dialog = qobject_cast<QDialog*>(watched); dialog != nullptr && dialog->isWindow())
        SetMainActionDefault(dialog);
    return false;
  }
};

}  // namespace

void SetMainActionDefault(QDialog* dialog) {
  if (dialog == nullptr) return;
  QPushButton* ok = nullptr;
  bool hasDefault = false;
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
    // Buttons that belong to a nested window inside the dialog are left alone.
    if (b->window() != dialog) continue;
    if (Plain(b).compare(QStringLiteral("Help"), Qt::CaseInsensitive) == 0) {
      b->setDefault(false);
      b->setAutoDefault(false);
      continue;
    }
    if (b->isDefault()) hasDefault = true;
    if (ok == nullptr && (b->objectName() == QStringLiteral("btOK") || Plain(b) == QStringLiteral("OK"))) ok = b;
  }
  if (!hasDefault && ok != nullptr && ok->isEnabled()) ok->setDefault(true);
}

void InstallDialogDefaultButton() {
  static QPointer<DefaultButtonFilter> filter;
  // A second call finds the filter already in place and does nothing.
  if (filter != nullptr || qApp == nullptr) return;
  filter = new DefaultButtonFilter(qApp);
  qApp->installEventFilter(filter);
}
