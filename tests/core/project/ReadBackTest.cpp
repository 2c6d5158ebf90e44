// A written project file read back as the program reads it: the file goes through the line
// queue, then each line is taken as the dispatcher takes it (leading blanks and control
// characters gone, a comment in braces cut off with the blanks before it, empty lines
// skipped). Only the lines the reader acts on may arrive, each whole.
#include <algorithm>
#include <string>
#include <vector>

#include "ProjectFormatFixture.h"
#include "core/project/ProjectFileWriter.h"

namespace {

using ReadBackTest = ProjectFormatFixture;

// The lines of fn as the dispatcher sees them, in order.
std::vector<std::string> DispatchedLines(const std::string& fn) {
  QueueClear();
  EXPECT_TRUE(QueueFile(fn, " project file"));
  std::vector<std::string> out;
  while (QueueSkipBlanks() > 0) {
    std::string s = QueuePop();
    if (!s.empty() && s[0] != '"') {
      const auto open = s.find('{');
      if (open != std::string::npos && s.find('}', open) != std::string::npos) {
        s.erase(open);
        while (!s.empty() && s.back() == ' ') s.pop_back();
      }
    }
    if (!s.empty()) out.push_back(s);
  }
  return out;
}

std::string Unescape(std::string s, const std::string& from, const std::string& to) {
  for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
  return s;
}

TEST_F(ReadBackTest, OnlyTheLinesTheReaderActsOnArriveEachWhole) {
  AddProbe("Level 1");
  TProbeItem* b = AddProbe("Roof; grid C");
  b->Notes = {"check; later", "½ span 3°"};
  ProjectStartedText = "2 Oct 2025 by PK";
  ProjectInfo.Field = {"12 High St; Leeds", "Extension £5k", "", "a;b;c"};
  const std::string fn = PathOf("Back.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);

  const auto lines = DispatchedLines(fn);
  const std::vector<std::string> expected = {
      "÷ Torvex 7 project file created 7 Nov 2025 090403 by JQ [TX4.4]",
      "à  [project started]=2 Oct 2025 by PK",
      "á  [last saved]=7 Nov 2025 by JQ",
      "jt1 [Site address]=12 High St¬ Leeds",
      "jt2 [Job]=Extension £5k",
      "jt3 [Client]=",
      "jt4 [Job number]=a¬b¬c",
      "jp [print copies]=0",
      "js [project options]=",
      "jg [chart options]=",
      "jl [load entry]=dead/live",
      "Item 1=TLevel 1",
      "lj [location]=Level 1",
      "Item 2=TRoof  grid C",
      "lj [location]=Roof` grid C",
      "l/=check` later",
      "l/=½ span 3°",
      "- END OF FILE - [44 lines written]",
  };
  EXPECT_EQ(lines, expected);
  // The free texts come back whole once their stand-ins are turned back.
  EXPECT_EQ(Unescape(ValueText(lines[3]), "¬", ";"), "12 High St; Leeds");
  EXPECT_EQ(Unescape(ValueText(lines[6]), "¬", ";"), "a;b;c");
  EXPECT_EQ(Unescape(ValueText(lines[14]), "`", ";"), "Roof; grid C");
  EXPECT_EQ(Unescape(ValueText(lines[15]), "`", ";"), "check; later");
  EXPECT_TRUE(messages.Dialogs().empty());
}

TEST_F(ReadBackTest, TextThatLooksLikeProjectLinesCannotInjectThem) {
  // A location or a project-manager line holding ";" followed by a project line or a "$"
  // command: nothing of it may reach the reader as a line of its own.
  AddProbe("x; jl=total;$s");
  AddProbe()->MgrLine = "2: Beam; js [project options]=CNSO";
  ProjectInfo.Field[0] = "y; jp [print copies]=255";
  ProjectContext().FieldCaption = [](int n) { return n == 2 ? std::string("Cap; jg=Loads/") : std::string("C"); };
  const std::string fn = PathOf("Inject.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  const auto lines = DispatchedLines(fn);
  for (const char* key : {"jl", "js", "jp", "jg"})
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [key](const std::string& l) { return l.rfind(key, 0) == 0; }),
              1)
        << key;
  for (const auto& l : lines) EXPECT_NE(l[0], '$') << l;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "jl [load entry]=dead/live"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "js [project options]="), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "jp [print copies]=0"), lines.end());
  EXPECT_TRUE(messages.Dialogs().empty()) << "a refused \"$\" line means one was written";
}

TEST_F(ReadBackTest, ACaptionInBracesDoesNotCostTheFieldItsValue) {
  // The caption is only a comment to the reader, but a "{...}" in it would make the reader
  // cut the line before the "=" and the field's value with it.
  ProjectContext().FieldCaption = [](int n) { return n == 1 ? std::string("Site {postal}") : std::string("F"); };
  ProjectInfo.Field[0] = "4 Mill Lane";
  const std::string fn = PathOf("Brace.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  const auto lines = DispatchedLines(fn);
  const auto jt1 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("jt1", 0) == 0; });
  ASSERT_NE(jt1, lines.end());
  EXPECT_EQ(ValueText(*jt1), "4 Mill Lane");
}

TEST_F(ReadBackTest, TheQueueCarriesEscapedFreeTextUnchanged) {
  // Whatever the item wrote for ";" (the grave accent) or the frame (the "¬"), and a grave
  // accent or "¬" that was in the text to begin with, reach the reader byte for byte.
  const std::string fn = PathOf("Grave.txv");
  txtest::WriteFileBytes(fn, "lj [location]=Bob`s` beam \xAC\r\nl/=a`b\r\n\"quoted;kept;`\r\n");
  QueueClear();
  ASSERT_TRUE(QueueFile(fn, "x"));
  EXPECT_EQ(std::vector<std::string>(CmdQueue->begin(), CmdQueue->end()),
            (std::vector<std::string>{"lj [location]=Bob`s` beam ¬", "l/=a`b", "\"quoted;kept;`"}));
}

}  // namespace
