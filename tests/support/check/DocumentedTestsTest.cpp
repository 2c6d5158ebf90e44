// The design notes and the README name the tests that hold each rule (`Suite.Name`,
// `Suite.*`, `Prefix/Suite.*`, and the tests ctest runs that are no GoogleTest case, such as
// `function_length.no_function_over_150_lines`): every test so named is one the tests
// define, so a reader who runs it runs the rule's check, and a test renamed or removed takes
// its mention along.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

fs::path TreeRoot() { return fs::path(TX_SOURCE_DIR); }

// "Suite.Name" of every test the tests define, and "Suite.*" for every suite.
std::set<std::string> DefinedTests() {
  static const std::regex test(R"(\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\))");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(TreeRoot() / "tests")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string text = txtest::ReadFileBytes(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), test); it != std::sregex_iterator(); ++it) {
      names.insert((*it)[1].str() + "." + (*it)[2].str());
      names.insert((*it)[1].str() + ".*");
    }
  }
  return names;
}

// The names of the tests ctest runs that the build's test files register by name (the
// GoogleTest cases are found when ctest runs, from the sources above): every
// "add_test([=[name]=] ..." of every CTestTestfile.cmake in the build.
std::set<std::string> RegisteredCtestNames() {
  static const std::regex added(R"(add_test\(\[=\[([^\]]+)\]=\])");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TX_BUILD_DIR))) {
    if (!entry.is_regular_file() || entry.path().filename() != "CTestTestfile.cmake") continue;
    const std::string text = txtest::ReadFileBytes(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), added); it != std::sregex_iterator(); ++it)
      names.insert((*it)[1].str());
  }
  return names;
}

// The test names a document mentions in backquotes: a suite in CamelCase (a lower-case
// letter in it, so "TXREADME.HTM" is a file), then a CamelCase test or "*"; or a ctest name,
// lower case with a point and an underscore ("tx_core.a" aside: a name whose last part is of
// three letters or fewer is a file's).
std::set<std::string> MentionedTests(const std::string& text) {
  static const std::regex mention(R"(`(?:\w+/)?([A-Z]\w*[a-z]\w*)\.([A-Z]\w*|\*)`)");
  static const std::regex ctestName(R"(`([a-z][a-z0-9_]*(?:\.[A-Za-z0-9_]+)+)`)");
  static const std::regex fileName(R"(\.[a-z]{1,3}$)");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mention); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1].str() + "." + (*it)[2].str());
  for (auto it = std::sregex_iterator(text.begin(), text.end(), ctestName); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    if (name.find('_') != std::string::npos && !std::regex_search(name, fileName)) names.insert(name);
  }
  return names;
}

TEST(DocumentedTests, TheMentionFinderReadsEachForm) {
  EXPECT_EQ(MentionedTests("`LoadFold.*` and `WrapRowsGrowth.MeasuringGrows`, `LoadTables/ItemLoadTableRoundTrip.*`; "
                           "`function_length.no_function_over_150_lines` (ctest), `desktop_locale.de_DE.tests_core_text`; "
                           "`Job.txv`, `TXREADME.HTM`, `core/model`, `tx_core.a`, `design.md`, `tx_platform`"),
            (std::set<std::string>{"ItemLoadTableRoundTrip.*", "LoadFold.*", "WrapRowsGrowth.MeasuringGrows",
                                   "desktop_locale.de_DE.tests_core_text", "function_length.no_function_over_150_lines"}));
}

TEST(DocumentedTests, EveryTestTheDocumentsNameExists) {
  std::set<std::string> defined = DefinedTests();
  ASSERT_GT(defined.size(), 500u) << "the tests' sources were not read";
  const std::set<std::string> registered = RegisteredCtestNames();
  ASSERT_GT(registered.size(), 3u) << "the build's test files were not read";
  defined.insert(registered.begin(), registered.end());
  for (const char* doc : {"docs/design.md", "README.md"}) {
    const std::set<std::string> named = MentionedTests(txtest::ReadFileBytes(TreeRoot() / doc));
    if (std::string(doc) == "docs/design.md") {
      EXPECT_GT(named.size(), 10u) << "no test named in " << doc;
    }
    for (const std::string& name : named)
      EXPECT_TRUE(defined.count(name)) << doc << " names the test " << name << ", which the tests do not define";
  }
}

}  // namespace
