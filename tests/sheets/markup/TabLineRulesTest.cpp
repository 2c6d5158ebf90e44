// Decoding of the three tab-definition forms into stop positions (pixels = characters x
// CharWidPix, rounded half to even) and alignments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/TabLines.h"
#include "sheets/U32Text.h"

namespace {

struct Stop {
  int x;
  TTabAlign align;
};

std::vector<Stop> Decode(const std::string& line, float cw, TArrayTabs tabs = {}) {
  DecodeSheetTabLine(ToU32(line), cw, tabs);
  std::vector<Stop> out;
  for (const TTabInfo& t : tabs) out.push_back({t.TabX, t.TabAlign});
  return out;
}

void ExpectStops(const std::vector<Stop>& got, const std::vector<Stop>& want, const std::string& what) {
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << what << " stop " << i;
    EXPECT_EQ(got[i].align, want[i].align) << what << " stop " << i;
  }
  for (std::size_t i = want.size(); i < got.size(); ++i) EXPECT_EQ(got[i].x, 0) << what << " stop " << i;
}

TEST(TabLineRules, ListForm) {
  // the beam's deflection table: centred at 28, 40, 55, 69 characters, right at 72; 7 px a
  // character: 196, 280, 385, 483, 504
  ExpectStops(Decode("!1028,1040,1055,1069,-72", 7.0f),
              {{196, TabCenter}, {280, TabCenter}, {385, TabCenter}, {483, TabCenter}, {504, TabRight}},
              "deflection table");
  // 6.72 px: 10 -> 67.2 -> 67, 20 -> 134.4 -> 134, 30 -> 201.6 -> 202
  ExpectStops(Decode("!10,-20,1030", 6.72f), {{67, TabLeft}, {134, TabRight}, {202, TabCenter}}, "6.72");
  // halves to even: 5 x 6.5 = 32.5 -> 32; 3 x 6.5 = 19.5 -> 20; 7 x 6.5 = 45.5 -> 46
  ExpectStops(Decode("!5,3,-7", 6.5f), {{32, TabLeft}, {20, TabLeft}, {46, TabRight}}, "halves");
  // 1000 is still a left stop; 1001 the first centred one; 0 and -0 left at 0
  ExpectStops(Decode("!1000,1001,0,-0", 1.0f), {{1000, TabLeft}, {1, TabCenter}, {0, TabLeft}, {0, TabLeft}},
              "bounds");
  // blanks are removed inside a field; an empty or invalid field gives a stop at 0
  ExpectStops(Decode("! 1 2 ,,- 5,3", 2.0f), {{24, TabLeft}, {0, TabLeft}, {10, TabRight}, {6, TabLeft}}, "blanks");
}

TEST(TabLineRules, BareListZeroesPositionsAndKeepsAlignments) {
  TArrayTabs before{};
  before[0] = {70, TabRight};
  before[4] = {300, TabCenter};
  for (const std::string line : {"!", "!  "}) {
    const std::vector<Stop> got = Decode(line, 7.0f, before);
    for (const Stop& s : got) EXPECT_EQ(s.x, 0) << line;
    EXPECT_EQ(got[0].align, TabRight) << line;
    EXPECT_EQ(got[4].align, TabCenter) << line;
  }
  // a shorter list leaves the later stops at 0 with their old alignment
  const std::vector<Stop> got = Decode("!10", 7.0f, before);
  EXPECT_EQ(got[0].x, 70);
  EXPECT_EQ(got[0].align, TabLeft);
  EXPECT_EQ(got[4].x, 0);
  EXPECT_EQ(got[4].align, TabCenter);
}

TEST(TabLineRules, TwentyOneStopsAndNoMore) {
  std::string line = "!";
  for (int i = 1; i <= 22; ++i) line += std::to_string(i) + (i < 22 ? "," : "");
  TArrayTabs tabs{};
  const TTabDecode d = DecodeSheetTabLine(ToU32(line), 1.0f, tabs);
  // stops 0 to 20 keep the positions decoded before the 22nd field
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(tabs[static_cast<std::size_t>(i)].TabX, i + 1);
  EXPECT_EQ(d.fieldsIgnored, 1);
}

TEST(TabLineRules, RulerForm) {
  // the "#" is column 0: the character at index i stands i characters along
  ExpectStops(Decode("#   >     <", 7.0f), {{28, TabLeft}, {70, TabRight}}, "ruler");
  // typed under the text it aligns: ">" under the "6" of "Span    6.00" (column 8)
  ExpectStops(Decode("#       >", 7.0f), {{56, TabLeft}}, "under text");
  // other characters only take up columns; halves to even at 6.5 px
  ExpectStops(Decode("#ab>c<>", 6.5f), {{20, TabLeft}, {32, TabRight}, {39, TabLeft}}, "halves");
  ExpectStops(Decode("#", 7.0f), {}, "bare ruler");
}

TEST(TabLineRules, CompactForm) {
  // "€" + chr(42) + chr(150): left at 10 characters, right at 22 (150 is the en dash in
  // Windows-1252, U+2013 in memory)
  ExpectStops(Decode("\xE2\x82\xAC*\xE2\x80\x93", 7.0f), {{70, TabLeft}, {154, TabRight}}, "compact");
  // " " (32) is a left stop at 0; chr(128) ("€") a left stop at 96; chr(255) ("ÿ") right at 127
  ExpectStops(Decode("\xE2\x82\xAC \xE2\x82\xAC\xC3\xBF", 1.0f), {{0, TabLeft}, {96, TabLeft}, {127, TabRight}},
              "codes");
  // characters 2 to 21 give stops 0 to 19; a 21st code is not read and stop 20 stays at 0
  std::string line = "\xE2\x82\xAC";
  for (int i = 0; i < 21; ++i) line += "A";  // 65 -> left at 33
  const std::vector<Stop> got = Decode(line, 1.0f);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)].x, 33) << i;
  EXPECT_EQ(got[20].x, 0);
}

TEST(TabLineRules, PaneListForm) {
  TArrayTabs tabs{};
  DecodePaneTabLine(ToU32("!10,-20,1030"), 7, tabs);
  EXPECT_EQ(tabs[0].TabX, 70);
  EXPECT_EQ(tabs[1].TabX, 140);
  EXPECT_EQ(tabs[1].TabAlign, TabRight);
  EXPECT_EQ(tabs[2].TabX, 210);
  EXPECT_EQ(tabs[2].TabAlign, TabCenter);
  // rulers and compact lines define no stops in the pane
  DecodePaneTabLine(ToU32("#  >"), 7, tabs);
  EXPECT_EQ(tabs[0].TabX, 70);
}

}  // namespace
