// The calculator window: keys on the expression line, the register, the decimal-place
// buttons, the place kept in the settings, and its picture.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "core/expr/ExprCorrector.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/gui/CalculatorForm.h"
#include "shell/settings/SettingsVars.h"

namespace {

// Each test starts and ends with the application settings reset, so the places and decimals
// written by the settings test do not carry into any other test.
class CalculatorFormTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAppSettings(); }
  void TearDown() override { ResetAppSettings(); }

  // Sends each character as its own key press with key code 0 and only the character as text, so
  // the form reacts to the typed character, as with "s" giving "sin".
  void Type(TCalculatorForm& form, const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      if (!QApplication::sendEvent(form.ExpressionEdit(), &press)) continue;
    }
  }
  // Sends a bare key code with no text, for keys such as Return and Up that have no character.
  void Key(TCalculatorForm& form, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.ExpressionEdit(), &press);
  }
  // Reads the register's lines top to bottom, in the order the form added them.
  QStringList Lines(TCalculatorForm& form) {
    QStringList out;
    for (int i = 0; i < form.RegisterList()->count(); ++i) out << form.RegisterList()->item(i)->text();
    return out;
  }

  // Fixes the number format for the fixture's life; results such as "0.50" expect '.' as the
  // decimal point.
  ScopedNumberFormat format_{'.', ','};
  // Holds no expression corrector for the fixture's life, so the expected line texts come from the
  // form alone.
  ScopedExprCorrector noCorrector_{nullptr};
  // Records what the form tells the user, which the error test checks instead of showing a box.
  RecordingUserMessages messages_;
};

TEST_F(CalculatorFormTest, LettersOnTheLineClickTheirButtonsAndEnterEvaluates) {
  TCalculatorForm form(nullptr);
  form.show();
  // "s" is the Sin button, not a letter: "sin" then 30 gives sin 30° = 0.5.
  Type(form, "s30");
  EXPECT_EQ(form.ExpressionEdit()->text(), "sin30");
  Key(form, Qt::Key_Return);
  // With the default of two decimals 0.5 shows as "0.50", and Enter both files the line and
  // empties the edit.
  EXPECT_EQ(Lines(form), QStringList{"sin30 = 0.50"});
  EXPECT_EQ(form.ExpressionEdit()->text(), "");
  // "a" toggles Arc, then "c": arccos 0.5 = 60°.
  Type(form, "ac0.5=");
  EXPECT_EQ(Lines(form), (QStringList{"sin30 = 0.50", "Arccos0.5 = 60.00"}));
  // The line just added becomes the current row, here the second (row 1).
  EXPECT_EQ(form.RegisterList()->currentRow(), 1);
  // Up highlights the first line; "r" recalls its result.
  Key(form, Qt::Key_Up);
  Type(form, "r");
  EXPECT_EQ(form.ExpressionEdit()->text(), "0.50");
}

TEST_F(CalculatorFormTest, VatKeyOnATypedNumberAndTheDecimalButtons) {
  TCalculatorForm form(nullptr);
  form.show();
  // The decimal buttons act as one group: checking DP0 sets the model to 0 places and unchecks
  // DP2.
  form.Button("sbDP0")->click();
  EXPECT_EQ(form.Model().Decimals(), 0);
  EXPECT_TRUE(form.Button("sbDP0")->isChecked());
  EXPECT_FALSE(form.Button("sbDP2")->isChecked());
  // 250 with VAT at 20%: 50, total 300.
  Type(form, "250v");
  // "v" on a typed number files three lines: the number, the VAT (250 x 0.20 = 50) and the total
  // (250 + 50 = 300), shown with no fraction because decimals are 0.
  EXPECT_EQ(Lines(form), (QStringList{"250", "VAT 250 x 0.20 = 50", "Total 250+50 = 300"}));
  EXPECT_EQ(form.Button("btVAT")->toolTip(), "20%");
}

TEST_F(CalculatorFormTest, ALineInErrorIsReportedAndKept) {
  TCalculatorForm form(nullptr);
  form.show();
  Type(form, "1/0");
  Key(form, Qt::Key_Return);
  // A line that cannot be evaluated adds nothing to the register and stays on the edit line for
  // correcting.
  EXPECT_EQ(form.RegisterList()->count(), 0);
  EXPECT_EQ(form.ExpressionEdit()->text(), "1/0");
  EXPECT_TRUE(messages_.Contains("The line cannot be worked out"));
}

TEST_F(CalculatorFormTest, PlaceAndDecimalsComeFromAndGoBackToTheSettings) {
  AppSettings.Places.CalcLeft = 40;
  AppSettings.Places.CalcTop = 60;
  AppSettings.Places.CalcHeight = 2000;  // beyond the tallest the calculator may be
  AppSettings.Places.CalcDP = 7;         // outside 0..5: "F"
  {
    TCalculatorForm form(nullptr);
    form.show();
    txtest::Settle();
    // A stored decimals value of 7 lies outside 0..5, so the form falls back to full decimals and
    // checks the "F" button.
    EXPECT_EQ(form.Model().Decimals(), CalcFullDecimals);
    EXPECT_TRUE(form.Button("sbDPF")->isChecked());
    // The stored height of 2000 is cut to the calculator's tallest, 800.
    EXPECT_EQ(form.height(), 800);
    form.Button("sbDP3")->click();
    form.resize(form.width(), 400);
    form.close();
  }
  // Closing the form wrote its new height and the DP3 choice back into the settings before it was
  // destroyed at the block's end.
  EXPECT_EQ(AppSettings.Places.CalcHeight, 400);
  EXPECT_EQ(AppSettings.Places.CalcDP, 3);
}

TEST_F(CalculatorFormTest, Picture) {
  TCalculatorForm form(nullptr);
  form.show();
  // The picture holds two filed lines and one still being typed; Settle lets layout finish before
  // the grab.
  Type(form, "~0,0,10,100,5");
  Key(form, Qt::Key_Return);
  Type(form, "1/3");
  Key(form, Qt::Key_Return);
  Type(form, "12x4.5");
  txtest::Settle();
  EXPECT_TRUE(form.grab().save(txtest::PictureFolder("shell-render") + "/calculator.png"));
}

}  // namespace
