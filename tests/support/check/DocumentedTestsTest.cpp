// The design notes and the README name the tests that hold each rule (`Suite.Name`,
// `Suite.*`, `Prefix/Suite.*`): every test so named is one the tests define, so a reader
// who runs it runs the rule's check, and a test renamed or removed takes its mention along.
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

// The test names a document mentions in backquotes: a suite in CamelCase (a lower-case
// letter in it, so "TXREADME.HTM" is a file), then a CamelCase test or "*".
std::set<std::string> MentionedTests(const std::string& text) {
  static const std::regex mention(R"(`(?:\w+/)?([A-Z]\w*[a-z]\w*)\.([A-Z]\w*|\*)`)");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mention); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1].str() + "." + (*it)[2].str());
  return names;
}

TEST(DocumentedTests, TheMentionFinderReadsEachForm) {
  EXPECT_EQ(MentionedTests("`LoadFold.*` and `WrapRowsGrowth.MeasuringGrows`, `LoadTables/ItemLoadTableRoundTrip.*`; "
                           "`Job.txv`, `TXREADME.HTM`, `core/model`"),
            (std::set<std::string>{"ItemLoadTableRoundTrip.*", "LoadFold.*", "WrapRowsGrowth.MeasuringGrows"}));
}

TEST(DocumentedTests, EveryTestTheDocumentsNameExists) {
  const std::set<std::string> defined = DefinedTests();
  ASSERT_GT(defined.size(), 500u) << "the tests' sources were not read";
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
