#include "timber/gui/PostEditDialog.h"
#include "core/gui/LoadRowCommands.h"

#include <algorithm>
#include <iterator>
#include <vector>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "beam/gui/BroughtForwardChoice.h"
#include "core/gui/ScreenFit.h"
#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/expr/Evaluate.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "beam/BeamNotesRules.h"
#include "core/gui/KeptPlace.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/EditingGrid.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ItemEditorChanges.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/channel/MainChannel.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/notes/StdNotes.h"
#include "beam/gui/DesignPageWidgets.h"
#include "sheets/gui/StdNoteChoice.h"
#include "timber/PostData.h"
#include "timber/PostEditPlace.h"
#include "timber/StdDims.h"
#include "timber/gui/PostSectionPicture.h"
#include "timber/gui/StdTimberDimsDialog.h"

namespace {

QPointer<TPostEditDlg> OpenDialog;


QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QStringList CommaFields(const std::string& list) {
  QStringList out;
  for (const QString& f : Q(list).split(',', Qt::SkipEmptyParts)) {
    const QString t = f.trimmed();
    if (!t.isEmpty()) out << t;
  }
  return out;
}

// The length in metres: three decimals, or as many as the length was read with (a length read
// as 2.755 or 2.4005 stays so at the next Apply), shown with two when the third is 0.
class LengthSpinBox : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;
  QString textFromValue(double value) const override {
    QString text = QDoubleSpinBox::textFromValue(value);
    if (text.endsWith('0') && text.size() >= 4 && !text[text.size() - 4].isDigit()) text.chop(1);
    return text;
  }
};

}  // namespace

TPostEditDlg::TPostEditDlg(QWidget* owner) : TItemEditorDialog(owner, PostEditPlace().TabsUseTheme) {
  OpenDialog = this;
  grid_ = PostLoadGrid(DeadLive());
  auto* loads = new QWidget(Pages());
  BuildLoadsPage(loads);
  AddPage(loads, "&Loads");
  auto* section = new QWidget(Pages());
  BuildSectionPage(section);
  AddPage(section, "&Section");
  FinishSetup(Grid1);
  // (after the button row FinishSetup makes, whose keys come first)
  GiveFieldLabelsKeys(this);
  RefreshGrid();
  GridFocused(false);
  UpdateCaption();
  PlaceWindow();
  // The first keys typed go to the first field.
  edLocation->setFocus();
}

TPostEditDlg::~TPostEditDlg() {
  if (OpenDialog == this) OpenDialog = nullptr;
}

// The dialog opens where it was last closed, with its kept height (never below what its
// controls need); its width is fixed.
void TPostEditDlg::PlaceWindow() {
  const TPostEditPlace& place = PostEditPlace();
  const QSize need = minimumSizeHint();
  setFixedWidth(std::max(640, need.width()));
  setMinimumHeight(need.height());
  PlaceAtKept(this, QRect(place.Left, place.Top, width(), std::max(place.Height, need.height())),
              parentWidget() != nullptr ? parentWidget()->window() : nullptr);
  TPostEditPlace& keep = PostEditPlace();
  KeepPlaceIn(keep.Left, keep.Top, keep.Height);
}

void TPostEditDlg::FillSizeLists() {
  const QString w = coWidth->currentText();
  const QString d = coDepth->currentText();
  const bool was = loading_;
  loading_ = true;
  coWidth->clear();
  coWidth->addItems(CommaFields(PostStdDims.Widths));
  coWidth->setMaxVisibleItems(std::max(1, coWidth->count()));
  coDepth->clear();
  coDepth->addItems(CommaFields(PostStdDims.Depths));
  coDepth->setMaxVisibleItems(std::max(1, coDepth->count()));
  coWidth->setEditText(w);
  coDepth->setEditText(d);
  loading_ = was;
}

void TPostEditDlg::ChangeStdDims() {
  if (EditStdTimberDims(this, PostStdDims, DefaultPostStdDims)) FillSizeLists();
}

// The text notes of the standard-notes library (scripts are not offered: a post's notes
// are text).
void TPostEditDlg::FillStdNotes() {
  FillStdNoteList(coStdNotes, false, {sbUseNote, sbAddNote});
}

void TPostEditDlg::UseNote(bool append) {
  TakeChosenStdNote(coStdNotes, Memo1, append);
}

void TPostEditDlg::OpenNotesEditor() {
  std::string text = NotesLinesText(NotesFieldLines(Memo1->toPlainText()));
  if (EditTextModal(this, S(windowTitle()) + " notes", text) != mrOk) return;
  Memo1->setPlainText(NotesFieldText(NotesTextLines(text)));
}

TPostEditDlg* TPostEditDlg::Open() { return OpenDialog.data(); }

void TPostEditDlg::BuildLoadsPage(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  auto* form = new QGridLayout;
  edLocation = new QLineEdit(page);
  edLocation->setMaxLength(60);
  edLength = new LengthSpinBox(page);
  edLength->setDecimals(3);
  edLength->setSingleStep(0.1);
  edLength->setMinimum(0);
  edLength->setMaximum(99.99);
  coWidth = EditableList(page, {}, 7);
  coDepth = EditableList(page, {}, 7);
  const QStringList eff = {"0", "0.7L", "0.85L", "1.0L", "1.2L", "1.5L", "2.0L"};
  coEffLy = EditableList(page, {}, 12);
  coEffLx = EditableList(page, {}, 12);
  coEffLy->addItems(eff);
  coEffLx->addItems(eff);
  form->addWidget(FieldLabel("Location:", edLocation, page), 0, 0);
  form->addWidget(edLocation, 0, 1, 1, 3);
  form->addWidget(FieldLabel("Length (m):", edLength, page), 1, 0);
  form->addWidget(edLength, 1, 1);
  form->addWidget(FieldLabel("Overall width:", coWidth, page), 2, 0);
  form->addWidget(coWidth, 2, 1);
  form->addWidget(FieldLabel("Effective length (m.)", coEffLy, page), 2, 2);
  form->addWidget(coEffLy, 2, 3);
  form->addWidget(FieldLabel("Depth:", coDepth, page), 3, 0);
  form->addWidget(coDepth, 3, 1);
  form->addWidget(FieldLabel("Effective length (m.)", coEffLx, page), 3, 2);
  form->addWidget(coEffLx, 3, 3);
  v->addLayout(form);
  // Tab goes through the fields row by row, as they stand: the width, its effective length,
  // the depth, its effective length.
  setTabOrder(edLocation, edLength);
  setTabOrder(edLength, coWidth);
  setTabOrder(coWidth, coEffLy);
  setTabOrder(coEffLy, coDepth);
  setTabOrder(coDepth, coEffLx);

  auto* stdDims = new QHBoxLayout;
  btStdTimDims = new QPushButton("Change std d&ims", page);
  btStdTimDims->setToolTip("Edit the lists of standard post widths and depths");
  connect(btStdTimDims, &QPushButton::clicked, this, [this] { ChangeStdDims(); });
  stdDims->addStretch(1);
  stdDims->addWidget(btStdTimDims);
  v->addLayout(stdDims);

  auto* mid = new QHBoxLayout;
  BuildGrid(page);
  mid->addWidget(Grid1, 1);

  pnLoadButtons = new QWidget(page);
  pnLoadButtons->setAutoFillBackground(true);
  auto* pos = new QGridLayout(pnLoadButtons);
  pos->setContentsMargins(4, 4, 4, 4);
  int n = 0;
  auto posButton = [&](char key, int row, int col) {
    auto* b = new QPushButton(PositionCaption(key), pnLoadButtons);
    b->setFixedSize(30, 26);
    // A click leaves the keyboard in the grid; Tab from the grid reaches the button.
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
    b->setToolTip(QString("New load at position %1").arg(QChar(key)));
    connect(b, &QPushButton::clicked, this, [this, key] { AddLoadAt(key); });
    pos->addWidget(b, row, col, Qt::AlignCenter);
    posButtons_[n++] = b;
  };
  // The section to scale in the middle with "A" on it, the other positions round it.
  XSec = new TPostSectionPicture(pnLoadButtons);
  auto* onSection = new QGridLayout(XSec);
  onSection->setContentsMargins(0, 0, 0, 0);
  pos->addWidget(XSec, 1, 1);
  posButton('A', 1, 1);
  pos->removeWidget(posButtons_[0]);
  onSection->addWidget(posButtons_[0], 0, 0, Qt::AlignCenter);
  posButton('1', 0, 1);
  posButton('2', 2, 1);
  posButton('3', 1, 0);
  posButton('4', 1, 2);
  btBF = new QPushButton("B/&F", pnLoadButtons);
  btBF->setFocusPolicy(Qt::TabFocus);
  btBF->installEventFilter(this);
  btBF->setToolTip("Bring forward a reaction of an earlier item");
  connect(btBF, &QPushButton::clicked, this, [this] { BroughtForward(); });
  pos->addWidget(btBF, 3, 0, 1, 3);
  auto* side = new QVBoxLayout;
  side->addWidget(pnLoadButtons);
  side->addStretch(1);
  mid->addLayout(side);
  v->addLayout(mid, 1);

  auto* hint = new QHBoxLayout;
  lLoadHint = new QLabel(page);
  sbCopyLoad = new QPushButton("&Copy", page);
  sbCopyLoad->setFocusPolicy(Qt::TabFocus);
  sbCopyLoad->installEventFilter(this);
  sbCopyLoad->setToolTip("Copy selected load");
  sbCutLoad = new QPushButton("&Delete", page);
  sbCutLoad->setFocusPolicy(Qt::TabFocus);
  sbCutLoad->installEventFilter(this);
  sbCutLoad->setToolTip("Delete selected load");
  rows_->SetButtons(sbCopyLoad, sbCutLoad);
  connect(sbCopyLoad, &QPushButton::clicked, this, [this] { CopySelected(); });
  connect(sbCutLoad, &QPushButton::clicked, this, [this] { DeleteSelected(); });
  hint->addWidget(lLoadHint, 1);
  hint->addWidget(sbCopyLoad);
  hint->addWidget(sbCutLoad);
  v->addLayout(hint);

  auto* gb = new QGroupBox("Additional bending moments kNm", page);
  auto* g = new QGridLayout(gb);
  aeAddMomentDesc = new QLineEdit(gb);
  aeAddMomentDesc->setMaxLength(40);
  aeAddMomentDesc->setPlaceholderText("Description (optional)");
  aeAddXmoment = new QLineEdit(gb);
  aeAddXmoment->setMaxLength(24);
  aeAddXmoment->setPlaceholderText("0.00");
  aeAddYmoment = new QLineEdit(gb);
  aeAddYmoment->setMaxLength(24);
  aeAddYmoment->setPlaceholderText("0.00");
  g->addWidget(FieldLabel("Desc:", aeAddMomentDesc, gb), 0, 0);
  g->addWidget(aeAddMomentDesc, 0, 1, 1, 3);
  g->addWidget(FieldLabel("Moment about xx axis:", aeAddXmoment, gb), 1, 0);
  g->addWidget(aeAddXmoment, 1, 1);
  g->addWidget(FieldLabel("yy axis:", aeAddYmoment, gb), 1, 2);
  g->addWidget(aeAddYmoment, 1, 3);
  v->addWidget(gb);

  for (QLineEdit* e : {edLocation, aeAddMomentDesc, aeAddXmoment, aeAddYmoment})
    connect(e, &QLineEdit::textEdited, this, [this] { SetChangedFlag(); });
  for (QComboBox* c : {coWidth, coDepth, coEffLy, coEffLx}) {
    connect(c, &QComboBox::currentTextChanged, this, [this] { SetChangedFlag(); });
    c->installEventFilter(this);
    c->lineEdit()->installEventFilter(this);
  }
  connect(edLength, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    if (loading_) return;
    const TPostData* d = PostData();
    if (d == nullptr || SingleOf(v) != d->ActLength) SetChanged(true);
  });
}

void TPostEditDlg::BuildSectionPage(QWidget* page) {
  auto* h = new QHBoxLayout(page);
  lbTimSpecies = new QListWidget(page);
  std::vector<std::string> grades;
  SendToMain(wmListTimberGrades, 0, reinterpret_cast<std::intptr_t>(&grades));
  for (const std::string& g : grades) lbTimSpecies->addItem(Q(g));
  connect(lbTimSpecies, &QListWidget::currentRowChanged, this, [this] { SetChangedFlag(); });
  // The list stands at the top of its column: on a small screen, where the page scrolls and
  // the list is held to the view's height, the room below it stays empty.
  auto* left = new QVBoxLayout;
  left->addWidget(lbTimSpecies, 1);
  left->addStretch(0);
  h->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto radioGroup = [&](const char* title, const QStringList& items, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, page);
    auto* l = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
      auto* r = new QRadioButton(items[i], box);
      group->addButton(r, i);
      l->addWidget(r);
    }
    connect(group, &QButtonGroup::idClicked, this, [this] { SetChangedFlag(); });
    right->addWidget(box);
  };
  radioGroup("Members", {"Load sharing", "1", "2", "3", "4"}, rgMembers);
  radioGroup("Duration",
             {"1.00 (long term)", "1.25 (medium term)", "1.50 (short term)", "1.75 (very short term)"},
             rgDuration);
  cbWet = new QCheckBox("Service Class 3 (wet)", page);
  cbDetails = new QCheckBox("Show details", page);
  for (QCheckBox* c : {cbWet, cbDetails}) {
    connect(c, &QCheckBox::toggled, this, [this] { SetChangedFlag(); });
    right->addWidget(c);
  }
  auto* flag = new QHBoxLayout;
  enPostFlag = new QSpinBox(page);
  enPostFlag->setRange(0, 99);
  enPostFlag->setToolTip("Highlight values that exceed this percentage of permissible");
  connect(enPostFlag, &QSpinBox::valueChanged, this, [this] { SetChangedFlag(); });
  flag->addWidget(FieldLabel("Flag values >", enPostFlag, page));
  flag->addWidget(enPostFlag);
  flag->addWidget(new QLabel("%", page));
  flag->addStretch(1);
  right->addLayout(flag);
  lSize = new QLabel(page);
  right->addWidget(lSize);
  auto* notes = new QHBoxLayout;
  notes->addWidget(new QLabel("Notes", page));
  coStdNotes = new QComboBox(page);
  coStdNotes->setMinimumContentsLength(12);
  coStdNotes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  sbUseNote = new QPushButton("Use t&his note", page);
  sbAddNote = new QPushButton("Add this &note", page);
  sbFullEdit = new QPushButton("&Editor", page);
  sbFullEdit->setToolTip("Use large window editor");
  notes->addWidget(coStdNotes, 1);
  right->addLayout(notes);
  auto* noteButtons = new QHBoxLayout;
  noteButtons->addWidget(sbUseNote);
  noteButtons->addWidget(sbAddNote);
  noteButtons->addWidget(sbFullEdit);
  right->addLayout(noteButtons);
  connect(sbUseNote, &QPushButton::clicked, this, [this] { UseNote(false); });
  connect(sbAddNote, &QPushButton::clicked, this, [this] { UseNote(true); });
  connect(sbFullEdit, &QPushButton::clicked, this, [this] { OpenNotesEditor(); });
  FillStdNotes();
  Memo1 = new QPlainTextEdit(page);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { SetChangedFlag(); });
  right->addWidget(Memo1, 1);
  h->addLayout(right, 1);
}

// ---- Item ----

TPostData* TPostEditDlg::PostData() const {
  if (FItemId <= 0) return nullptr;
  return reinterpret_cast<TPostData*>(SendToMain(wmGetPostData, FItemId));
}

void TPostEditDlg::MissingPost() {
  WarningDlg("Cannot find post data [" + std::to_string(FItemId) + "]");
  SetChanged(false);
  QTimer::singleShot(0, this, [this] { close(); });
}

bool TPostEditDlg::TakeItem() {
  try {
    UpdateCaption();
    if (PostData() == nullptr) {
      MissingPost();
      return true;  // the dialog closes
    }
    LoadGather();
  } catch (const std::exception& e) {
    WarningBox("Error", "Post Edit SetItemId error: " + std::string(e.what()));
  }
  return true;
}

void TPostEditDlg::RenumberEdits(const TRenumbering& moved) {
  grid_.Renumber(moved);
  RefreshGrid();
  const bool was = loading_;
  loading_ = true;
  for (QLineEdit* e : {aeAddXmoment, aeAddYmoment}) e->setText(Q(RenumberReferences(e->text().toStdString(), moved)));
  loading_ = was;
}

void TPostEditDlg::LoadGather() {
  try {
    const TPostData* d = PostData();
    if (d == nullptr) return;
    loading_ = true;
    edLocation->setText(Q(d->Location));
    // Every decimal the length was read with (the file keeps them) is shown, so that an Apply
    // works with the length the post works with.
    const std::string kept = FloatToDotStrKept(3, d->ActLength);
    const auto point = kept.find('.');
    edLength->setDecimals(std::max(3, point == std::string::npos ? 0 : static_cast<int>(kept.size() - point - 1)));
    edLength->setValue(d->ActLength);
    FillSizeLists();
    coWidth->setEditText(Q(d->bXP));
    coDepth->setEditText(Q(d->dXP));
    coEffLy->setEditText(Q(d->LyEffXP));
    coEffLx->setEditText(Q(d->LxEffXP));
    std::vector<TColDataRec> loads;
    for (const auto& l : d->LoadList) loads.push_back(l->fData);
    grid_.Gather(loads);
    aeAddMomentDesc->setText(Q(d->AddMomentDesc));
    aeAddXmoment->setText(Q(d->AddXMomentXP));
    aeAddYmoment->setText(Q(d->AddYMomentXP));
    if (QAbstractButton* b = rgMembers->button(d->Members)) b->setChecked(true);
    if (QAbstractButton* b = rgDuration->button(d->K3value)) b->setChecked(true);
    lbTimSpecies->setCurrentRow(d->GradeNo);
    enPostFlag->setValue(d->FlagIf);
    cbWet->setChecked(d->Wet);
    Memo1->setPlainText(NotesFieldText(d->Notes));
    cbDetails->setChecked(d->ShowDetails);
    loading_ = false;
    RefreshGrid();
    FitGridColumns();
    UpdateSize();
    SetChanged(false);
  } catch (const std::exception& e) {
    loading_ = false;
    WarningBox("Error", "Post edit dialog LoadGather error: " + std::string(e.what()));
  }
}

bool TPostEditDlg::SizeOk(QComboBox* box, const std::string& what) {
  const std::string problem = PostSizeProblem(S(box->currentText()), what);
  if (problem.empty()) return true;
  refusing_ = true;
  WarningDlg(problem);
  Pages()->setCurrentIndex(0);
  ReturnFocusTo(box);
  refusing_ = false;
  return false;
}

bool TPostEditDlg::EffLengthOk(QComboBox* box) {
  std::string t = S(box->currentText());
  for (char& c : t)
    if (c == 'l') c = 'L';
  // The length in the desktop's number form, as the evaluator reads it.
  const std::string len = FixedTrimStr(edLength->value(), edLength->decimals());
  t = ReplaceAll("L", "x" + len, t);
  if (ExprErrorFlags(t) == 0) return true;
  refusing_ = true;
  WarningDlg("Invalid effective length entered");
  Pages()->setCurrentIndex(0);
  ReturnFocusTo(box);
  refusing_ = false;
  return false;
}

bool TPostEditDlg::LoadScatter() {
  CommitCell();
  if (!SizeOk(coWidth, "width") || !SizeOk(coDepth, "depth") || !EffLengthOk(coEffLy) || !EffLengthOk(coEffLx))
    return false;
  try {
    TPostData* d = PostData();
    if (d == nullptr) {
      MissingPost();
      return false;
    }
    for (int r = 1; r <= grid_.RowCount(); ++r) grid_.LeaveRow(r);
    d->Location = S(edLocation->text());
    // The value the box holds, in the decimals it shows: its text is in the box's own number
    // form, which need not be the desktop's.
    edLength->interpretText();
    d->ActLength = SingleOf(edLength->value());
    d->bXP = TrimChar(' ', S(coWidth->currentText()));
    d->dXP = TrimChar(' ', S(coDepth->currentText()));
    d->LyEffXP = S(coEffLy->currentText());
    d->LxEffXP = S(coEffLx->currentText());
    d->LoadList.clear();
    for (const TColDataRec& r : grid_.Scatter()) d->AddLoad()->fData = r;
    d->AddMomentDesc = S(aeAddMomentDesc->text());
    d->AddXMomentXP = S(aeAddXmoment->text());
    d->AddYMomentXP = S(aeAddYmoment->text());
    d->Members = std::max(0, rgMembers->checkedId());
    d->K3value = std::max(0, rgDuration->checkedId());
    d->GradeNo = std::max(0, lbTimSpecies->currentRow());
    d->Wet = cbWet->isChecked();
    d->FlagIf = enPostFlag->value();
    d->Notes = NotesFieldLines(Memo1->toPlainText());
    d->ShowDetails = cbDetails->isChecked();
    SendToMain(wmProjectChanged);
    SetChanged(false);
    return true;
  } catch (const std::exception& e) {
    WarningBox("Error", "Post edit dialog LoadScatter error: " + std::string(e.what()));
    return false;
  }
}

bool TPostEditDlg::eventFilter(QObject* watched, QEvent* event) {
  // The columns are fitted to the room the grid really has.
  if (watched == Grid1->viewport() && event->type() == QEvent::Resize) FitGridColumns();
  // The grid and its own buttons (the position keys, B/F, Copy and Delete): the buttons stay
  // on while the keyboard goes between them and the grid (Tab from the grid reaches them) or
  // into a cell's editor, or to another window for a while.
  // (Asked only as the keyboard moves, once the dialog is built.)
  const auto owned = [this](QWidget* w) {
    std::vector<QWidget*> own(std::begin(posButtons_), std::end(posButtons_));
    own.insert(own.end(), {btBF, sbCopyLoad, sbCutLoad});
    return w != nullptr && (w == Grid1 || Grid1->isAncestorOf(w) || std::find(own.begin(), own.end(), w) != own.end());
  };
  if (event->type() == QEvent::FocusOut && watched != Grid1 && owned(qobject_cast<QWidget*>(watched))) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !owned(QApplication::focusWidget()))
      GridFocused(false);
  }
  if (watched == Grid1) {
    if (event->type() == QEvent::FocusIn) GridFocused(true);
    if (event->type() == QEvent::FocusOut) {
      QWidget* to = QApplication::focusWidget();
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (!owned(to) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) GridFocused(false);
    }
    if (event->type() == QEvent::KeyPress && GridKey(static_cast<QKeyEvent*>(event))) return true;
  }
  // A row is dragged by its number: pressed in the "#" column, let go on another row.
  if (rows_ != nullptr && rows_->Drag(watched, event)) return true;
  if (event->type() == QEvent::FocusOut && !refusing_ && !loading_ && isVisible()) {
    // Sizes and effective lengths are checked where they are typed, when the keyboard or the
    // mouse leaves them for another control of the dialog; not when another window (a box,
    // the main window) or the drop-down list takes the focus for a while.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
      return QDialog::eventFilter(watched, event);
    for (QComboBox* box : {coWidth, coDepth, coEffLy, coEffLx})
      if (watched == box || watched == box->lineEdit()) QTimer::singleShot(0, this, [this, box] { CheckLeftField(box); });
  }
  return QDialog::eventFilter(watched, event);
}

void TPostEditDlg::CheckLeftField(QComboBox* box) {
  // Not while another question is up (the close question, a warning): one at a time. A
  // focus that left for another window comes back to the field first.
  if (refusing_ || Asking() || Open() != this || QApplication::activeModalWidget() != nullptr) return;
  // Only a field the keyboard has left is checked: the one it is in is still being typed.
  QWidget* now = QApplication::focusWidget();
  if (now == box || box->isAncestorOf(now)) return;
  if (box == coWidth || box == coDepth)
    SizeOk(box, box == coWidth ? "width" : "depth");
  else
    EffLengthOk(box);
}

// ---- Changes ----

void TPostEditDlg::SetChangedFlag() {
  if (loading_) return;
  SetChanged(true);
  grid_.NoteRowInUse(Grid1->currentRow() + 1);
  UpdateSize();
}

void TPostEditDlg::UpdateSize() {
  // A depth typed with its unit ("100mm") does not get it twice.
  QString depth = coDepth->currentText().trimmed();
  if (!depth.endsWith("mm", Qt::CaseInsensitive)) depth += "mm";
  lSize->setText("Size: " + coWidth->currentText() + " x " + depth);
  XSec->SetSection(coWidth->currentText(), coDepth->currentText(), std::max(0, rgMembers->checkedId()));
}

void TPostEditDlg::UpdateCaption() {
  setWindowTitle(FItemId > 0 ? QString("ITEM %1 TIMBER POST/STUD").arg(FItemId) : QString("TIMBER POST/STUD"));
}

// ---- Opening ----

TPostEditDlg* EditPost(int ItemId, QWidget* owner) {
  try {
    // An editor kept open with its edits (Cancel on its question) stops the opening.
    if (!OtherEditorsClosed({{wmCloseBeamEditor, wmFindBeamEditor},
                             {wmCloseColumnEditor, wmFindColumnEditor},
                             {wmCloseSteelCheck, wmFindSteelCheck},
                             {wmCloseTextEditor, wmFindTextEditor}}))
      return nullptr;
    TPostEditDlg* dlg = TPostEditDlg::Open();
    if (dlg == nullptr) dlg = new TPostEditDlg(owner);
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    dlg->SetItemId(ItemId);
    return TPostEditDlg::Open();
  } catch (const std::exception& e) {
    WarningBox("Error", "EditPost error: " + std::string(e.what()));
    return nullptr;
  }
}
