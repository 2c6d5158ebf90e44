// End to end through project_probe (the program's line queue, dispatcher and items): an
// object page and design lines with no design object survive an open and a save; a load-entry line after the loads it governs is applied to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ProjectLines;
using txtest::ReadText;
using txtest::RunProbe;
using txtest::WriteProject;

namespace {

std::vector<std::string> Frame() {
  return {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]", "{Version 7.02}", "",
          "\u00e0  [project started]=1 Dec 2026 by TX", "\u00e1  [last saved]=1 Dec 2026 by TX", ""};
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// Whether every line of part stands in lines in the same order.
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& part) {
  auto at = lines.begin();
  for (const std::string& p : part) {
    at = std::find(at, lines.end(), p);
    if (at == lines.end()) return false;
    ++at;
  }
  return true;
}

const std::vector<std::string> kSteelBeam = {
    "Item 1=Steel beam: Roof", "lz", "l# [Unique ID]=1001", "lj [location]=Roof", "L: [span]=4.000",
    "ld1UT [new load]", "ld1de [load desc]=roof", "ld1w1 [load]=2", "lg [options]=",
    "bg [steel grade]=50", "b1 [members]=1", "bl [span mex def]=L/360", "bn [check section]=203x133x25 UB",
    "lp [print ops]=4", "lv [recalculate]"};
const std::vector<std::string> kTextPage = {"Item 2=Job specific text", "\u00ae", "\"First line of the text\"",
                                            "\"  indented {in braces}\"", "\u00af", "u# [Unique ID]=1003",
                                            "ul [Link lines]=N", "up [print ops]=256"};
const std::vector<std::string> kObjectPage = {"Item 2=X Object page: Site plan", "xr=3",
                                              "x# [Unique ID]=1003"};

}  // namespace

TEST(ProjectReadOrderEndToEnd, AnObjectPageAndDesignLinesWithNoDesignSurviveOpenAndSave) {
  const fs::path dir = txtest::MakeTempDir("kept");
  std::vector<std::string> lines = Frame();
  Append(lines, {"jl [load entry]=total", ""});
  Append(lines, kSteelBeam);
  Append(lines, kObjectPage);
  lines.push_back("- END OF FILE -");
  WriteProject(dir / "Kept.txv", lines);

  RunProbe(dir / "Kept.txv", dir / "a");
  const std::string problems = ReadText(dir / "a.stderr");
  // The object page is read as one (its storage id kept), and nothing is reported as
  // skipped or kept.
  EXPECT_FALSE(Has(problems, "kept as read")) << problems;
  EXPECT_FALSE(Has(problems, "Unrecognised")) << problems;

  // Saved: every line of the beam in its place, the page with its id and storage id.
  const std::vector<std::string> saved = ProjectLines(dir / "a" / "Kept.txv");
  std::vector<std::string> own;
  for (const std::string& l : kSteelBeam)
    if (l != "ld1UT [new load]") own.push_back(l);  // the beam writes its own load header
  EXPECT_TRUE(InOrder(saved, own)) << own.front();
  EXPECT_TRUE(InOrder(saved, {"Item 1=Steel beam: Roof", "Item 2=X (OLE object)", "x# [Unique ID]=1003",
                              "xm [no object]=3"}));

  // Saved again from what was saved: the same lines but for the stamps.
  fs::copy_file(dir / "a" / "Kept.txv", dir / "Again.txv");
  RunProbe(dir / "Again.txv", dir / "b");
  const std::vector<std::string> a = ProjectLines(dir / "Again.txv"), b = ProjectLines(dir / "b" / "Again.txv");
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 1; i < a.size(); ++i)
    if (a[i].rfind("\u00e1", 0) != 0) {
      EXPECT_EQ(b[i], a[i]) << "line " << i + 1;
    }
}

// A project text page is read as a text page, not kept: its lines come back unchanged on
// save, after the beam before it.
TEST(ProjectReadOrderEndToEnd, ATextPageReadsAndSavesItsLinesUnchanged) {
  const fs::path dir = txtest::MakeTempDir("textpage");
  std::vector<std::string> lines = Frame();
  Append(lines, {"jl [load entry]=total", ""});
  Append(lines, kSteelBeam);
  Append(lines, kTextPage);
  lines.push_back("- END OF FILE -");
  WriteProject(dir / "Text.txv", lines);

  RunProbe(dir / "Text.txv", dir / "a");
  const std::string problems = ReadText(dir / "a.stderr");
  EXPECT_FALSE(Has(problems, "kept as read")) << problems;
  EXPECT_FALSE(Has(problems, "Unrecognised")) << problems;

  const std::vector<std::string> saved = ProjectLines(dir / "a" / "Text.txv");
  const auto at = std::find(saved.begin(), saved.end(), kTextPage.front());
  ASSERT_NE(at, saved.end());
  ASSERT_GE(static_cast<std::size_t>(saved.end() - at), kTextPage.size());
  EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(kTextPage.size())), kTextPage);
  EXPECT_TRUE(InOrder(saved, {"Item 1=Steel beam: Roof", "Item 2=Job specific text"}));

  // Saved again from what was saved: the text page lines are the same.
  fs::copy_file(dir / "a" / "Text.txv", dir / "Again.txv");
  RunProbe(dir / "Again.txv", dir / "b");
  const std::vector<std::string> again = ProjectLines(dir / "b" / "Again.txv");
  EXPECT_TRUE(InOrder(again, kTextPage));
}

// Two beams in dead + live form (item 2 bringing forward both parts of item 1's R2), read
// once with the load-entry line before the items and once with it after them: both give
// the same sheets. Hand working:
//   Item 1, 4 m: dead 3 kN/m, live 1.5 kN/m: R1 = R2 = 6 dead + 3 live.
//   Item 2, 5 m: dead 4 kN/m, live 3 kN/m and item 1's R2 (6 dead, 3 live) at 2 m:
//     dead R1 = 10 + 6 x 3/5 = 13.6, R2 = 10 + 6 x 2/5 = 12.4;
//     live R1 = 7.5 + 3 x 3/5 = 9.3, R2 = 7.5 + 3 x 2/5 = 8.7.
TEST(ProjectReadOrderEndToEnd, ALoadEntryLineAfterTheLoadsGovernsThem) {
  const fs::path dir = txtest::MakeTempDir("loadentry");
  const std::vector<std::string> items = {
      "Item 1=Loads only beam: Roof", "lz", "l# [Unique ID]=1001", "lj [location]=Roof", "L: [span]=4.000",
      "ld1UD [new load]", "ld1de [load desc]=roof dead", "ld1w1 [load]=3",
      "ld2UL [new load]", "ld2de [load desc]=roof live", "ld2w1 [load]=1.5", "lp [print ops]=2", "lv [recalculate]",
      "Item 2=Loads only beam: Floor", "lz", "l# [Unique ID]=1002", "lj [location]=Floor", "L: [span]=5.000",
      "ld1UD [new load]", "ld1w1 [load]=4", "ld2UL [new load]", "ld2w1 [load]=3",
      "ld3PD [new load]", "ld3w1 [load]=#1R2D", "ld3x1 [start pos]=2",
      "ld4PL [new load]", "ld4w1 [load]=#1R2L", "ld4x1 [start pos]=2", "lp [print ops]=2", "lv [recalculate]"};
  std::vector<std::string> first = Frame(), last = Frame();
  Append(first, {"jl [load entry]=dead/live", ""});
  Append(first, items);
  Append(last, items);
  Append(last, {"", "jl [load entry]=dead/live"});
  first.push_back("- END OF FILE -");
  last.push_back("- END OF FILE -");
  WriteProject(dir / "First.txv", first);
  WriteProject(dir / "Last.txv", last);
  ASSERT_EQ(RunProbe(dir / "First.txv", dir / "first"), 0) << ReadText(dir / "first.stderr");
  RunProbe(dir / "Last.txv", dir / "last");

  for (const char* item : {"item1.txt", "item2.txt"}) {
    const std::string a = ReadText(dir / "first" / item), b = ReadText(dir / "last" / item);
    EXPECT_EQ(b, a) << item;
  }
  const std::string item1 = ReadText(dir / "last" / "item1.txt");
  EXPECT_TRUE(Has(item1, "Dead: 6.00 6.00")) << item1;
  EXPECT_TRUE(Has(item1, "Live: 3.00 3.00")) << item1;
  const std::string item2 = ReadText(dir / "last" / "item2.txt");
  EXPECT_TRUE(Has(item2, "Dead: 13.60 12.40")) << item2;
  EXPECT_TRUE(Has(item2, "Live: 9.30 8.70")) << item2;
  // The references are saved as they were read.
  const std::vector<std::string> saved = ProjectLines(dir / "last" / "Last.txv");
  EXPECT_NE(std::find(saved.begin(), saved.end(), "ld3w1 [load]=#1R2D"), saved.end());
  EXPECT_NE(std::find(saved.begin(), saved.end(), "ld4w1 [load]=#1R2L"), saved.end());
}

// A beam that is not analysed (its span read as -5 m) has no reactions to give: a later
// beam bringing one forward has the reference refused and marked, never a load of 0 kN.
TEST(ProjectReadOrderEndToEnd, NothingIsBroughtForwardFromABeamThatIsNotAnalysed) {
  const fs::path dir = txtest::MakeTempDir("notanalysed");
  std::vector<std::string> lines = Frame();
  Append(lines, {"jl [load entry]=total", "",
                 "Item 1=Loads only beam: Bad", "lz", "lj [location]=Bad", "L: [span]=-5.000", "ld1UT [new load]",
                 "ld1w1 [load]=3", "lv [recalculate]",
                 "Item 2=Loads only beam: Below", "lz", "lj [location]=Below", "L: [span]=4.000", "ld1PT [new load]",
                 "ld1w1 [load]=#1R2", "ld1x1 [start pos]=2", "lv [recalculate]", "- END OF FILE -"});
  WriteProject(dir / "Bad.txv", lines);
  RunProbe(dir / "Bad.txv", dir / "out");
  const std::string problems = ReadText(dir / "out.stderr");
  EXPECT_TRUE(Has(problems, "Item 1: beam not analysed")) << problems;
  EXPECT_TRUE(Has(problems, "B/F load error")) << problems;
  const std::string item1 = ReadText(dir / "out" / "item1.txt");
  EXPECT_TRUE(Has(item1, "NOT ANALYSED: The span of -5.0 m. is below 0")) << item1;
  const std::string item2 = ReadText(dir / "out" / "item2.txt");
  EXPECT_TRUE(Has(item2, "?#1R2")) << item2;
  EXPECT_FALSE(Has(item2, "[B/F]")) << item2;
}
