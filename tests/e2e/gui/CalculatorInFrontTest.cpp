// The calculator stays in front when a line typed in it has an error: the correction box
// opens over the calculator (it belongs to the calculator, which itself stays over the main
// window), and once the line is corrected in the box the calculator is the window in front
// with the result in its register. Keys are typed one by one, as the user types them.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>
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
  ASSERT_EQ(QApplication::activeWindow(), calculator);
  // The calculator is a window of its own that the window system keeps over the main window.
  ASSERT_NE(calculator->windowHandle(), nullptr);
  EXPECT_EQ(calculator->windowHandle()->transientParent(), Win().windowHandle());
  txtest::TypeText(calculator->ExpressionEdit(), QStringLiteral("2*/3"));
  ASSERT_EQ(calculator->ExpressionEdit()->text(), QStringLiteral("2*/3"));
  const int registerLines = calculator->RegisterList()->count();

  // The box: its owner, the window it is kept over, and what is on screen while it is up.
  // It has no Cancel (closing it tries the line again), so the line is put right in it: the
  // keys select its text and type "2*3", and Return presses OK.
  QWidget* ownerWindow = nullptr;
  QWindow* keptOver = nullptr;
  bool calculatorShown = false;
  bool mainShown = false;
  QString boxText;
  const auto seen = WatchModal(QStringLiteral("calculator_correction_box"), [&](QWidget* w) {
    auto* box = qobject_cast<TEvalErrDlg*>(w);
    ASSERT_NE(box, nullptr) << w->metaObject()->className();
    ownerWindow = box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
    keptOver = box->windowHandle() != nullptr ? box->windowHandle()->transientParent() : nullptr;
    calculatorShown = calculator->isVisible() && !calculator->isMinimized();
    mainShown = Win().isVisible();
    boxText = box->ExprLine->text();
    Picture(calculator, QStringLiteral("calculator_with_correction_box"));
    box->ExprLine->setFocus();
    txtest::PressKey(box, Qt::Key_A, Qt::ControlModifier);
    txtest::TypeText(box, QStringLiteral("2*3"));
    txtest::PressKey(box, Qt::Key_Return);
  });
  txtest::PressKey(calculator->ExpressionEdit(), Qt::Key_Return);
  ASSERT_TRUE(txtest::SpinUntil([seen] { return !seen->empty(); }));
  txtest::Settle();
  ASSERT_EQ(*seen, "TEvalErrDlg");
  EXPECT_EQ(boxText, QStringLiteral("2*/3"));
  EXPECT_EQ(ownerWindow, calculator) << "the box belongs to the main window, which comes over the calculator";
  EXPECT_EQ(keptOver, calculator->windowHandle()) << "the box is not kept over the calculator";
  EXPECT_TRUE(calculatorShown);
  EXPECT_TRUE(mainShown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is still up";

  // Answered: the calculator is in front again, still over the main window, with 2 x 3 = 6
  // added to its register.
  EXPECT_TRUE(calculator->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), calculator);
  EXPECT_EQ(calculator->windowHandle()->transientParent(), Win().windowHandle());
  ASSERT_EQ(calculator->RegisterList()->count(), registerLines + 1);
  EXPECT_TRUE(calculator->RegisterList()->item(registerLines)->text().contains(QLatin1Char('6')))
      << calculator->RegisterList()->item(registerLines)->text().toStdString();
  Picture(calculator, QStringLiteral("calculator_after_correction"));
  calculator->close();
  txtest::Settle();
  EXPECT_EQ(ProgramComplaints(), "");
}
