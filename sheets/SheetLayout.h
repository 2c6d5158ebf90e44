#pragma once
// Laying out sheet lines: the line pitch, the blank-line height, the average character
// width, the baseline of every line, the longest line and the size of the sheet. Two
// dialects: the sheet window and the preview pane.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/fonts/FontInfo.h"
#include "core/sheettypes/SheetTypes.h"
#include "sheets/SheetCanvas.h"
#include "sheets/SheetProblems.h"
#include "sheets/TabLines.h"

enum class TSheetDialect { Sheet, Pane };

using TSheetFontArray = std::array<TFontSpec, 6>;

// The fixed left margin of sheet windows, in pixels.
inline constexpr int SheetLeftMargin = 5;

struct TSheetLayoutParams {
  TSheetDialect dialect = TSheetDialect::Sheet;
  TSheetFontArray fonts{};
  int clientWidth = 400;   // the window's (pane: the paint box's) client width
  int lineSpacePC = 100;   // "Line spacing"
  int blankLinePC = 20;    // "Blank line"
  int leftMargin = SheetLeftMargin;  // pane: LMargin
  int rightMargin = 0;               // pane: RMargin
  int minHeight = 0;       // pane: the smallest block height and width
  int minWidth = 0;
  TColor formColour = 0xF0FBFF;  // the colour whose lightness chooses the highlight (cream)
  TColor windowColour = 0xF0FBFF;  // the background, to which the brush returns
  // Paper: text that would run past the right edge of the client width goes on on the next
  // row, indented, broken at a blank (or at a character in a word wider than the row), and
  // the layout gives the line its extra rows. A window scrolls instead.
  bool foldLongLines = false;
  // A long sheet's layout is long work: counted in steps of its text (see
  // LayoutStepCharacters), so that the window paints while it runs. Off where the layout
  // runs inside a paint.
  bool withProgress = false;
};

// The characters of text laid out in one step of progress, and the least text for which a
// layout counts its steps at all: far less than a tenth of a second's measuring on the
// slowest machine.
inline constexpr std::size_t LayoutStepCharacters = 20000;

// What painting does with one line.
enum class TPaintLineAction {
  Skip,         // not drawn
  Tabs,         // a tab-definition line: decoded, not drawn
  TabsAndText,  // a tab line with more stops than there are: decoded, and drawn as text
  Draw,         // drawn
};

struct TPreparedLine {
  TPaintLineAction action = TPaintLineAction::Skip;
  std::u32string text;  // what is drawn (codes and removed tags gone)
};

// The least length of a wrapped line whose prepared form the layout keeps for the paints.
inline constexpr std::size_t KeptPreparedCharacters = 1000;

// A long wrapped line as the layout prepared it: the line's index, the length of the line it
// was prepared from, and the line prepared.
struct TKeptPreparedLine {
  std::size_t line = 0;
  std::size_t sourceSize = 0;
  TPreparedLine prepared;
};

struct TSheetLayout {
  std::vector<int> baselines;  // one per line, pixels from the top of the sheet
  int lineSpacePix = 0;
  int blankLinePix = 0;
  float charWidPix = 0.0f;     // the pane's is a whole number
  int centerTabPix = 0;
  int longestLine = 0;         // characters
  int sheetHeight = 0;
  int sheetWidth = 0;
  int tmHeight = 0;            // of font 0
  int tmAveCharWidth = 0;
  TArrayTabs tabsAfter{};      // the stops the last tab line left; every paint starts from them
  // The stops in force before each line, as the layout measured it: set by tab lines and by
  // the stop tags ("<<>", "<>>") of the lines before. Kept where they change only: entry
  // (k, stops) holds from line k on. The paint draws each line with these same stops, so that
  // a line takes on paper the rows the layout gave it.
  std::vector<std::pair<std::size_t, TArrayTabs>> stopsFrom;
  // The wrapped lines of at least KeptPreparedCharacters, prepared once by the layout, in line
  // order: each page printed and each repaint draws from these, where preparing the whole
  // paragraph again for every page would cost its length once a page.
  std::vector<TKeptPreparedLine> keptPrepared;
  TSheetProblems problems;
};

// The prepared form the layout kept of line index (of sourceSize characters); nullptr when it
// kept none.
const TPreparedLine* KeptPreparedLine(const TSheetLayout& layout, std::size_t index, std::size_t sourceSize);

// The stops the layout measured line with; nullptr when the layout kept none.
const TArrayTabs* StopsBeforeLine(const TSheetLayout& layout, std::size_t line);

// The characters a column of a table keeps on paper when its stops are drawn in to the page.
inline constexpr int LeastDrawnInColumnChars = 20;

// A tab line of the sheet dialect decoded into tabs (DecodeSheetTabLine); on paper its stops
// drawn in to the client width (DrawStopsIn), drawnIn carrying a table's move from one tab line
// to the next.
TTabDecode DecodeSheetStops(std::u32string_view line, const TSheetLayoutParams& params, float charWidPix,
                            TArrayTabs& tabs, TStopsDrawnIn& drawnIn);

// Lays out lines (already taken apart into characters) in the dialect of params. tabs are
// the running stops; they end as the last tab line left them.
TSheetLayout LayoutSheet(ISheetMetrics& metrics, const std::vector<std::u32string>& lines,
                         const TSheetLayoutParams& params, TArrayTabs& tabs);
