#pragma once
// The column length inside typed texts: loads such as "2.5L" and effective lengths such as
// "0.85L" or "3".
#include <string>

// "2.5L" becomes "2.5xL": an "L" right after a digit or ")" (blanks between allowed) gets
// "x" in front. Other "L"s stay.
std::string ColumnLengthTimesForm(const std::string& xp);

// The working text of an expression in L: every "L" replaced by the length (3 decimals, the
// user's decimal separator), with "*" in front when it follows a digit or ")", so that
// "2x3L" on 3 m reads 2 x 3 x 3.000 and "2.5xL" reads 2.5 x 3.000.
std::string SubstituteColumnLength(const std::string& xp, float length);
