#include "beam/chart/BaseChart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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
  PixY = MinY < MaxY ? (GetBase() - Peak) / (Units(MaxY) - Units(MinY)) : 5.0;
  OrigY = GetBase() + RoundPixel(Units(MinY) * PixY);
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
      const std::string label = Figure(static_cast<double>(pl->PLTot) + pl->PLDead + pl->PLLive) + " (D)";
      if (X(pl->Distance) + TextWidth(label) / 2 > LegendTL.x) return true;
    }
  }
  return false;
}

std::vector<TBaseChart::TLabelText> TBaseChart::PointLoadTexts(const TChartPLPoint& pl) const {
  std::vector<TLabelText> texts;
  if (pl.PLTot != 0) texts.push_back({Figure(pl.PLTot), pl.PLTot});
  if (pl.PLLive != 0) texts.push_back({Figure(pl.PLLive) + " (L)", pl.PLLive});
  if (pl.PLDead != 0) texts.push_back({Figure(pl.PLDead) + " (D)", pl.PLDead});
  return texts;
}

bool TBaseChart::LabelsHaveRoom() {
  if (PLList.Empty() || Cnv == nullptr) return true;
  const int h = std::max(TextHtLegend, 1);
  const int gap = std::max(2, TXW / 2);
  // the rows the point loads' labels fill, laid side by side beside the legend
  double area = 0;
  int top = y2;
  for (const auto& [key, pt] : PLList.Points()) {
    const auto* pl = dynamic_cast<const TChartPLPoint*>(pt.get());
    if (pl == nullptr) continue;
    int w = 0;
    const std::vector<TLabelText> texts = PointLoadTexts(*pl);
    for (const TLabelText& t : texts) w = std::max(w, TextWidth(t.text));
    area += static_cast<double>(w + 2 * gap) * static_cast<double>(texts.size());
    top = std::min(top, Y(pl->DLTot));
  }
  for (const TChartList& s : List)
    if (!s.Empty()) top = std::min(top, Y(s.MaxV));
  const int width = std::max((LegendBR.x > LegendTL.x ? LegendTL.x : x2) - x1 - 2, h);
  const int rows = static_cast<int>(std::ceil(area / width));
  return top - 2 * ArrOffset - rows * h >= y1 + h / 3;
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
  YExponent = scale.Exponent;
  YUnit = ScaleUnit(scale);
  SetHeight(FHeight);

  if (Cnv != nullptr) {
    UseChartFont(0);
    // the widest tick figure, at the finest step the scale may end with
    int wide = 0;
    for (std::int64_t v : {MaxY, MinY, YStep, -YStep}) wide = std::max(wide, TextWidth(ValueTickText(v)));
    if (TXW > 0) LeftMarg = (TXW / 2 + wide) / TXW + 2;
  }
  SetWidth(FWidth);
  LayoutChartLegend();

  const int base = GetBase();
  // room for crowded point loads' labels never takes more than half the plot
  const int roomLimit = Peak + (base - Peak) / 2;
  // Pixels per unit are never below 0.05 while the whole scale still fits between the peak
  // and the base at that; a larger scale (a few thousand kNm on a small picture) takes what
  // fits, however small, so that the curve and its figures stay inside the plot.
  const double fitting = MinY < MaxY ? std::max(base - Peak, 1) / (Units(MaxY) - Units(MinY)) : 0.05;
  const double least = std::min(0.05, fitting);
  int t = Peak - 10;
  for (int guard = 0; guard < 100000; ++guard) {
    t += 10;
    PixY = MinY < MaxY ? (base - t) / (Units(MaxY) - Units(MinY)) : static_cast<double>(base - t);
    PixY = std::max(PixY, least);
    OrigY = base + RoundPixel(Units(MinY) * PixY);
    if (t >= OrigY - 50) break;
    if (!ScaleHitsLegend() && (t >= roomLimit || LabelsHaveRoom())) break;
  }
  const int h = TextHtLegend;
  while (Units(YStep) * PixY < 2.0 * h && YStep < (std::int64_t{1} << 60)) YStep = NextNiceStep(YStep);
}

std::string TBaseChart::ValueTickText(std::int64_t n) const {
  if (YExponent >= 0) return std::to_string(n);
  const TValueScale scale{MinY, MaxY, YStep, YExponent};
  return FloatToStrDec(TickDecimals(scale), false, Units(n));
}

std::string TBaseChart::Figure(double v) const { return FloatToStrDec(FigurePlaces, false, v); }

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
  if (!trial_) Cnv->DrawText(box.left, box.top + Cnv->TextAscent(), ToU32(text));
  marks_.AddText(box);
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

// Where a leader from anchor meets a block: the pixel just outside the block nearest anchor.
TChartPixel LeaderEnd(const TChartBox& block, TChartPixel anchor) {
  return {std::clamp(anchor.x, block.left - 1, block.right), std::clamp(anchor.y, block.top - 1, block.bottom)};
}

}  // namespace

std::optional<TBaseChart::TPlace> TBaseChart::FreePlace(const TTextBox& box, bool up, TChartPixel anchor, int owner,
                                                        bool straight) const {
  const int h = std::max(TextHtLegend, 1);
  const int w = std::max(box.right - box.left, 1);
  // the shifts tried, nearest first: straight up (or down), so that a label stays over its arrow;
  // then the nearest step sideways, with steps the same way; the other way; then anywhere on the
  // chart by distance, in steps of half a text height and a quarter of the label's width
  std::vector<TChartPixel> shifts{{0, 0}};
  int steps = std::max((y2 - y1) / h, 1);
  const int away = up ? -1 : 1;
  for (int k = 1; k <= steps; ++k) shifts.push_back({0, away * k * h});
  if (straight) steps = 0;
  for (int k = 1; k <= steps; ++k)
    for (int side : {-1, 1})
      for (int j = 0; j <= k; ++j) shifts.push_back({side * (w / 2 + 2) * ((k + 1) / 2), away * j * h});
  for (int k = 1; k <= steps; ++k) shifts.push_back({0, -away * k * h});
  const std::size_t nearby = shifts.size();
  const int dx = std::max(w / 4, 2), dy = std::max(h / 2, 1);
  for (int y = y1 - box.top; !straight && box.bottom + y <= y2; y += dy)
    for (int x = x1 + 1 - box.left; box.right + x <= x2 - 1; x += dx) shifts.push_back({x, y});
  std::stable_sort(
      shifts.begin() + static_cast<std::ptrdiff_t>(nearby), shifts.end(), [](TChartPixel a, TChartPixel b) {
        return std::int64_t{a.x} * a.x + std::int64_t{a.y} * a.y < std::int64_t{b.x} * b.x + std::int64_t{b.y} * b.y;
      });
  // a block moved away from its mark is joined to it by a leader, which may cross no text and no
  // other line
  auto fits = [&](TChartPixel d, bool regions) {
    const TTextBox moved = box.Moved(d.x, d.y);
    if (!BoxIsFree(moved, owner, regions)) return false;
    const TChartPixel near = LeaderEnd(moved, anchor);
    // a leader runs more up or down than sideways (give or take the block's width), so that it
    // reads as belonging to its own mark
    if (std::abs(near.x - anchor.x) > std::abs(near.y - anchor.y) + w) return false;
    return std::abs(near.x - anchor.x) + std::abs(near.y - anchor.y) <= h || !marks_.LeaderBlocked(anchor, near, owner);
  };
  for (const TChartPixel d : shifts)
    if (fits(d, true)) return TPlace{d, false};
  // too crowded for that: on a load region, whose hatching is cleared from under the text
  if (straight) return std::nullopt;
  for (const TChartPixel d : shifts)
    if (fits(d, false)) return TPlace{d, true};
  return std::nullopt;
}

bool TBaseChart::DrawLabelBlock(const std::vector<std::pair<TChartPixel, std::string>>& labels, int align, bool up,
                                TChartPixel anchor, int owner, bool straight) {
  if (labels.empty() || Cnv == nullptr) return true;
  TTextBox block = TextBoxAt(labels.front().first, align, labels.front().second);
  for (const auto& [at, text] : labels) {
    const TTextBox b = TextBoxAt(at, align, text);
    block = {std::min(block.left, b.left), std::min(block.top, b.top), std::max(block.right, b.right),
             std::max(block.bottom, b.bottom)};
  }
  const std::optional<TPlace> place = FreePlace(block, up, anchor, owner, straight);
  if (!place) return false;
  const TChartPixel shift = place->shift;
  if (place->overRegion && !trial_) {
    const TTextBox patch = block.Moved(shift.x, shift.y).Grown(1);
    Cnv->FillRect(patch.left, patch.top, patch.right, patch.bottom, Background);
  }
  for (const auto& [at, text] : labels) ChartTextOut({at.x + shift.x, at.y + shift.y}, align, text);
  // a block moved away from its mark gets a thin leader back to it
  const TTextBox moved = block.Moved(shift.x, shift.y);
  const int h = std::max(TextHtLegend, 1);
  const TChartPixel near = LeaderEnd(moved, anchor);
  if (std::abs(near.x - anchor.x) + std::abs(near.y - anchor.y) > h) {
    Cnv->SetPen(clGray, 1, TChartPenStyle::Solid);
    MarkedLine(anchor.x, anchor.y, near.x, near.y);
    Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
  }
  return true;
}

TChartMarks TBaseChart::BeginTrial() {
  trial_ = true;
  return marks_;
}

void TBaseChart::EndTrial(TChartMarks before) {
  trial_ = false;
  marks_ = std::move(before);
}

std::optional<TChartBox> TBaseChart::ReserveBox(const TTextBox& box, TChartPixel anchor) {
  const std::optional<TPlace> place = FreePlace(box, false, anchor, 0);
  if (!place || place->overRegion) return std::nullopt;
  const TTextBox at = box.Moved(place->shift.x, place->shift.y);
  marks_.KeepOut(at);
  return at;
}

void TBaseChart::MarkedLine(int xa, int ya, int xb, int yb, int reach, int owner) {
  if (!trial_) Cnv->Line(xa, ya, xb, yb);
  marks_.AddLine({xa, ya}, {xb, yb}, reach, owner);
}

TChartPixel TBaseChart::DrawArrowUp(TChartPixel p, int owner) {
  const int u = ArrOffset;
  MarkedLine(p.x, p.y, p.x, p.y + 3 * u, 0, owner);
  MarkedLine(p.x, p.y, p.x - u / 3, p.y + u, 0, owner);
  MarkedLine(p.x, p.y, p.x + u / 3, p.y + u, 0, owner);
  return {p.x, p.y + 3 * u};
}

TChartPixel TBaseChart::DrawArrowDown(TChartPixel p, int owner) {
  const int u = ArrOffset;
  MarkedLine(p.x, p.y, p.x, p.y - 2 * u, 0, owner);
  MarkedLine(p.x, p.y, p.x - u / 3, p.y - u, 0, owner);
  MarkedLine(p.x, p.y, p.x + u / 3, p.y - u, 0, owner);
  return {p.x, p.y - 2 * u};
}

void TBaseChart::DrawChartGrid() {
  Cnv->SetPen(clAqua, 1, TChartPenStyle::Dot);
  const int step = RoundPixel(Units(YStep) * PixY);
  int k = 1;
  for (std::int64_t v = YStep; v <= MaxY; v += YStep, ++k) Cnv->Line(StartX, OrigY - k * step, EndX, OrigY - k * step);
  k = 1;
  for (std::int64_t v = -YStep; v >= MinY; v -= YStep, ++k) Cnv->Line(StartX, OrigY + k * step, EndX, OrigY + k * step);
  const int top = Y(Units(MaxY)), bottom = Y(Units(MinY));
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
    const int width = n == 1 ? o.SFLineWidth : o.BMLineWidth;
    Cnv->SetPen(series.LineColor, width, TChartPenStyle::Solid);
    Cnv->Polyline(line);
    marks_.AddPolyline(line, std::max(width, 1) / 2);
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
  {
    // the region, outline and all, is kept clear of labels
    std::vector<TChartPixel> edge;
    edge.reserve(count);
    for (const auto& [key, pt] : points) edge.push_back({X(pt->Distance), Y(pt->Value)});
    marks_.AddBand(edge, OrigY, std::max(o.SFLineWidth, 1) / 2);
  }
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
  const int reach = std::max(o.SFLineWidth, 1) / 2;
  Cnv->SetPen(clBlack, o.SFLineWidth, TChartPenStyle::Solid);
  Cnv->SetBrush(Background);
  MarkedLine(StartX, OrigY, EndX, OrigY, reach);
  MarkedLine(R1X, Y(Units(MinY)), R1X, Y(Units(MaxY)), reach);
  // The value ticks stand at the plot's left edge (R1 itself without a left cantilever), so that
  // their figures, left of them, stand outside the plot where no curve or hatching runs.
  const int step = RoundPixel(Units(YStep) * PixY);
  for (const std::int64_t v : ValueTicks({MinY, MaxY, YStep, YExponent})) {
    const int y = OrigY - static_cast<int>(YStep > 0 ? v / YStep : 0) * step;
    MarkedLine(StartX - TXW, y, StartX, y, reach);
  }
  for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(Span) + CantR2Span + 0.2; ++j)
    MarkedLine(X(j * XStep), OrigY, X(j * XStep), OrigY + h / 2, reach);
  if (CantR1Span > 0)
    for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(CantR1Span) + 0.2; ++j)
      MarkedLine(X(-j * XStep), OrigY, X(-j * XStep), OrigY + h / 2, reach);
  Cnv->SetPen(clBlack, 1, TChartPenStyle::Solid);
}

void TBaseChart::DrawAxisFigures() {
  const int h = TextHtLegend;
  UseChartFont(0);
  const int step = RoundPixel(Units(YStep) * PixY);
  // Each value is written right-aligned just short of the tick's left end, centred on the tick,
  // with its own sign: the axis is shared by the shear (never inverted) and the moment, so a label
  // without its minus sign would show a negative shear as positive.
  for (const std::int64_t v : ValueTicks({MinY, MaxY, YStep, YExponent})) {
    const int y = OrigY - static_cast<int>(YStep > 0 ? v / YStep : 0) * step;
    ChartTextOut({StartX - TXW - std::max(TXW / 4, 1), y}, 6, ValueTickText(v));
  }
  auto distanceFigure = [&](int d) {
    const int x = X(d);
    // Where the diagram draws an arrow down from the axis the label stands beside it, just
    // clear of the arrow's barbs, instead of under the shaft.
    TChartPixel at{x, OrigY + h / 2};
    int align = 4;
    if (ArrowBelowAxisAt(x)) {
      at.x = x + ArrOffset / 3 + std::max(TXW / 2, 2);
      align = 3;
    }
    // a figure a curve or a load region runs through (the shear's drop at a support, a hogging
    // moment, an upward load) stands just beside it or a little lower, always nearer its own tick
    // than any other; failing that above the axis, then wherever is free nearest the tick
    const TTextBox box = TextBoxAt(at, align, std::to_string(d));
    if (!BoxIsFree(box)) {
      const int w = box.right - box.left;
      const int reach = std::max(w / 2 + TXW, 2);
      // the rows tried: down by half text heights, then up above the axis
      std::vector<int> rows;
      for (int dy = 0; dy <= 3 * h / 2; dy += std::max(h / 2, 1)) rows.push_back(dy);
      for (int dy = -(h / 2 + box.bottom - box.top); dy >= -3 * h; dy -= std::max(h / 2, 1)) rows.push_back(dy);
      bool placed = false;
      for (const int dy : rows)
        for (int shift = 0; shift <= reach && !placed; shift += 2)
          for (int side : {-1, 1})
            if (!placed && BoxIsFree(box.Moved(side * shift, dy))) {
              at.x += side * shift;
              at.y += dy;
              placed = true;
            }
      if (!placed) {
        if (const std::optional<TPlace> place = FreePlace(box, false, {x, OrigY})) {
          at.x += place->shift.x;
          at.y += place->shift.y;
        }
      }
    }
    ChartTextOut(at, align, std::to_string(d));
  };
  for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(Span) + CantR2Span + 0.2; ++j)
    distanceFigure(j * XStep);
  if (CantR1Span > 0)
    for (int j = 1; static_cast<double>(j) * XStep <= static_cast<double>(CantR1Span) + 0.2; ++j)
      distanceFigure(-j * XStep);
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
  // where the legend and the title will stand, so that no label is put under them
  LayoutChartLegend();
  marks_.Clear({x1 + 1, y1, x2 - 1, y2}, std::max(2, TXW / 2));
  if (LegendBR.x > LegendTL.x) marks_.KeepOut({LegendTL.x, LegendTL.y, LegendBR.x + 1, LegendBR.y + 1});
  UseChartFont(1);
  marks_.KeepOut(TextBoxAt({(x1 + x2) / 2, y2 - TextHtLegend / 2}, 0, GetTitle()));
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
  // every line is drawn: the figures and labels find their places clear of them all
  DrawAxisFigures();
  DrawLabels();
  DrawChartLegend();
  DrawAfterLegend();
  DrawChartBorder();
}
