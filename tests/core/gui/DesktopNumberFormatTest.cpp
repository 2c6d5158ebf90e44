// The program's start-up step that takes the user's number format from the desktop.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <string>

#include "core/gui/DesktopNumberFormat.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace {

// Keeps the user's format and the C library's numeric locale of the test run.
class DesktopNumberFormatTest : public ::testing::Test {
 protected:
  void TearDown() override { std::setlocale(LC_NUMERIC, numeric_.c_str()); }
  ScopedNumberFormat format_{'.', ','};
  std::string numeric_ = std::setlocale(LC_NUMERIC, nullptr);
};

TEST_F(DesktopNumberFormatTest, SeparatorsComeFromTheDesktopAndTheNumericLocaleIsC) {
  struct Case {
    QLocale locale;
    char decimal, thousands;
    const char* sigFig;  // SigFig3Str(1234.5): four figures, none after the point
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedKingdom), '.', ',', "1,235"},
      {QLocale(QLocale::German, QLocale::Germany), ',', '.', "1.235"},
      {QLocale(QLocale::Russian, QLocale::Russia), ',', ' ', "1 235"},
      {QLocale(QLocale::French, QLocale::France), ',', ' ', "1 235"},
      {QLocale::c(), '.', ',', "1,235"},
  };
  for (const Case& c : cases) {
    TakeDesktopNumberFormat(c.locale);
    const std::string name = c.locale.name().toStdString();
    EXPECT_EQ(DecimalSeparator(), c.decimal) << name;
    EXPECT_EQ(ThousandSeparator(), c.thousands) << name;
    EXPECT_EQ(SigFig3Str(1234.5), c.sigFig) << name;
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << name;
    // What the user types is read in the desktop's format: 2.5 written the user's way.
    std::string typed = std::string("2") + c.decimal + "5";
    EXPECT_TRUE(CheckNumberText(typed, 2, 0, 10)) << name;
    EXPECT_EQ(typed, std::string("2") + c.decimal + "50") << name;
  }
}

}  // namespace
