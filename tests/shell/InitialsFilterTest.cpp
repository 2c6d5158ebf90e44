// The initials as the user types them: upper case, "Mc" kept, only letters and "-".
#include <gtest/gtest.h>

#include "shell/InitialsFilter.h"

TEST(InitialsFilter, TheEditTextAfterAChange) {
  const struct {
    const char* text;
    const char* filtered;
  } cases[] = {
      {"mcdonald", "McDONALD"},  // the whole text at once: the filter itself sets no length
      {"mcd", "McD"},
      {"cab", "cAB"},         // a "c" that comes first stays lower case
      {"abc", "ABC"},         // any other "c" is upper-cased
      {"Mc", "Mc"},           // after a capital M too
      {"mmc", "MMc"},
      {"mcc", "McC"},         // only the "c" right after the "M"
      {"a.b", "AB"},          // punctuation is dropped
      {"j-p", "J-P"},         // the hyphen stays
      {"a1 b2", "AB"},        // digits and blanks are dropped
      {"\u00e9a\u00dfb", "AB"},  // letters with accents are dropped
      {"?AB", "AB"},
      {"1c", "C"},            // the "c" came second; the digit before it goes afterwards
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterInitials(c.text), c.filtered) << c.text;
}

TEST(InitialsFilter, TypingStopsAtFourCharacters) {
  const struct {
    const char* keys;
    const char* initials;
  } cases[] = {
      {"mcdo", "McDO"},         // m, c, d, o give M, c, D, O
      {"mcdonald", "McDO"},     // the edit is full after four
      {"c", "c"},
      {"a.b", "AB"},
      {"a-b", "A-B"},
      {"1a2b3c4d5e", "ABCD"},   // what the filter drops does not fill the edit
      {"\u00e9\u00e9abcde", "ABCD"},
      {"j p s", "JPS"},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeInitials(c.keys), c.initials) << c.keys;
}

TEST(InitialsFilter, OnlyZZZIsRefused) {
  EXPECT_TRUE(InitialsRefused("ZZZ"));
  for (const char* ok : {"ZZ", "ZZZZ", "zzz", "AB", ""}) EXPECT_FALSE(InitialsRefused(ok)) << ok;
}

TEST(InitialsFilter, TheStartUpAsksUnlessTheOnlyUserHasUsableInitials) {
  const struct {
    const char* initials;
    int status;
    bool asked;
  } cases[] = {
      {"AB", 0, false}, {"AB", 1, true}, {"AB", 2, true}, {"", 0, true}, {"ZZZ", 0, true},
  };
  for (const auto& c : cases) EXPECT_EQ(InitialsNeeded(c.initials, c.status), c.asked) << c.initials << c.status;
}
