#pragma once
// Painting sheet lines on a canvas: the tags, tab stops, word wrapping and rules of the
// sheet markup, in the sheet window's dialect or the preview pane's. Nothing here opens a
// box: problems are collected for the window to report after the paint.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheets/SheetCanvas.h"
#include "sheets/SheetLayout.h"

// The steps before a line is drawn in a sheet window: CR LF becomes "<@>", #29 lines are
// skipped, a leading #30 and every "<~>" go, tab lines are recognised, #12/#31 and the
// character after it go, lines holding #21..#25 and empty lines are not drawn.
TPreparedLine PrepareSheetLine(std::u32string_view line);
// The same for the preview pane: tab lines ("!", "#") are not drawn, #12/#31 and the
// character after it go, lines starting with #16..#23 and empty lines are not drawn.
TPreparedLine PreparePaneLine(std::u32string_view line);

// Rows a wrapped line took: full rows moved down, and whether text stands on the row
// after them.
struct TLineRows {
  int rows = 0;
  bool open = false;
  int Count() const { return rows + (open ? 1 : 0); }
};

// Cuts the next row off text from pos: the most words (at least one) whose width fits
// fitWidth; pos moves past the row and the blanks after it. charWidth, the width of an
// average character, only tells the search where to start: the row is the same whatever
// it is. Layout and paint both cut rows here.
std::u32string_view CutRow(ISheetMetrics& metrics, std::u32string_view text, std::size_t& pos, int fitWidth,
                           double charWidth);

// The tab stops in force before a line, kept between the pages of one sheet so that each
// page walks only the tab lines since the page before it.
struct TTabsBefore {
  bool known = false;
  std::size_t line = 0;
  TArrayTabs tabs{};
};

// Where the rows of a wrapped text that runs on from one page to the next stopped being
// above the page: the next page of the same line starts cutting rows there instead of at
// the text's start, so a paragraph of many pages costs in proportion to its length.
struct TRowsResume {
  bool known = false;
  std::size_t line = 0;     // the line of the sheet
  std::size_t segment = 0;  // where the wrapped text starts in the prepared line
  int rows = 0;             // rows of the text before the row at pos
  std::size_t pos = 0;      // where that row starts in the text
  int sheetY = 0;           // its baseline, in sheet pixels
};

class TSheetRenderer {
 public:
  TSheetRenderer(ISheetCanvas& canvas, const TSheetLayoutParams& params, const TSheetLayout& layout,
                 TArrayTabs& tabs);

  // Paints the lines: in a sheet window from the first visible line while the lines stay
  // above clientHeight + one line pitch, shifted by the scroll positions; in the pane every
  // line. The tab stops start from those the layout left.
  void Paint(const std::vector<std::u32string>& lines, int clientHeight, int hpos, int vpos);
  // Paints the lines first..end-1 only (a printed page), shifted by the scroll positions;
  // the tab lines before first set the stops as they would for a window scrolled there.
  // resume, when given, holds the stops before an earlier first of the same lines (a page
  // before this one) and takes those before this first.
  void PaintRange(const std::vector<std::u32string>& lines, std::size_t first, std::size_t end, int hpos, int vpos,
                  TTabsBefore* resume = nullptr);

  // Only rows whose baselines lie within [top, bottom] (drawing y), give or take a few line
  // pitches, are drawn; wrapping stops below the band. resume, when given, carries where a
  // wrapped text spanning pages goes on (see TRowsResume).
  void SetRowBand(int top, int bottom, TRowsResume* resume = nullptr);
  // Told the characters of every row wrapped (the layout counts them as its progress).
  void SetRowTicker(std::function<void(std::size_t)> ticker) { ticker_ = std::move(ticker); }

  // Draws one prepared line with its baseline at y.
  TLineRows DrawLine(std::u32string_view text, int y, int hpos);

  const TSheetProblems& Problems() const { return problems_; }

 private:
  struct State;
  TPreparedLine Prepare(const std::u32string& line) const;
  // Line index prepared: as the layout kept it for a long line, else prepared into own.
  const TPreparedLine& Prepared(std::size_t index, const std::u32string& line, TPreparedLine& own) const;
  void DecodeTabs(const std::u32string& text);
  void PaintLine(std::size_t index, const std::u32string& line, int y, int hpos);
  // The stops the layout measured the line with (when it kept them) become the running ones.
  void UseLayoutStops(std::size_t line);
  void ApplyTag(State& s, char32_t tag);
  // ApplyTag by the kind of tag: each answers whether the tag is of its kind (and applied).
  bool ApplyFontTag(State& s, char32_t tag);
  bool ApplyLineTag(State& s, char32_t tag);
  bool ApplyRaisedTag(State& s, char32_t tag);
  bool ApplyStopTag(State& s, char32_t tag);
  bool ApplyDrawnTag(State& s, char32_t tag);
  // The width of the small digits whose tags follow the segment (which ends at tag) with no
  // blank between them, on paper; 0 elsewhere.
  int GluedDigitsWidth(std::u32string_view text, std::size_t tag, std::u32string_view seg);
  void DrawSegment(State& s, std::u32string_view seg);
  int ColumnEnd(const State& s, std::u32string_view text, std::size_t tag);
  void WrapInColumn(State& s, std::u32string_view seg, int left, int room);
  void WrapSegment(State& s, std::u32string_view seg, std::size_t segStart, bool tail);
  // The rows of a wrapped text skipped by taking them up where the page before left them.
  int ResumeRows(State& s, std::size_t segStart, std::size_t& pos) const;
  int BandMargin() const { return 4 * std::max(layout_.lineSpacePix, 1); }
  void FoldSegment(State& s, std::u32string_view seg, int left);
  void FoldRow(State& s);
  int FoldRight(const State& s) const;
  void KeepPowerOnPaper(State& s, int width);
  bool RowInBand(const State& s) const;
  void SetFont(State& s);
  void Measure(State& s);
  void DrawPendingOverline(State& s);
  void BackToNormal(State& s);
  void Problem(const std::string& message, const std::string& detail);
  bool Pane() const { return params_.dialect == TSheetDialect::Pane; }

  ISheetCanvas& canvas_;
  const TSheetLayoutParams& params_;
  const TSheetLayout& layout_;
  TArrayTabs& tabs_;
  TSheetProblems problems_;
  TStopsDrawnIn drawnIn_;  // a table's stops drawn in on paper, carried to the tab lines after it
  // the band of rows drawn (none: every row), the line being painted and the drawing's
  // vertical shift, and where the rows of a wrapped text spanning pages go on
  bool band_ = false;
  bool pageBand_ = false;  // the band is a page's (SetRowBand), not a window's
  int bandTop_ = 0, bandBottom_ = 0;
  TRowsResume* resume_ = nullptr;
  std::size_t line_ = 0;
  int vpos_ = 0;
  std::function<void(std::size_t)> ticker_;
};
