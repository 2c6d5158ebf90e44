#include "beam/chart/BaseChart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "beam/chart/ChartOptions.h"
#include "core/items/ItemList.h"
#include "core/model/AbstractBeam.h"
#include "core/text/TextHelpers.h"
#include "sheets/U32Text.h"

namespace {

TChartBeamLookup& Lookup() {
  static TChartBeamLookup lookup;
  return lookup;
}

// A dotted pen wider than one pixel is drawn solid, as the platform the diagrams were
// designed on did.
TChartPenStyle DotStyle(int width) { return width > 1 ? TChartPenStyle::Solid : TChartPenStyle::Dot; }

bool Drawable(const TChartList& s) {
  return !s.Empty() && s.SeriesType != TSeriesType::stRgnCross && s.SeriesType != TSeriesType::stRgnDiagCross;
}

}  // namespace

void SetChartBeamLookup(TChartBeamLookup lookup) { Lookup() = std::move(lookup); }

TBaseBeam* ChartBeam(int itemId) {
  if (Lookup()) return Lookup()(itemId);
  return dynamic_cast<TBaseBeam*>(ProjectItemWithId(itemId));
}

TBaseChart::TBaseChart(int idNo, const TChartRect& r, IChartCanvas* canvas) : FId(idNo), Cnv(canvas) {
  x1 = r.left;
  y1 = r.top;
  x2 = r.right;
  y2 = r.bottom;
  TopMarg = 2;
  BottomMarg = 3;
  LeftMarg = 4;
  RightMarg = 3;
  List[0].Caption = List[1].Caption = List[2].Caption = "";
  SetWidth(x2 - x1);
  SetHeight(y2 - y1);
}

TBaseChart::~TBaseChart() = default;

int TBaseChart::GetBase() {
  if (fBase == 0) fBase = y2 - BottomMarg * TextHtLegend;
  return fBase;
}

void TBaseChart::UseChartFont(int which) {
  if (Cnv == nullptr) return;
  const TChartOptions& o = CurrentChartOptions;
  TFontSpec f = which == 0 ? o.ChartLegendFont : o.ChartHeadingFont;
  FittedFont& fit = fitted_[static_cast<std::size_t>(which)];
  if (fit.width == FWidth && fit.base == f) {
    f.size = fit.size;
  } else {
    f.size = which == 0 ? 32 : 42;
    const int limit = FWidth / (which == 0 ? 80 : 52);
    Cnv->SetFont(f);
    while (Cnv->TextMetrics().tmAveCharWidth > limit && f.size > 6) {
      --f.size;
      Cnv->SetFont(f);
    }
    fit.width = FWidth;
    fit.base = which == 0 ? o.ChartLegendFont : o.ChartHeadingFont;
    fit.size = f.size;
  }
  currentFont_ = f;
  Cnv->SetFont(f);
}

int TBaseChart::TextWidth(const std::string& text) { return Cnv ? Cnv->TextWidth(ToU32(text)) : 0; }

void TBaseChart::SetWidth(int value) {
  FWidth = value;
  x2 = x1 + value;
  StartX = x1 + TXW * LeftMarg;
  EndX = x2 - TXW * RightMarg;
  PixX = TSpan > 0 ? (EndX - StartX) / static_cast<double>(TSpan) : 0.0;
  PixX = std::max(PixX, 0.02);
  OrigX = StartX + RoundPixel(CantR1Span * PixX);
  EndX = OrigX + RoundPixel((static_cast<double>(Span) + CantR2Span) * PixX);
  R1X = OrigX;
  R2X = OrigX + RoundPixel(Span * PixX);
  XStep = DistanceStep(TSpan);
  // Far more grid lines than a picture can show are thinned to a hundred or so.
  while (XStep > 0 && TSpan / XStep > 100) XStep = static_cast<int>(NextNiceStep(XStep));
}

void TBaseChart::SetHeight(int value) {
  FHeight = value;
  y2 = y1 + value;
  if (Cnv != nullptr) {
    UseChartFont(0);
    TextHtLegend = Cnv->TextHeight();
    TXW = TextWidth("9");
    UseChartFont(1);
    TextHtTitle = Cnv->TextHeight();
    UseChartFont(0);
  }
  const int h = TextHtLegend;
  fBase = 0;
  Peak = y1 + TopMarg * h;
  PixY = MinY < MaxY ? (GetBase() - Peak) / static_cast<double>(MaxY - MinY) : 5.0;
  OrigY = GetBase() + RoundPixel(static_cast<double>(MinY) * PixY);
  ArrOffset = 3 * h / 5;
  TextVOff = h / 2;
}

bool TBaseChart::ScaleHitsLegend() {
  const int h = TextHtLegend;
  for (const auto& [key, pt] : List[0].Points())
    if (X(pt->Distance) > LegendTL.x && Y(pt->Value) < LegendBR.y + h / 2) return true;
  for (const auto& [key, pt] : PLList.Points()) {
    const auto* pl = dynamic_cast<const TChartPLPoint*>(pt.get());
    if (pl == nullptr) continue;
    int y = Y(pl->DLTot) - ArrOffset;
    for (float v : {pl->PLTot, pl->PLDead, pl->PLLive})
      if (v != 0) y -= h;
    if (y < y1 + h / 3) return true;
    if (y < LegendBR.y + h) {
      const std::string label = FloatToStrDec(2, false, static_cast<double>(pl->PLTot) + pl->PLDead + pl->PLLive) + " (D)";
      if (X(pl->Distance) + TextWidth(label) / 2 > LegendTL.x) return true;
    }
  }
  return false;
}

void TBaseChart::ScaleChartY() {
  float lo = 0.0f, hi = 0.0f;
  for (const TChartList& s : List) {
    lo = std::min(lo, s.MinV);
    hi = std::max(hi, s.MaxV);
  }
  // The plot area's own layout (fonts, peak) does not depend on the scale; the pixels
  // per unit and the axis are worked out again below.
  const TValueScale scale = ChooseValueScale(lo, hi);
  MinY = scale.MinY;
  MaxY = scale.MaxY;
  YStep = scale.YStep;
  SetHeight(FHeight);

  if (Cnv != nullptr) {
    UseChartFont(0);
    const int wide = std::max(TextWidth(std::to_string(MaxY)), TextWidth(std::to_string(MinY)));
    if (TXW > 0) LeftMarg = (TXW / 2 + wide) / TXW + 2;
  }
  SetWidth(FWidth);
  LayoutChartLegend();

  const int base = GetBase();
  // Pixels per unit are never below 0.05 while the whole scale still fits between the peak
  // and the base at that; a larger scale (a few thousand kNm on a small picture) takes what
  // fits, however small, so that the curve and its figures stay inside the plot.
  const double fitting = MinY < MaxY ? std::max(base - Peak, 1) / static_cast<double>(MaxY - MinY) : 0.05;
  const double least = std::min(0.05, fitting);
  int t = Peak - 10;
  for (int guard = 0; guard < 100000; ++guard) {
    t += 10;
    PixY = MinY < MaxY ? (base - t) / static_cast<double>(MaxY - MinY) : static_cast<double>(base - t);
    PixY = std::max(PixY, least);
    OrigY = base + RoundPixel(static_cast<double>(MinY) * PixY);
    if (t >= OrigY - 50) break;
    if (!ScaleHitsLegend()) break;
  }
  const int h = TextHtLegend;
  while (static_cast<double>(YStep) * PixY < 2.0 * h && YStep < (std::int64_t{1} << 60)) YStep = NextNiceStep(YStep);
}

void TBaseChart::SetChartItem(int idNo) {
  if (idNo == FId) return;
  SetWidth(FWidth);
  SetHeight(FHeight);
  FId = idNo;
  FillSeries();
  SetWidth(FWidth);
  SetHeight(FHeight);
}

void TBaseChart::LayoutChartLegend() {
  UseChartFont(0);
  const int h = TextHtLegend;
  CaptionCount = 0;
  MaxCaptionWidth = 0;
  for (const TChartList& s : List)
    if (Drawable(s)) {
      ++CaptionCount;
      MaxCaptionWidth = std::max(MaxCaptionWidth, TextWidth(s.Caption));
    }
  LegendTL = {x2 - (11 * h / 4 + MaxCaptionWidth), y1 + h / 3};
  LegendBR = {x2 - h / 2, LegendTL.y + 9 * h / 5 + 5 * h * (CaptionCount - 1) / 4};
  // nothing to name (point loads only): no legend box at all
  if (CaptionCount == 0) LegendBR = LegendTL;
  CaptionTL = {LegendTL.x + h / 2, LegendTL.y + 4 * h / 10};
}

// Text placed by TextBoxAt; the room it takes is kept, so that later labels keep clear of it.
void TBaseChart::ChartTextOut(TChartPixel p, int align, const std::string& text, TColor colour) {
  if (Cnv == nullptr) return;
  TFontSpec f = currentFont_;
  if (colour != -1 && colour != f.colour) {
    f.colour = colour;
    Cnv->SetFont(f);
  }
  const TTextBox box = TextBoxAt(p, align, text);
  Cnv->DrawText(box.left, box.top + Cnv->TextAscent(), ToU32(text));
  drawnTexts_.push_back(box);
  if (colour != -1 && colour != currentFont_.colour) Cnv->SetFont(currentFont_);
}

// Alignment codes: 0 bottom centre, 1 bottom left, 2 bottom left half a text height
// lower, 3 top left, 4 top centre, 5 top right, 6 bottom right half a text height lower,
// 7 bottom right. Negative coordinates are taken as 0. A label is kept within the chart's
// width rather than cut off at its edge.
TBaseChart::TTextBox TBaseChart::TextBoxAt(TChartPixel p, int align, const std::string& text) {
  p.x = std::max(p.x, 0);
  p.y = std::max(p.y, 0);
  const int w = Cnv->TextWidth(ToU32(text));
  const int ascent = Cnv->TextAscent();
  const int descent = Cnv->TextHeight() - ascent;
  int y = p.y;
  if (align == 2 || align == 6) y += TextHtLegend / 2;
  const bool top = align == 3 || align == 4 || align == 5;
  const int baseline = top ? y + ascent : y - descent;
  int x = p.x;
  if (align == 0 || align == 4) x -= w / 2;
  if (align == 5 || align == 6 || align == 7) x -= w;
  x = std::max(x, x1 + 1);
  if (x + w > x2 - 1) x = std::max(x1 + 1, x2 - 1 - w);
  return {x, baseline - ascent, x + w, baseline + descent};
}

namespace {

// Whether the segment from a to b passes through the box (its ends included).
bool SegmentMeetsBox(TChartPixel a, TChartPixel b, int left, int top, int right, int bottom) {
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
  return slab(-dx, a.x - left) && slab(dx, right - 1 - a.x) && slab(-dy, a.y - top) && slab(dy, bottom - 1 - a.y) &&
         t0 <= t1;
}

}  // namespace

bool TBaseChart::BoxIsFree(const TTextBox& box) const {
  if (box.left < x1 + 1 || box.right > x2 - 1 || box.top < y1 || box.bottom > y2) return false;
  // texts on one row keep a gap between them, so that neighbours never read as one figure
  const int gap = std::max(2, TXW / 2);
  for (const TTextBox& t : drawnTexts_)
    if (box.Meets({t.left - gap, t.top, t.right + gap, t.bottom})) return false;
  if (LegendBR.x > LegendTL.x && box.Meets({LegendTL.x, LegendTL.y, LegendBR.x + 1, LegendBR.y + 1})) return false;
  const TChartOptions& o = CurrentChartOptions;
  for (std::size_t n = 0; n < List.size(); ++n) {
    const TChartList& s = List[n];
    if (s.SeriesType != TSeriesType::stLine || s.Empty()) continue;
    // a curve is drawn with a wide pen: the text keeps clear of all of its width
    const int reach = std::max(n == 0 ? o.SFLineWidth : o.BMLineWidth, 1) / 2 + 1;
    const TTextBox grown{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
    bool first = true;
    TChartPixel last;
    for (const auto& [key, pt] : s.Points()) {
      const TChartPixel p{X(pt->Distance), Y(pt->Value)};
      if (!first && SegmentMeetsBox(last, p, grown.left, grown.top, grown.right, grown.bottom)) return false;
      last = p;
      first = false;
    }
  }
  return true;
}

TChartPixel TBaseChart::FreeShift(const TTextBox& box, bool up) const {
  if (BoxIsFree(box)) return {0, 0};
  const int h = std::max(TextHtLegend, 1);
  const int w = std::max(box.right - box.left, 1);
  const int steps = std::max((y2 - y1) / h, 1);
  // straight up (or down) first, so that a label stays over its arrow; then the nearest
  // step sideways, with steps the same way; the other way last
  const int away = up ? -1 : 1;
  for (int k = 1; k <= steps; ++k)
    if (BoxIsFree(box.Moved(0, away * k * h))) return {0, away * k * h};
  for (int k = 1; k <= steps; ++k)
    for (int side : {-1, 1})
      for (int j = 0; j <= k; ++j) {
        const TChartPixel d{side * (w / 2 + 2) * ((k + 1) / 2), away * j * h};
        if (BoxIsFree(box.Moved(d.x, d.y))) return d;
      }
  for (int k = 1; k <= steps; ++k)
    if (BoxIsFree(box.Moved(0, -away * k * h))) return {0, -away * k * h};
  return {0, 0};
}

void TBaseChart::DrawLabelBlock(const std::vector<std::pair<TChartPixel, std::string>>& labels, int align, bool up,
                                TChartPixel anchor) {
  if (labels.empty() || Cnv == nullptr) return;
  TTextBox block = TextBoxAt(labels.front().first, align, labels.front().second);
  for (const auto& [at, text] : labels) {
    const TTextBox b = TextBoxAt(at, align, text);
    block = {std::min(block.left, b.left), std::min(block.top, b.top), std::max(block.right, b.right),
             std::max(block.bottom, b.bottom)};
  }
  const TChartPixel shift = FreeShift(block, up);
  for (const auto& [at, text] : labels) ChartTextOut({at.x + shift.x, at.y + shift.y}, align, text);
  // a block moved away from its mark gets a thin leader back to it
  const TTextBox moved = block.Moved(shift.x, shift.y);
  const int h = std::max(TextHtLegend, 1);
  const int nearX = std::clamp(anchor.x, moved.left, moved.right - 1);
  const int nearY = std::clamp(anchor.y, moved.top, moved.bottom - 1);
  if (std::abs(nearX - anchor.x) + std::abs(nearY - anchor.y) > h) {
    Cnv->SetPen(clGray, 1, TChartPenStyle::Solid);
    Cnv->Line(anchor.x, anchor.y, nearX, nearY);
    Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
  }
}

TChartPixel TBaseChart::DrawArrowUp(TChartPixel p) {
  const int u = ArrOffset;
  Cnv->Line(p.x, p.y, p.x, p.y + 3 * u);
  Cnv->Line(p.x, p.y, p.x - u / 3, p.y + u);
  Cnv->Line(p.x, p.y, p.x + u / 3, p.y + u);
  return {p.x, p.y + 3 * u};
}

TChartPixel TBaseChart::DrawArrowDown(TChartPixel p) {
  const int u = ArrOffset;
  Cnv->Line(p.x, p.y, p.x, p.y - 2 * u);
  Cnv->Line(p.x, p.y, p.x - u / 3, p.y - u);
  Cnv->Line(p.x, p.y, p.x + u / 3, p.y - u);
  return {p.x, p.y - 2 * u};
}

void TBaseChart::DrawChartGrid() {
  Cnv->SetPen(clAqua, 1, TChartPenStyle::Dot);
  const int step = RoundPixel(static_cast<double>(YStep) * PixY);
  int k = 1;
  for (std::int64_t v = YStep; v <= MaxY; v += YStep, ++k) Cnv->Line(StartX, OrigY - k * step, EndX, OrigY - k * step);
  k = 1;
  for (std::int64_t v = -YStep; v >= MinY; v -= YStep, ++k) Cnv->Line(StartX, OrigY + k * step, EndX, OrigY + k * step);
  const int top = Y(static_cast<double>(MaxY)), bottom = Y(static_cast<double>(MinY));
  for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(Span) + CantR2Span + 0.2; ++j)
    Cnv->Line(X(j * XStep), top, X(j * XStep), bottom);
  for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(CantR1Span) + 0.2; ++j)
    Cnv->Line(X(-j * XStep), top, X(-j * XStep), bottom);
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
}

void TBaseChart::DrawHatch(TSeriesType type, int penWidth) {
  const int s = 10 * std::max(penWidth, 1);
  const int base = GetBase();
  const int d = base - Peak;
  switch (type) {
    case TSeriesType::stRgnH:
      for (int y = base + s; y > Peak; y -= s) Cnv->Line(R1X, y, EndX, y);
      break;
    case TSeriesType::stRgnV:
      for (int x = OrigX + s; x < EndX; x += s) Cnv->Line(x, Peak, x, base);
      break;
    case TSeriesType::stRgnF:
      for (int x = StartX - d; x < EndX; x += s) Cnv->Line(x, base, x + d, Peak);
      break;
    case TSeriesType::stRgnB:
      for (int x = StartX - d; x < EndX; x += s) Cnv->Line(x, Peak, x + d, base);
      break;
    default:
      break;
  }
}

void TBaseChart::DrawChartSeries(int n) {
  SetColors();
  const TChartList& series = List[static_cast<std::size_t>(n - 1)];
  if (series.Empty()) return;
  const TChartOptions& o = CurrentChartOptions;
  const auto& points = series.Points();
  if (series.SeriesType == TSeriesType::stLine) {
    std::vector<TChartPixel> line;
    line.reserve(points.size());
    for (const auto& [key, pt] : points) line.push_back({X(pt->Distance), Y(pt->Value)});
    Cnv->SetPen(series.LineColor, n == 1 ? o.SFLineWidth : o.BMLineWidth, TChartPenStyle::Solid);
    Cnv->Polyline(line);
    Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
    return;
  }
  if (!Drawable(series)) return;
  // The band between the axis and the curve on both sides of the axis: the points along
  // the top edge, back along the bottom edge, closed at the first point. Sized by the
  // number of points, however many there are.
  const std::size_t count = points.size();
  std::vector<TChartPixel> corners(2 * count + 1);
  std::size_t i = 0;
  for (const auto& [key, pt] : points) {
    const int x = X(pt->Distance);
    const bool up = pt->Value >= 0;
    corners[i] = {x, up ? Y(pt->Value) : OrigY};
    corners[2 * count - 1 - i] = {x, up ? OrigY : Y(pt->Value)};
    ++i;
  }
  corners[2 * count] = {X(points.begin()->second->Distance), OrigY};
  if (series.SeriesType == TSeriesType::stFill) {
    Cnv->SetPen(series.LineColor, 1, TChartPenStyle::Solid);
    Cnv->SetBrush(series.LineColor);
    Cnv->Polygon(corners);
    Cnv->SetBrush(clWhite);
    Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
    return;
  }
  const int width = o.SFLineWidth;
  Cnv->SetPen(series.LineColor, width, DotStyle(width));
  Cnv->SetBrush(clWhite, true);
  Cnv->Polygon(corners);
  Cnv->ClipToPolygon(corners);
  const bool dotted = series.SeriesType == TSeriesType::stRgnH || series.SeriesType == TSeriesType::stRgnV;
  Cnv->SetPen(series.LineColor, width, dotted ? DotStyle(width) : TChartPenStyle::Solid);
  DrawHatch(series.SeriesType, width);
  Cnv->ClearClip();
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
}

void TBaseChart::DrawChartAxes() {
  const TChartOptions& o = CurrentChartOptions;
  const int h = TextHtLegend;
  Cnv->SetPen(clBlack, o.SFLineWidth, TChartPenStyle::Solid);
  Cnv->SetBrush(Background);
  Cnv->Line(StartX, OrigY, EndX, OrigY);
  Cnv->Line(R1X, Y(static_cast<double>(MinY)), R1X, Y(static_cast<double>(MaxY)));
  UseChartFont(0);
  const int step = RoundPixel(static_cast<double>(YStep) * PixY);
  // Each value is written right-aligned at the tick's left end, centred on the tick, with
  // its own sign: the axis is shared by the shear (never inverted) and the moment, so a
  // label without its minus sign would show a negative shear as positive.
  auto valueTick = [&](std::int64_t v, int y) {
    Cnv->Line(R1X - TXW, y, R1X, y);
    ChartTextOut({R1X - TXW, y}, 6, std::to_string(v));
  };
  valueTick(0, OrigY);
  int k = 1;
  for (std::int64_t v = YStep; v <= MaxY; v += YStep, ++k) valueTick(v, OrigY - k * step);
  k = 1;
  for (std::int64_t v = -YStep; v >= MinY; v -= YStep, ++k) valueTick(v, OrigY + k * step);
  auto distanceTick = [&](int d) {
    const int x = X(d);
    Cnv->Line(x, OrigY, x, OrigY + h / 2);
    // Where the diagram draws an arrow down from the axis the label stands beside it, just
    // clear of the arrow's barbs, instead of under the shaft.
    TChartPixel at{x, OrigY + h / 2};
    int align = 4;
    if (ArrowBelowAxisAt(x)) {
      at.x = x + ArrOffset / 3 + std::max(TXW / 2, 2);
      align = 3;
    }
    // a figure a curve runs through (the shear's drop at a support, a sloping line) stands
    // just beside it or a little lower, always nearer its own tick than any other
    const TTextBox box = TextBoxAt(at, align, std::to_string(d));
    if (!BoxIsFree(box)) {
      const int w = box.right - box.left;
      const int reach = std::max(w / 2 + TXW, 2);
      bool placed = false;
      for (int dy = 0; dy <= 3 * h / 2 && !placed; dy += std::max(h / 2, 1))
        for (int shift = 0; shift <= reach && !placed; shift += 2)
          for (int side : {-1, 1})
            if (!placed && BoxIsFree(box.Moved(side * shift, dy))) {
              at.x += side * shift;
              at.y += dy;
              placed = true;
            }
    }
    ChartTextOut(at, align, std::to_string(d));
  };
  for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(Span) + CantR2Span + 0.2; ++j) distanceTick(j * XStep);
  if (CantR1Span > 0)
    for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(CantR1Span) + 0.2; ++j) distanceTick(-j * XStep);
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
}

void TBaseChart::DrawChartLegend() {
  LayoutChartLegend();
  if (CaptionCount == 0) return;
  const TChartOptions& o = CurrentChartOptions;
  const int h = TextHtLegend;
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
  Cnv->SetBrush(Background);
  Cnv->Rectangle(LegendTL.x, LegendTL.y, LegendBR.x, LegendBR.y);
  int k = 0;
  for (const TChartList& s : List) {
    if (!Drawable(s)) continue;
    const int y = CaptionTL.y + k * 5 * h / 4;
    const int x = CaptionTL.x;
    ++k;
    const int width = o.SFLineWidth;
    switch (s.SeriesType) {
      case TSeriesType::stFill:
        Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
        Cnv->SetBrush(s.LineColor);
        Cnv->Rectangle(x, y, x + h, y + h);
        ChartTextOut({x + 3 * h / 2, y + h}, 1, s.Caption);
        break;
      case TSeriesType::stLine:
        Cnv->SetPen(s.LineColor, width, TChartPenStyle::Solid);
        Cnv->Line(x, y + h / 2, x + h, y + h / 2);
        ChartTextOut({x + 3 * h / 2, y + h}, 1, s.Caption, s.LineColor);
        break;
      default: {
        Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
        Cnv->SetBrush(Background);
        const std::vector<TChartPixel> square{{x, y}, {x + h, y}, {x + h, y + h}, {x, y + h}};
        Cnv->Polygon(square);
        Cnv->ClipToPolygon(square);
        Cnv->SetPen(s.LineColor, 1, TChartPenStyle::Solid);
        const int gap = std::max(2, h / 6);
        for (int t = -h; t <= 2 * h; t += gap) {
          if (s.SeriesType == TSeriesType::stRgnH) Cnv->Line(x, y + t, x + h, y + t);
          if (s.SeriesType == TSeriesType::stRgnV) Cnv->Line(x + t, y, x + t, y + h);
          if (s.SeriesType == TSeriesType::stRgnF) Cnv->Line(x + t, y + h, x + t + h, y);
          if (s.SeriesType == TSeriesType::stRgnB) Cnv->Line(x + t, y, x + t + h, y + h);
        }
        Cnv->ClearClip();
        ChartTextOut({x + 3 * h / 2, y + h}, 1, s.Caption);
        break;
      }
    }
  }
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
}

void TBaseChart::DrawChartBorder() {
  const TChartOptions& o = CurrentChartOptions;
  if (!o.Border) return;
  Cnv->SetPen(clSilver, (o.SFLineWidth + o.BMLineWidth + 1) / 2, TChartPenStyle::Solid);
  Cnv->SetBrush(clWhite, true);
  Cnv->Rectangle(x1, y1, x2, y2);
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
}

void TBaseChart::Draw() {
  if (Cnv == nullptr) return;
  drawnTexts_.clear();
  // where the legend will stand, so that no label is put under it
  LayoutChartLegend();
  UseChartFont(0);
  Cnv->SetPen(Background, 1, TChartPenStyle::Solid);
  Cnv->SetBrush(Background);
  Cnv->FillRect(x1, y1, x2, y2, Background);
  DrawChartGrid();
  DrawChartSeries(1);
  DrawChartSeries(2);
  DrawChartSeries(3);
  DrawChartAxes();
  DrawAfterAxes();
  DrawChartLegend();
  DrawAfterLegend();
  DrawChartBorder();
}
