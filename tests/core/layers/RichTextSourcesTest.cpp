// Qt's rich-text document reads any file, device or pipe that HTML given to it names as a
// picture or style sheet. HTML from a project therefore becomes a document only through
// the page document (sheets/gui/HtmlPageDocument.h), which fetches nothing a page names. A
// source file that gives HTML to Qt anywhere else is named here, unless it is one of the
// windows that show only the program's own markup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path SourceRoot() {
  return fs::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path().parent_path();
}

TEST(RichTextSources, HtmlBecomesADocumentOnlyThroughThePageDocument) {
  const std::set<std::string> allowed = {
      "sheets/gui/HtmlPageDocument.cpp",  // the page document itself
      "sheets/gui/HtmlPageViewer.cpp",    // its browser shows the page document
      "sheets/gui/HtmlPageTrial.cpp",     // the page program lays a page document out
      "shell/gui/AboutBox.cpp",           // the program's own About text
      "shell/gui/CatalogueWindow.cpp",    // the catalogue, every name in it escaped
      "shell/gui/CatalogueWindow.h",
  };
  const std::regex gives(
      R"re(setHtml\s*\(|insertHtml\s*\(|fromHtml\s*\(|new\s+QTextBrowser|:\s*(public\s+)?QTextBrowser\b|new\s+QTextDocument|\bQTextDocument\s+[a-z_]\w*\s*[;({]|setSource\s*\()re");
  std::vector<std::string> found;
  for (const char* top : {"core", "sheets", "shell", "beam", "steel", "timber", "platform"}) {
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / top)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string rel = fs::relative(entry.path(), SourceRoot()).generic_string();
      if (allowed.count(rel)) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n)
        if (std::regex_search(line, gives)) found.push_back(rel + ":" + std::to_string(n) + ": " + line);
    }
  }
  std::string list;
  for (const std::string& f : found) list += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "HTML reaches Qt's document outside the page document:" << list;
}

}  // namespace
