/*
 * Builds the timber page in four parts: sizes, the Solid/Glulam tabs, the flitch box, and details
 * with notes. Every edit then goes to Mark, which emits Changed unless loading_ is set. Show fills
 * the widgets from a TTimberPageFields with loading_ held on, so filling emits nothing, and Fields
 * reads the widgets back. The current tab decides what can be edited: on Glulam the width, depth
 * and E come from the laminations and grade and are locked, and flitch and wet are cleared. On
 * Solid, E is asked of the main window for the grade and member count, and cut to 0.8 of that when
 * wet.
 */
#include "beam/gui/TimberDesignPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "beam/gui/DesignPageWidgets.h"
#include "beam/gui/StdNotesBar.h"
#include "platform/channel/MainChannel.h"
#include "core/gui/FocusRing.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TTimberDesignPage::TTimberDesignPage(QWidget* parent) : QWidget(parent) {
  auto* top = new QVBoxLayout(this);
  top->addLayout(BuildSizes());
  // BuildSectionTabs creates tabs_ itself, so it must run before tabs_ is added to the layout.
  BuildSectionTabs();
  top->addWidget(tabs_);
  cbFlitch = new QCheckBox("Flitch beam", this);
  top->addWidget(cbFlitch);
  BuildFlitchBox();
  top->addWidget(gbFlitch);
  BuildDetailsAndNotes(top);
  // Runs after every Build step because it connects widgets those steps create; earlier it would
  // connect null pointers.
  ConnectEdits();
  // The flitch box starts hidden; FlitchClicked shows it only while "Flitch beam" is ticked.
  gbFlitch->setVisible(false);
}

// The sizes, the deflection limits, the members, K3, E, wet and the primary live load.
QGridLayout* TTimberDesignPage::BuildSizes() {
  auto* sizes = new QGridLayout;
  // Width and depth start with no items; SetStdSizes fills them with the standard sizes.
  cbWidth = EditableList(this, {}, 7);
  cbDepth = EditableList(this, {}, 7);
  sizes->addWidget(new QLabel("O/A Width:", this), 0, 0);
  sizes->addWidget(cbWidth, 0, 1);
  sizes->addWidget(new QLabel("Depth:", this), 0, 2);
  sizes->addWidget(cbDepth, 0, 3);
  btStdDims = new QPushButton("Change std d&ims", this);
  sizes->addWidget(btStdDims, 0, 4);
  connect(btStdDims, &QPushButton::clicked, this, [this] { emit ChangeStdDims(); });
  cbSpanDef = EditableList(this, {"0.003L", "0.002L", "14mm"});
  // The trailing empty entry lets a cantilever limit be picked as blank text; the span list has no
  // such entry.
  const QStringList cant = {"0.002L", "0.003L", "0.004L", "0.005L", "0.006L", "14mm", ""};
  cbCant1Def = EditableList(this, cant);
  cbCant2Def = EditableList(this, cant);
  sizes->addWidget(new QLabel("Max def:   Span:", this), 1, 0);
  sizes->addWidget(cbSpanDef, 1, 1);
  sizes->addWidget(new QLabel("Cant R1/2:", this), 1, 2);
  auto* cants = new QHBoxLayout;
  cants->addWidget(cbCant1Def);
  cants->addWidget(new QLabel("/", this));
  cants->addWidget(cbCant2Def);
  sizes->addLayout(cants, 1, 3);
  cbMembers = new QComboBox(this);
  // Index 0 is "Load sharing" and indices 1 to 4 equal the member count, so WidthEdited can set
  // the index straight from a count and FlitchClicked's index 2 means "2". Fields stores this
  // index as Members.
  cbMembers->addItems({"Load sharing", "1", "2", "3", "4"});
  sizes->addWidget(new QLabel("Number of members", this), 2, 0);
  sizes->addWidget(cbMembers, 2, 1);
  cbK3 = new QComboBox(this);
  // Fields stores the index into this list as K3Item, not the factor.
  cbK3->addItems({"1.00 (long term)", "1.25 (medium term)", "1.50 (short term)", "1.75 (very short term)"});
  sizes->addWidget(new QLabel("K3 loading duration factor", this), 2, 2);
  sizes->addWidget(cbK3, 2, 3);
  seE = new QSpinBox(this);
  seE->setRange(0, 99999);
  seE->setSingleStep(100);
  sizes->addWidget(new QLabel("E (N/mm2): ", this), 3, 0);
  sizes->addWidget(seE, 3, 1);
  cbWet = new QCheckBox("Wet", this);
  cbWet->setToolTip("Service class 3 conditions apply");
  sizes->addWidget(cbWet, 3, 2);
  cbLL = new QComboBox(this);
  // LLItem in Show and Fields is the index into this list, so its order must match
  // TimberLLClassList.
  for (const std::string& n : TimberLLClassList()) cbLL->addItem(QString::fromStdString(n));
  cbLL->setToolTip("Select primary live load: used to calculate creep deflection");
  auto* ll = new QHBoxLayout;
  ll->addWidget(new QLabel("Primary LL:", this));
  ll->addWidget(cbLL, 1);
  sizes->addLayout(ll, 3, 3);
  return sizes;
}

// The solid and glulam tabs.
void TTimberDesignPage::BuildSectionTabs() {
  tabs_ = new QTabWidget(this);
  auto* solid = new QWidget(tabs_);
  auto* sl = new QHBoxLayout(solid);
  cbGrade = new QComboBox(solid);
  sl->addWidget(new QLabel("Grade:", solid));
  sl->addWidget(cbGrade, 1);
  tabs_->addTab(solid, "Solid");
  auto* glulam = new QWidget(tabs_);
  auto* gl = new QGridLayout(glulam);
  gl->addWidget(new QLabel("Single grade member horiz. laminations", glulam), 0, 0, 1, 4);
  seLams = new QSpinBox(glulam);
  // Defaults are 5 laminations of 45 mm at 215 wide (index 6); GlulamChanged makes the depth 5 x
  // 45 = 225mm from these.
  seLams->setRange(4, 15);
  seLams->setValue(5);
  cbLamThk = new QComboBox(glulam);
  cbLamThk->addItems({"33", "45"});
  cbLamThk->setCurrentIndex(1);
  cbGlWidth = new QComboBox(glulam);
  cbGlWidth->addItems({"65", "90", "115", "140", "165", "190", "215"});
  cbGlWidth->setCurrentIndex(6);
  cbGlGrade = new QComboBox(glulam);
  gl->addWidget(new QLabel("Laminations: ", glulam), 1, 0);
  gl->addWidget(seLams, 1, 1);
  gl->addWidget(new QLabel("x ", glulam), 1, 2);
  gl->addWidget(cbLamThk, 1, 3);
  gl->addWidget(new QLabel("Width: ", glulam), 2, 0);
  gl->addWidget(cbGlWidth, 2, 1);
  gl->addWidget(new QLabel("Grade:", glulam), 2, 2);
  gl->addWidget(cbGlGrade, 2, 3);
  tabs_->addTab(glulam, "Glulam");
}

// The flitch plate, its bolts and the dead and live parts the plate takes, which keep each
// other at 100.
void TTimberDesignPage::BuildFlitchBox() {
  gbFlitch = new QGroupBox("Flitch beam data", this);
  auto* fl = new QGridLayout(gbFlitch);
  edPlateThk = EditableList(gbFlitch, {"6", "8", "10", "12", "15", "20"});
  edPlateHt = EditableList(gbFlitch, {"D-25", "D-50"});
  cbBolt = new QComboBox(gbFlitch);
  for (const char* b : FlitchBoltSizes) cbBolt->addItem(b);
  seBoltOffset = new QSpinBox(gbFlitch);
  seBoltOffset->setRange(0, 200);
  seBoltOffset->setSingleStep(5);
  seBoltOffset->setToolTip("Bolt centres offset from centre line of beam: D/4 recommended");
  fl->addWidget(new QLabel("Plate thickness mm:", gbFlitch), 0, 0);
  fl->addWidget(edPlateThk, 0, 1);
  fl->addWidget(new QLabel("x  height (D=tim depth):", gbFlitch), 0, 2);
  fl->addWidget(edPlateHt, 0, 3);
  fl->addWidget(new QLabel("Bolts M", gbFlitch), 1, 0);
  fl->addWidget(cbBolt, 1, 1);
  fl->addWidget(new QLabel("Bolt offset above/below C/L:", gbFlitch), 1, 2);
  fl->addWidget(seBoltOffset, 1, 3);
  lbFlDeadLive = new QLabel("Dead/live", gbFlitch);
  seFlDead = new QSpinBox(gbFlitch);
  seFlLive = new QSpinBox(gbFlitch);
  // Both run 0 to 100 so that either one's partner, set to 100 minus it, stays in range.
  for (QSpinBox* sp : {seFlDead, seFlLive}) sp->setRange(0, 100);
  lbFlPercent = new QLabel("%", gbFlitch);
  auto* dl = new QHBoxLayout;
  dl->addWidget(lbFlDeadLive);
  dl->addWidget(seFlDead);
  lbFlSlash = new QLabel("/", gbFlitch);
  dl->addWidget(lbFlSlash);
  dl->addWidget(seFlLive);
  dl->addWidget(lbFlPercent);
  dl->addStretch(1);
  fl->addLayout(dl, 2, 0, 1, 4);
  // The two keep each other at 100; the dead part goes to the timber bearing page.
  connect(seFlDead, &QSpinBox::valueChanged, this, [this](int v) {
    // The partner's signals are blocked so its own handler does not set this box back and emit a
    // second time. The earlier blocked state is restored, not false, so an outer block survives.
    // Neither handler calls Mark, so these edits never emit Changed.
    const bool b = seFlLive->blockSignals(true);
    seFlLive->setValue(100 - v);
    seFlLive->blockSignals(b);
    if (!loading_) emit FlitchDeadChanged(v);
  });
  connect(seFlLive, &QSpinBox::valueChanged, this, [this](int v) {
    const bool b = seFlDead->blockSignals(true);
    seFlDead->setValue(100 - v);
    seFlDead->blockSignals(b);
    // The signal always carries the dead part: live typed as 70 sets dead to 30 and emits 30.
    if (!loading_) emit FlitchDeadChanged(100 - v);
  });
}

// Show details, the flag and the notes with the standard notes bar.
void TTimberDesignPage::BuildDetailsAndNotes(QVBoxLayout* top) {
  auto* foot = new QHBoxLayout;
  cbDetails = new QCheckBox("Show details", this);
  seFlag = new QSpinBox(this);
  seFlag->setRange(0, 99);
  foot->addWidget(cbDetails);
  foot->addWidget(new QLabel("Flag >", this));
  foot->addWidget(seFlag);
  foot->addStretch(1);
  top->addLayout(foot);
  top->addWidget(new QLabel("Notes:", this));
  meNotes = new QPlainTextEdit(this);
  ShowFocusRing(meNotes);
  top->addWidget(meNotes, 1);
  // The title is read from the window when the bar calls the lambda, so it follows the dialog's
  // current caption.
  stdNotes_ = new TStdNotesBar(meNotes, [this] { return window()->windowTitle().toStdString() + " notes"; }, "&Editor", this);
  top->addWidget(stdNotes_);

}

// Every edit marks the page changed; some work out E again or change the section first.
void TTimberDesignPage::ConnectEdits() {
  auto mark = [this] { Mark(); };
  // Width edits go through WidthEdited, which may also set the member count from the typed width.
  connect(cbWidth, &QComboBox::currentTextChanged, this, [this](const QString& t) { WidthEdited(t); });
  connect(cbDepth, &QComboBox::currentTextChanged, this, [this] {
    UpdateHints();
    Mark();
  });
  for (QComboBox* c : {cbSpanDef, cbCant1Def, cbCant2Def, edPlateThk, edPlateHt})
    connect(c, &QComboBox::currentTextChanged, this, mark);
  for (QComboBox* c : {cbK3, cbLL, cbBolt}) connect(c, &QComboBox::currentIndexChanged, this, mark);
  // Members, grade and wet recompute E, and RecomputeE marks the page itself.
  connect(cbMembers, &QComboBox::currentIndexChanged, this, [this] { RecomputeE(); });
  connect(cbGrade, &QComboBox::currentIndexChanged, this, [this] { RecomputeE(); });
  // clicked fires only on user clicks, so setChecked in Show, FlitchClicked and TabChanged does
  // not recompute E.
  connect(cbWet, &QCheckBox::clicked, this, [this] { RecomputeE(); });
  for (QSpinBox* s : {seE, seFlag, seBoltOffset}) connect(s, &QSpinBox::valueChanged, this, mark);
  connect(cbDetails, &QCheckBox::toggled, this, mark);
  connect(meNotes, &QPlainTextEdit::textChanged, this, mark);
  // Also clicked-only: callers that tick or untick the flitch box in code call FlitchClicked
  // themselves.
  connect(cbFlitch, &QCheckBox::clicked, this, [this] { FlitchClicked(); });
  // currentChanged also fires when Show sets another tab, but then loading_ is on, so Mark stays
  // quiet.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { TabChanged(); });
  connect(seLams, &QSpinBox::valueChanged, this, [this] { GlulamChanged(); });
  for (QComboBox* c : {cbLamThk, cbGlWidth, cbGlGrade})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { GlulamChanged(); });
}

// Sets loading_ so the dead box's handler updates live to 100 minus dead without emitting
// FlitchDeadChanged back to the bearing page. The earlier value is restored so this also works
// inside Show. For example, 120 is clamped to 100 and live becomes 0.
void TTimberDesignPage::SetFlitchDead(int dead) {
  const bool was = loading_;
  loading_ = true;
  seFlDead->setValue(std::clamp(dead, 0, 100));
  loading_ = was;
}

void TTimberDesignPage::SetDeadLive(bool deadLive) {
  // Passing true hides and disables the whole dead/live row; false shows and enables it.
  for (QWidget* w : std::initializer_list<QWidget*>{lbFlDeadLive, seFlDead, lbFlSlash, seFlLive, lbFlPercent}) {
    w->setVisible(!deadLive);
    w->setEnabled(!deadLive);
  }
}

void TTimberDesignPage::FocusFirst() {
  (tabs_->currentIndex() == 1 ? cbSpanDef : cbWidth)->setFocus();
}

void TTimberDesignPage::Mark() {
  if (!loading_) emit Changed();
}

// The Glulam grade list gets only the GlulamGradeNames entries that are also in grades, in
// GlulamGradeNames order. loading_ stops the refill from recomputing E or emitting Changed, and it
// is left false afterwards.
void TTimberDesignPage::SetGrades(const std::vector<std::string>& grades) {
  grades_ = grades;
  loading_ = true;
  cbGrade->clear();
  cbGlGrade->clear();
  for (const std::string& g : grades) cbGrade->addItem(Q(g));
  for (const char* g : GlulamGradeNames)
    if (std::find(grades.begin(), grades.end(), g) != grades.end()) cbGlGrade->addItem(g);
  loading_ = false;
}

void TTimberDesignPage::SetStdSizes(const std::vector<std::string>& widths, const std::vector<std::string>& depths) {
  // The typed texts are kept and put back after the refill. This runs without loading_, so the
  // text changes pass through WidthEdited and the depth handler and may emit Changed.
  const QString w = cbWidth->currentText();
  const QString d = cbDepth->currentText();
  cbWidth->clear();
  cbDepth->clear();
  for (const std::string& s : widths) cbWidth->addItem(Q(s));
  for (const std::string& s : depths) cbDepth->addItem(Q(s));
  cbWidth->setCurrentText(w);
  cbDepth->setCurrentText(d);
}

void TTimberDesignPage::Show(const TTimberPageFields& f) {
  loading_ = true;
  // Kept for Fields, which returns it when the grade list is empty.
  shownGrade_ = f.GradeItem;
  cbWidth->setCurrentText(Q(f.Width));
  cbDepth->setCurrentText(Q(f.Depth));
  cbSpanDef->setCurrentText(Q(f.SpanMaxDef));
  cbCant1Def->setCurrentText(Q(f.CantR1MaxDef));
  cbCant2Def->setCurrentText(Q(f.CantR2MaxDef));
  seFlag->setValue(f.FlagIf);
  cbFlitch->setChecked(f.Flitched);
  edPlateThk->setCurrentText(Q(f.PlateThk));
  edPlateHt->setCurrentText(Q(f.PlateHt));
  cbBolt->setCurrentText(Q(f.Bolt));
  seBoltOffset->setValue(f.BoltOffset);
  cbMembers->setCurrentIndex(f.Members);
  // A stored grade past the list's end falls back to the first: GradeItem 12 with 10 grades shows
  // grade 0.
  cbGrade->setCurrentIndex(f.GradeItem < cbGrade->count() ? f.GradeItem : 0);
  cbWet->setChecked(f.Wet);
  seE->setValue(f.E);
  cbK3->setCurrentIndex(f.K3Item);
  cbLL->setCurrentIndex(f.LLItem);
  if (f.Glulam) {
    int g = cbGlGrade->findText(Q(f.GlulamGrade));
    // An unknown glulam grade falls back to "C24", then to the first entry if "C24" is absent too.
    if (g < 0) g = cbGlGrade->findText("C24");
    cbGlGrade->setCurrentIndex(std::max(0, g));
    seLams->setValue(f.LamCount);
    cbLamThk->setCurrentText(QString::number(f.LamThk));
    const int w = cbGlWidth->findText(QString::number(f.GlulamWidth));
    // A width not in the list shows the first, 65.
    cbGlWidth->setCurrentIndex(w >= 0 ? w : 0);
  }
  tabs_->setCurrentIndex(f.Glulam ? 1 : 0);
  cbDetails->setChecked(f.ShowDetails);
  meNotes->setPlainText(NotesFieldText(f.Notes));
  // These are called directly because the clicked signals do not fire here and currentChanged
  // fires only on a new tab. If the member is flitched, FlitchClicked forces members to "2",
  // clears wet and fills blank or "N/A" plate sizes.
  FlitchClicked();
  // On Solid, RecomputeE returns early under loading_, so the stored E stays. On Glulam,
  // GlulamChanged replaces E with the grade's value when that grade is in the list.
  TabChanged();
  if (f.Glulam) GlulamChanged();
  UpdateHints();
  loading_ = false;
}

TTimberPageFields TTimberDesignPage::Fields() const {
  TTimberPageFields f;
  f.Width = cbWidth->currentText().toStdString();
  f.Depth = cbDepth->currentText().toStdString();
  f.SpanMaxDef = cbSpanDef->currentText().toStdString();
  f.CantR1MaxDef = cbCant1Def->currentText().toStdString();
  f.CantR2MaxDef = cbCant2Def->currentText().toStdString();
  f.Members = cbMembers->currentIndex();
  // No list to choose from: the member keeps its grade.
  f.GradeItem = cbGrade->count() > 0 ? std::max(0, cbGrade->currentIndex()) : shownGrade_;
  f.E = seE->value();
  f.K3Item = cbK3->currentIndex();
  f.Wet = cbWet->isChecked();
  f.LLItem = cbLL->currentIndex();
  // The glulam fields below are read on either tab; Glulam alone says which set applies.
  f.Glulam = tabs_->currentIndex() == 1;
  f.GlulamGrade = cbGlGrade->currentText().toStdString();
  f.LamCount = seLams->value();
  // The thickness and width items are plain numbers, so "45" reads back as 45.
  f.LamThk = cbLamThk->currentText().toInt();
  f.GlulamWidth = cbGlWidth->currentText().toInt();
  f.FlagIf = seFlag->value();
  f.ShowDetails = cbDetails->isChecked();
  f.Flitched = cbFlitch->isChecked();
  f.PlateThk = edPlateThk->currentText().toStdString();
  f.PlateHt = edPlateHt->currentText().toStdString();
  f.Bolt = cbBolt->currentText().toStdString();
  f.BoltOffset = seBoltOffset->value();
  f.Notes = NotesFieldLines(meNotes->toPlainText());
  return f;
}

void TTimberDesignPage::WidthEdited(const QString& text) {
  // A count above 0 becomes the index directly, for example 2 selects "2". That index change in
  // turn recomputes E.
  const int members = MembersFromWidth(text.toStdString());
  if (members > 0) cbMembers->setCurrentIndex(members);
  UpdateHints();
  Mark();
}

void TTimberDesignPage::UpdateHints() {
  // TimberSizeText giving "?" marks a size to be worked out; the tooltips say so, and the depth
  // tooltip is otherwise cleared.
  const bool autoW = TimberSizeText(cbWidth->currentText().toStdString()) == "?";
  const bool autoD = TimberSizeText(cbDepth->currentText().toStdString()) == "?";
  cbWidth->setToolTip(autoW ? "? = width will be recalculated when necessary"
                            : "Enter overall width of members(s)\nmaking up this beam. ?=calculate");
  cbDepth->setToolTip(autoD ? "? = depth will be recalculated when necessary" : QString());
}

void TTimberDesignPage::FlitchClicked() {
  const bool on = cbFlitch->isChecked();
  const bool solid = tabs_->currentIndex() == 0;
  if (on) {
    // Blank or "N/A" plate sizes get the starting values 10 and D-25 when flitch is ticked.
    if (edPlateThk->currentText().isEmpty() || edPlateThk->currentText() == "N/A") edPlateThk->setCurrentText("10");
    if (edPlateHt->currentText().isEmpty() || edPlateHt->currentText() == "N/A") edPlateHt->setCurrentText("D-25");
    cbMembers->setCurrentIndex(2);
    cbWet->setChecked(false);
  }
  // Wet can be ticked only for an unflitched solid member.
  cbWet->setEnabled(!on && solid);
  for (QWidget* w : {static_cast<QWidget*>(edPlateThk), static_cast<QWidget*>(edPlateHt), static_cast<QWidget*>(cbBolt)})
    w->setEnabled(on);
  // The red border marks the box while flitch is on; the empty sheet removes it.
  gbFlitch->setStyleSheet(on ? "QGroupBox { border: 1px solid red; margin-top: 1ex; }" : QString());
  gbFlitch->setVisible(on);
  Mark();
}

void TTimberDesignPage::TabChanged() {
  const bool glulam = tabs_->currentIndex() == 1;
  if (glulam) {
    // Glulam cannot be flitched: the tick is cleared and FlitchClicked runs again to hide and
    // reset the box.
    cbFlitch->setChecked(false);
    FlitchClicked();
    cbWet->setChecked(false);
    GlulamChanged();
  } else {
    // GlulamChanged disabled width and depth; Solid frees them again.
    cbWidth->setEnabled(true);
    cbDepth->setEnabled(true);
    cbWet->setEnabled(!cbFlitch->isChecked());
  }
  seE->setEnabled(!glulam);
  cbFlitch->setEnabled(!glulam);
  // Runs after both branches and settles wet's enabled state, whatever the branches set.
  cbWet->setEnabled(!glulam && !cbFlitch->isChecked());
  gbFlitch->setEnabled(!glulam);
  // E, flitch and members are locked on Glulam because the glulam grade and sizes decide them.
  cbMembers->setEnabled(!glulam);
  if (!glulam) RecomputeE();
  Mark();
}

// The laminations give the depth, the glulam width the width; E is the glulam grade's.
void TTimberDesignPage::GlulamChanged() {
  if (tabs_->currentIndex() != 1) return;
  // Depth is laminations times thickness, for example 7 x 33 = 231, written as "231mm".
  const int depth = seLams->value() * cbLamThk->currentText().toInt();
  const bool was = loading_;
  // Held on so the width and depth text handlers neither emit Changed nor recompute E; WidthEdited
  // may still set the member count.
  loading_ = true;
  cbDepth->setCurrentText(QString("%1mm").arg(depth));
  cbWidth->setCurrentText(cbGlWidth->currentText());
  loading_ = was;
  cbDepth->setEnabled(false);
  cbWidth->setEnabled(false);
  const int at = cbGrade->findText(cbGlGrade->currentText());
  if (at >= 0) {
    // Signals are blocked so the solid grade change does not run RecomputeE. E is instead asked of
    // the main window with 0 as the member argument.
    const bool blocked = cbGrade->blockSignals(true);
    cbGrade->setCurrentIndex(at);
    cbGrade->blockSignals(blocked);
    seE->setValue(static_cast<int>(SendToMain(wmGetTimberE, at, 0)));
  }
  // One Changed for the whole glulam update, unless loading_ was already on.
  Mark();
}

void TTimberDesignPage::RecomputeE() {
  // E is recomputed only on Solid with a grade chosen and outside loading; otherwise the page is
  // only marked.
  if (tabs_->currentIndex() == 0 && cbGrade->currentIndex() >= 0 && !loading_) {
    int e = static_cast<int>(SendToMain(wmGetTimberE, cbGrade->currentIndex(), cbMembers->currentIndex()));
    // Wet service takes 0.8 of the value: 11000 becomes 8800.
    if (cbWet->isChecked()) e = static_cast<int>(e * 0.8);
    seE->setValue(e);
  }
  Mark();
}
