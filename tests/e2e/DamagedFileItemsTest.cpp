// Damaged or hand-edited project files that once changed a design without a word, opened by
// project_probe as the program opens them, then saved and opened again:
// - an item section written twice: the items after it take numbers one higher than the file
//   gave them, and a reference written by the file's number ("#2R1D") took the repeated
//   item's reaction instead of its own item's; it now follows its item, and the repeat is
//   reported;
// - blanks and tabs at the ends of every line: the names of strength classes, glulam grades
//   and steel sections are read without them, so that C24, GL28h, 203x203x46 UC and
//   168.3x10 CHS are what the members are designed with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProbeCase.h"
#include "ProbeRun.h"
#include "ReopenedSheets.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A 4 m loads-only beam numbered n in its header with a UDL of w kN/m dead: R1 = w x 4 / 2.
std::vector<std::string> Beam(int n, int uid, const std::string& name, const std::string& w) {
  return {"Item " + std::to_string(n) + "=Loads only beam: " + name, "lz", "l# [Unique ID]=" + std::to_string(uid),
          "lj [location]=" + name, "L: [span]=4.000", "", "ld1UD [new load]", "ld1de [load desc]=dead",
          "ld1w1 [load]=" + w, "lg [options]=", "lp [print ops]=2", "lv [recalculate]", ""};
}

// A 100 x 100 post numbered n carrying dead as its one dead load, of the grade named.
std::vector<std::string> Post(int n, const std::string& dead, const std::string& grade = "C24") {
  return {"Item " + std::to_string(n) + "=Post or stud", "t# [Unique ID]=100" + std::to_string(n),
          "tj [location]=Post", "tl [length]=3.000", "tln [load name]=beam", "tld [dead]=" + dead,
          "tll [live]=0", "tlo [offset]=", "tlp [position]=A", "tb [width]=100", "td [depth]=100", "tw [wet]=0",
          "tn [grade]=" + grade, "tk [k3 value]=1.00", "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1",
          "tp [print ops]=128", "t/=", "t!", ""};
}

// A 4 m column checked with the section named, carrying 100 kN dead.
std::vector<std::string> Column(int n, const std::string& section) {
  return {"Item " + std::to_string(n) + "=A column: Grid " + std::to_string(n), "az",
          "a# [Unique ID]=100" + std::to_string(n), "aj [location]=Grid", "ag [steel grade]=43",
          "aln [load name]=floor", "ald [dead]=100", "all [live]=0", "alo [offset]=N/A", "alp [position]=A",
          "alb [length]=4.000", "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "aq [show details]=Y",
          "ao [check]=0", "an [user size]=" + section, "ab [base]=0", "a/=", "a? [flag %]=99", "ac [recalc now]", ""};
}

// A 5 m glulam beam of grade GL28h (90 x 360, eight 45 mm laminations), 2 kN/m dead.
std::vector<std::string> Glulam(int n) {
  return {"Item " + std::to_string(n) + "=Timber beam: Glulam", "lz", "l# [Unique ID]=100" + std::to_string(n),
          "lj [location]=Glulam", "L: [span]=5.000", "", "ld1UD [new load]", "ld1de [load desc]=roof dead",
          "ld1w1 [load]=2", "lg [options]=", "tb [width]=90", "td [depth]=360", "tn [grade]=GL28h",
          "tl [span max def]=0.003L", "tk [k3 value]=1.00", "tw [wet]=0", "tq [details]=1",
          "t\u00f0 [number of members]=1", "t? [flag %]=99", "tul [Glulam]=1", "tug [Grade]=GL28h",
          "tuct [Lam count]=8", "tuthk [Lam thickness]=45", "t/=", "lp [print ops]=16", "lv [recalculate]", ""};
}

const std::vector<std::string> kEnd = {"- END OF FILE -"};

struct Opened {
  fs::path first, again;
  std::string stderrFirst, saved;
};

// Opens the project, saves it, opens the saved file again.
Opened OpenSaveOpen(const std::string& name, const std::vector<std::string>& lines) {
  Opened o;
  const fs::path dir = txtest::MakeTempDir(name);
  txtest::WriteProject(dir / "Job.txv", lines);
  o.first = dir / "first";
  txtest::RunProbe(dir / "Job.txv", o.first);
  o.stderrFirst = txtest::ReadText(fs::path(o.first.string() + ".stderr"));
  o.saved = txp::DecodeWin1252(txtest::ReadText(o.first / "Job.txv"));
  fs::create_directories(dir / "again");
  fs::copy_file(o.first / "Job.txv", dir / "again" / "Job.txv");
  o.again = dir / "again" / "out";
  txtest::RunProbe(dir / "again" / "Job.txv", o.again);
  return o;
}

}  // namespace

// Item 1 (the roof beam, R1 dead = 3 x 4 / 2 = 6.00 kN) written twice: the floor beam
// (R1 dead = 6.8 x 4 / 2 = 13.60 kN), item 2 of the file, becomes item 3, and the post, item 3
// of the file bringing forward "#2R1D", becomes item 4. The post carries 13.60 kN, never
// the repeated roof beam's 6.00 kN, and the repeat is reported.
TEST(DamagedFileItems, ARepeatedItemSectionIsReportedAndReferencesKeepTheirItems) {
  const Opened o = OpenSaveOpen(
      "repeated", Joined({txtest::ProjectHeader("dead/live"), Beam(1, 1001, "Roof beam", "3"),
                          Beam(1, 1001, "Roof beam", "3"), Beam(2, 1002, "Floor beam", "6.8"), Post(3, "#2R1D"), kEnd}));
  const std::string post = txtest::ReadText(o.first / "item4.txt");
  EXPECT_TRUE(txtest::Has(post, "Axial load = 13.60 kN")) << post;
  EXPECT_FALSE(txtest::Has(post, "6.00")) << post;
  EXPECT_TRUE(txtest::Has(o.stderrFirst, "Repeated items in the project file")) << o.stderrFirst;
  EXPECT_TRUE(txtest::Has(o.stderrFirst, "Items 1 and 2 are each item 1 of the file")) << o.stderrFirst;
  EXPECT_TRUE(txtest::Has(o.saved, "tld [dead]=#3R1D")) << o.saved;
  const std::string again = txtest::ReadText(o.again / "item4.txt");
  EXPECT_TRUE(txtest::Has(again, "Axial load = 13.60 kN")) << again;
}

// The file's numbers agree with the items' own: nothing is rewritten and nothing reported.
TEST(DamagedFileItems, AFileNumberedInOrderKeepsItsReferencesAsWritten) {
  const Opened o = OpenSaveOpen("inorder", Joined({txtest::ProjectHeader("dead/live"), Beam(1, 1001, "Roof beam", "3"),
                                                  Beam(2, 1002, "Floor beam", "6.8"), Post(3, "#2R1D"), kEnd}));
  EXPECT_TRUE(txtest::Has(txtest::ReadText(o.first / "item3.txt"), "Axial load = 13.60 kN"));
  EXPECT_FALSE(txtest::Has(o.stderrFirst, "Repeated items")) << o.stderrFirst;
  EXPECT_TRUE(txtest::Has(o.saved, "tld [dead]=#2R1D")) << o.saved;
}

// Every line ending in blanks and a tab: each member is designed with the name it was given.
TEST(DamagedFileItems, NamesReadWithBlanksAndTabsAtTheirEndsAreTheNamesGiven) {
  std::vector<std::string> lines =
      Joined({txtest::ProjectHeader("dead/live"), Post(1, "10"), Glulam(2), Column(3, "203x203x46 UC"),
              Column(4, "168.3x10 CHS"), kEnd});
  for (std::string& l : lines)
    if (!l.empty() && l[0] != '-') l += "  \t";
  const Opened o = OpenSaveOpen("trailing", lines);
  struct Case {
    const char* item;
    const char* name;
  };
  for (const Case& c : {Case{"item1.txt", "C24"}, Case{"item2.timber.txt", "GL28h"},
                        Case{"item3.txt", "SECTION SIZE : 203 x 203 x 46 UC S275"},
                        Case{"item4.txt", "SECTION SIZE : 168.3 x 10 HF CHS S275"}}) {
    const std::string sheet = txtest::ReadText(o.first / c.item);
    EXPECT_TRUE(txtest::Has(sheet, c.name)) << c.item << " does not name " << c.name << "\n" << sheet;
    const auto d = txtest::CompareReopenedSheets(txtest::probecase::SplitLines(sheet),
                                                 txtest::probecase::SplitLines(txtest::ReadText(o.again / c.item)), {});
    EXPECT_TRUE(d.same) << c.item << " line " << d.line << "\n first: " << d.first << "\n again: " << d.again;
  }
  for (const char* wrong : {"C16", "substituted", "Could not find", "305x165x46", "42.4"})
    EXPECT_FALSE(txtest::Has(o.stderrFirst, wrong)) << wrong << "\n" << o.stderrFirst;
  EXPECT_TRUE(txtest::Has(o.saved, "tn [grade]=C24\r")) << o.saved;
  EXPECT_TRUE(txtest::Has(o.saved, "an [user size]=203x203x46 UC\r")) << o.saved;
}
