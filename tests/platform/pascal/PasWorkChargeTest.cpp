// What a script's work costs against the step budget. The budget stands for time: a run
// that uses it up stops within about a second whatever it does, so every kind of work is
// charged for what it takes, not one step a statement. Measured in steps charged, never in
// time: a script is run with a few turns of a loop and with none, and the difference per
// turn is the charge of one turn.
#include <gtest/gtest.h>

#include <string>

#include "platform/pascal/PasEngine.h"
#include "platform/pascal/PasError.h"
#include "platform/pascal/lib/PasLibrary.h"

namespace {

// Steps a run of source used; the run must end normally.
long long StepsOf(const std::string& source) {
  pas::Engine e;
  pas::RegisterStandardLibrary(e);
  e.RunLimits().maxSteps = 1'000'000'000;  // room to measure what ten turns cost
  e.SetSource(source);
  try {
    e.Execute();
  } catch (const pas::ScriptError& err) {
    ADD_FAILURE() << err.what() << "\n" << source;
  }
  return e.StepsUsed();
}

// Steps one turn of the loop body costs: the script with 10 turns against the same script
// with none. prologue sets up what the body needs; Turns counts the turns.
long long StepsPerTurn(const std::string& declarations, const std::string& prologue, const std::string& body) {
  auto script = [&](int turns) {
    return "var Turns, k: Integer;\n" + declarations + "\nbegin\n" + prologue + "\nfor k := 1 to " +
           std::to_string(turns) + " do begin\n" + body + "\nend;\nend.";
  };
  return (StepsOf(script(10)) - StepsOf(script(0))) / 10;
}

// s and t: two texts of a million characters, t differing from s in its last one.
const char* const kLongTexts =
    "s := 'x'; while Length(s) < 1000000 do s := s + s; s := Copy(s, 1, 1000000); t := Copy(s, 1, 999999) + 'b';";
constexpr long long kPass = 1000000 / 256;  // steps of a pass over one of them

}  // namespace

// Raising costs far more than a statement, and unwinding more the deeper the raise: a loop
// that raises and catches is charged for every raise, whoever raises (the script, a
// conversion routine, the interpreter itself), so it stops within the budget's time.
TEST(PasWorkCharge, EveryRaiseThatIsCaughtIsCharged) {
  struct Case {
    const char* what;
    const char* declarations;
    const char* body;
    long long atLeast;  // steps a turn must cost
  };
  const Case cases[] = {
      {"raise and catch", "", "try raise Exception.Create('x'); except Turns := Turns + 1; end;", 200},
      {"conversion error", "", "try Turns := StrToInt('x'); except Turns := Turns + 1; end;", 200},
      {"division by zero", "var r: Double;", "try r := 1 / (Turns - Turns); except Turns := Turns + 1; end;", 200},
      // Passed on by a finally part: caught twice, charged twice.
      {"through a finally", "",
       "try try raise Exception.Create('x'); finally Turns := Turns + 1; end; except Turns := Turns + 1; end;", 400},
      {"re-raised in a handler", "",
       "try try raise Exception.Create('x'); except raise; end; except Turns := Turns + 1; end;", 400},
  };
  for (const Case& c : cases) {
    EXPECT_GE(StepsPerTurn(c.declarations, "", c.body), c.atLeast) << c.what;
  }
}

// Unwinding from deep inside nested calls costs in proportion to the depth: a raise from 100
// calls down costs clearly more than the 100 calls and one raise at the surface.
TEST(PasWorkCharge, DeepRaisesCostMoreThanShallowOnes) {
  const std::string recursion =
      "procedure Down(n: Integer); begin if n > 0 then Down(n - 1) else raise Exception.Create('x'); end;\n"
      "procedure Flat(n: Integer); begin if n > 0 then Flat(n - 1); end;";
  const long long deep = StepsPerTurn(recursion, "", "try Down(100); except Turns := Turns + 1; end;");
  const long long calls = StepsPerTurn(recursion, "", "Flat(100);");
  const long long shallow = StepsPerTurn(recursion, "", "try Down(0); except Turns := Turns + 1; end;");
  EXPECT_GT(deep - calls, 2 * shallow) << "deep " << deep << ", calls " << calls << ", shallow " << shallow;
}

// Routines and operators that work through long texts are charged for the text they work
// through, on top of the steps of the statement: a turn costs at least a pass over each
// long text for every time it is read out, taken in, compared or made.
TEST(PasWorkCharge, WorkOverLongTextsIsCharged) {
  struct Case {
    const char* what;
    const char* body;
    long long atLeast;
  };
  const Case cases[] = {
      // The text is read out of its variable (one pass) and taken in by the routine (another).
      {"Pos", "Turns := Turns + Pos('ab', s);", 2 * kPass},
      {"Pos of a long pattern", "Turns := Turns + Pos(t, s);", 4 * kPass},
      {"StrToIntDef", "Turns := Turns + StrToIntDef(s, 0);", 2 * kPass},
      {"Length", "Turns := Turns + Length(s);", 2 * kPass},
      // Read out, taken in, and the new text made.
      {"UpperCase", "t := UpperCase(s);", 3 * kPass},
      // Both sides read out, then both compared.
      {"comparison", "if s = t then Turns := Turns + 1;", 4 * kPass},
      {"character of a long text", "if s[5] = 'a' then Turns := Turns + 1;", kPass},
  };
  for (const Case& c : cases) {
    EXPECT_GE(StepsPerTurn("var s, t: String;", kLongTexts, c.body), c.atLeast) << c.what;
  }
}

// A pass over a long list costs for every line however short, and a sort for its passes.
TEST(PasWorkCharge, WorkOverLongListsIsCharged) {
  const std::string prologue = "l := TStringList.Create; for i := 1 to 100000 do l.Add('');";
  // 100000 lines at 33 bytes' worth each (the line end and a comparison): 12890 steps a pass.
  const long long pass = 100000LL * 33 / 256;
  EXPECT_GE(StepsPerTurn("var l: TStringList; i: Integer;", prologue, "Turns := l.IndexOf('x');"), pass);
  // Seventeen passes (2^17 is the first power of two above 100000).
  EXPECT_GE(StepsPerTurn("var l: TStringList; i: Integer;", prologue, "l.Sort;"), 17 * pass);
}
