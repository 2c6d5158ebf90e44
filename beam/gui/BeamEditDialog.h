#pragma once
// The beam edit dialog: the one modeless dialog in which the user edits a beam's location,
// span, kind, notes and loads. It never holds the beam: it reads the item and writes it back
// through the main window's item-data messages, keeps a working copy of what it shows, and
// reports a written page with wmItemApplied so that the main window recalculates the beam
// and everything that brings its reactions forward. Beside the loads page it has the steel
// and timber design pages and the bearing pages of each design, open while the beam is of
// that kind. Each page keeps its own change flag: Apply and Undo act on the page shown, and
// leaving a page with unapplied changes asks about them first.
#include <QDialog>
#include <initializer_list>
#include <memory>
#include <string>

#include "beam/LoadTable.h"
#include "core/items/ItemRenumbering.h"
#include "platform/channel/MessageDispatcher.h"

class TBearings;
class TItemEditorChanges;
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
class QTableWidget;
class QToolButton;

class TLoadEditDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int HelpContext = 100020;
  explicit TLoadEditDlg(QWidget* owner = nullptr);
  ~TLoadEditDlg() override;

  // The dialog that is open, or nullptr.
  static TLoadEditDlg* Open();

  int ItemId() const { return FItemId; }
  // Switches to another item (0: none), settling the unapplied changes of the one shown
  // first; false when the user kept the dialog on it (a question cancelled, or changes that
  // could not be written).
  bool SetItemId(int Value);
  int Page() const;
  // Whether the page (0 loads, 1 to 4 the design pages) belongs to a design the beam has.
  bool PageEnabled(int page) const;
  // The help topic of the page shown.
  int HelpContextNow() const;
  // wmItemIdChanged: the item shown took number Value in a renumbering (moved: what the
  // renumbering did, or nullptr). The dialog stays on its item: unapplied edits are kept
  // for it, with their brought-forward references following the renumbering, and nothing
  // is asked or written.
  void FollowItem(int Value, const TRenumbering* moved);

  bool LoadsChanged() const { return fLoadsChanged; }
  // The pages, in tab order after the loads page.
  enum TDesignPage { pgSteel, pgSteelBearings, pgTimber, pgTimberBearings, pgCount };
  bool PageChanged(TDesignPage page) const { return fPageChanged[page]; }
  void SetPageChanged(TDesignPage page, bool changed);
  bool AnyChanged() const;
  void ShowPage(TDesignPage page);
  TSteelDesignPage* SteelPage() const { return stlPage_; }
  TTimberDesignPage* TimberPage() const { return timPage_; }
  TBearingPage* SteelBearingPage() const { return stlBearPage_; }
  TBearingPage* TimberBearingPage() const { return timBearPage_; }
  QTabWidget* Pages() const { return pages_; }
  const TLoadTable& Table() const { return table_; }

  // Apply: writes the page shown to the beam and reads it back; false when nothing was
  // written (an expression left unsound).
  bool Apply();
  // Undo: reads the page shown again from the beam.
  void Undo();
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
  // The dialog's own messages: wmItemIdChanged (wParam: the item) and wmEditGridCell
  // (wParam: row, lParam: column), which the dialog also posts to itself.
  txp::MessageDispatcher& Messages() { return messages_; }

  QLineEdit* LocationEdit() const { return edLocation; }
  QLineEdit* SpanEdit() const { return edSpan; }
  QToolButton* SpanUpButton() const { return btSpanUp; }
  QToolButton* SpanDownButton() const { return btSpanDown; }
  QCheckBox* SteelBox() const { return cbSteel; }
  QCheckBox* TimberBox() const { return cbTimber; }
  QCheckBox* AutoOWBox() const { return cbAutoOW; }
  QTableWidget* Grid() const { return grid_; }
  QPlainTextEdit* NotesEdit() const { return meNotes; }
  TBeamNotesPart* NotesPart() const { return notes_; }
  QLabel* HintLabel() const { return lbHint; }
  QPushButton* ApplyButton() const { return btApply; }
  QPushButton* UndoButton() const { return btUndo; }
  QPushButton* CloseButton() const { return btClose; }
  QPushButton* CopyButton() const { return btCopy; }
  QPushButton* DeleteButton() const { return btDelete; }
  QPushButton* BFButton() const { return btBF; }
  QWidget* ButtonPanel() const { return panel_; }

 public slots:
  // Escape closes the dialog as Close does: unapplied edits are asked about first.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLoadsPage(QWidget* page);
  // A cell still being typed goes to the table (and counts as a change of the loads).
  void CommitCell();
  // Reads the beam's loads page; false (the page left as it was) when reading failed.
  bool ReadLoads();
  bool WriteLoads();
  // Asks about the unapplied changes of the pages, in the order given: "Apply changes" writes
  // the page, "Abandon changes" drops its changes (and reads it again when reread is set),
  // "Cancel" keeps them. True when the caller may go on (nothing cancelled or left unwritten).
  bool Settle(std::initializer_list<int> order, bool reread);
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
  void RefreshGrid();
  void RefreshRow(int row);
  void UpdateButtons();
  void TableFocused(bool focused);
  void UpdateCaption();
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

  txp::MessageDispatcher messages_;
  std::unique_ptr<TItemEditorChanges> changes_;
  int pendingSplit_ = -1;
  int FItemId = 0;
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
  bool LiveDead = false;
  bool loading_ = false;
  bool moving_ = false;
  TLoadTable table_;

  QTabWidget* pages_ = nullptr;
  QLineEdit* edLocation = nullptr;
  QLineEdit* edSpan = nullptr;
  QToolButton* btSpanUp = nullptr;
  QToolButton* btSpanDown = nullptr;
  QCheckBox* cbSteel = nullptr;
  QCheckBox* cbTimber = nullptr;
  QCheckBox* cbPrintLoadDiag = nullptr;
  QCheckBox* cbPrintBMSF = nullptr;
  QCheckBox* cbAutoOW = nullptr;
  QTableWidget* grid_ = nullptr;
  QWidget* panel_ = nullptr;
  QPushButton* btCopy = nullptr;
  QPushButton* btDelete = nullptr;
  QPushButton* btBF = nullptr;
  QLabel* lbHint = nullptr;
  QPlainTextEdit* meNotes = nullptr;
  TBeamNotesPart* notes_ = nullptr;
  QSplitter* split_ = nullptr;
  QPushButton* btUndo = nullptr;
  QPushButton* btClose = nullptr;
  QPushButton* btApply = nullptr;
  QPushButton* btHelp = nullptr;
};

// "Apply closes": Apply also closes the dialog (the settings keep it in step).
inline bool BeamEditApplyCloses = false;

// Opens the dialog on beam ItemId (switching an open one, which settles the changes of the
// beam it showed first) and shows it beside the main window (owner).
void EditLoads(int ItemId, int Page, QWidget* owner = nullptr);
