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

#include "NumberFieldItems.h"
#include "ProbeCase.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "core/model/ItemNumberFields.h"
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
