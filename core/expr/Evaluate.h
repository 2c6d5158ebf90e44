#pragma once
// The expression evaluator. Every number the user types (loads, positions, spans,
// deflection limits, sizes, calculator lines) is kept as typed and turned into a value by
// Evaluate whenever the value is needed.
//
// What the evaluator accepts: numbers in the user's format ("." is accepted as the decimal
// point as well), exponents (2.5E3, 1E-3), + - * / ^, "x" for times, ½, ¼ and ¾, "NO" for a
// count (3 NO 2.4), the units ITEM, UNIT, N/A, M2, M3 and "M.", brackets [ ] and ( ),
// comparisons > < = >= <= <>, AND (&), IF ... THEN ... ELSE, PI, SQRT (and ¬), SIN, COS,
// TAN and ARCSIN, ARCCOS, ARCTAN in degrees.
//
// Precedence, kept as stored projects were computed: a higher operator anywhere goes
// first, equal ones left to right, "*" above "/" (12/2*3 = 2), "^" left to right
// (2^3^2 = 64) and a sign belongs to its number (-3^2 = 9, 2*-3^2 = 18); a subtraction
// takes the whole term after it (2-3^2 = 2 - 9 = -7, 5-(2+1)^2 = 5 - 9 = -4).
//
// Foreign characters are dropped ("72mm" is 72) except those that would change the number
// they touch: a superscript power after a number (0.3²), "%", a dash or typographic minus
// (−3) and a comma that is not the decimal separator next to a digit (",5") are refused
// with error 12. ITEM and UNIT are factors of one ("2 ITEM" is 2).
//
// A text that cannot be evaluated gets one of the error codes below. Evaluate then asks the
// installed expression corrector (core/expr/ExprCorrector.h; the correction dialog in the
// program) for a corrected text, writes it back into the caller's variable and starts
// again; with no corrector, or one that cannot correct, the caller gets 0 and the error.
//
// A text that holds no number, only operators, signs or a decimal point ("+", "x", "+."),
// is not read as 0: it gets the plain "Bad expression" message, as a lone "-" does.
//
// A leading "?" marks a text (a size still to be designed, a value found invalid); it is
// ignored, so "?" alone is 0 and "? 0" is 0. A "?" anywhere else refuses the text: a load
// expression that CheckLoadExpression (core/text/TextHelpers.h) marked by appending "?"
// never evaluates to a number.
#include <string>
#include <string_view>

// Error codes of the evaluator.
enum TEvalError : int {
  evStartsWithOperator = 0,   // "Expression cannot start with an operator"
  evEndsWithOperator = 1,     // "Expression cannot end with an operator"
  evDivisionByZero = 2,       // "Division by zero"
  evMultipleDecimals = 3,     // "Multiple decimal points found (" + number + ")"
  evConsecutiveOperators = 4, // "Consecutive operators not permitted (" + operators + ")"
  evTooComplex = 5,           // "Expression too complex" (not raised)
  evMissingOpen = 6,          // "Missing '(' in expression"
  evMissingClose = 7,         // "Missing ')' in expression"; also more than 20 operators
  evOverflow = 8,             // "Overflow": a result that is not a finite number
  evNegativeRoot = 9,         // "Square root of negative number not valid"
  evOutOfRange = 10,          // "Out of range error"
  evLetterO = 11,             // "Expression cannot contain upper case 'O'"
  evInvalidChar = 12,         // "Invalid character found (" + text + ")"
};

// No error; and a text that is not an expression and does not read as a number either
// (the plain message "Bad expression >" + text + "<", no correction offered).
inline constexpr int evNone = -1;
inline constexpr int evBadNumber = -2;

// The result of one evaluation attempt.
struct TEvalOutcome {
  double value = 0;
  int code = evNone;     // evNone, evBadNumber or a TEvalError
  std::string detail;    // the part put into the message of codes 3, 4 and 12
  std::string message;   // what the user is told; empty when code is evNone
  bool Ok() const { return code == evNone; }
};

// The message of an error code, detail filled in ("Unknown error " for a code outside 0..12).
std::string EvalErrorMessage(int code, const std::string& detail);

// Evaluates xp. On an error the corrector is asked (at most MaxLen characters; MaxLen < 1
// means no limit); a corrected text replaces xp and is evaluated again. Without a
// correction the result is 0 and, when outcome is given, it holds the error.
double Evaluate(std::string& xp, int MaxLen, TEvalOutcome* outcome = nullptr);

// One attempt at xp, without messages or corrections.
TEvalOutcome TryEvaluate(std::string_view xp);

// Offers the correction of xp for an error; true when xp was corrected (evaluation should
// start again), false when no corrector is installed or it could not correct.
bool ShowEvalError(int code, const std::string& detail, std::string& xp, int MaxLen);

// The trimmed text + " = " when it is an expression (a sheet prints it in front of the
// value); empty for a plain number, an empty text or a text starting with "#".
std::string ExprLabel(std::string_view s);
// An optional "-" followed only by digits and at most one "."; a lone "-" counts; "" not.
bool IsNumber(std::string_view s);
// Not a plain number in the user's format: after an optional "-", more than one decimal
// separator or any character other than digits, blanks and the separator. False for "" and
// a lone "-".
bool IsExpression(std::string_view s);
// x has no fractional part.
bool IsWholeNumber(float x);

// Flags for marking a bad field without the dialog: 8 a number with two decimal
// separators, 2 ends with an operator, 64 more ")" than "(", 128 more "(" than ")";
// 0 for an empty text.
int ExprErrorFlags(std::string_view s);

// The rewriting steps of evaluation, in order (see the .cpp); the result is in the
// evaluator's working alphabet (core/expr/ExprChars.h).
void PrepareExpression(std::string& s);
// Keeps only operators, digits, the decimal separator, brackets, pi and exponent markers.
std::string StripExpression(std::string_view s);
// What evaluation passes over in a typed text: the characters left after its words (IF, SIN,
// PI, NO, M2 ...) are taken that StripExpression drops, upper-cased ("72mm": "MM"); empty when
// every character means something.
std::string DroppedCharacters(std::string_view typed);
// When an "E" stands at position 2 or later, an "E" right after a digit becomes "e".
void LowerCaseExponent(std::string& s);
