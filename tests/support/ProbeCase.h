#pragma once
// One-item projects opened by project_probe as the program opens them, for the end-to-end
// tables of members at the edges of their input: the project's lines, where the probe's
// texts are looked for, and the run that checks the sheets, the QA file, the XML export and
// the saved project, then opens the saved project again, which must give the very same
// sheets (what the first open shows is what gets printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ProbeRun.h"
#include "ReopenedSheets.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"

namespace txtest::probecase {

namespace fs = std::filesystem;


// Where an expected text is looked for: a file the probe writes, "qa" for the QA ini file,
// "saved" for the project saved again (decoded) or "box" for the probe's report of boxes.
using TWhere = const char*;
struct TExpect {
  TWhere where;
  std::string text;
};

struct TCase {
  const char* name;
  bool deadLive;
  std::vector<std::string> item;    // the item's lines
  std::vector<TExpect> present;     // texts that must be there
  std::vector<TExpect> absent;      // texts that must not be there
};

inline std::vector<std::string> Project(const TCase& c) {
  std::vector<std::string> lines = {"\u00F7 Torvex 7 project file created 14 Dec 2026 063129 by  [TX4.4]",
                                    "{Version 7.02}",
                                    "",
                                    "{PROJECT DATA}",
                                    "",
                                    std::string("jl [load entry]=") + (c.deadLive ? "dead/live" : "total"),
                                    "",
                                    "{ITEM DATA [1 items] }",
                                    ""};
  lines.insert(lines.end(), c.item.begin(), c.item.end());
  lines.push_back("");
  lines.push_back("- END OF FILE -");
  return lines;
}

struct TRun {
  fs::path out;
  std::string box;  // the probe's report: every box shown while reading
};

inline TRun Probe(const fs::path& project, const fs::path& out) {
  RunProbe(project, out);
  return {out, ReadText(fs::path(out.string() + ".stderr"))};
}

// "qa:" + key: the QA ini line of that key alone, without its key, ending in "\n" (so that
// a text ending in "\n" must end the line).
inline std::string QALine(const std::string& qa, const std::string& key) {
  const std::size_t at = qa.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size();
  const std::size_t end = qa.find_first_of("\r\n", from);
  return qa.substr(from, end == std::string::npos ? std::string::npos : end - from) + "\n";
}

inline std::string Where(const TRun& r, const std::string& where) {
  if (where == "box") return r.box;
  if (where.rfind("qa:", 0) == 0) return QALine(Where(r, "qa"), where.substr(3));
  if (where == "saved") return txp::DecodeWin1252(ReadText(r.out / "Edge.txv"));
  if (where == "qa") {
    for (const auto& e : fs::directory_iterator(r.out))
      if (e.path().extension() == ".ini") return ReadText(e.path());
    return {};
  }
  return ReadText(r.out / where);
}

// The sheets the probe wrote: every item file, by name.
inline std::vector<std::pair<std::string, std::string>> Sheets(const fs::path& out) {
  std::vector<std::pair<std::string, std::string>> sheets;
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == ".txt") sheets.emplace_back(e.path().filename().string(), ReadText(e.path()));
  std::sort(sheets.begin(), sheets.end());
  return sheets;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The texts of the boxes and dialogs the probe reported while it read a project.
inline std::vector<std::string> ShownTexts(const std::string& report) {
  std::vector<std::string> shown;
  const std::string box = "project_probe: Box: ", dialog = "project_probe: Dialog: ";
  for (const std::string& line : SplitLines(report)) {
    if (line.rfind(box, 0) == 0) {
      // "instruction | content | footer | expanded": the content is the message.
      const std::string rest = line.substr(box.size());
      const auto a = rest.find(" | ");
      if (a == std::string::npos) continue;
      const auto b = rest.find(" | ", a + 3);
      shown.push_back(rest.substr(a + 3, b == std::string::npos ? std::string::npos : b - a - 3));
    } else if (line.rfind(dialog, 0) == 0) {
      shown.push_back(line.substr(dialog.size()));
    }
  }
  return shown;
}

// The project the probe saved after its first open, opened again: the same sheets, line
// for line, but for a warning about what the first reading changed, which only the first
// open may show. first: the folder of the first open; name: the project file's name.
// Returns the second run.
inline TRun ExpectSameSheetsAfterReopen(const fs::path& first, const std::string& name, const fs::path& dir) {
  const fs::path again = dir / "again";
  fs::create_directories(again);
  fs::copy_file(first / name, again / name, fs::copy_options::overwrite_existing);
  const TRun second = Probe(again / name, again / "out");
  const std::vector<std::string> warnings = ShownTexts(ReadText(fs::path(first.string() + ".stderr")));
  const auto before = Sheets(first);
  const auto after = Sheets(second.out);
  EXPECT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    EXPECT_EQ(before[i].first, after[i].first);
    const txtest::TSheetDifference d =
        txtest::CompareReopenedSheets(SplitLines(before[i].second), SplitLines(after[i].second), warnings);
    EXPECT_TRUE(d.same) << before[i].first << " line " << d.line << "\n first: " << d.first << "\n again: " << d.again;
  }
  return second;
}

// reopened: texts that must be there after the project is saved and opened again.
inline void RunCase(const TCase& c, const std::vector<TExpect>& reopened = {}) {
  SCOPED_TRACE(c.name);
  const fs::path dir = txtest::MakeTempDir("edge");
  WriteProject(dir / "Edge.txv", Project(c));
  const TRun first = Probe(dir / "Edge.txv", dir / "first");
  for (const TExpect& e : c.present)
    EXPECT_TRUE(Has(Where(first, e.where), e.text)) << e.where << ": " << e.text << "\n" << Where(first, e.where);
  for (const TExpect& e : c.absent)
    EXPECT_FALSE(Has(Where(first, e.where), e.text)) << e.where << ": " << e.text << "\n" << Where(first, e.where);

  // Saved and opened again: the same sheets, line for line.
  const TRun second = ExpectSameSheetsAfterReopen(first.out, "Edge.txv", dir);
  for (const TExpect& e : reopened)
    EXPECT_TRUE(Has(Where(second, e.where), e.text)) << "reopened " << e.where << ": " << e.text << "\n"
                                                     << Where(second, e.where);
}

// The timber lines of a member: width, depth, E, grade and service class, then the rest as
// the program writes them.
inline std::vector<std::string> TimberLines(const std::string& width, const std::string& depth, const std::string& grade,
                                     int gradeNo, bool wet, int members) {
  return {"tb [width]=" + width,
          "td [depth]=" + depth,
          "te [E-value]=0",
          "tg [grade number]=" + std::to_string(gradeNo),
          "tn [grade]=" + grade,
          "tl [span max def]=0.003L",
          "tm1 [cant max def]=0.006L",
          "tm2 [cant max def]=0.006L",
          "tk [k3 value]=1.00",
          "tllclass [psi]=A",
          std::string("tw [wet]=") + (wet ? "1" : "0"),
          "tq [details]=1",
          "t\u00F0 [number of members]=" + std::to_string(members),
          "t? [flag %]=99"};
}

inline std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

inline std::vector<std::string> BeamHead(const std::string& kind, const std::string& span) {
  return {"Item 1=" + kind + ": Edge", "lz", "l# [Unique ID]=3001", "lj [location]=Edge", "L: [span]=" + span, ""};
}

inline std::vector<std::string> UDL(int n, char dur, const std::string& w, const std::string& from = "",
                             const std::string& thru = "") {
  const std::string k = "ld" + std::to_string(n);
  std::vector<std::string> l = {k + (from.empty() ? "U" : "R") + dur + " [new load]", k + "de [load desc]=load " + std::to_string(n),
                                k + "w1 [load]=" + w};
  if (!from.empty()) {
    l.push_back(k + "x1 [from]=" + from);
    l.push_back(k + "x2 [to]=" + thru);
  }
  return l;
}

inline std::vector<std::string> PointLoad(int n, char dur, const std::string& w, const std::string& at) {
  const std::string k = "ld" + std::to_string(n);
  return {k + "P" + dur + " [new load]", k + "de [load desc]=load " + std::to_string(n), k + "w1 [load]=" + w,
          k + "x1 [start pos]=" + at};
}

inline const std::vector<std::string> kBeamTail = {"lg [options]=", ""};
inline const std::vector<std::string> kRecalc = {"", "lp [print ops]=4", "lv [recalculate]"};

}  // namespace txtest::probecase
