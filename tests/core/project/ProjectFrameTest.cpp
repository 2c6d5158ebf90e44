// The project file's frame, byte for byte: other copies of the program and the sibling
// product read these files, so every line, its order, its key text, the version byte, the
// Windows-1252 bytes and the CR LF ends are checked against a file written out by hand.
#include <algorithm>
#include <string>
#include <vector>

#include "ProjectFormatFixture.h"
#include "core/project/ProjectFileWriter.h"
#include "core/queue/ProjectVersion.h"
#include "support/EachRow.h"

namespace {

using ProjectFrameTest = ProjectFormatFixture;

const std::string kSep = "{==================================================}";  // "{" + 50 "=" + "}"

// The two free comment lines naming the maker: each must be one comment that reading drops
// whole (begins with "{", ends with "}", holds no ";" that would split it).
void ExpectMakerComment(const std::string& line) {
  ASSERT_GE(line.size(), 2u) << line;
  EXPECT_EQ(line.front(), '{') << line;
  EXPECT_EQ(line.back(), '}') << line;
  EXPECT_EQ(line.find(';'), std::string::npos) << line;
}

// The file split at CR LF; fails when a line ends in anything else.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const auto crlf = bytes.find("\r\n", start);
    EXPECT_NE(crlf, std::string::npos) << "last line not ended by CR LF";
    if (crlf == std::string::npos) break;
    const std::string line = bytes.substr(start, crlf - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "bare CR or LF in " << line;
    lines.push_back(line);
    start = crlf + 2;
  }
  return lines;
}

TEST_F(ProjectFrameTest, EmptyProjectIsTheFrameByteForByte) {
  const std::string fn = PathOf("Empty.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  const std::vector<std::string> lines = CrLfLines(txtest::ReadFileBytes(fn));
  // Written out from the file layout: 247 is "\xF7" in Windows-1252, 224 "\xE0", 225 "\xE1".
  const std::vector<std::string> expected = {
      "\xF7 Torvex 7 project file created 7 Nov 2025 090403 by JQ [TX4.4]",  // 1
      "{Version 7.02}",                                                       // 2
      "",                                                                     // 3
      "\xE0  [project started]=7 Nov 2025 by JQ",                             // 4
      "\xE1  [last saved]=7 Nov 2025 by JQ",                                  // 5
      "",
      "{PROJECT DATA}",
      "",                                                                     // 6
      "jt1 [Site address]=",
      "jt2 [Job]=",
      "jt3 [Client]=",
      "jt4 [Job number]=",                                                    // 7
      "",                                                                     // 8
      "jp [print copies]=0",                                                  // 9
      "js [project options]=",                                                // 10
      "",                                                                     // 11
      "jg [chart options]=",                                                  // 12
      "jl [load entry]=dead/live",                                            // 13
      "",
      "{ ITEMS }",
      "",                                                                     // 14
      "",
      "{ITEM DATA [0 items] }",
      "",                                                                     // 16
      "",
      kSep,
      "",                                                                     // 18
  };
  ASSERT_EQ(lines.size(), expected.size() + 4);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  ExpectMakerComment(lines[27]);
  ExpectMakerComment(lines[28]);
  EXPECT_EQ(lines[29], "");
  // 30 lines stand before the end line: the frame of an empty project is 31 lines.
  EXPECT_EQ(lines[30], "- END OF FILE - [30 lines written]");
  // The empty project's started text is set while writing.
  EXPECT_EQ(ProjectStartedText, "7 Nov 2025 by JQ");
}

TEST_F(ProjectFrameTest, TwoItemProjectLineByLine) {
  TProbeItem* a = AddProbe("Level 1");
  TProbeItem* b = AddProbe("Roof; grid C");
  b->Notes = {"check; later", "½ span 3°"};
  ProjectStartedText = "2 Oct 2025 by PK";
  ProjectInfo.Field = {"12 High St; Leeds", "Extension £5k", "", "J-77"};
  ProjectInfo.SummaryNotes = true;
  ProjectInfo.PrtPrjIncSummary = true;
  ProjectInfo.PrtBMSFDiagram = true;
  ProjectInfo.LoadEntry = leTotal;
  ProjectContext().PrintCopiesMask = [] { return 1 + 4 + 128; };
  ProjectContext().AdvanceOption = [] { return 1; };
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);

  const std::string fn = PathOf("Two.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  const std::vector<std::string> lines = CrLfLines(txtest::ReadFileBytes(fn));
  // Windows-1252: "¬" 0xAC, "£" 0xA3, "½" 0xBD, "°" 0xB0; a ";" in a project field is "¬",
  // in a location it is a blank on the header line and the grave accent on the others.
  const std::vector<std::string> expected = {
      "\xF7 Torvex 7 project file created 7 Nov 2025 090403 by JQ [TX4.4]",
      "{Version 7.02}",
      "",
      "\xE0  [project started]=2 Oct 2025 by PK",
      "\xE1  [last saved]=7 Nov 2025 by JQ",
      "",
      "{PROJECT DATA}",
      "",
      "jt1 [Site address]=12 High St\xAC Leeds",
      "jt2 [Job]=Extension \xA3"
      "5k",
      "jt3 [Client]=",
      "jt4 [Job number]=J-77",
      "",
      "jp [print copies]=133",  // choices 1, 3 and 8: 1 + 4 + 128
      "js [project options]=NSF",
      "",
      "jg [chart options]=BM+SF",
      "jl [load entry]=total",
      "",
      "{ ITEMS }",
      "",
      "{1: Probe Level 1}",
      // The ";" of a comment line would split it on reading (the rest would become a project
      // line), so the comment list does not write it as it stands.
      "{2: Probe Roof` grid C}",
      "",
      "{ITEM DATA [2 items] }",
      "",
      "",
      kSep,
      "",
      "Item 1=TLevel 1",
      "lj [location]=Level 1",
      "",
      kSep,
      "",
      "Item 2=TRoof  grid C",
      "lj [location]=Roof` grid C",
      "l/=check` later",
      "l/=\xBD span 3\xB0",
      "",
      kSep,
      "",
  };
  ASSERT_EQ(lines.size(), expected.size() + 4);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  ExpectMakerComment(lines[expected.size()]);
  ExpectMakerComment(lines[expected.size() + 1]);
  EXPECT_EQ(lines[expected.size() + 2], "");
  EXPECT_EQ(lines.back(), "- END OF FILE - [" + std::to_string(lines.size() - 1) + " lines written]");
  EXPECT_EQ(lines.size() - 1, 44u);
}

TEST_F(ProjectFrameTest, EndLineCountsEveryLineBeforeIt) {
  // Blank lines, comment lines and every item line count; the end line itself does not.
  // 31 frame lines + per item: its comment line, 3 framing lines and its own lines.
  struct Case {
    int items;
    int notesEach;
    int expected;
  };
  const Case cases[] = {{0, 0, 30}, {1, 0, 30 + 1 + 3 + 2}, {3, 2, 30 + 3 * (1 + 3 + 2 + 2)}};
  for (const auto& c : cases) {
    ItemList->ZapItems();
    for (int i = 0; i < c.items; ++i) AddProbe("x")->Notes.assign(static_cast<std::size_t>(c.notesEach), "n");
    TLines ts{"a line already there"};
    AddProjectSaveLines(*ItemList, ts);
    EXPECT_EQ(ts.back(), "- END OF FILE - [" + std::to_string(c.expected) + " lines written]") << c.items;
    EXPECT_EQ(ts.size(), static_cast<std::size_t>(c.expected) + 2) << "appends to what ts holds";
    const std::string data = "{ITEM DATA [" + std::to_string(c.items) + (c.items == 1 ? " item] }" : " items] }");
    EXPECT_NE(std::find(ts.begin(), ts.end(), data), ts.end()) << data;
  }
}

TEST_F(ProjectFrameTest, AnItemLineHoldingALineBreakStaysOneLineAndIsCountedOnce) {
  AddProbe("ground\r\nfloor");
  const std::string fn = PathOf("Break.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  const auto lines = CrLfLines(txtest::ReadFileBytes(fn));
  EXPECT_EQ(lines.back(), "- END OF FILE - [" + std::to_string(lines.size() - 1) + " lines written]");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("lj ", 0) == 0; }),
            1);
}

TEST_F(ProjectFrameTest, VersionByteAndTag) {
  TProbeItem* a = AddProbe("a");
  AddProbe("b");
  const std::string fn = PathOf("Ver.txv");
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  std::string bytes = txtest::ReadFileBytes(fn);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 247);
  EXPECT_EQ(bytes.substr(1, 1), " ");
  EXPECT_NE(bytes.find("[TX4.4]\r\n"), std::string::npos);
  EXPECT_EQ(FileVerCh(fn), 247);

  a->VerCh = 250;  // any one item needing the newer format raises the whole file
  ASSERT_EQ(ItemList->SaveTo(fn), mrOk);
  bytes = txtest::ReadFileBytes(fn);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 250);
  const std::string first = bytes.substr(0, bytes.find("\r\n"));
  EXPECT_EQ(first, "\xFA Torvex 7 project file created 7 Nov 2025 090403 by JQ [TX4.53]");
  EXPECT_EQ(FileVerCh(fn), 250);
}

TEST_F(ProjectFrameTest, OptionLines) {
  struct Case {
    bool sect, notes, summary, ow;
    int advance;
    bool loads, bmsf, charts;
    TLoadEntry entry;
    int mask;
    const char* js;
    const char* jg;
    const char* jl;
    const char* jp;
  };
  // The letters come in the fixed order C, N, S, O, then F or I.
  const Case cases[] = {
      {false, false, false, false, 0, false, false, false, leTotal, 0, "", "", "total", "0"},
      {true, false, false, false, 2, true, false, false, leDeadLive, 2, "CI", "Loads/", "dead/live", "2"},
      {false, false, false, true, 1, false, false, true, leTotal, 255, "OF", " Print", "total", "255"},
      {true, true, true, true, 2, true, true, true, leDeadLive, 64, "CNSOI", "Loads/BM+SF Print", "dead/live", "64"},
      {false, true, true, false, 0, false, true, false, leTotal, 3, "NS", "BM+SF", "total", "3"},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    ProjectInfo.ShowSectClass = c.sect;
    ProjectInfo.SummaryNotes = c.notes;
    ProjectInfo.PrtPrjIncSummary = c.summary;
    ProjectInfo.NewBeamAutoOW = c.ow;
    ProjectInfo.PrtLoadDiagram = c.loads;
    ProjectInfo.PrtBMSFDiagram = c.bmsf;
    ProjectInfo.LoadEntry = c.entry;
    const Case* cp = &c;
    ProjectContext().AdvanceOption = [cp] { return cp->advance; };
    ProjectContext().PrintCharts = [cp] { return cp->charts; };
    ProjectContext().PrintCopiesMask = [cp] { return cp->mask; };
    TLines ts;
    AddProjectSaveLines(*ItemList, ts);
    ASSERT_GE(ts.size(), 18u);
    // Lines 14, 15, 17 and 18 of the frame.
    EXPECT_EQ(ts[13], std::string("jp [print copies]=") + c.jp);
    EXPECT_EQ(ts[14], std::string("js [project options]=") + c.js);
    EXPECT_EQ(ts[16], std::string("jg [chart options]=") + c.jg);
    EXPECT_EQ(ts[17], std::string("jl [load entry]=") + c.jl);
  });
}

TEST_F(ProjectFrameTest, ProjectFieldCaptionsAndValues) {
  ProjectContext().FieldCaption = [](int n) { return "Cap " + std::to_string(n); };
  ProjectInfo.Field = {"a;b", ";", "no change", "x;y;z"};
  TLines ts;
  AddProjectSaveLines(*ItemList, ts);
  EXPECT_EQ(ts[8], "jt1 [Cap 1]=a¬b");
  EXPECT_EQ(ts[9], "jt2 [Cap 2]=¬");
  EXPECT_EQ(ts[10], "jt3 [Cap 3]=no change");
  EXPECT_EQ(ts[11], "jt4 [Cap 4]=x¬y¬z");
}

TEST_F(ProjectFrameTest, CommentListOfItems) {
  // The flags in front ("!" and "?" in any order, with the blanks between them) go, and so
  // does an unsaved marker " *" at the end; the rest is trimmed. No flag shown on screen is
  // written into the file.
  struct Case {
    const char* mgr;
    const char* comment;
  };
  const Case cases[] = {
      {"!!??3: Beam A", "{3: Beam A}"},
      {"?!3: B", "{3: B}"},
      {"!!! !!!   6: E", "{6: E}"},
      {"  9: Package *", "{9: Package}"},
      {"!?  4: C  ", "{4: C}"},
      {"5: D", "{5: D}"},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    ItemList->ZapItems();
    AddProbe()->MgrLine = c.mgr;
    TLines ts;
    AddProjectSaveLines(*ItemList, ts);
    ASSERT_GE(ts.size(), 22u);
    EXPECT_EQ(ts[19], "{ ITEMS }");
    EXPECT_EQ(ts[21], c.comment) << c.mgr;
  });
}

TEST_F(ProjectFrameTest, StartedTextIsKeptWhenSetAndMadeWhenEmpty) {
  ProjectStartedText = "1 Jan 2020 by ZZ";
  TLines ts;
  AddProjectSaveLines(*ItemList, ts);
  EXPECT_EQ(ts[3], "à  [project started]=1 Jan 2020 by ZZ");
  EXPECT_EQ(ts[4], "á  [last saved]=7 Nov 2025 by JQ");
}

TEST_F(ProjectFrameTest, TimeOfDayIsSixDigits) {
  struct Case {
    int h, m, s;
    const char* text;
  };
  const Case cases[] = {{0, 0, 0, "000000"}, {9, 4, 3, "090403"}, {23, 59, 58, "235958"}, {12, 0, 7, "120007"}};
  for (const auto& c : cases) {
    clock.Set(TClockTime{2025, 1, 31, c.h, c.m, c.s, 0});
    TLines ts;
    AddProjectSaveLines(*ItemList, ts);
    EXPECT_EQ(ts[0], std::string("÷ Torvex 7 project file created 31 Jan 2025 ") + c.text + " by JQ [TX4.4]");
  }
}

}  // namespace
