// The correction dialog: what it shows, its limits, that it cannot be cancelled, and a
// correction through it from Evaluate to the caller's text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/expr/Evaluate.h"
#include "core/expr/ExprCorrector.h"
#include "core/gui/EvalErrDlg.h"
#include "core/text/NumberFormat.h"

namespace {

TEST(EvalErrDlg, ShowsMessageAndTextWithinTheLimit) {
  TEvalErrDlg dlg;
  dlg.Setup("Invalid character found (2K<B>3</B>)", "2k3", 5);
  EXPECT_EQ(dlg.windowTitle(), "Please correct error in expression");
  EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(dlg.ExprLine->text(), "2k3");
  EXPECT_EQ(dlg.ExprLine->maxLength(), 5);
  EXPECT_TRUE(dlg.pnErrorMsg->font().bold());
  EXPECT_EQ(dlg.pnErrorMsg->text(), "Invalid character found (2K<b>3</b>)");
  EXPECT_EQ(dlg.ExprLine->width(), dlg.width() - 10);
}

TEST(EvalErrDlg, MessageTextOtherThanBoldIsEscaped) {
  TEvalErrDlg dlg;
  dlg.Setup("Consecutive operators not permitted (<*)", "3<*2", 10);
  EXPECT_EQ(dlg.pnErrorMsg->text(), "Consecutive operators not permitted (&lt;*)");
}

TEST(EvalErrDlg, ClosingKeepsTheTextThereIsNoCancel) {
  TEvalErrDlg dlg;
  dlg.Setup("Division by zero", "5/0", 10);
  QTimer::singleShot(0, &dlg, [&] {
    dlg.ExprLine->setText("5/2");
    dlg.reject();
  });
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  EXPECT_EQ(dlg.Text(), "5/2");
}

TEST(EvalErrDlg, PlacedAtTheBottomRightOfTheMainWindow) {
  QWidget main;
  main.setGeometry(100, 100, 800, 600);
  TEvalErrDlg dlg;
  dlg.Setup("Overflow", "1E999", 10);
  dlg.PlaceAt(&main);
  const QRect area = main.frameGeometry();
  const QSize size = dlg.frameGeometry().size().expandedTo(dlg.sizeHint());
  EXPECT_EQ(dlg.pos(), QPoint(area.right() - size.width() + 1, area.bottom() - size.height() + 1));
}

TEST(EvalErrCorrector, CorrectionThroughTheDialogReachesTheCaller) {
  ScopedNumberFormat format('.', ',');
  TEvalErrCorrector corrector;
  ScopedExprCorrector install(&corrector);
  // Types the correction into whichever correction dialog is open, then presses OK.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dlg = qobject_cast<TEvalErrDlg*>(w); dlg && dlg->isVisible()) {
        EXPECT_EQ(dlg->ExprLine->text(), "15?");
        dlg->ExprLine->setText("1.5");
        dlg->btOK->click();
      }
    }
  });
  std::string xp = "15?";
  EXPECT_DOUBLE_EQ(Evaluate(xp, 20), 1.5);
  EXPECT_EQ(xp, "1.5");
}

}  // namespace
