// Checks of the standard timber size lists: the default lists split into the sizes of
// BS 5268-2 practice (sawn widths 38 ... 100 and double members, regularised depths 72 ...
// 300 mm), every default entry passes the list check, and the check's edge entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timber/StdDims.h"

TEST(StdDimsLookup, DefaultListsSplitIntoTheirSizes) {
  using V = std::vector<std::string>;
  EXPECT_EQ(StdDimEntries(DefaultBeamStdDims.Widths), (V{"?", "38", "47", "50", "63", "75", "100", "2no 47", "2no 50"}));
  const V depths{"72mm",  "97mm",  "100mm", "122mm", "125mm", "147mm", "150mm",
                 "170mm", "175mm", "195mm", "200mm", "220mm", "225mm", "300mm"};
  V beamDepths = depths;
  beamDepths.insert(beamDepths.begin(), "?");
  EXPECT_EQ(StdDimEntries(DefaultBeamStdDims.Depths), beamDepths);
  EXPECT_EQ(StdDimEntries(DefaultPostStdDims.Widths), (V{"38", "47", "50", "63", "75", "100"}));
  EXPECT_EQ(StdDimEntries(DefaultPostStdDims.Depths), depths);

  std::string bad = "unchanged";
  for (const std::string& list : {DefaultBeamStdDims.Widths, DefaultBeamStdDims.Depths, DefaultPostStdDims.Widths,
                                  DefaultPostStdDims.Depths}) {
    EXPECT_TRUE(CheckStdDimList(list, bad)) << list << " failed at " << bad;
  }
}

TEST(StdDimsLookup, EntryEdges) {
  struct Case {
    const char* list;
    bool ok;
    const char* bad;
  };
  const Case cases[] = {
      {"05", true, ""},         // whole number 5 after a leading zero
      {"47 ,50", true, ""},     // text after the number
      {"2no 47", true, ""},     // count and size
      {"0.5", false, "0.5"},    // whole part 0
      {" ", false, " "},        // blanks only
      {"x?", false, "x?"},      // the marker counts only at the front
      {"mm72", false, "mm72"},  // number must come first
      {"47,-1", false, "-1"},
  };
  for (const Case& c : cases) {
    std::string bad;
    EXPECT_EQ(CheckStdDimList(c.list, bad), c.ok) << c.list;
    if (!c.ok) {
      EXPECT_EQ(bad, c.bad) << c.list;
    }
  }
  std::string bad;
  EXPECT_TRUE(CheckStdDimList("", bad));
  // A list read as empty becomes the default list.
  const TStdDims read = StdDimsAsRead({"", "  "}, DefaultPostStdDims);
  EXPECT_EQ(read, DefaultPostStdDims);
}
