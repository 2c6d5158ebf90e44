/*
 * Builds a form with one labelled line edit per setup label, filled by position from values, plus
 * Help, OK and Cancel. Values reads the edits back in the same order. Button glyphs and placement
 * are applied in showEvent, once the dialog is being shown.
 */
#include "shell/gui/TextListDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/QtConvert.h"

TTextListDlg::TTextListDlg(const TTextListSetup& setup, const std::vector<std::string>& values, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(setup.Caption);
  SetDefFont(this);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  for (std::size_t i = 0; i < setup.Labels.size(); ++i) {
    auto* edit = new QLineEdit(this);
    // Names are one-based: edit1, edit2 and so on.
    edit->setObjectName(QStringLiteral("edit%1").arg(i + 1));
    if (setup.MaxLength > 0) edit->setMaxLength(setup.MaxLength);
    // Room for the longest text the edit takes.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('n')) * std::max(setup.MaxLength, 10) + 12);
    // Missing values leave their edits empty, and values beyond the labels are ignored.
    if (i < values.size()) edit->setText(Q(values[i]));
    auto* label = new QLabel(setup.Labels[i], this);
    label->setBuddy(edit);
    form->addRow(label, edit);
    edits_.push_back(edit);
  }
  layout->addLayout(form);
  auto* row = new QHBoxLayout;
  btHelp_ = new QPushButton(setup.HelpCaption, this);
  btHelp_->setObjectName(QStringLiteral("btHelp"));
  btOK_ = new QPushButton(QStringLiteral("&OK"), this);
  btOK_->setObjectName(QStringLiteral("btOK"));
  btCancel_ = new QPushButton(QStringLiteral("Ca&ncel"), this);
  btCancel_->setObjectName(QStringLiteral("btCancel"));
  // With auto-default off, Return does not press whichever button has the focus;
  // ApplyEnterEscSetting decides what Enter does.
  for (QPushButton* b : {btHelp_, btOK_, btCancel_}) b->setAutoDefault(false);
  row->addWidget(btHelp_);
  row->addStretch();
  row->addWidget(btOK_);
  row->addWidget(btCancel_);
  layout->addLayout(row);
  // The help context is copied into the lambda, so setup does not have to outlive the dialog.
  const int help = setup.HelpContext;
  connect(btHelp_, &QPushButton::clicked, this, [help] { OpenHelpTopic(help); });
  connect(btOK_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel_, &QPushButton::clicked, this, &QDialog::reject);
  // With "UseEnterEsc" Enter means OK and Escape Cancel.
  GiveFieldLabelsKeys(this);
  ApplyEnterEscSetting(this);
  if (!edits_.empty()) edits_.front()->setFocus();
}

std::vector<std::string> TTextListDlg::Values() const {
  std::vector<std::string> out;
  for (const QLineEdit* e : edits_) out.push_back(e->text().toStdString());
  return out;
}

void TTextListDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SetButtonGlyph(btHelp_, dgHelp);
  SetButtonGlyph(btOK_, dgOK);
  SetButtonGlyph(btCancel_, dgCancel);
  // Placement is checked against the parent's top-level window, or against null when there is no
  // parent.
  CheckPos(this, parentWidget() != nullptr ? parentWidget()->window() : nullptr);
}
