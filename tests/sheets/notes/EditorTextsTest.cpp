/*
 * Tests the helpers behind the script editor's texts. They cover the stored form of memo lines, CR
 * LF joining, reading a script error's row and column, the library-functions pane at many widths,
 * the variables pane, and the scan of a script for its routines. The example functions are also
 * checked by running them through the installed Pascal script engine, which the test clears before
 * and after use.
 */
#include "sheets/notes/EditorTexts.h"

#include <gtest/gtest.h>

#include "core/script/PascalScriptEngine.h"
#include "core/script/ScriptEngine.h"

using Lines = std::vector<std::string>;

TEST(EditorTexts, StoredLinesAreTrimmedWithoutTrailingEmptyLines) {
  struct Case {
    const char* what;
    Lines in, out;
  };
  const Case cases[] = {
      {"three lines, two empty and one of blanks", {"a  ", "b", " c", "", "", "   "}, {"a", "b", " c"}},
      {"empty memo", {}, {}},
      {"one blank line keeps its line", {"   "}, {""}},
      {"inner empty lines stay", {"a", "", "b"}, {"a", "", "b"}},
  };
  // Trailing blanks and trailing empty lines go, while leading blanks and inner empty lines stay;
  // a memo of one blank line still keeps a single empty line.
  for (const auto& c : cases) EXPECT_EQ(StoredEditorLines(c.in), c.out) << c.what;
  EXPECT_EQ(JoinCrLf({"a", "b"}), "a\r\nb\r\n");
}

TEST(EditorTexts, ErrorPositionIsReadAfterTheWordPosition) {
  EXPECT_EQ(ScriptErrorPosition("Undeclared identifier: 'x' at position 3,7"), std::make_pair(3, 7));
  EXPECT_EQ(ScriptErrorPosition("Error at position 12,1"), std::make_pair(12, 1));
  // With no "position" in the message, no row and column can be read, so nothing is returned.
  EXPECT_EQ(ScriptErrorPosition("script step limit exceeded"), std::nullopt);
}

// Every routine and type lands in the pane once, whatever the column count; the blocks are
// filled column by column (16 types in 5 to 7 columns used to reach past the end).
TEST(EditorTexts, LibraryFunctionsPaneHoldsEveryNameAtEveryWidth) {
  for (int width : {100, 149, 150, 300, 450, 600, 750, 900, 1050, 1200, 2000}) {
    const int cols = LibraryFunctionsColumns(width);
    EXPECT_GE(cols, 1);
    EXPECT_LE(cols, 7);
    const Lines pane = LibraryFunctionsPane(width);
    std::string all;
    for (const auto& l : pane) all += l + "\n";
    for (const char* name : {"<!>Boolean", "<!>Currency", "<!>Extended", "<!>Abs", "<!>WriteLn", "<!>Trunc"})
      EXPECT_NE(all.find(name), std::string::npos) << width << " " << name;
    // Each cell, filled or empty, starts with "<!>", so counting them counts every cell of both
    // blocks.
    std::size_t cells = 0;
    for (std::size_t p = all.find("<!>"); p != std::string::npos; p = all.find("<!>", p + 1)) ++cells;
    // Each block is rounded up to whole rows: 16 types in 5 columns take (16 + 4) / 5 = 4 rows, so
    // 20 cells, and 61 routines take 13 rows, so 65 cells.
    const std::size_t typeCells = (16 + cols - 1) / cols * cols;
    const std::size_t routineCells = (61 + cols - 1) / cols * cols;
    EXPECT_EQ(cells, typeCells + routineCells) << width;
  }
  EXPECT_EQ(LibraryFunctionsColumns(100), 1);
  // One column lists the types straight down.
  const Lines one = LibraryFunctionsPane(100);
  EXPECT_EQ(one[3], "<!>Boolean");
  EXPECT_EQ(one[4], "<!>Char");
  // Five columns: rows of four, the last column holding only empty cells.
  const Lines five = LibraryFunctionsPane(750);
  // Filling column by column, 16 types in 4 rows fill four columns exactly, so each row's fifth
  // cell is empty.
  EXPECT_EQ(five[3], "<!>Boolean<!>Byte<!>Integer<!>Single<!>");
}

TEST(EditorTexts, VariablesPaneShowsBeamValuesInTwoDecimals) {
  TBeamScriptValues v;
  v.Span = 4.5;
  v.R1 = 12.345;
  const Lines pane = ScriptVariablesPane(true, v);
  // Span 4.5 is expected as "4.50" and R1 12.345 as "12.35"; the cantilever lengths, never set, as
  // "0.00".
  ASSERT_EQ(pane.size(), 11u);
  EXPECT_EQ(pane[4], "<!><e>Span<n><!>4.50<!><e>CantLenR1<n><!>0.00<!><e>CantLenR2<n><!>0.00");
  EXPECT_NE(pane[6].find("<!><e>R1<n><!>12.35"), std::string::npos);
  EXPECT_EQ(pane[9], "<!><e>ProductCode<n><!>TX");
  const Lines other = ScriptVariablesPane(false, std::nullopt);
  EXPECT_EQ(other.size(), 3u);
}

// The example functions are valid scripts for the engine, so a user who copies them gets
// working code.
TEST(EditorTexts, ExampleFunctionsCompileAndRun) {
  InstallPascalScriptEngine();
  IScriptEngine& engine = ScriptEngine();
  Lines src = ExampleFunctionsText();
  // The example's first line is prose and would not compile, so it is removed before a main block
  // is appended.
  src.erase(src.begin());  // the heading line is prose
  src.push_back("begin");
  src.push_back("  Output.Add(Str2DP(3.14159) + OKif(true) + Str0DP(Power(2, 3)));");
  src.push_back("end.");
  Lines out;
  // The engine is shared, so its state is cleared before setup and again after the run.
  engine.ClearState();
  engine.AddStandardLibrary();
  engine.AddStringListObject("Output", &out);
  engine.SetSource(src);
  engine.Execute();
  engine.ClearState();
  engine.ClearSource();
  EXPECT_EQ(out, Lines{"3.14 OK8"});
}

TEST(EditorTexts, RoutinesAreFoundInTheOrderWritten) {
  const Lines src = {"// a script", "function Str2DP(X: single): string;", "begin end;", "  procedure Show;",
                     "{ procedure Hidden; }", "{", "function AlsoHidden: integer;", "}", "PROCEDURE Upper;", "begin",
                     "end."};
  const auto r = ScriptRoutines(src);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].name, "Str2DP");
  EXPECT_TRUE(r[0].isFunction);
  EXPECT_EQ(r[0].line, 2);
  EXPECT_EQ(r[1].name, "Show");
  EXPECT_FALSE(r[1].isFunction);
  EXPECT_EQ(r[2].name, "Upper");
  EXPECT_EQ(r[2].line, 9);
}
