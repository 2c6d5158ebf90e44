#pragma once
// What the beam, column and post edit dialogs share: the modeless item editor bound to one
// item number, on a strip of coloured page tabs, with Help, Apply, Undo and Close.
//  - Edits not yet applied are tracked (TItemEditorChanges): a text being typed in a
//    load-table cell counts from its first key, Apply takes it, Undo drops it.
//  - One question settles edits, "... data has changed" (Apply changes / Abandon changes /
//    Cancel), whatever asks: closing (Close, Escape, the main window), a switch to another
//    item, a page change; Cancel stops what asked, and so does a Cancel of the working out
//    that "Apply changes" starts.
//  - Apply writes the page shown, tells the main window (wmItemApplied) and reads it back;
//    Undo reads it again. An Apply the user cancels while the item or the items that use
//    it are worked out puts them back as they were (core/items/PutBackOnCancel.h): the
//    dialog keeps what was typed, takes the item put back (ItemPutBack) and offers Apply
//    again.
//  - wmItemIdChanged: a renumbering keeps the edits for the item they were made for (their
//    brought-forward references follow), a plain new number switches items.
//  - Closing hands the main window the keyboard back and says the editor is gone.
// A dialog derives from it, builds its pages into Pages(), calls FinishSetup and supplies
// how its item is read and written.
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "core/items/ItemRenumbering.h"
#include "platform/channel/MessageDispatcher.h"

class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TEditingGrid;
class TItemEditorChanges;

class TItemEditorDialog : public QDialog {
  Q_OBJECT
 public:
  ~TItemEditorDialog() override;

  int ItemId() const { return FItemId; }
  // Switches to another item, settling the edits of the one shown first (caption "Item " +
  // number); false when the dialog stays where it was (Cancel, edits that could not be
  // written, an item that could not be read).
  bool SetItemId(int Value);
  // wmItemIdChanged: the item shown took number Value (moved: the renumbering, nullptr for a
  // plain switch).
  void FollowItem(int Value, const TRenumbering* moved);
  // Edits not yet applied (a cell still being typed counts).
  virtual bool Changed() const;
  bool Apply();
  void Undo();
  // The dialog's own messages (wmItemIdChanged here; the dialogs add theirs).
  txp::MessageDispatcher& Messages() { return messages_; }
  // Whether the project enters loads as dead + live (asked once, at creation).
  bool DeadLive() const { return deadLive_; }
  QTabWidget* Pages() const { return pages_; }
  QPushButton* ApplyButton() const { return btApply; }
  QPushButton* UndoButton() const { return btUndo; }
  QPushButton* CloseButton() const { return btClose; }
  QPushButton* HelpButton() const { return btHelp; }

 public slots:
  // Escape closes the dialog as Close does: unapplied edits are asked about first.
  void reject() override;

 protected:
  // The page tabs in the tab colours, or drawn by the visual style when tabsUseTheme.
  TItemEditorDialog(QWidget* owner, bool tabsUseTheme);
  // Adds a page (scrolling on a screen too small for it).
  void AddPage(QWidget* page, const QString& tab);
  // After the pages: the pages and the button row go into the dialog, the edits are tracked
  // on the load table grid, and the keyboard rules of an item editor are set on every page
  // (a choice is one Tab stop at its ticked button, a notes box passes Tab on).
  void FinishSetup(TEditingGrid* grid);

  // ---- What each dialog supplies ----
  // Reads the item FItemId now names into the dialog (a switch or a renumbering without
  // edits); false when it cannot, having said why (the dialog then stays on its item).
  virtual bool TakeItem() = 0;
  // Writes the page shown (all of the dialog for one with a single flag); false when nothing
  // was written, having said why. Reads it again.
  virtual bool WriteShown() = 0;
  virtual void ReadShown() = 0;
  // The view told with wmItemApplied after Apply.
  virtual int ShownView() const { return 0; }
  // After Apply has read the page back.
  virtual void AfterApply() {}
  // The Apply was cancelled and the item put back, made anew: the dialog lets go of what it
  // held of the item before and takes the item again, keeping what was typed, and counts
  // what was written as edits not yet applied. By default the dialog's flag is set.
  virtual void ItemPutBack() { SetChanged(true); }
  virtual bool ApplyCloses() const { return false; }
  // The message of the question, and the help topic shown.
  virtual QString ChangedText() const = 0;
  virtual int HelpNow() const = 0;
  virtual void UpdateCaption() = 0;
  // The edits not yet applied follow a renumbering of the items.
  virtual void RenumberEdits(const TRenumbering& moved) = 0;
  // Whether the item shown is still there (a closing dialog asks only then).
  virtual bool ItemThere() const { return FItemId > 0; }
  // Why edits are settled: another item is to be shown, the dialog closes, or the dialog
  // stays on its item (a page change, the section check), where abandoned edits are read
  // again.
  enum class TSettle { Switch, Close, Stay };
  // Settles the edits; true when the caller may go on. By default the one question about
  // the whole dialog; a dialog with a flag per page asks page by page.
  virtual bool SettleEdits(const QString& caption, TSettle why);
  // The flag a key typed in a cell editor, or a typed cell handed over, marks (and Escape
  // in the editor puts back): by default the dialog's.
  virtual bool CellFlag() const;
  virtual void SetCellFlag(bool changed);
  // Whatever the dialog does as it closes, after the question.
  virtual void Closing() {}

  // ---- For the dialogs ----
  // The open cell editor hands its text over (a changed text is an edit).
  void CommitCell();
  void SetChanged(bool changed = true);
  TItemEditorChanges& Changes() const { return *changes_; }
  // Whether a question about the edits is up (no warning is stacked over it).
  bool Asking() const { return asking_; }
  // Whether an Apply is running: the item may be replaced under the dialog until it ends,
  // so nothing reads the item into the dialog then.
  bool Applying() const { return applying_; }
  // The dialog's left, top and height kept in these (which outlive it) at every hiding.
  void KeepPlaceIn(int& left, int& top, int& height);
  // Settles the edits (SettleEdits) with Asking() set while the questions are up.
  bool Settle(const QString& caption, TSettle why);
  // Runs write, which writes edits into the item and says whether it wrote any, and tells
  // the main window (wmItemApplied with view): the item and the items that use it are
  // worked out again. False when nothing was written, or when the user cancelled that work:
  // the items are then put back and the dialog takes the item put back (ItemPutBack), its
  // edits kept.
  bool WriteAndApply(const std::function<bool()>& write, int view);

  void closeEvent(QCloseEvent* event) override;

  int FItemId = -1;

 private:
  bool deadLive_ = true;
  bool asking_ = false;
  bool applying_ = false;
  QVBoxLayout* top_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QPushButton* btHelp = nullptr;
  QPushButton* btApply = nullptr;
  QPushButton* btUndo = nullptr;
  QPushButton* btClose = nullptr;
  TEditingGrid* grid_ = nullptr;
  std::unique_ptr<TItemEditorChanges> changes_;
  txp::MessageDispatcher messages_;
};
