/*
 * Builds the standard dimensions dialog with two comma-list boxes filled from dims, a Restore
 * defaults button and Help, OK and Cancel. Restore defaults rewrites both boxes from fDefDims, a
 * copy of the defaults taken at construction. OK runs the overridden accept, which closes the
 * dialog only when StdDimsEditOK passes both texts. EditStdTimberDims runs the dialog modally and
 * copies both texts back into Dims only after an accepted close.
 */
#include "timber/gui/StdDimsDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/HelpTopics.h"

TStdTimDimDlg::TStdTimDimDlg(const TStdDims& dims, const TStdDims& defaults, QWidget* owner)
    : QDialog(owner), fDefDims(defaults) {
  setWindowTitle("STANDARD TIMBER DIMENSIONS");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetDefFont(this);
  auto* top = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  edWidths = new QLineEdit(QString::fromStdString(dims.Widths), this);
  edDepths = new QLineEdit(QString::fromStdString(dims.Depths), this);
  for (QLineEdit* e : {edWidths, edDepths}) {
    e->setToolTip("Separate dimensions with commas");
    // Each box is at least as wide as 84 zero digits in its own font.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(84, QChar('0'))));
  }
  form->addRow("Widths:", edWidths);
  form->addRow("Depths:", edDepths);
  top->addLayout(form);
  auto* defaultsRow = new QHBoxLayout;
  btDefaults = new QPushButton("Restore defaults", this);
  defaultsRow->addStretch(1);
  defaultsRow->addWidget(btDefaults);
  top->addLayout(defaultsRow);

  auto* buttons = new QHBoxLayout;
  btHelp = new QPushButton("Help", this);
  btOK = new QPushButton("&OK", this);
  btOK->setToolTip("Confirm key data");
  btCancel = new QPushButton("Ca&ncel", this);
  buttons->addWidget(btHelp);
  buttons->addStretch(1);
  buttons->addWidget(btOK);
  buttons->addWidget(btCancel);
  top->addLayout(buttons);
  // With no button auto-default, Enter does not press whichever button has focus; how Enter and
  // Esc act is left to ApplyEnterEscSetting.
  for (QPushButton* b : {btDefaults, btHelp, btOK, btCancel}) b->setAutoDefault(false);
  ApplyEnterEscSetting(this);

  connect(btDefaults, &QPushButton::clicked, this, [this] {
    // Only the boxes change here; Dims itself is written only after OK.
    edWidths->setText(QString::fromStdString(fDefDims.Widths));
    edDepths->setText(QString::fromStdString(fDefDims.Depths));
  });
  connect(btHelp, &QPushButton::clicked, this, [] { OpenHelpTopic(HelpContext); });
  // Calling accept() from the lambda dispatches to the override, so the list check runs before any
  // close.
  connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
  connect(btCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TStdTimDimDlg::accept() {
  if (!StdDimsEditOK(edWidths->text().toStdString(), edDepths->text().toStdString())) return;
  QDialog::accept();
}

bool EditStdTimberDims(QWidget* owner, TStdDims& Dims, const TStdDims& Defaults) {
  TStdTimDimDlg dlg(Dims, Defaults, owner);
  // Any close other than an accepted one, such as Cancel, returns false with Dims untouched.
  if (dlg.exec() != QDialog::Accepted) return false;
  // accept() let the dialog close only with both lists sound.
  Dims = {dlg.WidthsEdit()->text().toStdString(), dlg.DepthsEdit()->text().toStdString()};
  return true;
}
