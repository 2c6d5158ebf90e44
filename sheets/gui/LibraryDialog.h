#pragma once
// The LIBRARY dialog: the standard load names offered in the load tables of the edit
// dialogs, and the standard notes and scripts of the library.
#include <QDialog>
#include <array>
#include <string>

#include "sheets/notes/LoadNameTable.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TNoteEditDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TNoteEditDlg(QWidget* parent = nullptr);

  // The load names shown in the grid, and taken back from it.
  void SetLoadNames(const TLoadNameGrid& grid);
  TLoadNameGrid LoadNames();
  // Every row's type and duration brought to their standard letters.
  void NormaliseGrid();

  // Fills the title list from the library and selects index (none when -1).
  void FillTitles(int select);
  int Selected() const;
  void Select(int index);
  void ShowSelectedNote();

  void SaveNote();     // "Save changes"
  void AddNote();      // "Add as new note"
  void DeleteNote();   // "Delete"
  void MoveNote(int by);
  void ExportNote();   // "Export"
  // What "Export" writes for note index and the name it proposes.
  static std::vector<std::string> ExportLines(int index, std::string& proposedName);
  void EditNote();     // "Editor"
  void SetNoteEdited(bool edited);

  QTabWidget* Pages() const { return pages_; }
  QTableWidget* Grid() const { return grid_; }
  QListWidget* Titles() const { return titles_; }
  QLineEdit* TitleEdit() const { return title_; }
  QPlainTextEdit* NoteMemo() const { return memo_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* DeleteButton() const { return delete_; }
  QPushButton* UpButton() const { return up_; }
  QPushButton* DownButton() const { return down_; }

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Keeps the dialog between what its controls need and the screen below its top.
  void FitHeightToScreen();

 private:
  void UpdateButtons();
  void FitColumns();
  void RowMoved(int from, int to);

  TLoadNameGrid buffer_{};
  bool filling_ = false;
  QTabWidget* pages_;
  QTableWidget* grid_;
  QListWidget* titles_;
  QLineEdit* title_;
  QPlainTextEdit* memo_;
  QPushButton* delete_;
  QPushButton* up_;
  QPushButton* down_;
  QPushButton* editor_;
  QPushButton* save_;
  QPushButton* add_;
  QLabel* file_;
};

// The "Library" command: loads the library, runs the dialog, takes the load names back and
// saves the library.
void EditStdNotesLibrary(QWidget* parent = nullptr);
