/*
 * Asks "Exit?" with Yes, No and a "Don't ask me again" box on a sky-blue dialog. AskExit runs it
 * modally and counts every result other than Yes as No. TakeExitAnswer then changes the caller's
 * ask flag, and only after Yes.
 */
#include "shell/gui/ExitPrompt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/QtConvert.h"

namespace {
// Sky blue.
const QColor kSkyBlue(166, 202, 240);
}  // namespace

TExitYNDialog::TExitYNDialog(const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ExitYNDialog"));
  setWindowTitle(caption);
  SetDefFont(this);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kSkyBlue);
  setPalette(p);
  auto* layout = new QVBoxLayout(this);
  auto* question = new QLabel(QStringLiteral("Exit?"), this);
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSizeF(font().pointSizeF() * 2);
  f.setBold(true);
  question->setFont(f);
  question->setAlignment(Qt::AlignCenter);
  layout->addWidget(question);
  auto* row = new QHBoxLayout;
  btYes_ = new QPushButton(QStringLiteral("&Yes"), this);
  btYes_->setObjectName(QStringLiteral("btYes"));
  btNo_ = new QPushButton(QStringLiteral("&No"), this);
  btNo_->setObjectName(QStringLiteral("btNo"));
  btYes_->setDefault(true);
  row->addStretch();
  row->addWidget(btYes_);
  row->addWidget(btNo_);
  row->addStretch();
  layout->addLayout(row);
  cbDontAsk_ = new QCheckBox(QStringLiteral("Don't ask me again"), this);
  layout->addWidget(cbDontAsk_, 0, Qt::AlignHCenter);
  // done with mrYes or mrNo makes exec return those codes instead of Accepted or Rejected.
  connect(btYes_, &QPushButton::clicked, this, [this] { done(mrYes); });
  connect(btNo_, &QPushButton::clicked, this, [this] { done(mrNo); });
  setMinimumWidth(260);
}

// The glyphs are set and the dialog is centred on show, once its size is final. Centring uses the
// frame of the parent's top-level window.
void TExitYNDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SetButtonGlyph(btYes_, dgOK);
  SetButtonGlyph(btNo_, dgCancel);
  if (QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr)
    move(main->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TakeExitAnswer(int answer, bool dontAskAgain, bool& askFlag) {
  // Yes with the box ticked sets askFlag to false, and Yes unticked sets it to true. No leaves it
  // unchanged even when the box is ticked.
  if (answer == mrYes) askFlag = !dontAskAgain;
}

int AskExit(QWidget* parent, const std::string& caption, bool& askFlag) {
  TExitYNDialog dlg(Q(caption), parent);
  // Closing the window answers No: the program stays open.
  const int answer = dlg.exec() == mrYes ? mrYes : mrNo;
  TakeExitAnswer(answer, dlg.DontAskBox()->isChecked(), askFlag);
  return answer;
}
