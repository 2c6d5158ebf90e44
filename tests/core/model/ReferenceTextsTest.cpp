// The one reader of brought-forward references in a text: which numbers it finds, and how
// a renumbering rewrites them (by the whole number, a "+" kept only where the number stays).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/ReferenceTexts.h"

namespace {

// Only the number given as the callback's third argument is kept; the two positions are ignored,
// so each case compares just the whole numbers found, in order.
std::vector<int> Found(const std::string& text) {
  std::vector<int> n;
  EachReferenceIn(text, [&](std::size_t, std::size_t, int m) { n.push_back(m); });
  return n;
}

}  // namespace

TEST(ReferenceTexts, EveryReferenceIsFoundByItsWholeNumber) {
  struct Case {
    const char* text;
    std::vector<int> found;
  };
  // A leading zero reads as its value (#02R1 gives 2), a "+" after "#" is passed over, while a
  // lowercase r, a missing number or a ten-digit number finds nothing.
  const Case cases[] = {
      {"#1R1", {1}},           {"#12R2D", {12}},        {"#+3R1", {3}},       {"#02R1", {2}},
      {"#2R1L+#7R2L", {2, 7}}, {"#2r2L", {}},           {"#1 beam", {}},      {"#R1", {}},
      {"?#1R1", {1}},          {"#1234567890R1", {}},   {"", {}},             {"ald [dead]=#4R1", {4}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.text), c.found) << c.text;
}

TEST(ReferenceTexts, ARenumberingRewritesOnlyTheReferencesToTheOldNumber) {
  struct Case {
    const char* text;
    int oldId, newId;
    bool changed;
    const char* after;
  };
  // A new number of 0 is written as "?" (#1R1D becomes #?R1D), and old number 1 leaves #12R1 alone
  // because the whole number must match.
  const Case cases[] = {
      {"#1R1", 1, 4, true, "#4R1"},
      {"#12R1", 1, 4, false, "#12R1"},
      {"#12R2D", 12, 3, true, "#3R2D"},
      {"#2R1L+#2R2L", 2, 10, true, "#10R1L+#10R2L"},
      {"#02R1", 2, 5, true, "#5R1"},
      {"#+3R1D", 3, 2, true, "#2R1D"},
      {"#3R1+#+4R2", 3, 2, true, "#2R1+#+4R2"},
      {"#1R1D", 1, 0, true, "#?R1D"},
      {"#1 beam", 1, 4, false, "#1 beam"},
  };
  for (const Case& c : cases) {
    std::string s = c.text;
    // TextRefersTo runs first, on the unchanged text, and must agree with what
    // RenumberReferencesIn then returns.
    EXPECT_EQ(TextRefersTo(s, c.oldId), c.changed) << c.text;
    EXPECT_EQ(RenumberReferencesIn(s, c.oldId, c.newId), c.changed) << c.text;
    EXPECT_EQ(s, c.after) << c.text;
  }
}
