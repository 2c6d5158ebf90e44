// What the user types is kept as typed, whatever the desktop's number form. The sample
// project, every item kind in it, is given a decimal part in every number it holds (and a
// decimal value in the typed fields it leaves empty: offsets, live loads, moments) and saved
// once, so that the fields that hold whole numbers have them again; read on a desktop with
// a decimal comma every typed text stands in memory as the user there types it ("97,5"). Saved there, the project must be the project saved on a desktop
// with a decimal point, line for line, and work out to the same QA values; the comma
// desktop's file read on the point desktop, and back, must save the same again. A writer
// that puts a typed text in the desktop's form ("97,5") into the file, or a reader that
// does not take the file's "." back into the user's form, makes the two differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/text/TextLines.h"

namespace fs = std::filesystem;
using txtest::ProjectLines;
using txtest::ReadText;
using txtest::RunProbe;

namespace {

// The typed fields the sample leaves empty, by the start of their key.
const char* const kEmptyTypedKeys[] = {"tlo [", "tll [", "tmx[", "tmy[", "ampx [", "ampy [", "alo [", "all ["};

// The sample with a decimal part in every number a line holds as its value ("100" becomes
// "100.25", "3.000" becomes "3.025") and 1.75 in the typed fields it leaves empty.
std::vector<std::string> WithDecimals(const std::vector<std::string>& lines) {
  static const std::regex number(R"(^(-?\d+)(\.(\d+))?$)");
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || line.empty() || line[0] == '{') {
      out.push_back(line);
      continue;
    }
    const std::string key = line.substr(0, eq + 1);
    const std::string value = line.substr(eq + 1);
    std::smatch m;
    if (value.empty()) {
      bool typed = false;
      for (const char* k : kEmptyTypedKeys) typed = typed || key.rfind(k, 0) == 0;
      out.push_back(typed ? key + "1.75" : line);
    } else if (std::regex_match(value, m, number)) {
      out.push_back(key + m[1].str() + "." + (m[3].matched ? m[3].str().substr(0, 1) : std::string()) + "25");
    } else {
      out.push_back(line);
    }
  }
  return out;
}

// The lines of a saved project but its stamps (the comment lines of the project list, with
// their spans, are written with a decimal point too: "[4.025 m.]" on either desktop).
std::vector<std::string> Saved(const fs::path& file) {
  std::vector<std::string> lines;
  for (const std::string& l : ProjectLines(file))
    if (l.rfind("\u00e1", 0) != 0 && l.rfind("\u00f7", 0) != 0 && l.rfind("\u00fa", 0) != 0) lines.push_back(l);
  return lines;
}

// The values of the QA file but its date and time (the items' descriptions, the project
// list's lines, included).
std::string QaOf(const fs::path& folder) {
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".ini") {
      std::string kept;
      for (const std::string& l : txp::SplitTextLines(ReadText(e.path())))
        if (l.rfind("FileTime=", 0) != 0 && l.rfind("FileDate=", 0) != 0) kept += l + "\n";
      return kept;
    }
  return {};
}

void ExpectSameLines(const std::vector<std::string>& expected, const std::vector<std::string>& got,
                     const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << what << ", line " << i + 1;
}

// The project of folder/Typed.txv opened on a desktop (options "" or "--comma-desktop") and
// saved into out; the file saved.
fs::path OpenAndSave(const fs::path& project, const fs::path& out, const std::string& options) {
  RunProbe(project, out, options);
  const fs::path saved = out / "Typed.txv";
  EXPECT_TRUE(fs::exists(saved)) << ReadText(out.string() + ".stderr");
  return saved;
}

// A copy of file in a folder of its own beside the sample's sketch.
fs::path Alone(const fs::path& file, const fs::path& folder) {
  fs::create_directories(folder);
  fs::copy_file(file, folder / "Typed.txv");
  fs::copy_file(fs::path(TX_SOURCE_DIR) / "data" / "SampleSketch.txt", folder / "SampleSketch.txt");
  return folder / "Typed.txv";
}

}  // namespace

TEST(TypedNumbersDesktopRoundTrip, ADecimalCommaDesktopSavesAndReadsWhatAPointDesktopDoes) {
  const fs::path dir = txtest::MakeTempDir("typed_desktops");
  fs::create_directories(dir / "given");
  txtest::WriteProject(dir / "given" / "Typed.txv",
                       WithDecimals(ProjectLines(fs::path(TX_SOURCE_DIR) / "data" / "Sample.txv")));
  // Saved once as the program saves it: a whole-number field (an id, a count, a grade) gives
  // its decimal part up, a typed one keeps it. That file is what both desktops read.
  const fs::path typed = OpenAndSave(Alone(dir / "given" / "Typed.txv", dir / "in"), dir / "typed", "");
  const std::vector<std::string> lines = Saved(typed);
  int decimals = 0;
  for (const std::string& l : lines) decimals += l.find("25") != std::string::npos && l.find('.') != std::string::npos;
  ASSERT_GT(decimals, 20) << "the sample's typed fields were not given decimal parts";

  const fs::path point = OpenAndSave(Alone(typed, dir / "p"), dir / "point", "");
  const fs::path comma = OpenAndSave(Alone(typed, dir / "c"), dir / "comma", "--comma-desktop");
  const std::vector<std::string> expected = Saved(point);
  ExpectSameLines(expected, Saved(comma), "saved on the comma desktop");
  EXPECT_EQ(QaOf(dir / "comma"), QaOf(dir / "point"));

  // The comma desktop's file on the point desktop, and that one's back on a comma desktop.
  const fs::path again = OpenAndSave(Alone(comma, dir / "a"), dir / "again_point", "");
  ExpectSameLines(expected, Saved(again), "read back on the point desktop");
  EXPECT_EQ(QaOf(dir / "again_point"), QaOf(dir / "point"));
  OpenAndSave(Alone(again, dir / "b"), dir / "back_comma", "--comma-desktop");
  ExpectSameLines(expected, Saved(dir / "back_comma" / "Typed.txv"), "read back on the comma desktop");
  EXPECT_EQ(QaOf(dir / "back_comma"), QaOf(dir / "point"));
}
