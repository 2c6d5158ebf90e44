// Decoding the three forms of tab-definition line.
#include <gtest/gtest.h>

#include "sheets/SymbolFont.h"
#include "sheets/TabLines.h"
#include "sheets/U32Text.h"

namespace {

struct Stop {
  int x;
  TTabAlign align;
};

void ExpectStops(const TArrayTabs& tabs, std::initializer_list<Stop> stops) {
  std::size_t i = 0;
  for (const Stop& s : stops) {
    EXPECT_EQ(tabs[i].TabX, s.x) << "stop " << i;
    EXPECT_EQ(tabs[i].TabAlign, s.align) << "stop " << i;
    ++i;
  }
  for (; i < tabs.size(); ++i) EXPECT_EQ(tabs[i].TabX, 0) << "stop " << i;
}

TEST(TabLinesTest, ListForm) {
  TArrayTabs tabs{};
  // 10 x 6.72 = 67.2 -> 67; 20 x 6.72 = 134.4 -> 134; 30 x 6.72 = 201.6 -> 202
  DecodeSheetTabLine(ToU32("!10,-20,1030"), 6.72f, tabs);
  ExpectStops(tabs, {{67, TabLeft}, {134, TabRight}, {202, TabCenter}});
  // halves to even: 5 x 6.5 = 32.5 -> 32; 3 x 6.5 = 19.5 -> 20
  DecodeSheetTabLine(ToU32("!5,3"), 6.5f, tabs);
  ExpectStops(tabs, {{32, TabLeft}, {20, TabLeft}});
  // 1001 is centred at 1 character; 1000 is a left stop at 1000
  DecodeSheetTabLine(ToU32("!1001,1000"), 1.0f, tabs);
  ExpectStops(tabs, {{1, TabCenter}, {1000, TabLeft}});
  // an empty field is a stop at 0, blanks inside fields are removed
  DecodeSheetTabLine(ToU32("!4,,1 2"), 2.0f, tabs);
  ExpectStops(tabs, {{8, TabLeft}, {0, TabLeft}, {24, TabLeft}});
}

TEST(TabLinesTest, BangAloneZeroesPositionsAndKeepsAlignments) {
  TArrayTabs tabs{};
  DecodeSheetTabLine(ToU32("!-10,1020"), 1.0f, tabs);
  DecodeSheetTabLine(ToU32("!"), 1.0f, tabs);
  ExpectStops(tabs, {{0, TabRight}, {0, TabCenter}});
  DecodeSheetTabLine(ToU32("!  "), 1.0f, tabs);
  ExpectStops(tabs, {{0, TabRight}, {0, TabCenter}});
}

TEST(TabLinesTest, MoreThanTwentyOneFieldsFillTheStopsAndReportTheRest) {
  TArrayTabs tabs{};
  std::string line = "!";
  for (int i = 1; i <= 23; ++i) line += std::to_string(i) + (i < 23 ? "," : "");
  const TTabDecode d = DecodeSheetTabLine(ToU32(line), 1.0f, tabs);
  EXPECT_EQ(d.fieldsIgnored, 2);
  EXPECT_EQ(tabs[0].TabX, 1);
  EXPECT_EQ(tabs[20].TabX, 21);
}

TEST(TabLinesTest, RulerForm) {
  TArrayTabs tabs{};
  // "#" stands in column 0: ">" at index 4 is a left stop 4 characters along, "<" at
  // index 10 a right stop at 10.
  DecodeSheetTabLine(ToU32("#   >     <"), 7.0f, tabs);
  ExpectStops(tabs, {{28, TabLeft}, {70, TabRight}});
}

TEST(TabLinesTest, CompactFormReadsWindows1252Codes) {
  TArrayTabs tabs{};
  // chr(42) = "*": left stop at 10; chr(150) is the en dash in Windows-1252: right at 22;
  // chr(20) leaves its stop at 0
  DecodeSheetTabLine(ToU32("\u20ac*\u2013\x14 "), 1.0f, tabs);
  ExpectStops(tabs, {{10, TabLeft}, {22, TabRight}, {0, TabLeft}, {0, TabLeft}});
  EXPECT_EQ(SheetTabLineKind(ToU32("\u20acabc")), TTabLineKind::Compact);
  EXPECT_EQ(SheetTabLineKind(ToU32("!Warning")), TTabLineKind::None);
  EXPECT_EQ(SheetTabLineKind(ToU32("# 3 bolts")), TTabLineKind::Ruler);
}

TEST(TabLinesTest, PaneListFormOnly) {
  TArrayTabs tabs{};
  DecodePaneTabLine(ToU32("!5,-20"), 7, tabs);
  ExpectStops(tabs, {{35, TabLeft}, {140, TabRight}});
  DecodePaneTabLine(ToU32("#   >"), 7, tabs);  // rulers define nothing in the pane
  ExpectStops(tabs, {{35, TabLeft}, {140, TabRight}});
  DecodePaneTabLine(ToU32("!"), 7, tabs);  // nor does "!" alone
  ExpectStops(tabs, {{35, TabLeft}, {140, TabRight}});
}

TEST(SymbolFontTest, LettersAndSymbolsMapToUnicode) {
  EXPECT_EQ(SymbolToUnicode(U's'), U'\u03c3');
  EXPECT_EQ(SymbolToUnicode(U'a'), U'\u03b1');
  EXPECT_EQ(SymbolToUnicode(U'b'), U'\u03b2');
  EXPECT_EQ(SymbolToUnicode(U'B'), U'\u0392');
  EXPECT_EQ(SymbolToUnicode(U'D'), U'\u0394');
  EXPECT_EQ(SymbolToUnicode(U'f'), U'\u03c6');
  EXPECT_EQ(SymbolToUnicode(U'\u00ac'), U'\u2190');  // 0xAC
  EXPECT_EQ(SymbolToUnicode(U'\u00a3'), U'\u2264');  // 0xA3
  EXPECT_EQ(SymbolToUnicode(U'\u00b3'), U'\u2265');  // 0xB3
  EXPECT_EQ(SymbolToUnicode(U'\u00b1'), U'\u00b1');
  EXPECT_EQ(SymbolToUnicode(U'5'), U'5');
  EXPECT_EQ(SymbolToUnicode(U'\u4e00'), U'\u4e00');
  EXPECT_EQ(SymbolTextToUnicode(U"tm"), U"\u03c4\u03bc");
}

}  // namespace

namespace {

TEST(TabLinesTest, WidthOfAListLineIsItsLastStop) {
  EXPECT_EQ(ListTabLineWidth(ToU32("!10,-40")), 40);
  EXPECT_EQ(ListTabLineWidth(ToU32("!10,1062")), 62);  // centred at 62 characters, not 1062
  EXPECT_EQ(ListTabLineWidth(ToU32("!10,")), 0);
}

}  // namespace

// A tab stop typed far beyond any sheet line (a notes line "!" of the user's) stands at the
// farthest position, 1000 characters, in every form: never a wrapped integer, never a
// negative position.
TEST(TabLinesTest, HugeStopsStandAtTheFarthestPosition) {
  TArrayTabs tabs{};
  // 2147483647 is centred at 2147482647 characters, -2147483648 right-aligned at 2147483648
  // (beyond any int), 3000 centred at 2000: each at 1000 characters, 8000 pixels.
  DecodeSheetTabLine(ToU32("!2147483647,-2147483648,3000,1000"), 8.0f, tabs);
  ExpectStops(tabs, {{8000, TabCenter}, {8000, TabRight}, {8000, TabCenter}, {8000, TabLeft}});
  DecodePaneTabLine(ToU32("!2147483647,-2147483648"), 9, tabs);
  ExpectStops(tabs, {{9000, TabCenter}, {9000, TabRight}});
  for (const char* line : {"!2147483647", "!-2147483648", "!4,2147483000"})
    EXPECT_EQ(ListTabLineWidth(ToU32(line)), 1000) << line;
}

// On paper a table whose stops run past the page is drawn in: the widest column that starts at
// a left-aligned stop narrows (to the least width at most) and the stops after it move with it,
// so that every stop a field ends at stands within the room; the totals' line of right-aligned
// stops alone below the table takes the table's move, and a line that fits stays as it is.
// Characters of 1 pixel; room 60, least 20.
TEST(TabLinesTest, OnPaperAWideTableIsDrawnInByItsWidestTextColumn) {
  struct Case {
    const char* line;
    std::initializer_list<Stop> stops;
  };
  const Case table[] = {
      // a load table: the name column 4..100 narrowed by 50, so that the farthest stop, 110,
      // stands at 60
      {"!4,-100,-110,-100", {{4, TabLeft}, {50, TabRight}, {60, TabRight}, {50, TabRight}}},
      // its totals: right-aligned stops alone, at or past the narrowed column, take the move
      {"!-100,-110", {{50, TabRight}, {60, TabRight}}},
      // and the lines after it, until a line fits
      {"!-110", {{60, TabRight}}},
      {"!-50", {{50, TabRight}}},
      {"!-110", {{110, TabRight}}},
      // the widest of two text columns narrows; never below the least width
      {"!4,10,-70", {{4, TabLeft}, {10, TabLeft}, {60, TabRight}}},
      {"!4,-30,-150", {{4, TabLeft}, {24, TabRight}, {144, TabRight}}},
      // left-aligned stops past the room alone are not drawn in (their text goes on to the next row)
      {"!20,110,130", {{20, TabLeft}, {110, TabLeft}, {130, TabLeft}}},
      // a table that fits stays as it is
      {"!4,-40,-60", {{4, TabLeft}, {40, TabRight}, {60, TabRight}}},
  };
  TArrayTabs tabs{};
  TStopsDrawnIn drawnIn;
  for (const Case& c : table) {
    SCOPED_TRACE(c.line);
    const TTabDecode decoded = DecodeSheetTabLine(ToU32(c.line), 1.0f, tabs);
    DrawStopsIn(tabs, decoded, 60, 20, drawnIn);
    ExpectStops(tabs, c.stops);
  }
}
