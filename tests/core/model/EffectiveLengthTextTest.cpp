// The text an effective length is worked with, as a column and a post both take it: a whole
// number of metres, a decimal in metres, a multiple of the member's length with a capital L,
// and "0" or nothing left as they are (no length to give a unit to).
#include <gtest/gtest.h>

#include <string>

#include "core/model/EffectiveLengthText.h"
#include "core/text/NumberFormat.h"

TEST(EffectiveLengthText, WorkedTexts) {
  ScopedNumberFormat point('.', ',');
  struct Case {
    const char* typed;
    const char* worked;
  };
  for (const Case& c : {Case{"3", "3.0 m."}, Case{"2.4", "2.4 m."}, Case{"0.85l", "0.85L"}, Case{"L", "L"},
                        Case{"0.7L+0.5", "0.7L+0.5"}, Case{"0", "0"}, Case{"", ""}})
    EXPECT_EQ(EffectiveLengthText(c.typed), c.worked) << "[" << c.typed << "]";
}
