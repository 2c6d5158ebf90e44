// The library as the program registers it: the formatting routines of the program's number
// format module, dialogs through the user messages, the program's clock, and the example
// functions the script editor offers, pasted into scripts.
#include <gtest/gtest.h>

#include "LibRunner.h"
#include "fakes/RecordingUserMessages.h"
#include "core/Clock.h"
#include "core/script/PascalLibraryBinding.h"
#include "core/text/NumberFormat.h"

namespace {

using pastest::ScriptCase;

// Each test gets a runner whose engine carries the program's library, writing into the runner's
// own lines, with the number format below in force.
class ProgramLibrary : public ::testing::Test {
 protected:
  ProgramLibrary() {
    // The target lambda returns the runner's lines, so WriteLn output lands where Run reads it.
    AddProgramScriptLibrary(runner.engine, [this] { return &runner.lines; });
  }

  std::string Run(const std::string& source) { return runner.Run(source); }

  // Decimal '.' and thousands ','. The expected texts of the fixture's tests depend on this, and
  // NumbersFollowTheUsersSeparators swaps the two with its own scoped format.
  ScopedNumberFormat format{'.', ','};
  pastest::ScriptRunner runner;
};

// The example functions of the script editor's help, as a user pastes them.
constexpr const char* kExampleFunctions = R"(
function Str0DP(x: Single): String;
begin
  Result := FormatFloat('#0', x);
end;

function Str1DP(x: Single): String;
begin
  Result := FormatFloat('#0.0', x);
end;

function Str2DP(x: Single): String;
begin
  Result := FormatFloat('#0.00', x);
end;

function Str3DP(x: Single): String;
begin
  Result := FormatFloat('#0.000', x);
end;

function OKif(b: Boolean): String;
begin
  if b then Result := ' OK' else Result := ' FAIL';
end;

function Power(x, y: Single): Single;
begin
  Result := exp(y * ln(x));
end;

function MessageBox(hWnd: Integer; lpText, lpCaption: PChar; uType: Cardinal): Integer;
  stdcall; external 'user32.dll' name 'MessageBoxA';
)";

// A name the library lacked would turn the output into an error. The file routines pass because
// they are refused only when called, and the branch is skipped.
TEST_F(ProgramLibrary, EveryRoutineTheEditorsHelpListsIsKnown) {
  // The names are checked before a run; the branch itself never runs.
  const char* names[] = {
      "Abs", "ArcTan", "Chr", "Copy", "Cos", "Date", "DateTimeToStr", "DateToStr", "DayOfWeek",
      "Dec", "DecodeDate", "DecodeTime", "Delete", "EncodeDate", "EncodeTime", "Exp",
      "FloatToStr", "Format", "FormatDateTime", "FormatFloat", "Frac", "Inc", "IncMonth",
      "InputQuery", "Insert", "Int", "IntToHex", "IntToStr", "IsLeapYear", "Length", "Ln", "Low",
      "LowerCase", "Now", "Odd", "Ord", "Pos", "Random", "ReadLn", "Reset", "Rewrite", "Round",
      "ShowMessage", "Sin", "Sqr", "Sqrt", "StrToDate", "StrToDateTime", "StrToFloat",
      "StrToInt", "StrToIntDef", "StrToTime", "Time", "TimeToStr", "Trim", "TrimLeft",
      "TrimRight", "Trunc", "UpperCase", "Write", "WriteLn"};
  // Keeps the list at the 61 routines the help names, so a dropped or doubled entry fails here.
  ASSERT_EQ(std::size(names), 61u);
  for (const char* name : names)
    EXPECT_EQ(Run(std::string("if False then ") + name + ";\nWriteLn('ok')"), "ok") << name;
}

// Further traces: Str1DP(-7.25) is exact in Single and rounds away from zero to -7.3, and '#0.00'
// forces two decimals, so 1e6 shows 1000000.00. Power(2, 0.5) returns a Single, and WriteLn shows
// its double digits, 1.41421353816986. OKif's texts carry a leading blank, so 'Deflection' needs
// none.
TEST_F(ProgramLibrary, TheEditorsExampleFunctionsGiveTheExpectedTexts) {
  // Single values: 2.675 is held as 2.67499995231628 (so two decimals give 2.67), 0.05 as
  // 0.0500000007450581 (one decimal: 0.1), -1.2345 as -1.23450005054474 (three: -1.235).
  // FormatFloat rounds its decimal text half away from zero: 2.5 with no decimals is 3.
  EXPECT_EQ(Run(std::string(kExampleFunctions) +
                "WriteLn(Str0DP(2.5), ' ', Str0DP(1234.4), ' ', Str0DP(0));\n"
                "WriteLn(Str1DP(0.05), ' ', Str1DP(-7.25), ' ', Str1DP(12));\n"
                "WriteLn(Str2DP(2.675), ' ', Str2DP(0.125), ' ', Str2DP(1e6));\n"
                "WriteLn(Str3DP(-1.2345), ' ', Str3DP(0.0005), ' ', Str3DP(3));\n"
                "WriteLn('Deflection', OKif(12.5 < 20), '|', OKif(25 < 20));\n"
                "WriteLn(Str0DP(Power(2, 10)), ' ', Str3DP(Power(9, 0.5)), ' ', Power(2, 0.5));\n"),
            "3 1234 0|0.1 -7.3 12.0|2.67 0.13 1000000.00|-1.235 0.001 3.000|"
            "Deflection OK| FAIL|1024 3.000 1.41421353816986");
}

// Only one answer is queued, so the first box returns mrYes and the second returns 7. Both boxes
// are recorded, with the caption as the instruction and the text as the content. 3 or 13 is 15,
// shown as Yes and No with the question icon.
TEST_F(ProgramLibrary, TheExampleMessageBoxAsksTheUser) {
  RecordingUserMessages messages;
  messages.QueueAnswer(mrYes);
  // The item constants every script sees (mtConfirmation 3, mbYesNo 13, mrYes 6) are the
  // item's to register; here the script declares them.
  EXPECT_EQ(Run("const mtConfirmation = 3; mbYesNo = 13; mrYes = 6;\n" + std::string(kExampleFunctions) +
                "if MessageBox(0, 'Use the larger section?', 'Beam script', mtConfirmation or mbYesNo) = mrYes\n"
                "then WriteLn('yes') else WriteLn('no');\n"
                "WriteLn(MessageBox(0, 'Again?', 'Beam script', mtConfirmation or mbYesNo));\n"),
            "yes|7");
  ASSERT_EQ(messages.TaskBoxes().size(), 2u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Beam script");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Use the larger section?");
  EXPECT_EQ(messages.TaskBoxes()[0].buttons, cbYes | cbNo);
  EXPECT_EQ(messages.TaskBoxes()[0].icon, TTaskDialogIcon::tiQuestion);
}

// ScriptMessageBox is called here with no script, and the recorder created first receives the four
// boxes. MB_ICONEXCLAMATION maps to the warning icon, and with no icon bits, as with 0, the box
// has no icon.
TEST(ScriptMessageBox, WindowsFlagsChooseButtonsAndIcon) {
  RecordingUserMessages messages;
  ScriptMessageBox("t", "c", 0);           // MB_OK
  ScriptMessageBox("t", "c", 0x21);        // MB_OKCANCEL | MB_ICONQUESTION
  ScriptMessageBox("t", "c", 0x33);        // MB_YESNOCANCEL | MB_ICONEXCLAMATION
  ScriptMessageBox("t", "c", 0x44);        // MB_YESNO | MB_ICONINFORMATION
  const auto boxes = messages.TaskBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].buttons, cbOK);
  EXPECT_EQ(boxes[0].icon, TTaskDialogIcon::tiNone);
  EXPECT_EQ(boxes[1].buttons, cbOK | cbCancel);
  EXPECT_EQ(boxes[1].icon, TTaskDialogIcon::tiQuestion);
  EXPECT_EQ(boxes[2].buttons, cbYes | cbNo | cbCancel);
  EXPECT_EQ(boxes[2].icon, TTaskDialogIcon::tiWarning);
  EXPECT_EQ(boxes[3].buttons, cbYes | cbNo);
  EXPECT_EQ(boxes[3].icon, TTaskDialogIcon::tiInformation);
}

// ShowMessage becomes one message dialog with only OK. InputQuery returns False and leaves s as
// 'x'; Dialogs holds one entry, so it adds no message dialog.
TEST_F(ProgramLibrary, ShowMessageGoesToAMessageDialogAndInputQueryAnswersFalse) {
  RecordingUserMessages messages;
  EXPECT_EQ(Run("var s: string; ShowMessage('Span too long'); s := 'x'; WriteLn(InputQuery('a', 'b', s), s)"),
            "FALSEx");
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Span too long");
  EXPECT_EQ(messages.Dialogs()[0].buttons, cbOK);
}

// The parameterized cases reuse the fixture, so each runs with the program library and the '.' and
// ',' format.
class FormatCases : public ProgramLibrary, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(FormatCases, FollowTheRuntimeLibrary) {
  EXPECT_EQ(Run(GetParam().script), GetParam().expected) << GetParam().script;
}

// The rows rely on these rules: %.3d pads with zeros, %x is upper-case hex, %e gives 15
// significant digits and a three-digit exponent, and %n groups thousands with two decimals. A
// missing or mismatched argument, a Boolean for %d included, raises EConvertError, but a non-array
// argument stops the script. FormatFloat sections are positive;negative;zero, the negative one
// shown without its sign, and quoted text is copied. Round(0.49999999999999994), the largest
// double below 0.5, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatCases,
    ::testing::Values(
        ScriptCase{"WriteLn(Format('%d loads, %s', [3, 'dead']))", "3 loads, dead"},
        ScriptCase{"WriteLn(Format('[%5d|%-5d|%.3d]', [42, 42, 7]))", "[   42|42   |007]"},
        ScriptCase{"WriteLn(Format('%x %.4x', [255, 255]))", "FF 00FF"},
        ScriptCase{"WriteLn(Format('%s=%s', ['R', 'x']), Format('%5s|%-3s|', ['ab', 'c']))", "R=x   ab|c  |"},
        // The decimal text of 2.675 is 2.67500000000000, rounded half away from zero.
        ScriptCase{"WriteLn(Format('%.2f %f %.0f', [2.675, 1.5, 2.5]))", "2.68 1.50 3"},
        ScriptCase{"WriteLn(Format('%8.3f|', [Pi]))", "   3.142|"},
        ScriptCase{"WriteLn(Format('%e', [1234.5]))", "1.23450000000000E+003"},
        ScriptCase{"WriteLn(Format('%g %n', [0.5, 1234567.891]))", "0.5 1,234,567.89"},
        ScriptCase{"WriteLn(Format('%d%%', [50]), Format('no args', []))", "50%no args"},
        ScriptCase{"WriteLn(Format('%s', ['a' + Chr(66)]), Format('%s', [Chr(67)]))", "aBC"},
        ScriptCase{"try Format('%d', ['x']) except on E: EConvertError do WriteLn(E.Message) end",
                   "Format '%d' invalid or incompatible with argument"},
        ScriptCase{"try Format('%f', [1]) except on E: EConvertError do WriteLn(E.Message) end",
                   "Format '%f' invalid or incompatible with argument"},
        ScriptCase{"try Format('%d %d', [1]) except on E: EConvertError do WriteLn(E.Message) end",
                   "No argument for format '%d %d'"},
        ScriptCase{"try Format('%d', [True]) except on E: EConvertError do WriteLn(E.Message) end",
                   "Format '%d' invalid or incompatible with argument"},
        ScriptCase{"WriteLn(Format('%d', 5))",
                   "ERROR: Incompatible types: 'array of const' and 'Integer' at position 1,9"},
        ScriptCase{"WriteLn(FormatFloat('0.00', 2.675), ' ', FormatFloat('#,##0.0', 1234567.25), ' ', FormatFloat('000', 7))",
                   "2.68 1,234,567.3 007"},
        ScriptCase{"WriteLn(FormatFloat('#0.##', 2.5), ' ', FormatFloat('0.0;(0.0);zero', -3.14), ' ', FormatFloat('0.0;(0.0);zero', 0))",
                   "2.5 (3.1) zero"},
        ScriptCase{"WriteLn(FormatFloat('0.00E+00', 12345), ' ', FormatFloat('\"L=\"0.0 m', 6.25))", "1.23E+04 L=6.3 m"},
        ScriptCase{"WriteLn(FloatToStr(0.1 + 0.2), ' ', FloatToStr(1e15), ' ', FloatToStr(1/3), ' ', FloatToStr(7))",
                   "0.3 1E15 0.333333333333333 7"},
        ScriptCase{"WriteLn(FloatToStrF(1234.5678, ffFixed, 15, 2), ' ', FloatToStrF(1234.5678, ffNumber, 15, 1), ' ', "
                   "FloatToStrF(1234.5678, ffGeneral, 4, 0), ' ', FloatToStrF(1234.5678, ffExponent, 3, 2))",
                   "1234.57 1,234.6 1235 1.23E+03"},
        ScriptCase{"WriteLn(Round(2.5), Round(3.5), Round(-2.5), ' ', Round(0.49999999999999994))", "24-2 0"},
        ScriptCase{"try Round(1e300) except on E: EInvalidOp do WriteLn(E.Message) end",
                   "Invalid floating point operation"}));

// The inner format replaces the fixture's: ',' as decimal and '.' as thousands reach Format,
// FormatFloat and WriteLn of a real alike. StrToFloat then accepts '2,5' and refuses '2.5'.
TEST_F(ProgramLibrary, NumbersFollowTheUsersSeparators) {
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(Run("WriteLn(Format('%.2f|%n', [3.14159, 1234.5]), ' ', FormatFloat('#,##0.00', 1234.5), ' ', 2.5)"),
            "3,14|1.234,50 1.234,50 2,5");
  EXPECT_EQ(Run("WriteLn(StrToFloat('2,5') * 2)"), "5");
  EXPECT_EQ(Run("try StrToFloat('2.5') except on E: EConvertError do WriteLn(E.Message) end"),
            "'2.5' is not a valid floating point value");
}

// The fixed clock pins Now, Date and Time, and Trunc(Now) is the day count. DayOfWeek counts
// Sunday as 1, so the Monday gives 2. zzz adds the 250 milliseconds, and TimeToStr leaves them
// out.
TEST_F(ProgramLibrary, DatesComeFromTheProgramsClock) {
  FixedClock clock(TClockTime{2026, 12, 14, 9, 5, 30, 250});
  SetClock(&clock);
  // 14 December 2026 is day 46370 after 30 December 1899, a Monday.
  EXPECT_EQ(Run("WriteLn(Trunc(Now), ' ', DayOfWeek(Date), ' ', FormatDateTime('dd/mm/yyyy hh:nn:ss.zzz', Now), ' ', TimeToStr(Time))"),
            "46370 2 14/12/2026 09:05:30.250 09:05:30");
  // Clears the fixed clock so later tests do not read it.
  SetClock(nullptr);
}

}  // namespace
