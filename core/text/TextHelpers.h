#pragma once
// Text and number helpers shared by the whole program: the sheet value formats, conversions
// between the user's number format and the "." form of files and scripts, tolerant number
// readers, character and substring routines, comma-separated fields, interpolation and
// clamping. No routine keeps state.
//
// Strings are UTF-8. Positions are 1-based byte positions (0 = not found); a character
// argument of type char is an ASCII character, and the std::string_view overloads take one
// character of any kind (such as "¬") as its UTF-8 text. PadLeft and PadRight count
// characters, not bytes. The user's separators come from core/text/NumberFormat.h.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---- Number to text -----------------------------------------------------------------------

// Sheet value with three significant figures: 0 gives "0.00"; otherwise by |X|: below 1 three
// decimals, below 10 two, below 100 one, else none; with the user's thousands and decimal
// separators. The band is chosen before rounding (9.999 gives "10.00").
std::string SigFig3Str(double X);
// Four significant figures: 0 gives "0.000"; below 1 four decimals, below 10 three, below
// 100 two, below 1000 one, else none.
std::string SigFig4Str(double X);
// SigFig3Str below 100 and from 250 on, SigFig4Str from 100 up to (not including) 250, by |X|.
std::string SigFig34Str(double X);
// The decimals SigFig3Str uses for X: 0 gives 2, below 1 3, below 10 2, below 100 1, else 0.
int DecimalsFor(double X);

// Fixed decimals, 15 significant digits, the user's decimal separator; the user's thousands
// separators when UseThousands is set.
std::string FloatToStrDec(int Decimals, bool UseThousands, double X);
// FloatToStrDec, then (when Decimals > 0) trailing "0"s and then a trailing decimal
// separator removed.
std::string FloatToStrMaxDec(int Decimals, bool UseThousands, double X);
// FloatToStrMaxDec(3, no thousands, X), with separator and "0" appended when no decimal
// separator is left (2 gives "2.0", 2.1234 gives "2.123").
std::string FloatToStr3Dec(double X);
// Fixed Decimals, no thousands separators, trailing "0"s and a trailing decimal separator
// removed (20.0 gives "20", 0.250 gives "0.25").
std::string FixedTrimStr(double X, int Decimals);
// FloatToStrDec, then LocalToDotNumber: the form written to files and scripts.
std::string FloatToDotStr(int Decimals, bool UseThousands, double X);
// The value comes last in these three. A call with the value first would convert silently
// to a wrong text, so that order is refused at compile time.
std::string FloatToStrDec(double X, int Decimals, bool UseThousands) = delete;
std::string FloatToStrMaxDec(double X, int Decimals, bool UseThousands) = delete;
std::string FloatToDotStr(double X, int Decimals, bool UseThousands) = delete;
// Pascal Str(X:Width:Decimals): right-aligned in Width, Decimals decimals, always ".".
std::string StrFixed(double X, int Width, int Decimals);
// StrFixed with "." turned into the user's decimal separator.
std::string StrFixedLocal(double X, int Width, int Decimals);
// The user's decimal separator becomes "." and the user's thousands separators go.
std::string LocalToDotNumber(std::string_view S);
// A text the user typed (an expression, a reference, a size), for a project file: the user's
// decimal separator becomes "." and nothing else changes. A thousands separator stays where
// it was typed, so that a text the evaluator refuses ("12,5" where "," is no decimal
// separator) is refused again when the file is read, never read as another number ("125").
// A text marked refused ("2,5?", a file's "2,5" kept as written) is written as it stands.
std::string TypedToFile(std::string_view S);
// The other way, for a typed text read from a project file: a "." before a digit becomes the
// user's decimal separator and nothing else changes (the "." of a unit such as "m." stays;
// an older file written with the user's own separator reads as it was written).
std::string TypedFromFile(std::string_view S);
// "" for 1, "s" otherwise.
std::string PluralS(int N);
// Decimal text of the larger of A and B.
std::string MaxIntStr(int A, int B);

// ---- Text to number -----------------------------------------------------------------------

// Tolerant reader of a number in the user's format: trimmed; a leading "." (decimal
// separator) gets "0" in front; "", "-" or a first character other than a digit or "-" give
// 0; optional "-", digits, at most one decimal separator (a second ends the number),
// thousands separators skipped, anything else ends the number. No exponent. Never raises.
double StrToFloatLoose(std::string_view S);
// Every "." becomes the user's decimal separator, then StrToFloatLoose: reads file numbers.
double DotStrToFloat(std::string_view S);
// Integer twin of StrToFloatLoose: optional "-", digits, thousands separators skipped, the
// first other character ends the number. A value beyond the 32-bit range raises EMathError
// "Integer overflow" (core/text/CheckedMath.h).
std::int32_t StrToIntLoose(std::string_view S);
// A number read (from a file or a field) as the integer a field keeps: false, out left as it
// was, when it is not finite or lies outside lo..hi. The range is checked on the number
// itself, before any conversion: converting a value beyond the integer's range is undefined.
bool IntWithin(double value, int lo, int hi, int& out);
// A number read for a single-precision field: beyond that type's range it becomes the
// infinity of its sign (which every check then refuses) rather than an undefined conversion.
float SingleOf(double value);
// Every blank removed, then the whole text as an integer; 0 when empty or not an integer.
std::int32_t StrToIntOrZero(std::string_view S);
// Every character is 0-9 (true for "").
bool AllDigits(std::string_view S);
// Validates and normalises a numeric edit text (see the .cpp); true when it converts and
// Min <= value <= Max. S is rewritten with the clamped value when Decimals > 0 (fixed) or
// Decimals = -1 (FloatToStr3Dec).
bool CheckNumberText(std::string& S, int Decimals, double Min, double Max);
// A load expression from outside made ready for evaluation: a text holding "," is refused
// (for the caller to tell the user: CheckLoadExpression, core/text/TypedNumberRead.h) and
// kept as written with the "?" after it that marks a refused text and makes it fail
// evaluation ("2,5" becomes "2,5?"; one marked already keeps its one mark); a text marked so
// when it was written stays as it stands; any other text has every "." made the user's
// decimal separator.
struct TPreparedLoadExpression {
  std::string text;
  bool refused = false;
};
TPreparedLoadExpression PrepareLoadExpression(std::string_view S);

// ---- Characters and substrings -----------------------------------------------------------

// First / last byte of S, '\0' for "".
char FirstChar(std::string_view S);
char LastChar(std::string_view S);
bool CharInStr(char C, std::string_view S);
bool CharInStr(std::string_view C, std::string_view S);
int CharPos(char C, std::string_view S);
int CharPos(std::string_view C, std::string_view S);
int LastPos(char C, std::string_view S);
int LastPos(std::string_view C, std::string_view S);
// First C at or after Start (Start below 1 counts as 1); 0 when absent.
int CharPosFrom(char C, std::string_view S, int Start);
int CharCount(char C, std::string_view S);
int CharCount(std::string_view C, std::string_view S);
// Position of the N-th C; 0 when N <= 0 or there are fewer.
int NthCharPos(char C, int N, std::string_view S);
bool StartsWithBang(std::string_view S);
// S with every character other than 0-9, A-Z, a-z removed.
std::string AlphaNumOnly(std::string_view S);
// Lower-cases S, then capitalises the first letter a-z after the start or a blank.
std::string CapitaliseWords(std::string_view S);
// Removes C from both ends, only when C occurs in S at all.
std::string TrimChar(char C, std::string_view S);
std::string TrimCharLeft(char C, std::string_view S);
std::string TrimCharRight(char C, std::string_view S);
std::string TrimLeftBlanks(std::string_view S);
std::string DeleteChar(char C, std::string_view S);
std::string DeleteChar(std::string_view C, std::string_view S);
std::string ReplaceChar(char Old, char New, std::string_view S);
std::string ReplaceChar(std::string_view Old, std::string_view New, std::string_view S);
// Every Find replaced by Repl, scanning right to left over the text as changed; S unchanged
// when Find is "", equals Repl or does not occur.
std::string ReplaceAll(std::string_view Find, std::string_view Repl, std::string_view S);
// Pad with C up to Width characters; longer texts unchanged.
std::string PadRight(std::string_view S, int Width, char C = ' ');
std::string PadLeft(std::string_view S, int Width, char C = ' ');
// A text usable as a file name: "" for "" and the device names CON, PRN, AUX, NUL, COMn,
// LPTn; otherwise S without the characters : \ / < > " | ? * and trimmed of blanks.
std::string SafeFileName(std::string_view S);

// Blanks: every character of code 32 or below (space, tab, vertical tab, form feed, line
// ends, the other control characters) and the Unicode spaces (no-break space U+00A0, U+0085,
// U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and the byte-order mark
// U+FEFF). Each gives the bytes of the blank that S starts / ends with, 0 when none.
std::size_t LeadingBlankBytes(std::string_view S);
std::size_t TrailingBlankBytes(std::string_view S);
// S without every blank at either end: the one trimming of every field read from a file.
std::string TrimBlanks(std::string_view S);
// S with a-z turned into A-Z (UpperCaseAscii) or A-Z into a-z (LowerCaseAscii); every other
// byte, including every byte of a non-ASCII UTF-8 character, unchanged.
std::string UpperCaseAscii(std::string_view S);
std::string LowerCaseAscii(std::string_view S);
// Number of UTF-8 characters: bytes that do not continue a sequence (10xxxxxx). A stray
// continuation byte is not counted; a broken lead byte counts as one character.
int Utf8Length(std::string_view S);
// The first N characters of S, counted as Utf8Length counts them, with the continuation
// bytes of the last one; "" when N <= 0, the whole text when it has N or fewer.
std::string Utf8Left(std::string_view S, int N);

// ---- Comma-separated fields --------------------------------------------------------------

// Commas + 1; 0 for "".
int FieldCount(std::string_view S);
// The N-th field (1-based), blanks trimmed; "" when there are fewer fields.
std::string CommaField(std::string_view S, int N);
// Every field in order, each as CommaField gives it: FieldCount(S) of them, read in one pass.
std::vector<std::string> CommaFields(std::string_view S);
// The text after the last comma; the whole text when there is none.
std::string AfterLastComma(std::string_view S);
// Field := text before the first Sep, which is removed from S with the Sep; without a Sep,
// Field := S and S := "".
void PopField(std::string& S, char Sep, std::string& Field);
// PopField with "," and StrToIntOrZero of the field.
std::int32_t PopIntField(std::string& S);

// ---- Numbers ------------------------------------------------------------------------------

// Y at X on the line through (X1, Y1) and (X2, Y2), held at Y1 at and beyond the X1 end and
// at Y2 at and beyond the X2 end; either order of X1, X2; Y1 when X1 = X2.
double Interpolate(double X1, double Y1, double X2, double Y2, double X);
float InterpolateSingle(float X1, float Y1, float X2, float Y2, float X);
// Forces V into [Min, Max]; true when V had to change.
bool ClampInt(int& V, int Min, int Max);
