/*
 * Checks the failure and flag texts an item builds from its mode sets: each case adds modes to a
 * fresh steel-beam item, then compares FailMsg, FlagMsg at a given percentage and the three status
 * checks. A second test shows the fail and flag sets kept apart, and ClearFailModes emptying both.
 */
#include <gtest/gtest.h>

#include "core/model/BaseCalcItem.h"

namespace {

// One case: the modes to add, the percentage handed to FlagMsg, and the two texts expected.
struct MsgCase {
  std::vector<TFailMode> modes;
  int flagPC;
  const char* fail;
  const char* flag;
};

TEST(FailFlagMessages, WordingFollowsTheModes) {
  const MsgCase cases[] = {
      {{}, 99, "", ""},
      {{fmShear}, 99, "Member fails in shear", "Shear exceeds 99% of allowable value"},
      {{fmDeflection}, 99, "Member fails in deflection", "Deflection exceeds 99% of allowable value"},
      // A single mode whose name holds " and " takes the plural wording.
      {{fmBendShear}, 95, "Member fails in combined bending and shear",
       "Combined bending and shear exceed 95% of allowable values"},
      {{fmCombined}, 80, "Member fails in combined compression and bending",
       "Combined compression and bending exceed 80% of allowable values"},
      {{fmBending, fmShear}, 90, "Member fails in bending and shear", "Bending and shear exceed 90% of allowable values"},
      // Enumeration order, whatever the order of adding.
      {{fmDeflection, fmShear, fmBending}, 90, "Member fails in bending, shear and deflection",
       "Bending, shear and deflection exceed 90% of allowable values"},
      {{fmSlenderness, fmFPBending, fmCantDef}, 100,
       "Member fails in deflection (cantilever), flitch plate bending and slenderness",
       "Deflection (cantilever), flitch plate bending and slenderness exceed 100% of allowable values"},
      {{fmBrittle}, 75, "Member fails in brittle fracture", "Brittle fracture exceeds 75% of allowable value"},
  };
  for (const auto& c : cases) {
    // A new item for each case, so modes from an earlier case never reach the messages.
    TBaseCalcItem item(StlBeam, 1, 110, woStlBm);
    // Each mode goes into both sets, so MemberFlagged is expected to match MemberFails.
    for (TFailMode m : c.modes) {
      item.AddFailMode(m);
      item.AddFlagMode(m);
      item.AddFlagMode(m);  // twice changes nothing
    }
    EXPECT_EQ(item.FailMsg(), c.fail);
    EXPECT_EQ(item.FlagMsg(c.flagPC), c.flag);
    EXPECT_EQ(item.MemberFails(), !c.modes.empty());
    EXPECT_EQ(item.MemberOK(), c.modes.empty());
    EXPECT_EQ(item.MemberFlagged(), !c.modes.empty());
  }
}

TEST(FailFlagMessages, FailAndFlagSetsAreSeparate) {
  TBaseCalcItem item(StlBeam, 1, 110, woStlBm);
  // A flag mode alone flags the item without making it fail.
  item.AddFlagMode(fmBuckling);
  EXPECT_FALSE(item.MemberFails());
  EXPECT_TRUE(item.MemberFlagged());
  EXPECT_EQ(item.FailMsg(), "");
  EXPECT_EQ(item.FlagMsg(99), "Buckling exceeds 99% of allowable value");
  item.AddFailMode(fmCompression);
  // The flag added above is gone afterwards too, so clearing covers both sets.
  item.ClearFailModes();
  EXPECT_FALSE(item.MemberFails());
  EXPECT_FALSE(item.MemberFlagged());
}

}  // namespace
