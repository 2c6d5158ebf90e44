#include "core/gui/ItemEditorDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/ViewHost.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ItemEditorChanges.h"
#include "core/gui/KeptPlace.h"
#include "core/gui/ModalKeyboard.h"
#include "core/gui/ScreenFit.h"
#include "core/items/PutBackOnCancel.h"
#include "platform/channel/MainChannel.h"

TItemEditorDialog::TItemEditorDialog(QWidget* owner, bool tabsUseTheme) : QDialog(owner) {
  // Closed with its Close button (or Escape): no buttons of the window's own but the close
  // box, which asks as Close does; never minimised or maximised.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  SetDefFont(this);
  deadLive_ = SendToMain(wmIsDeadLive) != 0;
  top_ = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  ResetTabColourFlags();
  UseColourTabs(pages_);
  if (tabsUseTheme) PrepareColourTabs(pages_);
  messages_.SetHandler(wmItemIdChanged, [this](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    if (w < 0 || w > 0x7FFFFFFF) return 0;  // never a negative number
    FollowItem(static_cast<int>(w), reinterpret_cast<const TRenumbering*>(l));
    return 0;
  });
}

TItemEditorDialog::~TItemEditorDialog() = default;

namespace {

// After a question that kept the editor open: the editor comes first again, with the
// keyboard where the user left it in the editor (not in the main window).
void KeepKeyboard(QWidget* editor) {
  if (!editor->isVisible()) return;
  editor->raise();
  editor->activateWindow();
}

}  // namespace

void TItemEditorDialog::AddPage(QWidget* page, const QString& tab) { pages_->addTab(ScrollingPage(page), tab); }

void TItemEditorDialog::FinishSetup(TEditingGrid* grid) {
  top_->addWidget(pages_, 1);
  const TApplyUndoCloseRow buttons = ApplyUndoCloseRow(this);
  btHelp = buttons.Help;
  btApply = buttons.Apply;
  btUndo = buttons.Undo;
  btClose = buttons.Close;
  top_->addLayout(buttons.Row);
  connect(btHelp, &QPushButton::clicked, this, [this] { OpenHelpTopic(HelpNow()); });
  connect(btApply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(btUndo, &QPushButton::clicked, this, [this] { Undo(); });
  connect(btClose, &QPushButton::clicked, this, [this] { close(); });
  // Enter in a field must not press a button (an Apply the user did not ask for).
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  grid_ = grid;
  // The row numbers are no Tab stop.
  if (grid_ != nullptr) grid_->SetFixedColumns(1);
  changes_ = std::make_unique<TItemEditorChanges>(this, grid_, btApply, btUndo);
  changes_->SetCellFlag([this] { return CellFlag(); }, [this](bool on) { SetCellFlag(on); });
  SetChanged(false);
  UseFormKeyboard(this);
}

void TItemEditorDialog::KeepPlaceIn(int& left, int& top, int& height) {
  KeepPlaceOnHide(this, [&left, &top, &height](const QRect& g) {
    left = g.x();
    top = g.y();
    height = g.height();
  });
}

void TItemEditorDialog::CommitCell() {
  if (changes_) changes_->CommitCell();
}

void TItemEditorDialog::SetChanged(bool changed) {
  if (changes_) changes_->SetChanged(changed);
}

bool TItemEditorDialog::Changed() const { return changes_ && changes_->Changed(); }

bool TItemEditorDialog::CellFlag() const { return changes_ && changes_->Flag(); }

void TItemEditorDialog::SetCellFlag(bool changed) { SetChanged(changed); }

bool TItemEditorDialog::Settle(const QString& caption, TSettle why) {
  CommitCell();
  if (!Changed()) return true;
  const bool was = asking_;
  asking_ = true;
  bool goOn = false;
  try {
    goOn = SettleEdits(caption, why);
  } catch (...) {
    asking_ = was;
    throw;
  }
  asking_ = was;
  return goOn;
}

bool TItemEditorDialog::SettleEdits(const QString& caption, TSettle why) {
  return changes_->Settle(
      caption, ChangedText(), HelpNow(),
      [this] { return WriteAndApply([this] { return WriteShown(); }, 0); },
      [this, why] {
        if (why == TSettle::Stay) ReadShown();
      });
}

bool TItemEditorDialog::SetItemId(int Value) {
  if (Value == FItemId) return true;
  if (FItemId > 0 && !Settle(QString("Item %1").arg(FItemId), TSettle::Switch)) {
    KeepKeyboard(this);
    return false;
  }
  ViewHost().ProcessPendingMessages();
  const int left = FItemId;
  FItemId = Value;
  if (!TakeItem()) {
    // The item could not be read: the dialog stays on the item it showed, read again as it
    // now is, so that nothing of one item is ever applied to another.
    FItemId = left;
    if (left > 0) TakeItem();
    UpdateCaption();
    return false;
  }
  SetChanged(false);
  UpdateCaption();
  return true;
}

// Settling the edits here would ask about them under the old number and write them into
// whichever item holds that number now: the edits stay with the item they were made for.
void TItemEditorDialog::FollowItem(int Value, const TRenumbering* moved) {
  // The item kept its number: the references in the edits may still have to follow.
  if (Value == FItemId && moved == nullptr) return;
  // A plain switch, or nothing to keep: the item is read under its number.
  if (moved == nullptr || FItemId <= 0 || Value <= 0 || !Changed()) {
    SetItemId(Value);
    return;
  }
  CommitCell();
  FItemId = Value;
  RenumberEdits(*moved);
  UpdateCaption();
}

bool TItemEditorDialog::WriteAndApply(const std::function<bool()>& write, int view) {
  bool written = false;
  bool whole = true;
  const bool was = applying_;
  applying_ = true;
  try {
    // The item and the items that use it are worked out again; a Cancel puts them back as
    // they were, the item made anew, and the dialog, holding what was typed, takes it.
    whole = RunPuttingBackOnCancel(FItemId, "Apply", [&] {
      written = write();
      if (written) SendToMain(wmItemApplied, FItemId, view);
    });
  } catch (...) {
    applying_ = was;
    throw;
  }
  applying_ = was;
  if (whole) return written;
  ItemPutBack();
  raise();
  activateWindow();
  return false;
}

bool TItemEditorDialog::Apply() {
  if (FItemId <= 0) return false;
  CommitCell();
  if (!WriteAndApply([this] { return WriteShown(); }, ShownView())) return false;
  ViewHost().ProcessPendingMessages();
  ReadShown();
  PostToMain(wmProjectChanged);
  AfterApply();
  raise();
  if (ApplyCloses()) close();
  return true;
}

void TItemEditorDialog::Undo() {
  // What is being typed in a cell goes with the rest.
  if (grid_ != nullptr) grid_->DropOpenEditor();
  ReadShown();
}

void TItemEditorDialog::reject() { close(); }

void TItemEditorDialog::closeEvent(QCloseEvent* event) {
  const bool goOn = FItemId <= 0 || !ItemThere() || Settle(windowTitle(), TSettle::Close);
  if (!goOn) {
    // Kept open by the question: the keyboard stays in the editor, not the main window.
    event->ignore();
    KeepKeyboard(this);
    return;
  }
  SendToMain(wmBringMainToFront);
  Closing();
  ResetTabColourFlags();
  PostToMain(wmEditorClosed);
  event->accept();
}
