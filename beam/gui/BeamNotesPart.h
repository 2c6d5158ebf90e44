#pragma once
// The notes part of the beam edit dialog's loads page: the notes field ("Source") and what
// the notes produce ("Output"), the format they are in, the standard-notes list with "Use
// this note" and "Add this note", and "Editor" for the large script or text editor.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Enums.h"

class QComboBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TARViewPane;

class TBeamNotesPart : public QWidget {
  Q_OBJECT
 public:
  // itemId and kind tell the beam the notes belong to when an editor or a run needs it.
  TBeamNotesPart(std::function<int()> itemId, std::function<TItemTypes()> kind, QWidget* parent);

  // Shows notes read from the beam (no change reported).
  void SetNotes(const std::vector<std::string>& notes);
  std::vector<std::string> Notes() const;

  // "Use this note" (append false) or "Add this note" (append true) with the chosen note.
  void UseNote(bool append);
  // "Editor": the modal script editor for a script, else the modal text editor.
  void OpenEditor();
  // Fills the Output pane from the notes.
  void ShowOutput();
  // The standard notes' titles again (text and script notes).
  void FillStdNotes();
  // The Output pane is tinted while the load table has the focus, cream otherwise.
  void SetTableFocused(bool focused);

  QPlainTextEdit* Edit() const { return memo_; }
  QTabWidget* Tabs() const { return tabs_; }
  TARViewPane* OutputPane() const { return output_; }
  QComboBox* FormatList() const { return format_; }
  QComboBox* StdNotesList() const { return stdNotes_; }
  QPushButton* UseButton() const { return use_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* EditorButton() const { return editor_; }
  // The popup menu of the notes field, made ready as for a right click.
  QMenu* PopupMenu();

 signals:
  // The user changed the notes.
  void NotesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged();
  void UpdateFormat();
  void ShowDimmed(bool focused);

  std::function<int()> itemId_;
  std::function<TItemTypes()> kind_;
  bool loading_ = false;
  QTabWidget* tabs_;
  QPlainTextEdit* memo_;
  TARViewPane* output_;
  QComboBox* format_;
  QComboBox* stdNotes_;
  QPushButton* use_;
  QPushButton* add_;
  QPushButton* editor_;
  QMenu* menu_ = nullptr;
};
