#pragma once
#include <memory>
// The timber post/stud edit dialog: the one modeless dialog in which the user edits a post's
// location, length, sizes, effective lengths, loads, added moments, grade, members, duration,
// service class and notes. It never keeps the post's data: each read and each write asks
// the main window for the data of the item it edits (wmGetPostData), so a post or project
// closed while the dialog is open is found missing, never used. A written post is reported
// with wmItemApplied so that the main window designs it again. What every item editor does
// with its item, its edits, Apply, Undo, the question and closing is TItemEditorDialog's.
//
// The load grid's part of the dialog (cell editors, caret rules, colours, row dragging and
// column fitting) is in PostEditGrid.cpp.
#include <string>

#include "core/gui/ItemEditorDialog.h"
#include "timber/PostLoadGrid.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TEditingGrid;
class TLoadRowCommands;
class TLoadTableModel;
class QListWidget;
class QToolButton;
class TPostData;
class TPostSectionPicture;

class TPostEditDlg : public TItemEditorDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 100035;
  explicit TPostEditDlg(QWidget* owner = nullptr);
  ~TPostEditDlg() override;

  // The dialog that is open, or nullptr.
  static TPostEditDlg* Open();

  // The load buttons: a new row at a position key, a brought-forward reaction, a copy and a
  // deletion of the current row.
  void AddLoadAt(char key);
  void BroughtForward();
  void CopySelected();
  void DeleteSelected();
  // A text confirmed in grid cell (row from 1, col) as the cell editor does; pickedFromList
  // when a description was chosen from the standard descriptions.
  void ConfirmCell(int row, int col, const std::string& text, bool pickedFromList = false);
  // A key typed in the position column of row (from 1): true when it was taken.
  bool TypeKey(int row, char key);
  // A row dragged by its number from place `from` to place `to` (rows from 1).
  void MoveRow(int from, int to);
  // The grid's columns fitted to their texts.
  void FitGridColumns();

  // "Use this note" (append false) and "Add this note" (append true) with the chosen
  // standard note; "Editor": the notes in the large text editor.
  void UseNote(bool append);
  void OpenNotesEditor();
  // "Change std dims": the standard post sizes edited, then the size lists filled again.
  void ChangeStdDims();

  const TItemLoadGrid& Loads() const { return grid_; }
  TEditingGrid* Grid() const { return Grid1; }
  QTabWidget* Tabs() const { return Pages(); }
  TPostSectionPicture* SectionPicture() const { return XSec; }
  QButtonGroup* MembersGroup() const { return rgMembers; }
  QLineEdit* LocationEdit() const { return edLocation; }
  QLineEdit* AddXMomentEdit() const { return aeAddXmoment; }
  QDoubleSpinBox* LengthEdit() const { return edLength; }
  QComboBox* WidthBox() const { return coWidth; }
  QComboBox* DepthBox() const { return coDepth; }
  QComboBox* EffLyBox() const { return coEffLy; }
  QComboBox* EffLxBox() const { return coEffLx; }
  QListWidget* SpeciesList() const { return lbTimSpecies; }
  QPushButton* StdDimsButton() const { return btStdTimDims; }
  QComboBox* StdNotesList() const { return coStdNotes; }
  QPushButton* UseNoteButton() const { return sbUseNote; }
  QPushButton* AddNoteButton() const { return sbAddNote; }
  QPushButton* NotesEditorButton() const { return sbFullEdit; }
  QPlainTextEdit* NotesEdit() const { return Memo1; }
  QPushButton* CopyButton() const { return sbCopyLoad; }
  QPushButton* DeleteButton() const { return sbCutLoad; }
  QLabel* LoadHint() const { return lLoadHint; }
  QPushButton* PositionButton(char key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool TakeItem() override;
  bool WriteShown() override { return LoadScatter(); }
  void ReadShown() override { LoadGather(); }
  QString ChangedText() const override { return "Post/stud design data has changed"; }
  int HelpNow() const override { return HelpContext; }
  void UpdateCaption() override;
  void RenumberEdits(const TRenumbering& moved) override;
  bool ItemThere() const override { return PostData() != nullptr; }
  // A key typed in a cell: changed, and the row counts as in use.
  void SetCellFlag(bool changed) override {
    if (changed)
      SetChangedFlag();
    else
      SetChanged(false);
  }

 private:
  void BuildLoadsPage(QWidget* page);
  void BuildGrid(QWidget* page);
  void BuildSectionPage(QWidget* page);
  void FillSizeLists();
  void FillStdNotes();
  void PlaceWindow();
  void EnableLoadPosButtons(bool enable);
  void GridFocused(bool focused);
  void CellMoved(int r, int c, int pr, int pc);
  bool GridKey(QKeyEvent* key);
  // The deferred check of a size or effective length left by the keyboard or the mouse.
  void CheckLeftField(QComboBox* box);
  // The post's data as the main window has it now (nullptr when the item is gone).
  TPostData* PostData() const;
  void LoadGather();
  bool LoadScatter();
  bool SizeOk(QComboBox* box, const std::string& what);
  bool EffLengthOk(QComboBox* box);
  void SetChangedFlag();
  void RefreshGrid();
  void UpdateSize();
  void GoToRow(int row, int col);
  void EditCellLater(int row, int col);
  // The grid's row commands (shared with the column's table).
  std::unique_ptr<TLoadRowCommands> rows_;
  void MissingPost();

  bool loading_ = false;
  bool refusing_ = false;
  TItemLoadGrid grid_ = PostLoadGrid();

  QLineEdit* edLocation;
  QDoubleSpinBox* edLength;
  QComboBox* coWidth;
  QComboBox* coDepth;
  QComboBox* coEffLy;
  QComboBox* coEffLx;
  TEditingGrid* Grid1;
  TLoadTableModel* loadsModel_ = nullptr;
  QPushButton* sbCopyLoad;
  QPushButton* sbCutLoad;
  QLabel* lLoadHint;
  QPushButton* btBF;
  QWidget* pnLoadButtons;
  TPostSectionPicture* XSec = nullptr;
  QPushButton* posButtons_[5];
  QPushButton* btStdTimDims;
  QLineEdit* aeAddMomentDesc;
  QLineEdit* aeAddXmoment;
  QLineEdit* aeAddYmoment;
  QListWidget* lbTimSpecies;
  QButtonGroup* rgMembers;
  QButtonGroup* rgDuration;
  QCheckBox* cbWet;
  QCheckBox* cbDetails;
  QSpinBox* enPostFlag;
  QLabel* lSize;
  QComboBox* coStdNotes;
  QPushButton* sbUseNote;
  QPushButton* sbAddNote;
  QPushButton* sbFullEdit;
  QPlainTextEdit* Memo1;
};

// The post item's edit command: closes the other editors, opens the dialog (or reuses the
// open one) and puts it on item ItemId. Returns the dialog (nullptr on failure).
TPostEditDlg* EditPost(int ItemId, QWidget* owner = nullptr);
