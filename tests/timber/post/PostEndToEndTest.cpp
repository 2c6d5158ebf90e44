// End to end: a project whose timber post carries the reaction of a beam brought forward,
// opened by project_probe as the program opens it, designed, and saved back the same.
//
// Hand working. Item 1, a loads-only beam of 4.0 m with 5 kN/m (total loads): R1 = R2 =
// 5 x 4/2 = 10 kN.
// Item 2, C24 post 100 x 100, 3.0 m, Le = 1.0L both ways, one member, long term, carrying
// "#1R1" (10 kN) and 2 kN of its own on the axis: 12 kN.
//   lambda = 3000 x sqrt(12)/100 = 103.92; K12 = 0.37910 (Annex B, as worked for the same
//   post in PostCheckTest); sigma_c,adm = 7.9 x 0.37910 = 2.9949 N/mm2;
//   sigma_c,a = 12000/10000 = 1.20 N/mm2: OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ProjectLines;
using txtest::ReadText;
using txtest::RunProbe;

namespace {

// The project of the hand working above, as a file holds it.
std::vector<std::string> PostProjectLines() {
  return {
      "\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
      "{Version 7.02}",
      "",
      "\u00e0  [project started]=1 Dec 2026 by TX",
      "\u00e1  [last saved]=1 Dec 2026 by TX",
      "",
      "jl [load entry]=total",
      "",
      "Item 1=Loads only beam: Roof",
      "lz",
      "l# [Unique ID]=2001",
      "lj [location]=Roof",
      "L: [span]=4.000",
      "ld1UT [new load]",
      "ld1de [load desc]=roof",
      "ld1w1 [load]=5",
      "lp [print ops]=2",
      "lv [recalculate]",
      "Item 2=Post or stud",
      "t# [Unique ID]=2002",
      "tj [location]=Post under roof beam",
      "tl [length]=3.000",
      "",
      "    {2 loads}",
      "",
      "tln [load name]=roof beam",
      "tld [total]=#1R1",
      "tlo [offset]=",
      "tlp [position]=A",
      "",
      "tln [load name]=own",
      "tld [total]=2",
      "tlo [offset]=",
      "tlp [position]=A",
      "",
      "",
      "    {end loads}",
      "",
      "tb [width]=100",
      "td [depth]=100",
      "tw [wet]=0",
      "tg [grade number]=1",
      "tn [grade]=C24",
      "tk [k3 value]=1.00",
      "tmj[Add moment desc]=",
      "tmx[x moment]=",
      "tmy[y moment]=",
      "t\u00f0 [members]=1",
      "tx [le xx]=1.0L",
      "ty [le yy]=1.0L",
      "tq [details]=1",
      "tp [print ops]=128",
      "t? [flag %]=0",
      "",
      "t/=",
      "t!",
      "- END OF FILE -"};
}

void WriteProject(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream f(file, std::ios::binary);
  f << txp::EncodeWin1252(txp::JoinTextLines(lines));
}

}  // namespace

TEST(PostEndToEnd, BeamReactionBroughtForwardOntoAPost) {
  const fs::path dir = txtest::MakeTempDir("post");
  const std::vector<std::string> lines = PostProjectLines();
  {
    std::ofstream f(dir / "Post.txv", std::ios::binary);
    f << txp::EncodeWin1252(txp::JoinTextLines(lines));
  }
  ASSERT_EQ(RunProbe(dir / "Post.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");

  const std::string sheet = ReadText(dir / "a" / "item2.txt");
  EXPECT_TRUE(Has(sheet, "Axial load = 12.00 kN")) << sheet;
  EXPECT_TRUE(Has(sheet, "[B/F] 10.00")) << sheet;
  EXPECT_TRUE(Has(sheet, "1.20 N/mm")) << sheet;
  std::string qa;
  for (const auto& e : fs::directory_iterator(dir / "a"))
    if (e.path().extension() == ".ini") qa = ReadText(e.path());
  EXPECT_TRUE(Has(qa, "Load=12.0")) << qa;
  EXPECT_TRUE(Has(qa, "K12=0.379")) << qa;
  EXPECT_TRUE(Has(qa, "pc=2.99")) << qa;  // 2.995 to three figures

  // Saved, read again and saved again: the same lines but for the last-saved stamp.
  const std::vector<std::string> a = ProjectLines(dir / "a" / "Post.txv");
  EXPECT_NE(std::find(a.begin(), a.end(), "tld [total]=#1R1"), a.end());
  EXPECT_NE(std::find(a.begin(), a.end(), "Item 2=Post or stud"), a.end());
  fs::copy_file(dir / "a" / "Post.txv", dir / "Again.txv");
  ASSERT_EQ(RunProbe(dir / "Again.txv", dir / "b"), 0) << ReadText(dir / "b.stderr");
  const std::vector<std::string> b = ProjectLines(dir / "b" / "Again.txv");
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 1; i < a.size(); ++i)
    if (a[i].rfind("\u00e1", 0) != 0) {
      EXPECT_EQ(b[i], a[i]) << "line " << i + 1;
    }
}

// A post whose file gives no depth (or no width) is never checked at a size nobody typed:
// its sheet says what is missing, it counts as failing, and the file keeps the line empty.
TEST(PostEndToEnd, SizeMissingFromTheFileIsRefusedNotAssumed) {
  struct Case {
    const char* dropped;
    const char* words;
  } cases[] = {{"td [depth]=100", "Post/stud depth is not given"},
               {"tb [width]=100", "Post/stud width is not given"}};
  int n = 0;
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.dropped);
    const fs::path dir = txtest::MakeTempDir("postsize" + std::to_string(++n));
    std::vector<std::string> lines = PostProjectLines();
    lines.erase(std::find(lines.begin(), lines.end(), c.dropped));
    WriteProject(dir / "Post.txv", lines);
    ASSERT_EQ(RunProbe(dir / "Post.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");
    const std::string sheet = ReadText(dir / "a" / "item2.txt");
    EXPECT_TRUE(Has(sheet, c.words)) << sheet;
    EXPECT_FALSE(Has(sheet, "Axial load")) << sheet;
    EXPECT_FALSE(Has(sheet, "100 x 100")) << sheet;
    const std::vector<std::string> saved = ProjectLines(dir / "a" / "Post.txv");
    const std::string key = std::string(c.dropped).substr(0, std::string(c.dropped).find('=') + 1);
    EXPECT_NE(std::find(saved.begin(), saved.end(), key), saved.end()) << key;
  });
}

// The post of PostArrangementTest in a dead + live project on its own: C24 100 x 150, 2.4 m,
// face 1 "Beam A" (deadA + 15 kN) and face 2 "Beam B" (5 + 12 kN), 50 mm off the faces.
namespace {
std::vector<std::string> FacePostLines(const std::string& deadA) {
  std::vector<std::string> lines = PostProjectLines();
  lines.erase(lines.begin() + 8, lines.begin() + 18);  // no beam
  for (std::string& l : lines) {
    if (l == "jl [load entry]=total") l = "jl [load entry]=dead/live";
    if (l == "Item 2=Post or stud") l = "Item 1=Post or stud";
    if (l == "tl [length]=3.000") l = "tl [length]=2.400";
    if (l == "td [depth]=100") l = "td [depth]=150";
  }
  const auto first = std::find(lines.begin(), lines.end(), "tln [load name]=roof beam");
  const auto end = std::find(lines.begin(), lines.end(), "    {end loads}");
  lines.erase(first, end);
  const std::vector<std::string> loads = {"tln [load name]=Beam A", "tld [dead]=" + deadA, "tll [live]=15",
                                          "tlo [offset]=50",        "tlp [position]=1",     "",
                                          "tln [load name]=Beam B", "tld [dead]=5",         "tll [live]=12",
                                          "tlo [offset]=50",        "tlp [position]=2",     "",
                                          ""};
  lines.insert(std::find(lines.begin(), lines.end(), "    {end loads}"), loads.begin(), loads.end());
  return lines;
}
}  // namespace

// The post of PostArrangementTest (C24 100 x 150, 2.4 m, face 1 "Beam A" 5 + 15 kN and face 2
// "Beam B" 5 + 12 kN, 50 mm off the faces) in a dead + live project, through the probe: the
// load table keeps every live load present (37 kN, Mx = 0.375 kNm), the combined check takes
// Beam B's dead load alone: rc = 1.667/3.972 = 0.420, rx = 5.000/(0.878 x 8.094) = 0.704,
// 1.123 > 1: FAIL (every live load present gives 0.772 and passed).
TEST(PostEndToEnd, TheLiveLoadOnOneFaceAloneGovernsThePost) {
  const fs::path dir = txtest::MakeTempDir("postface");
  WriteProject(dir / "Face.txv", FacePostLines("5"));
  ASSERT_EQ(RunProbe(dir / "Face.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");
  const std::string sheet = ReadText(dir / "a" / "item1.txt");
  EXPECT_TRUE(Has(sheet, "Compression + bending stress ratio = 0.420 + 0.704 = 1.123 > 1.0  FAIL  (dead load only on "
                         "face 2)"))
      << sheet;
  std::string qa;
  for (const auto& e : fs::directory_iterator(dir / "a"))
    if (e.path().extension() == ".ini") qa = ReadText(e.path());
  EXPECT_TRUE(Has(qa, "Load=37.0")) << qa;
  EXPECT_TRUE(Has(qa, "BM=1.88")) << qa;  // the governing arrangement's, as the sheet's
  EXPECT_TRUE(Has(qa, "Ratio=1.123")) << qa;
}

// Where the sheet stops ("Member fails: no further check made": the compression ratio alone is
// above 1), the combined sum is no checking value and the QA file gives none. The post above with
// Beam A's dead load 80 kN: 80 + 15 + 5 + 12 = 112 kN, 112 000/15 000 = 7.47 N/mm2 against about
// 3.97: the ratio is above 1 before any bending is added.
TEST(PostEndToEnd, AWorkingThatStopsWritesNoRatio) {
  const fs::path dir = txtest::MakeTempDir("poststops");
  WriteProject(dir / "Stops.txv", FacePostLines("80"));
  ASSERT_EQ(RunProbe(dir / "Stops.txv", dir / "a"), 0) << ReadText(dir / "a.stderr");
  const std::string print = ReadText(dir / "a" / "item1.print.txt");
  EXPECT_TRUE(Has(print, "Member fails: no further check made")) << print;
  std::string qa;
  for (const auto& e : fs::directory_iterator(dir / "a"))
    if (e.path().extension() == ".ini") qa = ReadText(e.path());
  EXPECT_TRUE(Has(qa, "Load=112")) << qa;
  EXPECT_FALSE(Has(qa, "Ratio=")) << qa;
}

// A file saved by an earlier version on a desktop with a decimal comma holds the post's sizes
// in that form ("97,5"). They read as the numbers written, on this desktop whatever its
// separator (the suite runs again under de_DE), the user is told once in a note, and the
// project saves them with a decimal point. A load expression holding "," is still refused.
//
// Hand working: the post of the first test at 97.5 x 147.5 mm carrying 12 kN:
//   A = 97.5 x 147.5 = 14381.25 mm2; sigma_c,a = 12000/14381.25 = 0.834 N/mm2.
TEST(PostEndToEnd, SizesAnEarlierVersionWroteWithADecimalCommaReadAsWritten) {
  const fs::path dir = txtest::MakeTempDir("postcomma");
  std::vector<std::string> lines = PostProjectLines();
  for (std::string& l : lines) {
    if (l == "tb [width]=100") l = "tb [width]=97,5";
    if (l == "td [depth]=100") l = "td [depth]=147,5";
  }
  WriteProject(dir / "Comma.txv", lines);
  EXPECT_EQ(WEXITSTATUS(RunProbe(dir / "Comma.txv", dir / "a")), 1) << "the note is the one box expected";
  const std::string told = ReadText(dir / "a.stderr");
  EXPECT_TRUE(Has(told, "Box: Numbers read with a decimal comma")) << told;
  EXPECT_TRUE(Has(told, "97,5 as 97.5")) << told;
  EXPECT_TRUE(Has(told, "147,5 as 147.5")) << told;
  EXPECT_FALSE(Has(told, "Irregular load expression")) << told;
  const std::string sheet = ReadText(dir / "a" / "item2.txt");
  EXPECT_TRUE(Has(sheet, "Axial load = 12.00 kN")) << sheet;
  EXPECT_TRUE(Has(sheet, "0.83 N/mm")) << sheet;
  EXPECT_FALSE(Has(sheet, "975")) << sheet;
  const std::vector<std::string> saved = ProjectLines(dir / "a" / "Comma.txv");
  EXPECT_NE(std::find(saved.begin(), saved.end(), "tb [width]=97.5"), saved.end());
  EXPECT_NE(std::find(saved.begin(), saved.end(), "td [depth]=147.5"), saved.end());

  // Opened again: no note, the same sizes.
  fs::copy_file(dir / "a" / "Comma.txv", dir / "Again.txv");
  ASSERT_EQ(RunProbe(dir / "Again.txv", dir / "b"), 0) << ReadText(dir / "b.stderr");
  EXPECT_EQ(ReadText(dir / "b" / "item2.txt"), sheet);
}

// A member count that is no whole number of 0 to 4 never makes a load-sharing post, nor is
// it read as any count in its place: the post is not worked out, its sheet names the field and
// the text, and the file keeps it as written. The post of BeamReactionBroughtForwardOntoAPost
// (one member, pc 2.99 N/mm² by hand) keeps the single member's figures for a count of 1
// however it is written; 0, a load-sharing system, takes the load-sharing factor K8 = 1.1
// (2.995 x 1.1 = 3.29), which shows the figure would move.
TEST(PostEndToEnd, AMemberCountThatIsNoneOfZeroToFourIsRefusedAndKept) {
  struct Case {
    const char* count;
    const char* pc;  // nullptr: refused
  } cases[] = {{"x", nullptr},    {"7", nullptr},    {"-1", nullptr},   {"0.5", nullptr}, {"1x", nullptr},
               {"1e1", nullptr},  {"1\t", "pc=2.99"}, {"1e0", "pc=2.99"}, {"1.0", "pc=2.99"}, {"0", "pc=3.29"}};
  int n = 0;
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(std::string("members=") + c.count);
    const fs::path dir = txtest::MakeTempDir("postmembers" + std::to_string(++n));
    std::vector<std::string> lines = PostProjectLines();
    for (std::string& l : lines)
      if (l == "t\u00f0 [members]=1") l = std::string("t\u00f0 [members]=") + c.count;
    WriteProject(dir / "Post.txv", lines);
    RunProbe(dir / "Post.txv", dir / "a");
    const std::string told = ReadText(dir / "a.stderr");
    std::string qa;
    for (const auto& e : fs::directory_iterator(dir / "a"))
      if (e.path().extension() == ".ini") qa = ReadText(e.path());
    if (c.pc != nullptr) {
      EXPECT_TRUE(Has(qa, c.pc)) << qa;
      EXPECT_FALSE(Has(ReadText(dir / "a" / "item2.txt"), "The number of members"));
      return;
    }
    EXPECT_TRUE(Has(ReadText(dir / "a" / "item2.txt"), std::string("The number of members \"") + c.count + "\""))
        << ReadText(dir / "a" / "item2.txt") << told;
    EXPECT_FALSE(Has(qa, "pc=")) << qa;
    const std::vector<std::string> saved = ProjectLines(dir / "a" / "Post.txv");
    EXPECT_NE(std::find(saved.begin(), saved.end(), std::string("t\u00f0 [members]=") + c.count), saved.end());
  });
}
