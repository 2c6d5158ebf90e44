// The help pages shipped in data/help: every help context number the program's windows use
// has its page, every link of every page leads to a file of the folder, and no page runs a
// script or fetches anything from the network. The program's sources are read as they stand,
// so a new help context without its page fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// TX_TEST_DATA_DIR is <top>/tests/shell/data.
fs::path TopFolder() { return fs::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path(); }
fs::path HelpFolder() { return TopFolder() / "data" / "help"; }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Help context numbers run from 100001 to 100099; nothing else in the program is written so.
std::set<int> HelpContextsInSources() {
  static const std::regex number(R"(\b1000(0[1-9]|[1-9][0-9])\b)");
  std::set<int> found;
  for (const char* folder : {"platform", "core", "shell", "sheets", "beam", "steel", "timber"}) {
    for (const auto& entry : fs::recursive_directory_iterator(TopFolder() / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string text = ReadAll(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        found.insert(std::stoi(it->str()));
    }
  }
  return found;
}

std::vector<fs::path> Pages() {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(HelpFolder()))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  return pages;
}

// The targets of href and src attributes, as written.
std::vector<std::string> LinkTargets(const std::string& page) {
  static const std::regex attribute(R"re(\b(href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
  std::vector<std::string> targets;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), attribute); it != std::sregex_iterator(); ++it)
    targets.push_back((*it)[2].str());
  return targets;
}

}  // namespace

TEST(HelpPages, EveryHelpContextOfTheProgramHasItsPage) {
  const std::set<int> contexts = HelpContextsInSources();
  // The reading of the sources works: the beam dialog's and the project manager's topics are among them.
  ASSERT_TRUE(contexts.count(100020) == 1 && contexts.count(100011) == 1) << "help contexts not found in the sources";
  for (int context : contexts) {
    const fs::path page = HelpFolder() / (std::to_string(context) + ".html");
    EXPECT_TRUE(fs::is_regular_file(page)) << "no help page for topic " << context;
  }
  // Each topic is reachable from the index that Help > Search opens.
  const std::string index = ReadAll(HelpFolder() / "index.html");
  for (int context : contexts)
    EXPECT_NE(index.find("href=\"" + std::to_string(context) + ".html\""), std::string::npos)
        << "index.html does not list topic " << context;
}

TEST(HelpPages, EveryLinkLeadsToAFileOfTheHelpFolder) {
  const std::vector<fs::path> pages = Pages();
  ASSERT_FALSE(pages.empty());
  for (const char* needed : {"contents.html", "index.html", "style.css"})
    EXPECT_TRUE(fs::is_regular_file(HelpFolder() / needed)) << needed;
  for (const fs::path& page : pages) {
    SCOPED_TRACE(page.filename().string());
    const std::vector<std::string> targets = LinkTargets(ReadAll(page));
    EXPECT_FALSE(targets.empty());
    for (std::string target : targets) {
      target = target.substr(0, target.find('#'));
      ASSERT_FALSE(target.empty());
      // A plain file name of the folder: no scheme, no folder, no way out of it.
      EXPECT_EQ(target.find_first_of(":/\\"), std::string::npos) << target;
      EXPECT_TRUE(fs::is_regular_file(HelpFolder() / target)) << target;
    }
  }
}

TEST(HelpPages, NoPageRunsAScriptOrReachesTheNetwork) {
  std::vector<fs::path> files = Pages();
  files.push_back(HelpFolder() / "style.css");
  files.push_back(TopFolder() / "data" / "TXREADME.HTM");
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    ASSERT_TRUE(fs::is_regular_file(file));
    const std::string text = Lower(ReadAll(file));
    for (const char* banned : {"<script", "javascript:", "http:", "https:", "ftp:", "//", "@import", "url(", "<iframe",
                               "<object", "<embed"})
      EXPECT_EQ(text.find(banned), std::string::npos) << banned;
    // No event handler attributes (onclick=, onload= ...).
    static const std::regex handler(R"(<[^>]*\son[a-z]+\s*=)");
    EXPECT_FALSE(std::regex_search(text, handler));
  }
}
