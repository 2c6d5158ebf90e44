// Write and WriteLn fill the host's Output list; the dialog routines reach the host only
// through its hooks and answer as nobody pressing a button would when there are none; file
// routines stop the script.
#include <gtest/gtest.h>

#include "LibRunner.h"

namespace {

TEST(WriteRoutines, WriteContinuesTheLineWriteLnEnds) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("Write('a', 1); Write(' b'); WriteLn('!'); WriteLn; Write(2.5, ' ', True)"),
            "a1 b!||2.5 TRUE");
  // A new run starts a new line even though the last one was left open.
  EXPECT_EQ(run.Run("Write('x')"), "x");
  EXPECT_EQ(run.lines.size(), 1u);
}

TEST(WriteRoutines, RealsUseTheHostsTextOrFifteenDigits) {
  pastest::LibRunner plain;
  EXPECT_EQ(plain.Run("WriteLn(1/3, ' ', 1e20, ' ', 1.5e-7, ' ', -2.0)"),
            "0.333333333333333 1E20 1.5E-7 -2");
  pas::LibraryOptions o;
  o.hooks.realToText = [](double x) { return "<" + std::to_string(static_cast<int>(x)) + ">"; };
  pastest::LibRunner hooked(o);
  EXPECT_EQ(hooked.Run("WriteLn(7.9)"), "<7>");
}

TEST(WriteRoutines, WithoutATargetWriteGoesToTheEnginesOutput) {
  pas::Engine engine;
  pas::RegisterStandardLibrary(engine);
  engine.SetSource("WriteLn('one'); Write('two')");
  engine.Execute();
  EXPECT_EQ(engine.Output(), (std::vector<std::string>{"one", "two"}));
}

TEST(WriteRoutines, TheTargetIsAskedAtEveryCall) {
  // A host registers its Output list after the library, a new one for every run.
  std::vector<std::string> first, second;
  std::vector<std::string>* current = nullptr;
  pas::LibraryOptions o;
  o.writeTarget = [&current] { return current; };
  pas::Engine engine;
  pas::RegisterStandardLibrary(engine, o);
  engine.SetSource("Write('a'); WriteLn('b')");
  engine.Execute();
  EXPECT_EQ(engine.Output(), std::vector<std::string>{"ab"});
  current = &first;
  engine.Execute();
  current = &second;
  engine.Execute();
  EXPECT_EQ(first, std::vector<std::string>{"ab"});
  EXPECT_EQ(second, std::vector<std::string>{"ab"});
}

TEST(WriteRoutines, OutputIsBoundedByTheRunLimit) {
  pastest::LibRunner run;
  run.engine.RunLimits().maxOutput = 100;
  EXPECT_EQ(run.Run("while True do WriteLn('0123456789')"),
            "ERROR: script output limit exceeded at position 1,15");
  EXPECT_LE(run.lines.size(), 10u);
}

TEST(FileRoutines, AreRefusedWithTheirName) {
  pastest::LibRunner run;
  for (const char* name : {"ReadLn", "Reset", "Rewrite", "Append", "CloseFile"}) {
    const std::string src = std::string("var f: TextFile; ") + name + "(f)";
    EXPECT_EQ(run.Run(src), std::string("ERROR: File access is not allowed in scripts: '") + name +
                                "' at position 1,18")
        << name;
  }
  // Not even an exception handler lets a script past it.
  EXPECT_EQ(run.Run("try ReadLn except WriteLn('caught') end"),
            "ERROR: File access is not allowed in scripts: 'ReadLn' at position 1,5");
  EXPECT_EQ(run.Run("var f: TextFile; WriteLn(f, 'x')"),
            "ERROR: File access is not allowed in scripts: 'WriteLn' at position 1,18");
}

TEST(DialogRoutines, HeadlessTheyShowNothingAndAnswerNo) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var s: string; s := 'keep'; ShowMessage('hi'); "
                    "WriteLn(InputQuery('Cap', 'Prompt', s), ' ', s, ' ', MessageBox(0, 'Sure?', 'Q', 4))"),
            "FALSE keep 7");
}

TEST(DialogRoutines, HooksReceiveTheTextsAndGiveTheAnswers) {
  std::vector<std::string> seen;
  pas::LibraryOptions o;
  o.hooks.showMessage = [&](const std::string& t) { seen.push_back("show:" + t); };
  o.hooks.inputQuery = [&](const std::string& c, const std::string& p, std::string& v) {
    seen.push_back("query:" + c + "/" + p + "/" + v);
    v = "6.5";
    return true;
  };
  o.hooks.messageBox = [&](const std::string& t, const std::string& c, std::int64_t f) {
    seen.push_back("box:" + t + "/" + c + "/" + std::to_string(f));
    return 6;
  };
  pastest::LibRunner run(o);
  EXPECT_EQ(run.Run("var s: string; s := '4'; ShowMessage('Span ' + s); "
                    "if InputQuery('Span', 'Enter span', s) then WriteLn(s); "
                    "WriteLn(MessageBox(0, PChar('Go on?'), 'Check', 3 or 13) = 6)"),
            "6.5|TRUE");
  EXPECT_EQ(seen, (std::vector<std::string>{"show:Span 4", "query:Span/Enter span/4",
                                            "box:Go on?/Check/15"}));
}

TEST(DialogRoutines, ALoopOfBoxesIsOfferedToStopAfterEveryTenOfARun) {
  // ShowMessage, InputQuery and MessageBox count together; the user is asked before the
  // 11th, 21st, ... box of one run; Yes (or no one to ask) stops the script, which try ...
  // except cannot catch.
  struct Case {
    const char* name;
    const char* script;
    std::vector<bool> answers;  // what the user answers, in turn
    int shownBoxes;
  };
  const std::vector<Case> cases = {
      {"ShowMessage, stopped at once", "while True do ShowMessage('hi')", {true}, 10},
      {"MessageBox, stopped at the second question", "while True do MessageBox(0, 'a', 'b', 0)", {false, true}, 20},
      {"InputQuery and ShowMessage together", "var s: string; while True do begin InputQuery('a', 'b', s); "
                                              "ShowMessage(s) end", {true}, 10},
      {"caught by try ... except", "while True do try ShowMessage('x') except WriteLn('caught') end", {true}, 10},
  };
  for (const Case& c : cases) {
    int shown = 0;
    std::vector<int> asked;
    pas::LibraryOptions o;
    o.hooks.showMessage = [&](const std::string&) { ++shown; };
    o.hooks.inputQuery = [&](const std::string&, const std::string&, std::string&) { return ++shown > 0; };
    o.hooks.messageBox = [&](const std::string&, const std::string&, std::int64_t) { return ++shown; };
    o.hooks.askStop = [&](int n) {
      asked.push_back(n);
      return c.answers.at(asked.size() - 1);
    };
    pastest::LibRunner run(o);
    const std::string out = run.Run(c.script);
    EXPECT_TRUE(out.rfind("ERROR: script stopped after showing too many boxes", 0) == 0) << c.name << ": " << out;
    EXPECT_EQ(shown, c.shownBoxes) << c.name;
    EXPECT_EQ(asked.size(), c.answers.size()) << c.name;
  }
  // With no one to ask, the 11th box stops the run; the count starts again with each run.
  int shown = 0;
  pas::LibraryOptions o;
  o.hooks.showMessage = [&](const std::string&) { ++shown; };
  pastest::LibRunner run(o);
  EXPECT_EQ(run.Run("var i: Integer; for i := 1 to 10 do ShowMessage('a'); WriteLn('done')"), "done");
  EXPECT_EQ(run.Run("var i: Integer; for i := 1 to 10 do ShowMessage('a'); WriteLn('done')"), "done");
  EXPECT_NE(run.Run("var i: Integer; for i := 1 to 11 do ShowMessage('a')").find("too many boxes"), std::string::npos);
  EXPECT_EQ(shown, 30);
}

TEST(DialogRoutines, TheWindowsDeclarationOfMessageBoxReachesTheHostRoutine) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("function MessageBox(hWnd: Integer; lpText, lpCaption: PChar; uType: Cardinal): Integer;\n"
                    "  stdcall; external 'user32.dll' name 'MessageBoxA';\n"
                    "begin\n"
                    "  if MessageBox(0, 'Continue?', 'Script', 4) = 7 then WriteLn('No');\n"
                    "end."),
            "No");
}

}  // namespace
