#pragma once
// Cutting a laid-out sheet into pages: a page ends only between lines (so a wrapped line or
// a table row is never split), a "keep together" block that fits on a page starts a new
// page rather than being split, and a page-break line starts a new page.
#include <string>
#include <vector>

struct TPageSlice {
  std::size_t first = 0;  // the first line on the page
  std::size_t end = 0;    // one past the last
  int top = 0;            // sheet y of the page's top (the first line's top)
  int bottom = 0;         // sheet y where the next page starts
};

// tops: the top of every line in sheet pixels (nondecreasing); sheetBottom: the bottom of
// the last line; lines: the sheet lines (UTF-8 markup) for their keep and break codes;
// bodyHeight: the room for lines on one page. At least one page, also for no lines.
std::vector<TPageSlice> PlanPages(const std::vector<int>& tops, int sheetBottom, const std::vector<std::string>& lines,
                                  int bodyHeight);
