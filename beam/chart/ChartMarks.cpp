#include "beam/chart/ChartMarks.h"

#include <algorithm>

bool SegmentMeetsBox(TChartPixel a, TChartPixel b, const TChartBox& box) {
  // clip the segment's parameter range to the box, slab by slab
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  auto slab = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  return slab(-dx, a.x - box.left) && slab(dx, box.right - 1 - a.x) && slab(-dy, a.y - box.top) &&
         slab(dy, box.bottom - 1 - a.y) && t0 <= t1;
}

void TChartMarks::Clear(const TChartBox& inside, int gap) {
  inside_ = inside;
  gap_ = gap;
  texts_.clear();
  keepOut_.clear();
  lines_.clear();
  bands_.clear();
}

void TChartMarks::AddLine(TChartPixel a, TChartPixel b, int reach, int owner) {
  lines_.push_back({a, b, std::max(reach, 0), owner});
}

void TChartMarks::AddPolyline(const std::vector<TChartPixel>& points, int reach) {
  for (std::size_t i = 1; i < points.size(); ++i) AddLine(points[i - 1], points[i], reach);
}

void TChartMarks::AddBand(const std::vector<TChartPixel>& points, int axisY, int reach) {
  if (points.empty()) return;
  bands_.push_back({points, axisY, std::max(reach, 0)});
}

namespace {

// Whether the region between the row axisY and the polyline (left to right)
// meets the box: over the box's columns the region spans from the axis to the
// curve, so it meets the box when, for some column, that span overlaps the
// box's rows. On a straight piece the curve's extreme rows over the columns lie
// at the columns' ends.
bool BandMeetsBox(const std::vector<TChartPixel>& pts, int axisY, const TChartBox& box) {
  if (pts.size() == 1)
    return pts[0].x >= box.left && pts[0].x < box.right && std::min(axisY, pts[0].y) < box.bottom &&
           std::max(axisY, pts[0].y) >= box.top;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const TChartPixel a = pts[i - 1], b = pts[i];
    const int lo = std::max(std::min(a.x, b.x), box.left), hi = std::min(std::max(a.x, b.x), box.right - 1);
    if (lo > hi) continue;
    auto at = [&](int x) {
      if (a.x == b.x) return std::pair{std::min(a.y, b.y), std::max(a.y, b.y)};
      const double y = a.y + (b.y - a.y) * static_cast<double>(x - a.x) / (b.x - a.x);
      return std::pair{static_cast<int>(y), static_cast<int>(y + 0.999)};
    };
    const auto [p0, p1] = at(lo);
    const auto [q0, q1] = at(hi);
    const int top = std::min({axisY, p0, q0}), bottom = std::max({axisY, p1, q1});
    if (top < box.bottom && bottom >= box.top) return true;
  }
  return false;
}

}  // namespace

bool TChartMarks::Free(const TChartBox& box, int owner, bool regions) const {
  if (box.left < inside_.left || box.right > inside_.right || box.top < inside_.top || box.bottom > inside_.bottom)
    return false;
  for (const TChartBox& t : texts_)
    if (box.Meets({t.left - gap_, t.top, t.right + gap_, t.bottom})) return false;
  for (const TChartBox& k : keepOut_)
    if (box.Meets(k)) return false;
  for (const Line& l : lines_)
    if ((owner == 0 || l.owner != owner) && SegmentMeetsBox(l.a, l.b, box.Grown(l.reach + 1))) return false;
  for (const Band& b : bands_)
    if (regions && BandMeetsBox(b.points, b.axisY, box.Grown(b.reach + 1))) return false;
  return true;
}

namespace {

std::int64_t Turn(TChartPixel a, TChartPixel b, TChartPixel c) {
  return std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
}

// Whether the segments a-b and c-d cross or touch, other than at a (where a
// leader leaves its mark, beside other marks' ends).
bool SegmentsMeet(TChartPixel a, TChartPixel b, TChartPixel c, TChartPixel d) {
  const std::int64_t d1 = Turn(c, d, a), d2 = Turn(c, d, b), d3 = Turn(a, b, c), d4 = Turn(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto on = [](TChartPixel p, TChartPixel q, TChartPixel r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  return (d2 == 0 && on(c, d, b)) || (d3 == 0 && on(a, b, c) && !(c == a)) || (d4 == 0 && on(a, b, d) && !(d == a));
}

}  // namespace

bool TChartMarks::LeaderBlocked(TChartPixel a, TChartPixel b, int owner) const {
  for (const TChartBox& t : texts_)
    if (SegmentMeetsBox(a, b, t.Grown(1))) return true;
  for (const Line& l : lines_)
    if ((owner == 0 || l.owner != owner) && SegmentsMeet(a, b, l.a, l.b)) return true;
  return false;
}
