// The layers of the source tree: a subsystem includes only itself and the subsystems below
// it, its model files include no Qt, and only the application's own windows (shell/gui)
// may reach into every subsystem. A file that includes upwards is named with the include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path SourceRoot() {
  // TX_TEST_DATA_DIR is <root>/tests/core/layers/data
  return fs::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path().parent_path();
}

const std::map<std::string, std::set<std::string>>& Below() {
  static const std::map<std::string, std::set<std::string>> below = {
      {"platform", {"platform"}},
      {"core", {"core", "platform"}},
      {"sheets", {"sheets", "core", "platform"}},
      {"beam", {"beam", "sheets", "core", "platform"}},
      {"steel", {"steel", "beam", "sheets", "core", "platform"}},
      {"timber", {"timber", "beam", "sheets", "core", "platform"}},
      {"shell", {"shell", "core", "platform"}},
  };
  return below;
}

struct Violation {
  std::string file;
  std::string include;
};

std::vector<Violation> UpwardIncludes() {
  const std::regex project(R"re(^\s*#\s*include\s+"([a-z]+)/[^"]*")re");
  const std::regex qt(R"re(^\s*#\s*include\s+<Q[A-Za-z]*>)re");
  std::vector<Violation> out;
  for (const auto& [subsystem, allowed] : Below()) {
    const fs::path dir = SourceRoot() / subsystem;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string rel = fs::relative(entry.path(), SourceRoot()).generic_string();
      const bool gui = rel.find("/gui/") != std::string::npos;
      if (gui && subsystem == "shell") continue;  // the application itself
      std::ifstream in(entry.path());
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (std::regex_search(line, m, project) && Below().count(m[1]) && !allowed.count(m[1]))
          out.push_back({rel, line});
        else if (!gui && std::regex_search(line, qt))
          out.push_back({rel, line});
      }
    }
  }
  return out;
}

TEST(IncludeLayers, NoSubsystemIncludesALayerAboveItOrQtOutsideItsWindows) {
  ASSERT_TRUE(fs::is_directory(SourceRoot() / "core")) << SourceRoot();
  for (const Violation& v : UpwardIncludes()) ADD_FAILURE() << v.file << ": " << v.include;
}

}  // namespace
