#include "shell/ReportPlacement.h"

#include <algorithm>

bool RectsOverlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

namespace {

bool Inside(const TRect& r, const TRect& area) {
  return r.Left >= area.Left && r.Top >= area.Top && r.Right <= area.Right && r.Bottom <= area.Bottom;
}

// A place of w x h in area that overlaps no item; the candidates are the area's corners and
// the edges of the items, top rows first, then left to right.
bool FreePlace(const TRect& area, const std::vector<TRect>& items, int w, int h, TRect& out) {
  std::vector<int> xs = {area.Left, area.Right - w};
  std::vector<int> ys = {area.Top, area.Bottom - h};
  for (const TRect& r : items) {
    xs.push_back(r.Right);
    xs.push_back(r.Left - w);
    ys.push_back(r.Bottom);
    ys.push_back(r.Top - h);
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (int y : ys)
    for (int x : xs) {
      const TRect r = TRect::FromBounds(x, y, w, h);
      if (!Inside(r, area)) continue;
      if (std::none_of(items.begin(), items.end(), [&](const TRect& i) { return RectsOverlap(i, r); })) {
        out = r;
        return true;
      }
    }
  return false;
}

// y in [area.Top, area.Bottom] moved into [area.Top, limit] in proportion.
int Squeeze(int y, const TRect& area, int limit) {
  const int H = std::max(1, area.Height());
  const long long rel = std::clamp(y, area.Top, area.Bottom) - area.Top;
  return area.Top + static_cast<int>(rel * (limit - area.Top) / H);
}

}  // namespace

TReportPlacement PlaceReport(const TRect& area, const std::vector<TRect>& items, int wantWidth, int wantHeight,
                             int minHeight) {
  TReportPlacement p;
  p.Items = items;
  const int w = std::clamp(wantWidth, 1, std::max(1, area.Width()));
  const int h = std::clamp(wantHeight, 1, std::max(1, area.Height()));
  const int hMin = std::clamp(minHeight, 1, h);
  if (FreePlace(area, items, w, h, p.Report) || FreePlace(area, items, w, hMin, p.Report)) return p;
  // No room: a strip along the bottom, at most a third of the area high, and the item
  // windows drawn up above it.
  const int strip = std::max(hMin, std::min(h, area.Height() / 3));
  const int limit = area.Bottom - strip;
  p.Report = TRect{area.Left, limit, area.Left + w, area.Bottom};
  // Every window is drawn up, so that windows side by side or one above the other stay so.
  for (TRect& r : p.Items) {
    r.Top = Squeeze(r.Top, area, limit);
    r.Bottom = std::max(r.Top + 1, Squeeze(r.Bottom, area, limit));
  }
  return p;
}
