// The beam's note script through the script seam: the engine gets the beam's values, the
// "Output" and "Summary" lists and the notes as source; its output is framed on the sheet
// and its summary lines kept for the project summary.
#include <gtest/gtest.h>

#include <map>

#include "BeamTestSupport.h"
#include "core/script/ScriptEngine.h"

using namespace beamtest;

namespace {

// An engine that "runs" any source by writing fixed lines, remembering what it was given.
struct FakeRun {
  std::map<std::string, double> floats;
  std::vector<std::string> source;
  int runs = 0;
  bool fail = false;
};

class FakeEngine : public IScriptEngine {
 public:
  explicit FakeEngine(FakeRun& r) : run_(r) {}
  bool Present() const override { return true; }
  void AddIntegerConstant(const std::string&, long long) override {}
  void AddFloatConstant(const std::string& n, double v) override { run_.floats[n] = v; }
  void AddStringConstant(const std::string&, const std::string&) override {}
  void AddStringVariable(const std::string&, std::string*) override {}
  void AddStandardLibrary() override {}
  void AddStringListObject(const std::string& n, std::vector<std::string>* l) override { lists_[n] = l; }
  void SetSource(const std::vector<std::string>& lines) override { run_.source = lines; }
  void Execute() override {
    ++run_.runs;
    lists_.at("Output")->push_back("R1 is " + std::to_string(static_cast<int>(run_.floats["R1"])));
    if (run_.fail) throw EScriptError("Unknown identifier 'x'");
    lists_.at("Summary")->push_back("summary from script");
  }
  void ClearSource() override { run_.source.clear(); }
  void ClearState() override { lists_.clear(); }

 private:
  FakeRun& run_;
  std::map<std::string, std::vector<std::string>*> lists_;
};

class BeamScript : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProjectMode(false);
    FreeScriptEngine();
    SetScriptEngineFactory([this] { return std::make_unique<FakeEngine>(run); });
  }
  void TearDown() override {
    FreeScriptEngine();
    SetScriptEngineFactory({});
  }
  FakeRun run;
  FakeMainWindow main;
  RecordingUserMessages messages;
};

}  // namespace

// 16 kN/m over 5 m: R1 = 40, M = 50 kNm.
TEST_F(BeamScript, OutputIsFramedAndTheSummaryKept) {
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->Notes = {"// script", "Output.Add('R1 is ' + FloatToStr(R1));"};
  b->RedoAll();
  EXPECT_EQ(run.runs, 1);
  EXPECT_DOUBLE_EQ(run.floats["Span"], 5.0);
  EXPECT_NEAR(run.floats["R1"], 40.0, 1e-3);
  EXPECT_NEAR(run.floats["TotLoad"], 80.0, 1e-3);
  EXPECT_NEAR(run.floats["MaxBM"], 50.0, 1e-3);
  EXPECT_NEAR(run.floats["MaxSF"], 40.0, 1e-3);  // the size of the largest shear
  EXPECT_EQ(b->ScriptSummary, TLines{"summary from script"});
  EXPECT_EQ(messages.BoxCount(), 0u);
  const TLines& d = b->DispLines;
  const auto at = std::find_if(d.begin(), d.end(), [](const std::string& l) {
    return l.find("Script generated output follows") != std::string::npos;
  });
  ASSERT_NE(at, d.end()) << Joined(d);
  ASSERT_LT(at + 2, d.end());
  EXPECT_NE((at + 1)->find("R1 is 40"), std::string::npos);
  EXPECT_NE((at + 2)->find("End of script generated output"), std::string::npos);
}

TEST_F(BeamScript, AFailingScriptKeepsWhatItWroteAndIsReported) {
  run.fail = true;
  auto b = MakeBeam(4, "B4", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->Notes = {"x := 1;"};
  b->RedoAll();
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Beam RunScript error");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "RunScript execute error: Unknown identifier 'x'");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "Item 4");
  bool wrote = false;
  for (const std::string& l : b->DispLines) wrote = wrote || l.find("R1 is 40") != std::string::npos;
  EXPECT_TRUE(wrote);
}

TEST_F(BeamScript, PlainNotesAreNotRun) {
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->Notes = {"Just a note."};
  TLines out;
  b->RunScript(&b->Notes, &out, &b->ScriptSummary);
  EXPECT_EQ(run.runs, 0);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Script language must be Pascal");
}

// Notes that are no longer a script leave neither the window title nor the project
// manager's text the last script run set.
TEST_F(BeamScript, TextsOfAnEarlierScriptDoNotOutliveIt) {
  auto b = MakeBeam(2, "B2", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->ScriptCaption = "Set by an old script";
  b->ScriptPrjMgrLine = "2: checked by an old script";
  b->Notes = {"Just a note."};
  b->RedoAll();
  EXPECT_EQ(b->ScriptCaption, "");
  EXPECT_EQ(b->ScriptPrjMgrLine, "");
  EXPECT_EQ(run.runs, 0);
}
