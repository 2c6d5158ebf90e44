// Brought-forward references in texts an editor holds follow a renumbering of the items.
#include <gtest/gtest.h>

#include "core/items/ItemRenumbering.h"

namespace {

TEST(ItemRenumbering, ReferencesTakeTheirItemsNewNumbersAllAtOnce) {
  // Item 3 became 2 and item 2 became 1 (item 1 was cut); item 12 became 11.
  const TRenumbering moved{{2, 1}, {3, 2}, {12, 11}};
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"#3R1", "#2R1"},                     // one step only, never on to #1R1
      {"#2R2D", "#1R2D"},                   // dead part of a dead + live reference
      {"#3R1+#2R2", "#2R1+#1R2"},           // each reference by its own number
      {"2.5*#12R1/2", "2.5*#11R1/2"},       // inside an expression
      {"#1R1", "#1R1"},                     // an item that kept its number
      {"#31R1", "#31R1"},                   // 3 is not a prefix of 31
      {"#123R1", "#123R1"},                 // nor 12 of 123
      {"#3", "#3"},                         // no "R": not a reference
      {"#3r1", "#3r1"},                     // the references are written with a capital R
      {"#R1", "#R1"},                       // no number
      {"2.5 x 4.8/2", "2.5 x 4.8/2"},       // no reference at all
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RenumberReferences(c.text, moved), c.expected) << c.text;
}

TEST(ItemRenumbering, AnItemGoneLeavesAMissingReference) {
  EXPECT_EQ(RenumberReferences("#4R2", TRenumbering{{4, 0}}), "#?R2");
  EXPECT_EQ(RenumberedId(TRenumbering{{4, 3}}, 4), 3);
  EXPECT_EQ(RenumberedId(TRenumbering{{4, 3}}, 5), 5);
}

}  // namespace
