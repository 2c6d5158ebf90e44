// Error texts and the place they name: "<message> at position <line>,<column>", both
// counted from 1, which the script editor reads to move its caret.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

// One row of the table below. name labels a failure through SCOPED_TRACE, source is the whole
// script, and line and column are the place the error must name, both counted from 1.
struct ErrorCase {
  const char* name;
  const char* source;
  const char* message;  // the text before " at position "
  int line;
  // Counts characters, not bytes. In the last row 'é' counts once, so zz is at column 23; counting
  // its two bytes would put it at 24.
  int column;
};

// Covers all three stages that can fail: lexer, parser and run time. Each row is checked through
// the separate accessors and through the joined what() text.
TEST(PasErrors, MessagesNameTheirPlace) {
  const std::vector<ErrorCase> cases = {
      // lexer
      {"unterminated string", "WriteLn('abc);", "Unterminated string", 1, 9},
      {"unterminated brace comment", "x := 1;\n  { open", "Unterminated comment", 2, 3},
      {"illegal character", "var x: Integer;\nx := 1 ? 2;", "Illegal character in input file: '?'",
       2, 8},
      {"character code too large", "WriteLn(#300)", "Character code out of range", 1, 9},
      // parser
      {"missing semicolon", "WriteLn('a')\nWriteLn('b')",
       "';' expected but 'WriteLn' found", 2, 1},
      {"missing then", "if true WriteLn('a')", "'THEN' expected but 'WriteLn' found", 1, 9},
      {"missing end", "begin WriteLn('a');", "'END' expected but end of file found", 1, 20},
      {"equals instead of assignment", "var x: Integer;\nx = 1;", "':=' expected but '=' found",
       2, 3},
      {"break outside a loop", "WriteLn(1);\nbreak;", "BREAK or CONTINUE outside of loop", 2, 1},
      {"expression missing", "var x: Integer; x := ;", "Expression expected but ';' found", 1, 22},
      {"type declarations refused", "type TFoo = Integer;",
       "Type declarations are not supported in scripts", 1, 1},
      // run time, uncaught
      {"undeclared identifier", "var x: Integer;\nbegin\n  x := y + 1;\nend.",
       "Undeclared identifier: 'y'", 3, 8},
      {"incompatible types", "var i: Integer;\ni := 'abc';", "Incompatible types: 'Integer' and 'String'",
       2, 3},
      {"real into integer", "var i: Integer;\ni := 2.5;", "Incompatible types: 'Integer' and 'Extended'",
       2, 3},
      {"string plus number", "WriteLn('a' + 1)", "Incompatible types: 'Char' and 'Integer'", 1, 13},
      {"operator that does not fit its operands", "WriteLn('a' - 'b')",
       "Operator not applicable to this operand type", 1, 13},
      {"div on reals", "WriteLn(1.5 div 2)", "Operator not applicable to this operand type", 1, 13},
      {"division by zero", "var a, b: Integer;\na := 1;\nWriteLn(a div b);", "Division by zero",
       3, 11},
      {"real division by zero", "WriteLn(1 / 0)", "Floating point division by zero", 1, 11},
      {"uncaught raise", "procedure P;\nbegin\n  raise Exception.Create('my fault');\nend;\nP;",
       "my fault", 3, 3},
      {"too few arguments", "procedure P(a: Integer); begin end;\nP;", "Not enough actual parameters",
       2, 1},
      {"too many arguments", "procedure P(a: Integer); begin end;\nP(1, 2);",
       "Too many actual parameters", 2, 1},
      {"var parameter needs a variable", "procedure P(var a: Integer); begin end;\nP(3);",
       "Variable required", 2, 1},
      {"assigning a constant", "const K = 1;\nK := 2;", "Left side cannot be assigned to", 2, 3},
      {"condition must be Boolean", "if 1 then WriteLn(1)", "Incompatible types: 'Boolean' and 'Integer'",
       1, 4},
      {"unknown exception class in a handler",
       "try raise Exception.Create('x') except on E: ENoSuch do WriteLn(1) end",
       "Undeclared identifier: 'ENoSuch'", 1, 46},
      {"columns count characters not bytes", "WriteLn('é'); WriteLn(zz)",
       "Undeclared identifier: 'zz'", 1, 23},
  };
  // A new engine for each row, so no output or declarations carry over between cases.
  // AddBasicRoutines supplies the WriteLn that most sources call.
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    pas::Engine e;
    pas::AddBasicRoutines(e);
    // SetSource can throw for lexer and parser faults and Execute for run-time ones. Both land in
    // the one handler, so a row need not say which stage fails.
    try {
      e.SetSource(c.source);
      e.Execute();
      // Reached only when neither call threw, meaning the script ran to its end.
      ADD_FAILURE() << "no error for: " << c.source;
    } catch (const pas::ScriptError& err) {
      EXPECT_EQ(err.Message(), c.message);
      EXPECT_EQ(err.Line(), c.line);
      EXPECT_EQ(err.Column(), c.column);
      // The full text must be exactly message, " at position ", line, a comma with no spaces, then
      // column.
      EXPECT_EQ(std::string(err.what()), std::string(c.message) + " at position " +
                                             std::to_string(c.line) + "," +
                                             std::to_string(c.column));
    }
  }
}

TEST(PasErrors, OutputBeforeAnErrorIsKept) {
  pas::Engine e;
  pas::AddBasicRoutines(e);
  EXPECT_EQ(pastest::Run(e, "WriteLn('one');\nWriteLn(1 div 0);\nWriteLn('two')"),
            "ERROR: Division by zero at position 2,11");
  EXPECT_EQ(pastest::Joined(e), "one");
}

TEST(PasErrors, ExternalRoutinesAreRefused) {
  EXPECT_EQ(pastest::Run("function GetTickCount: Integer; stdcall;\n"
                         "  external 'kernel32.dll' name 'GetTickCount';\nWriteLn(1)"),
            "ERROR: External routines are not allowed in scripts: 'GetTickCount' at position 2,3");
  EXPECT_EQ(pastest::Run("uses Foo in 'c:\\foo.pas';"),
            "ERROR: Units from files are not allowed in scripts at position 1,10");
}

// Unlike GetTickCount above, MessageBox has a host routine registered under the same name, so its
// external declaration is accepted and the script call reaches the lambda.
TEST(PasErrors, MessageBoxDeclarationReachesTheHostRoutine) {
  pas::Engine e;
  pas::AddBasicRoutines(e);
  std::string seen;
  pas::NativeRoutine box;
  // Four arguments, matching the four parameters of the script's declaration.
  box.minArgs = box.maxArgs = 4;
  // a[1] and a[2] are the text and caption arguments. seen is captured by reference so the test
  // can read afterwards what the script passed.
  box.fn = [&seen](pas::RunContext&, std::vector<pas::Value>& a) {
    seen = a[1].s + "/" + a[2].s;
    // Becomes the result of the script's MessageBox call, which WriteLn prints as 7.
    return pas::Value::Int(7);  // mrNo
  };
  e.RegisterRoutine("MessageBox", box);
  EXPECT_EQ(pastest::Run(e,
                         "function MessageBox(hWnd: Integer; lpText, lpCaption: String; uType: "
                         "Cardinal): Integer; stdcall; external 'User32.dll' name 'MessageBoxA';\n"
                         "WriteLn(MessageBox(0, 'Go on?', 'Question', 4))"),
            "7");
  EXPECT_EQ(seen, "Go on?/Question");
}

// Unlike HostErrorsAreCatchableExceptions, where a host error is caught, the expected result here
// holds only the error, so 'caught' is never written.
TEST(PasErrors, ScriptErrorIsNotCaughtByTheScript) {
  // A fault in the script (here an unknown name) stops the run even inside try ... except.
  EXPECT_EQ(pastest::Run("try\n  WriteLn(nosuch);\nexcept\n  WriteLn('caught')\nend"),
            "ERROR: Undeclared identifier: 'nosuch' at position 2,11");
}

}  // namespace
