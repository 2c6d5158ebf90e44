/*
 * Keeps the keyboard where the user expects it around modal dialogs and inside forms.
 * RunReturningKeyboard remembers the active window, runs the modal call and reactivates that
 * window afterwards. OneStop makes a set of radio buttons one Tab stop by giving only the ticked
 * button, or the first while none is ticked, a focus policy that Tab reaches, refreshed on every
 * toggle. An application-wide filter applies this to each dialog on its first show and routes Tab
 * out of text boxes and tables through NextTabStop and AtEndOfTable.
 */
#include "core/gui/ModalKeyboard.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTableView>
#include <QPointer>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <map>
#include <utility>

int RunReturningKeyboard(const std::function<int()>& run) {
  // A guarded pointer, so a window destroyed while the dialog ran reads as null.
  const QPointer<QWidget> before(QApplication::activeWindow());
  const int result = run();
  QWidget* modal = QApplication::activeModalWidget();
  // The window is left alone while another modal window is up, so focus is not pulled from under
  // it.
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
    // ClickFocus lacks the Tab bit, so Tab skips every button but the one given StrongFocus, while
    // a click still focuses any of them.
    for (QRadioButton* b : choices)
      b->setFocusPolicy(b->isChecked() || (!any && b == choices.front()) ? Qt::StrongFocus : Qt::ClickFocus);
  };
  follow();
  // The lambda holds its own copy of the list; connecting with context ends the link when context
  // is destroyed.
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
  // Buttons of a QButtonGroup are keyed by their group alone, auto-exclusive ones without a group
  // by their parent; any other button joins no choice.
  std::map<std::pair<QObject*, QButtonGroup*>, QList<QRadioButton*>> choices;
  for (QRadioButton* b : form->findChildren<QRadioButton*>())
    if (b->group() != nullptr || b->autoExclusive()) choices[{b->group() != nullptr ? nullptr : b->parent(), b->group()}].append(b);
  for (const auto& [key, buttons] : choices) OneStop(buttons, form);
}

namespace {

// The next (or previous) control in window's focus chain that Tab would reach.
QWidget* NextTabStop(QWidget* from, bool forward) {
  QWidget* w = from;
  // The guard bounds the walk in case the focus chain never leads back to from.
  for (int guard = 0; guard < 10000; ++guard) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == nullptr || w == from) return nullptr;
    if (w->window() == from->window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        w->focusProxy() == nullptr && !w->isWindow())
      return w;
  }
  return nullptr;
}

// Whether the table's current cell is the last (forward) or first cell Tab reaches.
bool AtEndOfTable(const QTableView* view, bool forward) {
  const QAbstractItemModel* model = view->model();
  if (model == nullptr) return true;
  const QModelIndex at = view->currentIndex();
  // With no model or no current cell the table counts as at its end, so Tab leaves it.
  if (!at.isValid()) return true;
  int firstRow = 0, lastRow = model->rowCount() - 1, firstCol = 0, lastCol = model->columnCount() - 1;
  while (firstRow < lastRow && view->isRowHidden(firstRow)) ++firstRow;
  while (lastRow > firstRow && view->isRowHidden(lastRow)) --lastRow;
  while (firstCol < lastCol && view->isColumnHidden(firstCol)) ++firstCol;
  while (lastCol > firstCol && view->isColumnHidden(lastCol)) --lastCol;
  // Hidden rows and columns at either end are skipped: with four columns and the last hidden,
  // lastCol is 2, so Tab on the last row's column 2 leaves the table.
  return forward ? at.row() >= lastRow && at.column() >= lastCol : at.row() <= firstRow && at.column() <= firstCol;
}

class DialogKeyboardFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      // The property marks a dialog already wired, so showing it again does not wire it twice; the
      // Show event itself always passes on.
      if (dialog != nullptr && dialog->isWindow() && !dialog->property("txChoicesOneStop").toBool()) {
        dialog->setProperty("txChoicesOneStop", true);
        OneStopChoices(dialog);
      }
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // The application filter sees the key at each widget it propagates through; acting only at the
    // focus widget handles it once.
    if (w == nullptr || w != QApplication::focusWidget()) return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    // Ctrl+Tab leaves a text box that takes Tab as a character.
    if (key->modifiers() & Qt::ControlModifier) {
      const auto* plain = qobject_cast<QPlainTextEdit*>(w);
      const auto* rich = qobject_cast<QTextEdit*>(w);
      const bool takesTab = (plain != nullptr && !plain->tabChangesFocus()) || (rich != nullptr && !rich->tabChangesFocus());
      if (!takesTab) return false;
      if (QWidget* next = NextTabStop(w, forward)) next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
    // Tab on a table's last cell (Shift+Tab on its first) goes on to the next control
    // instead of round the cells again (the table has the keyboard: no cell is open).
    auto* table = qobject_cast<QTableView*>(w);
    // A table without Tab navigation already passes Tab on by itself.
    if (table == nullptr || !table->tabKeyNavigation()) return false;
    if (!AtEndOfTable(table, forward)) return false;
    if (QWidget* next = NextTabStop(w, forward)) next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

 private:
  static void OneStopChoices(QWidget* dialog) {
    std::map<std::pair<QObject*, QButtonGroup*>, QList<QRadioButton*>> choices;
    for (QRadioButton* b : dialog->findChildren<QRadioButton*>())
      if (b->group() != nullptr || b->autoExclusive())
        choices[{b->group() != nullptr ? nullptr : b->parent(), b->group()}].append(b);
    // A lone button keeps its own focus policy.
    for (const auto& [key, buttons] : choices)
      if (buttons.size() > 1) OneStop(buttons, dialog);
  }
};

}  // namespace

void InstallDialogKeyboard() {
  static QPointer<DialogKeyboardFilter> filter;
  // Created once and owned by qApp; later calls, or calls before the application exists, do
  // nothing.
  if (filter != nullptr || qApp == nullptr) return;
  filter = new DialogKeyboardFilter(qApp);
  qApp->installEventFilter(filter);
}
