// The column edit dialog: the item it shows, reading the column into the pages (gather) and
// writing them back (scatter), Apply, Undo, the design choices and closing.
#include "steel/gui/ColumnEditDialog.h"

#include "core/model/BaseItem.h"
#include "core/gui/LoadRowCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <vector>
#include <cmath>

#include "core/gui/ScreenFit.h"
#include "core/UserMessages.h"
#include "core/expr/TypedValue.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "core/ViewHost.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ItemEditorChanges.h"
#include "core/gui/EditingGrid.h"
#include "core/text/NumberFormat.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "sheets/gui/TextEditor.h"
#include "core/project/AdvanceOption.h"
#include "core/gui/KeptPlace.h"
#include "sheets/notes/StdNotes.h"
#include "beam/gui/DesignPageWidgets.h"
#include "sheets/gui/StdNoteChoice.h"
#include "steel/ColumnSectionHolder.h"
#include "steel/SteelSettings.h"
#include "steel/StlSection.h"
#include "steel/column/ColumnEditPlaces.h"
#include "steel/column/StnLoad.h"
#include "steel/gui/SectionChooser.h"
#include "steel/gui/SectionSketch.h"

namespace {
// The buttons that act on the load table: the position keys, then the others given.
template <class Keys>
std::vector<QWidget*> TableButtonsOf(const Keys& keys, std::initializer_list<QWidget*> others) {
  std::vector<QWidget*> out(std::begin(keys), std::end(keys));
  out.insert(out.end(), others);
  return out;
}
}  // namespace


namespace {

QPointer<TStanchEditDlg> OpenDialog;


QString Q(const std::string& s) { return QString::fromStdString(s); }


}  // namespace

TStanchEditDlg::TStanchEditDlg(QWidget* owner) : TItemEditorDialog(owner, ColumnEditPlaces().TabsUseTheme) {
  OpenDialog = this;
  page_.Loads = ColumnLoadGrid(DeadLive());
  Pages()->tabBar()->setStyleSheet("QTabBar::tab { width: 90px; height: 25px; }");
  auto* loads = new QWidget(Pages());
  auto* section = new QWidget(Pages());
  auto* base = new QWidget(Pages());
  BuildLoadsPage(loads);
  BuildSectionPage(section);
  BuildBasePage(base);
  AddPage(loads, "&Loads");
  AddPage(section, "&Section");
  AddPage(base, "&Base");
  FinishSetup(Grid1);
  // (after the button row FinishSetup makes, whose keys come first)
  GiveFieldLabelsKeys(this);

  if (!DeadLive()) {
    Grid1->setColumnHidden(lgLive, true);
  } else {
    // The dead and live shares of the base plate load are asked only where the loads are
    // entered as totals; with dead + live loads the plate takes the loads' own shares.
    pnPercent->hide();
    pnPercent->setEnabled(false);
  }
  FillStdNoteList(coStdNotes, false, {sbUseNote, sbAddNote});
  const QString hint = Q(AdvanceOptionHint(static_cast<int>(SendToMain(wmGetAdvanceOption))));
  rbMinWeight->setToolTip(hint);
  rbMinDepth->setToolTip(hint);
  Connect();
  InstallMessages();
  SetChanged(false);
  TableFocus(false);
  Place();
  Pages()->setCurrentIndex(0);
  UpdateCaption();
  edLocation->setFocus();
}

// At the kept place and height. The width is fixed; the height is at least what the pages
// need and at most what the screen leaves below the dialog's top.
void TStanchEditDlg::Place() {
  const TColumnEditPlaces& kept = ColumnEditPlaces();
  layout()->activate();
  const QSize least = minimumSizeHint();
  const int width = std::max(640, least.width());
  setFixedWidth(width);
  const int minimum = std::max(least.height(), 480);
  const QRect screenRect = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
  const int height = ColumnEditHeight(kept.Height, minimum, screenRect.height(), kept.Top);
  setMinimumHeight(minimum);
  setMaximumHeight(std::max(minimum, screenRect.height() - kept.Top - 70));
  PlaceAtKept(this, QRect(kept.Left, kept.Top, width, height),
              parentWidget() != nullptr ? parentWidget()->window() : nullptr);
  TColumnEditPlaces& keep = ColumnEditPlaces();
  KeepPlaceIn(keep.Left, keep.Top, keep.Height);
}

TStanchEditDlg::~TStanchEditDlg() {
  if (OpenDialog == this) OpenDialog = nullptr;
}

TStanchEditDlg* TStanchEditDlg::Open() { return OpenDialog.data(); }

void TStanchEditDlg::Connect() {
  auto changed = [this] {
    if (!loading_) SetChanged(true);
  };
  for (QLineEdit* e : {edLocation, aseLength, enLengthAbove, edAddMomentDesc, aeMxxXP, aeMyyXP})
    connect(e, &QLineEdit::textEdited, this, changed);
  connect(edLocation, &QLineEdit::textChanged, this, [this](const QString& t) {
    lCopyOfLocation1->setText("Location: " + t);
    lCopyOfLocation2->setText("Location: " + t);
  });
  for (QComboBox* c : {coLexXP, coLeyXP}) connect(c, &QComboBox::currentTextChanged, this, changed);
  for (QCheckBox* c : cbStlUse) connect(c, &QCheckBox::clicked, this, changed);
  connect(cbDetails, &QCheckBox::clicked, this, changed);
  connect(Memo1, &QPlainTextEdit::textChanged, this, changed);
  connect(rbS275, &QRadioButton::clicked, this, changed);
  connect(rbS355, &QRadioButton::clicked, this, changed);
  connect(cbAbove, &QCheckBox::clicked, this, [this] { AboveClicked(); });
  for (QRadioButton* r : {rbStlCheck, rbMinWeight, rbMinDepth})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on) OrderClicked();
    });
  connect(btStlCheck, &QPushButton::clicked, this, [this] { SectionButtonClicked(); });
  connect(cbAddBase, &QCheckBox::clicked, this, changed);
  for (QLineEdit* e : {enBaseB, enBaseD, enBaseT, enBaseFcu}) connect(e, &QLineEdit::textEdited, this, [this] { BaseEdited(); });
  connect(enBearDead, &QLineEdit::textEdited, this, [this] { PercentEdited(true); });
  connect(enBearLive, &QLineEdit::textEdited, this, [this] { PercentEdited(false); });
  connect(btBaseReset, &QPushButton::clicked, this, [this] {
    cbAddBase->setChecked(true);
    for (QLineEdit* e : {enBaseB, enBaseD, enBaseT}) e->setText("0");
    SetChanged(true);
    Apply();
  });
  connect(sbUseNote, &QToolButton::clicked, this, [this] { TakeChosenStdNote(coStdNotes, Memo1, false); });
  connect(sbAddNote, &QToolButton::clicked, this, [this] { TakeChosenStdNote(coStdNotes, Memo1, true); });
  connect(sbFullEdit, &QToolButton::clicked, this, [this] {
    std::string text = Memo1->toPlainText().toStdString();
    if (EditTextModal(this, windowTitle().toStdString() + " notes", text) == mrOk)
      Memo1->setPlainText(Q(text).replace("\r\n", "\n").trimmed());
  });
  connect(Pages(), &QTabWidget::currentChanged, this, [this] { ShowPage(); });
  rows_->SetButtons(sbCopyLoad, sbCutLoad);
  connect(sbCopyLoad, &QToolButton::clicked, this, [this] { CopySelected(); });
  connect(sbCutLoad, &QToolButton::clicked, this, [this] { DeleteSelected(); });
  connect(sbBF, &QToolButton::clicked, this, [this] { BroughtForward(); });
  for (QToolButton* b : keyButtons)
    connect(b, &QToolButton::clicked, this, [this, b] { PositionButton(b->text().remove('&').toLatin1().at(0)); });
  // The table's own buttons are watched for the keyboard leaving them (see eventFilter).
  for (QWidget* b : TableButtonsOf(keyButtons, {sbBF, sbCopyLoad, sbCutLoad})) b->installEventFilter(this);
}

// ---- Item ----

bool TStanchEditDlg::TakeItem() {
  try {
    Data = nullptr;
    if (FItemId >= 1) {
      Data = txp::FromParam<TStanchData>(SendToMain(wmGetColumnData, FItemId));
      if (Data == nullptr) {
        WarningDlg("Cannot find column load data [" + std::to_string(FItemId) + "]");
        QTimer::singleShot(0, this, [this] { close(); });
      }
    }
    Gather();
    SetSketchShapes();
  } catch (const std::exception& e) {
    WarningBox("Edit error", "Error setting column Id to " + std::to_string(FItemId), "Error: " + std::string(e.what()));
  }
  return true;
}

void TStanchEditDlg::RenumberEdits(const TRenumbering& moved) {
  page_.Loads.Renumber(moved);
  RefreshGrid();
  const bool was = loading_;
  loading_ = true;
  for (QLineEdit* e : {aeMxxXP, aeMyyXP}) e->setText(Q(RenumberReferences(e->text().toStdString(), moved)));
  loading_ = was;
}

void TStanchEditDlg::Gather() {
  if (Data == nullptr) {
    if (FItemId >= 1) WarningDlg("No column data found");
    return;
  }
  try {
    loading_ = true;
    page_ = GatherColumnPage(*Data, DeadLive());
    ShowGatheredPage();
    ShowSectionFacts();
    loading_ = false;
    SetChanged(false);
    RefreshGrid();
    FitColumns();
  } catch (const std::exception& e) {
    loading_ = false;
    WarningBox("Error", "Column edit gather error: " + std::string(e.what()));
  }
}

void TStanchEditDlg::ShowGatheredPage() {
  edLocation->setText(Q(page_.Location));
  Memo1->setPlainText(NotesFieldText(page_.Notes));
  cbDetails->setChecked(page_.ShowDetails);
  aseLength->setText(Q(page_.LengthBelow));
  coLexXP->setEditText(Q(page_.LexXP));
  coLeyXP->setEditText(Q(page_.LeyXP));
  cbAbove->setChecked(page_.ExtendsAbove);
  enLengthAbove->setText(Q(page_.LengthAbove));
  enLengthAbove->setEnabled(page_.ExtendsAbove);
  edAddMomentDesc->setText(Q(page_.AddMomentDesc));
  aeMxxXP->setText(Q(page_.MxxXP));
  aeMyyXP->setText(Q(page_.MyyXP));
  (page_.Grade == S275 ? rbS275 : rbS355)->setChecked(true);
  QRadioButton* order = page_.SSort == soCheck ? rbStlCheck : page_.SSort == soDepth ? rbMinDepth : rbMinWeight;
  order->setChecked(true);
  OrderClicked();
  // A family chosen stays ticked while "Check->" greys the boxes out.
  for (std::size_t i = 0; i < cbStlUse.size(); ++i)
    cbStlUse[i]->setChecked(!cbStlUse[i]->text().isEmpty() && page_.UseWhat.find(DlgShowList[i]) != std::string::npos);
  cbAddBase->setChecked(page_.Base);
  enBearLive->setText(QString::number(page_.PercentLive));
  enBearDead->setText(QString::number(100 - page_.PercentLive));
  enBaseB->setText(QString::number(page_.BaseB));
  enBaseD->setText(QString::number(page_.BaseD));
  enBaseT->setText(QString::number(page_.BaseT));
  enBaseFcu->setText(QString::number(page_.Fcu));
}

// What the check of the column decides and the user does not type: the section's name, the
// sum of stress ratios and the minimum base plate.
void TStanchEditDlg::ShowSectionFacts() {
  std::string name;
  SendMainQuery(wmAskSectionName, FItemId, name);
  if (!name.empty()) {
    lCopyOfSectionName->setText(Q("SECTION SIZE: " + name));
    // Its key is one the controls shown with it leave free.
    btStlCheck->setText(WithFreeAccessKey(Q(name).replace(" x ", "x"), KeysTakenAround(btStlCheck)));
  }
  ShowSumStress();
  if (Data != nullptr) {
    lMinBaseB->setText(QString("(%1)").arg(Data->MinBaseB));
    lMinBaseD->setText(QString("(%1)").arg(Data->MinBaseD));
    lMinBaseT->setText(Q("(" + FloatToStrF(Data->MinBaseT, ffFixed, 15, 1) + ")"));
  }
}

void TStanchEditDlg::SteelCheckDone() {
  if (Data == nullptr) return;
  if (!Changed()) {
    Gather();
    return;
  }
  // Reading the column again would throw away what the user has typed and not applied.
  ShowSectionFacts();
  SetSketchShapes();
}

void TStanchEditDlg::ShowSumStress() {
  const auto packed = SendToMain(wmGetColumnStressRatio, FItemId);
  if (packed == -1) {
    pnSumStress->clear();
    return;
  }
  const float ratio = UnpackSingle(packed);
  const bool ok = ratio < 1;
  pnSumStress->setText(Q("Sum of stress ratios = " + SigFig3Str(ratio) + (ok ? " OK" : " FAIL")));
  pnSumStress->setStyleSheet(ok ? "background-color: #C0DCC0; color: black;" : "background-color: red; color: white;");
}

// The controls back into the page (the load table keeps its own rows).
std::string TStanchEditDlg::ReadFields(QWidget*& field) {
  field = nullptr;
  page_.Location = edLocation->text().toStdString();
  page_.Notes = NotesFieldLines(Memo1->toPlainText());
  page_.ShowDetails = cbDetails->isChecked();
  page_.LengthBelow = aseLength->text().toStdString();
  page_.LexXP = coLexXP->currentText().toStdString();
  page_.LeyXP = coLeyXP->currentText().toStdString();
  page_.ExtendsAbove = cbAbove->isChecked();
  page_.LengthAbove = enLengthAbove->text().toStdString();
  page_.AddMomentDesc = edAddMomentDesc->text().toStdString();
  page_.MxxXP = aeMxxXP->text().toStdString();
  page_.MyyXP = aeMyyXP->text().toStdString();
  // The families ticked, greyed out or not; a family the dialog has no box for stays as read.
  std::string use;
  for (char c : page_.UseWhat)
    if (DlgShowList.find(c) == std::string::npos) use += c;
  for (std::size_t i = 0; i < cbStlUse.size(); ++i)
    if (!cbStlUse[i]->text().isEmpty() && cbStlUse[i]->isChecked()) use += DlgShowList[i];
  page_.UseWhat = use;
  page_.Grade = rbS275->isChecked() ? S275 : S355;
  page_.SSort = rbStlCheck->isChecked() ? soCheck : rbMinDepth->isChecked() ? soDepth : soWeight;
  page_.Base = cbAddBase->isChecked();
  // The base plate's numbers, read by the shared rule of typed fields: a text it refuses (a
  // "12,5" or "2x" read as 0 before) leaves the page unapplied with the reason.
  std::string problem;
  const auto whole = [&problem, &field](QLineEdit* e, const char* what, int hi, int& out) {
    const TTypedValue v = ReadTypedWithin(e->text().toStdString(), what, 0, hi, true);
    if (v.Ok()) {
      out = static_cast<int>(v.value);
    } else if (problem.empty()) {
      problem = v.refusal;
      field = e;
    }
  };
  whole(enBearLive, "The base plate's % live", 100, page_.PercentLive);
  whole(enBaseB, "The base plate width B", 9999, page_.BaseB);
  whole(enBaseD, "The base plate depth D", 9999, page_.BaseD);
  whole(enBaseT, "The base plate thickness T", 999, page_.BaseT);
  whole(enBaseFcu, "The concrete strength fcu", 100, page_.Fcu);
  return problem;
}

QWidget* TStanchEditDlg::FieldNamedBy(const std::string& problem) const {
  const auto names = [&problem](const char* name) { return problem.rfind(std::string(name) + ":", 0) == 0; };
  if (names("Length")) return aseLength;
  if (names("Length above")) return enLengthAbove;
  if (names("Effective length Lex")) return coLexXP;
  if (names("Effective length Ley")) return coLeyXP;
  // "Load n: offset ...": the table, at the load's offset.
  if (problem.rfind("Load ", 0) == 0) return Grid1;
  return nullptr;
}

QLineEdit* TStanchEditDlg::BaseEdit(char which) const {
  switch (which) {
    case 'B': return enBaseB;
    case 'D': return enBaseD;
    case 'T': return enBaseT;
    default: return enBaseFcu;
  }
}

bool TStanchEditDlg::Scatter() {
  if (Data == nullptr) return false;
  try {
    CommitCell();
    QWidget* field = nullptr;
    std::string problem = ReadFields(field);
    if (!problem.empty() || !ScatterColumnPage(page_, *Data, problem)) {
      WarningBox("Not applied", problem, "The column keeps the data it had; your changes stay in the dialog.");
      // The field the message names has the keyboard, to be typed over.
      if (field == nullptr) field = FieldNamedBy(problem);
      // (the page shown posts the focus to its first control: the field's focus is posted after it)
      if (field != nullptr) {
        ReturnFocusTo(field);
        PostFocus(field);
      }
      return false;
    }
    // Every field now holds what the page gave: none stays refused as read.
    if (auto* item = reinterpret_cast<TBaseItem*>(SendToMain(wmGetItem, FItemId))) item->RefusedFields.Clear();
    SetChanged(false);
    PostToMain(wmPrjMgrUpdate);
    return true;
  } catch (const std::exception& e) {
    WarningBox("Error", "Column edit scatter error: " + std::string(e.what()));
    return false;
  }
}

bool TStanchEditDlg::ApplyCloses() const { return SteelSettingVars.ApplyCloses; }

// ---- Design choices ----

void TStanchEditDlg::OrderClicked() {
  const bool check = rbStlCheck->isChecked();
  for (QCheckBox* c : cbStlUse) c->setEnabled(!check && !c->text().isEmpty());
  if (!loading_) SetChanged(true);
}

void TStanchEditDlg::AboveClicked() {
  SetChanged(true);
  if (cbAbove->isChecked()) {
    double above = 0;
    if (!ReadTypedNumber(enLengthAbove->text().toStdString(), above) || above == 0) enLengthAbove->setText(aseLength->text());
  } else {
    enLengthAbove->setText("0.00");
  }
  enLengthAbove->setEnabled(cbAbove->isChecked());
}

void TStanchEditDlg::SectionButtonClicked() {
  if (FItemId > 0 && !Settle(QString("Item %1").arg(FItemId), TSettle::Stay)) return;
  rbStlCheck->setChecked(true);
  if (!Scatter()) return;
  TColumnSectionHolder holder(FItemId);
  ChooseSectionModal(this, holder, false);
  Gather();
  Scatter();
  Gather();
}

void TStanchEditDlg::PercentEdited(bool dead) {
  QLineEdit* typed = dead ? enBearDead : enBearLive;
  QLineEdit* other = dead ? enBearLive : enBearDead;
  const int v = static_cast<int>(std::clamp(ReadTypedValue(typed->text().toStdString(), "").value, 0.0, 100.0));
  other->setText(QString::number(100 - v));
  BaseEdited();
}

void TStanchEditDlg::BaseEdited() {
  cbAddBase->setChecked(true);
  SetChanged(true);
}

// ---- Pages, caption, activation, closing ----

int TStanchEditDlg::HelpNow() const { return HelpLoads + std::clamp(Pages()->currentIndex(), 0, 2); }

void TStanchEditDlg::ShowPage() {
  const int p = Pages()->currentIndex();
  if (p == 0) SetSketchShapes();
  QWidget* focus = p == 0 ? static_cast<QWidget*>(edLocation) : p == 1 ? SectionPageStart() : cbAddBase;
  PostFocus(focus);
  UpdateCaption();
}

// The section page opens on its first family box that takes the keyboard; while "Check->"
// is ticked the families are off, and it opens on the order choice's ticked button. The
// keyboard never rests on the families' frame, which is no Tab stop.
QWidget* TStanchEditDlg::SectionPageStart() const {
  for (QCheckBox* c : cbStlUse)
    if (c->isEnabled() && !c->isHidden()) return c;
  for (QRadioButton* r : {rbStlCheck, rbMinWeight, rbMinDepth})
    if (r->isChecked()) return r;
  return rbStlCheck;
}

void TStanchEditDlg::SetSketchShapes() {
  const auto* section = txp::FromParam<TStlSection>(FItemId > 0 ? SendToMain(wmGetSection, FItemId) : 0);
  TSteelCrossSectionType shape = xsIBeam;
  if (section != nullptr) shape = section->IsChannel() ? xsChannel : section->IsRHS() ? xsRHS : section->IsCHS() ? xsCHS : xsIBeam;
  XSec->SetShape(shape);
  BaseXSec->SetShape(shape);
}

void TStanchEditDlg::UpdateCaption() {
  const char* names[] = {"COLUMN LOADING", "COLUMN DETAILS", "COLUMN BASEPLATE DETAILS"};
  setWindowTitle(QString("ITEM %1: %2").arg(FItemId).arg(names[std::clamp(Pages()->currentIndex(), 0, 2)]));
}

// Coming back to the dialog reads the column again only while nothing is changed: edits
// not yet applied stay until the user applies or undoes them. Not while an Apply runs: the
// column may be put back, made anew, under the dialog.
void TStanchEditDlg::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Changed() && !Applying() && Data != nullptr)
    Gather();
}

void TStanchEditDlg::ItemPutBack() {
  // The column's data went with the column replaced; what was typed stays to apply again.
  Data = txp::FromParam<TStanchData>(SendToMain(wmGetColumnData, FItemId));
  SetChanged(true);
  if (Data != nullptr) ShowSectionFacts();
}

// Shown, the table's columns are fitted to the width the table now has.
void TStanchEditDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  layout()->activate();
  FitColumns();
}

bool TStanchEditDlg::eventFilter(QObject* watched, QEvent* event) {
  // The columns are fitted to the room the grid really has.
  if (Grid1 != nullptr && watched == Grid1->viewport() && event->type() == QEvent::Resize) FitColumns();
  if (watched == aseLength && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const double step = key == Qt::Key_Up ? 0.1 : key == Qt::Key_Down ? -0.1 : key == Qt::Key_PageUp ? 1.0
                        : key == Qt::Key_PageDown ? -1.0 : 0.0;
    if (step == 0) return false;
    // A length that is no number is not stepped from its leading digits.
    double length = 0;
    if (!ReadTypedNumber(aseLength->text().toStdString(), length)) return true;
    const double v = std::max(0.0, length + step);
    aseLength->setText(Q(FloatToStrF(v, ffFixed, 15, 2)));
    SetChanged(true);
    return true;
  }
  if (watched == Grid1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (Grid1->currentColumn() == lgPos && text.size() == 1 && text[0].isPrint()) {
      TypeKey(CurrentRow(), static_cast<char>(text[0].toLatin1()));
      return true;
    }
  }
  if (watched == Grid1 && event->type() == QEvent::FocusIn) TableFocus(true);
  // The table keeps its buttons on while the keyboard goes from it to them (Tab reaches
  // B/F, the position keys, Copy and Delete) or to its own cell editor; leaving for any
  // other control of the dialog turns them off.
  if (event->type() == QEvent::FocusOut) {
    const auto tables = TableButtonsOf(keyButtons, {sbBF, sbCopyLoad, sbCutLoad});
    const auto owned = [&](QWidget* w) {
      return w != nullptr && (w == Grid1 || Grid1->isAncestorOf(w) || std::find(tables.begin(), tables.end(), w) != tables.end());
    };
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (owned(qobject_cast<QWidget*>(watched)) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        !owned(QApplication::focusWidget()))
      TableFocus(false);
  }
  // A row is dragged by its number: pressed in the number column, let go on another row.
  if (rows_ != nullptr && rows_->Drag(watched, event)) return true;
  return QDialog::eventFilter(watched, event);
}

// ---- Messages to the dialog ----

void TStanchEditDlg::InstallMessages() {
  Messages().SetHandler(wmSteelCheckDone, [this](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    SteelCheckDone();
    return 0;
  });
  Messages().SetHandler(wmEditGridCell, [this](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    EditGridCell(static_cast<int>(w), static_cast<int>(l));
    return 0;
  });
  Messages().SetHandler(wmFocusEditControl, [this](txp::TMsgParam, txp::TMsgParam l) -> txp::TMsgResult {
    FocusControl(l);
    return 0;
  });
}

void TStanchEditDlg::PostFocus(QWidget* control) {
  Messages().Post(wmFocusEditControl, 0, static_cast<txp::TMsgParam>(reinterpret_cast<std::intptr_t>(control)));
}

// The control travels as a number: it is looked for among the dialog's own controls before
// it is used, so a stale or foreign value is reported instead of followed.
void TStanchEditDlg::FocusControl(txp::TMsgParam control) {
  try {
    QWidget* found = nullptr;
    for (QWidget* w : findChildren<QWidget*>())
      if (reinterpret_cast<std::intptr_t>(w) == static_cast<std::intptr_t>(control)) found = w;
    if (found == nullptr) throw std::invalid_argument("the control is not one of the dialog's");
    found->setFocus();
    activateWindow();
  } catch (const std::exception& e) {
    WarningBox("Error", "Column edit FocusControl error: " + std::string(e.what()));
  }
}

// ---- Opening ----

TStanchEditDlg* EditColumn(int ItemId, QWidget* owner) {
  // An editor kept open with its edits (Cancel on its question) stops the opening.
  if (!OtherEditorsClosed({{wmCloseBeamEditor, wmFindBeamEditor},
                           {wmClosePostEditor, wmFindPostEditor},
                           {wmCloseSteelCheck, wmFindSteelCheck},
                           {wmCloseTextEditor, wmFindTextEditor}}))
    return nullptr;
  TStanchEditDlg* dlg = TStanchEditDlg::Open();
  if (dlg == nullptr) dlg = new TStanchEditDlg(owner);
  // A switch the user cancelled leaves the dialog on the column it showed.
  dlg->SetItemId(ItemId);
  dlg->show();
  dlg->raise();
  dlg->activateWindow();
  return dlg;
}
