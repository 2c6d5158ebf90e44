// A table of cases written in a test is walked so that every failing row is named: a
// failed ASSERT inside a plain loop over the table would end the whole test at its first
// failing row and hide the rest. Such a loop is found here in every test source; the rows
// are walked by txtest::EachRow (support/EachRow.h) or made cases of a parameterised test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

fs::path TestsRoot() { return fs::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path(); }

// The text with comments and the insides of string and character literals blanked out, so
// braces and words in them are not read as code. Line breaks stay where they were.
std::string CodeOnly(const std::string& s) {
  std::string out = s;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') out[i++] = ' ';
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = s.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
      for (; i < stop; ++i)
        if (s[i] != '\n') out[i] = ' ';
      --i;
    } else if (s.compare(i, 2, "R\"") == 0) {
      const std::size_t open = s.find('(', i);
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      const std::size_t stop = end == std::string::npos ? s.size() : end + close.size();
      for (i += 2; i < stop - 1; ++i)
        if (s[i] != '\n') out[i] = ' ';
    } else if (s[i] == '"' || (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
      const char q = s[i];
      for (++i; i < s.size() && s[i] != q; ++i) {
        if (s[i] == '\\') out[i++] = ' ';
        if (i < s.size() && s[i] != '\n') out[i] = ' ';
      }
    }
  }
  return out;
}

// Where the block opening at `open` closes.
std::size_t BlockEnd(const std::string& code, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == '{') ++depth;
    if (code[i] == '}' && --depth == 0) return i;
  }
  return code.size();
}

// Whether the text holds an ASSERT that is not inside a lambda of its own (an ASSERT in a
// lambda ends only that lambda).
bool AssertOutsideLambdas(const std::string& body) {
  static const std::regex lambda(R"(\[[^\[\]]*\]\s*\([^()]*\)\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{)");
  std::string rest = body;
  for (std::smatch m; std::regex_search(rest, m, lambda);) {
    const std::size_t open = static_cast<std::size_t>(m.position(0) + m.length(0) - 1);
    const std::size_t close = BlockEnd(rest, open);
    rest.replace(open, close - open + 1, close - open + 1, ' ');
  }
  return std::regex_search(rest, std::regex(R"(\bASSERT_\w+\s*\()"));
}

struct Finding {
  std::string where;
  std::string table;
};

// Every range-for over a table written as a braced list in the same source whose body
// ASSERTs outside a lambda.
std::vector<Finding> LoopsThatStopAtTheFirstRow(const std::string& code, const std::string& name) {
  std::vector<Finding> found;
  static const std::regex loop(R"(\bfor\s*\([^;{}()]*:\s*(\w+)\s*\)\s*\{)");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), loop); it != std::sregex_iterator(); ++it) {
    const std::string table = (*it)[1];
    const std::size_t at = static_cast<std::size_t>(it->position(0));
    // The table: declared before the loop as `table[] = {`, `table = {` or `table{`.
    const std::regex decl("\\b" + table + R"(\s*(\[\s*\w*\s*\])?\s*(=\s*)?\{)");
    if (!std::regex_search(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), decl)) continue;
    const std::size_t open = at + static_cast<std::size_t>(it->length(0)) - 1;
    const std::size_t close = BlockEnd(code, open);
    if (!AssertOutsideLambdas(code.substr(open, close - open + 1))) continue;
    const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    found.push_back({name + ":" + std::to_string(line), table});
  }
  return found;
}

TEST(CaseTables, ALoopThatStopsAtTheFirstFailingRowIsFound) {
  // The checker's own cases: what it must find, and what it must leave.
  const std::string stops = R"(TEST(A, B) {
  const Case cases[] = {{1}, {2}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.n, 1);
  }
})";
  const std::string walked = R"(TEST(A, B) {
  const Case cases[] = {{1}, {2}};
  txtest::EachRow(cases, [&](const Case& c) {
    ASSERT_EQ(c.n, 1);
  });
  for (const Case& c : cases) {
    auto check = [&](int v) { ASSERT_EQ(v, 1); };
    check(c.n);
    EXPECT_EQ(c.n, 1);
  }
})";
  const std::string notATable = R"(TEST(A, B) {
  for (const Item* i : project.Items()) {
    ASSERT_NE(i, nullptr);
  }
})";
  EXPECT_EQ(LoopsThatStopAtTheFirstRow(CodeOnly(stops), "x").size(), 1u);
  EXPECT_TRUE(LoopsThatStopAtTheFirstRow(CodeOnly(walked), "x").empty());
  EXPECT_TRUE(LoopsThatStopAtTheFirstRow(CodeOnly(notATable), "x").empty());
  // A comment or a string that looks like a loop is not one.
  EXPECT_TRUE(LoopsThatStopAtTheFirstRow(CodeOnly("// for (auto c : cases) { ASSERT_TRUE(x); }\n"
                                                  "const char* t = \"cases{ for (auto c : cases) { ASSERT_TRUE(1); }\";"),
                                         "x")
                  .empty());
}

TEST(CaseTables, EveryTableInTheTestsNamesEveryFailingRow) {
  const fs::path root = TestsRoot();
  ASSERT_TRUE(fs::exists(root / "CMakeLists.txt")) << root;
  std::size_t sources = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++sources;
    const std::string rel = fs::relative(entry.path(), root).string();
    for (const Finding& f : LoopsThatStopAtTheFirstRow(CodeOnly(txtest::ReadFileBytes(entry.path())), rel))
      ADD_FAILURE() << f.where << ": the loop over \"" << f.table
                    << "\" ASSERTs, so its first failing row hides the rest: walk it with txtest::EachRow or make "
                       "the rows cases of a parameterised test";
  }
  EXPECT_GT(sources, 100u);
}

}  // namespace
