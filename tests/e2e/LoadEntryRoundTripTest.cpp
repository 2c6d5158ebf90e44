// One project - a roof beam, a column with typed and brought-forward dead and live parts and
// a base plate, and a post - written five ways: its load-entry line first, last or absent,
// converted to total loads by the Project Details command, and converted back. Each way is
// opened by project_probe as the program opens it, then saved and opened again: the loads
// each item ends with are worked out by hand below, and nothing typed is lost on the way.
//
// The roof beam: 4.0 m span, dead 3 + live 1.5 kN/m, so each reaction is 3 x 4/2 = 6.00 dead
// and 1.5 x 4/2 = 3.00 live, 9.00 in total.
//
// The column's loads as typed in dead + live:
//   roof beam   #1R2D  / #1R2L        6.00 + 3.00
//   floor       100    / 50         100.00 + 50.00
//   wall        #1R1D  / 20           6.00 + 20.00
//   dead 6 + 100 + 6 = 112.00, live 3 + 50 + 20 = 73.00, total 185.00 kN;
//   base plate: 1.4 x 112 + 1.6 x 73 = 156.8 + 116.8 = 273.6 kN.
// In a project of total loads the beam has total loads only, and a brought-forward load is its
// total reaction: the roof-beam pair is #1R2 = 9.00; the floor load 150.000; the wall load keeps
// its reference as #1R1 = 9.00 and its typed 20 as a load of its own; 9 + 150 + 9 + 20 = 188.00 kN
// (the 20 kN was once dropped, 168.00).
// Converted back to dead + live: the beam's total loads count as live (9.00 live at each end);
// #1R2 -> #1R2D / #1R2L (0 + 9), 150 stays dead, #1R1 -> 0 + 9, 20 stays dead: dead
// 150 + 20 = 170.00, live 9 + 9 = 18.00, total 188.00 kN; base 1.4 x 170 + 1.6 x 18 = 238 +
// 28.8 = 266.8 kN.
//
// The post's loads: #1R1D / #1R1L (6 + 3) and 2 / 1: dead 8, live 4, total 12.00 kN; as totals
// #1R1 = 9 and 3.000, 12.00 kN; converted back, #1R1D / #1R1L (0 + 9) and 0 / 3: 12.00 kN.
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

std::vector<std::string> Head() {
  return {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]", "{Version 7.02}", "",
          "\u00e0  [project started]=1 Dec 2026 by TX", "\u00e1  [last saved]=1 Dec 2026 by TX", ""};
}

std::vector<std::string> Items() {
  return {"Item 1=Loads only: Roof beam", "lz", "l# [Unique ID]=1001", "lj [location]=Roof beam",
          "L: [span]=4.000", "", "ld1UD [new load]", "ld1de [load desc]=roof dead", "ld1w1 [load]=3", "",
          "ld2UL [new load]", "ld2de [load desc]=roof live", "ld2w1 [load]=1.5", "lg [options]=",
          "lp [print ops]=2", "lv [recalculate]", "",
          "Item 2=A column: Grid C3", "az", "a# [Unique ID]=1002", "aj [location]=Grid C3",
          "au [use section types]=C", "ag [steel grade]=43",
          "aln [load name]=roof beam", "ald [dead]=#1R2D", "all [live]=#1R2L", "alo [offset]=N/A",
          "alp [position]=A",
          "aln [load name]=floor", "ald [dead]=100", "all [live]=50", "alo [offset]=N/A", "alp [position]=A",
          "aln [load name]=wall", "ald [dead]=#1R1D", "all [live]=20", "alo [offset]=N/A", "alp [position]=A",
          "alb [length]=4.000", "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "aq [show details]=Y",
          "ao [check]=0", "an [user size]=203x203x46 UC", "ab [base]=1", "aw [factor loads]=1.5",
          "af [conc fcu]=20.0", "at [plate thick]=5", "ax [base dim1]=250", "ay [base dim2]=250", "a/=",
          "a? [flag %]=99", "ac [recalc now]", "",
          "Item 3=Post or stud", "t# [Unique ID]=1003", "tj [location]=Post", "tl [length]=3.000",
          "tln [load name]=roof beam", "tld [dead]=#1R1D", "tll [live]=#1R1L", "tlo [offset]=",
          "tlp [position]=A", "tln [load name]=own", "tld [dead]=2", "tll [live]=1", "tlo [offset]=",
          "tlp [position]=A", "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1",
          "tn [grade]=C24", "tk [k3 value]=1.00", "t\u00f0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=1.0L",
          "tq [details]=1", "tp [print ops]=128", "t/=", "t!", ""};
}

std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const std::vector<std::string> kDeadLiveLine = {"jl [load entry]=dead/live", ""};
const std::vector<std::string> kEnd = {"- END OF FILE -"};

using txtest::probecase::SplitLines;

std::string QA(const fs::path& out) {
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == ".ini") return txtest::ReadText(e.path());
  return {};
}

// What each item ends with: texts of its sheet (item<N>.txt) and of the QA file.
struct TTotals {
  std::vector<std::string> column, columnQA, post, saved;
};

void ExpectTotals(const fs::path& out, const TTotals& t, const std::string& when) {
  SCOPED_TRACE(when);
  const std::string column = txtest::ReadText(out / "item2.txt") + txtest::ReadText(out / "item2.print.txt");
  const std::string post = txtest::ReadText(out / "item3.txt");
  const std::string qa = QA(out);
  for (const std::string& s : t.column) EXPECT_TRUE(txtest::Has(column, s)) << s << "\n" << column;
  for (const std::string& s : t.columnQA) EXPECT_TRUE(txtest::Has(qa, s)) << s << "\n" << qa;
  for (const std::string& s : t.post) EXPECT_TRUE(txtest::Has(post, s)) << s << "\n" << post;
  EXPECT_FALSE(txtest::Has(column, "?#")) << column;
  EXPECT_FALSE(txtest::Has(post, "?#")) << post;
}

// Opens the project (converting its load entry when asked), checks it, saves it, opens the
// saved file again: the same figures and, line for line, the same sheets.
void RunWay(const std::string& name, const std::vector<std::string>& lines, const std::string& convert,
            const TTotals& t) {
  SCOPED_TRACE(name);
  const fs::path dir = txtest::MakeTempDir("loadentry");
  txtest::WriteProject(dir / "Job.txv", lines);
  txtest::RunProbe(dir / "Job.txv", dir / "first", convert.empty() ? "" : "--load-entry=" + convert);
  ExpectTotals(dir / "first", t, "first opening");
  const std::string saved = txp::DecodeWin1252(txtest::ReadText(dir / "first" / "Job.txv"));
  for (const std::string& s : t.saved) EXPECT_TRUE(txtest::Has(saved, s)) << s << "\n" << saved;

  fs::create_directories(dir / "again");
  fs::copy_file(dir / "first" / "Job.txv", dir / "again" / "Job.txv");
  txtest::RunProbe(dir / "again" / "Job.txv", dir / "again" / "out");
  ExpectTotals(dir / "again" / "out", t, "saved and opened again");
  for (const char* item : {"item1.txt", "item2.txt", "item3.txt", "item2.print.txt", "item3.print.txt"}) {
    const auto d = txtest::CompareReopenedSheets(SplitLines(txtest::ReadText(dir / "first" / item)),
                                                 SplitLines(txtest::ReadText(dir / "again" / "out" / item)), {});
    EXPECT_TRUE(d.same) << item << " line " << d.line << "\n first: " << d.first << "\n again: " << d.again;
  }
}

const TTotals kDeadLive = {
    {"Total load 112.00 73.00 185.00", "Factored load on base = 1.4 x 112.0 + 1.6 x 73.0 = 273.6 kN"},
    {"DeadLoad=112.0", "LiveLoad=73.00"},
    {"Axial load = 12.00 kN"},
    {"ald [dead]=#1R1D", "all [live]=20", "tld [dead]=#1R1D", "tll [live]=#1R1L"}};

// 188 kN factored by the column's own 1.5: 282 kN.
const TTotals kTotals = {{"Total load 188.00", "factored load on base = 282 kN"},
                         {"DeadLoad=188.0", "LiveLoad=0.000"},
                         {"Axial load = 12.00 kN"},
                         {"ald [dead]=#1R1\r", "ald [dead]=20\r", "tld [total]=#1R1\r", "tld [total]=3.000"}};

}  // namespace

TEST(LoadEntryRoundTrip, TheLoadEntryLineFirstGivesDeadPlusLive) {
  RunWay("line first", Joined({Head(), kDeadLiveLine, Items(), kEnd}), "", kDeadLive);
}

TEST(LoadEntryRoundTrip, TheLoadEntryLineLastGovernsItemsReadBeforeIt) {
  RunWay("line last", Joined({Head(), Items(), kDeadLiveLine, kEnd}), "", kDeadLive);
}

TEST(LoadEntryRoundTrip, NoLoadEntryLineTakesTotalsAndKeepsEveryTypedPart) {
  RunWay("line absent", Joined({Head(), Items(), kEnd}), "", kTotals);
}

TEST(LoadEntryRoundTrip, ConvertedToTotalsInProjectDetailsKeepsEveryTypedPart) {
  RunWay("converted to totals", Joined({Head(), kDeadLiveLine, Items(), kEnd}), "total", kTotals);
}

TEST(LoadEntryRoundTrip, ConvertedToTotalsAndBackKeepsTheTotals) {
  const fs::path dir = txtest::MakeTempDir("loadentryback");
  txtest::WriteProject(dir / "Job.txv", Joined({Head(), kDeadLiveLine, Items(), kEnd}));
  txtest::RunProbe(dir / "Job.txv", dir / "totals", "--load-entry=total");
  const std::vector<std::string> saved = SplitLines(txp::DecodeWin1252(txtest::ReadText(dir / "totals" / "Job.txv")));
  std::vector<std::string> lines;
  for (std::string l : saved) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  RunWay("converted back", lines, "dead/live",
         {{"Total load 170.00 18.00 188.00", "Factored load on base = 1.4 x 170.0 + 1.6 x 18.0 = 266.8 kN"},
          {"DeadLoad=170.0", "LiveLoad=18.00"},
          {"Axial load = 12.00 kN"},
          {"ald [dead]=#1R1D", "all [live]=#1R1L", "ald [dead]=20", "tld [dead]=#1R1D", "tll [live]=3.000"}});
}
