#include "beam/gui/BeamEditDialog.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "beam/BeamLoadPage.h"
#include "beam/bearings/BearingPageFields.h"
#include "beam/design/SteelPageFields.h"
#include "beam/design/TimberPageFields.h"
#include "beam/gui/BearingPage.h"
#include "beam/gui/DesignPageHooks.h"
#include "beam/gui/SteelDesignPage.h"
#include "beam/gui/TimberDesignPage.h"
#include "beam/LoadCellCheck.h"
#include "beam/BeamEditPages.h"
#include "beam/BeamEditPlaces.h"
#include "core/gui/ScreenFit.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "beam/gui/BeamNotesPart.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "core/gui/EditingGrid.h"
#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/GridHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ItemEditorChanges.h"
#include "core/gui/LoadCellDelegate.h"
#include "core/gui/LoadTableModel.h"
#include "core/gui/KeptPlace.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"

namespace {

QPointer<TLoadEditDlg> OpenDialog;

const QColor kCurrentInactive(182, 202, 234);


}  // namespace

TLoadEditDlg::TLoadEditDlg(QWidget* owner) : TItemEditorDialog(owner, BeamEditPlaces().TabsUseTheme) {
  OpenDialog = this;
  FItemId = 0;
  table_ = TLoadTable(DeadLive());
  auto* loads = new QWidget(Pages());
  BuildLoadsPage(loads);
  AddPage(loads, "&Loads");
  BuildDesignPages();
  connect(Pages(), &QTabWidget::currentChanged, this, [this](int to) { PageChangeRequested(to); });
  FinishSetup(grid_);
  GiveFieldLabelsKeys(this);
  UndoButton()->setToolTip("Undoes any changes made since 'Apply' last pressed");
  SetLoadsChanged(false);
  PlaceFromSettings(owner);
  KeepPlaceOnHide(this, [this](const QRect& kept) { KeepPlace(kept); });
  InstallMessages();
  RefreshGrid();
  UpdateCaption();
  edLocation->setFocus();
}

TLoadEditDlg::~TLoadEditDlg() {
  // Hidden while the dialog is whole: the place is kept by this dialog's own members, which
  // are gone by the time the base class hides the window.
  hide();
  if (OpenDialog == this) OpenDialog = nullptr;
}

TLoadEditDlg* TLoadEditDlg::Open() { return OpenDialog.data(); }

void TLoadEditDlg::BuildLoadsPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* head = new QGridLayout;
  edLocation = new QLineEdit(page);
  edLocation->setMaxLength(60);
  edSpan = new QLineEdit(page);
  edSpan->setMaxLength(6);
  edSpan->setFixedWidth(70);
  auto* lbBeam = new QLabel("Bea&m:", page);
  lbBeam->setBuddy(edLocation);
  auto* lbSpan = new QLabel("S&pan:", page);
  lbSpan->setBuddy(edSpan);
  head->addWidget(lbBeam, 0, 0);
  head->addWidget(edLocation, 0, 1, 1, 3);
  head->addWidget(lbSpan, 1, 0);
  auto* spanBox = new QHBoxLayout;
  spanBox->setSpacing(0);
  spanBox->addWidget(edSpan);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  btSpanUp = new QToolButton(page);
  btSpanUp->setArrowType(Qt::UpArrow);
  btSpanUp->setFixedSize(16, 11);
  btSpanDown = new QToolButton(page);
  btSpanDown->setArrowType(Qt::DownArrow);
  btSpanDown->setFixedSize(16, 11);
  // The arrows are for the mouse (the field takes Up and Down itself): Tab goes from field
  // to field past them.
  btSpanUp->setFocusPolicy(Qt::NoFocus);
  btSpanDown->setFocusPolicy(Qt::NoFocus);
  spin->addWidget(btSpanUp);
  spin->addWidget(btSpanDown);
  spanBox->addLayout(spin);
  spanBox->addStretch(1);
  head->addLayout(spanBox, 1, 1);
  connect(btSpanUp, &QToolButton::clicked, this, [this] { SpanSpin(0.1); });
  connect(btSpanDown, &QToolButton::clicked, this, [this] { SpanSpin(-0.1); });
  cbSteel = new QCheckBox("Steel", page);
  cbTimber = new QCheckBox("Timber", page);
  cbAutoOW = new QCheckBox("Auto o.w.", page);
  cbPrintLoadDiag = new QCheckBox("Print loading diagram", page);
  cbPrintBMSF = new QCheckBox("Print B.M. && S.F. diagram", page);
  head->addWidget(cbSteel, 1, 2);
  head->addWidget(cbTimber, 1, 3);
  head->addWidget(cbAutoOW, 1, 4);
  head->addWidget(cbPrintLoadDiag, 2, 1, 1, 2);
  head->addWidget(cbPrintBMSF, 2, 3, 1, 2);
  head->setColumnStretch(5, 1);
  layout->addLayout(head);

  auto* split = new QSplitter(Qt::Vertical, page);
  auto* tablePart = new QWidget(split);
  auto* tl = new QVBoxLayout(tablePart);
  tl->setContentsMargins(0, 0, 0, 0);
  grid_ = new TEditingGrid(tablePart);
  grid_->setObjectName("LoadGrid");
  loadsModel_ = new TLoadTableModel(
      table_, [this](int row, int col, const std::string& text, const std::string& picked) {
        if (!picked.empty())
          PickName(row, picked);
        else
          ConfirmCell(row, col, text);
      }, this);
  grid_->setModel(loadsModel_);
  // The row numbers are the table's fixed column; dragging a number moves its row.
  grid_->verticalHeader()->setDefaultSectionSize(21);
  grid_->verticalHeader()->setSectionsMovable(true);
  grid_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid_->setColumnHidden(lcNumber, true);
  connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int from, int to) { RowDragged(from, to); });
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->setItemDelegate(new TLoadCellDelegate(this, table_));
  // Tab follows the same caret rules as every other move of the highlight (CellChanged).
  grid_->SetCaretRule([this](int fromRow, int fromCol, int& row, int& col) {
    if (row < 0 || row >= table_.RowCount()) return true;
    // Onto a row without a load from another row, the caret goes to its first cell: the next
    // keys start a load there (the table's Up and Down take the row's first cell).
    if (fromRow != row && col != lcType && !TLoadTable::HoldsLoad(table_.Row(row + 1))) return false;
    const auto [tr, tc] = table_.MoveTarget(row + 1, fromRow == row ? fromCol : col, col);
    if (tr < 0) return false;
    row = tr - 1;
    col = tc;
    return true;
  });
  grid_->setDragDropMode(QAbstractItemView::NoDragDrop);
  SetGridFont(grid_);
  SetGridFixedFont(grid_);
  QPalette pal = grid_->palette();
  pal.setColor(QPalette::Active, QPalette::Highlight, Qt::yellow);
  pal.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
  pal.setColor(QPalette::Inactive, QPalette::Highlight, kCurrentInactive);
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  grid_->setPalette(pal);
  grid_->installEventFilter(this);
  tl->addWidget(grid_, 1);
  // The panel under the table is there while the table has the focus.
  panel_ = new QWidget(tablePart);
  auto* under = new QHBoxLayout(panel_);
  under->setContentsMargins(0, 0, 0, 0);
  btCopy = new QPushButton("&Copy selected load", panel_);
  btDelete = new QPushButton("&Delete selected load", panel_);
  // Copy and delete act on the current row without taking the focus from the table.
  btCopy->setFocusPolicy(Qt::NoFocus);
  btDelete->setFocusPolicy(Qt::NoFocus);
  btBF = new QPushButton("B/&F load", panel_);
  btBF->setToolTip("Brings forward load from another member as a point load");
  btBF->installEventFilter(this);
  lbHint = new QLabel(panel_);
  lbHint->setObjectName("lbHint");
  under->addWidget(btCopy);
  under->addWidget(btDelete);
  under->addWidget(btBF);
  under->addWidget(lbHint, 1);
  tl->addWidget(panel_);
  panel_->hide();
  grid_->setToolTip("Click here to enter loads");

  notes_ = new TBeamNotesPart([this] { return FItemId; }, [this] { return static_cast<TItemTypes>(FWhat); }, split);
  meNotes = notes_->Edit();
  split->addWidget(tablePart);
  split->addWidget(notes_);
  split->setCollapsible(0, false);
  split->setCollapsible(1, false);
  split_ = split;
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);

  auto changed = [this] {
    if (!loading_) SetLoadsChanged(true);
  };
  connect(edLocation, &QLineEdit::textEdited, this, changed);
  connect(edSpan, &QLineEdit::textEdited, this, changed);
  connect(edSpan, &QLineEdit::editingFinished, this, [this] { SpanLeft(); });
  edSpan->installEventFilter(this);
  connect(cbPrintLoadDiag, &QCheckBox::toggled, this, changed);
  connect(cbPrintBMSF, &QCheckBox::toggled, this, changed);
  connect(cbAutoOW, &QCheckBox::toggled, this, changed);
  connect(cbSteel, &QCheckBox::clicked, this, [this] { KindClicked(); });
  connect(cbTimber, &QCheckBox::clicked, this, [this] { KindClicked(); });
  connect(notes_, &TBeamNotesPart::NotesChanged, this, changed);
  connect(btCopy, &QPushButton::clicked, this, [this] { CopySelected(); });
  connect(btDelete, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(btBF, &QPushButton::clicked, this, [this] { BroughtForward(); });
  connect(grid_, &TEditingGrid::currentCellChanged, this,
          [this](int r, int c, int pr, int pc) { CellChanged(r, c, pr, pc); });
}

// ---- Item and page ----

bool TLoadEditDlg::TakeItem() {
  try {
    if (!ReadLoads()) return false;
    // The design data of the item left behind is dropped with it.
    StlData = nullptr;
    TimData = nullptr;
    StlBearData = nullptr;
    TimBearData = nullptr;
    ReadDesignPages();
    SetLoadsChanged(false);
    // A page of a design the new beam does not have gives way to the loads page.
    if (!PageEnabled(FPage)) ShowTab(bpLoads);
    UpdateButtons();
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit SetItemId error: " + std::string(e.what()),
               "Trying to change ID to " + std::to_string(FItemId));
  }
  return true;
}

int TLoadEditDlg::Page() const { return Pages()->currentIndex(); }

void TLoadEditDlg::RenumberEdits(const TRenumbering& moved) {
  for (int r = 1; r <= table_.RowCount(); ++r) {
    BmDataRec& row = table_.Row(r);
    for (std::string* xp : {&row.Ld1XP, &row.FromXP, &row.Ld2XP, &row.ThruXP}) *xp = RenumberReferences(*xp, moved);
  }
  RefreshGrid();
  for (auto [page, flag] : {std::pair{stlBearPage_, pgSteelBearings}, std::pair{timBearPage_, pgTimberBearings}}) {
    if (!fPageChanged[flag]) continue;
    TBearingPageFields f = page->Fields();
    for (TBearingEndFields& end : f.End) {
      end.AddDead = RenumberReferences(end.AddDead, moved);
      end.AddLive = RenumberReferences(end.AddLive, moved);
    }
    page->Show(f, DeadLive());
    fPageChanged[flag] = true;
  }
  UpdateApplyUndo();
}

bool& TLoadEditDlg::ChangedFlag(int page) {
  return page == bpLoads ? fLoadsChanged : fPageChanged[std::clamp(page, 1, int(pgCount)) - 1];
}

// The pages are asked about in the order the command gives: another beam, loads first and
// the steel pages last; closing, the design pages first; a page change, loads, steel, timber.
bool TLoadEditDlg::SettleEdits(const QString&, TSettle why) {
  if (why == TSettle::Switch) return SettlePages({bpLoads, bpTimber, bpTimberBearings, bpSteel, bpSteelBearings}, false);
  if (why == TSettle::Close) return SettlePages({bpSteel, bpSteelBearings, bpTimber, bpTimberBearings, bpLoads}, false);
  return SettlePages({bpLoads, bpSteel, bpSteelBearings, bpTimber, bpTimberBearings}, true);
}

QString TLoadEditDlg::ChangedText() const { return QString::fromStdString(BeamEditPageInfo(FPage).ChangedText); }

bool TLoadEditDlg::SettlePages(std::initializer_list<int> order, bool reread) {
  bool goOn = true;
  writtenPages_.clear();
  // The pages written are applied together; a Cancel of the working out that follows puts
  // the beam back and keeps every page written as an edit, and stops what asked.
  const bool applied = WriteAndApply(
      [&] {
        for (int page : order) {
          if (!ChangedFlag(page)) continue;
          const int answer =
              Changes().Ask(QString("Item %1").arg(FItemId), BeamEditPageInfo(page).ChangedText, HelpContextNow());
          if (answer == mrCancel) {
            goOn = false;  // the changes stay; the other pages are still asked about
            continue;
          }
          if (answer == mrYes) {
            if (!WritePage(page)) {
              goOn = false;
              continue;
            }
            writtenPages_.push_back(page);
          } else if (reread) {
            ReadPage(page);
          }
          ChangedFlag(page) = false;
        }
        return !writtenPages_.empty();
      },
      0);
  if (!applied && !writtenPages_.empty()) goOn = false;
  UpdateApplyUndo();
  return goOn;
}

bool TLoadEditDlg::WritePage(int page) {
  return page == bpLoads ? WriteLoads() : WriteDesignPage(page);
}

void TLoadEditDlg::ReadPage(int page) {
  switch (page) {
    case bpLoads: ReadLoads(); break;
    case bpSteel: ReadSteel(); break;
    case bpSteelBearings: ReadSteelBearings(); break;
    case bpTimber: ReadTimber(); break;
    case bpTimberBearings: ReadTimberBearings(); break;
    default: return;
  }
  ChangedFlag(page) = false;
  UpdateApplyUndo();
}

bool TLoadEditDlg::ReadLoads() {
  loading_ = true;
  TLoadPageData d;
  bool found = true;
  if (FItemId != 0) {
    try {
      found = ReadLoadPage(FItemId, d);
    } catch (const std::exception& e) {
      loading_ = false;
      WarningBox("Error", "Beam edit LoadGather error: " + std::string(e.what()));
      return false;
    }
  }
  edSpan->setText(QString::fromStdString(FItemId != 0 ? d.Span : std::string()));
  edLocation->setText(QString::fromStdString(d.Location));
  cbPrintBMSF->setChecked(d.PrintBMSF);
  cbPrintLoadDiag->setChecked(d.PrintLoadDiag);
  cbAutoOW->setChecked(d.AutoOW);
  cbSteel->setChecked(d.Steel);
  cbTimber->setChecked(d.Timber);
  FWhat = BeamKindOf(d.Steel, d.Timber);
  notes_->SetNotes(d.Notes);
  table_.Gather(d.Loads);
  loading_ = false;
  SetLoadsChanged(false);
  RefreshGrid();
  if (!found) {
    WarningDlg("Cannot find beam load buffer [" + std::to_string(FItemId) + "]");
    QTimer::singleShot(0, this, [this] { close(); });
    return true;
  }
  if (grid_->rowCount() > 0) grid_->setCurrentCell(0, lcType);
  return true;
}

bool TLoadEditDlg::WriteLoads() {
  if (FItemId == 0) return true;
  // An open cell editor gives its text to the table first.
  CommitCell();
  std::string span = edSpan->text().toStdString();
  if (!CheckNumberText(span, -1, 0, 1e6)) {
    WarningDlg("Invalid span entered");
    ReturnFocusTo(edSpan);
    return false;
  }
  edSpan->setText(QString::fromStdString(span));
  for (int r = 1; r <= table_.RowCount(); ++r) table_.LeaveRow(r);
  const std::vector<TCellProblem> problems = CheckLoadTable(table_, SpanOfText(span), FItemId);
  RefreshGrid();
  if (!problems.empty()) {
    std::string list;
    for (const TCellProblem& p : problems)
      list += "Row " + std::to_string(p.Row) + ", " + LoadColumnName(p.Col) + ": " + p.Message + "\n";
    WarningBox("Loads not applied", "These loads need correcting before they can be applied to item " +
                                        std::to_string(FItemId) + ":",
               "The beam keeps the loads it had.", list);
    grid_->setFocus();
    grid_->setCurrentCell(problems.front().Row - 1, problems.front().Col);
    return false;
  }
  TLoadPageData d;
  d.Span = span;
  d.Location = edLocation->text().toStdString();
  d.Steel = cbSteel->isChecked();
  d.Timber = cbTimber->isChecked();
  d.PrintLoadDiag = cbPrintLoadDiag->isChecked();
  d.PrintBMSF = cbPrintBMSF->isChecked();
  d.AutoOW = cbAutoOW->isChecked();
  d.Notes = notes_->Notes();
  d.Loads = table_.Scatter();
  try {
    if (!WriteLoadPage(FItemId, d)) {
      WarningDlg("Cannot find beam load buffer [" + std::to_string(FItemId) + "]");
      return false;
    }
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit LoadScatter error: " + std::string(e.what()));
    return false;
  }
  FWhat = BeamKindOf(d.Steel, d.Timber);
  SetLoadsChanged(false);
  return true;
}

// Apply and Undo act on the page shown; on the timber page also on the flitch's share of
// the timber bearings, which its "Dead/live" fields edit.
bool TLoadEditDlg::WriteShown() {
  bearingsToo_ = FPage == bpTimber && ChangedFlag(bpTimberBearings);
  writtenPages_.clear();
  if (!WritePage(FPage)) return false;
  writtenPages_.push_back(FPage);
  if (!bearingsToo_) return true;
  if (!WritePage(bpTimberBearings)) return false;
  writtenPages_.push_back(bpTimberBearings);
  return true;
}

void TLoadEditDlg::ReadShown() {
  const bool bearingsToo = FPage == bpTimber && ChangedFlag(bpTimberBearings);
  ReadPage(FPage);
  if (bearingsToo) ReadPage(bpTimberBearings);
}

void TLoadEditDlg::AfterApply() {
  // The steel page decides the bearings' section; the flitch's share was written with it.
  if (FPage == bpSteel) ReadPage(bpSteelBearings);
  if (bearingsToo_) ReadPage(bpTimberBearings);
  bearingsToo_ = false;
  SendToMain(wmRedisplayItem, FItemId, FPage);
  ViewHost().ProcessPendingMessages();
}

bool TLoadEditDlg::ApplyCloses() const { return BeamEditApplyCloses; }

void TLoadEditDlg::SetLoadsChanged(bool changed) {
  fLoadsChanged = changed;
  UpdateApplyUndo();
}

void TLoadEditDlg::SetPageChanged(TDesignPage page, bool changed) {
  fPageChanged[page] = changed;
  UpdateApplyUndo();
}

// Apply and Undo act on the page shown (the timber page also on the flitch's share of the
// timber bearings).
void TLoadEditDlg::UpdateApplyUndo() {
  bool shown = ChangedFlag(FPage);
  if (FPage == bpTimber) shown = shown || ChangedFlag(bpTimberBearings);
  Changes().ShowButtons(shown);
}

bool TLoadEditDlg::Changed() const { return AnyChanged() || TItemEditorDialog::Changed(); }

bool TLoadEditDlg::AnyChanged() const {
  bool any = fLoadsChanged;
  for (bool b : fPageChanged) any = any || b;
  return any;
}

void TLoadEditDlg::UpdateCaption() { setWindowTitle(QString::fromStdString(BeamEditCaption(FItemId, FPage))); }

int TLoadEditDlg::HelpContextNow() const { return BeamEditPageInfo(FPage).HelpContext; }

bool TLoadEditDlg::PageEnabled(int page) const {
  if (IsSteelPage(page)) return cbSteel->isChecked();
  if (IsTimberPage(page)) return cbTimber->isChecked();
  return page == bpLoads;
}

// Moves the tab strip without the page-change handling (which the caller does itself).
void TLoadEditDlg::ShowTab(int page) {
  pageMoving_ = true;
  Pages()->setCurrentIndex(page);
  pageMoving_ = false;
  FPage = page;
  UpdateApplyUndo();
  UpdateCaption();
}

// Leaving a page: the span must be sound, and the unapplied changes of every page are
// settled ("Cancel" keeps the page shown). A page of a design the beam does not have leads
// back to the loads page and the question whether the beam should have it.
void TLoadEditDlg::PageChangeRequested(int to) {
  if (pageMoving_ || to == FPage || to < 0) return;
  const int from = FPage;
  // The page left stays shown, with its caption and buttons, while it is checked and asked
  // about; the new page shows only once the answer lets it.
  ShowTab(from);
  try {
    // A cell still being edited counts as a change of the loads.
    CommitCell();
    std::string span = edSpan->text().toStdString();
    bool refused = FItemId != 0 && !CheckNumberText(span, -1, 0, 1e6);
    if (refused) WarningDlg("Invalid span entered");
    if (!refused && FItemId > 0) refused = !Settle(QString("Item %1").arg(FItemId), TSettle::Stay);
    if (refused) {
      ShowTab(from);
      if (FItemId != 0 && from == bpLoads && !CheckNumberText(span, -1, 0, 1e6)) ReturnFocusTo(edSpan);
      return;
    }
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit PageControlChanging error: " + std::string(e.what()));
    ShowTab(from);
    return;
  }
  PageShown(to);
}

void TLoadEditDlg::PageShown(int to) {
  try {
    if (!PageEnabled(to)) {
      ShowTab(bpLoads);
      PageShown(bpLoads);
      if (FItemId == 0) return;
      if (ConfirmDlg(MakeKindQuestion(to, cbSteel->isChecked(), cbTimber->isChecked())) != mrYes) return;
      (IsSteelPage(to) ? cbSteel : cbTimber)->setChecked(true);
      KindClicked();
      to = IsSteelPage(to) ? bpSteel : bpTimber;
      if (!PageEnabled(to)) return;
    }
    ShowTab(to);
    if (FItemId != 0) {
      ReadPage(to);
      SendToMain(wmRedisplayItem, FItemId, BeamEditPageInfo(to).View);
    }
    FocusPage(to);
    UpdateButtons();
    UpdateApplyUndo();
    UpdateCaption();
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit PageControlChanged error: " + std::string(e.what()));
  }
}

void TLoadEditDlg::FocusPage(int page) {
  if (page == bpLoads) edLocation->setFocus();
  else if (page == bpSteel) stlPage_->MinWidth()->setFocus();
  else if (page == bpTimber) timPage_->FocusFirst();
}

// The kind goes to the beam at once, so that it makes and shows its design objects. Only a
// design page newly opened is read: the unapplied changes of the other pages, the loads
// included, stay unapplied (and asked about) as before.
void TLoadEditDlg::KindClicked() {
  const TItemTypes kind = BeamKindOf(cbSteel->isChecked(), cbTimber->isChecked());
  if (kind == FWhat || FItemId == 0) return;
  try {
    const auto answer = SendToMain(wmSetItemKind, FItemId, kind);
    FWhat = answer != 0 ? static_cast<int>(answer) : kind;
    activateWindow();
    ViewHost().ProcessPendingMessages();
    EnableDesignPages();
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit dialog SetItemId error: " + std::string(e.what()));
  }
}

// ---- Span ----

void TLoadEditDlg::SpanLeft() {
  std::string s = edSpan->text().toStdString();
  if (CheckNumberText(s, -1, 0, 1e6)) {
    if (QString::fromStdString(s) != edSpan->text()) edSpan->setText(QString::fromStdString(s));
    return;
  }
  WarningDlg("Invalid span entered");
  QTimer::singleShot(0, edSpan, [e = edSpan] { ReturnFocusTo(e); });
}

void TLoadEditDlg::SpanKey(int key) {
  const double step = key == Qt::Key_PageUp ? 1.0 : key == Qt::Key_PageDown ? -1.0 : key == Qt::Key_Up ? 0.1 : -0.1;
  // Whole steps of a tenth of a metre: the span is rounded to tenths first.
  // A span that is no number is not stepped from its leading digits.
  double typed = 0;
  if (!ReadTypedNumber(edSpan->text().toStdString(), typed)) return;
  const double tenths = std::round(typed * 10.0) + step * 10.0;
  const double span = std::max(0.0, std::round(tenths) / 10.0);
  edSpan->setText(QString::fromStdString(FloatToStrDec(1, false, span)));
  SetLoadsChanged(true);
}

// The spin button beside the span: a tenth of a metre, down only while the span is above 0.
void TLoadEditDlg::SpanSpin(double step) {
  double span = 0;
  if (!ReadTypedNumber(edSpan->text().toStdString(), span)) return;
  if (step < 0 && span <= 0) return;
  edSpan->setText(QString::fromStdString(FloatToStr3Dec(std::max(0.0, span + step))));
  SetLoadsChanged(true);
}

// ---- Table ----

int TLoadEditDlg::CurrentRow() const { return grid_->currentRow() + 1; }

void TLoadEditDlg::RefreshGrid() {
  loadsModel_->Refresh();
  grid_->setColumnHidden(lcDur, !DeadLive());
  FitColumns();
  UpdateButtons();
}

// With u the width of "X" and 4 pixels: the letter columns get u + 4; the name and the
// expressions need at least 2u and their widest text (the name column the widest standard
// name); spare room goes to those five columns alike, and a grid too narrow shrinks the four
// expression columns in proportion.
void TLoadEditDlg::FitColumns() {
  const QFontMetrics fm = grid_->fontMetrics();
  const int u = fm.horizontalAdvance('X') + 4;
  grid_->setColumnWidth(lcNumber, std::max(30, fm.horizontalAdvance(QString::number(grid_->rowCount())) + 10));
  grid_->setColumnWidth(lcType, u + 4);
  grid_->setColumnWidth(lcDur, u + 4);
  int need[8] = {};
  for (int c = lcName; c <= lcEnd; ++c) {
    need[c] = std::max(2 * u, fm.horizontalAdvance(QString::fromStdString(table_.Header(c))) + 12);
    for (int r = 1; r <= table_.RowCount(); ++r)
      need[c] = std::max(need[c], fm.horizontalAdvance(QString::fromStdString(table_.CellText(r, c))) + 10);
  }
  // The name column reads the standard names its list offers, even while the rows are empty.
  for (int i = 0; i < StdLoadDescCount; ++i)
    need[lcName] = std::max(need[lcName], fm.horizontalAdvance(QString::fromStdString(LoadDescName(i))) + 10);
  int fixed = 0;
  for (int c = lcNumber; c <= lcDur; ++c) fixed += grid_->isColumnHidden(c) ? 0 : grid_->columnWidth(c);
  const int room = grid_->viewport()->width() - fixed;
  need[lcName] = std::min(need[lcName], 10 * u);
  int exprs = 0;
  for (int c = lcW1; c <= lcEnd; ++c) exprs += need[c];
  const int spare = room - need[lcName] - exprs;
  if (spare >= 0) {
    // Spare room in fifths: one to the name column, one to each expression column.
    for (int c = lcName; c <= lcEnd; ++c) need[c] += spare / 5;
  } else if (exprs > 0) {
    const double scale = std::max(0.3, double(room - need[lcName]) / exprs);
    for (int c = lcW1; c <= lcEnd; ++c) need[c] = static_cast<int>(std::lround(need[c] * scale));
  }
  for (int c = lcName; c <= lcEnd; ++c) grid_->setColumnWidth(c, need[c]);
}

void TLoadEditDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitColumns();
}

void TLoadEditDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceSplitter();
  FitColumns();
}

int TLoadEditDlg::TableRoomWithKeyboard() const {
  return GridHeightForRows(grid_, kLoadRowsInSight) + panel_->sizeHint().height() +
         panel_->parentWidget()->layout()->spacing();
}

// With the focus the table shows its panel (copy, delete, "B/F load", the hint) and grows
// by the panel's height, so that the rows stay where they were, and further while it shows
// fewer than five whole rows: the notes part gives up its room down to its least height,
// and goes while the table has the keyboard when even that leaves too little. Without the
// focus the panel goes and the notes part has its room back.
void TLoadEditDlg::TableFocused(bool focused) {
  notes_->SetTableFocused(focused);
  grid_->setToolTip(focused ? "Press F2 or double click\non a cell to edit contents" : "Click here to enter loads");
  // Back in the table from the notes that Tab brought back: they give way again.
  if (focused && notesGaveWay_ && panel_->isVisibleTo(this)) notes_->hide();
  if (panel_->isVisibleTo(this) == focused) return;
  const QList<int> sizes = split_->sizes();
  panel_->setVisible(focused);
  if (focused && sizes.size() == 2 && sizes[0] > 0 && sizes[1] > 0) {
    sizesBeforeKeyboard_ = sizes;
    const int total = sizes[0] + sizes[1];
    const int grow = panel_->sizeHint().height() + panel_->parentWidget()->layout()->spacing();
    const int want = std::max(sizes[0] + grow, TableRoomWithKeyboard());
    const int notesLeast = std::max(split_->widget(1)->minimumHeight(), split_->widget(1)->minimumSizeHint().height());
    if (total - want >= notesLeast)
      split_->setSizes({want, total - want});
    else
      notes_->hide();  // the splitter gives the table all its room
    notesGaveWay_ = notes_->isHidden();
  } else if (!focused) {
    notesGaveWay_ = false;
    notes_->show();
    if (sizesBeforeKeyboard_.size() == 2) split_->setSizes(sizesBeforeKeyboard_);
    sizesBeforeKeyboard_.clear();
  }
  UpdateButtons();
}

// Tab from the table's panel onward, while the notes part has gone to give the table its
// rows: the notes part comes back first, so that Tab lands on it rather than passing it by.
bool TLoadEditDlg::focusNextPrevChild(bool next) {
  QWidget* now = QApplication::focusWidget();
  if (next && now != nullptr && notes_->isHidden() && panel_->isVisible() && panel_->isAncestorOf(now)) {
    QWidget* to = now->nextInFocusChain();
    while (to != now && !(to->window() == this && to->isVisible() && to->isEnabled() && (to->focusPolicy() & Qt::TabFocus)))
      to = to->nextInFocusChain();
    if (to != now && !panel_->isAncestorOf(to) && to != grid_ && !grid_->isAncestorOf(to)) notes_->show();
  }
  return QDialog::focusNextPrevChild(next);
}

void TLoadEditDlg::UpdateButtons() {
  const int r = CurrentRow();
  const bool load = r >= 1 && r <= table_.RowCount() && TLoadTable::HoldsLoad(table_.Row(r));
  btCopy->setEnabled(load);
  btDelete->setEnabled(load);
}

bool TLoadEditDlg::CheckCell(int row, int col) {
  if (col < lcW1 || col > lcEnd || FItemId == 0) return true;
  const std::string problem =
      CheckLoadCell(table_, row, col, SpanOfText(edSpan->text().toStdString()), FItemId, false);
  loadsModel_->Refresh();
  if (problem.empty()) return true;
  WarningBox("Load expression", "Row " + std::to_string(row) + ", " + LoadColumnName(col) + ": " + problem,
             "Correct it before applying the loads.");
  // The box names the cell: the keyboard goes back to it once the table has settled the
  // key that confirmed it.
  QTimer::singleShot(0, grid_, [this, row, col] {
    // A cell opened for editing meanwhile (the box's own message opens the cell it names)
    // keeps its editor.
    if (grid_->Editing()) return;
    ReturnFocusTo(grid_);
    grid_->setCurrentCell(row - 1, col);
  });
  return false;
}

void TLoadEditDlg::ConfirmCell(int row, int col, const std::string& text) {
  if (row < 1 || row > table_.RowCount()) return;
  const std::string before = table_.CellText(row, col);
  table_.ConfirmText(row, col, text);
  if (table_.CellText(row, col) != before || text != before) SetLoadsChanged(true);
  loadsModel_->Refresh();
  CheckCell(row, col);
  FitColumns();
  UpdateButtons();
}

void TLoadEditDlg::PickName(int row, const std::string& desc) {
  if (row < 1 || row > table_.RowCount()) return;
  table_.PickStandardLoad(row, desc);
  SetLoadsChanged(true);
  loadsModel_->Refresh();
  UpdateButtons();
  QTimer::singleShot(0, this, [this, row] { GoToCell(row, lcW1); });
}

void TLoadEditDlg::GoToCell(int row, int col) {
  if (row < 1 || row > table_.RowCount()) return;
  grid_->setFocus();
  grid_->setCurrentCell(row - 1, col);
}

void TLoadEditDlg::CellChanged(int row, int col, int prevRow, int prevCol) {
  if (moving_ || row < 0) return;
  const int r = row + 1;
  const auto [tr, tc] = table_.MoveTarget(r, prevRow == row ? prevCol : col, col);
  if (tr != r || tc != col) {
    moving_ = true;
    if (tr < 0 && prevRow >= 0)
      grid_->setCurrentCell(prevRow, prevCol);
    else if (tr > 0)
      grid_->setCurrentCell(tr - 1, tc);
    moving_ = false;
  }
  // The row left is tidied, also when the caret rules sent the caret on from a cell of the
  // same row (Tab past a U load's load goes to the next row).
  const int cr = CurrentRow();
  if (prevRow >= 0 && prevRow + 1 != cr) {
    table_.LeaveRow(prevRow + 1);
    loadsModel_->Refresh();
  }
  if (cr >= 1) {
    lbHint->setText(QString::fromStdString(TLoadTable::Hint(grid_->currentColumn(), table_.Row(cr).TypChar)));
    loadsModel_->Refresh();
  }
  UpdateButtons();
}

void TLoadEditDlg::RowDragged(int fromVisual, int toVisual) {
  QHeaderView* header = grid_->verticalHeader();
  const bool blocked = header->blockSignals(true);
  header->moveSection(toVisual, fromVisual);  // the rows themselves move in the table
  header->blockSignals(blocked);
  table_.MoveRow(fromVisual + 1, toVisual + 1);
  SetLoadsChanged(true);
  RefreshGrid();
  GoToCell(toVisual + 1, std::max(grid_->currentColumn(), int(lcType)));
}

void TLoadEditDlg::CopySelected() {
  const int r = CurrentRow();
  const int to = table_.CopyRow(r);
  if (to < 0) {
    WarningDlg("No room to append extra loads");
    return;
  }
  if (to == 0) return;
  SetLoadsChanged(true);
  loadsModel_->Refresh();
  GoToCell(to, grid_->currentColumn());
}

void TLoadEditDlg::DeleteSelected() {
  const int r = CurrentRow();
  if (r < 1) return;
  table_.DeleteRow(r);
  SetLoadsChanged(true);
  loadsModel_->Refresh();
  UpdateButtons();
}

void TLoadEditDlg::BroughtForward() {
  try {
    int item = 0;
    int reaction = 0;
    std::string at;
    std::string caption;
    SelectBFLoad(FItemId, item, reaction, at, caption);
    if (item <= 0) return;
    const int first = table_.AddBroughtForward(item, reaction, caption, at);
    if (first < 0) {
      WarningDlg("No room to append extra loads");
      return;
    }
    SetLoadsChanged(true);
    RefreshGrid();
    const int next = first + (DeadLive() ? 2 : 1);
    if (next <= table_.RowCount()) GoToCell(next, lcType);
    else grid_->setFocus();
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit B/F load error: " + std::string(e.what()));
  }
}

bool TLoadEditDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::FocusIn) TableFocused(true);
  if (watched == grid_ && event->type() == QEvent::FocusOut) {
    // The table keeps its panel while its own cell editor, "B/F load" or another window
    // takes the focus for a while.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QWidget* next = QApplication::focusWidget();
    const bool stays = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                       next == btBF || (next != nullptr && grid_->isAncestorOf(next));
    if (!stays) TableFocused(false);
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == edSpan) {
    const int k = key->key();
    if (k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Up || k == Qt::Key_Down) {
      SpanKey(k);
      return true;
    }
    return false;
  }
  if (watched == grid_) {
    if (key->key() == Qt::Key_F3) {
      CopySelected();
      return true;
    }
    const int col = grid_->currentColumn();
    const QString text = key->text();
    if ((col == lcType || col == lcDur) && text.size() == 1 && text[0].isPrint()) {
      const int r = CurrentRow();
      const int next = table_.TypeKey(r, col, static_cast<char>(text[0].toLatin1()));
      if (next > 0) {
        SetLoadsChanged(true);
        loadsModel_->Refresh();
        GoToCell(r, next);
        UpdateButtons();
      }
      return true;  // other keys are dropped
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- Place ----

// Position, height and table height as last kept; the height between 500 and 900 pixels and
// the dialog on screen.
void TLoadEditDlg::PlaceFromSettings(QWidget* owner) {
  const TBeamEditPlaces& places = BeamEditPlaces();
  // The notes box shows at least two lines however small the screen: typing never goes
  // into a box that cannot be seen.
  QPlainTextEdit* notesBox = notes_->Edit();
  notesBox->setMinimumHeight(notesBox->fontMetrics().lineSpacing() * 2 + 2 * notesBox->frameWidth() + 8);
  // Never below what the fullest page needs: a shorter dialog crushes its rows into each other.
  const int needed = layout() != nullptr ? layout()->minimumSize().height() : 0;
  const int least = std::min(std::max(BeamEditMinHeight, needed), BeamEditMaxHeight);
  setMinimumHeight(least);
  setMaximumHeight(BeamEditMaxHeight);
  PlaceAtKept(this, QRect(places.Left, places.Top, 640, std::max(least, BeamEditHeightKept(places.Height))),
              owner != nullptr ? owner->window() : nullptr);
  // The table part keeps room for its header strip, the notes part for its button strip.
  split_->widget(0)->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() * 5 / 2);
  split_->widget(1)->setMinimumHeight(
      std::max(notes_->EditorButton()->sizeHint().height() * 5 / 2, notes_->minimumSizeHint().height()));
  pendingSplit_ = places.LoadSplitter;
}

// The table part takes its kept height once the splitter has its own.
void TLoadEditDlg::PlaceSplitter() {
  if (pendingSplit_ < 0) return;
  layout()->activate();
  const int total = std::max(split_->height() - split_->handleWidth(), 2);
  const int table = std::clamp(pendingSplit_, 1, total - 1);
  split_->setSizes({table, total - table});
  pendingSplit_ = -1;
}

void TLoadEditDlg::KeepPlace(const QRect& kept) {
  TableFocused(false);  // the table height is kept without the panel
  TBeamEditPlaces& places = BeamEditPlaces();
  places.Left = kept.x();
  places.Top = kept.y();
  places.Height = BeamEditHeightKept(kept.height());
  places.LoadSplitter = split_->sizes().value(0, places.LoadSplitter);
}

// ---- Messages to the dialog ----

void TLoadEditDlg::InstallMessages() {
  // The steel-section check has finished: the steel pages show the design as it now is.
  Messages().SetHandler(wmSteelCheckDone, [this](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    if (FItemId > 0 && cbSteel->isChecked()) {
      ReadSteel();
      ReadSteelBearings();
      SetPageChanged(pgSteel, false);
      SetPageChanged(pgSteelBearings, false);
    }
    return 0;
  });
  Messages().SetHandler(wmEditGridCell, [this](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    EditGridCell(static_cast<int>(w), static_cast<int>(l));
    return 0;
  });
}

// Row and column become current and the grid gets the focus; a "!" in the cell is selected
// in its opened editor, so that typing replaces it.
void TLoadEditDlg::EditGridCell(int row, int col) {
  try {
    if (row < 1 || row > table_.RowCount() || col < lcType || col > lcEnd)
      throw std::out_of_range("no such cell");
    grid_->setFocus();
    grid_->setCurrentCell(row - 1, col);
    const std::size_t bang = table_.CellText(row, col).find('!');
    if (bang == std::string::npos) return;
    grid_->EditCell(row - 1, col);
    // The view selects the whole text when it opens an editor: the "!" alone is selected again.
    if (auto* edit = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex())))
      edit->setSelection(static_cast<int>(bang), 1);
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit error trying to set active cell to " + std::to_string(row) + "/" +
                            std::to_string(col) + " " + e.what());
  }
}

// ---- Opening ----

void EditLoads(int ItemId, int Page, QWidget* owner) {
  try {
    // An editor kept open with its edits (Cancel on its question) stops the opening.
    if (!OtherEditorsClosed({{wmClosePostEditor, wmFindPostEditor},
                             {wmCloseColumnEditor, wmFindColumnEditor},
                             {wmCloseSteelCheck, wmFindSteelCheck},
                             {wmCloseTextEditor, wmFindTextEditor}}))
      return;
    TLoadEditDlg* dlg = TLoadEditDlg::Open();
    // Switching settles the beam shown first; a switch the user cancelled, or a beam that
    // could not be read, leaves the dialog on the beam it showed.
    if (dlg != nullptr && dlg->ItemId() != ItemId && !dlg->SetItemId(ItemId)) {
      dlg->show();
      dlg->raise();
      return;
    }
    if (dlg == nullptr) dlg = new TLoadEditDlg(owner);
    dlg->SetItemId(ItemId);
    // A page of a design the beam does not have gives the loads page.
    if (Page >= 1 && Page <= TLoadEditDlg::pgCount && dlg->PageEnabled(Page))
      dlg->ShowPage(static_cast<TLoadEditDlg::TDesignPage>(Page - 1));
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
  } catch (const std::exception& e) {
    WarningBox("Error", "EditLoads error: " + std::string(e.what()));
  }
}
