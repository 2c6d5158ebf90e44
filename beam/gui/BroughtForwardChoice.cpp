/*
 * Runs a modal dialog that lists the load items before a given item and lets the user pick one,
 * its reaction (R1 or R2) and, when asked for, a position. The list is filled on first show from
 * LoadItemsBefore, and each row keeps its item number in Qt::UserRole. Choosing a row asks the
 * main window for that item's kind and enables the reaction group only where
 * ReactionChoiceApplies. SelectBFLoad wraps construction, exec and reading back.
 * ReactionChoiceBefore wraps SelectBFLoad in a callback whose position is always "N/A".
 */
#include "beam/gui/BroughtForwardChoice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "beam/BroughtForwardLines.h"
#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"

// StopAt_ is only stored here; the list is read later, in FillList.
TBFBeamDialog::TBFBeamDialog(int StopAt, bool withPosition, QWidget* parent) : QDialog(parent), StopAt_(StopAt) {
  setWindowTitle("SELECT LOAD TO BRING FORWARD");
  SetDefFont(this);
  auto* top = new QVBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setMinimumSize(420, 200);
  top->addWidget(ListBox1, 1);

  auto* row = new QHBoxLayout;
  auto* group = new QGroupBox("Apply reaction", this);
  group->setToolTip("Ignored if you select a column or timber post");
  auto* gl = new QHBoxLayout(group);
  rbR1 = new QRadioButton("R&1", group);
  rbR2 = new QRadioButton("R&2", group);
  // With R1 checked from the start, Reaction() gives 1 unless the user picks R2.
  rbR1->setChecked(true);
  gl->addWidget(rbR1);
  gl->addWidget(rbR2);
  rgReact = new QButtonGroup(this);
  rgReact->addButton(rbR1, 0);
  rgReact->addButton(rbR2, 1);
  row->addWidget(group);
  row->addSpacing(40);
  auto* atLabel = new QLabel("&at", this);
  aeFrom = new QLineEdit(this);
  aeFrom->setObjectName("aeFrom");
  aeFrom->setMaxLength(5);
  aeFrom->setFixedWidth(60);
  aeFrom->setToolTip("Position where load acts on supporting member ");
  atLabel->setBuddy(aeFrom);
  btUp = new QToolButton(this);
  btUp->setArrowType(Qt::UpArrow);
  btDown = new QToolButton(this);
  btDown->setArrowType(Qt::DownArrow);
  auto* updown = new QVBoxLayout;
  updown->setSpacing(0);
  updown->addWidget(btUp);
  updown->addWidget(btDown);
  row->addStretch(1);
  row->addWidget(atLabel);
  row->addWidget(aeFrom);
  row->addLayout(updown);
  row->addSpacing(5);
  top->addLayout(row);

  auto* buttons = new QHBoxLayout;
  btHelp = new QPushButton("Help", this);
  btHelp->setObjectName("btHelp");
  btOK = new QPushButton("OK", this);
  btOK->setObjectName("btOK");
  btCancel = new QPushButton("Cancel", this);
  btCancel->setObjectName("btCancel");
  buttons->addStretch(1);
  buttons->addWidget(btHelp);
  buttons->addWidget(btOK);
  buttons->addWidget(btCancel);
  top->addLayout(buttons);

  if (withPosition) {
    // The position starts as the text FloatToStrDec gives for 0 with two decimals.
    aeFrom->setText(QString::fromStdString(FloatToStrDec(2, false, 0)));
  } else {
    // "N/A" stays as the text, so AtText() hands "N/A" back unchanged to a caller that needs no
    // position.
    aeFrom->setText("N/A");
    aeFrom->setEnabled(false);
    aeFrom->hide();
    atLabel->hide();
  }
  btUp->setVisible(withPosition);
  btDown->setVisible(withPosition);
  // The filter turns Up, Down, PageUp and PageDown in the position edit into steps (see
  // eventFilter).
  aeFrom->installEventFilter(this);

  connect(btOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(btCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(HelpContext); });
  // The arrow buttons step by 0.1 and format with one decimal, while the keys format with two.
  connect(btUp, &QToolButton::clicked, this, [this] { Step(0.1, 1); });
  connect(btDown, &QToolButton::clicked, this, [this] { Step(-0.1, 1); });
  // FillList's setCurrentRow(0) also fires this, so the first row's reaction rule is applied
  // without a click.
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { LineChosen(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
  ApplyEnterEscSetting(this);
}

void TBFBeamDialog::FillList() {
  // Setting the flag first means a direct FillList call before show stops showEvent from filling
  // the list again.
  filled_ = true;
  ListBox1->clear();
  for (const txp::TMsgStringLine& line : LoadItemsBefore(StopAt_)) {
    auto* item = new QListWidgetItem(QString::fromStdString(line.Text), ListBox1);
    // The item number is kept in UserRole; SelectedItem reads it back, and the row text is only
    // the label.
    item->setData(Qt::UserRole, static_cast<int>(line.Object));
  }
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

void TBFBeamDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The list is filled once, on the first show; later shows keep it.
  if (!filled_) FillList();
}

void TBFBeamDialog::LineChosen() {
  const int id = SelectedItem();
  // 0 means no row is current.
  if (id <= 0) return;
  const auto kind = static_cast<int>(SendToMain(wmGetItemKind, id));
  if (kind <= 0) return;  // not known: leave the choice as it is
  const bool beam = ReactionChoiceApplies(kind);
  // rbR1's parent is the "Apply reaction" group box, so both radio buttons are enabled or disabled
  // together.
  rbR1->parentWidget()->setEnabled(beam);
  // For a column or post, R1 is forced, so Reaction() returns 1 whatever was chosen before.
  if (!beam) rbR1->setChecked(true);
}

void TBFBeamDialog::Step(double delta, int decimals) {
  aeFrom->setText(QString::fromStdString(StepPositionText(aeFrom->text().toStdString(), delta, decimals)));
}

bool TBFBeamDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == aeFrom && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Up gives +0.1, Down -0.1, PageUp +1 and PageDown -1; any other key gives 0 and goes to the
    // edit as normal.
    const double delta = key == Qt::Key_Up ? 0.1 : key == Qt::Key_Down ? -0.1 : key == Qt::Key_PageUp ? 1.0
                       : key == Qt::Key_PageDown ? -1.0 : 0.0;
    if (delta != 0.0) {
      Step(delta, 2);
      // Consuming the key keeps the line edit from also handling it as cursor movement.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int TBFBeamDialog::SelectedItem() const {
  const QListWidgetItem* item = ListBox1->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Any state other than R2 checked counts as reaction 1.
int TBFBeamDialog::Reaction() const { return rbR2->isChecked() ? 2 : 1; }

std::string TBFBeamDialog::Caption() const {
  const QListWidgetItem* item = ListBox1->currentItem();
  // Without a current row the caption is empty; otherwise it is built from the row text and the
  // reaction number.
  return item ? BroughtForwardCaption(item->text().toStdString(), Reaction()) : std::string();
}

std::string TBFBeamDialog::AtText() const { return aeFrom->text().toStdString(); }

void SelectBFLoad(int StopAt, int& ItemId, int& ReactionNo, std::string& AtText, std::string& Caption) {
  // An incoming AtText of "N/A" hides the position edit; any other value shows it.
  TBFBeamDialog dlg(StopAt, AtText != "N/A", QApplication::activeWindow());
  const int result = dlg.exec();
  // OK with no row selected, as with an empty list, is treated like Cancel.
  if (result == mrOk && dlg.SelectedItem() > 0) {
    ReactionNo = dlg.Reaction();
    ItemId = dlg.SelectedItem();
    Caption = dlg.Caption();
    AtText = dlg.AtText();
  } else {
    // Caption and AtText keep the caller's values on this path.
    ItemId = 0;
    ReactionNo = 0;
  }
}

// editedItem is called on each run, so the dialog lists items before whatever item is current at
// that moment.
std::function<bool(int& item, int& reaction, std::string& caption)> ReactionChoiceBefore(std::function<int()> editedItem) {
  return [editedItem = std::move(editedItem)](int& item, int& reaction, std::string& caption) {
    std::string at = "N/A";
    SelectBFLoad(editedItem(), item, reaction, at, caption);
    // True only when a row was chosen and OK pressed.
    return item > 0;
  };
}
