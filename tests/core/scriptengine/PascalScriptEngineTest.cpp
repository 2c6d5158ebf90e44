// The Pascal engine behind ScriptEngine(): what a host registers, what the script sees of
// it, and what is left once a run is over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PascalEngineFixture.h"
#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"
#include "core/text/NumberFormat.h"

namespace {

using Lines = std::vector<std::string>;

class PascalEngineTest : public PascalEngineFixture {
 protected:

  // Runs lines with Output registered; the failure text, empty when it ran.
  std::string Run(IScriptEngine& engine, const Lines& source) { return RunWithOutput(engine, source, output); }

  // Fixes '.' as the decimal separator for every test here, so FloatToStr gives the same text on
  // any desktop.
  ScopedNumberFormat format{'.', ','};
  Lines output;
};

TEST_F(PascalEngineTest, InstalledEngineIsTheSharedOne) {
  IScriptEngine& engine = ScriptEngine();
  EXPECT_TRUE(engine.Present());
  EXPECT_NE(dynamic_cast<PascalScriptEngine*>(&engine), nullptr);
  EXPECT_EQ(&ScriptEngine(), &engine);

  // Once the engine is freed and no factory is left, none is present: the Pascal engine came only
  // through the installed factory.
  FreeScriptEngine();
  SetScriptEngineFactory({});
  EXPECT_FALSE(ScriptEnginePresent());
}

TEST_F(PascalEngineTest, ConstantsOfEachKind) {
  IScriptEngine& engine = ScriptEngine();
  engine.AddIntegerConstant("Count", 3);
  engine.AddFloatConstant("Load", 2.5);
  engine.AddStringConstant("Code", "TX");
  // Names are found whatever their case: load and CODE reach Load and Code.
  ASSERT_EQ(Run(engine, {"Output.Add(IntToStr(Count * 2) + ' ' + FloatToStr(load * 2) + ' ' + CODE);",
                         "Output.Add(IntToStr(Count div 2));"}),
            "");
  // 3 * 2 = 6 (an integer: div works on it); 2.5 * 2 = 5 (a real).
  EXPECT_EQ(output, (Lines{"6 5 TX", "1"}));
}

TEST_F(PascalEngineTest, StringVariablesAreBoundBothWays) {
  IScriptEngine& engine = ScriptEngine();
  std::string caption = "ITEM 4";
  std::string line = "4: Beam";
  // The script reads the host string as it is now, and each assignment in the script is written
  // back to it.
  engine.AddStringVariable("WindowTitle", &caption);
  engine.AddStringVariable("PrjMgrLine", &line);
  ASSERT_EQ(Run(engine, {"Output.Add(WindowTitle + ' | ' + PrjMgrLine);", "WindowTitle := 'Lintel';",
                         "PrjMgrLine := PrjMgrLine + ' checked';", "Output.Add(WindowTitle);"}),
            "");
  EXPECT_EQ(output, (Lines{"ITEM 4 | 4: Beam", "Lintel"}));
  EXPECT_EQ(caption, "Lintel");
  EXPECT_EQ(line, "4: Beam checked");
  // A null target is refused with EScriptError instead of being bound.
  EXPECT_THROW(engine.AddStringVariable("Nothing", nullptr), EScriptError);
}

TEST_F(PascalEngineTest, ClearStateForgetsTheHostLists) {
  IScriptEngine& engine = ScriptEngine();
  {
    Lines summary;
    engine.AddStringListObject("Summary", &summary);
    ASSERT_EQ(Run(engine, {"Summary.Add('a'); Output.Add('b');"}), "");
    EXPECT_EQ(summary, Lines{"a"});
    engine.ClearState();
    engine.ClearSource();
  }
  // The list is gone; a script naming it fails cleanly instead of reaching it.
  output.clear();
  const std::string error = Run(engine, {"Summary.Add('c');"});
  EXPECT_NE(error, "");
  // The error names where the script failed, here its only line.
  EXPECT_NE(error.find("at position 1,"), std::string::npos) << error;
  EXPECT_THROW(engine.AddStringListObject("Summary", nullptr), EScriptError);
}

TEST_F(PascalEngineTest, ClearSourceLeavesNothingToRun) {
  IScriptEngine& engine = ScriptEngine();
  ASSERT_EQ(Run(engine, {"Output.Add('once');"}), "");
  engine.ClearSource();
  output.clear();
  // After ClearSource, Execute throws instead of running the last source again.
  EXPECT_THROW(engine.Execute(), EScriptError);
  EXPECT_TRUE(output.empty());
}

TEST_F(PascalEngineTest, OutputIsBounded) {
  auto* engine = dynamic_cast<PascalScriptEngine*>(&ScriptEngine());
  ASSERT_NE(engine, nullptr);
  // The limit is counted as each line plus one byte for its end, the same way as the sum below.
  const std::size_t limit = engine->RunLimits().maxOutput;
  const std::string error = Run(*engine, {"while True do Output.Add('0123456789');"});
  EXPECT_NE(error.find("script output limit exceeded"), std::string::npos) << error;
  std::size_t bytes = 0;
  for (const std::string& s : output) bytes += s.size() + 1;
  EXPECT_LE(bytes, limit);
  // More than 1000 lines show that the run wrote output before the limit stopped it.
  EXPECT_GT(output.size(), 1000u);
}

TEST_F(PascalEngineTest, StepBudgetStopsAnEndlessLoopOfTheSharedEngine) {
  IScriptEngine& engine = ScriptEngine();
  // i only grows, so the loop would run forever without the step limit.
  const std::string error = Run(engine, {"var i: Integer;", "begin", "  i := 0;", "  repeat", "    i := i + 1;",
                                         "  until i < 0;", "end."});
  EXPECT_EQ(error.rfind("script step limit exceeded at position ", 0), 0u) << error;
  auto* pascal = dynamic_cast<PascalScriptEngine*>(&engine);
  ASSERT_NE(pascal, nullptr);
  // Steps used reach at least the run's maxSteps.
  EXPECT_GT(pascal->StepsUsed(), pascal->RunLimits().maxSteps - 1);

  output.clear();
  // The same engine runs the next script, so the step count starts afresh for each run.
  EXPECT_EQ(Run(engine, {"Output.Add('next');"}), "");
  EXPECT_EQ(output, Lines{"next"});
}

TEST_F(PascalEngineTest, WriteLnWithoutOutputGoesToTheEngine) {
  auto* engine = dynamic_cast<PascalScriptEngine*>(&ScriptEngine());
  ASSERT_NE(engine, nullptr);
  engine->AddStandardLibrary();
  // No Output is registered, so WriteLn lines are kept by the engine and read back through
  // OwnOutput.
  engine->SetSource({"WriteLn('alone');"});
  engine->Execute();
  EXPECT_EQ(engine->OwnOutput(), Lines{"alone"});
}

TEST_F(PascalEngineTest, ScriptsReachNoFiles) {
  IScriptEngine& engine = ScriptEngine();
  const std::string error =
      Run(engine, {"var f: TStringList;", "begin", "  f := TStringList.Create;", "  f.LoadFromFile('/etc/passwd');",
                   "  Output.Add(f.Text);", "end."});
  EXPECT_NE(error.find("File access is not allowed in scripts"), std::string::npos) << error;
  // The error names the fourth source line, where LoadFromFile is called, and nothing was written
  // to Output.
  EXPECT_NE(error.find("at position 4,"), std::string::npos) << error;
  EXPECT_TRUE(output.empty());
}

}  // namespace
