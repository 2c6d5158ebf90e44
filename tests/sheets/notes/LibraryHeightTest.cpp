// The LIBRARY dialog's height between what its controls need and the screen below its top.
#include <gtest/gtest.h>

#include "sheets/notes/NotesWindowPlaces.h"

TEST(LibraryHeight, KeptHeightWithinControlsAndScreen) {
  struct Case {
    int kept, needed, below, expected;
    const char* why;
  };
  const Case cases[] = {
      {520, 420, 900, 520, "the kept height fits: it is used"},
      {1400, 420, 900, 900, "taller than the screen below its top: cut to the screen"},
      {300, 420, 900, 420, "shorter than the controls need: the controls' height"},
      {520, 420, 380, 420, "a screen too short for the controls: the controls win"},
      {900, 420, 900, 900, "exactly the space below the top"},
  };
  for (const Case& c : cases) EXPECT_EQ(LibraryDialogHeight(c.kept, c.needed, c.below), c.expected) << c.why;
}
