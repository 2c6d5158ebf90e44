#pragma once
// The text editor: modelessly the lines of a text page, written straight back into the page;
// modally one text handed in by a caller (a standard note, the notes of an item). It offers
// the plain standard notes of the library to insert.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/channel/MessageDispatcher.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TTextEditor : public QDialog {
  Q_OBJECT

 public:
  explicit TTextEditor(QWidget* parent = nullptr);
  ~TTextEditor() override;

  int ItemId() const { return itemId_; }
  // Another page: asks to save unsaved changes first, then gathers the new page's lines.
  void SetItemId(int id);
  // The lines edited: the page's own list (modeless) or a private one (modal).
  void SetTextPtr(std::vector<std::string>* lines) { textPtr_ = lines; }
  std::vector<std::string>* TextPtr() const { return textPtr_; }

  void Gather();   // memo from the lines
  // Lines from the memo; false when they were not stored or their file was not written (the
  // edit then stays pending: Apply stays on and closing asks about it).
  bool Scatter();
  bool TextChanged() const { return changed_; }
  void SetTextChanged(bool changed);

  QPlainTextEdit* Memo() const { return memo_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* UndoButton() const { return undo_; }
  QPushButton* CloseButton() const { return close_; }
  QComboBox* StdNotesList() const { return notes_; }
  QCheckBox* LinkLines() const { return link_; }
  QLabel* CursorPos() const { return cursorPos_; }

  void UseNote(bool append);

  // The editor's own messages: wmItemIdChanged (wParam: the page's new number) switches the
  // editor to that page and answers the number it now edits.
  txp::MessageDispatcher& Messages() { return messages_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void ApplyClicked();
  void ShowCursorPos();

  int itemId_ = -1;
  bool changed_ = true;  // so the first SetTextChanged(false) takes
  // The page's file did not take the last Apply: given up, the page reads its file again.
  bool unwritten_ = false;
  void GiveUpEdit();
  bool gathering_ = false;
  std::vector<std::string>* textPtr_ = nullptr;
  QPlainTextEdit* memo_;
  QComboBox* notes_;
  QPushButton* use_;
  QPushButton* add_;
  QCheckBox* link_;
  QLabel* cursorPos_;
  QPushButton* apply_;
  QPushButton* undo_;
  QPushButton* close_;
  txp::MessageDispatcher messages_;
};

// Edits one text modally; on OK (returned as mrOk) text holds the edited lines, each followed
// by CR LF, right-trimmed, trailing empty lines removed. Any other result leaves text alone.
int EditTextModal(QWidget* owner, const std::string& caption, std::string& text);

// Opens the one modeless editor on text page itemId (reused when open); the editor.
TTextEditor* ShowTextEditor(const std::string& fileName, int itemId);
// The open modeless editor, or nullptr.
TTextEditor* OpenTextEditor();
