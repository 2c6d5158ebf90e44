// Every run is bounded: steps, call depth, output and string size; and a syntax tree
// runs again from a clean state.
#include <gtest/gtest.h>

#include "ScriptRunner.h"
#include "TestStringList.h"

namespace {

pas::Engine MakeEngine() {
  pas::Engine e;
  pas::AddBasicRoutines(e);
  e.RunLimits().maxSteps = 100000;
  return e;
}

TEST(PasLimits, EndlessLoopsStopAtTheStepBudget) {
  const char* const loops[] = {
      "while true do;",
      "while true do begin end;",
      "repeat until false;",
      "var i: Integer; for i := 0 to MaxInt do ;",
      "procedure P; begin while true do ; end; try P except WriteLn('caught') end;",
      "try while true do ; finally WriteLn('fin') end;",
  };
  for (const char* src : loops) {
    SCOPED_TRACE(src);
    pas::Engine e = MakeEngine();
    const std::string r = pastest::Run(e, src);
    EXPECT_EQ(r.rfind("ERROR: script step limit exceeded at position ", 0), 0u) << r;
    EXPECT_TRUE(e.Output().empty());  // neither the handler nor finally ran
    EXPECT_LE(e.StepsUsed(), 100001);
    // The host goes on: the same engine runs the next script.
    EXPECT_EQ(pastest::Run(e, "WriteLn('next')"), "next");
  }
}

TEST(PasLimits, StepBudgetCountsStatements) {
  pas::Engine e = MakeEngine();
  e.RunLimits().maxSteps = 50;
  // 1 main block + 1 for + 10 body statements + 1 WriteLn = 13 steps.
  EXPECT_EQ(pastest::Run(e, "var i, n: Integer; for i := 1 to 10 do n := n + i; WriteLn(n)"), "55");
  EXPECT_EQ(e.StepsUsed(), 13);
}

TEST(PasLimits, RunawayRecursionStopsCleanly) {
  pas::Engine e = MakeEngine();
  e.RunLimits().maxSteps = 10'000'000;
  e.RunLimits().maxDepth = 100;
  EXPECT_EQ(pastest::Run(e, "procedure P(n: Integer);\nbegin\n  P(n + 1)\nend;\nP(0);"),
            "ERROR: script recursion limit exceeded at position 3,3");
  EXPECT_EQ(pastest::Run(e, "function F(n: Integer): Integer; begin if n = 0 then Result := 0 "
                            "else Result := 1 + F(n - 1) end; WriteLn(F(99))"),
            "99");
  EXPECT_EQ(pastest::Run(e, "function F: Integer; begin try Result := F except Result := 0 end end;"
                            "\nWriteLn(F)")
                .rfind("ERROR: script recursion limit exceeded", 0),
            0u);
}

TEST(PasLimits, DefaultDepthDoesNotOverflowTheStack) {
  pas::Engine e;  // default limits
  pas::AddBasicRoutines(e);
  // Which guard stops it first (call depth or machine stack) depends on the build.
  const std::string r = pastest::Run(
      e, "function F(n: Integer): Integer; begin Result := F(n + 1) + 1 end;\nWriteLn(F(0))");
  EXPECT_EQ(r.rfind("ERROR: script recursion limit exceeded at position 1,", 0), 0u) << r;
}

TEST(PasLimits, DeepExpressionsInDeepRecursionStopCleanly) {
  // Each call level evaluates 90 nested additions before recursing. With no call-depth
  // limit to speak of, the machine-stack limit must stop it.
  pas::Engine e;
  pas::AddBasicRoutines(e);
  e.RunLimits().maxDepth = 1'000'000;
  std::string expr = "F(n + 1)";
  for (int i = 0; i < 90; ++i) expr = "1 + (" + expr + ")";
  const std::string r = pastest::Run(
      e, "function F(n: Integer): Integer; begin Result := " + expr + " end;\nWriteLn(F(0))");
  EXPECT_EQ(r.rfind("ERROR: script recursion limit exceeded at position 1,", 0), 0u) << r;
}

TEST(PasLimits, DeeplyNestedSourceIsRefused) {
  const std::string src = "WriteLn(" + std::string(5000, '(') + "1" + std::string(5000, ')') + ")";
  const std::string r = pastest::Run(src);
  EXPECT_EQ(r.rfind("ERROR: Program nested too deeply at position 1,", 0), 0u) << r;
}

TEST(PasLimits, OutputIsLimited) {
  pas::Engine e = MakeEngine();
  e.RunLimits().maxSteps = 10'000'000;
  e.RunLimits().maxOutput = 1000;
  EXPECT_EQ(pastest::Run(e, "while true do\n  WriteLn('0123456789');"),
            "ERROR: script output limit exceeded at position 2,3");
  EXPECT_LE(e.Output().size(), 100u);

  auto list = std::make_shared<pastest::TestStringList>();
  e.RegisterObject("Output", list);
  EXPECT_EQ(pastest::Run(e, "while true do Output.Add('0123456789');"),
            "ERROR: script output limit exceeded at position 1,15");
}

TEST(PasLimits, StringGrowthIsLimited) {
  pas::Engine e = MakeEngine();
  e.RunLimits().maxString = 1 << 16;
  EXPECT_EQ(pastest::Run(e, "var s: String; s := 'x';\nwhile true do s := s + s;"),
            "ERROR: script string length limit exceeded at position 2,22");  // at the +
}

TEST(PasLimits, RerunStartsFromACleanState) {
  pas::Engine e = MakeEngine();
  e.SetSource("var n: Integer; s: String;\nn := n + 1; s := s + 'x';\nWriteLn(n, s);");
  e.Execute();
  EXPECT_EQ(pastest::Joined(e), "1x");
  e.Execute();
  EXPECT_EQ(pastest::Joined(e), "1x");  // globals fresh, output emptied

  // One tree, a second engine.
  pas::Engine other = MakeEngine();
  other.SetProgram(e.GetProgram());
  other.Execute();
  EXPECT_EQ(pastest::Joined(other), "1x");

  // A failed run leaves nothing behind for the next one.
  e.SetSource("var n: Integer; n := n + 1; WriteLn(n); if n = 1 then raise Exception.Create('x')");
  EXPECT_THROW(e.Execute(), pas::ScriptError);
  EXPECT_EQ(pastest::Joined(e), "1");
  EXPECT_THROW(e.Execute(), pas::ScriptError);
  EXPECT_EQ(pastest::Joined(e), "1");
}

TEST(PasLimits, SyntaxErrorLeavesNoProgram) {
  pas::Engine e = MakeEngine();
  e.SetSource("WriteLn(1)");
  EXPECT_THROW(e.SetSource("WriteLn("), pas::ScriptError);
  EXPECT_EQ(e.GetProgram(), nullptr);
  try {
    e.Execute();
    ADD_FAILURE();
  } catch (const pas::ScriptError& err) {
    EXPECT_EQ(std::string(err.what()), "No script to run at position 1,1");
  }
}

}  // namespace
