/*
 * Rewrites the column length L in typed texts, putting a multiplication sign before any L that
 * follows a number or bracket; EndsOperand looks back past blanks to decide.
 */
#include "steel/column/ColumnLengthText.h"

#include <cctype>

#include "core/expr/Evaluate.h"
#include "core/text/TextHelpers.h"

namespace {

// Whether the last non-blank character of s ends a number or a bracket.
bool EndsOperand(const std::string& s) {
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    if (*it == ' ') continue;
    // A "]" also counts, so "[2]L" gets the sign as well.
    return std::isdigit(static_cast<unsigned char>(*it)) || *it == ')' || *it == ']';
  }
  return false;
}

}  // namespace

std::string ColumnLengthTimesForm(const std::string& xp) {
  std::string out;
  for (char c : xp) {
    if (c == 'L' && EndsOperand(out)) out += 'x';
    out += c;
  }
  return out;
}

std::string SubstituteColumnLength(const std::string& xp, float length) {
  // The length is formatted once and reused for every L.
  const std::string len = FloatToStrDec(3, false, length);
  std::string out;
  for (char c : xp) {
    if (c == 'L') {
      if (EndsOperand(out)) out += '*';
      out += len;
    } else {
      out += c;
    }
  }
  return out;
}
