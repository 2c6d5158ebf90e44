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

// A line that prints something (not a hidden, tab or empty line).
bool Prints(const std::u32string& t) {
  // looked at in place: a long paragraph is not copied to see whether it prints
  std::u32string_view s = t;
  if (!s.empty() && s[0] == lcHidden) return false;
  if (!s.empty() && s[0] == lcPlain) s.remove_prefix(1);
  if (!s.empty() && (s[0] == lcKeep || s[0] == lcFormFeed)) s.remove_prefix(std::min<std::size_t>(2, s.size()));
  if (s.empty() || s[0] == U'!' || s[0] == U'#' || s[0] == lcCompactTabs) return false;
  if (s[0] >= 21 && s[0] <= 25) return false;
  if (s[0] == 14 || s[0] == 15 || (s[0] >= 16 && s[0] <= 18)) return true;
  // the plain form is built only for a line that shows at most a carriage return
  return !NoteLineShowsNothing(s) || !NoteLineDisplay(s).empty();
}

}  // namespace

bool IsHeadingLine(const std::string& line) {
  std::u32string t = ToU32(line);
  if (!t.empty() && t[0] == lcPlain) t.erase(0, 1);
  if (!t.empty() && (t[0] == lcKeep || t[0] == lcFormFeed)) t.erase(0, std::min<std::size_t>(2, t.size()));
  if (t.size() < 4 || t[0] != U'<' || t[2] != U'>') return false;
  const char32_t font = t[1];
  if (font != U's' && font != U'h' && font != U'e') return false;
  if (t.find(U"<!>") != std::u32string::npos || t.find(U'=') != std::u32string::npos) return false;
  std::u32string plain = NoteLineDisplay(std::u32string_view(t));
  while (!plain.empty() && (plain.back() == U' ' || plain.back() == U':')) plain.pop_back();
  // a heading stands on one row; a longer line in the heading fonts is a statement
  return !plain.empty() && plain.size() <= 120;
}

std::vector<TPageSlice> PlanPageExtents(const std::vector<int>& tops, const std::vector<int>& bottoms,
                                        const std::vector<std::string>& lines, int bodyHeight,
                                        const std::vector<std::vector<int>>& rowCuts) {
  const std::size_t n = std::min({tops.size(), bottoms.size(), lines.size()});
  bodyHeight = std::max(bodyHeight, 1);
  std::vector<std::u32string> text;
  text.reserve(n);
  for (std::size_t i = 0; i < n; ++i) text.push_back(ToU32(lines[i]));
  // the lowest ink of lines from..to-1
  auto lowest = [&](std::size_t from, std::size_t to) {
    int b = from < n ? tops[from] : 0;
    for (std::size_t k = from; k < to && k < n; ++k) b = std::max({b, bottoms[k], tops[k]});
    return b;
  };
  std::vector<TPageSlice> pages;
  TPageSlice page{0, 0, n ? tops[0] : 0, n ? tops[0] : 0};
  int pageLow = page.top;  // the lowest ink so far on the page
  // where a line or a kept block starts: a page may end before such a line only
  std::vector<bool> unitStart(n, false);
  auto close = [&](std::size_t at) {
    page.end = at;
    page.bottom = pageLow;
    pages.push_back(page);
    const int top = at < n ? tops[at] : pageLow;
    page = TPageSlice{at, at, top, top};
    pageLow = top;
  };
  // The index of the last printing line before at on the page, or n when there is none.
  auto lastPrinting = [&](std::size_t at) {
    for (std::size_t k = at; k > page.first; --k)
      if (Prints(text[k - 1])) return k - 1;
    return n;
  };
  // Something of the sheet stands on the page: a line that prints, or a picture's room.
  auto pageHasContent = [&](std::size_t at) {
    if (page.first < at && page.first < n && tops[page.first] < page.top) return true;  // a line going on
    for (std::size_t k = page.first; k < at && k < n; ++k) {
      if (IsPageBreak(text[k])) continue;
      if (Prints(text[k])) return true;
      if (text[k].size() == 2 && text[k][0] == lcKeep && bottoms[k] > tops[k]) return true;
    }
    return false;
  };
  // The lines kept together from line at on. A keep block that starts inside another (a
  // bearing's heading inside the "Bearings" block) stretches it to its own end while the
  // whole fits on a page; otherwise the outer block ends where the inner one starts, so
  // each stays whole.
  auto KeptBlock = [&](std::size_t at) {
    std::size_t end = at + std::min(KeepCount(text[at]), n - at);
    for (std::size_t k = at + 1; k < end; ++k) {
      const std::size_t further = k + std::min(KeepCount(text[k]), n - k);
      if (further <= end) continue;
      if (lowest(at, further) - tops[at] > bodyHeight) return k - at;
      end = further;
    }
    return end - at;
  };
  // The first line of the unit (a line or a kept block) that holds line k.
  auto unitOf = [&](std::size_t k) {
    while (k > page.first && !unitStart[k]) --k;
    return k;
  };
  std::size_t i = 0;
  while (i < n) {
    if (IsPageBreak(text[i])) {
      // a break on a page with nothing on it yet makes no empty page
      if (pageHasContent(i)) close(i + 1);
      ++i;
      continue;
    }
    const std::size_t block = KeptBlock(i);
    const bool pageHasLines = i > page.first;
    const int blockLow = lowest(i, i + block);
    const bool blockFits = blockLow - tops[i] <= bodyHeight;
    // a block taller than a page runs line by line: what must stand on this page is its
    // first line
    const int unitLow = blockFits ? blockLow : lowest(i, i + 1);
    const bool lineFits = unitLow - tops[i] <= bodyHeight;
    // a line taller than a page that can end this page between two of its rows starts here
    const bool goesOn = !lineFits && i < rowCuts.size() &&
                        std::any_of(rowCuts[i].begin(), rowCuts[i].end(),
                                    [&](int c) { return c > page.top && c - page.top <= bodyHeight; });
    // a block that fits on a page is never split; one line taller than a page stands alone
    if (pageHasLines && !goesOn && unitLow - page.top > bodyHeight) {
      // headings go with what follows them, unless they would leave their page empty
      std::size_t cut = i;
      // (a heading that ends a kept block takes the block with it)
      for (std::size_t head = lastPrinting(cut); head != n && IsHeadingLine(lines[head]); head = lastPrinting(cut))
        cut = unitOf(head);
      if (cut < i && lastPrinting(cut) != n) {
        pageLow = lowest(page.first, cut);
        close(cut);
        continue;
      }
      close(i);
      continue;
    }
    unitStart[i] = true;
    if (blockFits) {
      pageLow = std::max(pageLow, blockLow);
      i += block;
      continue;
    }
    // a block taller than a page runs line by line; a line taller than the room left goes
    // on on the next page from between two of its rows
    if (i < rowCuts.size()) {
      for (;;) {
        const int low = std::max(bottoms[i], tops[i]);
        if (low - page.top <= bodyHeight) break;
        // the lowest cut on the page above the line's end, found by halving: a line of many
        // pages is not searched whole again for each of them
        const std::vector<int>& cuts = rowCuts[i];
        const auto above = std::upper_bound(cuts.begin(), cuts.end(), std::min(page.top + bodyHeight, low - 1));
        const int cutAt = above == cuts.begin() || *(above - 1) <= page.top ? 0 : *(above - 1);
        if (cutAt == 0) break;
        page.end = i + 1;
        page.bottom = cutAt;
        page.cut = true;
        pages.push_back(page);
        page = TPageSlice{i, i, cutAt, cutAt};
        pageLow = cutAt;
      }
    }
    pageLow = std::max(pageLow, lowest(i, i + 1));
    ++i;
  }
  // lines that print nothing at all (page breaks, blanks, tab lines) make no page: a sheet
  // without lines is a page of its heading only, asked for as such
  if (pages.empty() && n > 0 && !pageHasContent(n)) return pages;
  if (page.first < n || pages.empty()) {
    // lines after the last break that print nothing go with the page before
    if (!pages.empty() && !pageHasContent(n)) {
      pages.back().end = n;
    } else {
      close(n);
    }
  }
  return pages;
}

std::vector<TPageSlice> PlanPages(const std::vector<int>& tops, int sheetBottom, const std::vector<std::string>& lines,
                                  int bodyHeight) {
  const std::size_t n = std::min(tops.size(), lines.size());
  std::vector<int> bottoms(n);
  for (std::size_t i = 0; i < n; ++i) bottoms[i] = i + 1 < n ? tops[i + 1] : std::max(sheetBottom, tops[i]);
  std::vector<TPageSlice> pages = PlanPageExtents(tops, bottoms, lines, bodyHeight);
  // pages of such lines reach down to the next page's top
  for (TPageSlice& p : pages) p.bottom = p.end < n ? tops[p.end] : std::max(sheetBottom, n ? tops[n - 1] : 0);
  return pages;
}
