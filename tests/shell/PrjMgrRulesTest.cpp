// The project manager's rules without a window: its buttons for a list and its selection,
// the line selected after a refill, and its hints.
#include <gtest/gtest.h>

#include "shell/PrjMgrRules.h"

namespace {

TEST(PrjMgrRules, ButtonsFollowTheListAndItsSelection) {
  struct Case {
    int count, sel;
    bool copyCut, up, down;
  };
  const Case cases[] = {
      {0, -1, false, false, false},  // an empty project: nothing to copy, cut or move
      {1, 0, true, false, false},    // one line cannot move
      {2, 0, true, false, true},     // the first line only goes down
      {2, 1, true, true, false},     // the last line only goes up
      {4, 2, true, true, true},      // a middle line goes both ways
      {4, -1, true, false, false},   // nothing selected: nothing moves
  };
  for (const Case& c : cases) {
    const TPrjMgrButtons b = PrjMgrButtons(c.count, c.sel);
    EXPECT_EQ(b.Copy, c.copyCut) << c.count << "/" << c.sel;
    EXPECT_EQ(b.Cut, c.copyCut) << c.count << "/" << c.sel;
    EXPECT_EQ(b.MoveUp, c.up) << c.count << "/" << c.sel;
    EXPECT_EQ(b.MoveDown, c.down) << c.count << "/" << c.sel;
  }
}

TEST(PrjMgrRules, TheLineToSelectAfterARefillIsClampedToTheList) {
  struct Case {
    int nextSel, count, selected, nextSelAfter;
  };
  const Case cases[] = {
      {2, 4, 2, 2},    // a line of the list stays selected
      {7, 4, 3, 3},    // beyond the last line: the last line
      {4, 4, 3, 3},    // one beyond (the line that was cut): the new last line
      {-1, 4, 0, -1},  // none chosen: the first line
      {3, 0, -1, -1},  // an empty list selects nothing
  };
  for (const Case& c : cases) {
    int next = c.nextSel;
    EXPECT_EQ(PrjMgrSelectAfterFill(next, c.count), c.selected) << c.nextSel << " of " << c.count;
    EXPECT_EQ(next, c.nextSelAfter) << c.nextSel << " of " << c.count;
  }
}

TEST(PrjMgrRules, HintsNameTheClipboardItemAndTheFieldsWithValues) {
  EXPECT_EQ(PrjMgrPasteHint("Beam: Lintel"), "Adds a copy of 'Beam: Lintel' to list");
  EXPECT_EQ(PrjMgrPasteHint(""), "Adds a copy of '' to list");
  EXPECT_EQ(PrjInfoHint({{"Site address", "12 Mill Lane"}, {"Job", ""}, {"Client", "A. Client"}, {"Job number", ""}}),
            "Site address: 12 Mill Lane\nClient: A. Client|Site address: 12 Mill Lane; Client: A. Client");
  EXPECT_EQ(PrjInfoHint({{"Site address", ""}, {"Job", ""}}), "|");
}

}  // namespace
