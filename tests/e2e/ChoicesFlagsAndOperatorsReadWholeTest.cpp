// Lines a project file gives that are read by their first character or taken as 0 when they
// hold no number: a load's position, the wet and details flags of timber members, a padstone's
// unreinforced flag, a column's section families and selection order, the project's print
// copies, and a typed field holding nothing but an operator ("+", "x"). Each is written as a
// user or an earlier file may write it, in a project of one member of each kind opened by
// project_probe as the program opens it. The oracle, written with each row: the text means a
// value (then the project gives the very sheets and saved file of that value written plainly)
// or it means none (then the text is named where the program speaks of it, and the saved file
// keeps it as written); either way the saved file opened again gives the very same sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "NumberFieldItems.h"
#include "ProbeCase.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "core/model/ItemTypedFields.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using namespace txtest::probecase;
using namespace txtest::numberfields;

namespace {

// The project: the items of the number-field tables, with the project's print-copies line,
// and a page of text that shows the steel beam's loads (its link line "=1").
std::vector<std::string> ProjectLines() {
  std::vector<std::string> lines = ProjectHead();
  lines.insert(std::find(lines.begin(), lines.end(), "{ITEM DATA}"), {"jp [print copies]=3", ""});
  for (const auto& item : Items()) lines.insert(lines.end(), item.begin(), item.end());
  lines.insert(lines.end(), {"", "Item 6=Job specific text", "\u00AE", "\"Beam S bears on the wall.\"", "\u00AF",
                             "u# [Unique ID]=4006", "ul [Link lines]=Y", "=1", "up [print ops]=256"});
  lines.insert(lines.end(), {"", "- END OF FILE -"});
  return lines;
}

bool IsKeyLine(const std::string& line, const std::string& key) {
  return line.rfind(key, 0) == 0 && line.size() > key.size() &&
         (line[key.size()] == ' ' || line[key.size()] == '[' || line[key.size()] == '=');
}

// The project with the value of the first line of key in item (its heading starts "Item n=";
// 0: the project's own lines) replaced by value, and the lines after put after it.
std::vector<std::string> With(int item, const std::string& key, const std::string& value,
                              const std::vector<std::string>& after = {}) {
  std::vector<std::string> lines = ProjectLines();
  const std::string heading = "Item " + std::to_string(item) + "=";
  bool in = item == 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("Item ", 0) == 0) in = lines[i].rfind(heading, 0) == 0;
    if (in && IsKeyLine(lines[i], key)) {
      lines[i] = lines[i].substr(0, lines[i].find('=') + 1) + value;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, after.begin(), after.end());
      return lines;
    }
  }
  ADD_FAILURE() << "no line " << key << " in item " << item;
  return lines;
}

struct TOpened {
  fs::path dir, out;
  std::vector<std::pair<std::string, std::string>> sheets;
  std::string said;   // every sheet and every box shown while it was read and worked out
  std::string saved;  // the saved file but its first line (the time of the save)
};

TOpened Open(const std::vector<std::string>& project, const std::string& name) {
  TOpened o;
  o.dir = txtest::MakeTempDir("wholelines-" + name);
  o.out = o.dir / "first";
  txtest::WriteProject(o.dir / "Lines.txv", project);
  o.said = Probe(o.dir / "Lines.txv", o.out).box;
  o.sheets = Sheets(o.out);
  for (const auto& [file, text] : o.sheets) o.said += file + ":\n" + text;
  const std::string saved = txp::DecodeWin1252(txtest::ReadText(o.out / "Lines.txv"));
  o.saved = saved.substr(std::min(saved.size(), saved.find('\n') + 1));
  return o;
}

// Whether the saved file holds, in item (0: the project's own lines), key's line with text as
// its value.
bool SavedAs(const TOpened& o, int item, const std::string& key, const std::string& text) {
  const std::string heading = "Item " + std::to_string(item) + "=";
  bool in = item == 0;
  for (std::string line : SplitLines(o.saved)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Item ", 0) == 0) in = line.rfind(heading, 0) == 0;
    if (in && IsKeyLine(line, key) && line.substr(line.find('=') + 1) == text) return true;
  }
  return false;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One line written with a text. plain: what the text means, written as the program writes it
// (empty: it means nothing the field takes). named: words of the field's name, one of which
// the refusal must hold beside the text. after: lines the item needs for the field to count.
struct TLineCase {
  const char* what;
  int item;  // 0: the project's own lines; else the item's number
  const char* key;
  std::string text;
  std::string plain;
  std::vector<std::string> named;
  std::vector<std::string> after = {};
};

void ExpectSameSheets(const TOpened& plain, const TOpened& variant) {
  ASSERT_EQ(plain.sheets.size(), variant.sheets.size());
  for (std::size_t i = 0; i < plain.sheets.size(); ++i) {
    const txtest::TSheetDifference d = txtest::CompareReopenedSheets(SplitLines(plain.sheets[i].second),
                                                                   SplitLines(variant.sheets[i].second), {});
    EXPECT_TRUE(d.same) << plain.sheets[i].first << " line " << d.line << "\n plain:   " << d.first
                        << "\n variant: " << d.again;
  }
}

void RunLineCases(const std::vector<TLineCase>& cases) {
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.key + "=\"" + c.text + "\"");
    const TOpened variant = Open(With(c.item, c.key, c.text, c.after), c.key);
    if (!c.plain.empty()) {
      const TOpened plain = Open(With(c.item, c.key, c.plain, c.after), std::string(c.key) + "-plain");
      ExpectSameSheets(plain, variant);
      EXPECT_EQ(plain.saved, variant.saved);
    } else {
      // Refused: the text named with its field, and kept as written.
      const std::string quoted = "\"" + c.text + "\"";
      bool named = false;
      for (const std::string& line : SplitLines(variant.said))
        if (Has(line, quoted))
          for (const std::string& word : c.named) named = named || Has(Lower(line), Lower(word));
      EXPECT_TRUE(named) << "no line names " << quoted << " with its field\n" << variant.said.substr(0, 4000);
      EXPECT_TRUE(SavedAs(variant, c.item, c.key, c.text)) << variant.saved;
    }
    ExpectSameSheetsAfterReopen(variant.out, "Lines.txv", variant.dir);
  }
}

// The items of ProjectLines(), by number.
constexpr int kSteel = 1, kFlitch = 2, kColumn = 4, kPost = 5, kText = 6;

}  // namespace

// A load's position is one of the listed ones ("A", "1" to "4", "-" for a load left out of
// the total), never the first character of a longer text: "-0" read as "-" drops the load
// from the post's working and from the saved file. The column's rows hold today and show
// the oracle takes a refusal that names the field.
TEST(ChoiceLinesReadWhole, APostLoadPositionIsOneOfTheListedPositionsOrRefused) {
  const std::vector<std::string> position = {"position"};
  RunLineCases({
      {"column, an unknown position", kColumn, "alp", "Z", "", position},
      {"column, a position with more after it", kColumn, "alp", "1x", "", position},
      {"post, a minus with more after it", kPost, "tlp", "-0", "", position},
      {"post, a face with more after it", kPost, "tlp", "1x", "", position},
      {"post, a face read from a number", kPost, "tlp", "1..2", "", position},
      {"post, the axis with more after it", kPost, "tlp", "Ax", "", position},
      {"post, an unknown position", kPost, "tlp", "Z", "", position},
      {"post, the axis in lower case", kPost, "tlp", "a", "A", {}},
      {"post, a face with blanks about it", kPost, "tlp", " 3 ", "3", {}},
  });
}

// A flag is "0" or "1" (the number it is written as, read whole), a timber beam's live load
// class one of its letters; any other text is refused, never read from its first character:
// "1,5" or "1_000" makes a dry member wet, "Z" is class A.
TEST(ChoiceLinesReadWhole, FlagsAndClassesOfTimberAreReadWholeOrRefused) {
  const std::vector<std::string> wet = {"wet", "service class"};
  const std::vector<std::string> details = {"details"};
  const std::vector<std::string> liveClass = {"class", "live"};
  RunLineCases({
      {"timber beam wet, a number after the digit", kFlitch, "tw", "1..2", "", wet},
      {"timber beam wet, an old decimal comma", kFlitch, "tw", "1,5", "", wet},
      {"timber beam wet, a thousands mark", kFlitch, "tw", "1_000", "", wet},
      {"timber beam wet, ten", kFlitch, "tw", "10", "", wet},
      {"timber beam wet, a sign alone", kFlitch, "tw", "+", "", wet},
      {"post wet, a number after the digit", kPost, "tw", "1..2", "", wet},
      {"post wet, an old decimal comma", kPost, "tw", "1,5", "", wet},
      {"post wet, a sign alone", kPost, "tw", "+", "", wet},
      {"timber beam details, a sign alone", kFlitch, "tq", "+", "", details},
      {"post details, a number after the digit", kPost, "tq", "1..2", "", details},
      {"timber beam live load class, a letter after it", kFlitch, "tllclass", "Bx", "", liveClass},
      {"timber beam live load class, an unknown class", kFlitch, "tllclass", "Z", "", liveClass},
      {"timber beam live load class, in lower case", kFlitch, "tllclass", "b", "B", {}},
      {"post wet, written as a signed one", kPost, "tw", "+1", "1", {}},
  });
}

// A padstone's unreinforced flag is "0" or "1" the same way: "+1" is 1, and any other text is
// refused, never read from its first character ("+1" leaving a padstone reinforced).
TEST(ChoiceLinesReadWhole, APadstonesUnreinforcedFlagIsReadWholeOrRefused) {
  const std::vector<std::string> unreinforced = {"unreinforced", "reinforced"};
  // The padstone counts only under a section that stands on one (the beam is checked as this
  // universal beam).
  const std::vector<std::string> onPadstone = {"bo [check order]=0", "bn [check section]=203x133x25 UB"};
  RunLineCases({
      {"padstone unreinforced, a signed one", kSteel, "bb1u", "+1", "1", {}, onPadstone},
      {"padstone unreinforced, a number after the digit", kSteel, "bb1u", "1..2", "", unreinforced, onPadstone},
      {"padstone unreinforced, a thousands mark", kSteel, "bb1u", "1_000", "", unreinforced, onPadstone},
      {"padstone unreinforced, ten", kSteel, "bb1u", "10", "", unreinforced, onPadstone},
  });
}

// The section families a column is chosen from ("C", or a number of family bits an earlier
// file wrote) and the selection order ("0", "1" or "2"): read whole, or refused.
TEST(ChoiceLinesReadWhole, AColumnsFamiliesAndSelectionOrderAreReadWholeOrRefused) {
  const std::vector<std::string> families = {"section", "families"};
  const std::vector<std::string> order = {"order", "select", "check"};
  RunLineCases({
      {"families, a number with a letter after it", kColumn, "au", "38x", "", families},
      {"families, a number read from its first digit", kColumn, "au", "1..2", "", families},
      {"families, a fraction", kColumn, "au", "3.8", "", families},
      {"families, letters of no family", kColumn, "au", "CXZ", "", families},
      // 38 = 2 + 4 + 32: the second, third and sixth of the families B C J P N R S T.
      {"families, an earlier file's bits", kColumn, "au", "38", "CJR", {}},
      {"order, a choice with a letter after it", kColumn, "ao", "1x", "", order},
      {"order, a fraction", kColumn, "ao", "2.5", "", order},
      {"order, a number not listed", kColumn, "ao", "7", "", order},
      {"order, a signed choice", kColumn, "ao", "+2", "2", {}},
  });
}

// The project's print copies, a set of up to eight copy allocations written as a number:
// read whole ("+3" is 3), or refused and kept, never cut to its leading digits or to its
// lowest eight bits ("300" is not 44). The load entry is "dead/live" or "total": any other
// text is refused, never read from its first letter ("banana" turns every member's dead and
// live loads into total loads, and the saved file loses the split).
TEST(ChoiceLinesReadWhole, TheProjectsPrintCopiesAndLoadEntryAreReadWholeOrRefused) {
  const std::vector<std::string> copies = {"copies"};
  const std::vector<std::string> entry = {"load entry"};
  RunLineCases({
      {"copies, a signed number", 0, "jp", "+3", "3", {}},
      {"copies, more than eight copies", 0, "jp", "300", "", copies},
      {"copies, a letter after the number", 0, "jp", "3x", "", copies},
      {"copies, a number after the digit", 0, "jp", "1..2", "", copies},
      {"copies, a thousands mark", 0, "jp", "1_000", "", copies},
      {"load entry, neither", 0, "jl", "banana", "", entry},
      {"load entry, letters after the first", 0, "jl", "Dxx", "", entry},
      {"load entry, in capitals", 0, "jl", "DEAD/LIVE", "dead/live", {}},
  });
}

// A page of text's link line names the beam whose loads it shows: a number read whole or
// refused and kept, never dropped from the file ("=1x") nor read with its blanks taken out
// ("=1 5" is no link to beam 15).
TEST(ChoiceLinesReadWhole, ATextPagesLinkIsReadWholeOrRefused) {
  const std::vector<std::string> link = {"link", "beam"};
  RunLineCases({
      {"a letter after the number", kText, "", "1x", "", link},
      {"a blank inside the number", kText, "", "1 5", "", link},
      {"an exponent", kText, "", "1e0", "1", {}},
      {"link lines, a word", kText, "ul", "Yes", "", {"linked"}},
      {"print options, a letter after the number", kText, "up", "256x", "", {"print options"}},
  });
}

// A typed field that holds nothing but an operator or a sign is no expression: it is refused
// with its field named and kept as written, never worked out as 0 (a column's dead load "+"
// takes 100 kN off the column; an effective length "+" makes it 0 m; a post's dead load "+"
// drops the load from the post and from the saved file). Every typed field of every item
// kind, from the fields' own declarations.
TEST(TypedFieldsReadWhole, ALoneOperatorIsNoValueInAnyTypedField) {
  ASSERT_FALSE(ItemTypedFields().empty());
  for (const TItemTypedField& f : ItemTypedFields()) {
    SCOPED_TRACE(f.kind + " " + f.key);
    const auto kind = ItemsOfKind().find(f.kind);
    ASSERT_NE(kind, ItemsOfKind().end());
    const int item = kind->second.front() + 1;
    for (const std::string text : {"+", "*", "x", "+."}) {
      SCOPED_TRACE("\"" + text + "\"");
      const TOpened variant = Open(With(item, f.key, text), f.key + "-op");
      EXPECT_TRUE(Has(variant.said, f.decl.name + " \"" + text + "\"")) << variant.said.substr(0, 4000);
      EXPECT_TRUE(SavedAs(variant, item, f.savedAs.empty() ? f.key : f.savedAs, text)) << variant.saved;
      ExpectSameSheetsAfterReopen(variant.out, "Lines.txv", variant.dir);
    }
  }
}

// The same of the load texts outside the typed fields' declarations: a bearing's additional
// load ("+" taken as 0 kN) and a beam load's position ("+" taken as R1).
TEST(TypedFieldsReadWhole, ALoneOperatorIsNoAddedBearingLoadNorLoadPosition) {
  struct TPlace {
    const char* what;
    const char* key;   // the line the text is written in
    const char* near;  // the line of the steel beam the added lines follow
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<std::string> named;
  };
  const std::vector<TPlace> places = {
      {"a bearing's additional dead load", "bb1+dead", "bb1f",
       {"bo [check order]=0", "bn [check section]=203x133x25 UB", "bb1+ [add desc]=wall over"},
       {"bb1+live [add live]=1"},
       {"dead", "additional"}},
      {"a point load's position", "ld3x1", "ld2w1",
       {"ld3PD [new load]", "ld3de [load desc]=point", "ld3w1 [load]=5"},
       {},
       {"x1", "start", "position"}},
  };
  for (const TPlace& p : places)
    for (const std::string text : {"+", "*", "x"}) {
      SCOPED_TRACE(std::string(p.what) + " \"" + text + "\"");
      std::vector<std::string> added = p.before;
      added.push_back(std::string(p.key) + " [" + p.what + "]=" + text);
      added.insert(added.end(), p.after.begin(), p.after.end());
      const std::string keep = p.near == std::string("bb1f") ? "1.55" : "6";
      const TOpened variant = Open(With(kSteel, p.near, keep, added), std::string(p.key) + "-op");
      const std::string quoted = "\"" + text + "\"";
      bool named = false;
      for (const std::string& line : SplitLines(variant.said))
        if (Has(line, quoted))
          for (const std::string& word : p.named) named = named || Has(Lower(line), word);
      EXPECT_TRUE(named) << "no line names " << quoted << " with its field\n" << variant.said.substr(0, 4000);
      EXPECT_TRUE(SavedAs(variant, kSteel, p.key, text)) << variant.saved;
      ExpectSameSheetsAfterReopen(variant.out, "Lines.txv", variant.dir);
    }
}
