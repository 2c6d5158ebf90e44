// The host side of scripts: telling a script from notes, the one engine and its stand-in,
// and the values the beam hands to scripts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/script/IsScript.h"
#include "core/script/ScriptEngine.h"
#include "core/script/ScriptVars.h"

namespace {

TEST(IsScript, LinesThatLookLikePascal) {
  using L = std::vector<std::string>;
  // One line that looks like code is enough: here only the "//" comment line among plain notes
  // makes this a script.
  EXPECT_TRUE(IsScript(L{"Some notes", "  // a comment", ""}));
  EXPECT_TRUE(IsScript(L{"x := 2;"}));
  EXPECT_TRUE(IsScript(L{"Output.add('Hello');"}));
  // Leading spaces and the case of the letters do not matter.
  EXPECT_TRUE(IsScript(L{"  output.ADD(s)"}));
  EXPECT_TRUE(IsScript(L{"b:=1"}));
  EXPECT_FALSE(IsScript(L{":= 3"}));  // ":=" must follow something
  EXPECT_FALSE(IsScript(L{"Beam to carry 3 kN/m", "", "  "}));
  // A colon and a slash on their own are not taken as code.
  EXPECT_FALSE(IsScript(L{"ratio 1:2 / 3"}));
  EXPECT_FALSE(IsScript(L{}));
  // A null list is accepted and is not a script.
  EXPECT_FALSE(IsScript(nullptr));
  // A line that fails the test does not stop a later line from passing.
  EXPECT_TRUE(IsScript(L{":= 3", "a := 3"}));
}

// An engine that records what it was given.
class RecordingEngine : public IScriptEngine {
 public:
  // The log is not owned; it must outlive the engine, since every call below writes to it.
  explicit RecordingEngine(std::vector<std::string>* log) : log_(log) {}
  bool Present() const override { return true; }
  void AddIntegerConstant(const std::string& n, long long v) override { ints[n] = v; }
  void AddFloatConstant(const std::string& n, double v) override { floats[n] = v; }
  void AddStringConstant(const std::string& n, const std::string& v) override { strings[n] = v; }
  // Only the pointer is kept, so a test can check which host string was bound.
  void AddStringVariable(const std::string& n, std::string* t) override { vars[n] = t; }
  void AddStandardLibrary() override { log_->push_back("library"); }
  void AddStringListObject(const std::string& n, std::vector<std::string>*) override {
    log_->push_back("object " + n);
  }
  void SetSource(const std::vector<std::string>&) override { log_->push_back("source"); }
  void Execute() override { log_->push_back("execute"); }
  void ClearSource() override { log_->push_back("clear source"); }
  void ClearState() override { log_->push_back("clear state"); }

  std::map<std::string, long long> ints;
  std::map<std::string, double> floats;
  std::map<std::string, std::string> strings;
  std::map<std::string, std::string*> vars;

 private:
  std::vector<std::string>* log_;
};

// The engine and its factory are shared by the whole program, so both are reset before and after
// each test so that none sees another's engine.
class ScriptEngineAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeScriptEngine();
    SetScriptEngineFactory(nullptr);
  }
  void TearDown() override {
    FreeScriptEngine();
    SetScriptEngineFactory(nullptr);
  }
};

TEST_F(ScriptEngineAccess, WithoutInterpreterNoEngineIsPresent) {
  // With no factory set, ScriptEngine() still hands back an object, one that says it is not
  // present.
  IScriptEngine& engine = ScriptEngine();
  EXPECT_FALSE(engine.Present());
  EXPECT_FALSE(ScriptEnginePresent());
  std::vector<std::string> out;
  engine.AddStandardLibrary();
  engine.AddStringListObject("Output", &out);
  engine.SetSource({"Output.Add('x');"});
  // The add calls above are accepted without complaint; only Execute throws, and nothing reaches
  // the output list.
  try {
    engine.Execute();
    FAIL() << "a run without an engine must fail";
  } catch (const EScriptError& e) {
    EXPECT_STREQ(e.what(), "No script engine is present");
  }
  EXPECT_TRUE(out.empty());
}

TEST_F(ScriptEngineAccess, MadeOnceAndSharedUntilFreed) {
  std::vector<std::string> log;
  int made = 0;
  SetScriptEngineFactory([&] {
    ++made;
    return std::make_unique<RecordingEngine>(&log);
  });
  IScriptEngine* first = &ScriptEngine();
  // A second call gives the same engine and does not call the factory again.
  EXPECT_EQ(&ScriptEngine(), first);
  EXPECT_TRUE(ScriptEnginePresent());
  EXPECT_EQ(made, 1);
  FreeScriptEngine();
  // Freeing the engine clears its source and then its state, in that order.
  EXPECT_EQ(log, (std::vector<std::string>{"clear source", "clear state"}));
  ScriptEngine();
  EXPECT_EQ(made, 2);
  // The engine points at the local log; freed in TearDown instead, it would write to log after log
  // is gone.
  FreeScriptEngine();  // before log goes
}

TEST(ScriptVars, EmptyUntilSetAndAfterClear) {
  ClearScriptVars();
  EXPECT_FALSE(ScriptVars().has_value());
  EXPECT_FALSE(ScriptVarValue("Span").has_value());
  TBeamScriptValues v;
  v.Span = 5.0;
  v.R1 = 12.5;
  v.MaxDefTot = 3.25;
  SetScriptVars(v);
  // Lookups ignore case, so "span" and "MAXDEFTOT" find Span and MaxDefTot.
  EXPECT_EQ(ScriptVarValue("span"), 5.0);  // scripts name them in any case
  EXPECT_EQ(ScriptVarValue("R1"), 12.5);
  EXPECT_EQ(ScriptVarValue("MAXDEFTOT"), 3.25);
  EXPECT_FALSE(ScriptVarValue("Nothing").has_value());
  ClearScriptVars();
  EXPECT_FALSE(ScriptVarValue("Span").has_value());
}

TEST(ScriptVars, RegisteredAsFloatConstantsUnderTheirNames) {
  std::vector<std::string> log;
  RecordingEngine engine(&log);
  TBeamScriptValues v;
  v.Span = 6;
  v.CantLenR1 = 1;
  v.CantLenR2 = 2;
  v.TotLoad = 30;
  v.TotLoadu = 20;
  v.R1 = 14;
  v.R2 = 16;
  v.R1u = 9;
  v.R2u = 11;
  v.MaxBMu = 15;
  v.MaxSFu = 10;
  v.MaxBM = -22.5;
  v.MaxSF = 16;
  v.MaxDefDead = 4;
  v.MaxDefLive = 5;
  v.MaxDefTot = 9;
  // Each of the sixteen fields becomes a float constant under its own field name, and the values
  // are also kept for ScriptVars.
  RegisterBeamScriptVars(engine, v);
  const std::map<std::string, double> expected = {
      {"Span", 6},    {"CantLenR1", 1}, {"CantLenR2", 2}, {"TotLoad", 30},
      {"TotLoadu", 20}, {"R1", 14},     {"R2", 16},       {"R1u", 9},
      {"R2u", 11},    {"MaxBMu", 15},   {"MaxSFu", 10},   {"MaxBM", -22.5},
      {"MaxSF", 16},  {"MaxDefDead", 4}, {"MaxDefLive", 5}, {"MaxDefTot", 9}};
  EXPECT_EQ(engine.floats, expected);
  ASSERT_TRUE(ScriptVars().has_value());
  EXPECT_EQ(ScriptVarValue("MaxBM"), -22.5);
  EXPECT_STREQ(ScriptProductCode, "TX");
  // The values are shared state, so they are cleared for the tests that follow.
  ClearScriptVars();
}

}  // namespace
