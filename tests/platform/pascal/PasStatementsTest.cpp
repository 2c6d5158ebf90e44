// Scripts and the output they must give: each statement kind, precedence, parameters,
// recursion, exceptions and string operations.
#include <gtest/gtest.h>

#include "ScriptRunner.h"

namespace {

// One row of a table: a script and the exact text pastest::Run must give for it.
struct Case {
  const char* name;
  const char* source;
  // Output lines joined with '|'. Two WriteLn calls give a|b, while Write without a line end keeps
  // adding to the same line, as in ab1c|d.
  const char* expected;
};

// Every row runs even after a failure, since EXPECT_EQ does not stop the loop. The trace names the
// row, and the streamed source shows the failing script.
void RunTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pastest::Run(c.source), c.expected) << c.source;
  }
}

// Traced rows: in the case row i runs 0 to 6 and prints z, a, a, b, b, nothing for the empty 5
// branch, then z, giving zaabbz. In the nested break row the inner loop stops at j = 2 on each
// pass, so only 11 and 21 are written.
TEST(PasStatements, ControlFlow) {
  // In "for bounds evaluated once" n becomes 10 inside the body, yet the loop still ends at 3. In
  // "continue in repeat" continue still tests the until condition: i = 1 and 2 skip the Write, 3
  // and 4 are written, and i = 4 ends the loop, giving 34.
  RunTable({
      {"bare statements", "WriteLn('a'); WriteLn('b')", "a|b"},
      {"program with main block",
       "program P; uses Classes, SysUtils;\nvar i: Integer;\nbegin i := 7; WriteLn(i) end.\n"
       "this text after the end is ignored",
       "7"},
      {"if else", "if 1 > 2 then WriteLn('x') else WriteLn('y')", "y"},
      {"dangling else binds to the inner if",
       "if true then if false then WriteLn('a') else WriteLn('b')", "b"},
      {"for to", "var i: Integer; for i := 1 to 3 do Write(i); WriteLn", "123"},
      {"for downto", "var i: Integer; for i := 3 downto 1 do Write(i); WriteLn", "321"},
      {"for over chars", "var c: Char; for c := 'a' to 'c' do Write(c); WriteLn", "abc"},
      {"for with empty range", "var i: Integer; for i := 2 to 1 do WriteLn(i); WriteLn('-')", "-"},
      {"for bounds evaluated once",
       "var i, n: Integer; n := 3; for i := 1 to n do begin n := 10; Write(i) end; WriteLn",
       "123"},
      {"while", "var i: Integer; i := 0; while i < 3 do i := i + 1; WriteLn(i)", "3"},
      {"repeat runs once", "var i: Integer; i := 5; repeat i := i + 1 until true; WriteLn(i)",
       "6"},
      {"break and continue",
       "var i: Integer;\nfor i := 1 to 10 do begin\n if i mod 2 = 0 then continue;\n"
       " if i > 7 then break;\n Write(i)\nend; WriteLn",
       "1357"},
      {"break leaves only the inner loop",
       "var i, j: Integer;\nfor i := 1 to 2 do for j := 1 to 5 do begin if j = 2 then break; "
       "Write(i, j) end; WriteLn",
       "1121"},
      {"continue in repeat checks the condition",
       "var i: Integer; i := 0; repeat i := i + 1; if i < 3 then continue; Write(i) "
       "until i >= 4; WriteLn",
       "34"},
      {"case with lists ranges and else",
       "var i: Integer;\nfor i := 0 to 6 do\n case i of\n  1, 2: Write('a');\n  3..4: Write('b');\n"
       "  5: ;\n else Write('z')\n end;\nWriteLn",
       "zaabbz"},
      {"case on chars and strings",
       "case 'q' of 'a'..'m': WriteLn('low'); 'n'..'z': WriteLn('high') end;\n"
       "case 'two' of 'one': WriteLn(1); 'two': WriteLn(2) end",
       "high|2"},
      {"exit in the main program", "WriteLn('a'); exit; WriteLn('b')", "a"},
      {"nested compound statements", "begin begin WriteLn('in') end; end; WriteLn('out')",
       "in|out"},
      {"comments of every form",
       "{ brace } WriteLn('a'); (* paren\nstar *) // line\nWriteLn('b') // end", "a|b"},
      {"declarations after statements", "WriteLn('x'); var s: String; s := 'y'; WriteLn(s)",
       "x|y"},
  });
}

// div truncates toward zero and mod takes the sign of the left operand: -7 div 2 is -3, -7 mod 2
// is -1 and 7 mod -2 is 1. Because and binds tighter than or, true or false and false groups as
// true or (false and false), which is TRUE.
TEST(PasStatements, ExpressionsAndPrecedence) {
  // Bit rows traced: 12 and 10 is 8, 12 or 3 is 15, 12 xor 10 is 6, and not 0 flips every bit to
  // -1. In the short-circuit rows Boom is never called, and 10 div n is skipped when n is 0.
  // Integer wraps from 2147483647 to -2147483648, and Byte from 255 to 0.
  RunTable({
      {"multiplication before addition", "WriteLn(2 + 3 * 4)", "14"},
      {"brackets", "WriteLn((2 + 3) * 4)", "20"},
      {"left to right", "WriteLn(20 - 5 - 3, ' ', 100 div 10 div 5)", "12 2"},
      {"div and mod truncate toward zero", "WriteLn(-7 div 2, ' ', -7 mod 2, ' ', 7 mod -2)",
       "-3 -1 1"},
      {"slash gives a real", "WriteLn(7 / 2)", "3.5"},
      {"integer with real", "WriteLn(1 + 0.5)", "1.5"},
      {"unary minus", "WriteLn(-2 * -3, ' ', - (4 - 6))", "6 2"},
      {"and binds tighter than or", "WriteLn(true or false and false)", "TRUE"},
      {"not binds tightest", "WriteLn(not false and false)", "FALSE"},
      {"comparisons need brackets around and",
       "var a: Integer; a := 5; WriteLn((a > 1) and (a < 9))", "TRUE"},
      {"bit operations", "WriteLn(12 and 10, ' ', 12 or 3, ' ', 12 xor 10, ' ', not 0)",
       "8 15 6 -1"},
      {"shifts", "WriteLn(1 shl 4, ' ', 256 shr 2)", "16 64"},
      {"boolean xor", "WriteLn(true xor true, ' ', true xor false)", "FALSE TRUE"},
      {"hex numbers", "WriteLn($FF + $10)", "271"},
      {"real literals", "WriteLn(1.5e2, ' ', 2.5E-1)", "150 0.25"},
      {"comparisons of mixed numbers", "WriteLn(1 = 1.0, ' ', 2 < 2.5, ' ', 3 <> 3)",
       "TRUE TRUE FALSE"},
      {"string comparison", "WriteLn('abc' < 'abd', ' ', 'b' > 'abc', ' ', 'a' = 'a')",
       "TRUE TRUE TRUE"},
      {"in with lists and ranges",
       "var c: Char; c := 'k'; WriteLn(c in ['a'..'f', 'k'], ' ', 5 in [1, 3..4, 6])",
       "TRUE FALSE"},
      {"short circuit and",
       "function Boom: Boolean; begin WriteLn('evaluated'); Result := true end;\n"
       "WriteLn(false and Boom)",
       "FALSE"},
      {"short circuit or guards a division",
       "var n: Integer; n := 0; if (n = 0) or (10 div n > 1) then WriteLn('safe')", "safe"},
      {"integer overflow wraps in Integer variables",
       "var i: Integer; i := 2147483647; i := i + 1; WriteLn(i)", "-2147483648"},
      {"Byte wraps", "var b: Byte; b := 255; b := b + 1; WriteLn(b)", "0"},
      {"maxint", "WriteLn(MaxInt)", "2147483647"},
  });
}

// Conversions traced: Currency rounds 1.23456 to four decimals, 1.2346. Integer('A') is 65,
// Char(66) is B and Boolean(1) is TRUE. 'a'#13#10'b' has length 4, since each character code is
// one character.
TEST(PasStatements, TypesAndConversions) {
  // The Single row compares a value held in single precision with the literal 0.1; the two differ,
  // so it prints FALSE. The untyped v takes a string and then an integer. Unassigned Integer,
  // String and Boolean variables start as 0, empty and FALSE.
  RunTable({
      {"integer into real", "var r: Double; r := 3; WriteLn(r / 2)", "1.5"},
      {"char into string", "var s: String; s := 'x'; s := s + 'y'; WriteLn(s)", "xy"},
      {"one-character string into char", "var c: Char; c := 'Q'; WriteLn(c)", "Q"},
      {"string indexing is one-based", "var s: String; s := 'hello'; WriteLn(s[1], s[5])", "ho"},
      {"assigning a character of a string",
       "var s: String; s := 'cat'; s[1] := 'b'; WriteLn(s)", "bat"},
      {"char arithmetic via Ord and Chr", "WriteLn(Chr(Ord('a') + 2))", "c"},
      {"typecasts", "WriteLn(Integer('A'), ' ', Char(66), ' ', Boolean(1))", "65 B TRUE"},
      {"currency keeps four decimals", "var c: Currency; c := 1.23456; WriteLn(c)", "1.2346"},
      {"single precision", "var s: Single; s := 0.1; WriteLn(s = 0.1)", "FALSE"},
      {"TDateTime is a real", "var d: TDateTime; d := 45000; WriteLn(d + 0.5)", "45000.5"},
      {"constants", "const A = 2; B = A * 10; S = 'k' + 'm'; WriteLn(B, S)", "20km"},
      {"typed constant and initialised variable",
       "const T: Integer = 4; var V: Integer = 6; WriteLn(T + V)", "10"},
      {"identifiers ignore case", "var Abc: Integer; aBC := 3; WRITELN(abc)", "3"},
      {"strings with doubled quotes and character codes",
       "WriteLn('it''s'#33); WriteLn(Length('a'#13#10'b'), ' ', Length(''))", "it's!|4 0"},
      {"hex character codes", "WriteLn(Ord(#$41), #65)", "65A"},
      {"untyped variables take any value", "var v; v := 'x'; WriteLn(v); v := 3; WriteLn(v)",
       "x|3"},
      {"default values", "var i: Integer; s: String; b: Boolean; WriteLn(i, '[', s, ']', b)",
       "0[]FALSE"},
  });
}

// Swap exchanges 1 and 2 through var parameters, printing 21, while Bump changes only its own
// copy. Up receives s[2] as a var Char, turns 'b' (98) into 'B' (66) and writes it back into the
// string, giving aBc.
TEST(PasStatements, RoutinesAndParameters) {
  // Traced rows: Inc(i) makes 5 into 6, Inc(i, 10) makes it 16 and Dec(i, 2) makes it 14. Count
  // prints 11 because n starts at 0 on every call. In Outer, Add reads n = 10 from the enclosing
  // routine, so acc becomes 1*10 + 2*10 = 30. Exit(42) sets the result and leaves before Result :=
  // 1 runs.
  RunTable({
      {"procedure without brackets",
       "procedure Hi; begin WriteLn('hi') end;\nbegin Hi; Hi() end.", "hi|hi"},
      {"function with Result", "function Sq(x: Integer): Integer; begin Result := x * x end;\n"
                               "WriteLn(Sq(7))",
       "49"},
      {"assigning the function name",
       "function Twice(x: Double): Double; begin Twice := x * 2 end;\nWriteLn(Twice(1.25))",
       "2.5"},
      {"var parameter changes the caller's variable",
       "procedure Swap(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t end;\n"
       "var x, y: Integer; x := 1; y := 2; Swap(x, y); WriteLn(x, y)",
       "21"},
      {"value parameter leaves it alone",
       "procedure Bump(a: Integer); begin a := a + 1 end;\nvar x: Integer; x := 1; Bump(x); "
       "WriteLn(x)",
       "1"},
      {"var parameter into a character of a string",
       "procedure Up(var c: Char); begin c := Chr(Ord(c) - 32) end;\n"
       "var s: String; s := 'abc'; Up(s[2]); WriteLn(s)",
       "aBc"},
      {"native var parameters", "var i: Integer; i := 5; Inc(i); Inc(i, 10); Dec(i, 2); WriteLn(i)",
       "14"},
      {"recursion", "function Fact(n: Integer): Integer;\nbegin if n <= 1 then Result := 1 "
                    "else Result := n * Fact(n - 1) end;\nWriteLn(Fact(10))",
       "3628800"},
      {"mutual recursion with forward",
       "function IsOdd(n: Integer): Boolean; forward;\n"
       "function IsEven(n: Integer): Boolean; begin if n = 0 then Result := true else "
       "Result := IsOdd(n - 1) end;\n"
       "function IsOdd(n: Integer): Boolean; begin if n = 0 then Result := false else "
       "Result := IsEven(n - 1) end;\n"
       "WriteLn(IsEven(10), IsOdd(7))",
       "TRUETRUE"},
      {"exit leaves the routine",
       "function F(x: Integer): String; begin Result := 'small'; if x < 10 then exit; "
       "Result := 'big' end;\nWriteLn(F(3), F(30))",
       "smallbig"},
      {"exit with a value", "function F: Integer; begin Exit(42); Result := 1 end; WriteLn(F)",
       "42"},
      {"local variables are fresh on each call",
       "function Count: Integer; var n: Integer; begin n := n + 1; Result := n end;\n"
       "WriteLn(Count, Count)",
       "11"},
      {"locals hide globals",
       "var x: Integer; procedure P; var x: Integer; begin x := 5 end;\nx := 1; P; WriteLn(x)",
       "1"},
      {"nested routine sees the enclosing locals",
       "function Outer(n: Integer): Integer;\n var acc: Integer;\n"
       " procedure Add(k: Integer); begin acc := acc + k * n end;\n"
       "begin acc := 0; Add(1); Add(2); Result := acc end;\nWriteLn(Outer(10))",
       "30"},
      {"const parameters", "function L(const s: String): Integer; begin Result := Length(s) end;\n"
                           "WriteLn(L('four'))",
       "4"},
      {"a routine's globals", "var g: Integer; procedure SetG; begin g := 9 end; SetG; WriteLn(g)",
       "9"},
  });
}

// Handlers are checked top to bottom, and a handler for a parent class also matches. So 1 / 0
// skips the EConvertError handler and is caught by EMathError, whose message is printed. An
// exception that no handler matches, with no else part, passes to the enclosing try.
TEST(PasStatements, Exceptions) {
  // In the break row, i = 1 writes 1 and then f; at i = 2 break still runs finally before leaving,
  // giving 1ff. A bare raise inside except raises the caught exception again, so the outer handler
  // prints 'again' after 'inner'.
  RunTable({
      {"raise and catch",
       "try raise Exception.Create('bad'); WriteLn('not here') except WriteLn('caught') end",
       "caught"},
      {"on E: Exception do with the message",
       "try raise Exception.Create('bad thing') except on E: Exception do WriteLn(E.Message) "
       "end",
       "bad thing"},
      {"run-time errors can be caught by class",
       "var z: Integer; try WriteLn(1 div z) except on E: EDivByZero do WriteLn(E.ClassName, "
       "': ', E.Message) end",
       "EDivByZero: Division by zero"},
      {"handlers are tried in order; a parent class matches",
       "try WriteLn(1 / 0) except on E: EConvertError do WriteLn('conv'); on E: EMathError do "
       "WriteLn('math ' + E.Message) end",
       "math Floating point division by zero"},
      {"else part of except",
       "try raise EConvertError.Create('c') except on E: EDivByZero do WriteLn('div') else "
       "WriteLn('other') end",
       "other"},
      {"an unmatched exception goes on",
       "try try raise EConvertError.Create('inner') except on E: EDivByZero do WriteLn('no') end "
       "except on E: Exception do WriteLn('outer ' + E.Message) end",
       "outer inner"},
      {"finally runs on the normal path", "try WriteLn('body') finally WriteLn('fin') end",
       "body|fin"},
      {"finally runs while an exception passes",
       "try try raise Exception.Create('x') finally WriteLn('fin') end except WriteLn('caught') "
       "end",
       "fin|caught"},
      {"finally runs on exit",
       "procedure P; begin try exit finally WriteLn('fin') end; WriteLn('after') end; P",
       "fin"},
      {"finally runs on break",
       "var i: Integer; for i := 1 to 3 do try if i = 2 then break; Write(i) finally Write('f') "
       "end; WriteLn",
       "1ff"},
      {"re-raise",
       "try try raise Exception.Create('again') except WriteLn('inner'); raise end except on E: "
       "Exception do WriteLn(E.Message) end",
       "inner|again"},
      {"exception out of a routine unwinds it",
       "procedure Deep(n: Integer); begin if n = 0 then raise Exception.Create('deep') else "
       "Deep(n - 1) end;\n"
       "var s: String; s := 'ok'; try Deep(5) except s := 'caught' end; WriteLn(s)",
       "caught"},
      {"string index errors are catchable",
       "var s: String; s := 'ab'; try WriteLn(s[3]) except on E: ERangeError do WriteLn('range') "
       "end",
       "range"},
      {"the message can be changed",
       "try raise Exception.Create('a') except on E: Exception do begin E.Message := E.Message + "
       "'b'; WriteLn(E.Message) end end",
       "ab"},
  });
}

// Building rows: IntToStr appends 1 to 5 to give 12345. The reverse loop walks s from Length(s)
// down to 1, since indexes start at 1, and gives cba.
TEST(PasStatements, Strings) {
  // An unassigned String has length 0 and equals '', which prints 0TRUE.
  RunTable({
      {"concatenation of strings and chars", "WriteLn('a' + 'b' + #67 + 'de')", "abCde"},
      {"length", "WriteLn(Length('hello'))", "5"},
      {"building a string in a loop",
       "var s: String; i: Integer; s := ''; for i := 1 to 5 do s := s + IntToStr(i); WriteLn(s)",
       "12345"},
      {"reverse a string",
       "var s, r: String; i: Integer; s := 'abc'; r := ''; for i := Length(s) downto 1 do "
       "r := r + s[i]; WriteLn(r)",
       "cba"},
      {"empty string", "var s: String; WriteLn(Length(s), s = '')", "0TRUE"},
      {"Write continues a line", "Write('a'); Write('b', 1); WriteLn('c'); WriteLn('d')",
       "ab1c|d"},
  });
}

}  // namespace
