// Every typed field of a member that a check reads as a number goes through the one shared
// reader (ReadTypedValue, core/expr/TypedValue.h), which reads "0.02W", "2x" or "12,5" by one
// rule or refuses it with the field's name. The loose readers would take such a text as a
// number nobody typed ("12,5" as 125 where "," is a thousands separator, "0.02W" as 0.02, a
// text left uncorrected as 0): in the member subsystems each remaining call of one is listed
// here with the reason it reads no typed field of an item, and any other call fails with its
// file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path SourceRoot() {
  // TX_TEST_DATA_DIR is <root>/tests/core/layers/data
  return fs::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path().parent_path();
}

// A call that stays: the file, a text of its line, and why it reads no typed field of an item.
struct Allowed {
  const char* file;
  const char* text;
  const char* why;
};

const std::vector<Allowed>& AllowedCalls() {
  static const std::vector<Allowed> allowed = {
      {"beam/bearings/Bearings.cpp", "StrToIntOrZero(DeleteChar(' ', Ref.substr(", "the item number of a reference"},
      {"beam/Load.cpp", "StrToIntOrZero(xp.substr(1,", "the item number of a reference"},
      {"timber/PostData.cpp", "StrToIntOrZero(Expr.substr(1,", "the item number of a reference"},
      {"steel/column/StnLoad.cpp", "StrToIntOrZero(digits)", "the item number of a reference"},
      {"beam/LoadCellCheck.cpp", "StrToIntOrZero(text.substr(1, digits))", "the item number of a reference"},
      {"beam/LoadCellCheck.cpp", "TryEvaluate(work)",
       "after the shared reader refused: tells the evaluator's errors (offered for correction) from the rule's"},
      {"beam/LoadCellCheck.cpp", "Evaluate(work, maxLen, &outcome)",
       "the correction dialog of a load cell the shared reader refused; the cell stays refused unless corrected"},
      {"beam/Load.cpp", "::Evaluate(work, kLoadTextMax, &outcome)",
       "the correction dialog; the text is then read by the shared reader (ReadByTheRule)"},
      {"beam/Load.cpp", "::Evaluate(work, kPosTextMax, &outcome)",
       "the correction dialog; the text is then read by the shared reader (ReadByTheRule)"},
      {"beam/Load.cpp", "void TLoad::Evaluate()", "the load's own method of that name"},
      {"beam/Load.h", "Evaluate()", "the load's own method of that name"},
      {"beam/gui/ChartOptionsDialog.cpp", "itemData(", "a list's own item data"},
      {"beam/gui/BroughtForwardChoice.cpp", "data(Qt::UserRole).toInt()", "a list's own item data"},
      {"beam/gui/TimberDesignPage.cpp", "cbLamThk->currentText().toInt()", "a fixed list that cannot be typed in"},
      {"beam/gui/TimberDesignPage.cpp", "cbGlWidth->currentText().toInt()", "a fixed list that cannot be typed in"},
      {"beam/masonry/MasonryReference.cpp", "DotStrToFloat(", "the masonry reference the program writes"},
      {"beam/item/BeamFileLines.cpp", "std::stoi(digits)", "digits only, counted before"},
      {"beam/item/BeamSheet.cpp", "std::stoi(part)", "the sheet's own layout figures"},
      {"steel/SteelFileReader.cpp", "DotStrToFloat(field)", "the steel section data file"},
      {"timber/TimberDataFile.cpp", "DotStrToFloat(", "the timber data file"},
      {"timber/TimberDataFile.cpp", "StrToIntOrZero(field)", "the timber data file"},
      {"timber/TimberSizeSelection.cpp", "TryEvaluate(e)", "an entry of the standard size lists (data)"},
  };
  return allowed;
}

struct Found {
  std::string file;
  int line;
  std::string text;
};

// The calls of a loose number reader in the member subsystems' sources that no entry allows.
std::vector<Found> LooseReads() {
  const std::regex reader(
      R"re(\b(Evaluate|TryEvaluate|StrToFloatLoose|DotStrToFloat|StrToIntOrZero|StrToIntLoose|StrToFloat|stod|stof|stoi|stol|atof|atoi|strtod|strtof|strtol)\s*\(|\.(toDouble|toFloat|toInt)\s*\()re");
  std::vector<Found> out;
  for (const char* subsystem : {"beam", "steel", "timber"}) {
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / subsystem)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string rel = fs::relative(entry.path(), SourceRoot()).generic_string();
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::size_t code = line.find_first_not_of(" \t");
        if (code != std::string::npos && line.compare(code, 2, "//") == 0) continue;
        if (!std::regex_search(line, reader)) continue;
        bool allowed = false;
        for (const Allowed& a : AllowedCalls())
          if (rel == a.file && line.find(a.text) != std::string::npos) allowed = true;
        if (!allowed) out.push_back({rel, n, line});
      }
    }
  }
  return out;
}

TEST(TypedFieldReaders, NoMemberReadsATypedFieldWithALooseReader) {
  ASSERT_TRUE(fs::is_directory(SourceRoot() / "beam")) << SourceRoot();
  for (const Found& f : LooseReads())
    ADD_FAILURE() << f.file << ":" << f.line << " reads a number with a loose reader: " << f.text
                  << "\n  read a typed field with ReadTypedValue (core/expr/TypedValue.h), or list the call here "
                     "with the reason it reads no typed field";
}

// Every listed call is still there: an entry whose call has gone would let the next one of
// its text through unseen.
TEST(TypedFieldReaders, EveryAllowedCallStillStands) {
  for (const Allowed& a : AllowedCalls()) {
    std::ifstream in(SourceRoot() / a.file);
    ASSERT_TRUE(in) << a.file;
    std::string line;
    bool seen = false;
    while (std::getline(in, line))
      if (line.find(a.text) != std::string::npos) seen = true;
    EXPECT_TRUE(seen) << a.file << ": \"" << a.text << "\" (" << a.why << ") is no longer there: drop the entry";
  }
}

}  // namespace
