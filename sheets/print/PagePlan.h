#pragma once
// Cutting a laid-out sheet into pages: a page ends only between lines (so a wrapped line or
// a table row is never split), a "keep together" block that fits on a page starts a new
// page rather than being split, a page-break line starts a new page, and a heading is never
// left as the last line of a page with its text on the next.
#include <string>
#include <vector>

struct TPageSlice {
  std::size_t first = 0;  // the first line on the page
  std::size_t end = 0;    // one past the last
  int top = 0;            // sheet y of the page's top (the first line's top)
  int bottom = 0;         // sheet y of the lowest ink of the page's lines
  // The page ends inside its last line, between two of its rows, at bottom: the line goes on
  // on the next page, which starts at that height.
  bool cut = false;
};

// tops and bottoms: the extent of every line in sheet pixels, from above its tallest
// character to below its lowest (tops nondecreasing; a line that draws nothing may have
// bottom == top); lines: the sheet lines (UTF-8 markup) for their keep, break and heading
// marks; bodyHeight: the room for lines on one page; rowCuts: for a line of several rows, the
// sheet y between each two of its rows (ascending). Every line stands whole on exactly one
// page unless it is taller than a page by itself: such a line goes on from page to page,
// each page ending between two of its rows. A page-break line ends a page only when the
// page holds something of the sheet, so no page stands empty. At least one page, also for
// no lines.
std::vector<TPageSlice> PlanPageExtents(const std::vector<int>& tops, const std::vector<int>& bottoms,
                                        const std::vector<std::string>& lines, int bodyHeight,
                                        const std::vector<std::vector<int>>& rowCuts = {});

// The same for lines that each reach down to the next line's top (the last to sheetBottom).
std::vector<TPageSlice> PlanPages(const std::vector<int>& tops, int sheetBottom, const std::vector<std::string>& lines,
                                  int bodyHeight);

// A section heading: a line that starts (after its line code) with the section or subhead
// font tag, or with the emphasis tag and holds nothing after its emphasised text but
// tags, a colon or blanks. A heading belongs with the line after it.
bool IsHeadingLine(const std::string& line);
