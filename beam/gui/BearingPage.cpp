/*
 * Edits the bearings at the two ends (R1, R2) of a steel or timber beam design. Show loads a
 * TBearingPageFields with loading_ set and keeps it in shown_; Fields starts from that copy and
 * overwrites what the widgets hold, so fields the page never edits pass through unchanged. Edits
 * go through Mark, which emits Changed unless a load is under way. Recalc, BroughtForward and
 * PercentDeadChanged let the owner react. Each end keeps a masonry reference in masRef_: the
 * wizard sets it, the copy button carries it to R2, and retyping the strength clears it. While a
 * reference is held, the strength field is green and shows the reference's description.
 */
#include "beam/gui/BearingPage.h"

#include <algorithm>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "beam/gui/DesignPageWidgets.h"
#include "beam/gui/StdNotesBar.h"
#include "beam/gui/MasonryStrengthDialog.h"
#include "beam/masonry/MasonryStrength.h"
#include "core/gui/FocusRing.h"
#include "core/text/TextHelpers.h"

namespace {

// Fill of a strength field whose value comes from a masonry reference.
const QColor kMoneyGreen(192, 220, 192);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Without a reference, the field returns to the style's standard base colour and loses its
// tooltip.
void Colour(QLineEdit* e, bool fromReference, const std::string& ref) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, fromReference ? kMoneyGreen : e->style()->standardPalette().color(QPalette::Base));
  e->setPalette(p);
  e->setToolTip(fromReference ? Q(MasonryDescription(ref)) : QString());
}

}  // namespace

// steel_ is kept for TypeChosen, which treats plates differently for timber.
TBearingPage::TBearingPage(bool steel, QWidget* parent) : QWidget(parent), steel_(steel) {
  auto* top = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  lbReactions = new QLabel("Reactions ", this);
  lbTakenAs = new QLabel("taken as", this);
  seDead = new QSpinBox(this);
  seLive = new QSpinBox(this);
  // The two percentages are shares of 100 and are kept summing to it.
  for (QSpinBox* s : {seDead, seLive}) s->setRange(0, 100);
  head->addWidget(lbReactions, 1);
  head->addWidget(lbTakenAs);
  lbDead = new QLabel("% Dead", this);
  lbLive = new QLabel("% Live", this);
  head->addWidget(seDead);
  head->addWidget(lbDead);
  head->addWidget(seLive);
  head->addWidget(lbLive);
  top->addLayout(head);
  lbSection = new QLabel("Section: ", this);
  top->addWidget(lbSection);
  for (int end = 0; end < 2; ++end) {
    auto* box = new QGroupBox(end == 0 ? "R1" : "R2", this);
    BuildEnd(end, box);
    // R1's box gets twice the spare height that R2's gets.
    top->addWidget(box, end == 0 ? 2 : 1);
  }
  btCopy->setVisible(true);
  // Each box sets the other to 100 minus its value with signals blocked, so the pair does not echo
  // back and forth. For example, dead 70 makes live 30, and live 30 makes dead 70; both report the
  // dead share.
  connect(seDead, &QSpinBox::valueChanged, this, [this](int v) {
    if (loading_) return;
    const bool b = seLive->blockSignals(true);
    seLive->setValue(100 - v);
    seLive->blockSignals(b);
    emit PercentDeadChanged(v);
    Mark();
  });
  connect(seLive, &QSpinBox::valueChanged, this, [this](int v) {
    if (loading_) return;
    const bool b = seDead->blockSignals(true);
    seDead->setValue(100 - v);
    seDead->blockSignals(b);
    emit PercentDeadChanged(100 - v);
    Mark();
  });
}

// The radio buttons are indexed by TBearingKind through static_cast, so the names must stay in the
// enum's order (brNone, brUser, brPadstone, brPlate).
void TBearingPage::BuildEnd(int end, QGroupBox* box) {
  auto* g = new QGridLayout(box);
  auto* types = new QHBoxLayout;
  auto* group = new QButtonGroup(box);
  const char* names[4] = {"None", "User defined", "Padstone", "Bearing plate"};
  for (int k = 0; k < 4; ++k) {
    rbType[end][k] = new QRadioButton(names[k], box);
    group->addButton(rbType[end][k]);
    types->addWidget(rbType[end][k]);
    connect(rbType[end][k], &QRadioButton::clicked, this,
            [this, end, k] { TypeChosen(end, static_cast<TBearingKind>(k)); });
  }
  types->addStretch(1);
  if (end == 0) {
    btCopy = new QPushButton("Cop&y values to R2", box);
    types->addWidget(btCopy);
    // Copies R1 into R2. The strength, width and check box are shown with loading_ set so they
    // raise no change; R2's length then goes back to its minimum and its height to 0, followed by
    // one Mark and a Recalc.
    connect(btCopy, &QPushButton::clicked, this, [this] {
      TBearingPageFields f = Fields();
      CopyBearingR1ToR2(f);
      masRef_[1] = masRef_[0];
      loading_ = true;
      edStrength[1]->setText(Q(f.End[1].Strength));
      seWidth[1]->setValue(f.End[1].Width);
      cbUnreinf[1]->setChecked(f.End[1].Unreinforced);
      Colour(edStrength[1], !masRef_[1].empty(), masRef_[1]);
      loading_ = false;
      seLength[1]->setValue(minLen_);
      seHeight[1]->setValue(0);
      Mark();
      emit Recalc();
    });
  }
  g->addLayout(types, 0, 0, 1, 6);

  edStrength[end] = new QLineEdit(box);
  edStrength[end]->setMaxLength(6);
  // The filter tracks focus on the strength field to tell whether the value moved away from its
  // masonry reference.
  edStrength[end]->installEventFilter(this);
  btWizard[end] = new QPushButton("...", box);
  btWizard[end]->setToolTip("Masonry strength wizard");
  btWizard[end]->setFixedWidth(28);
  g->addWidget(new QLabel("Factored masonry strength:", box), 1, 0);
  g->addWidget(edStrength[end], 1, 1);
  g->addWidget(btWizard[end], 1, 2);
  seWidth[end] = new QSpinBox(box);
  seWidth[end]->setRange(1, 999);
  seWidth[end]->setSingleStep(5);
  g->addWidget(new QLabel("Width (A):", box), 2, 0);
  g->addWidget(seWidth[end], 2, 1);
  seLength[end] = new QSpinBox(box);
  seLength[end]->setRange(0, 9999);
  seLength[end]->setSingleStep(25);
  // Both the spin box and its inner line edit are filtered, because a double click lands on the
  // inner edit; it resets the field to its minimum.
  seLength[end]->installEventFilter(this);
  seLength[end]->findChild<QLineEdit*>()->installEventFilter(this);
  lbReqLen[end] = new QLabel(box);
  lbReqLen[end]->setToolTip("Minimum length required");
  g->addWidget(new QLabel("Length (B):", box), 3, 0);
  g->addWidget(seLength[end], 3, 1);
  g->addWidget(lbReqLen[end], 3, 2);
  seHeight[end] = new QSpinBox(box);
  seHeight[end]->setRange(0, 999);
  seHeight[end]->installEventFilter(this);
  seHeight[end]->findChild<QLineEdit*>()->installEventFilter(this);
  lbHeight[end] = new QLabel("Padstone height", box);
  lbReqHt[end] = new QLabel(box);
  lbReqHt[end]->setToolTip("Minimum plate thk required");
  g->addWidget(lbHeight[end], 4, 0);
  g->addWidget(seHeight[end], 4, 1);
  g->addWidget(lbReqHt[end], 4, 2);
  cbUnreinf[end] = new QCheckBox("Unreinforced padstone", box);
  g->addWidget(cbUnreinf[end], 5, 0, 1, 2);
  // The ends use different mnemonics because both boxes are on screen at once.
  btRecalc[end] = new QPushButton(end == 0 ? "Re&calc" : "R&ecalc", box);
  btRecalc[end]->setToolTip("Calculate");
  g->addWidget(btRecalc[end], 5, 2);

  meNotes[end] = new QPlainTextEdit(box);
  ShowFocusRing(meNotes[end]);
  meNotes[end]->setPlaceholderText("Notes");
  g->addWidget(meNotes[end], 1, 3, 2, 3);
  // The two ends' strips are shown together: each takes keys of its own.
  stdNotes_[end] = new TStdNotesBar(
      meNotes[end], [this] { return window()->windowTitle().toStdString() + " notes"; },
      end == 0 ? "Use large &window editor" : "Use lar&ge window editor", box, end == 0 ? "Use t&his note" : "Use th&is note",
      end == 0 ? "Add this &note" : "A&dd this note");
  g->addWidget(stdNotes_[end], 3, 3, 1, 3);
  auto* add = new QGroupBox("Additional load", box);
  auto* al = new QGridLayout(add);
  cbAddLoad[end] = new QCheckBox("Desc:", add);
  edAddDesc[end] = new QLineEdit(add);
  edAddDead[end] = new QLineEdit(add);
  edAddLive[end] = new QLineEdit(add);
  al->addWidget(cbAddLoad[end], 0, 0);
  al->addWidget(edAddDesc[end], 0, 1, 1, 4);
  al->addWidget(edAddDead[end], 1, 1);
  al->addWidget(new QLabel("/", add), 1, 2);
  al->addWidget(edAddLive[end], 1, 3);
  al->addWidget(new QLabel("kN", add), 1, 4);
  btBF[end] = new QPushButton(end == 0 ? "B/&F load" : "B/F l&oad", add);
  btBF[end]->setToolTip("Brings forward load from another member");
  al->addWidget(btBF[end], 1, 5);
  g->addWidget(add, 4, 3, 2, 3);

  auto mark = [this] { Mark(); };
  connect(seWidth[end], &QSpinBox::valueChanged, this, mark);
  connect(seLength[end], &QSpinBox::valueChanged, this, mark);
  connect(seHeight[end], &QSpinBox::valueChanged, this, mark);
  connect(cbUnreinf[end], &QCheckBox::toggled, this, mark);
  connect(meNotes[end], &QPlainTextEdit::textChanged, this, mark);
  connect(edStrength[end], &QLineEdit::textEdited, this, mark);
  for (QLineEdit* e : {edAddDesc[end], edAddDead[end], edAddLive[end]}) connect(e, &QLineEdit::textEdited, this, mark);
  // The additional-load fields follow the check box, and the dead field is also enabled only in a
  // dead + live project.
  connect(cbAddLoad[end], &QCheckBox::toggled, this, [this, end](bool on) {
    edAddDesc[end]->setEnabled(on);
    edAddLive[end]->setEnabled(on);
    edAddDead[end]->setEnabled(on && deadLive_);
    btBF[end]->setEnabled(on);
    Mark();
  });
  connect(btBF[end], &QPushButton::clicked, this, [this, end] { emit BroughtForward(end); });
  connect(btWizard[end], &QPushButton::clicked, this, [this, end] { RunWizard(end); });
  // Recalc sets the length back to its minimum (MinLen from Show) and the height to 0 before
  // asking the owner to calculate.
  connect(btRecalc[end], &QPushButton::clicked, this, [this, end] {
    seLength[end]->setValue(seLength[end]->minimum());
    seHeight[end]->setValue(0);
    Mark();
    emit Recalc();
  });
}

void TBearingPage::Mark() {
  if (!loading_) emit Changed();
}

// The whole load runs with loading_ set, so none of the handlers it triggers reports a change.
void TBearingPage::Show(const TBearingPageFields& f, bool deadLive) {
  loading_ = true;
  shown_ = f;
  deadLive_ = deadLive;
  minLen_ = f.MinLen;
  lbReactions->setText(Q(f.Reactions));
  lbTakenAs->setText(deadLive ? QString() : "taken as");
  // In a dead + live project the texts are blank along with their hidden fields.
  seDead->setVisible(!deadLive);
  seLive->setVisible(!deadLive);
  seDead->setEnabled(!deadLive);
  seLive->setEnabled(!deadLive);
  lbDead->setText(deadLive ? QString() : "% Dead");
  lbLive->setText(deadLive ? QString() : "% Live");
  seDead->setValue(f.PercentDead);
  seLive->setValue(f.PercentLive);
  for (int end = 0; end < 2; ++end) {
    const TBearingEndFields& e = f.End[end];
    // The minimum is set before the value, so a stored length below MinLen is raised to it: with
    // MinLen 100, a stored 75 shows as 100.
    seLength[end]->setMinimum(f.MinLen);
    // The type is applied before the values, which then override anything TypeChosen changed, such
    // as a timber plate height it reset.
    TypeChosen(end, e.Type);
    edStrength[end]->setText(Q(e.Strength));
    masRef_[end] = e.MasRef;
    Colour(edStrength[end], !e.MasRef.empty(), e.MasRef);
    seLength[end]->setValue(e.Length);
    seWidth[end]->setValue(e.Width);
    seHeight[end]->setValue(e.Height);
    cbUnreinf[end]->setChecked(e.Unreinforced);
    meNotes[end]->setPlainText(NotesFieldText(e.Notes));
    lbReqLen[end]->setText(Q(e.RequiredLength));
    lbReqHt[end]->setText(Q(e.RequiredHeight));
    cbAddLoad[end]->setChecked(e.AddLoad);
    edAddDesc[end]->setText(Q(e.AddDesc));
    edAddLive[end]->setText(Q(e.AddLive));
    edAddDead[end]->setText(Q(e.AddDead));
    edAddDesc[end]->setEnabled(e.AddLoad);
    edAddLive[end]->setEnabled(e.AddLoad);
    edAddDead[end]->setEnabled(e.AddLoad && deadLive);
    btBF[end]->setEnabled(e.AddLoad);
    edAddLive[end]->setToolTip(deadLive ? "Additional live load on bearing (kN)" : "Additional load on bearing (kN)");
    edAddDead[end]->setToolTip("Additional dead load on bearing");
  }
  loading_ = false;
}

// Starts from shown_, so MinLen, the reaction text and the required-size texts come back as they
// were shown.
TBearingPageFields TBearingPage::Fields() const {
  TBearingPageFields f = shown_;
  f.PercentDead = seDead->value();
  f.PercentLive = seLive->value();
  for (int end = 0; end < 2; ++end) {
    TBearingEndFields& e = f.End[end];
    // If no radio button is checked, the end keeps the type it was shown with.
    for (int k = 0; k < 4; ++k)
      if (rbType[end][k]->isChecked()) e.Type = static_cast<TBearingKind>(k);
    e.Strength = edStrength[end]->text().toStdString();
    e.MasRef = masRef_[end];
    e.Width = seWidth[end]->value();
    e.Length = seLength[end]->value();
    e.Height = seHeight[end]->value();
    e.Unreinforced = cbUnreinf[end]->isChecked();
    e.Notes = NotesFieldLines(meNotes[end]->toPlainText());
    e.AddLoad = cbAddLoad[end]->isChecked();
    e.AddDesc = edAddDesc[end]->text().toStdString();
    e.AddLive = edAddLive[end]->text().toStdString();
    // Outside a dead + live project, the dead field is hidden from use and its value is written as
    // empty.
    e.AddDead = deadLive_ ? edAddDead[end]->text().toStdString() : std::string();
  }
  return f;
}

// The dead share is clamped to 0 to 100: 120 gives dead 100 and live 0. Signals are blocked, so no
// PercentDeadChanged goes back to the caller.
void TBearingPage::SetPercentDead(int dead) {
  const bool b = seDead->blockSignals(true);
  const bool c = seLive->blockSignals(true);
  seDead->setValue(std::clamp(dead, 0, 100));
  seLive->setValue(100 - seDead->value());
  seDead->blockSignals(b);
  seLive->blockSignals(c);
  Mark();
}

int TBearingPage::PercentDead() const { return seDead->value(); }

// The description and loads are worked out into a fresh end record, and only those three fields
// are shown. setText raises no textEdited, so Mark is called here.
void TBearingPage::ShowBroughtForward(int end, int item, int reaction, const std::string& caption) {
  TBearingEndFields e;
  BringForwardToEnd(e, item, reaction, caption, deadLive_);
  edAddDesc[end]->setText(Q(e.AddDesc));
  edAddDead[end]->setText(Q(e.AddDead));
  edAddLive[end]->setText(Q(e.AddLive));
  Mark();
}

void TBearingPage::ShowSection(const std::string& name) { lbSection->setText("Section: " + Q(name)); }

// A kind disabled here falls back to user defined when TypeChosen next applies it.
void TBearingPage::SetPadsAllowed(bool allowed) {
  for (int end = 0; end < 2; ++end) {
    rbType[end][brPadstone]->setEnabled(allowed);
    rbType[end][brPlate]->setEnabled(allowed);
  }
}

void TBearingPage::TypeChosen(int end, TBearingKind kind) {
  if (!rbType[end][kind]->isEnabled()) kind = brUser;  // no padstone or plate under this section
  rbType[end][kind]->setChecked(true);
  // A plate's height is its thickness, stepped by 1; a padstone's height steps by 10.
  const bool plate = kind == brPlate;
  const bool sized = kind == brPadstone || plate;
  lbHeight[end]->setText(plate ? "Plate thickness" : "Padstone height");
  seHeight[end]->setSingleStep(plate ? 1 : 10);
  // For a timber design, a plate thickness above 70 is set back to 0.
  if (!steel_ && plate && seHeight[end]->value() > 70) seHeight[end]->setValue(0);
  for (QWidget* w : {static_cast<QWidget*>(edStrength[end]), static_cast<QWidget*>(seWidth[end]),
                     static_cast<QWidget*>(seLength[end]), static_cast<QWidget*>(seHeight[end]),
                     static_cast<QWidget*>(btWizard[end])})
    w->setEnabled(sized);
  // The unreinforced option applies only to padstones, and the notes are usable for every kind
  // except none.
  cbUnreinf[end]->setEnabled(kind == brPadstone);
  meNotes[end]->setEnabled(kind != brNone);
  stdNotes_[end]->SetUsable(kind != brNone);
  // The copy button is enabled only while R2 is a padstone or plate.
  if (end == 1) btCopy->setEnabled(sized);
  Mark();
}

void TBearingPage::RunWizard(int end) {
  // The wizard works on a copy, so cancelling leaves the reference and the field as they were.
  std::string ref = masRef_[end];
  if (MasonryStrengthDialog(ref, window()) != QDialog::Accepted) return;
  masRef_[end] = ref;
  // The field shows the design strength derived from the reference, to three decimals, and turns
  // green.
  edStrength[end]->setText(Q(FloatToStrDec(3, false, LocalDesignStrength(ref))));
  Colour(edStrength[end], true, ref);
  Mark();
}

// Handles a double click on a length or height field.
void TBearingPage::SetToMinimum(QSpinBox* field) {
  field->setValue(field->minimum());
  emit Changed();
}

bool TBearingPage::eventFilter(QObject* watched, QEvent* event) {
  for (int end = 0; end < 2; ++end) {
    if (watched == edStrength[end]) {
      const auto typed = [this, end] { return MasonryStrengthOfField(edStrength[end]->text().toStdString(), end).value; };
      // The parsed strength is recorded on focus in and compared on focus out. With 2.5 recorded,
      // leaving the field at 2.504 keeps the reference, while 2.51 clears it.
      if (event->type() == QEvent::FocusIn) strengthOnFocus_[end] = typed();
      // A strength moved since the field got the focus no longer comes from the reference.
      if (event->type() == QEvent::FocusOut && std::fabs(typed() - strengthOnFocus_[end]) > 0.005) {
        masRef_[end].clear();
        Colour(edStrength[end], false, {});
      }
    }
    if (event->type() != QEvent::MouseButtonDblClick) continue;
    for (QSpinBox* field : {seLength[end], seHeight[end]})
      if (watched == field || watched == field->findChild<QLineEdit*>()) {
        SetToMinimum(field);
        // The double click is consumed, so the inner line edit does not also act on it.
        return true;
      }
  }
  // Every other event goes on to the base filter.
  return QWidget::eventFilter(watched, event);
}
