// TStringList of the classes library as scripts use it, and as the host's Output list.
#include <gtest/gtest.h>

#include <memory>

#include "LibRunner.h"
#include "platform/pascal/lib/PasStringList.h"

namespace {

// Add returns the index of the new item, so i is 0. Traced: [b,d], then [a,b,d], then [a,b,c,d],
// and Insert(4) with Count 4 appends e. L[i] and L.Strings[i] reach the same item, and Delete(1)
// drops b before the two writes.
TEST(StringList, AddInsertDeleteClearAndCount) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var L: TStringList; i: Integer;\n"
                    "L := TStringList.Create;\n"
                    "try\n"
                    "  i := L.Add('b'); L.Add('d'); L.Insert(0, 'a'); L.Insert(2, 'c'); L.Insert(4, 'e');\n"
                    "  WriteLn(i, ' ', L.Count, ' ', L[0], L[1], L.Strings[2], L[3], L[4]);\n"
                    "  L.Delete(1); L[0] := 'A'; L.Strings[1] := 'C';\n"
                    "  WriteLn(L.Count, ' ', L[0], L[1], L[2], L[3]);\n"
                    "  L.Clear; WriteLn(L.Count);\n"
                    "finally\n"
                    "  L.Free;\n"
                    "end;"),
            "0 5 abcde|4 ACde|0");
}

// Text puts CR LF after every item, the last one too, so x, '' and y give 8 characters with the
// first break at 2. Assigning Text splits on CR LF, a lone LF or a lone CR. The two LFs leave one
// empty item and the closing CR LF adds none, giving five items.
TEST(StringList, TextJoinsWithLineBreaksAndSplitsOnAssignment) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var L: TStringList; L := TStringList.Create;\n"
                    "L.Add('x'); L.Add('');  L.Add('y');\n"
                    "WriteLn(Length(L.Text), ' ', Pos(#13#10, L.Text));\n"
                    "L.Text := 'one' + #13#10 + 'two' + #10 + #10 + 'three' + #13 + 'four' + #13#10;\n"
                    "WriteLn(L.Count, ' ', L[0], ',', L[1], ',', L[2], ',', L[3], ',', L[4])"),
            "8 2|5 one,two,,three,four");
  // An empty text gives no lines, while a bare break gives one empty line.
  EXPECT_EQ(pas::SplitLines(""), std::vector<std::string>{});
  EXPECT_EQ(pas::SplitLines("a"), std::vector<std::string>{"a"});
  EXPECT_EQ(pas::SplitLines("\r\n"), std::vector<std::string>{""});
  EXPECT_EQ(pas::JoinLines({"a", "b"}), "a\r\nb\r\n");
}

// IndexOf ignores case and gives the first match, so 'BEAM' finds beam at 0, not Beam at 3, and -1
// means absent. Sort also ignores case, so b, a prefix of beam, comes first. Here beam and Beam
// keep the order they were added in.
TEST(StringList, IndexOfAndSortIgnoreCase) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var L: TStringList; L := TStringList.Create;\n"
                    "L.Add('beam'); L.Add('Column'); L.Add('apple'); L.Add('Beam'); L.Add('b');\n"
                    "WriteLn(L.IndexOf('BEAM'), L.IndexOf('column'), L.IndexOf('x'));\n"
                    "L.Sort; WriteLn(L[0], ' ', L[1], ' ', L[2], ' ', L[3], ' ', L[4])"),
            "01-1|apple b beam Beam Column");
}

// Traced: AddStrings appends (x,1,2), and Assign replaces (1,2). A list given itself to AddStrings
// doubles to 1,2,1,2.
TEST(StringList, AssignAndAddStringsCopyAnotherList) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var A, B: TStringList; A := TStringList.Create; B := TStringList.Create;\n"
                    "A.Add('1'); A.Add('2'); B.Add('x');\n"
                    "B.AddStrings(A); WriteLn(B.Count, B[0], B[2]);\n"
                    "B.Assign(A); WriteLn(B.Count, B[0], B[1]);\n"
                    "A.AddStrings(A); WriteLn(A.Count, A[3])"),
            "3x2|212|42");
  // Assign takes only a string list; a string stops the script at the start of the call.
  EXPECT_EQ(run.Run("var A: TStringList; A := TStringList.Create; A.Assign('xy')"),
            "ERROR: Incompatible types: 'TStrings' and 'String' at position 1,46");
}

// Both file methods stop the script, and try ... except does not catch the stop, so 'caught' never
// appears.
TEST(StringList, FileMethodsAreRefused) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var A: TStringList; A := TStringList.Create; A.SaveToFile('/tmp/x.txt')"),
            "ERROR: File access is not allowed in scripts: 'SaveToFile' at position 1,46");
  EXPECT_EQ(run.Run("var A: TStringList; A := TStringList.Create;\n"
                    "try A.LoadFromFile('/etc/passwd') except WriteLn('caught') end"),
            "ERROR: File access is not allowed in scripts: 'LoadFromFile' at position 2,5");
}

// Out-of-range indexes raise EStringListError naming the index, which the script can catch. With
// one item, Insert(2) fails, while the test above shows Insert at Count appending.
TEST(StringList, BadIndexesRaiseTheListError) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var L: TStringList; L := TStringList.Create; L.Add('a');\n"
                    "try WriteLn(L[1]) except on E: EStringListError do WriteLn(E.Message) end;\n"
                    "try L.Delete(-1) except on E: EStringListError do WriteLn(E.Message) end;\n"
                    "try L.Insert(2, 'z') except on E: EStringListError do WriteLn(E.Message) end;\n"
                    "try L[3] := 'z' except on E: EStringListError do WriteLn(E.Message) end"),
            "List index out of bounds (1)|List index out of bounds (-1)|"
            "List index out of bounds (2)|List index out of bounds (3)");
  // A wrong number of arguments stops the script with a parameter-count error.
  EXPECT_EQ(run.Run("var L: TStringList; L := TStringList.Create; L.Add"),
            "ERROR: Not enough actual parameters at position 1,48");
  EXPECT_EQ(run.Run("var L: TStringList; L := TStringList.Create(1)"),
            "ERROR: Too many actual parameters at position 1,26");
}

// StringListObject works on the given vector through the pointer, so Add and Insert land around
// the item already there. Free leaves the vector to the host, and nothing is written, so the run's
// output is empty.
TEST(StringList, StandsForTheHostsOutputList) {
  pastest::LibRunner run;
  std::vector<std::string> output{"kept"};
  run.engine.RegisterObject("Output", std::make_shared<pas::StringListObject>(&output));
  EXPECT_EQ(run.Run("Output.Add('Span = 6'); Output.Insert(0, 'Head'); Output.Free"), "");
  EXPECT_EQ(output, (std::vector<std::string>{"Head", "kept", "Span = 6"}));
}

}  // namespace
