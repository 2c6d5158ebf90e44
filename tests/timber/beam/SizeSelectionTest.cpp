// The size searches: the order in which widths and depths are tried, where they stop, and
// the size texts they leave; and the reports of sizes that cannot be used.
#include <vector>

#include "TimberBeamFixture.h"
#include "support/EachRow.h"
#include "timber/StdDims.h"

using namespace timbertest;

class SizeSearch : public TimberBeamTest {
 protected:
  std::vector<float> widths, depths;
  void WatchTrials() {
    Tim().OnTrial = [this](float b, float d) {
      widths.push_back(b);
      depths.push_back(d);
    };
  }
};

// Width "?" at depth 225 with a load nothing carries (200 kN/m over 6 m): the list in order
// (94 for 2no 47, 100 for 2no 50), then 5 mm steps from 105 up to 495; 500 ends the search
// without a silent run and is the width kept, failing.
TEST_F(SizeSearch, WidthListThenFiveMillimetreStepsUpTo500) {
  MakeBeam(6.0f, {{'U', 'T', "200", "", "", ""}}, {"?", "225", "C24", 1});
  WatchTrials();
  TFlitchBeam& t = Design();
  std::vector<float> expected = {38, 47, 50, 63, 75, 100, 94, 100};
  for (int w = 105; w < 500; w += 5) expected.push_back(static_cast<float>(w));
  EXPECT_EQ(widths, expected);
  EXPECT_EQ(t.b, 500.0f);
  EXPECT_EQ(t.Data->bXP, "? 500");
  EXPECT_TRUE(t.MemberFails());
  EXPECT_FALSE(t.Chk);
  EXPECT_EQ(t.GetCaption().rfind("!!! 1: TIMBER DESIGN  [500x225 C24]", 0), 0u);
}

// The list edge cases: an empty list tries 55 once; an empty entry after a failing 38 ends
// the search (38 run again) and keeps 38; a pass at "2no 47" leaves "?2no47" and 94 mm.
TEST_F(SizeSearch, WidthListEdgeCases) {
  struct Row {
    std::string list;
    std::string load;
    std::vector<float> trials;
    float b;
    std::string bXP;
  } rows[] = {
      {"", "200", {55}, 55, "? 55"},
      {"38,,75", "200", {38, 38}, 38, "? 38"},
      {"?,2no 47,100", "1.5", {94}, 94, "?2no47"},
  };
  for (const Row& r : rows) {
    BeamStdDims.Widths = r.list;
    widths.clear();
    MakeBeam(3.0f, {{'U', 'T', r.load, "", "", ""}}, {"?", "200", "C24", 1});
    WatchTrials();
    TFlitchBeam& t = Design();
    EXPECT_EQ(widths, r.trials) << "list '" << r.list << "'";
    EXPECT_EQ(t.b, r.b);
    EXPECT_EQ(t.Data->bXP, r.bXP);
  }
}

// Depth "?" at width 47, C24 single member, 3 m span, 1.5 kN/m: the "?" entry is tried as
// 50 mm, then the list; by hand 175 fails (I = 47 x 175^3/12 = 2099 cm4, EI = 151.1 kNm2,
// bending deflection 5 x 1.5 x 81/(384 x 151.1) = 10.47 mm > 9) and 195 passes (I = 2904,
// EI = 209.1, 7.57 + 0.49 shear = 8.06 mm <= 9; fbc = 1687.5/297.9 = 5.67 <= 7.86).
TEST_F(SizeSearch, DepthListStopsAtTheFirstPass) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "?", "C24", 1});
  WatchTrials();
  TFlitchBeam& t = Design();
  const std::vector<float> expected = {50, 72, 97, 100, 122, 125, 147, 150, 170, 175, 195};
  EXPECT_EQ(depths, expected);
  EXPECT_EQ(t.D, 195.0f);
  EXPECT_EQ(t.Data->dXP, "? 195");
  EXPECT_TRUE(t.MemberOK());
  EXPECT_FALSE(t.Chk);
  // The designed text is designed again next time, from the same list.
  depths.clear();
  t.SetEdited(true);
  Design();
  EXPECT_EQ(depths.back(), 195.0f);
}

// Nothing passes: the last depth of the list (300) is run silently a second time and kept.
TEST_F(SizeSearch, DepthListExhaustedKeepsTheLastDepth) {
  MakeBeam(6.0f, {{'U', 'T', "200", "", "", ""}}, {"47", "?", "C24", 1});
  WatchTrials();
  TFlitchBeam& t = Design();
  ASSERT_GE(depths.size(), 2u);
  EXPECT_EQ(depths.size(), 16u);
  EXPECT_EQ(depths[depths.size() - 1], 300.0f);
  EXPECT_EQ(depths[depths.size() - 2], 300.0f);
  EXPECT_EQ(t.Data->dXP, "? 300");
  EXPECT_TRUE(t.MemberFails());
}

// Both sizes open: 47 wide is assumed and the depth designed.
TEST_F(SizeSearch, BothOpenAssumes47Wide) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"", "?", "C24", 1});
  TFlitchBeam& t = Design();
  EXPECT_EQ(t.Data->bXP, "47");
  EXPECT_EQ(t.Data->dXP, "? 195");
}

// The width and the depth are read by one rule: "?" or nothing is designed without a word, a
// size of zero or below is told, named, and designed; a size above zero is taken as typed.
TEST_F(SizeSearch, WidthAndDepthTakeOneRule) {
  struct Case {
    const char* width;
    const char* depth;
    const char* told;  // the message's content, "" for none
    bool widthDesigned, depthDesigned;
  };
  const Case cases[] = {
      {"", "195", "", true, false},
      {"?", "195", "", true, false},
      {"0", "195", "width 0 is zero or negative: the width is designed from the standard sizes", true, false},
      {"-47", "195", "width -47 is zero or negative: the width is designed from the standard sizes", true, false},
      {"47", "", "", false, true},
      {"47", "0", "depth 0 is zero or negative: the depth is designed from the standard sizes", false, true},
      {"47", "-195", "depth -195 is zero or negative: the depth is designed from the standard sizes", false, true},
      {"47", "195", "", false, false},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.depth);
    messages_.Clear();
    MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {c.width, c.depth, "C24", 1});
    TFlitchBeam& t = Design();
    if (*c.told == 0) {
      EXPECT_EQ(messages_.TaskBoxes().size(), 0u);
    } else {
      ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
      EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "Item 1: timber size error");
      EXPECT_EQ(messages_.TaskBoxes()[0].content, c.told);
    }
    EXPECT_EQ(t.Data->bXP.rfind('?', 0) == 0, c.widthDesigned) << t.Data->bXP;
    EXPECT_EQ(t.Data->dXP.rfind('?', 0) == 0, c.depthDesigned) << t.Data->dXP;
    if (!c.widthDesigned) {
      EXPECT_EQ(t.Data->bXP, c.width);
    }
    if (!c.depthDesigned) {
      EXPECT_EQ(t.Data->dXP, c.depth);
    }
  });
}

// Sizes that cannot be used are reported and designed; a size that is not a standard one
// is checked and noted on the sheet.
TEST_F(SizeSearch, BadSizesAreReportedAndNothingPassesUnchecked) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "-150", "C24", 1});
  TFlitchBeam& t = Design();
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "Item 1: timber size error");
  EXPECT_EQ(messages_.TaskBoxes()[0].content,
            "depth -150 is zero or negative: the depth is designed from the standard sizes");
  EXPECT_EQ(t.Data->dXP, "? 195");
  EXPECT_TRUE(t.MemberOK());

  messages_.Clear();
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"52", "210", "C24", 1});
  TFlitchBeam& u = Design();
  EXPECT_TRUE(HasLine(u.DispLines, "<n>Note: the width 52 mm is not one of the standard widths"));
  EXPECT_TRUE(HasLine(u.DispLines, "<n>Note: the depth 210 mm is not one of the standard depths"));
  EXPECT_TRUE(u.Chk);
  EXPECT_EQ(messages_.BoxCount(), 0u);

  // A glulam section is sized by its laminations (8 x 45 = 360 deep), never by the sawn
  // lists: it carries no such note.
  MakeBeam(5.0f, {{'U', 'T', "5.0", "", "", ""}}, {"90", "360", "GL28h", 1, 0, false, ggGL28h, 8, 45});
  TFlitchBeam& g = Design();
  EXPECT_TRUE(g.Chk);
  for (const std::string& line : g.DispLines) EXPECT_EQ(line.find("not one of the standard"), std::string::npos) << line;
}

// A glulam depth is designed in whole laminations: 3, 4, 5 ... x 45 mm up to the deepest
// standard depth (300: 6 x 45 = 270), each member checked at count x thickness. With a load
// nothing carries (200 kN/m over 6 m) every count is tried and 270 is kept; the width search
// of a glulam names the member's one width ("2no 47" is a 94 mm glulam).
TEST_F(SizeSearch, GlulamDepthsAreWholeLaminations) {
  MakeBeam(6.0f, {{'U', 'T', "200", "", "", ""}}, {"90", "?", "GL24h", 1, 0, false, ggGL24h, 3, 45});
  WatchTrials();
  TFlitchBeam& t = Design();
  EXPECT_EQ(depths, (std::vector<float>{135, 180, 225, 270}));
  EXPECT_EQ(t.D, 270.0f);
  EXPECT_EQ(t.Data->dXP, "? 270");
  EXPECT_EQ(t.Data->GlulamLamCt, 6);
  EXPECT_TRUE(t.MemberFails());
  // A thickness that does not divide the deepest standard depth: 33 mm, 3 .. 9 laminations.
  depths.clear();
  MakeBeam(6.0f, {{'U', 'T', "200", "", "", ""}}, {"90", "?", "GL24h", 1, 0, false, ggGL24h, 3, 33});
  WatchTrials();
  Design();
  EXPECT_EQ(depths, (std::vector<float>{99, 132, 165, 198, 231, 264, 297}));

  BeamStdDims.Widths = "?,2no 47";
  widths.clear();
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"?", "225", "GL24h", 1, 0, false, ggGL24h, 5, 45});
  WatchTrials();
  TFlitchBeam& g = Design();
  EXPECT_EQ(widths.front(), 94.0f);
  EXPECT_EQ(g.Data->bXP, "? 94");
  EXPECT_EQ(g.Name().find("2no"), std::string::npos) << g.Name();
}
