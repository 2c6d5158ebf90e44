#pragma once
// A diagram of one beam drawn on a canvas rectangle: up to three series along the beam
// (filled, as a line or hatched), point-load points, a dotted grid, axes with value and
// distance labels, a legend box top right, and what the concrete diagram adds after the
// axes and after the legend. Layout (fonts fitted to the width, margins, the value scale
// and its clearance of the legend) is worked out on the canvas's metrics; colours, fonts
// and line widths come from CurrentChartOptions. Pixels are canvas units, y downwards.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beam/chart/ChartCanvas.h"
#include "beam/chart/ChartMarks.h"
#include "beam/chart/ChartScale.h"
#include "beam/chart/ChartSeries.h"

class TBaseBeam;

struct TChartRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// How a diagram finds the beam of an item number (by default the project's item list).
using TChartBeamLookup = std::function<TBaseBeam*(int itemId)>;
void SetChartBeamLookup(TChartBeamLookup lookup);  // empty: the project's item list
TBaseBeam* ChartBeam(int itemId);

class TBaseChart {
 public:
  // The canvas may be null (nothing is measured or drawn until one is given).
  TBaseChart(int idNo, const TChartRect& r, IChartCanvas* canvas);
  virtual ~TBaseChart();
  TBaseChart(const TBaseChart&) = delete;
  TBaseChart& operator=(const TBaseChart&) = delete;

  // The canvas measured and drawn on from now on (not owned).
  void SetCanvas(IChartCanvas* canvas) { Cnv = canvas; }
  IChartCanvas* Canvas() const { return Cnv; }

  void Draw();
  // Lay the chart out for a new rectangle size.
  void SetWidth(int value);
  void SetHeight(int value);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // Chooses the value scale for the present series.
  void ScaleChartY();
  // Shows another beam.
  void SetChartItem(int idNo);
  int ItemId() const { return FId; }

  // The lowest pixel row the plot may use (by default BottomMarg legend text heights up
  // from the bottom; the concrete diagrams have their own).
  virtual int GetBase();
  virtual void DrawAfterAxes() {}
  // Draws the labels of the diagram's own marks, after the axes' figures (none by default).
  virtual void DrawLabels() {}
  // Whether the diagram draws an arrow hanging below the axis at pixel x (a support
  // reaction), beside which a distance label has to stand.
  virtual bool ArrowBelowAxisAt(int /*x*/) { return false; }
  virtual void DrawAfterLegend() {}
  virtual std::string GetTitle() = 0;
  virtual void SetColors() = 0;
  virtual bool GetPrintWithLoads() = 0;
  virtual void SetPrintWithLoads(bool prt) = 0;
  virtual void FillSeries() = 0;

  // Pixel of a distance (m) and of a value.
  int X(double d) const { return OrigX + RoundPixel(d * PixX); }
  int Y(double v) const { return OrigY - RoundPixel(v * PixY); }
  // The value of a number of the scale's units (MaxY, MinY and YStep count units).
  double Units(std::int64_t n) const { return static_cast<double>(n) * YUnit; }
  // A figure of the diagram (a load, a reaction) with the places its magnitude asks.
  std::string Figure(double v) const;

  // ---- Fields (read by the concrete diagrams and the tests) ----
  int FHeight = 0, FId = 0, FWidth = 0;
  int ArrOffset = 0;
  TColor Background = clWhite;
  int fBase = 0;
  int BottomMarg = 3;
  bool CantOnly = false;
  int CaptionCount = 0;
  TChartPixel CaptionTL;
  IChartCanvas* Cnv = nullptr;
  bool DeadLive = false;
  int EndX = 0;
  TChartPixel LegendBR, LegendTL;
  int LeftMarg = 4;
  int MaxCaptionWidth = 0;
  std::int64_t MaxY = 0, MinY = 0;
  int OrigX = 0, OrigY = 0;
  int Peak = 0;
  double PixX = 0.02, PixY = 5.0;
  int R1X = 0, R2X = 0;
  int RightMarg = 3;
  float Span = 0.0f, CantR1Span = 0.0f, CantR2Span = 0.0f, TSpan = 0.0f;
  int StartX = 0;
  int TextVOff = 0;
  int TopMarg = 2;
  int TextHtLegend = 0, TextHtTitle = 0;
  int TXW = 0;
  int x1 = 0, x2 = 0, XStep = 1, y1 = 0, y2 = 0;
  std::int64_t YStep = 1;
  double YUnit = 1.0;              // the value of one unit of MaxY, MinY and YStep
  int YExponent = 0;               // YUnit = 10^YExponent
  int FigurePlaces = 2;            // places after the point of the load and reaction figures
  std::array<TChartList, 3> List;  // series 1..3 are List[0..2]
  TChartList PLList;               // point-load points (TChartPLPoint)

 protected:
  // 0: legend font, 1: title font, fitted to the width of the rectangle.
  void UseChartFont(int which);
  void DrawChartGrid();
  void DrawChartSeries(int n);
  // The axes' lines and ticks; their figures follow every mark of the diagram.
  void DrawChartAxes();
  void DrawAxisFigures();
  // The text of a tick of the value scale, n units from 0.
  std::string ValueTickText(std::int64_t n) const;
  void LayoutChartLegend();
  void DrawChartLegend();
  void DrawChartBorder();
  // Text at p by an alignment code (see TextBoxAt in the .cpp); colour: the font's
  // unless given.
  void ChartTextOut(TChartPixel p, int align, const std::string& text, TColor colour = -1);
  int TextWidth(const std::string& text);
  // Draws labels (each at its point by the alignment code) as one block, moved whole to the nearest
  // free place (up: upward shifts first); a block moved away from the mark at anchor gets a thin
  // leader line back to it. owner: the arrow (the number DrawArrowUp/Down were given) whose labels
  // the block holds: the block may stand against that arrow. False, drawing nothing, when no place
  // on the chart is free for the block.
  bool DrawLabelBlock(const std::vector<std::pair<TChartPixel, std::string>>& labels, int align, bool up,
                      TChartPixel anchor, int owner = 0, bool straight = false);
  // A trial placing of labels: until EndTrial, texts and leaders are placed as marks but not drawn;
  // EndTrial forgets them (give it what BeginTrial returned).
  TChartMarks BeginTrial();
  void EndTrial(TChartMarks before);
  // Keeps the free room nearest `anchor` for a box drawn later; nothing when none is free.
  std::optional<TChartBox> ReserveBox(const TChartBox& box, TChartPixel anchor);
  // A point load's labels in the order they stack from its arrow's tail: the total, the live part,
  // the dead part (those that are not 0), each with its value.
  struct TLabelText {
    std::string text;
    float value;
  };
  std::vector<TLabelText> PointLoadTexts(const TChartPLPoint& pl) const;
  // Arrows, kept as marks that labels keep clear of (but their own: `owner`, a number not 0 that
  // DrawLabelBlock is given with the arrow's labels).
  TChartPixel DrawArrowUp(TChartPixel p, int owner = 0);
  TChartPixel DrawArrowDown(TChartPixel p, int owner = 0);
  // A line drawn with the current pen, kept as a mark.
  void MarkedLine(int xa, int ya, int xb, int yb, int reach = 0, int owner = 0);

  // The room a text takes on the chart: left, top inclusive; right, bottom exclusive.
  using TTextBox = TChartBox;
  // The box ChartTextOut would give the text at p by the alignment code.
  TTextBox TextBoxAt(TChartPixel p, int align, const std::string& text);
  // The box moved by shift; overRegion: it stands on a load region (free of all else).
  struct TPlace {
    TChartPixel shift;
    bool overRegion = false;
  };
  // Whether the box is free of every mark drawn so far (ChartMarks.h).
  bool BoxIsFree(const TTextBox& box, int owner = 0, bool regions = true) const {
    return marks_.Free(box, owner, regions);
  }
  // The smallest shift (whole steps up or down, or sideways, then anywhere on the chart by
  // distance) that frees the box and whose leader back to `anchor` crosses no text. Where the chart
  // is too crowded for that, the nearest shift that is free but for the load regions (the block
  // then gets a patch of the background); nothing when none is. straight: only straight up (or
  // down) from where the box is.
  std::optional<TPlace> FreePlace(const TTextBox& box, bool up, TChartPixel anchor, int owner = 0,
                                  bool straight = false) const;

 private:
  TChartMarks marks_;   // what this drawing has drawn so far, for the labels to
                        // keep clear of
  bool trial_ = false;  // placing labels without drawing them
  // The font sizes fitted to a width, kept so that a repaint measures nothing again.
  struct FittedFont {
    int width = -1;
    TFontSpec base;
    int size = 0;
  };
  std::array<FittedFont, 2> fitted_{};
  TFontSpec currentFont_;
  // Whether the scale tried puts the curve or a point-load label into the legend or off the top.
  bool ScaleHitsLegend();
  // Whether the scale tried leaves room above the highest load for the rows the point loads' labels
  // fill when laid side by side.
  bool LabelsHaveRoom();
  void DrawHatch(TSeriesType type, int penWidth);
};
