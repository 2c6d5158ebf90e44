// Names are checked before a run.
#include <gtest/gtest.h>

#include "ScriptRunner.h"
#include "platform/pascal/PasParser.h"

namespace {

TEST(PasCheck, UnknownNameInABranchThatDoesNotRunIsReportedBeforeAnyOutput) {
  pas::Engine e;
  pas::AddBasicRoutines(e);
  EXPECT_EQ(pastest::Run(e, "WriteLn('start');\nif false then\n  WriteLn(Spna);"),
            "ERROR: Undeclared identifier: 'Spna' at position 3,11");
  EXPECT_TRUE(e.Output().empty());
}

TEST(PasCheck, NamesEachScopeMaySee) {
  const char* const fine[] = {
      // parameters, Result, locals and nested routines inside their routine
      "function F(a: Integer): Integer; var b: Integer; function G: Integer; begin G := a + b "
      "end; begin b := 1; Result := G end; WriteLn(F(1))",
      // the handler variable inside its handler
      "try raise Exception.Create('m') except on Err: Exception do WriteLn(Err.Message) end",
      // globals declared after the routine that uses them, and typecasts
      "procedure P; begin g := Integer('a') end; var g: Integer; P; WriteLn(g)",
  };
  for (const char* src : fine) {
    SCOPED_TRACE(src);
    EXPECT_EQ(pastest::Run(src).rfind("ERROR", 0), std::string::npos) << pastest::Run(src);
  }
  const char* const unknown[] = {
      "procedure P(a: Integer); begin end; WriteLn(a)",             // a parameter outside
      "function F: Integer; begin Result := 1 end; Result := 2",    // Result outside
      "try except on E: Exception do ; end; WriteLn(E.Message)",    // E after its handler
      "procedure P; var loc: Integer; begin end; loc := 1",         // a local outside
  };
  for (const char* src : unknown) {
    SCOPED_TRACE(src);
    EXPECT_EQ(pastest::Run(src).rfind("ERROR: Undeclared identifier", 0), 0u) << pastest::Run(src);
  }
}

}  // namespace
