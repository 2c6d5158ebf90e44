#pragma once
#include <QList>
// The beam edit dialog: the one modeless dialog in which the user edits a beam's location,
// span, kind, notes and loads. It never holds the beam: it reads the item and writes it back
// through the main window's item-data messages, keeps a working copy of what it shows, and
// reports a written page with wmItemApplied so that the main window recalculates the beam
// and everything that brings its reactions forward. Beside the loads page it has the steel
// and timber design pages and the bearing pages of each design, open while the beam is of
// that kind. Each page keeps its own change flag: Apply and Undo act on the page shown, and
// leaving a page with unapplied changes asks about them first. What every item editor does
// with its item, its edits, Apply, Undo, the question and closing is TItemEditorDialog's.
#include <initializer_list>
#include <string>
#include <vector>

#include "beam/LoadTable.h"
#include "core/gui/ItemEditorDialog.h"

class TBearings;
class TBearingPage;
class TSteelDesignPage;
class TStlData;
class TTimberDesignPage;
class TTimData;

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TBeamNotesPart;
class QTabWidget;
class TEditingGrid;
class TLoadTableModel;
class QToolButton;

class TLoadEditDlg : public TItemEditorDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 100020;
  explicit TLoadEditDlg(QWidget* owner = nullptr);
  ~TLoadEditDlg() override;

  // The dialog that is open, or nullptr.
  static TLoadEditDlg* Open();

  int Page() const;
  // Whether the page (0 loads, 1 to 4 the design pages) belongs to a design the beam has.
  bool PageEnabled(int page) const;
  // The help topic of the page shown.
  int HelpContextNow() const;
  bool LoadsChanged() const { return fLoadsChanged; }
  // The pages, in tab order after the loads page.
  enum TDesignPage { pgSteel, pgSteelBearings, pgTimber, pgTimberBearings, pgCount };
  bool PageChanged(TDesignPage page) const { return fPageChanged[page]; }
  void SetPageChanged(TDesignPage page, bool changed);
  bool AnyChanged() const;
  // Edits on any page (a cell still being typed counts).
  bool Changed() const override;
  void ShowPage(TDesignPage page);
  TSteelDesignPage* SteelPage() const { return stlPage_; }
  TTimberDesignPage* TimberPage() const { return timPage_; }
  TBearingPage* SteelBearingPage() const { return stlBearPage_; }
  TBearingPage* TimberBearingPage() const { return timBearPage_; }
  const TLoadTable& Table() const { return table_; }

  // Brings a reaction of an earlier item forward into the first free rows.
  void BroughtForward();
  void CopySelected();
  void DeleteSelected();
  // A row dragged by its number from one place to another (0-based places).
  void RowDragged(int fromVisual, int toVisual);

  // A text confirmed in cell (row, col) of the table, as the cell editors do (rows from 1).
  void ConfirmCell(int row, int col, const std::string& text);
  // A standard load description picked in the name column.
  void PickName(int row, const std::string& desc);
  // Makes a cell current as the caret rules allow.
  void GoToCell(int row, int col);
  // wmEditGridCell: the cell (row from 1) becomes current with the focus in the grid.
  void EditGridCell(int row, int col);
  // The dialog's own messages (Messages()) besides wmItemIdChanged: wmSteelCheckDone and
  // wmEditGridCell (wParam: row, lParam: column), which the dialog also posts to itself.

  QLineEdit* LocationEdit() const { return edLocation; }
  QLineEdit* SpanEdit() const { return edSpan; }
  QToolButton* SpanUpButton() const { return btSpanUp; }
  QToolButton* SpanDownButton() const { return btSpanDown; }
  QCheckBox* SteelBox() const { return cbSteel; }
  QCheckBox* TimberBox() const { return cbTimber; }
  QCheckBox* AutoOWBox() const { return cbAutoOW; }
  TEditingGrid* Grid() const { return grid_; }
  QPlainTextEdit* NotesEdit() const { return meNotes; }
  TBeamNotesPart* NotesPart() const { return notes_; }
  QLabel* HintLabel() const { return lbHint; }
  QPushButton* CopyButton() const { return btCopy; }
  QPushButton* DeleteButton() const { return btDelete; }
  QPushButton* BFButton() const { return btBF; }
  QWidget* ButtonPanel() const { return panel_; }

 protected:
  bool TakeItem() override;
  bool WriteShown() override;
  void ReadShown() override;
  int ShownView() const override { return FPage; }
  void AfterApply() override;
  void ItemPutBack() override;
  bool ApplyCloses() const override;
  QString ChangedText() const override;
  int HelpNow() const override { return HelpContextNow(); }
  void UpdateCaption() override;
  void RenumberEdits(const TRenumbering& moved) override;
  bool SettleEdits(const QString& caption, TSettle why) override;
  bool CellFlag() const override { return fLoadsChanged; }
  void SetCellFlag(bool changed) override { SetLoadsChanged(changed); }
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildLoadsPage(QWidget* page);
  // Reads the beam's loads page; false (the page left as it was) when reading failed.
  bool ReadLoads();
  bool WriteLoads();
  // Asks about the unapplied changes of the pages, in the order given: "Apply changes" writes
  // the page, "Abandon changes" drops its changes (and reads it again when reread is set),
  // "Cancel" keeps them. True when the caller may go on (nothing cancelled or left unwritten).
  bool SettlePages(std::initializer_list<int> order, bool reread);
  bool& ChangedFlag(int page);
  // Writes one page to the beam (no message sent); false when it could not be written.
  bool WritePage(int page);
  // Reads one page from the beam.
  void ReadPage(int page);
  // The tab strip moved to page to: the change is checked and settled first, and refused by
  // moving the strip back.
  void PageChangeRequested(int to);
  void PageShown(int to);
  void FocusPage(int page);
  void ShowTab(int page);
  void UpdateApplyUndo();
  void BuildDesignPages();
  // Reads the design pages of the kinds the beam is, and hides those of the other kind
  // (whose data the beam keeps untouched).
  void ReadDesignPages();
  // After a kind box was clicked: the pages of each design follow the boxes, and a design
  // page newly opened is read.
  void EnableDesignPages();
  // Writes one design page (1 to 4); false when it could not be written.
  bool WriteDesignPage(int page);
  void ReadSteel();
  void ReadSteelBearings();
  void ReadTimber();
  void ReadTimberBearings();
  void CheckChosenSection();
  void CheckModeClicked();
  void SetLoadsChanged(bool changed);
  // The table shows its rows again.
  void RefreshGrid();
  void UpdateButtons();
  void TableFocused(bool focused);
  // The height the table part needs to show the table's header and five whole rows, with
  // the panel under the table.
  int TableRoomWithKeyboard() const;
  void KindClicked();
  void SpanLeft();
  void SpanKey(int key);
  void SpanSpin(double step);
  void CellChanged(int row, int col, int prevRow, int prevCol);
  void FitColumns();
  bool CheckCell(int row, int col);
  int CurrentRow() const;

  void PlaceFromSettings(QWidget* owner);
  // The place, height and table height kept for the next opening (at every hiding).
  void KeepPlace(const QRect& kept);
  void PlaceSplitter();
  void InstallMessages();

  int pendingSplit_ = -1;
  // The splitter's sizes before the table took the keyboard; empty while it has not.
  QList<int> sizesBeforeKeyboard_;
  // The notes part went to give the table with the keyboard its rows (it comes back while
  // Tab takes the keyboard on to it).
  bool notesGaveWay_ = false;
  bool bearingsToo_ = false;  // Apply on the timber page wrote the timber bearings too
  std::vector<int> writtenPages_;  // the pages the last Apply or settling wrote
  int FWhat = 0;
  int FPage = 0;
  bool pageMoving_ = false;
  bool fLoadsChanged = false;
  bool fPageChanged[pgCount] = {};
  TStlData* StlData = nullptr;
  TTimData* TimData = nullptr;
  TBearings* StlBearData = nullptr;
  TBearings* TimBearData = nullptr;
  std::vector<std::string> grades_;
  TSteelDesignPage* stlPage_ = nullptr;
  TTimberDesignPage* timPage_ = nullptr;
  TBearingPage* stlBearPage_ = nullptr;
  TBearingPage* timBearPage_ = nullptr;
  QWidget* pageWidgets_[pgCount] = {};
  bool loading_ = false;
  bool moving_ = false;
  TLoadTable table_;

  QLineEdit* edLocation = nullptr;
  QLineEdit* edSpan = nullptr;
  QToolButton* btSpanUp = nullptr;
  QToolButton* btSpanDown = nullptr;
  QCheckBox* cbSteel = nullptr;
  QCheckBox* cbTimber = nullptr;
  QCheckBox* cbPrintLoadDiag = nullptr;
  QCheckBox* cbPrintBMSF = nullptr;
  QCheckBox* cbAutoOW = nullptr;
  TEditingGrid* grid_ = nullptr;
  TLoadTableModel* loadsModel_ = nullptr;
  QWidget* panel_ = nullptr;
  QPushButton* btCopy = nullptr;
  QPushButton* btDelete = nullptr;
  QPushButton* btBF = nullptr;
  QLabel* lbHint = nullptr;
  QPlainTextEdit* meNotes = nullptr;
  TBeamNotesPart* notes_ = nullptr;
  QSplitter* split_ = nullptr;
};

// "Apply closes": Apply also closes the dialog (the settings keep it in step).
inline bool BeamEditApplyCloses = false;

// Opens the dialog on beam ItemId (switching an open one, which settles the changes of the
// beam it showed first) and shows it beside the main window (owner).
void EditLoads(int ItemId, int Page, QWidget* owner = nullptr);
