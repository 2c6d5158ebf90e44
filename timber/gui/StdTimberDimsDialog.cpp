/*
 * Builds the standard dimensions dialog with two comma-list boxes, each with a buddy label, a
 * Restore defaults button and Help, OK and Cancel. Restore defaults refills both boxes from
 * fDefDims, the defaults copied at construction. OK reaches the overridden accept, which closes
 * the dialog only when StdDimsEditOK passes both texts. EditStdTimberDims runs the dialog modally
 * and, after an accepted close, returns whatever ApplyStdDimsEdit makes of Dims and the two texts.
 */
#include "timber/gui/StdTimberDimsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"

TStdTimDimDlg::TStdTimDimDlg(const TStdDims& dims, const TStdDims& defaults, QWidget* owner)
    : QDialog(owner), fDefDims(defaults) {
  setWindowTitle("STANDARD TIMBER DIMENSIONS");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetDefFont(this);
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  edWidths = new QLineEdit(QString::fromStdString(dims.Widths), this);
  edDepths = new QLineEdit(QString::fromStdString(dims.Depths), this);
  for (QLineEdit* e : {edWidths, edDepths}) {
    e->setToolTip("Separate dimensions with commas");
    // Wide enough for a long list where there is room; on a narrow screen the lists scroll
    // inside their boxes rather than the boxes running off the dialog.
    e->setMinimumWidth(240);
  }
  // The ampersands with setBuddy give Alt+W and Alt+D as shortcuts to focus their boxes.
  auto* lbW = new QLabel("&Widths:", this);
  lbW->setBuddy(edWidths);
  auto* lbD = new QLabel("&Depths:", this);
  lbD->setBuddy(edDepths);
  grid->addWidget(lbW, 0, 0);
  grid->addWidget(edWidths, 0, 1);
  grid->addWidget(lbD, 1, 0);
  grid->addWidget(edDepths, 1, 1);
  top->addLayout(grid);
  btDefaults = new QPushButton("&Restore defaults", this);
  auto* defaultsRow = new QHBoxLayout;
  defaultsRow->addStretch(1);
  defaultsRow->addWidget(btDefaults);
  top->addLayout(defaultsRow);
  auto* buttons = new QHBoxLayout;
  // Help and Cancel are held only as locals, not as members.
  auto* btHelp = new QPushButton("Help", this);
  btOK = new QPushButton("&OK", this);
  // The object names let OK and Cancel be found by name with findChild.
  btOK->setObjectName("btOK");
  btOK->setToolTip("Confirm key data");
  auto* btCancel = new QPushButton("Ca&ncel", this);
  btCancel->setObjectName("btCancel");
  buttons->addWidget(btHelp);
  buttons->addStretch(1);
  buttons->addWidget(btOK);
  buttons->addWidget(btCancel);
  top->addLayout(buttons);
  for (QPushButton* b : {btDefaults, btHelp, btOK, btCancel}) b->setAutoDefault(false);
  ApplyEnterEscSetting(this);
  connect(btDefaults, &QPushButton::clicked, this, [this] {
    edWidths->setText(QString::fromStdString(fDefDims.Widths));
    edDepths->setText(QString::fromStdString(fDefDims.Depths));
  });
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(HelpContext); });
  // A pointer to the virtual QDialog::accept still calls the override, so the list check is not
  // bypassed.
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The dialog starts wider by however much the widths box falls short of 640 pixels. With a box
  // of 240, the width is sizeHint plus 400; a box of 640 or more adds nothing.
  const int box = std::max(edWidths->sizeHint().width(), edWidths->minimumWidth());
  resize(sizeHint().width() + std::max(0, 640 - box), sizeHint().height());
}

// Both lists are checked (each failing one says which entry is wrong); a bad list keeps the
// dialog open.
void TStdTimDimDlg::accept() {
  if (!StdDimsEditOK(edWidths->text().toStdString(), edDepths->text().toStdString())) return;
  QDialog::accept();
}

bool EditStdTimberDims(QWidget* owner, TStdDims& Dims, const TStdDims& Defaults) {
  TStdTimDimDlg dlg(Dims, Defaults, owner);
  // Any close but OK returns false before Dims can change.
  if (dlg.exec() != QDialog::Accepted) return false;
  return ApplyStdDimsEdit(Dims, dlg.Widths()->text().toStdString(), dlg.Depths()->text().toStdString());
}
