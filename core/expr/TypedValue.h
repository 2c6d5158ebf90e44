#pragma once
// The one reading of a number that a check takes from a field the user typed (a moment, an
// effective length, a size): the value as typed, or why it cannot be read, never a silent 0.
//
// The evaluator drops characters it does not know ("72mm" is 72) and, with no correction
// dialog, gives 0 for a text it cannot read: a check that took that 0 would pass a member on
// a value nobody typed. Here a text is read once, without the dialog: a symbol the field
// knows (a post's W, its axial load; L, a length) is a factor wherever it stands ("0.02W",
// "0.02 W" and "0.02xW" are all 0.02 times it), a letter W in a field whose symbol is not W
// is refused, and any text the evaluator refuses is refused with its message. Every field
// of an item that a check reads as a number is read here (or, for the fields of a project
// file, by NumberFromFile).
#include <string>

struct TTypedValue {
  double value = 0;
  std::string refusal;  // empty: read
  bool Ok() const { return refusal.empty(); }
};

// what: the field's name for the message ("The added moment about the x-x axis").
// symbol: the letter standing for symbolValue ('\0': none). An empty text reads as 0. Read as
// a field declared with that name and symbol, no unit, and the leading "?" taken.
// Whether a typed text is written in terms of W, the axial load, in either case ("0.05W",
// "0.05w"): such a text is worked again for each arrangement's axial load.
bool InTermsOfAxialLoad(const std::string& typed);

TTypedValue ReadTypedValue(const std::string& typed, const std::string& what, char symbol = '\0',
                           double symbolValue = 0);

// What a typed field takes (its declaration, core/model/ItemTypedFields.h): an expression of
// numbers in which the field's symbol, if any, stands for a value the check gives; a length
// may end in the unit it is given in; a size may carry the "?" a design writes before a size
// it chose. A text is read whole by its declaration or refused: a character the declared form
// does not take ("72mm" in a load, "5 m", "2 loads") is never passed over.
struct TTypedDecl {
  std::string name;       // what the message calls the field: "The effective length Lex"
  char symbol = '\0';     // 'L' a length, 'W' the axial load, 'D' the member depth; '\0' none
  std::string unit;       // the unit the value may end in ("mm"); empty: none
  bool marker = false;    // a leading "?" (the design's mark of a size it chose) is taken
};

TTypedValue ReadTypedValue(const std::string& typed, const TTypedDecl& field, double symbolValue = 0);

// ReadTypedValue of a field that holds a plain quantity within lo..hi (a strength, a size in
// whole millimetres when whole): a value outside it, or with a fraction where whole, is
// refused with the range in the message.
TTypedValue ReadTypedWithin(const std::string& typed, const std::string& what, double lo, double hi,
                            bool whole = false);

// The name a load table's field goes by in a refusal: "Load Roof: the dead load" ("Load: ..."
// for a load with no description).
std::string LoadFieldName(const std::string& loadName, const std::string& field);
