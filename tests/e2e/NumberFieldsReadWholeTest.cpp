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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "NumberFieldItems.h"
#include "ProbeCase.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "core/model/ItemNumberFields.h"
#include "core/model/ItemTypedFields.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using namespace txtest::probecase;
using namespace txtest::numberfields;

namespace {

struct TPlace {
  int item = -1;
  std::size_t line = 0;
};

TPlace PlaceOf(const std::string& kindName, const std::string& key) {
  const auto kind = ItemsOfKind().find(kindName);
  if (kind == ItemsOfKind().end()) return {};
  const auto items = Items();
  for (int i : kind->second)
    for (std::size_t l = 0; l < items[static_cast<std::size_t>(i)].size(); ++l)
      if (IsLineOf(items[static_cast<std::size_t>(i)][l], key)) return {i, l};
  return {};
}

std::vector<std::string> ProjectWith(const TPlace& at, const std::string& value) {
  std::vector<std::string> lines = ProjectHead();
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
  std::string boxes;  // what the boxes shown while it was worked out said
};

TOpened Open(const std::vector<std::string>& project, const std::string& name) {
  TOpened o;
  o.dir = txtest::MakeTempDir("numberfields-" + name);
  o.out = o.dir / "first";
  txtest::WriteProject(o.dir / "Fields.txv", project);
  o.boxes = Probe(o.dir / "Fields.txv", o.out).box;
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
  if ((d.takes == TFieldTakes::Whole || d.takes == TFieldTakes::Exact) && v != std::floor(v)) return none;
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

// Whether the saved file holds key's line with text as its value.
bool SavedAs(const TOpened& o, const std::string& key, const std::string& text) {
  for (std::string line : SplitLines(o.saved)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsLineOf(line, key) && line.substr(line.find('=') + 1) == text) return true;
  }
  return false;
}

}  // namespace

TEST(NumberFieldsReadWhole, EveryFieldOfEveryItemMeansWhatItSaysOrIsRefusedWithItsFieldNamed) {
  ASSERT_FALSE(ItemNumberFields().empty());
  // TX_NUMBER_FIELD=<key> runs the fields of that key alone (to see one field's rows quickly).
  const char* only = std::getenv("TX_NUMBER_FIELD");
  for (const TItemNumberField& f : ItemNumberFields()) {
    if (only != nullptr && f.key != only) continue;
    SCOPED_TRACE(f.kind + " " + f.key);
    const TPlace at = PlaceOf(f.kind, f.key);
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
        EXPECT_TRUE(SavedAs(variant, f.key, text)) << variant.saved;
      }
      ExpectSameSheetsAfterReopen(variant.out, "Fields.txv", variant.dir);
    }
  }
}

namespace {

// The typed fields (core/model/ItemTypedFields.h): a text the user wrote, worked out as an
// expression when the member is checked. The oracle's own rule: a suffix that is arithmetic
// ("e1", "+5", "*2", "-2") means the number it works out to; "L" means the example times the
// length the field's L stands for in this test's member, "W" and "w" the example times the
// axial load, each only where the field takes that letter; a text that is no finite number of
// a size a file keeps, or holds a character no arithmetic takes ("x" at the end, " m", "%", a
// letter the field does not take), is refused.
// What was said about item (0 first): its sheets and the boxes shown.
std::string ItemSaid(const TOpened& o, int item) {
  std::string said = o.boxes;
  for (const auto& [name, text] : o.sheets)
    if (name.rfind("item" + std::to_string(item + 1) + ".", 0) == 0) said += name + ":\n" + text;
  return said.substr(0, 4000);
}

struct TTypedMeaning {
  bool number = false;
  std::string plain;  // the meaning written plainly
};

std::string Plain(double v) {
  char s[64];
  std::snprintf(s, sizeof s, "%.10g", v);
  return s;
}

// The length L stands for, worked from this test's members' lines: a load's, an offset's or an
// effective length's L is the member's length in m (beam span 4.000, timber span 3.000,
// column 4.000, post 2.400); a deflection limit's is the span in mm.
double LengthOfL(const TItemTypedField& f) {
  if (f.decl.unit == "mm" && f.decl.symbol == 'L') return f.kind == kTimberDesignItem ? 3000.0 : 4000.0;
  if (f.kind == kColumnItem) return 4.0;
  if (f.kind == kPostItem) return 2.4;
  if (f.kind == kTimberDesignItem) return 3.0;
  return 4.0;
}

TTypedMeaning TypedOracle(const TItemTypedField& f, const std::string& suffix) {
  const double e = std::stod(f.example);
  const char symbol = f.decl.symbol;
  if (suffix == "e1") return {true, Plain(e * 10)};
  if (suffix == "+5") return {true, Plain(e + 5)};
  if (suffix == "*2") return {true, Plain(e * 2)};
  if (suffix == "-2") return {true, Plain(e - 2)};
  if (suffix == "L" && symbol == 'L') return {true, Plain(e * LengthOfL(f))};
  // The axial load changes with each arrangement of the live loads: its plain writing keeps
  // the letter with the product written out.
  if ((suffix == "W" || suffix == "w") && symbol == 'W') return {true, f.example + "*W"};
  if (suffix == "30 digits") return {true, std::string(30, '9')};
  return {};  // "x", " m", "L" and "W" where not taken, "%", 400 digits, "nan", "inf", "1e-320"
}

// The text as the item keeps it: a column keeps a load written in L with the factor marked
// ("100L" is kept as "100xL"); every other field keeps what was written.
std::string KeptForm(const TItemTypedField& f, const std::string& text) {
  if (f.kind != kColumnItem || f.decl.symbol != 'L' || f.key == "aex" || f.key == "aey") return text;
  if (text.find('L') == std::string::npos || text.find('x') != std::string::npos) return text;
  std::string out;
  for (char c : text) out += c == 'L' ? std::string("xL") : std::string(1, c);
  return out;
}

// The variant's sheet is the plain one's, line for line, but where a line shows the text as
// written (a sheet writes an expression with what it works out to, "4.000+5 = 9.00", a plain
// number once; a plain writing in W, "0.5*W = 4.50", where the variant's shows the value).
void ExpectSameWorking(const TOpened& plain, const TOpened& variant, const std::string& shown,
                       const std::string& plainText) {
  ASSERT_EQ(plain.sheets.size(), variant.sheets.size());
  for (std::size_t i = 0; i < plain.sheets.size(); ++i) {
    const std::vector<std::string> p = SplitLines(plain.sheets[i].second), v = SplitLines(variant.sheets[i].second);
    ASSERT_EQ(p.size(), v.size()) << plain.sheets[i].first << "\n" << variant.sheets[i].second;
    for (std::size_t l = 0; l < p.size(); ++l)
      if (!Has(v[l], shown) && !Has(p[l], plainText + " = ")) {
        EXPECT_EQ(p[l], v[l]) << plain.sheets[i].first << " line " << l;
      }
  }
}

}  // namespace

TEST(TypedFieldsReadWhole, EveryTypedFieldMeansWhatItSaysByItsDeclarationOrIsRefusedWithItsFieldNamed) {
  ASSERT_FALSE(ItemTypedFields().empty());
  // TX_TYPED_FIELD=<key> runs the fields of that key alone.
  const char* only = std::getenv("TX_TYPED_FIELD");
  for (const TItemTypedField& f : ItemTypedFields()) {
    if (only != nullptr && f.key != only) continue;
    SCOPED_TRACE(f.kind + " " + f.key);
    const TPlace at = PlaceOf(f.kind, f.key);
    ASSERT_GE(at.item, 0) << "the field " << f.key << " of " << f.kind << " is not in this test's project: add it";
    for (const auto& [suffix, text] : Variants(f.example)) {
      SCOPED_TRACE("\"" + text.substr(0, 40) + "\"");
      const TOpened variant = Open(ProjectWith(at, text), f.key + "-tv");
      const TTypedMeaning meaning = TypedOracle(f, suffix);
      if (meaning.number) {
        const TOpened plain = Open(ProjectWith(at, meaning.plain), f.key + "-tp");
        ExpectSameWorking(plain, variant, KeptForm(f, text), meaning.plain);
        EXPECT_FALSE(Has(SheetsText(variant) + variant.boxes, f.decl.name + " \"" + text + "\" cannot be read"));
      } else {
        // Refused: the field and the text named, and the text kept as written.
        const std::string said = SheetsText(variant) + variant.boxes;
        EXPECT_TRUE(Has(said, f.decl.name + " \"" + text + "\"")) << ItemSaid(variant, at.item);
        EXPECT_TRUE(SavedAs(variant, f.savedAs.empty() ? f.key : f.savedAs, KeptForm(f, text))) << variant.saved;
      }
      ExpectSameSheetsAfterReopen(variant.out, "Fields.txv", variant.dir);
    }
  }
}
