#include "sheets/print/PagePlan.h"

#include <algorithm>

#include "sheets/SheetMarkup.h"
#include "sheets/U32Text.h"

namespace {

bool IsPageBreak(const std::u32string& t) { return t.size() == 2 && t[0] == lcKeep && t[1] == lcPageBreakMark; }

// The number of lines kept together from this line on (1: none).
std::size_t KeepCount(const std::u32string& t) {
  if (t.size() >= 2 && t[0] == lcKeep && !IsPageBreak(t)) return std::max<std::size_t>(1, t[1]);
  return 1;
}

}  // namespace

std::vector<TPageSlice> PlanPages(const std::vector<int>& tops, int sheetBottom, const std::vector<std::string>& lines,
                                  int bodyHeight) {
  const std::size_t n = std::min(tops.size(), lines.size());
  bodyHeight = std::max(bodyHeight, 1);
  auto topOf = [&](std::size_t i) { return i < n ? tops[i] : std::max(sheetBottom, n ? tops[n - 1] : 0); };
  std::vector<TPageSlice> pages;
  TPageSlice page{0, 0, n ? tops[0] : 0, 0};
  auto close = [&](std::size_t at) {
    page.end = at;
    page.bottom = topOf(at);
    pages.push_back(page);
    page = TPageSlice{at, at, topOf(at), 0};
  };
  std::size_t i = 0;
  while (i < n) {
    const std::u32string t = ToU32(lines[i]);
    if (IsPageBreak(t)) {
      close(i + 1);
      ++i;
      continue;
    }
    const std::size_t block = std::min(KeepCount(t), n - i);
    const bool pageHasLines = i > page.first;
    // a block that fits on a page is never split: it starts a new page when it would be
    if (block > 1 && topOf(i + block) - topOf(i) <= bodyHeight) {
      if (pageHasLines && topOf(i + block) - page.top > bodyHeight) {
        close(i);
        continue;
      }
      i += block;
      continue;
    }
    // one line (or a block taller than a page, line by line); a line taller than a page
    // stands alone on its page
    if (pageHasLines && topOf(i + 1) - page.top > bodyHeight) {
      close(i);
      continue;
    }
    ++i;
  }
  if (page.first < n || pages.empty()) close(n);
  return pages;
}
