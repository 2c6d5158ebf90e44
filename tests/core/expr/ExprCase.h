#pragma once
// One case of an evaluator table: a text and either the value it gives or the error code it
// raises, with the working that gives the expected value.
#include <ostream>

#include "core/expr/Evaluate.h"

namespace exprtest {

struct ExprCase {
  const char* text;
  double value;
  int code;  // evNone for a value
  const char* why;
};

inline ExprCase V(const char* text, double value, const char* why) { return {text, value, evNone, why}; }
inline ExprCase E(const char* text, int code, const char* why) { return {text, 0, code, why}; }

// Names a case by its text in the test's name and failure output.
inline void PrintTo(const ExprCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

}  // namespace exprtest
