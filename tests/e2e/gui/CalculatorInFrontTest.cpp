// The calculator stays in front when an expression it is given has an error: the correction
// box opens over the calculator (it belongs to it, not to the main window), and once the box
// is answered the calculator is still the window in front. Keys are typed one by one.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "KeyboardSession.h"
#include "SampleSession.h"
#include "core/gui/EvalErrDlg.h"
#include "shell/gui/CalculatorForm.h"

TEST_F(SampleSession, TheCalculatorStaysInFrontOfItsCorrectionBox) {
  Trigger("acCalculator");
  TCalculatorForm* calculator = Newest<TCalculatorForm>();
  ASSERT_NE(calculator, nullptr);
  calculator->activateWindow();
  calculator->ExpressionEdit()->setFocus();
  txtest::Settle();
  txtest::TypeText(calculator->ExpressionEdit(), QStringLiteral("2*/3"));
  EXPECT_EQ(calculator->ExpressionEdit()->text(), QStringLiteral("2*/3"));

  QWidget* owner = nullptr;
  bool calculatorShown = false;
  const auto seen = WatchModal(QStringLiteral("calculator_correction_box"), [&](QWidget* box) {
    owner = box->parentWidget();
    calculatorShown = calculator->isVisible();
    Picture(calculator, QStringLiteral("calculator_with_correction_box"));
    qobject_cast<QDialog*>(box)->reject();
  });
  txtest::PressKey(calculator->ExpressionEdit(), Qt::Key_Return);
  txtest::SpinUntil([seen] { return !seen->empty(); });
  txtest::Settle();
  ASSERT_EQ(*seen, "TEvalErrDlg");
  EXPECT_EQ(owner, calculator) << "the box belongs to the main window, which comes over the calculator";
  EXPECT_TRUE(calculatorShown);
  EXPECT_TRUE(calculator->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), calculator);
  calculator->close();
  txtest::Settle();
}
