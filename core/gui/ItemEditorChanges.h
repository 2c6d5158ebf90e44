#pragma once
// What the beam, column and post edit dialogs share about edits not yet applied:
//  - a text being typed in a load-table cell is an edit from its first key (Apply and Undo
//    come on at once), and it is handed to the table before anything is asked or written;
//    a cell editor left with Escape takes back what its keys marked;
//  - Apply and Undo are enabled exactly while there are edits;
//  - one question settles them, "... data has changed": "Apply changes" writes them,
//    "Abandon changes" drops them, "Cancel" keeps them and stops the command that asked
//    (the dialog's close, a page change, another item, a move in the project manager).
//
//   TItemEditorChanges changes_(this, grid, btApply, btUndo);
//   if (!changes_.Settle(windowTitle(), "Column data has changed", help, write, abandon)) return;
#include <QString>
#include <functional>
#include <initializer_list>

#include "platform/channel/MessageIds.h"

class QPushButton;
class QWidget;
class TEditingGrid;

class TItemEditorChanges {
 public:
  TItemEditorChanges(QWidget* dialog, TEditingGrid* grid, QPushButton* apply, QPushButton* undo);

  // The open cell editor's text handed to the table; a text that differs from the cell's
  // marks the dialog changed. True when it did.
  bool CommitCell();
  // The flag a key typed in a cell editor (and a typed text handed over) marks: this one by
  // default; a dialog that keeps a flag per page gives its loads page's.
  void SetCellFlag(std::function<bool()> get, std::function<void(bool)> set);
  // The flag alone (a cell still being typed not counted).
  bool Flag() const { return changed_; }
  // Whether there are edits not yet applied; a cell still being typed counts.
  bool Changed() const;
  // Apply and Undo follow.
  void SetChanged(bool changed);
  // Apply and Undo enabled or not without touching the flag (a dialog whose pages keep
  // their own flags shows the page's).
  void ShowButtons(bool enabled);

  // The open cell committed; with edits, the question with the caption and message:
  // "Apply changes" runs write (false: not written, the edits stay), "Abandon changes" runs
  // abandon (may be empty) and clears the flag, "Cancel" keeps everything. True when the
  // caller may go on. Without edits nothing is asked.
  bool Settle(const QString& caption, const QString& message, int helpContext, const std::function<bool()>& write,
              const std::function<void()>& abandon);
  // The question alone, for a dialog that keeps a flag per page: mrYes, mrNo or mrCancel.
  int Ask(const QString& caption, const QString& message, int helpContext) const;

 private:
  QWidget* dialog_;
  TEditingGrid* grid_;
  QPushButton* apply_;
  QPushButton* undo_;
  bool changed_ = false;
  std::function<bool()> getFlag_;
  std::function<void(bool)> setFlag_;
  // The cell flag as the open cell editor found it, and whether its keys marked it.
  bool flagBeforeEditor_ = false;
  bool typedInEditor_ = false;
};

// Before an item editor opens, the main window closes the other editors (close messages
// paired with the find message of the same editor). An editor the user kept open (Cancel on
// its question) stops the opening: it is brought to the front and false is returned.
bool OtherEditorsClosed(std::initializer_list<std::pair<TMessageId, TMessageId>> closeAndFind);

// After a message that names a field: the field's dialog is the active window again (a box
// closing hands the activation to the main window), the page that holds the field is shown,
// the field has the keyboard, is scrolled into view and its text is selected for typing over.
void ReturnFocusTo(QWidget* field);
