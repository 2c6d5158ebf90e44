// A table of cases written in a test is walked so that every failing row is named: a
// failed ASSERT inside a plain loop over the table would end the whole test at its first
// failing row and hide the rest. Such a loop is found here in every test source; the rows
// are walked by txtest::EachRow (support/EachRow.h) or made cases of a parameterised test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "EachRow.h"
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

struct Finding {
  std::string where;
  std::string table;
};

// Where the parenthesis opening at `open` closes.
std::size_t ParenEnd(const std::string& code, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    if (code[i] == '(') ++depth;
    if (code[i] == ')' && --depth == 0) return i;
  }
  return code.size();
}

// Where an `else` that follows position `after` (blanks aside) ends, or npos when none follows.
std::size_t ElseAfter(const std::string& code, std::size_t after) {
  static const std::regex elseWord(R"(^\s*else\b)");
  std::smatch m;
  const std::string rest = code.substr(after, 64);
  if (!std::regex_search(rest, m, elseWord)) return std::string::npos;
  return after + static_cast<std::size_t>(m.length(0));
}

// The end of the statement starting at `from` that has no braces of its own around it: the
// `;` that closes it, or the end of its first block (an `if`, a nested loop), an `else`
// carrying it on.
std::size_t StatementEnd(const std::string& code, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (depth != 0 || (c != '{' && c != ';')) continue;
    const std::size_t end = c == '{' ? BlockEnd(code, i) : i;
    const std::size_t next = ElseAfter(code, end + 1);
    if (next == std::string::npos) return end;
    i = next - 1;
  }
  return code.size();
}

// The text with every lambda's body blanked out (an ASSERT or a return in a lambda ends only
// that lambda).
std::string WithoutLambdas(std::string body) {
  static const std::regex lambda(R"(\[[^\[\]]*\]\s*(\([^()]*\))?\s*(mutable\s*)?(->\s*[\w:<>]+\s*)?\{)");
  for (std::smatch m; std::regex_search(body, m, lambda);) {
    const std::size_t from = static_cast<std::size_t>(m.position(0));
    const std::size_t open = from + static_cast<std::size_t>(m.length(0)) - 1;
    const std::size_t close = BlockEnd(body, open);
    body.replace(from, close - from + 1, close - from + 1, ' ');
  }
  return body;
}

// Whether the loop body, lambdas aside, ends the test at a failing row (an ASSERT, FAIL, a
// skip), or reports a failure and then leaves the loop or the test (break, return, goto).
bool StopsAtAFailingRow(const std::string& body) {
  static const std::regex stops(R"(\b(ASSERT_\w+|FAIL|GTEST_FAIL|GTEST_FAIL_AT|GTEST_SKIP)\s*\()");
  static const std::regex reports(R"(\b(ADD_FAILURE\w*|EXPECT_\w+|GTEST_NONFATAL_FAILURE_)\s*\()");
  static const std::regex leaves(R"(\b(break|return|goto)\b)");
  const std::string code = WithoutLambdas(body);
  if (std::regex_search(code, stops)) return true;
  std::smatch report;
  if (!std::regex_search(code, report, reports)) return false;
  // A failure reported, then the loop or the test left: the rows after it go unchecked.
  const std::string after = code.substr(static_cast<std::size_t>(report.position(0)));
  return std::regex_search(after, leaves);
}

std::set<std::string> Identifiers(const std::string& text) {
  static const std::regex word(R"(\b[A-Za-z_]\w*\b)");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// The names a loop walks as rows: the range of a range-for, a table whose size the header
// reads, and a table the body indexes by a name the header holds (an index loop, braced or
// not, `for` or `while`).
std::set<std::string> WalkedNames(const std::string& header, const std::string& body) {
  std::set<std::string> names;
  static const std::regex range(R"([^:]:\s*([A-Za-z_]\w*)\s*$)");
  static const std::regex sized(R"(\b(?:size|end|begin|data)\s*\(\s*([A-Za-z_]\w*)\s*\)|\b([A-Za-z_]\w*)\s*\.\s*size\s*\()");
  std::smatch m;
  if (std::regex_search(header, m, range)) names.insert(m[1]);
  for (auto it = std::sregex_iterator(header.begin(), header.end(), sized); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  for (const std::string& v : Identifiers(header)) {
    const std::regex indexed(R"(\b([A-Za-z_]\w*)\s*(?:\[\s*)" + v + R"(\s*\]|\.at\s*\(\s*)" + v + R"(\s*\)))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), indexed); it != std::sregex_iterator(); ++it)
      names.insert((*it)[1]);
  }
  return names;
}

// Whether `name` is declared before `at` as a table written out: `name[] = {`, `name = {`
// or `name{` (a struct, class, enum or union of that name is a type, not a table).
bool DeclaredAsTable(const std::string& code, std::size_t at, const std::string& name) {
  const std::regex decl(R"((^|[^\w])(struct\s+|class\s+|enum\s+|union\s+)?)" + name +
                        R"(\s*(\[\s*\w*\s*\])?\s*(=\s*)?\{)");
  for (auto it = std::sregex_iterator(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), decl);
       it != std::sregex_iterator(); ++it)
    if (!(*it)[2].matched) return true;
  return false;
}

// Every loop (for or while, braced or not, over a range or by index) over a table written as
// a braced list in the same source whose body stops at the first failing row.
std::vector<Finding> LoopsThatStopAtTheFirstRow(const std::string& code, const std::string& name) {
  std::vector<Finding> found;
  static const std::regex loop(R"(\b(for|while)\s*\()");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), loop); it != std::sregex_iterator(); ++it) {
    const std::size_t at = static_cast<std::size_t>(it->position(0));
    const std::size_t open = at + static_cast<std::size_t>(it->length(0)) - 1;
    const std::size_t close = ParenEnd(code, open);
    if (close >= code.size()) continue;
    const std::string header = code.substr(open + 1, close - open - 1);
    std::size_t from = code.find_first_not_of(" \t\r\n", close + 1);
    if (from == std::string::npos) continue;
    const std::size_t end = code[from] == '{' ? BlockEnd(code, from) : StatementEnd(code, from);
    const std::string body = code.substr(from, std::min(end, code.size() - 1) - from + 1);
    if (!StopsAtAFailingRow(body)) continue;
    for (const std::string& table : WalkedNames(header, body)) {
      if (!DeclaredAsTable(code, at, table)) continue;
      const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
      found.push_back({name + ":" + std::to_string(line), table});
      break;
    }
  }
  return found;
}

TEST(CaseTables, ALoopThatStopsAtTheFirstFailingRowIsFound) {
  // The checker's own cases: each way of writing a loop that stops at a failing row, and
  // the loops it must leave. The table is declared before each loop.
  const std::string table = "struct Case { int n; };\nTEST(A, B) {\n  const Case cases[] = {{1}, {2}};\n";
  struct Loop {
    const char* what;
    const char* code;
    bool stops;
  };
  const Loop loops[] = {
      {"braced range-for with ASSERT", "for (const Case& c : cases) {\n  ASSERT_EQ(c.n, 1);\n}", true},
      {"braceless range-for with ASSERT", "for (const Case& c : cases) ASSERT_EQ(c.n, 1);", true},
      {"braceless if in a range-for", "for (const Case& c : cases)\n  if (c.n != 1) ASSERT_TRUE(false);", true},
      {"index loop with ASSERT", "for (std::size_t i = 0; i < std::size(cases); ++i) {\n  ASSERT_EQ(cases[i].n, 1);\n}",
       true},
      {"braceless index loop by a number", "for (int i = 0; i < 2; ++i) ASSERT_EQ(cases[i].n, 1);", true},
      {"while loop by index", "std::size_t k = 0;\nwhile (k < 2) {\n  ASSERT_EQ(cases[k].n, 1);\n  ++k;\n}", true},
      {"ADD_FAILURE then break", "for (const Case& c : cases) {\n  if (c.n != 1) {\n    ADD_FAILURE() << c.n;\n    break;\n  }\n}",
       true},
      {"EXPECT then return", "for (const Case& c : cases) {\n  EXPECT_EQ(c.n, 1);\n  if (c.n != 1) return;\n}", true},
      {"FAIL in a loop", "for (const Case& c : cases) {\n  if (c.n != 1) FAIL() << c.n;\n}", true},
      {"skip in a loop", "for (const Case& c : cases)\n  if (c.n == 0) GTEST_SKIP();", true},
      {"walked by EachRow", "txtest::EachRow(cases, [&](const Case& c) {\n  ASSERT_EQ(c.n, 1);\n});", false},
      {"ASSERT in a lambda of the loop",
       "for (const Case& c : cases) {\n  auto check = [&](int v) { ASSERT_EQ(v, 1); };\n  check(c.n);\n  EXPECT_EQ(c.n, 1);\n}",
       false},
      {"EXPECT only", "for (const Case& c : cases) EXPECT_EQ(c.n, 1);", false},
      {"break with no failure", "for (const Case& c : cases) {\n  if (c.n == 2) break;\n  EXPECT_EQ(c.n, 1);\n}", false},
      {"not a table", "for (const Item* i : project.Items()) {\n  ASSERT_NE(i, nullptr);\n}", false},
      {"a table picked at random, the loop by count",
       "for (int n = 0; n < 100; ++n) {\n  ASSERT_EQ(cases[Pick(n)].n, 1);\n}", false},
      {"a loop in a comment or a string",
       "// for (auto c : cases) { ASSERT_TRUE(x); }\nconst char* t = \"for (auto c : cases) { ASSERT_TRUE(1); }\";", false},
  };
  txtest::EachRow(loops, [&](const Loop& l) {
    SCOPED_TRACE(l.what);
    EXPECT_EQ(LoopsThatStopAtTheFirstRow(CodeOnly(table + l.code + "\n}\n"), "x").size(), l.stops ? 1u : 0u);
  });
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
                    << "\" stops at a failing row (an ASSERT, a FAIL, or a failure then a break or return), "
                       "hiding the rows after it: walk it with txtest::EachRow or make "
                       "the rows cases of a parameterised test";
  }
  EXPECT_GT(sources, 100u);
}

}  // namespace
