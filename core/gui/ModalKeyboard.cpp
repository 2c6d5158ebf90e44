#include "core/gui/ModalKeyboard.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>

int RunReturningKeyboard(const std::function<int()>& run) {
  const QPointer<QWidget> before(QApplication::activeWindow());
  const int result = run();
  QWidget* modal = QApplication::activeModalWidget();
  if (before != nullptr && before->isVisible() && (modal == nullptr || modal == before)) before->activateWindow();
  return result;
}

int ExecReturningKeyboard(QDialog& dlg) {
  return RunReturningKeyboard([&dlg] { return dlg.exec(); });
}

void TabToTickedChoice(QWidget* group) {
  if (group == nullptr) return;
  const QList<QRadioButton*> choices = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  const auto follow = [choices] {
    bool any = false;
    for (QRadioButton* b : choices) any = any || b->isChecked();
    for (QRadioButton* b : choices)
      b->setFocusPolicy(b->isChecked() || (!any && b == choices.front()) ? Qt::StrongFocus : Qt::ClickFocus);
  };
  follow();
  for (QRadioButton* b : choices) QObject::connect(b, &QAbstractButton::toggled, group, follow);
}
