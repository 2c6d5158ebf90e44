/*
 * Lays out the steel design page and moves its values to and from a TSteelPageFields record. Show
 * fills the controls with loading_ set, so changes made by code raise no Changed signal, and
 * Fields reads them back. The family tick boxes are made at run time by SetFamilies, and Show and
 * Fields touch only as many boxes as exist, so SetFamilies has to run before Show for the ticks to
 * appear. The radio choice of check, weight or depth enables or disables those boxes through
 * ModeShown. User edits raise Changed, a click on the section button raises CheckChosen, and
 * choosing check raises CheckClicked.
 */
#include "beam/gui/SteelDesignPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "beam/gui/DesignPageWidgets.h"
#include "beam/gui/StdNotesBar.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/FocusRing.h"

TSteelDesignPage::TSteelDesignPage(QWidget* parent) : QWidget(parent) {
  auto* top = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;

  auto* gbWidth = new QGroupBox("Permissible O/A section width (mm)", this);
  auto* wl = new QGridLayout(gbWidth);
  seMinW = new QSpinBox(gbWidth);
  seMaxW = new QSpinBox(gbWidth);
  for (QSpinBox* s : {seMinW, seMaxW}) {
    // Widths run from 0 to 999 mm, and the arrows step by 10.
    s->setRange(0, 999);
    s->setSingleStep(10);
  }
  wl->addWidget(new QLabel("Minimum:", gbWidth), 0, 0);
  wl->addWidget(seMinW, 0, 1);
  wl->addWidget(new QLabel("Maximum:", gbWidth), 1, 0);
  wl->addWidget(seMaxW, 1, 1);
  row->addWidget(gbWidth);

  auto* gbEff = new QGroupBox("Effective length (m.)", this);
  auto* el = new QGridLayout(gbEff);
  edSpanEff = new QLineEdit(gbEff);
  edCant1Eff = new QLineEdit(gbEff);
  edCant2Eff = new QLineEdit(gbEff);
  for (QLineEdit* e : {edSpanEff, edCant1Eff, edCant2Eff}) {
    // Caps an effective length entry at 14 characters.
    e->setMaxLength(14);
    // Room for a factor such as "2.5L" whole, however narrow the page.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00L")) + 16);
  }
  el->addWidget(new QLabel("Span:", gbEff), 0, 0);
  el->addWidget(edSpanEff, 0, 1, 1, 3);
  el->addWidget(new QLabel("Cant(s) R1/R2:", gbEff), 1, 0);
  el->addWidget(edCant1Eff, 1, 1);
  el->addWidget(new QLabel("/", gbEff), 1, 2);
  el->addWidget(edCant2Eff, 1, 3);
  row->addWidget(gbEff);

  auto* gbDef = new QGroupBox("Deflection limit", this);
  auto* dl = new QGridLayout(gbDef);
  cbSpanDef = EditableList(gbDef, {"L/360", "L/200"});
  cbCant1Def = EditableList(gbDef, {"L/180"});
  cbCant2Def = EditableList(gbDef, {"L/180"});
  dl->addWidget(new QLabel("Span:", gbDef), 0, 0);
  dl->addWidget(cbSpanDef, 0, 1, 1, 3);
  dl->addWidget(new QLabel("Cant(s) R1/R2:", gbDef), 1, 0);
  dl->addWidget(cbCant1Def, 1, 1);
  dl->addWidget(new QLabel("/", gbDef), 1, 2);
  dl->addWidget(cbCant2Def, 1, 3);
  row->addWidget(gbDef);
  top->addLayout(row);

  auto* row2 = new QHBoxLayout;
  auto* gbMembers = new QGroupBox("Members", this);
  auto* ml = new QVBoxLayout(gbMembers);
  cbMembers = new QComboBox(gbMembers);
  cbMembers->addItems({"1 Single", "2 Twin", "3 Triple"});
  ml->addWidget(cbMembers);
  row2->addWidget(gbMembers);
  auto* gbGrade = new QGroupBox("Steel Grade", this);
  auto* gl = new QVBoxLayout(gbGrade);
  cbGrade = new QComboBox(gbGrade);
  cbGrade->addItems({"S275", "S355"});
  gl->addWidget(cbGrade);
  row2->addWidget(gbGrade);
  auto* gbTable = new QGroupBox("Use Table ", this);
  auto* tl = new QVBoxLayout(gbTable);
  cbTable = new QComboBox(gbTable);
  cbTable->addItems({"3", "4"});
  tl->addWidget(cbTable);
  row2->addWidget(gbTable);
  auto* gbFlag = new QGroupBox(this);
  auto* fl = new QHBoxLayout(gbFlag);
  cbDetails = new QCheckBox("Show details", gbFlag);
  cbDetails->setToolTip("Displays full calculation instead of summary");
  seFlag = new QSpinBox(gbFlag);
  seFlag->setRange(0, 99);
  fl->addWidget(cbDetails);
  fl->addWidget(new QLabel("Flag values >", gbFlag));
  fl->addWidget(seFlag);
  fl->addWidget(new QLabel("%", gbFlag));
  row2->addWidget(gbFlag, 1);
  top->addLayout(row2);

  gbFamilies = new QGroupBox("Consider", this);
  auto* cl = new QGridLayout(gbFamilies);
  rbCheck = new QRadioButton("check", gbFamilies);
  btSection = new QPushButton(gbFamilies);
  btSection->setToolTip("Check the chosen section");
  rbWeight = new QRadioButton(" by Weight", gbFamilies);
  rbDepth = new QRadioButton(" by Depth", gbFamilies);
  // The group makes the three mode buttons exclusive; it is owned by the page and not shown.
  auto* modes = new QButtonGroup(this);
  for (QRadioButton* r : {rbCheck, rbWeight, rbDepth}) modes->addButton(r);
  cl->addWidget(rbCheck, 0, 0);
  // The section button fills row 0 beside "check", so family boxes start at row 1.
  cl->addWidget(btSection, 0, 1, 1, 3);
  cl->addWidget(rbWeight, 1, 0);
  cl->addWidget(rbDepth, 2, 0);
  top->addWidget(gbFamilies);

  auto* gbBear = new QGroupBox("Bearings:", this);
  gbBear->setToolTip("To change these details click on the 'Bearings' tab");
  auto* bl = new QVBoxLayout(gbBear);
  lbR1 = new QLabel("R1", gbBear);
  lbR2 = new QLabel("R2", gbBear);
  bl->addWidget(lbR1);
  bl->addWidget(lbR2);
  top->addWidget(gbBear);

  top->addWidget(new QLabel("Notes:", this));
  meNotes = new QPlainTextEdit(this);
  ShowFocusRing(meNotes);
  top->addWidget(meNotes, 1);
  // The caption lambda runs when the editor opens, so it uses the window title at that time.
  stdNotes_ = new TStdNotesBar(meNotes, [this] { return window()->windowTitle().toStdString() + " notes"; }, "&Editor", this);
  top->addWidget(stdNotes_);

  // Every control's change goes through this lambda, so values set by Show while loading_ is true
  // stay silent.
  auto changed = [this] {
    if (!loading_) emit Changed();
  };
  for (QSpinBox* s : {seMinW, seMaxW, seFlag}) connect(s, &QSpinBox::valueChanged, this, changed);
  // Typed "d" and "l" of an effective length become "D" and "L" as they are typed.
  for (QLineEdit* e : {edSpanEff, edCant1Eff, edCant2Eff})
    connect(e, &QLineEdit::textEdited, this, [e, changed](const QString& t) {
      const QString up = QString::fromStdString(SteelEffLengthText(t.toStdString()));
      // setText moves the cursor to the end, so it runs only when the case really changed, and the
      // cursor is then put back; setText does not raise textEdited, so this handler does not run
      // again.
      if (up != t) {
        const int at = e->cursorPosition();
        e->setText(up);
        e->setCursorPosition(at);
      }
      changed();
    });
  // Editable lists report typed text through currentTextChanged, since typing need not change the
  // index; the fixed lists below use currentIndexChanged.
  for (QComboBox* c : {cbSpanDef, cbCant1Def, cbCant2Def})
    connect(c, &QComboBox::currentTextChanged, this, changed);
  for (QComboBox* c : {cbMembers, cbGrade, cbTable}) connect(c, &QComboBox::currentIndexChanged, this, changed);
  connect(cbDetails, &QCheckBox::toggled, this, changed);
  connect(meNotes, &QPlainTextEdit::textChanged, this, changed);
  // clicked fires only for user clicks, not for setChecked in Show, so loading a page does not run
  // ModeClicked.
  for (QRadioButton* r : {rbCheck, rbWeight, rbDepth}) connect(r, &QRadioButton::clicked, this, [this] { ModeClicked(); });
  connect(btSection, &QPushButton::clicked, this, [this] { emit CheckChosen(); });
}

void TSteelDesignPage::SetGradeNames(bool oldNames) {
  // Only the item texts change, so a stored GradeItem index keeps its meaning under either naming.
  cbGrade->setItemText(0, oldNames ? "43" : "S275");
  cbGrade->setItemText(1, oldNames ? "50" : "S355");
}

void TSteelDesignPage::SetFamilies(const std::vector<std::pair<char, std::string>>& families) {
  // Old boxes are deleted later by the event loop, after the current handler returns.
  for (QCheckBox* b : boxes_) b->deleteLater();
  boxes_.clear();
  auto* grid = static_cast<QGridLayout*>(gbFamilies->layout());
  // Tab goes through the boxes straight after the group's choices, not after the dialog's
  // buttons (where boxes made later would go).
  QWidget* before = rbDepth;
  int i = 0;
  for (const auto& [code, name] : families) {
    auto* box = new QCheckBox(QString::fromStdString(name), gbFamilies);
    box->setObjectName(QString("cbStlUse%1").arg(i + 1));
    // Each box carries its family's code character in the "code" property.
    box->setProperty("code", QChar(code));
    // Three boxes to a row from column 1, beside the mode buttons in column 0; e.g. i = 4 gives
    // row 2, column 2.
    grid->addWidget(box, 1 + i / 3, 1 + i % 3);
    connect(box, &QCheckBox::clicked, this, [this] {
      if (!loading_) emit Changed();
    });
    boxes_.push_back(box);
    QWidget::setTabOrder(before, box);
    before = box;
    ++i;
  }
}

void TSteelDesignPage::Show(const TSteelPageFields& f) {
  loading_ = true;
  seMinW->setValue(f.MinW);
  seMaxW->setValue(f.MaxW);
  edSpanEff->setText(QString::fromStdString(f.SpanEffL));
  edCant1Eff->setText(QString::fromStdString(f.CantR1EffL));
  edCant2Eff->setText(QString::fromStdString(f.CantR2EffL));
  cbSpanDef->setCurrentText(QString::fromStdString(f.SpanMaxDef));
  cbCant1Def->setCurrentText(QString::fromStdString(f.CantR1MaxDef));
  cbCant2Def->setCurrentText(QString::fromStdString(f.CantR2MaxDef));
  cbMembers->setCurrentIndex(f.Members);
  cbGrade->setCurrentIndex(f.GradeItem);
  cbTable->setCurrentIndex(f.TableItem);
  (f.Mode == soWeight ? rbWeight : f.Mode == soDepth ? rbDepth : rbCheck)->setChecked(true);
  families_ = f.Families;
  // Bounded by both counts: families without a box keep their stored values, and boxes without a
  // family are left as they are.
  for (std::size_t i = 0; i < boxes_.size() && i < families_.size(); ++i) {
    boxes_[i]->setEnabled(families_[i].Enabled);
    boxes_[i]->setChecked(families_[i].Ticked);
  }
  cbDetails->setChecked(f.ShowDetails);
  seFlag->setValue(f.FlagIf);
  meNotes->setPlainText(NotesFieldText(f.Notes));
  loading_ = false;
}

TSteelPageFields TSteelDesignPage::Fields() const {
  TSteelPageFields f;
  f.MinW = seMinW->value();
  f.MaxW = seMaxW->value();
  f.SpanEffL = edSpanEff->text().toStdString();
  f.CantR1EffL = edCant1Eff->text().toStdString();
  f.CantR2EffL = edCant2Eff->text().toStdString();
  f.SpanMaxDef = cbSpanDef->currentText().toStdString();
  f.CantR1MaxDef = cbCant1Def->currentText().toStdString();
  f.CantR2MaxDef = cbCant2Def->currentText().toStdString();
  f.Members = cbMembers->currentIndex();
  f.GradeItem = cbGrade->currentIndex();
  f.TableItem = cbTable->currentIndex();
  f.Mode = rbWeight->isChecked() ? soWeight : rbDepth->isChecked() ? soDepth : soCheck;
  // Starts from the families Show stored, so entries beyond the boxes come back unchanged; the box
  // states then override Enabled and Ticked.
  f.Families = families_;
  for (std::size_t i = 0; i < boxes_.size() && i < f.Families.size(); ++i) {
    f.Families[i].Enabled = boxes_[i]->isEnabled();
    f.Families[i].Ticked = boxes_[i]->isChecked();
  }
  f.ShowDetails = cbDetails->isChecked();
  f.FlagIf = seFlag->value();
  // The notes text is split into lines by NotesFieldLines.
  f.Notes = NotesFieldLines(meNotes->toPlainText());
  return f;
}

void TSteelDesignPage::ShowSection(const std::string& name) {
  QString caption = QString::fromStdString(name);
  // Spaced multiplication signs are closed up, e.g. "203 x 133" becomes "203x133", to shorten the
  // button text.
  caption.replace(" x ", "x");
  // Its key is one the controls shown with it leave free.
  btSection->setText(WithFreeAccessKey(caption, KeysTakenAround(btSection)));
}

void TSteelDesignPage::ShowBearingSummaries(const std::string& r1, const std::string& r2) {
  lbR1->setText(QString::fromStdString(r1));
  lbR2->setText(QString::fromStdString(r2));
}

void TSteelDesignPage::ModeShown() {
  // Reads the current box states first, so ticks survive a change of mode.
  TSteelPageFields f = Fields();
  if (rbCheck->isChecked()) {
    // In check mode no family can be chosen, so every box is disabled but keeps its tick.
    for (QCheckBox* b : boxes_) b->setEnabled(false);
    return;
  }
  // The flags EnableFamilyBoxes leaves in f.Families are then applied to the boxes.
  EnableFamilyBoxes(f.Families);
  for (std::size_t i = 0; i < boxes_.size() && i < f.Families.size(); ++i) {
    boxes_[i]->setEnabled(f.Families[i].Enabled);
    boxes_[i]->setChecked(f.Families[i].Ticked);
  }
}

void TSteelDesignPage::ModeClicked() {
  // Enabling is updated even while loading; only the signals wait until loading ends.
  ModeShown();
  if (loading_) return;
  // Choosing check raises CheckClicked instead of Changed.
  if (rbCheck->isChecked())
    emit CheckClicked();
  else
    emit Changed();
}

void TSteelDesignPage::SetAdvanceHint(const std::string& hint) {
  // The hint goes on the weight and depth buttons only, not on check.
  for (QRadioButton* r : {rbWeight, rbDepth}) r->setToolTip(QString::fromStdString(hint));
}
