// Every number field of every item kind, taken from the fields' own declarations (a field
// declared joins the table by itself), written in a project as project_probe opens it: its
// value followed by a text that changes what it means, or a value no member can be worked
// with. The oracle below says for each text whether it means a number (then the project gives
// the very sheets and saved file of that number written plainly) or is no number at all (then
// the item is not worked out, its sheet names the field and the text, and the saved file holds
// the text as written); either way the saved file opened again gives the very same sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ProbeCase.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "core/model/ItemNumberFields.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using namespace txtest::probecase;

namespace {

// Both ends of a beam on a padstone, every number field of a bearing written (prefix "bb" for
// a steel beam's lines, "tb" for a timber beam's).
std::vector<std::string> Bearings(const std::string& prefix) {
  std::vector<std::string> lines;
  for (const char* end : {"1", "2"}) {
    const std::string p = prefix + end;
    lines.insert(lines.end(), {p + "t [bearing type]=2 [padstone]", p + "m [masonry desc]=", p + "s [masonry strength]=0.7",
                               p + "w [width]=100", p + "l [length]=300", p + "p [pad ht]=150", p + "u [unreinf]=0",
                               p + "f [load factor]=1.55", p + "/="});
  }
  return lines;
}

// One member of each kind, each alone (no load brought forward), every number field written.
std::vector<std::string> SteelBeam() {
  return Join({{"Item 1=Steel beam: Beam S", "lz", "l# [Unique ID]=4001", "lj [location]=Beam S", "L: [span]=4.000"},
               UDL(1, 'D', "4"), UDL(2, 'L', "6"), {"lg [options]=", "bg [steel grade]=43", "b1 [members]=1",
               "bu [sections]=BC", "b\u00F2 [min width]=0", "b\u00F3 [max width]=0", "be [span eff len]=1.0L",
               "bl [span mex def]=L/360", "b? [flag %]=99"}, Bearings("bb"), kRecalc});
}

std::vector<std::string> FlitchBeam() {
  return Join({{"Item 2=Timber beam: Beam F", "lz", "l# [Unique ID]=4002", "lj [location]=Beam F", "L: [span]=3.000"},
               UDL(1, 'D', "2"), UDL(2, 'L', "3"), {"lg [options]="}, TimberLines("75", "225", "C24", 1, false, 1),
               {"tf [is flitch beam]", "fb [plate width]=10", "fd [plate depth]=200",
                "fo [bolt diameter]=12", "fs [bolt offset]=50"},
               Bearings("tb"), kRecalc});
}

std::vector<std::string> GlulamBeam() {
  return Join({{"Item 3=Timber beam: Beam G", "lz", "l# [Unique ID]=4003", "lj [location]=Beam G", "L: [span]=5.000"},
               UDL(1, 'D', "2"), UDL(2, 'L', "3"), {"lg [options]="}, TimberLines("90", "360", "GL28h", 34, false, 1),
               {"tul [Glulam]=1", "tug [Grade]=GL28h", "tuct [Lam count]=8", "tuthk [Lam thickness]=45"}, kRecalc});
}

std::vector<std::string> Column() {
  return {"Item 4=A column: Grid C3", "az", "a# [Unique ID]=4004", "aj [location]=Grid C3",
          "au [use section types]=C", "ag [steel grade]=43", "aao [own weight]=0.5", "aaf [factor]=1.6",
          "aln [load name]=floor", "ald [dead]=100", "all [live]=50", "alo [offset]=100", "alp [position]=1",
          "alb [length]=4.000", "ala [length above]=1.500", "aex [eff length x]=1.0L", "aey [eff length y]=0.85L",
          "aq [show details]=Y", "ao [sel min weight]=1", "ap [printops]=64", "ab [base]=1", "aw [factor loads]=1.6",
          "af [conc fcu]=30.0", "at [plate thick]=20", "ax [base dim1]=300", "ay [base dim2]=300", "a/=",
          "a? [flag %]=99", "ac [recalc now]"};
}

std::vector<std::string> Post() {
  return {"Item 5=Post or stud", "t# [Unique ID]=4005", "tj [location]=Post P1", "tl [length]=2.400",
          "tln [load name]=own", "tld [dead]=6", "tll [live]=3", "tlo [offset]=25", "tlp [position]=1",
          "tb [width]=100", "td [depth]=100", "tw [wet]=0", "tg [grade number]=1", "tn [grade]=C24",
          "tk [k3 value]=1.25", "tmj[Add moment desc]=", "tmx[x moment]=0", "tmy[y moment]=0",
          "t\u00F0 [members]=1", "tx [le xx]=1.0L", "ty [le yy]=0.85L", "tq [details]=1", "tp [print ops]=128",
          "t? [flag %]=99", "t/=",
          "t!"};
}

std::vector<std::vector<std::string>> Items() { return {SteelBeam(), FlitchBeam(), GlulamBeam(), Column(), Post()}; }

// The items in which each kind's fields are looked for, first to last.
const std::map<std::string, std::vector<int>>& ItemsOfKind() {
  static const std::map<std::string, std::vector<int>> kinds = {
      {kBeamItem, {0}}, {kTimberDesignItem, {1, 2}}, {kColumnItem, {3}}, {kPostItem, {4}}};
  return kinds;
}

bool IsLineOf(const std::string& line, const std::string& key) {
  return line.rfind(key, 0) == 0 && line.size() > key.size() &&
         (line[key.size()] == ' ' || line[key.size()] == '[' || line[key.size()] == '=');
}

struct TPlace {
  int item = -1;
  std::size_t line = 0;
};

TPlace PlaceOf(const TItemNumberField& f) {
  const auto kind = ItemsOfKind().find(f.kind);
  if (kind == ItemsOfKind().end()) return {};
  const auto items = Items();
  for (int i : kind->second)
    for (std::size_t l = 0; l < items[static_cast<std::size_t>(i)].size(); ++l)
      if (IsLineOf(items[static_cast<std::size_t>(i)][l], f.key)) return {i, l};
  return {};
}

std::vector<std::string> ProjectWith(const TPlace& at, const std::string& value) {
  std::vector<std::string> lines = {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
                                    "{Version 7.02}", "", "jl [load entry]=dead/live", "", "{ITEM DATA}", ""};
  auto items = Items();
  std::string& line = items[static_cast<std::size_t>(at.item)][at.line];
  line = line.substr(0, line.find('=') + 1) + value;
  for (const auto& item : items) lines.insert(lines.end(), item.begin(), item.end());
  lines.insert(lines.end(), {"", "- END OF FILE -"});
  return lines;
}

struct TOpened {
  fs::path dir, out;
  std::vector<std::pair<std::string, std::string>> sheets;
  std::string saved;
};

TOpened Open(const std::vector<std::string>& project, const std::string& name) {
  TOpened o;
  o.dir = txtest::MakeTempDir("numberfields-" + name);
  o.out = o.dir / "first";
  txtest::WriteProject(o.dir / "Fields.txv", project);
  Probe(o.dir / "Fields.txv", o.out);
  o.sheets = Sheets(o.out);
  const std::string saved = txp::DecodeWin1252(txtest::ReadText(o.out / "Fields.txv"));
  const auto at = saved.find("Item 1=");
  o.saved = at == std::string::npos ? saved : saved.substr(at);
  return o;
}

// What a text means to a reader of a number: the number, or none. Worked here from the text
// alone: a decimal number, optionally with an exponent, and nothing after it; its value must
// be one the field declares (a listed one, or within its range), and one a member can be
// worked with (finite, at most 3.4e38, and 0 or at least 1.2e-38 in size).
struct TMeaning {
  bool number = false;
  double value = 0;
  std::string plain;  // the number written plainly
};

TMeaning Oracle(const TFieldDecl& d, double example, const std::string& suffix) {
  TMeaning none;
  double v = 0;
  std::string plain;
  if (suffix == "e1") {
    v = example * 10;  // "4.000e1" is 40
  } else if (suffix == "30 digits") {
    v = 1e30;
    plain = std::string(30, '9');
  } else {
    return none;  // "x", "+5", "*2", "-2", " m", "L", "W", "w", "%", 400 digits, "nan", "inf", "1e-320"
  }
  if (d.takes == TFieldTakes::Choice)
    return std::find(d.listed.begin(), d.listed.end(), v) != d.listed.end() ? TMeaning{true, v, plain} : none;
  if (v < d.lo || v > d.hi || v > 3.4e38) return none;
  if (d.takes == TFieldTakes::Whole && v != std::floor(v)) return none;
  if (plain.empty()) {
    plain = std::to_string(static_cast<long long>(std::floor(v)));
    if (v != std::floor(v)) plain += "." + std::to_string(static_cast<int>(std::lround((v - std::floor(v)) * 1000)));
  }
  return {true, v, plain};
}

const std::vector<std::pair<std::string, std::string>>& Variants(const std::string& example) {
  static std::vector<std::pair<std::string, std::string>> v;
  v.clear();
  for (const char* s : {"x", "e1", "+5", "*2", "-2", " m", "L", "W", "w", "%"}) v.emplace_back(s, example + s);
  v.emplace_back("30 digits", std::string(30, '9'));
  v.emplace_back("400 digits", std::string(400, '9'));
  for (const char* s : {"nan", "inf", "1e-320"}) v.emplace_back(s, s);
  return v;
}

void ExpectSameSheets(const TOpened& a, const TOpened& b) {
  ASSERT_EQ(a.sheets.size(), b.sheets.size());
  for (std::size_t i = 0; i < a.sheets.size(); ++i) {
    const txtest::TSheetDifference d =
        txtest::CompareReopenedSheets(SplitLines(a.sheets[i].second), SplitLines(b.sheets[i].second), {});
    EXPECT_TRUE(d.same) << a.sheets[i].first << " line " << d.line << "\n plain:   " << d.first
                        << "\n variant: " << d.again;
  }
}

std::string SheetsText(const TOpened& o) {
  std::string all;
  for (const auto& [name, text] : o.sheets) all += text;
  return all;
}

}  // namespace

TEST(NumberFieldsReadWhole, EveryFieldOfEveryItemMeansWhatItSaysOrIsRefusedWithItsFieldNamed) {
  ASSERT_FALSE(ItemNumberFields().empty());
  // TX_NUMBER_FIELD=<key> runs the fields of that key alone (to see one field's rows quickly).
  const char* only = std::getenv("TX_NUMBER_FIELD");
  for (const TItemNumberField& f : ItemNumberFields()) {
    if (only != nullptr && f.key != only) continue;
    SCOPED_TRACE(f.kind + " " + f.key);
    const TPlace at = PlaceOf(f);
    ASSERT_GE(at.item, 0) << "the field " << f.key << " of " << f.kind << " is not in this test's project: add it";
    const double example = std::stod(f.example);
    for (const auto& [suffix, text] : Variants(f.example)) {
      SCOPED_TRACE("\"" + text.substr(0, 40) + "\"");
      const TOpened variant = Open(ProjectWith(at, text), f.key + "-v");
      const TMeaning meaning = Oracle(f.decl, example, suffix);
      if (meaning.number) {
        const TOpened plain = Open(ProjectWith(at, meaning.plain), f.key + "-p");
        ExpectSameSheets(plain, variant);
        EXPECT_FALSE(Has(SheetsText(variant), f.decl.name + " \"")) << SheetsText(variant);
      } else {
        // Refused: the field and the text named where the item's working would stand, and
        // the text kept as written.
        EXPECT_TRUE(Has(SheetsText(variant), f.decl.name + " \"" + text + "\"")) << SheetsText(variant).substr(0, 3000);
        bool kept = false;
        for (std::string line : SplitLines(variant.saved)) {
          if (!line.empty() && line.back() == '\r') line.pop_back();
          kept = kept || (IsLineOf(line, f.key) && line.substr(line.find('=') + 1) == text);
        }
        EXPECT_TRUE(kept) << variant.saved;
      }
      ExpectSameSheetsAfterReopen(variant.out, "Fields.txv", variant.dir);
    }
  }
}
