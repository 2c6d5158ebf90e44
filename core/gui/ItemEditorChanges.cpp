/*
 * Tracks the unapplied edits of an item editor dialog around its load-table grid. Grid signals
 * about the open cell editor set or restore a cell flag, which by default is this object's own
 * flag and drives Apply and Undo. Settle commits the open cell, then asks one question and writes
 * or abandons. Free helpers close the other editors before one opens, and bring a named field back
 * with the keyboard.
 */
#include "core/gui/ItemEditorChanges.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/EditingGrid.h"
#include "platform/channel/MainChannel.h"

TItemEditorChanges::TItemEditorChanges(QWidget* dialog, TEditingGrid* grid, QPushButton* apply, QPushButton* undo)
    : dialog_(dialog), grid_(grid), apply_(apply), undo_(undo) {
  // Until a dialog calls SetCellFlag, typing marks changed_ itself, so the buttons follow each
  // key.
  SetCellFlag([this] { return changed_; }, [this](bool on) { SetChanged(on); });
  if (grid_ == nullptr) return;
  // The dialog is the connection context, so these lambdas stop firing once it is destroyed.
  // Example: the flag is off, the editor opens (it stays off), a key sets it on, and Escape puts
  // it back off. Had it been on already, Escape leaves it on.
  QObject::connect(grid_, &TEditingGrid::EditorOpened, dialog_, [this] {
    flagBeforeEditor_ = getFlag_();
    typedInEditor_ = false;
  });
  QObject::connect(grid_, &TEditingGrid::EditorTextEdited, dialog_, [this] {
    typedInEditor_ = true;
    setFlag_(true);
  });
  // Escape: nothing of what was typed is kept, so nothing was changed by it.
  QObject::connect(grid_, &TEditingGrid::EditorDropped, dialog_, [this] {
    if (typedInEditor_) setFlag_(flagBeforeEditor_);
    typedInEditor_ = false;
  });
}

void TItemEditorChanges::SetCellFlag(std::function<bool()> get, std::function<void(bool)> set) {
  getFlag_ = std::move(get);
  setFlag_ = std::move(set);
}

bool TItemEditorChanges::CommitCell() {
  if (grid_ == nullptr || !grid_->EditorPending()) {
    if (grid_ != nullptr) grid_->CommitOpenEditor();
    return false;
  }
  // Cleared before the commit so that a drop reported afterwards does not put the flag back.
  typedInEditor_ = false;
  grid_->CommitOpenEditor();
  setFlag_(true);
  return true;
}

bool TItemEditorChanges::Changed() const { return changed_ || (grid_ != nullptr && grid_->EditorPending()); }

void TItemEditorChanges::SetChanged(bool changed) {
  changed_ = changed;
  ShowButtons(changed);
}

void TItemEditorChanges::ShowButtons(bool enabled) {
  if (apply_ != nullptr) apply_->setEnabled(enabled);
  if (undo_ != nullptr) undo_->setEnabled(enabled);
}

int TItemEditorChanges::Ask(const QString& caption, const QString& message, int helpContext) const {
  QWidget* main = dialog_ != nullptr ? dialog_->parentWidget() : nullptr;
  return ConfirmChanges(caption, message, helpContext, main);
}

bool TItemEditorChanges::Settle(const QString& caption, const QString& message, int helpContext,
                                const std::function<bool()>& write, const std::function<void()>& abandon) {
  CommitCell();
  if (!changed_) return true;
  const int answer = Ask(caption, message, helpContext);
  if (answer == mrCancel) return false;
  if (answer == mrYes) {
    // A write that fails keeps the flag set and returns false, so the caller stops with the edits
    // intact.
    if (write && !write()) return false;
  } else if (abandon) {
    abandon();
  }
  SetChanged(false);
  return true;
}

bool OtherEditorsClosed(std::initializer_list<std::pair<TMessageId, TMessageId>> closeAndFind) {
  // All close messages go out and are processed before any find, so editors that close without
  // asking are gone when the search runs. The first editor still found stops the loop.
  for (const auto& [close, find] : closeAndFind) SendToMain(close);
  ViewHost().ProcessPendingMessages();
  for (const auto& [close, find] : closeAndFind) {
    const TViewHandle kept = SendToMain(find);
    if (kept == 0) continue;
    // Only a window of this program is raised: the handle is looked for, never followed blindly.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (reinterpret_cast<TViewHandle>(w) == kept && w->isVisible()) {
        w->raise();
        w->activateWindow();
      }
    return false;
  }
  return true;
}

void ReturnFocusTo(QWidget* field) {
  if (field == nullptr) return;
  if (QWidget* w = field->window(); w != nullptr && w->isVisible()) w->activateWindow();
  // Each page that holds the field is brought to the front (a tab's page is the current
  // widget of its tab widget's stack).
  for (QWidget* held = field; held->parentWidget() != nullptr && !held->isWindow(); held = held->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(held->parentWidget());
    if (stack == nullptr) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs != nullptr && tabs->indexOf(held) >= 0)
      tabs->setCurrentWidget(held);
    else
      stack->setCurrentWidget(held);
  }
  // A scrolled page brings the control that takes the keyboard into view whole.
  field->setFocus(Qt::OtherFocusReason);
  for (QWidget* p = field->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p); area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(field))
      area->ensureWidgetVisible(field, 0, 0);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  if (auto* box = qobject_cast<QComboBox*>(field); box != nullptr && box->lineEdit() != nullptr) box->lineEdit()->selectAll();
}
