#include "timber/gui/PostEditDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "beam/gui/BroughtForwardChoice.h"
#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/expr/Evaluate.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "timber/PostData.h"
#include "timber/StdDims.h"

namespace {

QPointer<TPostEditDlg> OpenDialog;

void ProcessPending() { ViewHost().ProcessPendingMessages(); }

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

std::vector<std::string> SplitLines(const QString& text) {
  std::vector<std::string> out;
  if (text.isEmpty()) return out;
  for (const QString& l : text.split('\n')) out.push_back(S(l));
  return out;
}

QString JoinLines(const std::vector<std::string>& lines) {
  QStringList l;
  for (const std::string& s : lines) l << Q(s);
  return l.join('\n');
}

QStringList CommaFields(const std::string& list) {
  QStringList out;
  for (const QString& f : Q(list).split(',', Qt::SkipEmptyParts)) {
    const QString t = f.trimmed();
    if (!t.isEmpty()) out << t;
  }
  return out;
}

QComboBox* EditableCombo(QWidget* parent, int maxLength) {
  auto* c = new QComboBox(parent);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->lineEdit()->setMaxLength(maxLength);
  return c;
}

const char* const kHints[] = {"", "A: Axial; 1: Offset, +ve moment; 2: do. -ve; '-': Delete", "Load description",
                              "Dead load kN", "Live load kN", "Load offset from member face mm."};

}  // namespace

TPostEditDlg::TPostEditDlg(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  SetDefFont(this);
  OpenDialog = this;
  DeadLive = SendToMain(wmIsDeadLive) != 0;
  grid_ = TPostLoadGrid(DeadLive);

  auto* top = new QVBoxLayout(this);
  Tabs_ = new QTabWidget(this);
  auto* loads = new QWidget(Tabs_);
  BuildLoadsPage(loads);
  Tabs_->addTab(loads, "Loads");
  auto* section = new QWidget(Tabs_);
  BuildSectionPage(section);
  Tabs_->addTab(section, "Section");
  top->addWidget(Tabs_, 1);

  auto* buttons = new QHBoxLayout;
  btHelp = new QPushButton("Help", this);
  btApply = new QPushButton("&Apply", this);
  btApply->setToolTip("Commits changes without closing dialog");
  btUndo = new QPushButton("&Undo", this);
  btClose = new QPushButton("Close", this);
  buttons->addWidget(btHelp);
  buttons->addStretch(1);
  for (QPushButton* b : {btApply, btUndo, btClose}) buttons->addWidget(b);
  top->addLayout(buttons);
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(HelpContext); });
  connect(btApply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(btUndo, &QPushButton::clicked, this, [this] { Undo(); });
  connect(btClose, &QPushButton::clicked, this, [this] { close(); });
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  SetChanged(true);
  SetChanged(false);
  resize(640, 600);
  RefreshGrid();
  UpdateCaption();
}

TPostEditDlg::~TPostEditDlg() {
  if (OpenDialog == this) OpenDialog = nullptr;
}

TPostEditDlg* TPostEditDlg::Open() { return OpenDialog.data(); }

void TPostEditDlg::BuildLoadsPage(QWidget* page) {
  auto* v = new QVBoxLayout(page);
  auto* form = new QGridLayout;
  edLocation = new QLineEdit(page);
  edLocation->setMaxLength(60);
  edLength = new QDoubleSpinBox(page);
  edLength->setDecimals(2);
  edLength->setSingleStep(0.1);
  edLength->setMinimum(0);
  edLength->setMaximum(99.99);
  coWidth = EditableCombo(page, 7);
  coDepth = EditableCombo(page, 7);
  const QStringList eff = {"0", "0.7L", "0.85L", "1.0L", "1.2L", "1.5L", "2.0L"};
  coEffLy = EditableCombo(page, 12);
  coEffLx = EditableCombo(page, 12);
  coEffLy->addItems(eff);
  coEffLx->addItems(eff);
  form->addWidget(new QLabel("Location:", page), 0, 0);
  form->addWidget(edLocation, 0, 1, 1, 3);
  form->addWidget(new QLabel("Length (m):", page), 1, 0);
  form->addWidget(edLength, 1, 1);
  form->addWidget(new QLabel("Overall width:", page), 2, 0);
  form->addWidget(coWidth, 2, 1);
  form->addWidget(new QLabel("Effective length (m.)", page), 2, 2);
  form->addWidget(coEffLy, 2, 3);
  form->addWidget(new QLabel("Depth:", page), 3, 0);
  form->addWidget(coDepth, 3, 1);
  form->addWidget(new QLabel("Effective length (m.)", page), 3, 2);
  form->addWidget(coEffLx, 3, 3);
  v->addLayout(form);

  auto* mid = new QHBoxLayout;
  Grid1 = new QTableWidget(TPostLoadGrid::Limit, 6, page);
  QStringList headers;
  for (int c = 0; c < 6; ++c) headers << Q(TPostLoadGrid::Header(c, DeadLive));
  Grid1->setHorizontalHeaderLabels(headers);
  Grid1->verticalHeader()->hide();
  Grid1->verticalHeader()->setDefaultSectionSize(21);
  Grid1->horizontalHeader()->setSectionResizeMode(TPostLoadGrid::gcName, QHeaderView::Stretch);
  Grid1->setColumnWidth(TPostLoadGrid::gcNo, 30);
  Grid1->setColumnWidth(TPostLoadGrid::gcPos, 36);
  Grid1->setColumnWidth(TPostLoadGrid::gcDead, 90);
  Grid1->setColumnWidth(TPostLoadGrid::gcLive, 80);
  Grid1->setColumnWidth(TPostLoadGrid::gcOffset, 60);
  if (!DeadLive) Grid1->setColumnHidden(TPostLoadGrid::gcLive, true);
  Grid1->installEventFilter(this);
  mid->addWidget(Grid1, 1);
  connect(Grid1, &QTableWidget::cellChanged, this, [this](int r, int c) {
    if (loading_) return;
    QTableWidgetItem* it = Grid1->item(r, c);
    ConfirmCell(r + 1, c, it != nullptr ? S(it->text()) : std::string());
  });
  connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int) {
    if (loading_) return;
    if (pr >= 0 && pr != r) {
      grid_.LeaveRow(pr + 1);
      RefreshGrid();
    }
    if (c >= 0 && c < 6) {
      std::string hint = kHints[c];
      if (c == TPostLoadGrid::gcDead && !DeadLive) hint = "Load kN";
      lLoadHint->setText(Q(hint));
    }
    const bool load = r >= 0 && TPostLoadGrid::IsLoadKey(grid_.Row(r + 1).ActsAt);
    sbCopyLoad->setEnabled(load);
    sbCutLoad->setEnabled(load);
  });

  auto* pos = new QGridLayout;
  auto posButton = [&](const char* key, int row, int col) {
    auto* b = new QPushButton(key, page);
    b->setFixedSize(30, 26);
    b->setToolTip(QString("New load at position %1").arg(key));
    const char k = key[0];
    connect(b, &QPushButton::clicked, this, [this, k] { AddLoadAt(k); });
    pos->addWidget(b, row, col);
  };
  posButton("1", 0, 1);
  posButton("3", 1, 0);
  posButton("A", 1, 1);
  posButton("4", 1, 2);
  posButton("2", 2, 1);
  btBF = new QPushButton("B/F", page);
  btBF->setToolTip("Bring forward a reaction of an earlier item");
  connect(btBF, &QPushButton::clicked, this, [this] { BroughtForward(); });
  pos->addWidget(btBF, 3, 0, 1, 3);
  auto* side = new QVBoxLayout;
  side->addLayout(pos);
  side->addStretch(1);
  mid->addLayout(side);
  v->addLayout(mid, 1);

  auto* hint = new QHBoxLayout;
  lLoadHint = new QLabel(page);
  sbCopyLoad = new QPushButton("Copy", page);
  sbCopyLoad->setToolTip("Copy selected load");
  sbCutLoad = new QPushButton("Delete", page);
  sbCutLoad->setToolTip("Delete selected load");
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
  g->addWidget(new QLabel("Desc:", gb), 0, 0);
  g->addWidget(aeAddMomentDesc, 0, 1, 1, 3);
  g->addWidget(new QLabel("Moment about xx axis:", gb), 1, 0);
  g->addWidget(aeAddXmoment, 1, 1);
  g->addWidget(new QLabel("yy axis:", gb), 1, 2);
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
    if (d == nullptr || std::fabs(v - d->ActLength) > 0.001) SetChanged(true);
  });
}

void TPostEditDlg::BuildSectionPage(QWidget* page) {
  auto* h = new QHBoxLayout(page);
  lbTimSpecies = new QListWidget(page);
  std::vector<std::string> grades;
  SendToMain(wmListTimberGrades, 0, reinterpret_cast<std::intptr_t>(&grades));
  for (const std::string& g : grades) lbTimSpecies->addItem(Q(g));
  connect(lbTimSpecies, &QListWidget::currentRowChanged, this, [this] { SetChangedFlag(); });
  h->addWidget(lbTimSpecies, 1);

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
  flag->addWidget(new QLabel("Flag values >", page));
  flag->addWidget(enPostFlag);
  flag->addWidget(new QLabel("%", page));
  flag->addStretch(1);
  right->addLayout(flag);
  lSize = new QLabel(page);
  right->addWidget(lSize);
  right->addWidget(new QLabel("Notes", page));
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

bool TPostEditDlg::SetItemId(int Value) {
  if (isVisible()) activateWindow();
  if (Value == FItemId) return true;
  try {
    if (FChanged && FItemId > 0) {
      const int answer = ConfirmDlg("Item " + std::to_string(FItemId) + " has changed: commit changes?");
      if (answer == mrYes) {
        if (!LoadScatter()) return false;
        SendToMain(wmItemApplied, FItemId, 0);
      }
      SetChanged(false);
    }
    FItemId = Value;
    UpdateCaption();
    if (PostData() == nullptr) {
      MissingPost();
      return false;
    }
    LoadGather();
  } catch (const std::exception& e) {
    WarningBox("Error", "Post Edit SetItemId error: " + std::string(e.what()));
  }
  return FItemId == Value;
}

void TPostEditDlg::LoadGather() {
  try {
    const TPostData* d = PostData();
    if (d == nullptr) return;
    loading_ = true;
    edLocation->setText(Q(d->Location));
    edLength->setValue(d->ActLength);
    coWidth->clear();
    coWidth->addItems(CommaFields(PostStdDims.Widths));
    coDepth->clear();
    coDepth->addItems(CommaFields(PostStdDims.Depths));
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
    Memo1->setPlainText(JoinLines(d->Notes));
    cbDetails->setChecked(d->ShowDetails);
    loading_ = false;
    RefreshGrid();
    UpdateSize();
    SetChanged(true);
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
  Tabs_->setCurrentIndex(0);
  box->setFocus();
  refusing_ = false;
  return false;
}

bool TPostEditDlg::EffLengthOk(QComboBox* box) {
  std::string t = S(box->currentText());
  for (char& c : t)
    if (c == 'l') c = 'L';
  const std::string len = S(edLength->text());
  if (!len.empty()) t = ReplaceAll("L", "x" + len, t);
  if (ExprErrorFlags(t) == 0) return true;
  refusing_ = true;
  WarningDlg("Invalid effective length entered");
  Tabs_->setCurrentIndex(0);
  box->setFocus();
  refusing_ = false;
  return false;
}

void TPostEditDlg::CommitOpenEditor() {
  // Moving the current cell ends an edit in progress and hands its text to the grid.
  const int r = Grid1->currentRow();
  const int c = Grid1->currentColumn();
  if (r < 0 || c < 0) return;
  Grid1->setCurrentCell(r, c == TPostLoadGrid::gcNo ? TPostLoadGrid::gcPos : TPostLoadGrid::gcNo);
  Grid1->setCurrentCell(r, c);
}

bool TPostEditDlg::LoadScatter() {
  CommitOpenEditor();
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
    d->ActLength = static_cast<float>(StrToFloatLoose(S(edLength->text())));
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
    d->Notes = SplitLines(Memo1->toPlainText());
    d->ShowDetails = cbDetails->isChecked();
    SendToMain(wmProjectChanged);
    SetChanged(false);
    return true;
  } catch (const std::exception& e) {
    WarningBox("Error", "Post edit dialog LoadScatter error: " + std::string(e.what()));
    return false;
  }
}

bool TPostEditDlg::Apply() {
  if (FItemId <= 0) return false;
  if (!LoadScatter()) return false;
  SendToMain(wmItemApplied, FItemId, 0);
  ProcessPending();
  LoadGather();
  PostToMain(wmProjectChanged);
  return true;
}

void TPostEditDlg::Undo() { LoadGather(); }

void TPostEditDlg::closeEvent(QCloseEvent* event) {
  if (FChanged && FItemId > 0 && PostData() != nullptr) {
    const int answer =
        ConfirmChanges(windowTitle(), "Post/stud design data has changed", HelpContext, parentWidget());
    if (answer == mrCancel) {
      SendToMain(wmBringMainToFront);
      event->ignore();
      return;
    }
    if (answer == mrYes) {
      if (!LoadScatter()) {
        event->ignore();
        return;
      }
      SendToMain(wmItemApplied, FItemId, 0);
    }
  }
  SendToMain(wmBringMainToFront);
  PostToMain(wmEditorClosed);
  event->accept();
}

bool TPostEditDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !refusing_ && !loading_) {
    // Sizes and effective lengths are checked where they are typed.
    for (QComboBox* box : {coWidth, coDepth}) {
      if ((watched == box || watched == box->lineEdit()) && isVisible()) {
        const std::string what = box == coWidth ? "width" : "depth";
        QTimer::singleShot(0, this, [this, box, what] {
          if (!refusing_ && Open() == this) SizeOk(box, what);
        });
      }
    }
    for (QComboBox* box : {coEffLy, coEffLx}) {
      if ((watched == box || watched == box->lineEdit()) && isVisible())
        QTimer::singleShot(0, this, [this, box] {
          if (!refusing_ && Open() == this) EffLengthOk(box);
        });
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- Changes ----

void TPostEditDlg::SetChanged(bool Value) {
  if (Value == FChanged && btApply->isEnabled() == Value) return;
  FChanged = Value;
  btApply->setEnabled(Value);
  btUndo->setEnabled(Value);
}

void TPostEditDlg::SetChangedFlag() {
  if (loading_) return;
  SetChanged(true);
  grid_.NoteRowInUse(Grid1->currentRow() + 1);
  UpdateSize();
}

void TPostEditDlg::UpdateSize() {
  lSize->setText("Size: " + coWidth->currentText() + " x " + coDepth->currentText() + "mm");
}

void TPostEditDlg::UpdateCaption() {
  setWindowTitle(FItemId > 0 ? QString("ITEM %1 TIMBER POST/STUD").arg(FItemId) : QString("TIMBER POST/STUD"));
}

// ---- Grid ----

void TPostEditDlg::RefreshGrid() {
  const bool was = loading_;
  loading_ = true;
  if (Grid1->rowCount() != grid_.RowCount()) Grid1->setRowCount(grid_.RowCount());
  for (int r = 1; r <= grid_.RowCount(); ++r)
    for (int c = 0; c < 6; ++c) {
      QTableWidgetItem* it = Grid1->item(r - 1, c);
      if (it == nullptr) {
        it = new QTableWidgetItem;
        Grid1->setItem(r - 1, c, it);
      }
      it->setText(Q(grid_.Cell(r, c)));
      Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      const char key = grid_.Row(r).ActsAt;
      const bool offsetUsed = c != TPostLoadGrid::gcOffset || TPostLoadGrid::IsFaceKey(key) || key == '-';
      if (c != TPostLoadGrid::gcNo && offsetUsed) f |= Qt::ItemIsEditable;
      it->setFlags(f);
      if (c == TPostLoadGrid::gcNo) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == TPostLoadGrid::gcPos) it->setTextAlignment(Qt::AlignCenter);
      it->setBackground(offsetUsed ? QBrush() : QBrush(QColor(230, 230, 230)));
    }
  loading_ = was;
}

void TPostEditDlg::GoToRow(int row, int col) {
  if (row < 1 || row > grid_.RowCount()) return;
  const bool was = loading_;
  loading_ = true;
  Grid1->setCurrentCell(row - 1, col);
  loading_ = was;
  Grid1->setFocus();
}

void TPostEditDlg::ConfirmCell(int row, int col, const std::string& text) {
  grid_.SetCell(row, col, text);
  SetChanged(true);
  RefreshGrid();
}

void TPostEditDlg::AddLoadAt(char key) {
  const int row = grid_.AddAt(key);
  if (row < 0) {
    WarningDlg("No room to append extra loads: the grid takes " + std::to_string(TPostLoadGrid::Limit) + " loads");
    return;
  }
  SetChanged(true);
  RefreshGrid();
  GoToRow(row, TPostLoadGrid::gcName);
}

void TPostEditDlg::BroughtForward() {
  try {
    int item = 0;
    int reaction = 0;
    std::string at = "N/A";
    std::string caption;
    SelectBFLoad(FItemId, item, reaction, at, caption);
    if (item <= 0) return;
    const int row = grid_.AddBroughtForward(item, reaction, caption);
    if (row < 0) {
      WarningDlg("No room to append extra loads: the grid takes " + std::to_string(TPostLoadGrid::Limit) + " loads");
      return;
    }
    SetChanged(true);
    RefreshGrid();
    GoToRow(row, TPostLoadGrid::gcName);
  } catch (const std::exception& e) {
    WarningBox("Error", "Post edit B/F load error: " + std::string(e.what()));
  }
}

void TPostEditDlg::CopySelected() {
  const int row = grid_.Copy(Grid1->currentRow() + 1);
  if (row < 0) {
    WarningDlg("No room to append extra loads: the grid takes " + std::to_string(TPostLoadGrid::Limit) + " loads");
    return;
  }
  SetChanged(true);
  RefreshGrid();
  GoToRow(row, TPostLoadGrid::gcName);
}

void TPostEditDlg::DeleteSelected() {
  const int r = Grid1->currentRow() + 1;
  if (r < 1) return;
  grid_.Delete(r);
  SetChanged(true);
  RefreshGrid();
}

// ---- Opening ----

TPostEditDlg* EditPost(int ItemId, QWidget* owner) {
  try {
    SendToMain(wmCloseBeamEditor);
    SendToMain(wmCloseColumnEditor);
    SendToMain(wmCloseSteelCheck);
    SendToMain(wmCloseTextEditor);
    ProcessPending();
    TPostEditDlg* dlg = TPostEditDlg::Open();
    if (dlg == nullptr) dlg = new TPostEditDlg(owner);
    dlg->show();
    dlg->raise();
    dlg->SetItemId(ItemId);
    return TPostEditDlg::Open();
  } catch (const std::exception& e) {
    WarningBox("Error", "EditPost error: " + std::string(e.what()));
    return nullptr;
  }
}
