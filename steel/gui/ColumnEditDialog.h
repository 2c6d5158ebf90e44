#pragma once
// The column edit dialog "COLUMN": the one modeless editor of steel columns. Three pages
// (loads, section, base plate) show a working copy of one column's design data; Apply writes
// it to the column and tells the main window (wmItemApplied), which works the column out
// again. The dialog never calculates. What every item editor does with its item, its edits,
// Apply, Undo, the question and closing is TItemEditorDialog's.
//
// Files: ColumnEditDialog.cpp (item, gather, scatter, buttons, closing), ColumnEditPages.cpp
// (the three pages), ColumnEditGrid.cpp (the load table and its buttons).
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "core/gui/ItemEditorDialog.h"
#include "steel/column/ColumnPage.h"

class QCheckBox;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TEditingGrid;
class TLoadRowCommands;
class TLoadTableModel;
class QToolButton;
class TSectionSketch;
class TStanchData;

class TStanchEditDlg : public TItemEditorDialog {
  Q_OBJECT
 public:
  static constexpr int HelpLoads = 100032, HelpSection = 100033, HelpBase = 100034;
  explicit TStanchEditDlg(QWidget* owner = nullptr);
  ~TStanchEditDlg() override;

  // The dialog that is open, or nullptr.
  static TStanchEditDlg* Open();

  const TItemLoadGrid& Table() const { return page_.Loads; }

  // Data into the dialog, and the dialog into the data (false when nothing was written).
  void Gather();
  bool Scatter();

  // The load table's buttons.
  void PositionButton(char key);
  void BroughtForward();
  void CopySelected();
  void DeleteSelected();
  // A text confirmed in a cell (rows from 1), as the cell editors do.
  void ConfirmCell(int row, int col, const std::string& text, bool picked = false);
  // A key pressed on the table's position column.
  void TypeKey(int row, char key);
  // The caret moved to (row, col), 1-based rows; the caret rules may send it elsewhere.
  void GoToCell(int row, int col);

  // The dialog's own messages (Messages()) besides wmItemIdChanged: wmSteelCheckDone (the
  // column read again), wmEditGridCell (wParam: row from 1, lParam: column) and
  // wmFocusEditControl (lParam: one of the dialog's controls).
  // The cell becomes current, the table takes the focus and the cell's editor opens (when
  // the table is shown).
  void EditGridCell(int row, int col);

  // Controls, for the tests.
  QLineEdit* LocationEdit() const { return edLocation; }
  QLineEdit* LengthEdit() const { return aseLength; }
  QComboBox* LexBox() const { return coLexXP; }
  QComboBox* LeyBox() const { return coLeyXP; }
  QCheckBox* AboveBox() const { return cbAbove; }
  QLineEdit* LengthAboveEdit() const { return enLengthAbove; }
  TEditingGrid* Grid() const { return Grid1; }
  QLabel* HintLabel() const { return lLoadHint; }
  QRadioButton* CheckButton() const { return rbStlCheck; }
  QRadioButton* WeightButton() const { return rbMinWeight; }
  QRadioButton* DepthButton() const { return rbMinDepth; }
  QPushButton* SectionButton() const { return btStlCheck; }
  QLabel* SumStressPanel() const { return pnSumStress; }
  const std::vector<QCheckBox*>& FamilyBoxes() const { return cbStlUse; }
  QCheckBox* BaseBox() const { return cbAddBase; }
  QLineEdit* DeadPercentEdit() const { return enBearDead; }
  QLineEdit* LivePercentEdit() const { return enBearLive; }
  // The base plate's width B, depth D, thickness T and concrete strength fcu.
  QLineEdit* BaseEdit(char which) const;
  QToolButton* BFButton() const { return sbBF; }
  QToolButton* KeyButton(char key) const;
  QWidget* HintPanel() const { return pnHint; }
  QWidget* PositionPanel() const { return pnButtons; }
  QToolButton* CopyButton() const { return sbCopyLoad; }
  QToolButton* CutButton() const { return sbCutLoad; }
  QPlainTextEdit* NotesMemo() const { return Memo1; }
  QGroupBox* FamiliesGroup() const { return gbSections; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool TakeItem() override;
  bool WriteShown() override { return Scatter(); }
  void ReadShown() override { Gather(); }
  void ItemPutBack() override;
  bool ApplyCloses() const override;
  QString ChangedText() const override { return "Column data has changed"; }
  int HelpNow() const override;
  void UpdateCaption() override;
  void RenumberEdits(const TRenumbering& moved) override;
  bool ItemThere() const override { return Data != nullptr; }

 private:
  void BuildLoadsPage(QWidget* page);
  void BuildSectionPage(QWidget* page);
  void BuildBasePage(QWidget* page);
  void BuildGrid(QWidget* page);
  void Connect();
  void Place();
  void InstallMessages();
  // Focus to one of the dialog's controls through wmFocusEditControl, posted.
  void PostFocus(QWidget* control);
  void FocusControl(txp::TMsgParam control);
  // The column worked out again elsewhere (the steel check): read it again, or with edits
  // not yet applied only what the check decides (section, result, minimum plate).
  void SteelCheckDone();
  void ShowSectionFacts();
  void ShowPage();
  QWidget* SectionPageStart() const;
  void ShowGatheredPage();
  // The controls into the page; why a field cannot be read ("" when all can), with the field
  // in field.
  std::string ReadFields(QWidget*& field);
  // The control of the field a refusal of the page names ("Length: ..."), nullptr for none.
  QWidget* FieldNamedBy(const std::string& problem) const;
  void ShowSumStress();
  void OrderClicked();
  void AboveClicked();
  void SectionButtonClicked();
  void PercentEdited(bool dead);
  void BaseEdited();
  // The table shows its rows again.
  void RefreshGrid();
  void FitColumns();
  void EnablePositionButtons(bool on);
  // The table took (true) or lost the focus: the hint panel, the selection colours and the
  // position buttons follow.
  void TableFocus(bool focused);
  static void SetPanelColour(QWidget* panel, const QColor& colour);
  void SetSketchShapes();
  int CurrentRow() const;

  TStanchData* Data = nullptr;
  // The table's row commands (shared with the post's grid).
  std::unique_ptr<TLoadRowCommands> rows_;
  bool loading_ = false;
  std::string DlgShowList;
  TColumnPage page_;

  // Loads page
  QLineEdit* edLocation = nullptr;
  QLineEdit* aseLength = nullptr;
  QComboBox* coLexXP = nullptr;
  QComboBox* coLeyXP = nullptr;
  QCheckBox* cbAbove = nullptr;
  QLineEdit* enLengthAbove = nullptr;
  TEditingGrid* Grid1 = nullptr;
  TLoadTableModel* loadsModel_ = nullptr;
  QLabel* lLoadHint = nullptr;
  QToolButton* sbCopyLoad = nullptr;
  QToolButton* sbCutLoad = nullptr;
  QWidget* pnHint = nullptr;
  QWidget* pnButtons = nullptr;
  QToolButton* keyButtons[5] = {};
  QToolButton* sbBF = nullptr;
  TSectionSketch* XSec = nullptr;
  QLineEdit* edAddMomentDesc = nullptr;
  QLineEdit* aeMxxXP = nullptr;
  QLineEdit* aeMyyXP = nullptr;
  // Section page
  QLabel* lCopyOfLocation1 = nullptr;
  QGroupBox* gbSections = nullptr;
  std::vector<QCheckBox*> cbStlUse;
  QRadioButton* rbS275 = nullptr;
  QRadioButton* rbS355 = nullptr;
  QRadioButton* rbStlCheck = nullptr;
  QPushButton* btStlCheck = nullptr;
  QRadioButton* rbMinWeight = nullptr;
  QRadioButton* rbMinDepth = nullptr;
  QCheckBox* cbDetails = nullptr;
  QLabel* pnSumStress = nullptr;
  QComboBox* coStdNotes = nullptr;
  QToolButton* sbUseNote = nullptr;
  QToolButton* sbAddNote = nullptr;
  QToolButton* sbFullEdit = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  // Base page
  QLabel* lCopyOfLocation2 = nullptr;
  QLabel* lCopyOfSectionName = nullptr;
  QCheckBox* cbAddBase = nullptr;
  QWidget* pnPercent = nullptr;
  QLineEdit* enBearDead = nullptr;
  QLineEdit* enBearLive = nullptr;
  QLineEdit* enBaseB = nullptr;
  QLineEdit* enBaseD = nullptr;
  QLineEdit* enBaseT = nullptr;
  QLineEdit* enBaseFcu = nullptr;
  QLabel* lMinBaseB = nullptr;
  QLabel* lMinBaseD = nullptr;
  QLabel* lMinBaseT = nullptr;
  QPushButton* btBaseReset = nullptr;
  TSectionSketch* BaseXSec = nullptr;
};

// Opens the dialog on column ItemId (the other editors closed first; an open column editor
// switches to the item) and shows it. Returns the dialog.
TStanchEditDlg* EditColumn(int ItemId, QWidget* owner = nullptr);
