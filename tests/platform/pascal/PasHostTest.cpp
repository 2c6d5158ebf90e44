// What a host registers: constants, variables bound to host strings, objects with
// properties and methods, classes and native routines.
#include <gtest/gtest.h>

#include "ScriptRunner.h"
#include "TestStringList.h"

namespace {

// Each test gets a fresh engine with the basic routines, three constants, the host string title
// bound as WindowTitle, one string list named Output and the TStringList class.
struct HostFixture : ::testing::Test {
  void SetUp() override {
    pas::AddBasicRoutines(engine);
    engine.RegisterConstant("ProductCode", pas::Value::Str("TX"));
    engine.RegisterConstant("Span", pas::Value::Real(6.5));
    engine.RegisterConstant("mrYes", pas::Value::Int(6));
    engine.BindString("WindowTitle", title);
    engine.RegisterObject("Output", output);
    engine.RegisterClass(std::make_shared<pastest::TestStringListClass>());
  }
  // Runs on the fixture's engine, so host-side state (title, output) carries over between calls
  // within one test.
  std::string Run(const std::string& src) { return pastest::Run(engine, src); }

  pas::Engine engine;
  std::string title = "before";
  std::shared_ptr<pastest::TestStringList> output = std::make_shared<pastest::TestStringList>();
};

TEST_F(HostFixture, ConstantsAreReadOnlyAndCaseFree) {
  // Names match without regard to case. Span * 2 is 13.0, printed as 13.
  EXPECT_EQ(Run("WriteLn(productcode, ' ', SPAN * 2, ' ', mrYes)"), "TX 13 6");
  // Column 6 is the := of the assignment to a constant.
  EXPECT_EQ(Run("Span := 3;"), "ERROR: Left side cannot be assigned to at position 1,6");
}

TEST_F(HostFixture, BoundStringVariableReadsAndWritesTheHostString) {
  EXPECT_EQ(Run("WriteLn(WindowTitle); WindowTitle := 'Beam ' + 'B1'"), "before");
  EXPECT_EQ(title, "Beam B1");
  // The refused assignment leaves title as it was, which the next line checks. Column 13 is the
  // :=.
  EXPECT_EQ(Run("windowtitle := 5"),
            "ERROR: Incompatible types: 'String' and 'Integer' at position 1,13");
  EXPECT_EQ(title, "Beam B1");
}

TEST_F(HostFixture, ObjectMethodsPropertiesAndDefaultProperty) {
  EXPECT_EQ(Run("Output.Add('first');\nOutput.Add('Span = ' + IntToStr(3));\n"
                "WriteLn(Output.Count, ' ', Output[1], ' ', Output.Strings[0]);\n"
                "Output[0] := 'changed'; Output.Strings[1] := Output[1] + '!'"),
            "2 Span = 3 first");
  // Output[i] and Strings[i] index the same lines from 0. In Text, though, index 3 is 'a', the
  // third character of 'changed'.
  EXPECT_EQ(output->lines, (std::vector<std::string>{"changed", "Span = 3!"}));
  // Brackets after a plain property index its value: here a character of Text.
  EXPECT_EQ(Run("WriteLn(Output.Text[3], Length(Output.Text))"), "a20");
  EXPECT_EQ(Run("Output.Clear; WriteLn(Output.Count)"), "0");
  // An unknown member is reported as an undeclared identifier at its own column, 8, just after
  // "Output.".
  EXPECT_EQ(Run("Output.Nothing"), "ERROR: Undeclared identifier: 'Nothing' at position 1,8");
}

TEST_F(HostFixture, HostErrorsAreCatchableExceptions) {
  // An error raised by the host object surfaces as an EStringListError the script can catch.
  // Uncaught, it stops the run at column 9, where Output starts.
  EXPECT_EQ(Run("try WriteLn(Output[5]) except on E: EStringListError do WriteLn(E.Message) end"),
            "List index out of bounds (5)");
  EXPECT_EQ(Run("WriteLn(Output[5])"), "ERROR: List index out of bounds (5) at position 1,9");
}

TEST_F(HostFixture, ClassesMakeObjects) {
  EXPECT_EQ(Run("var L: TStringList;\nL := TStringList.Create;\ntry L.Add('a'); L.Add('b'); "
                "WriteLn(L.Count, L[1])\nfinally L.Free end"),
            "2b");
}

TEST_F(HostFixture, NativeVarParameterWritesBackToAHostVariable) {
  std::string text = "ab";
  engine.BindString("Held", text);
  pas::NativeRoutine twice;
  twice.minArgs = twice.maxArgs = 1;
  twice.isFunction = false;
  // Marks the single parameter as var, so the lambda's write to a[0] reaches the caller's
  // variable. Held is bound to text, which turns "ab" into "abab".
  twice.varParams = {true};
  twice.fn = [](pas::RunContext&, std::vector<pas::Value>& a) {
    a[0] = pas::Value::Str(a[0].s + a[0].s);
    return pas::Value{};
  };
  engine.RegisterRoutine("Twice", twice);
  EXPECT_EQ(Run("Twice(Held); var s: String; s := 'x'; Twice(s); WriteLn(s)"), "xx");
  EXPECT_EQ(text, "abab");
  // A literal cannot take a var parameter, so the call fails at column 1.
  EXPECT_EQ(Run("Twice('lit')"), "ERROR: Variable required at position 1,1");
}

// The bracketed list arrives as one Value whose items hold the elements. An empty [] has no items,
// so Join('-', []) adds nothing after "1, 8, xy".
TEST_F(HostFixture, ArrayConstructorReachesAHostRoutineAsOneArgument) {
  pas::NativeRoutine join;
  join.minArgs = join.maxArgs = 2;
  join.fn = [](pas::RunContext&, std::vector<pas::Value>& a) {
    // Join(Separator, [values]): integers and texts joined with the separator.
    std::string out;
    for (const pas::Value& v : *a[1].items) {
      if (!out.empty()) out += a[0].s;
      // Integers are written with std::to_string, and every other kind through ToText.
      out += v.kind == pas::VKind::Int ? std::to_string(v.i) : pas::ToText(v);
    }
    return pas::Value::Str(out);
  };
  engine.RegisterRoutine("Join", join);
  EXPECT_EQ(Run("var n: Integer; n := 4; WriteLn(Join(', ', [1, n * 2, 'x' + 'y']), Join('-', []))"),
            "1, 8, xy");
  EXPECT_EQ(Run("WriteLn(Join(',', [1..3]))"),
            "ERROR: Ranges are not allowed in an array of values at position 1,9");
}

// The script's own Span hides the host constant for that run only. The next run sees 6.5 again.
TEST_F(HostFixture, ScriptDeclarationsHideHostNames) {
  EXPECT_EQ(Run("var Span: Integer; Span := 2; WriteLn(Span)"), "2");
  EXPECT_EQ(Run("WriteLn(Span)"), "6.5");
}

}  // namespace
