#include "core/gui/ModalKeyboard.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <map>
#include <utility>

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

namespace {

// One choice: only its ticked button (or its first, while none is ticked) takes Tab.
void OneStop(const QList<QRadioButton*>& choices, QObject* context) {
  if (choices.isEmpty()) return;
  const auto follow = [choices] {
    bool any = false;
    for (QRadioButton* b : choices) any = any || b->isChecked();
    for (QRadioButton* b : choices)
      b->setFocusPolicy(b->isChecked() || (!any && b == choices.front()) ? Qt::StrongFocus : Qt::ClickFocus);
  };
  follow();
  for (QRadioButton* b : choices) QObject::connect(b, &QAbstractButton::toggled, context, follow);
}

}  // namespace

void TabToTickedChoice(QWidget* group) {
  if (group == nullptr) return;
  OneStop(group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly), group);
}

void UseFormKeyboard(QWidget* form) {
  if (form == nullptr) return;
  for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>()) e->setTabChangesFocus(true);
  for (QTextEdit* e : form->findChildren<QTextEdit*>()) e->setTabChangesFocus(true);
  std::map<std::pair<QObject*, QButtonGroup*>, QList<QRadioButton*>> choices;
  for (QRadioButton* b : form->findChildren<QRadioButton*>())
    if (b->group() != nullptr || b->autoExclusive()) choices[{b->group() != nullptr ? nullptr : b->parent(), b->group()}].append(b);
  for (const auto& [key, buttons] : choices) OneStop(buttons, form);
}
