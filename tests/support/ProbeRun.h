#pragma once
// Running project_probe on a project file and reading what it wrote, for the end-to-end
// tests of every item kind.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

namespace txtest {

// A file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A project file's lines (Windows-1252 on disk).
inline std::vector<std::string> ProjectLines(const std::filesystem::path& p) {
  return txp::SplitTextLines(txp::DecodeWin1252(ReadText(p)));
}

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of a sheet file but those that hold note; held: how many did.
inline std::vector<std::string> LinesWithout(const std::string& text, const std::string& note, int& held) {
  std::vector<std::string> kept;
  held = 0;
  for (const std::string& line : txp::SplitTextLines(text)) {
    if (Has(line, note))
      ++held;
    else
      kept.push_back(line);
  }
  return kept;
}

// Runs project_probe on project, writing beside out (its errors go to out + ".stderr");
// the probe's exit status. options go before the project (such as "--pdf").
inline int RunProbe(const std::filesystem::path& project, const std::filesystem::path& out,
                    const std::string& options = "") {
  const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen \"") + TX_PROJECT_PROBE + "\" " + options + " \"" +
                          project.string() + "\" \"" + out.string() + "\" 2> \"" + (out.string() + ".stderr") + "\"";
  return std::system(cmd.c_str());
}

// The opening lines of a project file down to the load-entry line ("total" or "dead/live")
// and the blank line after it; the items follow.
inline std::vector<std::string> ProjectHeader(const std::string& loadEntry) {
  return {"\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
          "{Version 7.02}",
          "",
          "\u00e0  [project started]=1 Dec 2026 by TX",
          "\u00e1  [last saved]=1 Dec 2026 by TX",
          "",
          "jl [load entry]=" + loadEntry,
          ""};
}

// Writes a project file of the given lines.
inline void WriteProject(const std::filesystem::path& p, const std::vector<std::string>& lines) {
  std::ofstream f(p, std::ios::binary);
  f << txp::EncodeWin1252(txp::JoinTextLines(lines));
}

}  // namespace txtest
