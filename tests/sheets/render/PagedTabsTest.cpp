// A printed sheet paints one page at a time; the tab lines before a page set the stops its
// lines are drawn with. Walking on from the page before must give every page the stops the
// walk from the start of the sheet gives, pages that share a cut line included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EachRow.h"
#include "PaintedSheet.h"

namespace {

// 300 lines: a tab line every 37 (alternating stops), list lines between them.
std::vector<std::string> TabbedLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) {
    if (i % 37 == 0)
      lines.push_back(i % 74 == 0 ? "!2,8" : "!20,2");
    else
      lines.push_back("<!>ab" + std::to_string(i) + "<!>cd");
  }
  return lines;
}

std::vector<std::string> PaintPage(painted::Sheet& s, std::size_t first, std::size_t end, TTabsBefore* resume) {
  s.canvas.calls.clear();
  TSheetRenderer r(s.canvas, s.params, s.layout, s.tabs);
  r.PaintRange(s.lines, first, end, 0, s.layout.baselines[first], resume);
  return s.canvas.calls;
}

TEST(PagedTabs, EachPageIsDrawnWithTheStopsOfTheWalkFromTheStart) {
  painted::Sheet s;
  s.Layout(TabbedLines());
  // Pages of 40 lines, and pages that begin on the line the page before ended with (a line
  // cut between two pages), and a page that starts on a tab line.
  const std::vector<std::pair<std::size_t, std::size_t>> pages = {
      {0, 40}, {40, 80}, {79, 120}, {119, 148}, {148, 200}, {200, 201}, {201, 260}, {259, 300}};
  TTabsBefore resume;
  // Pages in order: each resumes from the stops the page before left.
  txtest::EachRow(pages, [&](const std::pair<std::size_t, std::size_t>& page) {
    const auto [first, end] = page;
    const std::vector<std::string> walked = PaintPage(s, first, end, nullptr);
    const std::vector<std::string> resumed = PaintPage(s, first, end, &resume);
    ASSERT_FALSE(walked.empty()) << "page " << first << ".." << end;
    EXPECT_EQ(resumed, walked) << "page " << first << ".." << end;
  });
}

}  // namespace
