// Cutting a laid-out sheet into pages.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "sheets/print/PagePlan.h"

namespace {

// n lines of height h each: their tops.
std::vector<int> Tops(std::size_t n, int h) {
  std::vector<int> t;
  for (std::size_t i = 0; i < n; ++i) t.push_back(static_cast<int>(i) * h);
  return t;
}

std::vector<std::pair<std::size_t, std::size_t>> Ranges(const std::vector<TPageSlice>& pages) {
  std::vector<std::pair<std::size_t, std::size_t>> r;
  for (const TPageSlice& p : pages) r.emplace_back(p.first, p.end);
  return r;
}

const std::string Keep3 = std::string("\x1F\x03") + "Table head";
const std::string PageBreak = "\x1F\xC3\xBE";  // #31 + "þ"

TEST(PagePlanTest, PagesEndBetweenLines) {
  // 10 lines of 10 pixels, 35 pixels a page: 3 whole lines a page.
  const std::vector<std::string> lines(10, "text");
  const auto pages = PlanPages(Tops(10, 10), 100, lines, 35);
  EXPECT_EQ(Ranges(pages), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {3, 6}, {6, 9}, {9, 10}}));
  EXPECT_EQ(pages[1].top, 30);
  EXPECT_EQ(pages[1].bottom, 60);
  EXPECT_EQ(pages[3].bottom, 100);
}

TEST(PagePlanTest, AWrappedLineIsNeverSplit) {
  // line 2 wraps to 3 rows (30 pixels): it does not fit below lines 0 and 1 on a 40 pixel page
  const std::vector<int> tops{0, 10, 20, 50, 60};
  const std::vector<std::string> lines(5, "text");
  const auto pages = PlanPages(tops, 70, lines, 40);
  EXPECT_EQ(Ranges(pages), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {2, 4}, {4, 5}}));
}

TEST(PagePlanTest, KeepTogetherBlocksAndPageBreaks) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int body;
    std::vector<std::pair<std::size_t, std::size_t>> pages;
  };
  const Case cases[] = {
      // a block of 3 starting at line 2 would end below the page: it moves whole
      {"block moves", {"a", "b", Keep3, "r1", "r2", "c"}, 40, {{0, 2}, {2, 6}}},
      // the same block at the top fits where it is
      {"block fits", {Keep3, "r1", "r2", "c", "d"}, 40, {{0, 4}, {4, 5}}},
      // a block taller than a page runs line by line
      {"block too tall", {std::string("\x1F\x06") + "x", "1", "2", "3", "4", "5"}, 40, {{0, 4}, {4, 6}}},
      // a page-break line ends the page after it
      {"page break", {"a", PageBreak, "b", "c"}, 100, {{0, 2}, {2, 4}}},
      {"break at end", {"a", PageBreak}, 100, {{0, 2}}},
      // a break never makes a page with nothing of the sheet on it
      {"break first", {PageBreak, "a", "b"}, 100, {{0, 3}}},
      {"two breaks in a row", {"a", PageBreak, PageBreak, "b"}, 100, {{0, 2}, {2, 4}}},
      {"break, blank, break", {"a", PageBreak, "", PageBreak, "b"}, 100, {{0, 2}, {2, 5}}},
      {"break then blanks", {"a", PageBreak, "", ""}, 100, {{0, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Ranges(PlanPages(Tops(c.lines.size(), 10), static_cast<int>(c.lines.size()) * 10, c.lines, c.body)),
              c.pages);
  }
}

TEST(PagePlanTest, ALineTallerThanAPageStandsAlone) {
  const std::vector<int> tops{0, 10, 110};
  const std::vector<std::string> lines(3, "x");
  EXPECT_EQ(Ranges(PlanPages(tops, 120, lines, 50)),
            (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {1, 2}, {2, 3}}));
  EXPECT_EQ(PlanPages({}, 0, {}, 50).size(), 1u);  // an empty sheet prints one page
}

// A wrapped line taller than a page goes on from page to page, each page ending between two
// of its rows, never through one.
TEST(PagePlanTest, ALineTallerThanAPageGoesOnBetweenItsRows) {
  // line 1: 12 rows of 10 pixels from y 10 (rows may end at 20, 30, ... 120); pages of 50
  const std::vector<int> tops{0, 10, 130}, lineFeet{10, 130, 140};
  std::vector<std::vector<int>> cuts(3);
  for (int y = 20; y <= 120; y += 10) cuts[1].push_back(y);
  const std::vector<std::string> lines{"a", "<@>long note", "c"};
  const auto pages = PlanPageExtents(tops, lineFeet, lines, 50, cuts);
  // it starts below "a" and goes on twice: page 1 ends at 50, page 2 at 100
  EXPECT_EQ(Ranges(pages), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {1, 2}, {1, 3}}));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_TRUE(pages[0].cut);
  EXPECT_EQ(pages[0].top, 0);
  EXPECT_EQ(pages[0].bottom, 50);
  EXPECT_TRUE(pages[1].cut);
  EXPECT_EQ(pages[1].top, 50);
  EXPECT_EQ(pages[1].bottom, 100);
  EXPECT_FALSE(pages[2].cut);
  EXPECT_EQ(pages[2].top, 100);
  for (const TPageSlice& p : pages) EXPECT_LE(p.bottom - p.top, 50);
  // without places to cut, the line stands alone as before
  EXPECT_EQ(Ranges(PlanPageExtents(tops, lineFeet, lines, 50)),
            (std::vector<std::pair<std::size_t, std::size_t>>{{0, 1}, {1, 2}, {2, 3}}));
}

// A kept block taller than a page runs line by line wherever it starts: its first line goes to
// the next page when the room left on this one does not hold it, as any line does. The oracle:
// every line that is no taller than a page stands whole inside the room of the one page it is
// on; a line taller than a page is cut only between its rows; every line is on a page, in order.
TEST(PagePlanTest, AKeptBlockTallerThanAPageNeverRunsOffThePageFoot) {
  // the shape: three lines, then a block of six opening at the page's foot
  {
    const std::vector<std::string> lines{"a", "b", "c", std::string("\x1F\x06") + "Beam web: check", "1", "2", "3", "4", "5"};
    const auto pages = PlanPages(Tops(lines.size(), 10), 90, lines, 35);
    EXPECT_EQ(Ranges(pages), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {3, 6}, {6, 9}}));
  }
  unsigned seed = 104;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int sheet = 0; sheet < 300; ++sheet) {
    SCOPED_TRACE("sheet " + std::to_string(sheet));
    const int body = 40 + static_cast<int>(next(80));
    const std::size_t n = 5 + next(40);
    std::vector<std::string> lines;
    std::vector<int> tops, lineFeet;
    std::vector<std::vector<int>> cuts;
    int y = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // a keep mark of up to 30 lines now and then; lines of one to fourteen rows of 10
      const bool keep = next(5) == 0;
      lines.push_back(keep ? std::string{'\x1F', static_cast<char>(2 + next(29))} + "kept" : "line");
      const int rows = next(6) == 0 ? 1 + static_cast<int>(next(14)) : 1;
      tops.push_back(y);
      cuts.emplace_back();
      for (int r = 1; r < rows; ++r) cuts.back().push_back(y + 10 * r);
      y += 10 * rows;
      lineFeet.push_back(y);
    }
    const auto pages = PlanPageExtents(tops, lineFeet, lines, body, cuts);
    std::size_t expected = 0;
    for (const TPageSlice& p : pages) {
      for (std::size_t k = p.first; k < p.end; ++k) {
        if (k < expected) continue;  // the line going on from the page before
        EXPECT_EQ(k, expected) << "line " << k << " is on no page";
        expected = k + 1;
        if (lineFeet[k] - tops[k] > body) continue;  // taller than a page: cut between its rows
        EXPECT_GE(tops[k], p.top) << "line " << k;
        EXPECT_LE(lineFeet[k], p.top + body) << "line " << k << " runs past the foot of its page";
      }
    }
    EXPECT_EQ(expected, n);
  }
}

// Lines whose ink reaches below the next line's top (descenders, subscripts): a page holds
// only the lines whose ink fits it whole, and each line stands on one page only.
TEST(PagePlanTest, AMarginOfInkBelowTheLastLineStaysOnThePage) {
  // line i: top 10 i, ink down to 10 i + 13; 30 pixels a page: two lines (the third's ink
  // would end at 33), where lines measured top to top would have given three
  std::vector<int> tops, lineFeet;
  for (int i = 0; i < 5; ++i) {
    tops.push_back(10 * i);
    lineFeet.push_back(10 * i + 13);
  }
  const std::vector<std::string> lines(5, "text");
  const auto pages = PlanPageExtents(tops, lineFeet, lines, 30);
  EXPECT_EQ(Ranges(pages), (std::vector<std::pair<std::size_t, std::size_t>>{{0, 2}, {2, 4}, {4, 5}}));
  for (const TPageSlice& p : pages) EXPECT_LE(p.bottom - p.top, 30);
  EXPECT_EQ(pages[1].top, 20);
  EXPECT_EQ(pages[1].bottom, 43);
}

struct HeadingCase {
  const char* what;
  std::vector<std::string> lines;
  std::vector<int> tops, lineFeet;
  int body;
  std::vector<std::pair<std::size_t, std::size_t>> pages;
};

const HeadingCase kHeadingCases[] = {
      // "Bending" would end page 1 with its text on page 2: it goes to page 2
      {"heading moves", {"a", "b", "<e>Bending", "c", "d"}, {0, 10, 20, 30, 40}, {10, 20, 30, 40, 50}, 30,
       {{0, 2}, {2, 5}}},
      // so does a heading longer than 48 characters
      {"long heading moves",
       {"a", "b", "<h>Baseplate calculation <n> (considering axial load only)", "c", "d"},
       {0, 10, 20, 30, 40},
       {10, 20, 30, 40, 50},
       30,
       {{0, 2}, {2, 5}}},
      // a tab line and a blank line after the heading move with it
      {"with its tab line", {"a", "<e>Shear", "", "!10,20", "c"}, {0, 10, 20, 24, 24}, {10, 20, 24, 24, 34}, 30,
       {{0, 1}, {1, 5}}},
      // two headings in a row move together
      {"two headings", {"a", "<s>Steel beam", "<e>Bending", "c"}, {0, 10, 20, 30}, {10, 20, 30, 40}, 30,
       {{0, 1}, {1, 4}}},
      // a heading that heads its page stays: moving it would leave the page empty
      {"heading at the top", {"<e>Bending", "b", "c"}, {0, 10, 20}, {10, 20, 30}, 20, {{0, 2}, {2, 3}}},
      // a bearing's heading kept with its working, its keep starting inside the "Bearings"
      // block: the two blocks stay together and move as one (before, the bearing's heading
      // ended page 1 and its reaction began page 2)
      {"bearing heading inside the bearings block",
       {"a", "b", "c", "\x1F\x05<h>Bearings<->  ", "", "Stiff bearing length b1 = 26.2 mm", "",
        "\x1F\x05<e>R1: 440 x 215 x 225h mm padstone", "", "Factored reaction = 61.35 kN", "", "Area = 0.09 m2"},
       {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110},
       {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120},
       90,
       {{0, 3}, {3, 12}}},
      // the same where both blocks would not fit on one page: each block stays whole, the
      // bearing's heading opening page 2 with its working
      {"bearing heading ends a kept block",
       {"a", "\x1F\x05<h>Bearings<->  ", "", "Stiff bearing length b1 = 26.2 mm", "",
        "\x1F\x05<e>R1: 440 x 215 x 225h mm padstone", "", "Factored reaction = 61.35 kN", "", "Area = 0.09 m2"},
       {0, 10, 20, 30, 40, 50, 60, 70, 80, 90},
       {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
       70,
       {{0, 5}, {5, 10}}},
      // a heading with no keep of its own at the end of a kept block
      {"heading at the end of a block",
       {"a", "b", "\x1F\x03<h>Bearings", "", "<e>R2 as R1", "", "Factored reaction = 12.0 kN"},
       {0, 10, 20, 30, 40, 50, 60},
       {10, 20, 30, 40, 50, 60, 70},
       50,
       {{0, 2}, {2, 7}}},
      // a line in the emphasis font that says something is no heading
      {"a statement", {"a", "<e>fbc = 104.3 N/mm<2> FAIL", "c"}, {0, 10, 20}, {10, 20, 30}, 20, {{0, 2}, {2, 3}}},
};

class AHeadingIsNeverTheLastLineOfAPage : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(AHeadingIsNeverTheLastLineOfAPage, PagesAsPlanned) {
  const HeadingCase& c = GetParam();
  EXPECT_EQ(Ranges(PlanPageExtents(c.tops, c.lineFeet, c.lines, c.body)), c.pages);
}

INSTANTIATE_TEST_SUITE_P(PagePlanTest, AHeadingIsNeverTheLastLineOfAPage, ::testing::ValuesIn(kHeadingCases),
                         [](const ::testing::TestParamInfo<HeadingCase>& info) {
                           std::string name = info.param.what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(PagePlanTest, HeadingLines) {
  // headings of any length that stands on one row: a bearing's, a base plate's, a long
  // section name's
  for (const char* heading : {"<e>Bending", "<h>Bearings<->  ", "<s>Steel beam check:", "\x1F\x05<e>Bolting",
                              "\x1F\x05<e>R1: 440 x 215 x 225h mm padstone",
                              "<h>Baseplate calculation <n> (considering axial load only)",
                              "<e>SECTION SIZE<-> : <s>533 x 210 x 122 UB S355 (Universal Beam, restrained)"})
    EXPECT_TRUE(IsHeadingLine(heading)) << heading;
  for (const char* other :
       {"Bending", "<e>Span<!>5.00 m", "<e>fbc = 104.3", "<n>Note", "<e>", "",
        "<e>Member fails in bending and combined bending and shear and in deflection under the loads of the "
        "roof, the floor above and the plant on the flat roof"})
    EXPECT_FALSE(IsHeadingLine(other)) << other;
}

}  // namespace
