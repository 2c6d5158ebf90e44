#pragma once
// Checks what is typed in the load table before it reaches a beam: each expression the row's
// type uses is evaluated as the load will evaluate it (the span put in for "L"), so that an
// error goes through the evaluator's correction dialog now, and a text that no correction
// can mend is reported instead of turning into a load of 0.
#include <string>
#include <vector>

#include "beam/LoadTable.h"

struct TCellProblem {
  int Row = 0;
  int Col = 0;
  std::string Message;
};

// Checks cell col (lcW1..lcEnd) of row r of the table; a corrected text replaces the cell's
// text. itemNo is the beam's item number (a brought-forward load may only refer to an earlier
// item). An empty position is left to the load's own defaults; an empty W1 (or W2 of a
// varying load) is a problem only when requireValues is set. Returns an empty message when
// the cell is sound.
std::string CheckLoadCell(TLoadTable& table, int r, int col, float span, int itemNo, bool requireValues);

// What a row that holds text but no load type is told (its type column named).
inline constexpr const char* kUntypedRowText =
    "the row holds text but no load type: type U, R, V or P in its first cell, or delete its text";

// Every cell of every load row, in row order, and every row without a load type that holds
// text (it is never dropped unsaid); the problems found.
std::vector<TCellProblem> CheckLoadTable(TLoadTable& table, float span, int itemNo);

// The column's name in messages ("W1", "Start", "W2", "End").
std::string LoadColumnName(int col);

// Checks a brought-forward reference ("#" item "R" reaction, then an optional "D" or "L") on
// a load of type t of item itemNo; an empty message when it is sound.
std::string CheckBroughtForwardText(const std::string& text, char t, int itemNo);
