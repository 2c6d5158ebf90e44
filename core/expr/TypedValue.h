#pragma once
// The one reading of a number that a check takes from a field the user typed (a moment, an
// effective length, a size): the value as typed, or why it cannot be read, never a silent 0.
//
// The evaluator drops characters it does not know ("72mm" is 72) and, with no correction
// dialog, gives 0 for a text it cannot read: a check that took that 0 would pass a member on
// a value nobody typed. Here a text is read once, without the dialog: a symbol the field
// knows (a post's W, its axial load) is a factor wherever it stands ("0.02W", "0.02 W" and
// "0.02xW" are all 0.02 times it), a letter W in a field that has no such symbol is refused,
// and any text the evaluator refuses is refused with its message.
#include <string>

struct TTypedValue {
  double value = 0;
  std::string refusal;  // empty: read
  bool Ok() const { return refusal.empty(); }
};

// what: the field's name for the message ("The added moment about the x-x axis").
// symbol: the letter standing for symbolValue ('\0': none). An empty text reads as 0.
TTypedValue ReadTypedValue(const std::string& typed, const std::string& what, char symbol = '\0',
                           double symbolValue = 0);
