// A load an earlier version wrote with a decimal comma ("2,5") in a beam, a column and a post,
// opened as the program opens a project (project_probe) on a desktop with a decimal point and
// on one with a decimal comma: the load is refused with its warning and kept as written with
// the mark of a refused text after it ("2,5?"), the member is not worked out on it and its
// sheet names the field; the project saved holds the text as written with its one mark, and
// saved again after a second opening, the same. Deleting the mark gives back what the file
// held, never another number ("25", as the comma once dropped made it).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;
using txtest::Has;
using txtest::ProjectLines;
using txtest::ReadText;

namespace {

std::vector<std::string> Project() {
  std::vector<std::string> lines = txtest::ProjectHeader("dead/live");
  const std::vector<std::string> items = {
      "Item 1=Loads only: Lintel", "lz", "l# [Unique ID]=1001", "lj [location]=Lintel", "L: [span]=4.000", "",
      "ld1UD [new load]", "ld1de [load desc]=wall", "ld1w1 [load]=2,5", "", "ld2UL [new load]",
      "ld2de [load desc]=floor live", "ld2w1 [load]=1.5", "lg [options]=", "lp [print ops]=2", "lv [recalculate]", "",
      "Item 2=A column: Grid C3", "az", "a# [Unique ID]=1002", "aj [location]=Grid C3", "au [use section types]=C",
      "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=2,5", "all [live]=50", "alo [offset]=N/A",
      "alp [position]=A", "alb [length]=4.000", "aex [eff length x]=1.0L", "aey [eff length y]=1.0L",
      "aq [show details]=Y", "ao [check]=0", "an [user size]=203x203x46 UC", "ab [base]=0", "a/=",
      "a? [flag %]=99", "ac [recalc now]", "",
      "Item 3=Post or stud", "t# [Unique ID]=1003", "tj [location]=Post", "tl [length]=3.000",
      "tln [load name]=roof", "tld [dead]=4,5", "tll [live]=1", "tlo [offset]=", "tlp [position]=A",
      "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24",
      "tk [k3 value]=1.00", "t\u00f0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1",
      "tp [print ops]=128", "t/=", "t!", "", "- END OF FILE -"};
  lines.insert(lines.end(), items.begin(), items.end());
  return lines;
}

// The lines of a saved project that hold a load's text.
const char* const kKept[] = {"ld1w1 [load]=2,5?", "ald [dead]=2,5?", "tld [dead]=4,5?"};

// Opens project on the desktop (options "" or "--comma-desktop"), writing into out; checks
// what the user is told and shown; the lines of the project saved.
std::vector<std::string> OpenAndCheck(const fs::path& project, const fs::path& out, const std::string& options) {
  txtest::RunProbe(project, out, options);
  const std::string told = ReadText(out.string() + ".stderr");
  EXPECT_TRUE(Has(told, "Irregular load expression: 2,5")) << told;
  EXPECT_TRUE(Has(told, "Irregular load expression: 4,5")) << told;
  // Each member names the field and the text as written, and is not worked out on it.
  const std::string beam = ReadText(out / "item1.txt");
  EXPECT_TRUE(Has(beam, "NOT ANALYSED: Item 1, load \"wall\": Loading w1 \"2,5?\" cannot be read")) << beam;
  EXPECT_FALSE(Has(beam, "Total load")) << beam;
  const std::string column = ReadText(out / "item2.txt");
  EXPECT_TRUE(Has(column, "Load floor: the dead load \"2,5?\" cannot be read")) << column;
  const std::string post = ReadText(out / "item3.txt");
  EXPECT_TRUE(Has(post, "Load roof: the dead load \"4,5?\" cannot be read")) << post;
  const fs::path saved = out / "Job.txv";
  EXPECT_TRUE(fs::exists(saved)) << told;
  return ProjectLines(saved);
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The saved lines without the two that carry the time of the save.
std::vector<std::string> Timeless(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& l) { return Has(l, "[last saved]") || Has(l, "project file created"); });
  return lines;
}

}  // namespace

TEST(OldCommaLoadsKept, ARefusedLoadIsKeptAsWrittenWithItsMarkThroughSaveAndReopen) {
  for (const std::string desktop : {"", "--comma-desktop"}) {
    SCOPED_TRACE(desktop.empty() ? "desktop with a decimal point" : "desktop with a decimal comma");
    const fs::path dir = txtest::MakeTempDir("old_comma_loads");
    txtest::WriteProject(dir / "Job.txv", Project());
    const std::vector<std::string> first = OpenAndCheck(dir / "Job.txv", dir / "first", desktop);
    for (const char* line : kKept) EXPECT_TRUE(HasLine(first, line)) << line << "\n" << Joined(first);
    for (const char* shortened : {"=25", "=45", "?2,5", "2.5?"})
      for (const std::string& l : first)
        EXPECT_FALSE(Has(l, shortened) && (Has(l, "ld1w1") || Has(l, "ald") || Has(l, "tld"))) << l;

    // The saved project opened again: the same texts, each with its one mark, saved the same.
    fs::create_directories(dir / "again");
    fs::copy_file(dir / "first" / "Job.txv", dir / "again" / "Job.txv");
    const std::vector<std::string> again = OpenAndCheck(dir / "again" / "Job.txv", dir / "again" / "out", desktop);
    EXPECT_EQ(Joined(Timeless(again)), Joined(Timeless(first)));
  }
}
