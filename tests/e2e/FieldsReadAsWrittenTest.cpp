// Every field of every item kind read as it was written, whatever surrounds it: a project of
// a steel beam with both bearings, a timber beam whose loads and bearing's additional load
// are brought forward, a column and a post, opened by project_probe as the program opens it.
// The project written plainly is the oracle: the same project with a blank character at
// both ends of every field (and of every line), or with an earlier version's decimal comma
// in every number field, must give the very same sheets, boxes and saved file, and the
// saved file opened again the very same sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ProbeCase.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using namespace txtest::probecase;

namespace {

// Dead + live, every reader of an item kind, every field each writes.
std::vector<std::string> SteelBeam() {
  return Join({{"Item 1=Steel beam: Beam X", "lz", "l# [Unique ID]=3001", "lj [location]=Beam X", "L: [span]=4.000"},
               UDL(1, 'D', "4"), UDL(2, 'L', "6"), PointLoad(3, 'D', "2", "1.5"),
               {"lg [options]=Loads/", "bg [steel grade]=43", "b1 [members]=1", "bmsn [multi-sec note]=N",
                "bu [sections]=BC", "be [span eff len]=0.5L", "bl [span mex def]=L/360", "bf1 [cant eff len]=2.5L",
                "bf2 [cant eff len]=2.5L", "bm1 [cant max def]=L/180", "bm2 [cant max def]=L/180",
                "bo [check order]=1", "b? [flag %]=99", "bq [show details]=1",
                "bb1t [bearing type]=2 [padstone]", "bb1+ [add desc]=wall over", "bb1+dead [add dead]=3",
                "bb1+live [add live]=1.5", "bb1m [masonry desc]=brickwork", "bb1s [masonry strength]=0.75",
                "bb1w [width]=215", "bb1l [length]=440", "bb1p [pad ht]=225", "bb1u [unreinf]=1",
                "bb1f [load factor]=1.55", "bb1/=bearing note", "bb2t [bearing type]=3 [bearing plate]",
                "bb2m [masonry desc]=blockwork", "bb2s [masonry strength]=0.55", "bb2w [width]=102",
                "bb2l [length]=150", "bb2p [plate thickness]=10", "bb2f [load factor]=1.55", "bb2/=",
                "b/=steel note", "l/=load note"},
               kRecalc});
}

std::vector<std::string> TimberBeam() {
  return Join({{"Item 2=Timber beam: Beam T", "lz", "l# [Unique ID]=3002", "lj [location]=Beam T", "L: [span]=3.000"},
               PointLoad(1, 'D', "#1R1D", "1.5"), PointLoad(2, 'L', "#1R1L", "1.5"), UDL(3, 'D', "0.5"),
               {"lg [options]="}, TimberLines("75", "225", "C24", 1, false, 1),
               {"tb1t [bearing type]=1 [user-defined]", "tb1+ [add desc]=lintel", "tb1+dead [add dead]=#1R2D",
                "tb1+live [add live]=#1R2L", "tb1f [load factor]=1.55", "tb1/=", "t/=timber note"},
               kRecalc});
}

std::vector<std::string> Column() {
  return {"Item 3=A column: Grid C3", "az", "a# [Unique ID]=3003", "aj [location]=Grid C3",
          "au [use section types]=C", "ag [steel grade]=43", "aln [load name]=from beam X", "ald [dead]=#1R1D",
          "all [live]=#1R1L", "alo [offset]=N/A", "alp [position]=A", "aln [load name]=floor", "ald [dead]=100",
          "all [live]=50", "alo [offset]=100", "alp [position]=1", "alb [length]=4.000", "aex [eff length x]=1.0L",
          "aey [eff length y]=0.85L", "amj [additional moment desc]=crane", "ampx [additional moments]=2.5",
          "ampy [additional moments]=1.5", "aq [show details]=Y", "ao [sel min weight]=1", "ab [base]=1",
          "af [conc fcu]=30.0", "at [plate thick]=20", "ax [base dim1]=300", "ay [base dim2]=300",
          "a/=column note", "a? [flag %]=99", "ac [recalc now]"};
}

std::vector<std::string> Post() {
  return {"Item 4=Post or stud", "t# [Unique ID]=3004", "tj [location]=Post P1", "tl [length]=2.400",
          "tln [load name]=from beam T", "tld [dead]=#2R1D", "tll [live]=#2R1L", "tlo [offset]=", "tlp [position]=A",
          "tln [load name]=own", "tld [dead]=6", "tll [live]=3", "tlo [offset]=25", "tlp [position]=A",
          "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24",
          "tk [k3 value]=1.25", "tmj[Add moment desc]=eccentric", "tmx[x moment]=0.5", "tmy[y moment]=0",
          "t\u00F0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=0.85L", "tq [details]=1", "t? [flag %]=99",
          "t/=post note", "t!"};
}

std::vector<std::string> Items() { return Join({SteelBeam(), TimberBeam(), Column(), Post()}); }

std::vector<std::string> ProjectOf(const std::vector<std::string>& items, bool deadLive = true) {
  std::vector<std::string> lines = {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
                                    "{Version 7.02}",
                                    "",
                                    std::string("jl [load entry]=") + (deadLive ? "dead/live" : "total"),
                                    "",
                                    "{ITEM DATA}",
                                    ""};
  lines.insert(lines.end(), items.begin(), items.end());
  lines.insert(lines.end(), {"", "- END OF FILE -"});
  return lines;
}

bool IsNote(const std::string& line) {
  const auto eq = line.find('=');
  return eq != std::string::npos && eq > 0 && line[eq - 1] == '/';
}

// Every line with the blank before it and at its end, and every field with the blank at both
// ends; a note keeps its leading blanks as its indent, so it gets the blank at its end only.
std::vector<std::string> WithBlanks(const std::vector<std::string>& items, const std::string& blank) {
  std::vector<std::string> out;
  for (const std::string& line : items) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || IsNote(line))
      out.push_back(blank + line + blank);
    else
      out.push_back(blank + line.substr(0, eq + 1) + blank + line.substr(eq + 1) + blank);
  }
  return out;
}

// The saved file from its items on (its first lines hold the time of the save).
std::string SavedItems(const fs::path& out) {
  const std::string saved = txp::DecodeWin1252(ReadText(out / "Fields.txv"));
  const auto at = saved.find("Item 1=");
  return at == std::string::npos ? saved : saved.substr(at);
}

struct TOpened {
  fs::path dir, out;
  std::vector<std::pair<std::string, std::string>> sheets;
  std::vector<std::string> boxes;
  std::string saved;
};

TOpened Open(const std::vector<std::string>& items, const std::string& name, bool deadLive = true) {
  TOpened o;
  o.dir = txtest::MakeTempDir("fields-" + name);
  o.out = o.dir / "first";
  txtest::WriteProject(o.dir / "Fields.txv", ProjectOf(items, deadLive));
  const TRun run = Probe(o.dir / "Fields.txv", o.out);
  o.sheets = Sheets(o.out);
  o.boxes = ShownTexts(run.box);
  o.saved = SavedItems(o.out);
  return o;
}

// What the variant gives against the plain project: the same sheets, saved file and boxes
// (but those the variant is expected to add), and the same sheets once its saved file is
// opened again.
void ExpectAsPlain(const TOpened& plain, const TOpened& variant, const std::vector<std::string>& addedBoxes = {}) {
  ASSERT_FALSE(plain.sheets.empty());
  ASSERT_EQ(plain.sheets.size(), variant.sheets.size());
  for (std::size_t i = 0; i < plain.sheets.size(); ++i) {
    EXPECT_EQ(plain.sheets[i].first, variant.sheets[i].first);
    const txtest::TSheetDifference d = txtest::CompareReopenedSheets(SplitLines(plain.sheets[i].second),
                                                                   SplitLines(variant.sheets[i].second), {});
    EXPECT_TRUE(d.same) << plain.sheets[i].first << " line " << d.line << "\n plain:   " << d.first
                        << "\n variant: " << d.again;
  }
  EXPECT_EQ(plain.saved, variant.saved);
  std::vector<std::string> boxes;
  for (const std::string& b : variant.boxes) {
    bool added = false;
    for (const std::string& a : addedBoxes) added = added || Has(b, a);
    if (!added) boxes.push_back(b);
  }
  EXPECT_EQ(plain.boxes, boxes);
  ExpectSameSheetsAfterReopen(variant.out, "Fields.txv", variant.dir);
}

}  // namespace

// Space, tab, vertical tab, form feed and no-break space (byte A0 in the file) at both ends
// of every field of every reader, and at both ends of every line.
TEST(FieldsReadAsWritten, EveryBlankAtBothEndsOfEveryFieldReadsAsThePlainProject) {
  const TOpened plain = Open(Items(), "plain");
  // The plain project is what the tables below hold it to: its loads are brought forward.
  const auto sheet = [&](const std::string& name) {
    for (const auto& [file, text] : plain.sheets)
      if (file == name) return text;
    return std::string();
  };
  EXPECT_TRUE(Has(sheet("item4.txt"), "from beam T")) << sheet("item4.txt");
  EXPECT_TRUE(Has(plain.saved, "tld [dead]=#2R1D"));
  EXPECT_TRUE(Has(plain.saved, "tb1+dead [add dead]=#1R2D"));
  const std::pair<const char*, std::string> blanks[] = {
      {"space", " "}, {"tab", "\t"}, {"vertical tab", "\v"}, {"form feed", "\f"}, {"no-break space", "\u00A0"}};
  for (const auto& [name, blank] : blanks) {
    SCOPED_TRACE(name);
    ExpectAsPlain(plain, Open(WithBlanks(Items(), blank), name));
  }
}

namespace {

// Load expressions: a "," in one is refused as it always was.
bool IsLoadExpression(const std::string& line) {
  const auto eq = line.find('=');
  const std::string key = line.substr(0, eq);
  const bool beamLoad = key.rfind("ld", 0) == 0 && (Has(key, "w1") || Has(key, "w2") || Has(key, "x1") || Has(key, "x2"));
  return beamLoad || Has(key, "+dead") || Has(key, "+live") || key.rfind("ald", 0) == 0 ||
         key.rfind("all", 0) == 0 || key.rfind("tld", 0) == 0 || key.rfind("tll", 0) == 0;
}

// Every number of every field but the load expressions with the decimal comma an earlier
// version wrote on a desktop that has one ("4,000", "0,85L").
std::vector<std::string> WithDecimalCommas(const std::vector<std::string>& items, int& changed) {
  std::vector<std::string> out;
  changed = 0;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::string line : items) {
    const auto eq = line.find('=');
    if (eq != std::string::npos && !IsNote(line) && !IsLoadExpression(line) && line.rfind("Item ", 0) != 0)
      for (std::size_t i = eq + 2; i + 1 < line.size(); ++i)
        if (line[i] == '.' && digit(line[i - 1]) && digit(line[i + 1])) {
          line[i] = ',';
          ++changed;
        }
    out.push_back(line);
  }
  return out;
}

std::string SheetHolding(const TOpened& o, const std::string& text) {
  for (const auto& [file, sheet] : o.sheets)
    if (Has(sheet, text)) return file;
  return {};
}

}  // namespace

// An earlier version on a desktop with a decimal comma wrote "4,000" where "4.000" is meant:
// every number field of every item (lengths, effective lengths, deflection limits, sizes,
// added moments, K3, masonry strengths, load factors, the concrete strength) reads as the
// number it was written as, the user is told once, and the project saves it with a point.
TEST(FieldsReadAsWritten, EveryNumberFieldReadsAnEarlierVersionsDecimalComma) {
  const TOpened plain = Open(Items(), "plain-numbers");
  int changed = 0;
  const std::vector<std::string> commas = WithDecimalCommas(Items(), changed);
  EXPECT_GE(changed, 20);
  const TOpened variant = Open(commas, "commas");
  ExpectAsPlain(plain, variant, {"wrote these numbers in the desktop's own form"});
  bool told = false;
  for (const std::string& b : variant.boxes) told = told || Has(b, "wrote these numbers in the desktop's own form");
  EXPECT_TRUE(told);
}

// A column's base factor and length above read with more decimals than the file's usual
// form are saved as read, so that the sheet of the first opening is the sheet of every
// later one. Total loads: 200 + 100 kN = 300 kN on the base, fcu 20 N/mm2:
//   F = 300 x 1.44549 = 433.647 kN; A = 433 647/(0.6 x 20) = 36 137 mm2 (36 125 with 1.445).
// A factor outside 1.4 to 1.6 is taken to the nearer end, and said: 1.3 -> 1.40,
//   F = 300 x 1.4 = 420 kN; A = 420 000/12 = 35 000 mm2.
TEST(FieldsReadAsWritten, AColumnsValuesAreSavedAsReadAndAClampedFactorIsSaid) {
  const auto column = [](const std::string& factor) {
    return std::vector<std::string>{
        "Item 1=A column: Grid B2", "az", "a# [Unique ID]=3001", "aj [location]=Grid B2", "au [use section types]=C",
        "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=200", "alo [offset]=N/A", "alp [position]=A",
        "aln [load name]=roof", "ald [dead]=100", "alo [offset]=N/A", "alp [position]=A", "alb [length]=3.500",
        "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "ala [length above]=1.2345", "aq [show details]=Y",
        "ao [check]=0", "an [user size]=203x203x46 UC", "ab [base]=1", "aw [factor loads]=" + factor,
        "af [conc fcu]=20.0", "at [plate thick]=20", "ax [base dim1]=300", "ay [base dim2]=300", "a/=",
        "a? [flag %]=99", "ac [recalc now]"};
  };
  const TOpened kept = Open(column("1.44549"), "factor", false);
  EXPECT_FALSE(SheetHolding(kept, "= 36,137mm").empty());
  EXPECT_TRUE(Has(kept.saved, "aw [factor loads]=1.44549\r")) << kept.saved;
  EXPECT_TRUE(Has(kept.saved, "ala [length above]=1.2345\r")) << kept.saved;
  ExpectSameSheetsAfterReopen(kept.out, "Fields.txv", kept.dir);

  const TOpened clamped = Open(column("1.3"), "factor-clamped", false);
  EXPECT_FALSE(SheetHolding(clamped, "= 35,000mm").empty());
  bool told = false;
  for (const std::string& b : clamped.boxes) told = told || Has(b, "1.3, lies outside 1.4 to 1.6: 1.40 is used");
  EXPECT_TRUE(told);
  EXPECT_TRUE(Has(clamped.saved, "aw [factor loads]=1.400\r")) << clamped.saved;
}

// A bearing's lines in any order: the additional load written before the type line is the
// bearing's as when written after it.
//   Steel beam 4.0 m, dead 4 + live 6 kN/m: R1 = 8 dead + 12 live; the wall over adds 20
//   dead + 10 live: factored 1.4 x 28 + 1.6 x 22 = 39.20 + 35.20 = 74.40 kN (30.40 without).
TEST(FieldsReadAsWritten, ABearingsLinesReadInAnyOrder) {
  const auto beam = [](bool loadFirst) {
    const std::vector<std::string> type = {"bb1t [bearing type]=3 [bearing plate]"};
    const std::vector<std::string> load = {"bb1+ [add desc]=wall over", "bb1+dead [add dead]=20",
                                           "bb1+live [add live]=10"};
    return Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4"), UDL(2, 'L', "6"), kBeamTail,
                 {"bg [steel grade]=43", "b1 [members]=1", "bu [sections]=BC", "be [span eff len]=0",
                  "bl [span mex def]=L/360", "bo [check order]=0", "b? [flag %]=99", "bq [show details]=1",
                  "bn [check section]=203x133x25 UB"},
                 loadFirst ? load : type, loadFirst ? type : load,
                 {"bb1m [masonry desc]=brickwork", "bb1s [masonry strength]=0.7", "bb1w [width]=102",
                  "bb1l [length]=150", "bb1p [plate thickness]=10", "bb1f [load factor]=1.55", "bb1/="},
                 kRecalc});
  };
  const TOpened plain = Open(beam(false), "type-first");
  EXPECT_FALSE(SheetHolding(plain, "74.40").empty());
  ExpectAsPlain(plain, Open(beam(true), "load-first"));
}

// A bearing size written with a fraction is read as the whole millimetres the bearing page
// and the sizing take, and the user is told.
TEST(FieldsReadAsWritten, ABearingSizeWithAFractionIsSaid) {
  std::vector<std::string> items = SteelBeam();
  for (std::string& line : items)
    if (line == "bb2w [width]=102") line = "bb2w [width]=102.5";
  const TOpened o = Open(items, "plate-width");
  bool told = false;
  for (const std::string& b : o.boxes) told = told || Has(b, "the width 102.5 mm is read as 102 mm");
  EXPECT_TRUE(told);
  EXPECT_TRUE(Has(o.saved, "bb2w [width]=102\r"));
}

// A concrete strength written with a fraction is worked with in whole N/mm², the lower one,
// and the user is told; the file then holds the strength worked with.
//   Total loads 200 + 100 = 300 kN, factor 1.5: F = 450 kN; fcu 27.5 is taken as 27:
//   A = 450 000/(0.6 x 27) = 27 778 mm2 (27 273 with 27.5).
TEST(FieldsReadAsWritten, AConcreteStrengthWithAFractionIsSaid) {
  const std::vector<std::string> column = {
      "Item 1=A column: Grid B2", "az", "a# [Unique ID]=3001", "aj [location]=Grid B2", "au [use section types]=C",
      "ag [steel grade]=43", "aln [load name]=floor", "ald [dead]=200", "alo [offset]=N/A", "alp [position]=A",
      "aln [load name]=roof", "ald [dead]=100", "alo [offset]=N/A", "alp [position]=A", "alb [length]=3.500",
      "aex [eff length x]=1.0L", "aey [eff length y]=1.0L", "aq [show details]=Y", "ao [check]=0",
      "an [user size]=203x203x46 UC", "ab [base]=1", "aw [factor loads]=1.5", "af [conc fcu]=27.5",
      "at [plate thick]=20", "ax [base dim1]=300", "ay [base dim2]=300", "a/=", "a? [flag %]=99", "ac [recalc now]"};
  const TOpened o = Open(column, "fcu-fraction", false);
  EXPECT_FALSE(SheetHolding(o, "= 27,778mm").empty());
  bool told = false;
  for (const std::string& b : o.boxes) told = told || Has(b, "f<cu> 27.5 N/mm\u00B2 was read; 27 N/mm\u00B2 is used");
  EXPECT_TRUE(told);
  EXPECT_TRUE(Has(o.saved, "af [conc fcu]=27.0\r")) << o.saved;
  ExpectSameSheetsAfterReopen(o.out, "Fields.txv", o.dir);
}
