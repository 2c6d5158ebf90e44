// Cutting a laid-out sheet into pages.
#include <gtest/gtest.h>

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

}  // namespace
