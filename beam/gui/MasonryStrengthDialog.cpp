/*
 * A dialog that builds a masonry reference from mortar, unit type, enhancement, the two control
 * choices, unit strength and block thickness, and shows the strength the bearings design with.
 * Each click in a radio group, change of block thickness or edit of the strength calls Recompute.
 * Recompute reads the widgets into a TMasonryChoice, swaps the strength list between brick and
 * block values, builds the reference, and shows the result or the typed value's refusal.
 * SetFromRef puts a parsed reference into the widgets. MasonryStrengthDialog starts from the last
 * reference when the given one is not a masonry reference, and on OK writes back the built one and
 * keeps it as the last.
 */
#include "beam/gui/MasonryStrengthDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "beam/masonry/MasonryFkTables.h"
#include "beam/masonry/MasonryStrength.h"
#include "core/UserMessages.h"
#include "core/expr/TypedValue.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"
#include "core/text/TextHelpers.h"

namespace {

constexpr int kHelpContext = 100026;

// These are the entries offered in the editable unit strength list; a typed value need not be one
// of them.
const char* const kBrickStrengths[] = {"5.0", "7.0", "10.0", "15.0", "20.0", "30.0", "40.0", "50.0"};
const char* const kBlockStrengths[] = {"2.9", "3.6", "5.2", "7.3", "10.4", "17.5", "22.5", "30.0", "40.0"};

// The button joins the group under id and the layout, and carries name as its object name.
QRadioButton* AddRadio(QButtonGroup* group, QBoxLayout* layout, const QString& text, int id, const char* name) {
  auto* b = new QRadioButton(text);
  b->setObjectName(name);
  group->addButton(b, id);
  layout->addWidget(b);
  return b;
}

// Buttons get ids 0, 1, 2… in the given order, and the first is checked, so each group starts with
// a choice. The group belongs to parent, not to the box.
QGroupBox* ChoiceGroup(QWidget* parent, const QString& title, QButtonGroup*& group,
                       std::initializer_list<std::pair<QString, const char*>> items) {
  auto* box = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(box);
  group = new QButtonGroup(parent);
  int id = 0;
  for (const auto& [text, name] : items) AddRadio(group, layout, text, id++, name);
  group->button(0)->setChecked(true);
  return box;
}

}  // namespace

TBrickDialog::TBrickDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("BrickDialog");
  setWindowTitle("Masonry Strength Calculator");
  setModal(true);
  SetDefFont(this);

  auto* left = new QVBoxLayout;
  left->addWidget(ChoiceGroup(this, "Mortar type (Table 1)", rgMortar,
                              {{QString::fromUtf8("M12/(i):  1:0-\u00BC:3"), "rbMortar0"},
                               {QString::fromUtf8("M6/(ii): 1:\u00BD:4 to 4\u00BD"), "rbMortar1"},
                               {"M4/(iii): 1:1:5 to 6", "rbMortar2"},
                               {"M2/(iv): 1:2:8 to 9", "rbMortar3"}}));
  rgMortar->setObjectName("rgMortar");

  auto* masonry = new QGroupBox("Masonry type (Table 2)", this);
  masonry->setObjectName("gbMasonry");
  auto* ml = new QVBoxLayout(masonry);
  // The masonry group is built by hand because the thickness and strength rows sit in the same
  // box; bricks, id 0, start checked.
  rgType = new QButtonGroup(this);
  AddRadio(rgType, ml, "Standard format bricks", 0, "rbBrick")->setChecked(true);
  AddRadio(rgType, ml, "Hollow blocks ", 1, "rbHollowBlock");
  AddRadio(rgType, ml, "Solid blocks ", 2, "rbSolidBlock");
  auto* thkRow = new QHBoxLayout;
  auto* thkLabel = new QLabel("Block height x thk   215 x", masonry);
  coBlockThk = new QComboBox(masonry);
  coBlockThk->setObjectName("coBlockThk");
  for (const char* t : MasonryBlockThicknesses) coBlockThk->addItem(t);
  coBlockThk->setCurrentIndex(0);
  thkLabel->setBuddy(coBlockThk);
  thkRow->addWidget(thkLabel);
  thkRow->addWidget(coBlockThk);
  thkRow->addStretch();
  ml->addLayout(thkRow);
  auto* strengthRow = new QHBoxLayout;
  auto* strengthLabel = new QLabel(QString::fromUtf8("Compressive strength of unit N/mm\u00B2 :"), masonry);
  coUnitStrength = new QComboBox(masonry);
  coUnitStrength->setObjectName("coUnitStrength");
  coUnitStrength->setEditable(true);
  coUnitStrength->setInsertPolicy(QComboBox::NoInsert);
  // Up to 4 characters can be typed, enough for "17.5"; the minimum contents length keeps the box
  // wide enough to show them.
  coUnitStrength->lineEdit()->setMaxLength(4);
  coUnitStrength->setMinimumContentsLength(5);
  strengthLabel->setBuddy(coUnitStrength);
  strengthRow->addWidget(strengthLabel);
  strengthRow->addWidget(coUnitStrength);
  strengthRow->addStretch();
  ml->addLayout(strengthRow);
  left->addWidget(masonry);
  left->addStretch();

  auto* right = new QVBoxLayout;
  auto* enhancement = ChoiceGroup(this, "Enhancement factor", rgBearType,
                                  {{"None", "rbBearTypeNormal"},
                                   {"Class 1 (x 1.25)", "rbBearTypeClass1"},
                                   {"Class 2 (x 1.50)", "rbBearTypeClass2"}});
  // Only Class 1 and Class 2 (ids 1 and 2) get the tooltip.
  for (int id : {1, 2}) rgBearType->button(id)->setToolTip("See Help for Class 1/2 requirements");
  right->addWidget(enhancement);
  right->addWidget(ChoiceGroup(this, "Construction Control (Table 4)", rgConstControl,
                               {{"Normal", "rbConstNormal"}, {"Special", "rbConstSpecial"}}));
  right->addWidget(ChoiceGroup(this, "Unit Manufacturing Control (T.4)", rgMfrControl,
                               {{"Normal", "rbMfrNormal"}, {"Special", "rbMfrSpecial"}}));
  auto* strength = new QGroupBox("Strength", this);
  auto* sl = new QGridLayout(strength);
  lResult = new QLabel(strength);
  lResult->setObjectName("lResult");
  QFont bold = lResult->font();
  bold.setBold(true);
  lResult->setFont(bold);
  lResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sl->addWidget(lResult, 0, 0);
  sl->addWidget(new QLabel(QString::fromUtf8("N/mm\u00B2"), strength), 0, 1);
  right->addWidget(strength);
  right->addStretch();

  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  buttons->addStretch();
  btHelp = new QPushButton("Help", this);
  btHelp->setObjectName("btHelp");
  btOK = new QPushButton("OK", this);
  btOK->setObjectName("btOK");
  btCancel = new QPushButton("Cancel", this);
  btCancel->setObjectName("btCancel");
  // Stacked upwards from the bottom-right corner: Cancel lowest, then OK, then Help.
  buttons->addWidget(btHelp);
  buttons->addWidget(btOK);
  buttons->addWidget(btCancel);
  // mrOk and mrCancel are the codes MasonryStrengthDialog compares the result of exec against.
  connect(btOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(btCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(kHelpContext); });

  // A warning line under the groups, kept one line high when empty so that the dialog does
  // not change size as the strength is typed.
  lWarning = new QLabel(this);
  lWarning->setObjectName("lWarning");
  lWarning->setStyleSheet("color: #b00000;");
  lWarning->setMinimumHeight(lWarning->fontMetrics().height());

  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(right);
  top->addLayout(buttons);
  outer->addLayout(top);
  outer->addWidget(lWarning);
  // SetFixedSize fixes the dialog to the layout's size hint, so the user cannot resize it.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  // Enter presses OK only when the Enter/Esc setting is on.
  for (QPushButton* b : {btHelp, btOK, btCancel}) b->setAutoDefault(false);

  GiveFieldLabelsKeys(this);
  ApplyEnterEscSetting(this);
  // The brick list is asked for, since bricks start checked, and "7.0" is then typed as the
  // default strength.
  LoadUnitStrengths(true);
  coUnitStrength->setEditText("7.0");

  // The signals are connected only after the defaults are set, so the setup above does not
  // recompute; one Recompute at the end shows the first result.
  for (QButtonGroup* g : {rgMortar, rgType, rgBearType, rgConstControl, rgMfrControl})
    connect(g, &QButtonGroup::idClicked, this, [this] { Recompute(); });
  connect(coBlockThk, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
  connect(coUnitStrength, &QComboBox::currentTextChanged, this, [this] { Recompute(); });
  Recompute();
}

// These look buttons up by group id (unit type: 0 bricks, 1 hollow, 2 solid). A Special flag maps
// to id 1, and an id outside a group gives null.
QRadioButton* TBrickDialog::TypeButton(int UnitType) const { return qobject_cast<QRadioButton*>(rgType->button(UnitType)); }
QRadioButton* TBrickDialog::MortarButton(int Mortar) const { return qobject_cast<QRadioButton*>(rgMortar->button(Mortar)); }
QRadioButton* TBrickDialog::EnhancementButton(int Enhancement) const {
  return qobject_cast<QRadioButton*>(rgBearType->button(Enhancement));
}
QRadioButton* TBrickDialog::ConstButton(bool Special) const {
  return qobject_cast<QRadioButton*>(rgConstControl->button(Special ? 1 : 0));
}
QRadioButton* TBrickDialog::MfrButton(bool Special) const {
  return qobject_cast<QRadioButton*>(rgMfrControl->button(Special ? 1 : 0));
}

void TBrickDialog::LoadUnitStrengths(bool Bricks) {
  const int sel = Bricks ? 1 : 0;
  // BrickSel is 1 for the brick list and 0 for the block list. Returning when the list is already
  // right keeps Recompute, which calls this on every change, from rebuilding the list each time.
  if (sel == BrickSel) return;
  BrickSel = sel;
  // The typed strength stays when the list changes.
  const QString typed = coUnitStrength->currentText();
  // Blocking signals stops clearing and refilling from calling Recompute from inside itself.
  const QSignalBlocker block(coUnitStrength);
  coUnitStrength->clear();
  if (Bricks)
    for (const char* s : kBrickStrengths) coUnitStrength->addItem(s);
  else
    for (const char* s : kBlockStrengths) coUnitStrength->addItem(s);
  // The typed text is put back: "7.0" stays even though the block list lacks it.
  coUnitStrength->setEditText(typed);
}

TMasonryChoice TBrickDialog::Choice() const {
  TMasonryChoice c;
  // max(0, …) makes a group with nothing checked read as its first choice.
  c.Mortar = std::max(0, rgMortar->checkedId());
  c.UnitType = std::max(0, rgType->checkedId());
  c.Enhancement = std::max(0, rgBearType->checkedId());
  c.SpecialConst = rgConstControl->checkedId() == 1;
  c.SpecialMfr = rgMfrControl->checkedId() == 1;
  c.UnitStrength = SingleOf(TypedUnitStrength().value);
  // The thickness is read whatever the unit type.
  c.BlockThk = coBlockThk->currentText().toStdString();
  return c;
}

// The typed unit strength by the shared rule of typed fields: "12,5" on a desktop writing a
// decimal point is refused, not read as 125.
TTypedValue TBrickDialog::TypedUnitStrength() const {
  // Values are accepted only within 0 to 999.
  return ReadTypedWithin(coUnitStrength->currentText().toStdString(), "The compressive strength of unit", 0, 999);
}

std::string TBrickDialog::BuiltRef() const { return BuildMasonryRef(Choice()); }

void TBrickDialog::SetFromRef(const std::string& Ref) {
  const TMasonryChoice c = ParseMasonryRef(Ref);
  // Checking buttons in code emits no idClicked, so only the Recompute at the end runs.
  rgMortar->button(c.Mortar)->setChecked(true);
  rgType->button(c.UnitType)->setChecked(true);
  rgBearType->button(c.Enhancement)->setChecked(true);
  rgConstControl->button(c.SpecialConst ? 1 : 0)->setChecked(true);
  rgMfrControl->button(c.SpecialMfr ? 1 : 0)->setChecked(true);
  // The list is switched before the strength is written; the strength is then written with signals
  // blocked.
  LoadUnitStrengths(c.UnitType == 0);
  {
    const QSignalBlocker block(coUnitStrength);
    coUnitStrength->setEditText(Q(SigFig3Str(c.UnitStrength)));
  }
  if (c.UnitType != 0) {
    const QSignalBlocker block(coBlockThk);
    // The thickness is set only for blocks. A thickness not in the list gives -1 from findText,
    // which is raised to the first entry.
    coBlockThk->setCurrentIndex(std::max(0, coBlockThk->findText(Q(c.BlockThk))));
  }
  Recompute();
}

void TBrickDialog::Recompute() {
  const TMasonryChoice c = Choice();
  LoadUnitStrengths(c.UnitType == 0);
  // Only hollow and solid blocks (types 1 and 2) use a thickness.
  coBlockThk->setEnabled(c.UnitType != 0);
  const std::string ref = BuildMasonryRef(c);
  // The strength shown is the one the bearings will design with.
  const float strength = LocalDesignStrength(ref);
  // A unit strength that cannot be read gives no result, and OK waits for one that can.
  const TTypedValue typed = TypedUnitStrength();
  // OK stays disabled while the typed strength cannot be read.
  btOK->setEnabled(typed.Ok());
  // Three decimals are shown. When MasonryStrengthAssumed holds for the strength,
  // kAssumedMasonryStress is shown in its place.
  lResult->setText(typed.Ok() ? Q(FloatToStrDec(3, false, MasonryStrengthAssumed(strength) ? kAssumedMasonryStress : strength))
                              : QString());
  if (!typed.Ok()) {
    lWarning->setText(Q(typed.refusal));
  } else if (MasonryUnitBelowTable(ref)) {
    // The warning quotes the lowest entry of the table for the unit kind, to one decimal.
    const float first = c.UnitType == 0 ? BrickUnitStrengths().front() : BlockUnitStrengths().front();
    lWarning->setText(Q("Below Table 2 (lowest " + FixedTrimStr(first, 1) +
                        " N/mm\u00B2): the bearings will assume 0.7 N/mm\u00B2"));
  } else {
    lWarning->clear();
  }
}

void TBrickDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The size of each button is final only once the dialog is shown; glyphs go only on buttons
  // taller than 33 pixels.
  for (auto [button, glyph] : {std::pair{btHelp, dgHelp}, std::pair{btOK, dgOK}, std::pair{btCancel, dgCancel}})
    if (button->height() > 33) SetButtonGlyph(button, glyph);
}

int MasonryStrengthDialog(std::string& Ref, QWidget* mainWindow) {
  TBrickDialog dlg(mainWindow);
  // A reference that is not a masonry one is replaced by the last one used.
  if (!IsMasonryRef(Ref)) Ref = LastMasonryRef;
  dlg.SetFromRef(Ref);
  // Ref is rewritten with the dialog's own reading before it runs, so even on Cancel the caller
  // gets the reference the widgets built.
  Ref = dlg.BuiltRef();
  dlg.adjustSize();
  if (mainWindow) {
    const QRect m = mainWindow->frameGeometry();
    // The dialog is centred on the main window's frame.
    dlg.move(m.center().x() - dlg.width() / 2, m.center().y() - dlg.height() / 2);
  }
  const int result = dlg.exec();
  if (result == mrOk) {
    Ref = dlg.BuiltRef();
    LastMasonryRef = Ref;
  }
  // Any result other than mrOk, such as closing the window, is returned as mrCancel.
  return result == mrOk ? mrOk : mrCancel;
}
