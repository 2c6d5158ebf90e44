#pragma once
// What the page heading editor does to the cells of a template: fonts, alignment, centring
// across the page, border lines (with the matching line of the neighbouring cell), moving a
// row, and the texts the parameter palette puts in a cell.
#include <string>

#include "sheets/print/HeadingTemplate.h"

// A block of cells: columns col0..col1 (0 = A .. 3 = D), rows row0..row1 (0..7).
struct THeadingBlock {
  int col0 = 0, col1 = 0, row0 = 0, row1 = 0;
};

enum class THeadingSide { Left, Top, Right, Bottom, All };

void ApplyHeadingFont(THeadingTemplate& t, const THeadingBlock& b, int fontNo);
// Every cell of the block takes the alignment and loses the extended mark.
void ApplyHeadingAlign(THeadingTemplate& t, const THeadingBlock& b, TCellAlign align);
// The row of the cell is one cell across the page holding the cell's text, centred.
void CentreHeadingRow(THeadingTemplate& t, int col, int row);
// Sets (on) or clears a side's line round the block; the neighbour across that side (when
// there is one) gets or loses the matching line.
void SetHeadingLine(THeadingTemplate& t, const THeadingBlock& b, THeadingSide side, bool on);
// Moves the four cells of row from to row to; the rows between shift up or down by one.
void MoveHeadingRow(THeadingTemplate& t, int from, int to);

// The text a palette label ("%A: Copy allocation", "%1: Site" ...) puts in a cell.
std::string HeadingParamText(const std::string& label);

// The palette's labels: "%A: Copy allocation" ... and "%1: " + the four field captions.
std::string HeadingParamLabel(int index, const std::string fieldCaptions[4]);
inline constexpr int HeadingParamCount = 10;
