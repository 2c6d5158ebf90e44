// A notes script run through the shared engine by an item, as the beam runs it: the beam
// values, the item's constants and variables, Output and Summary, and the script texts that
// must not outlive the run that set them.
#include <gtest/gtest.h>

#include "PascalEngineFixture.h"
#include "ScriptCaller.h"
#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"
#include "core/text/NumberFormat.h"

namespace {

class ScriptCallerTest : public PascalEngineFixture {
 protected:
  void SetUp() override {
    PascalEngineFixture::SetUp();
    // A simply supported beam of 6 m under 6.25 kN/m (dead + live, unfactored):
    //   W  = 6.25 x 6        = 37.5 kN,  R1 = R2 = W / 2 = 18.75 kN
    //   M  = w L^2 / 8       = 6.25 x 36 / 8 = 28.125 kNm
    //   V  = W / 2           = 18.75 kN
    caller.Values.Span = 6.0;
    caller.Values.TotLoad = caller.Values.TotLoadu = 37.5;
    caller.Values.R1 = caller.Values.R1u = 18.75;
    caller.Values.R2 = caller.Values.R2u = 18.75;
    caller.Values.MaxBM = caller.Values.MaxBMu = 28.125;
    caller.Values.MaxSF = caller.Values.MaxSFu = 18.75;
  }
  void TearDown() override {
    PascalEngineFixture::TearDown();
    ClearScriptVars();
  }

  ScopedNumberFormat format{'.', ','};
  TScriptCaller caller;
};

TEST_F(ScriptCallerTest, NotesScriptWritesBeamValuesToOutput) {
  // Bare statements, as notes hold them; names in any letter case.
  caller.RunNotes({
      "// Check of the loads",
      "Output.Add('Span ' + FormatFloat('0.000', Span) + ' m.');",
      "Output.Add('R1 = ' + FloatToStr(R1) + ' kN');",
      "Output.Add('Maximum B.M. = ' + Format('%.1f', [MAXBM]) + ' kNm');",
      "// 8M/L gives back the total load of a uniform load",
      "Output.Add('8M/L = ' + FloatToStr(8 * maxbm / span) + ' kN');",
      "if MaxBM > 25 then Output.Add('M above 25 kNm') else Output.Add('M within 25 kNm');",
      "Summary.Add(ProductCode + ': R1 ' + FloatToStr(R1));",
  });
  EXPECT_TRUE(caller.Errors.empty()) << caller.Errors.front();
  const TLines expected = {"Span 6.000 m.", "R1 = 18.75 kN", "Maximum B.M. = 28.1 kNm", "8M/L = 37.5 kN",
                           "M above 25 kNm"};
  EXPECT_EQ(caller.Output, expected);
  EXPECT_EQ(caller.Summary, TLines{"TX: R1 18.75"});
}

// Real literals and StrToFloat keep their figures whatever the C library's locale (the
// desktop-locale runs repeat this under a decimal-comma locale, where a reader that used
// it took 0.5 for 0).
TEST_F(ScriptCallerTest, RealLiteralsAndStrToFloatKeepTheirFigures) {
  caller.RunNotes({
      "Output.Add(FloatToStr(R1 * 0.5));",                   // 18.75 / 2 = 9.375
      "Output.Add(FloatToStr(StrToFloat('2.5') * R1));",     // 2.5 x 18.75 = 46.875
      "Output.Add(FloatToStr(1.5E-3 * 1000 + 25e-1));",     // 1.5 + 2.5 = 4
      "Output.Add(Format('%.3f|%g', [Span / 8, 0.125]));",  // 6 / 8 = 0.750
  });
  ASSERT_TRUE(caller.Errors.empty()) << caller.Errors.front();
  EXPECT_EQ(caller.Output, (TLines{"9.375", "46.875", "4", "0.750|0.125"}));
}

TEST_F(ScriptCallerTest, ProgramFormWithRoutinesAndWriteLn) {
  caller.RunNotes({
      "function Str2DP(x: Double): String;",
      "begin",
      "  Result := FormatFloat('0.00', x);",
      "end;",
      "var k: Integer;",
      "begin",
      "  for k := 1 to 2 do",
      "    Output.Add('R' + IntToStr(k) + ' = ' + Str2DP(R1) + ' kN');",
      "  WriteLn('Total ', Str2DP(TotLoad));",
      "end.",
  });
  EXPECT_TRUE(caller.Errors.empty()) << caller.Errors.front();
  // Write and WriteLn add to the Output list.
  const TLines expected = {"R1 = 18.75 kN", "R2 = 18.75 kN", "Total 37.50"};
  EXPECT_EQ(caller.Output, expected);
}

TEST_F(ScriptCallerTest, BaseConstantsAreRegistered) {
  caller.RunNotes({
      "Output.Add(ProductCode);",
      "Output.Add(IntToStr(mrOK) + IntToStr(mrCancel) + IntToStr(mrYes) + IntToStr(mrNo));",
      "Output.Add(IntToStr(mtWarning) + IntToStr(mtError) + IntToStr(mtInformation) + IntToStr(mtConfirmation));",
      "Output.Add(IntToStr(mbYes) + IntToStr(mbNo) + IntToStr(mbOK) + IntToStr(mbCancel) + ' ' + IntToStr(mbYesNo));",
      "Output.Add(FormatFloat('0.000000', pi));",
  });
  EXPECT_TRUE(caller.Errors.empty()) << caller.Errors.front();
  const TLines expected = {"TX", "1267", "0123", "0123 13", "3.141593"};
  EXPECT_EQ(caller.Output, expected);
}

TEST_F(ScriptCallerTest, BeamValuesAreReadOnly) {
  caller.RunNotes({"Output.Add('before');", "Span := 12;", "Output.Add(FloatToStr(Span));"});
  // Refused at the assignment, before anything further runs.
  ASSERT_EQ(caller.Errors.size(), 1u);
  EXPECT_NE(caller.Errors[0].find("at position 2,"), std::string::npos) << caller.Errors[0];
  EXPECT_EQ(caller.Output, TLines{"before"});
  EXPECT_EQ(caller.Values.Span, 6.0);
  // The next run still sees the item's value.
  caller.RunNotes({"Output.Add(FloatToStr(Span));"});
  EXPECT_TRUE(caller.Errors.empty());
  EXPECT_EQ(caller.Output, TLines{"6"});
}

TEST_F(ScriptCallerTest, ScriptTextsSetByOneRunDoNotOutliveTheNext) {
  caller.RunNotes({"WindowTitle := 'Roof beam RB1';", "PrjMgrLine := 'R1 ' + FloatToStr(R1);"});
  ASSERT_TRUE(caller.Errors.empty()) << caller.Errors.front();
  EXPECT_EQ(caller.ScriptCaption, "Roof beam RB1");
  EXPECT_EQ(caller.ScriptPrjMgrLine, "R1 18.75");
  EXPECT_EQ(caller.GetCaption(), "ITEM 1");  // the base caption does not use them

  // A script that no longer sets the project-manager line leaves none behind.
  caller.RunNotes({"WindowTitle := 'Roof beam RB2';"});
  EXPECT_EQ(caller.ScriptCaption, "Roof beam RB2");
  EXPECT_EQ(caller.ScriptPrjMgrLine, "");

  // Nor does one that sets neither, or one that fails before it gets to them.
  caller.RunNotes({"PrjMgrLine := 'x';"});
  caller.RunNotes({"Output.Add('plain');"});
  EXPECT_EQ(caller.ScriptCaption, "");
  EXPECT_EQ(caller.ScriptPrjMgrLine, "");
  caller.RunNotes({"WindowTitle := 'y'; PrjMgrLine := 'z';"});
  caller.RunNotes({"Output.Add(1 div 0); WindowTitle := 'never';"});
  EXPECT_FALSE(caller.Errors.empty());
  EXPECT_EQ(caller.ScriptCaption, "");
  EXPECT_EQ(caller.ScriptPrjMgrLine, "");
}

TEST_F(ScriptCallerTest, ClearScriptTextsEmptiesBoth) {
  // Notes that stop being a script never reach the engine: the beam's notes step clears the
  // texts before it looks at the notes.
  caller.ScriptCaption = "stale caption";
  caller.ScriptPrjMgrLine = "stale line";
  ClearScriptTexts(caller);
  EXPECT_EQ(caller.ScriptCaption, "");
  EXPECT_EQ(caller.ScriptPrjMgrLine, "");
}

TEST_F(ScriptCallerTest, EndlessLoopStopsAtTheStepBudgetAndTheNextRunWorks) {
  caller.RunNotes({"Output.Add('started');", "while True do", "  ;"});
  ASSERT_EQ(caller.Errors.size(), 1u);
  EXPECT_NE(caller.Errors[0].find("execute: script step limit exceeded at position"), std::string::npos)
      << caller.Errors[0];
  EXPECT_EQ(caller.Output, TLines{"started"});  // output made before the stop stays

  caller.RunNotes({"Output.Add('R2 = ' + FloatToStr(R2));"});
  EXPECT_TRUE(caller.Errors.empty()) << caller.Errors.front();
  EXPECT_EQ(caller.Output, TLines{"R2 = 18.75"});
}

TEST_F(ScriptCallerTest, SyntaxErrorIsReportedAndNoEarlierScriptRuns) {
  caller.RunNotes({"Output.Add('first');"});
  ASSERT_EQ(caller.Output, TLines{"first"});

  caller.RunNotes({"Output.Add('second');", "Output.Add(*);"});
  ASSERT_EQ(caller.Errors.size(), 2u);
  EXPECT_EQ(caller.Errors[0].rfind("setup: ", 0), 0u);
  EXPECT_NE(caller.Errors[0].find("at position 2,"), std::string::npos) << caller.Errors[0];
  // Execution is still tried and reports the same fault; the first script does not run.
  EXPECT_EQ(caller.Errors[1], "execute: " + caller.Errors[0].substr(7));
  EXPECT_TRUE(caller.Output.empty());
}

TEST_F(ScriptCallerTest, ValuesAreStoredForTheEditor) {
  caller.RunNotes({"Output.Add('x');"});
  ASSERT_TRUE(ScriptVars().has_value());
  EXPECT_EQ(ScriptVarValue("maxbm"), 28.125);
  EXPECT_EQ(ScriptVarValue("TotLoad"), 37.5);
}

}  // namespace
