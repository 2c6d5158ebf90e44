#pragma once
// The one reader of the number a field of an item holds, from a project file, a paste or an
// editor: the field declares what it takes, and its whole text is read by that declaration
// or refused, the field named. No part of a text is ever read as the whole ("4.5x" is no
// length of 4.5 m; "90-60" no strength of 90).
//
// A number is written with "." as its decimal point (an earlier version's decimal comma
// between two digits is read as the point it stood for, and noted), optionally signed, with
// an optional exponent ("4e3" is 4000), and blanks at either end only. It must be a value
// the item can work with and keep: finite and no larger than a single-precision value, and
// either 0 or no smaller than the smallest normal one (1.2e-38).
#include <string>
#include <string_view>
#include <vector>

// What a field takes.
enum class TFieldTakes {
  Number,  // a number within the field's range (a length, a size, a strength, a factor)
  Whole,   // a whole number within the field's range; a fraction is taken down, and said
  Choice,  // one of the field's listed values
  Exact,   // a whole number within the field's range, a fraction refused (a set of bits, a link)
};

struct TFieldDecl {
  std::string name;  // what the message calls the field: "The column length"
  TFieldTakes takes = TFieldTakes::Number;
  double lo = -3.4e38;
  double hi = 3.4e38;
  std::vector<double> listed;  // Choice: the values it takes
};

// The declarations, by what a field takes.
TFieldDecl NumberField(const std::string& name, double lo = -3.4e38, double hi = 3.4e38);
TFieldDecl WholeField(const std::string& name, double lo, double hi);
TFieldDecl ChoiceField(const std::string& name, std::vector<double> listed);
TFieldDecl ExactWholeField(const std::string& name, double lo, double hi);

// A field that takes one of the listed texts (a position letter, a yes or no, a load entry),
// its blanks at either end aside: empty when text is one; else the refusal, the field named
// with the texts it takes.
std::string ChoiceTextRefusal(std::string_view text, const std::string& name, const std::vector<std::string>& listed);

struct TFieldRead {
  double value = 0;      // 0 when refused
  std::string refusal;   // empty: read; else why, the field named
  std::string note;      // a Whole field given a fraction: what was taken, the field named
  bool Ok() const { return refusal.empty(); }
};

// An empty text reads as 0 (a field left blank), when 0 lies within the field's range.
TFieldRead ReadField(std::string_view text, const TFieldDecl& field);

// A number typed in an editor in the user's own form (the user's decimal separator, the
// user's thousands separators skipped), read whole as a file's: false when it is none.
bool ReadTypedNumber(std::string_view typed, double& value);

// The whole text a number of the form above, without a range: false when it is not one.
bool ReadNumberText(std::string_view text, double& value);
