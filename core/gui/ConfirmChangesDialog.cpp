/*
 * Builds and runs the modal question asked when an editor's changes would be lost, answering
 * mrYes, mrNo or mrCancel. The constructor fills a notice-coloured message label and a row of
 * three buttons placed by hand. LayoutButtons shares the row's width among the buttons through
 * ConfirmButtonWidths, and it runs again on every resize because the row has no layout of its own.
 * ConfirmChanges centres the dialog on the main window, runs it, and turns every other result into
 * mrCancel.
 */
#include "core/gui/ConfirmChangesDialog.h"

#include <QFontMetrics>
#include <QFrame>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/UserMessages.h"
#include "core/gui/DialogHelpers.h"
#include "core/gui/DlgGlyphs.h"
#include "core/gui/HelpTopics.h"
#include "core/gui/ModalKeyboard.h"
#include "core/gui/QtConvert.h"
#include "core/text/NumberFormat.h"

// Each width is the row's share in proportion to its want, and Apply takes what is left, so the
// three always add up to rowWidth. With wants 100, 100 and 100 and a row of 200, Cancel and
// Abandon each round 66.67 to 67, and Apply gets 200 - 67 - 67 = 66. Wants that sum to zero or
// less give the whole row to Apply.
std::array<int, 3> ConfirmButtonWidths(int wantApply, int wantAbandon, int wantCancel, int rowWidth) {
  const int sum = wantApply + wantAbandon + wantCancel;
  if (sum <= 0) return {rowWidth, 0, 0};
  const int cancel = static_cast<int>(DelphiRound(static_cast<double>(wantCancel) * rowWidth / sum));
  const int abandon = static_cast<int>(DelphiRound(static_cast<double>(wantAbandon) * rowWidth / sum));
  return {rowWidth - cancel - abandon, abandon, cancel};
}

ConfirmChangesDialog::ConfirmChangesDialog(const QString& caption, const QString& message,
                                           int helpContext, QWidget* parent)
    : QDialog(parent), helpContext_(helpContext) {
  setObjectName("ConfirmDlg");
  setWindowTitle(caption.isEmpty() ? QString("CONFIRM") : caption);
  setModal(true);
  SetDefFont(this);
  // The question stands in a panel of the notice colour; the box itself and its buttons
  // keep the program's own colours.
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  message_ = new QLabel(message, this);
  message_->setObjectName("message");
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignCenter);
  message_->setMinimumHeight(60);
  message_->setMargin(8);
  message_->setFrameShape(QFrame::StyledPanel);
  message_->setAutoFillBackground(true);
  QPalette pal = message_->palette();
  pal.setColor(QPalette::Window, ToQColor(NoticeColour));
  pal.setColor(QPalette::WindowText, ToQColor(ContrastTextColor(NoticeColour, NoticeColour)));
  message_->setPalette(pal);
  layout->addWidget(message_, 1);

  row_ = new QWidget(this);
  apply_ = new QPushButton("&Apply changes", row_);
  apply_->setObjectName("btApply");
  abandon_ = new QPushButton("A&bandon changes", row_);
  abandon_->setObjectName("btAbandon");
  cancel_ = new QPushButton("&Cancel", row_);
  cancel_->setObjectName("btCancel");
  cancel_->setToolTip("Close losing any changes");
  // The row is as tall as Apply's natural height. Each button is resized to that height before
  // SetButtonGlyph, which picks a 32- or 24-pixel glyph from the button's height.
  const int h = apply_->sizeHint().height();
  row_->setFixedHeight(h);
  layout->addWidget(row_);
  // The dialog's result is the mr code of the button pressed.
  connect(apply_, &QPushButton::clicked, this, [this] { done(mrYes); });
  connect(abandon_, &QPushButton::clicked, this, [this] { done(mrNo); });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(mrCancel); });
  apply_->setDefault(true);
  for (auto [button, glyph] : {std::pair{apply_, dgOK}, std::pair{abandon_, dgAbandon},
                               std::pair{cancel_, dgConfirmCancel}}) {
    button->resize(button->width(), h);
    SetButtonGlyph(button, glyph);
  }
  resize(420, 150);
  LayoutButtons();
}

// The row is shared in proportion to the buttons' wants, with a gap between the buttons.
void ConfirmChangesDialog::LayoutButtons() {
  constexpr int kGap = 8;
  const QFontMetrics fm(apply_->font());
  const int rowH = row_->height();
  // std::max keeps the shared width from going negative when the row is narrower than its two
  // gaps.
  const auto widths = ConfirmButtonWidths(fm.horizontalAdvance(apply_->text().remove('&')) + rowH,
                                          fm.horizontalAdvance(abandon_->text()) + rowH,
                                          fm.horizontalAdvance(cancel_->text()) + rowH,
                                          std::max(0, row_->width() - 2 * kGap));
  apply_->setGeometry(0, 0, widths[0], rowH);
  abandon_->setGeometry(widths[0] + kGap, 0, widths[1], rowH);
  cancel_->setGeometry(widths[0] + widths[1] + 2 * kGap, 0, widths[2], rowH);
}

void ConfirmChangesDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayoutButtons();
}

void ConfirmChangesDialog::keyPressEvent(QKeyEvent* event) {
  // Escape gives mrCancel directly instead of QDialog's own rejection. F1 opens help only when a
  // help context was given; otherwise the key goes on to QDialog.
  if (event->key() == Qt::Key_Escape) {
    done(mrCancel);
    return;
  }
  if (event->key() == Qt::Key_F1 && helpContext_ != 0) {
    OpenHelpTopic(helpContext_);
    return;
  }
  QDialog::keyPressEvent(event);
}

int ConfirmChanges(const QString& caption, const QString& message, int helpContext, QWidget* mainWindow) {
  ConfirmChangesDialog dlg(caption, message, helpContext);
  if (mainWindow) {
    const QRect m = mainWindow->frameGeometry();
    // The dialog's own size, 420 by 150 from the constructor, is used to centre it on the main
    // window's frame.
    dlg.move(m.center().x() - dlg.width() / 2, m.center().y() - dlg.height() / 2);
  }
  // The window the user was in when asked (an editor whose page or item is changing) has the
  // keyboard again once the question is answered.
  const int r = ExecReturningKeyboard(dlg);
  // Any other result is reported as mrCancel, so callers only ever see the three answers.
  return r == mrYes || r == mrNo ? r : mrCancel;
}
