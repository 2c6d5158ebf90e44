// Scripts come inside project files that may come from anywhere and run on every
// recalculation: whatever a script does, its run ends with a clear error and the same
// engine runs the next script normally.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "EngineRunner.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Hostile {
  const char* what;
  const char* source;
  const char* error;  // a part of the error text
};

class HostileScripts : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileScripts, EndWithAClearErrorAndTheEngineGoesOn) {
  pasengine::Runner r;
  const Hostile& h = GetParam();
  const std::string got = r.Run(h.source);
  EXPECT_THAT(got, StartsWith("ERROR: ")) << h.what;
  EXPECT_THAT(got, HasSubstr(h.error)) << h.what;
  EXPECT_TRUE(r.StillWorks()) << h.what;
}

const Hostile kHostile[] = {
    {"endless while", "while True do ;", "script step limit exceeded"},
    {"endless repeat", "repeat until False;", "script step limit exceeded"},
    {"for over the whole Int64 range",
     "var i: Int64; begin for i := 0 to 9223372036854775807 do ; end.",
     "script step limit exceeded"},
    {"for downto over a huge range",
     "var i: Int64; begin for i := 9223372036854775807 downto 0 do ; end.",
     "script step limit exceeded"},
    {"endless loop with continue", "while True do continue;", "script step limit exceeded"},
    {"endless loop inside a string-list call",
     "var L: TStringList; begin L := TStringList.Create; while L.Count >= 0 do L.Clear; end.",
     "script step limit exceeded"},
    {"endless recursion", "procedure P; begin P; end; begin P; end.",
     "script recursion limit exceeded"},
    {"endless mutual recursion",
     "procedure B; forward; procedure A; begin B; end; procedure B; begin A; end; begin A; end.",
     "script recursion limit exceeded"},
    {"recursion through exception handlers",
     "procedure P; begin try raise Exception.Create('x'); except P; end; end; begin P; end.",
     "script recursion limit exceeded"},
    {"recursion through finally blocks",
     "procedure P; begin try P; finally P; end; end; begin P; end.",
     "limit exceeded"},
    {"a finally block that loops for ever",
     "try raise Exception.Create('x'); finally while True do ; end;",
     "script step limit exceeded"},
    {"a finally block that loops for ever, no exception",
     "try finally repeat until False; end;", "script step limit exceeded"},
    {"an except block that loops for ever",
     "var i: Integer; begin try i := 1 div 0; except while True do ; end; end.",
     "script step limit exceeded"},
    {"an except block that re-raises in a loop",
     "while True do try raise Exception.Create('again'); except end;",
     "script step limit exceeded"},
    {"a handler cannot catch the step limit",
     "while True do try while True do ; except end;", "script step limit exceeded"},
    {"an exception raised inside except",
     "try raise Exception.Create('first'); except raise Exception.Create('second'); end;",
     "second"},
    {"an exception raised inside finally",
     "try raise Exception.Create('first'); finally raise Exception.Create('third'); end;",
     "third"},
    {"re-raise outside a handler", "raise;", "allowed only in an exception handler"},
    {"string doubling", "var s: String; begin s := 'x'; while True do s := s + s; end.",
     "script string length limit exceeded"},
    {"string doubling inside one expression",
     "var s: String; i: Integer; begin s := 'xxxxxxxxxxxxxxxx'; for i := 1 to 40 do "
     "s := Copy(s + s + s + s, 1, 2000000); end.",
     "script string length limit exceeded"},
    {"string growth by Insert",
     "var s: String; begin s := 'x'; while True do Insert(s, s, 1); end.",
     "script string length limit exceeded"},
    {"huge Format width through *", "Output.Add(Format('%*d', [2000000000, 1]));",
     "script string length limit exceeded"},
    {"huge Format output through a repeated argument index",
     "var p: String; i: Integer; begin p := '%0:999999d'; for i := 1 to 16 do p := p + p; "
     "Output.Add(Format(p, [1])); end.",
     "script string length limit exceeded"},
    {"huge output", "while True do Output.Add('0123456789012345678901234567890123456789');",
     "script output limit exceeded"},
    {"huge output through WriteLn", "while True do WriteLn('01234567890123456789');",
     "script output limit exceeded"},
    {"huge output through the Text property",
     "var s: String; i: Integer; begin s := 'abcdefghij'; for i := 1 to 16 do s := s + s; "
     "while True do Output.Text := Output.Text + s; end.",
     "limit exceeded"},
    {"integer division by zero", "var i: Integer; begin i := 0; i := 1 div i; end.",
     "Division by zero"},
    {"integer modulus by zero", "var i: Integer; begin i := 0; i := 1 mod i; end.",
     "Division by zero"},
    {"real division by zero", "var x: Double; begin x := 0; x := 1 / x; end.",
     "division by zero"},
    {"string index past the end", "var s: String; c: Char; begin s := 'abc'; c := s[4]; end.",
     "String index out of range"},
    {"string index zero", "var s: String; c: Char; begin s := 'abc'; c := s[0]; end.",
     "String index out of range"},
    {"writing past the end of a string", "var s: String; begin s := 'abc'; s[9] := 'x'; end.",
     "String index out of range"},
    {"string list index out of bounds", "Output.Add(Output[5]);", "List index out of bounds"},
    {"nil object", "var L: TStringList; begin L.Add('x'); end.", "nil"},
    {"file access through a string list", "Output.SaveToFile('/tmp/x.txt');",
     "File access is not allowed in scripts"},
    {"file access through an own string list",
     "var L: TStringList; begin L := TStringList.Create; L.LoadFromFile('/etc/passwd'); end.",
     "File access is not allowed in scripts"},
    {"an external routine",
     "function WinExec(Cmd: PChar; Show: Integer): Integer; stdcall; external 'kernel32.dll';",
     "External routines are not allowed in scripts"},
    {"a unit from a file", "uses Evil in 'evil.pas'; begin end.",
     "Units from files are not allowed in scripts"},
    {"an unknown routine (no file routines)",
     "var F: TextFile; begin AssignFile(F, '/tmp/x'); Rewrite(F); end.",
     "File access is not allowed in scripts"},
    {"uncaught StrToInt failure", "Output.Add(IntToStr(StrToInt('12a')));",
     "'12a' is not a valid integer value"},
    {"uncaught StrToFloat failure", "Output.Add(FloatToStr(StrToFloat('1,5')));",
     "'1,5' is not a valid floating point value"},
    {"invalid date", "Output.Add(DateToStr(EncodeDate(2026, 2, 29)));", "date"},
};

INSTANTIATE_TEST_SUITE_P(All, HostileScripts, ::testing::ValuesIn(kHostile));

// Each turn of these loops does little in statements but works over a megabyte of text
// (a copy, a scan, a compare) or a long list; at one step a turn they would run for hours
// before the step budget stopped them. Work over text is charged to the budget.
TEST(HostileScripts, LoopsOverLongTextsStopAtTheStepBudget) {
  pasengine::Runner r;
  const std::string mb = "var s, t: String; i, n: Integer; b: Boolean; begin s := 'x'; "
                         "for i := 1 to 20 do s := Copy(s + s, 1, 1000000); ";
  const std::string lines = "var i: Integer; s: String; begin "
                            "for i := 1 to 100000 do Output.Add(IntToStr(i)); ";
  const std::string kScripts[] = {
      mb + "while True do n := Pos('y', s); end.",
      mb + "while True do t := s; end.",
      mb + "while True do b := UpperCase(s) = s; end.",
      mb + "repeat b := Copy(s, 2, 999999) = s; until False; end.",
      lines + "while True do begin Output.Insert(0, ''); Output.Delete(0); end; end.",
      lines + "while True do Output.IndexOf('x'); end.",
      lines + "while True do Output.Sort; end.",
      lines + "while True do s := Output.Text; end.",
  };
  for (const std::string& src : kScripts) {
    EXPECT_THAT(r.Run(src), HasSubstr("script step limit exceeded")) << src;
    EXPECT_TRUE(r.StillWorks());
  }
}

// The size of Format's text is bounded before it is made, and the bound is close enough not
// to refuse what fits: a 400000-character argument twice (800000) fits the 1 MB string
// limit, three times (1200000) does not; a width of 900000 fits.
TEST(HostileScripts, FormatSizeBoundLeavesWhatFits) {
  pasengine::Runner r;
  const std::string s400k = "var s: String; i: Integer; begin s := '0123456789'; "
                            "for i := 1 to 4 do s := s + s + s + s + s + s + s + s + s + s; "
                            "s := s + s + s + s; ";  // 10 * 10^4 * 4 = 400000
  EXPECT_EQ(r.Run(s400k + "Output.Add(IntToStr(Length(Format('%0:s%0:s', [s])))); end."),
            "800000");
  EXPECT_THAT(r.Run(s400k + "Output.Add(Format('%0:s%0:s%0:s', [s])); end."),
              HasSubstr("script string length limit exceeded"));
  EXPECT_EQ(r.Value("IntToStr(Length(Format('%900000d|%*s', [1, 5, 'ab'])))"), "900006");
  EXPECT_EQ(r.Value("Trim(Format('%900000d', [-12]))"), "-12");
}

// Routines a script might use to reach files, processes, the network or external code are
// not there by any spelling.
TEST(HostileScripts, RefusedRoutinesAreNotThereByAnySpelling) {
  pasengine::Runner r;
  const char* const kNames[] = {
      "AssignFile", "ASSIGNFILE", "assign", "Reset", "Rewrite", "Append", "BlockRead",
      "FileOpen", "FileCreate", "FileExists", "DeleteFile", "RenameFile", "CreateDir",
      "RemoveDir", "ChDir", "MkDir", "FindFirst", "ExecuteFile", "ShellExecute", "WinExec",
      "CreateProcess", "LoadLibrary", "GetProcAddress", "Exec", "Halt", "ParamStr",
      "GetEnvironmentVariable", "Sleep", "ReadLn", "Read"};
  for (const char* name : kNames) {
    const std::string got = r.Run(std::string(name) + "('x');");
    EXPECT_THAT(got, StartsWith("ERROR: ")) << name;
    EXPECT_THAT(got, ::testing::AnyOf(HasSubstr("Undeclared identifier"),
                                      HasSubstr("File access is not allowed in scripts")))
        << name;
  }
  // A MessageBox declared external (as the editor's examples do) reaches only the host's
  // MessageBox, whatever library and entry name the declaration gives.
  EXPECT_EQ(r.Run("function MessageBox(H: Integer; T, C: PChar; F: Integer): Integer; "
                  "stdcall; external 'kernel32.dll' name 'WinExec';\n"
                  "Output.Add(IntToStr(MessageBox(0, 'calc.exe', 'x', 0)));"),
            "1");  // headless: the task box answers OK to an OK-only box
  EXPECT_TRUE(r.StillWorks());
}

TEST(HostileScripts, ExceptionsInsideHandlersAndFinallyAreHandledInOrder) {
  pasengine::Runner r;
  EXPECT_EQ(r.Run("try\n"
                  "  try raise Exception.Create('a'); except raise Exception.Create('b'); end;\n"
                  "except on E: Exception do Output.Add(E.Message); end;\n"
                  "try\n"
                  "  try raise Exception.Create('c'); finally Output.Add('fin'); end;\n"
                  "except on E: Exception do Output.Add(E.Message); end;\n"
                  "try\n"
                  "  try raise Exception.Create('d'); except on E: Exception do raise; end;\n"
                  "except on E: Exception do Output.Add(E.Message); end;"),
            "b|fin|c|d");
}

// Pascal's Integer arithmetic without overflow checking wraps; no script can make the
// interpreter itself misbehave with it.
TEST(HostileScripts, IntegerOverflowWraps) {
  pasengine::Runner r;
  // 2147483647 + 1 in a 32-bit Integer is -2147483648; 9223372036854775807 + 1 in Int64 is
  // -9223372036854775808; -(-9223372036854775808) stays itself; Low(Int64) div -1 in the
  // machine would trap, the interpreter must not.
  EXPECT_EQ(r.Run("var i: Integer; j: Int64; begin i := 2147483647; i := i + 1; "
                  "Output.Add(IntToStr(i)); j := 9223372036854775807; j := j + 1; "
                  "Output.Add(IntToStr(j)); j := -j; Output.Add(IntToStr(j)); end."),
            "-2147483648|-9223372036854775808|-9223372036854775808");
  const std::string got = r.Run(
      "var j, k: Int64; begin j := -9223372036854775807 - 1; k := -1; "
      "Output.Add(IntToStr(j div k)); Output.Add(IntToStr(j mod k)); end.");
  EXPECT_EQ(got, "-9223372036854775808|0");
  EXPECT_TRUE(r.StillWorks());
}

// ---- the source itself

std::string Repeat(const std::string& s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

TEST(HostileSource, DeeplyNestedBracketsAreRefused) {
  pasengine::Runner r;
  const std::size_t n = 20000;  // a hundred times the nesting allowed
  EXPECT_THAT(r.Run("Output.Add(IntToStr(" + Repeat("(", n) + "1" + Repeat(")", n) + "));"),
              HasSubstr("Program nested too deeply"));
  EXPECT_THAT(r.Run("Output.Add(IntToStr(" + Repeat("-", n) + "1));"),
              HasSubstr("Program nested too deeply"));
  EXPECT_THAT(r.Run("if " + Repeat("not ", n) + "False then ;"),
              HasSubstr("Program nested too deeply"));
  EXPECT_THAT(r.Run(Repeat("begin ", n) + Repeat("end; ", n)),
              HasSubstr("Program nested too deeply"));
  EXPECT_THAT(r.Run(Repeat("if True then ", n) + ";"), HasSubstr("Program nested too deeply"));
  EXPECT_THAT(r.Run("Output.Add(" + Repeat("Copy(", n) + "'x'" + Repeat(", 1, 1)", n) + ");"),
              HasSubstr("Program nested too deeply"));
  EXPECT_TRUE(r.StillWorks());
}

// Nested routine declarations are nesting too.
TEST(HostileSource, DeeplyNestedRoutinesAreRefused) {
  pasengine::Runner r;
  const std::size_t n = 20000;  // a hundred times the nesting allowed
  const std::string got = r.Run(Repeat("procedure P; ", n) + "begin end;" +
                                Repeat(" begin end;", n - 1) + " begin end.");
  EXPECT_THAT(got, HasSubstr("ERROR: "));
  EXPECT_THAT(got, HasSubstr("nested too deeply"));
  EXPECT_TRUE(r.StillWorks());
}

// Long chains of operators, indexes or members are read without recursion in the parser,
// but make a tree as deep as the chain is long: checking it, running it and freeing it must
// not exhaust the machine stack.
TEST(HostileSource, LongOperatorChainsEndCleanly) {
  pasengine::Runner r;
  const std::size_t n = 100'000;
  const struct {
    std::string source;
  } kCases[] = {
      {"var i: Integer; begin i := 1" + Repeat("+1", n) + "; Output.Add(IntToStr(i)); end."},
      {"var b: Boolean; begin b := True" + Repeat(" and True", n) + "; end."},
      {"var s: String; begin s := 'abc'; Output.Add(s" + Repeat("[1]", n) + "); end."},
      {"Output.Add(IntToStr(Output" + Repeat(".Count", n) + "));"},
      {"var i: Integer; begin i := 1" + Repeat("*x", n) + "; end."},  // undeclared x
  };
  for (const auto& c : kCases) {
    const std::string got = r.Run(c.source);
    EXPECT_THAT(got, HasSubstr("Expression too complicated")) << c.source.substr(0, 60);
    EXPECT_TRUE(r.StillWorks()) << c.source.substr(0, 60);
  }
}

// The chain limit counts one expression at a time: long sums that scripts really write, and
// many statements one after another, are not touched by it.
TEST(HostileSource, ChainLimitLeavesRealScriptsAlone) {
  pasengine::Runner r;
  // 1 + 1 + ... (1000 ones) = 1000.
  EXPECT_EQ(r.Run("var i: Integer; begin i := 1" + Repeat("+1", 999) +
                  "; Output.Add(IntToStr(i)); end."),
            "1000");
  EXPECT_THAT(r.Run("var i: Integer; begin i := 1" + Repeat("+1", 6000) + "; end."),
              HasSubstr("Expression too complicated"));
  // 20000 statements with calls and members, each well under the limit.
  EXPECT_EQ(r.Run(Repeat("Output.Add(Copy(UpperCase('ab'), 1, 1));\n", 20000) +
                  "Output.Text := IntToStr(Output.Count);"),
            "20000");
}

TEST(HostileSource, TenMegabyteSourceEndsCleanly) {
  pasengine::Runner r;
  // Tokens and tree take some hundred times the bytes of the text, so a source longer than
  // 1 MB is refused before it is read, whatever it holds.
  std::string src = "var i: Integer;\nbegin\n";
  while (src.size() < 10u * 1024 * 1024) src += "i := i + 1; i := i - 1; i := i * 1;\n";
  src += "Output.Add(IntToStr(i));\nend.";
  EXPECT_EQ(r.Run(src), "ERROR: Script too long: more than 1024 KB of text at position 1,1");
  EXPECT_THAT(r.Run("Output.Add('" + std::string(10u * 1024 * 1024, 'x') + "');"),
              HasSubstr("Script too long"));
  EXPECT_THAT(r.Run("{" + std::string(10u * 1024 * 1024, 'x')), HasSubstr("Script too long"));
  // Just under the limit: read and run (about 28000 statements).
  src = "var i: Integer;\nbegin\n";
  while (src.size() < 1000u * 1024) src += "i := i + 1; i := i - 1; i := i * 1;\n";
  src += "Output.Add(IntToStr(i));\nend.";
  EXPECT_EQ(r.Run(src), "0");
  // An unterminated comment under the limit.
  EXPECT_THAT(r.Run("{" + std::string(1000u * 1024, 'x')), HasSubstr("Unterminated comment"));
  EXPECT_TRUE(r.StillWorks());
}

// A real constant no Double holds is refused when read, not carried on as infinity.
TEST(HostileSource, RealConstantsPastTheDoubleRange) {
  pasengine::Runner r;
  EXPECT_EQ(r.Run("Output.Add(FloatToStr(1E400));"),
            "ERROR: Overflow in conversion or arithmetic operation at position 1,23");
  EXPECT_THAT(r.Run("Output.Add(FloatToStr(" + std::string(400, '9') + "));"),
              HasSubstr("Overflow in conversion or arithmetic operation"));
  EXPECT_EQ(r.Value("FloatToStr(1.7E308)"), "1.7E308");
  EXPECT_EQ(r.Value("FloatToStr(99999999999999999999)"), "1E20");  // too big for Int64: a real
}

TEST(HostileSource, InvalidUtf8AndNulCharacters) {
  pasengine::Runner r;
  // Bytes that are no UTF-8 inside a string pass through as bytes.
  EXPECT_EQ(r.Run("Output.Add('a\xff\xfe" "b');"), "a\xff\xfe" "b");
  EXPECT_EQ(r.Value("IntToStr(Length('\xc3'))"), "1");
  // Outside a string they are illegal characters; so is a NUL. The error names the
  // character's code, and the text is whole (a NUL would cut it short).
  const std::string bad = r.Run("Output.Add('x');\xff");
  EXPECT_THAT(bad, HasSubstr("Illegal character in input file"));
  EXPECT_THAT(bad, HasSubstr("($FF)"));
  EXPECT_THAT(bad, HasSubstr("at position 1,17"));
  const std::string nul = r.Run(std::string("Output.Add('x');\0;", 18));
  EXPECT_THAT(nul, HasSubstr("Illegal character in input file"));
  EXPECT_THAT(nul, HasSubstr("($00)"));
  EXPECT_THAT(nul, HasSubstr("at position 1,17"));
  // A NUL inside a string is a character like any other.
  EXPECT_EQ(r.Value(std::string("IntToStr(Length('a\0b'))", 23)), "3");
  EXPECT_EQ(r.Value("IntToStr(Length('a'#0'b'))"), "3");
  EXPECT_TRUE(r.StillWorks());
}

}  // namespace

namespace {

// Every string a run holds at once counts: in variables of routines that recurse, in
// arguments being gathered for a call, and in the left operand waiting for the right one.
// Without a bound, each of these scripts would take gigabytes (a 1 MB string held 1000 or
// more times at once).
TEST(HostileMemory, StringsHeldAtOnceAreBounded) {
  pasengine::Runner r;
  const char* const kScripts[] = {
      // 10 locals of 1 MB in each of 150 nested calls: 1.5 GB.
      "var s: String; i: Integer;\n"
      "procedure P(n: Integer);\n"
      "var a, b, c, d, e, f, g, h, j, k: String;\n"
      "begin a := s; b := s; c := s; d := s; e := s; f := s; g := s; h := s; j := s; k := s;\n"
      "  if n > 0 then P(n - 1); end;\n"
      "begin s := 'x'; for i := 1 to 20 do s := Copy(s + s, 1, 1000000); P(150); end.",
      // 1 MB value parameters, 190 deep, 8 each: 1.5 GB.
      "var s: String; i: Integer;\n"
      "procedure P(n: Integer; a, b, c, d, e, f, g, h: String);\n"
      "begin if n > 0 then P(n - 1, a, b, c, d, e, f, g, h); end;\n"
      "begin s := 'x'; for i := 1 to 20 do s := Copy(s + s, 1, 1000000); "
      "P(190, s, s, s, s, s, s, s, s); end.",
      // 2000 copies of a 1 MB string in one array of values: 2 GB.
      nullptr,
      // The left operand of + waits while the right one recurses: 1 MB per level.
      "var s: String; i: Integer;\n"
      "function F(n: Integer): String;\n"
      "begin if n = 0 then Result := '' else Result := Copy(s + Copy(s + Copy(s + "
      "Copy(s + Copy(s + F(n - 1), 1, 1), 1, 1), 1, 1), 1, 1), 1, 1); end;\n"
      "begin s := 'x'; for i := 1 to 20 do s := Copy(s + s, 1, 1000000); F(199); end.",
  };
  std::string arrayOfCopies = "var s: String; i: Integer;\nbegin s := 'x'; "
                              "for i := 1 to 20 do s := Copy(s + s, 1, 1000000);\n"
                              "Output.Add(Format('%s', [s";
  for (int k = 0; k < 2000; ++k) arrayOfCopies += ", s";
  arrayOfCopies += "])); end.";
  for (const char* script : kScripts) {
    const std::string src = script ? script : arrayOfCopies;
    const std::string got = r.Run(src);
    EXPECT_THAT(got, HasSubstr("script memory limit exceeded")) << src.substr(0, 120);
    EXPECT_TRUE(r.StillWorks());
  }
}

}  // namespace
