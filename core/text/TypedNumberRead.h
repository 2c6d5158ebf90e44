#pragma once
// Typed numbers read from a project file. Earlier versions of this program wrote some typed
// values (a post's sizes, offsets, moments and effective lengths among them) in the
// desktop's own number form, so a file saved on a desktop with a decimal comma holds
// "97,5" where "97.5" is meant. A "," between two digits of such a value is read as the
// decimal point it was written as, on any desktop; each value so read is kept for the note
// that tells the user once the file has been read. Load expressions are not read this way:
// a "," in one is refused as it always was (CheckLoadExpression).
#include <string>
#include <string_view>
#include <vector>

// A load expression from a file made ready for evaluation (PrepareLoadExpression,
// core/text/TextHelpers.h); one holding "," is refused, and the user told in the warning box
// "Expression error" / "Irregular load expression: " + S.
std::string CheckLoadExpression(std::string_view S);

// A typed number (a size, an offset, a moment, an effective length, a deflection limit)
// from a file: decimal commas between digits read as decimal points, then prepared as a
// typed text is (CheckLoadExpression: a "," left over is refused with its warning; "."
// becomes the user's decimal separator).
std::string TypedNumberFromFile(std::string_view S);

// S with an earlier version's decimal commas between digits read as points ("97,5" as
// "97.5", kept for the note); S as it stands when it holds none, or holds another ",".
std::string DecimalCommaAsPoint(std::string_view S);

// A number of a file that is no field of an item (a page setting, a settings value): read
// whole as ReadField (core/text/FieldRead.h) reads a number; 0 when the text is none. An
// item's field is read by ReadField, which refuses such a text with the field named.
double NumberFromFile(std::string_view S);
// The number of a settings file's key: read whole by ReadField (core/text/FieldRead.h), "."
// the decimal point on every desktop, an earlier version's "1,5" as 1.5, without a note to
// the project being read. An empty text is def; a text that is no number ("1.2cm", "nan") is
// said, the key named, and def kept (TellSettingNotRead).
double NumberFromSettings(std::string_view S, const std::string& key, double def);
// The warning that a settings key's text was not read: "The setting "key" "text" is not a
// number: kept is kept" (why: what follows the text, "is not a number" when empty).
void TellSettingNotRead(std::string_view key, std::string_view text, const std::string& kept,
                        const std::string& why = "");
// A whole number of a file that is no member's field (a page's own numbers, an item number
// of the program's own commands), read whole by ReadField (core/text/FieldRead.h): blanks at
// either end, an optional sign, digits (an exponent that leaves a whole number is read). An
// empty text is 0. A value beyond the 32-bit range raises the integer-overflow error; any
// other text that is no whole number ("12x", "1,234", "1.5") raises std::invalid_argument,
// never read by its leading digits. A member's whole-number field is declared and read by
// ReadItemField (core/model/ItemFieldRead.h), which names the field.
int IntFromFile(std::string_view S);

// A worked value for a file, written so that reading it back (NumberFromFile) gives the very
// value worked with: DotText (the value's usual "." form) when it reads back so, else the
// value with as many more decimals as it takes. A value read with more decimals than the
// usual form keeps them through every save, and the sheet before a save is the sheet after.
std::string KeptDotText(const std::string& DotText, float X);
// KeptDotText of FloatToDotStr(Decimals, no thousands, X).
std::string FloatToDotStrKept(int Decimals, float X);

// The values read with a decimal comma since the list was last taken, as "97,5 as 97.5".
// Taking the list empties it.
std::vector<std::string> TakeDecimalCommaReads();

// The note shown when a file has been read and such values were among it: its heading and
// text, and the values, one a line.
inline constexpr const char* DecimalCommaNoteHeading = "Numbers read with a decimal comma";
inline constexpr const char* DecimalCommaNoteText =
    "An earlier version of this program wrote these numbers in the desktop's own form, with a decimal comma. "
    "They have been read as the numbers they were written as, and the project saves them with a decimal point. "
    "Load expressions holding a comma are refused as before.";
