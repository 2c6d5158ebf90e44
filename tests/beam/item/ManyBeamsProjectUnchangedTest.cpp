// End to end: a seeded project of 500 beams (ManyBeamsProject.h) opened, analysed and saved
// by project_probe gives the very sheets, design sheets, QA ini file and saved project that
// it gave when data/many_beams_results.txt was written. The file holds one line per output
// file: its name and the 64-bit FNV-1a digest of its bytes; the saved project's and the QA
// file's date and time stamps are left out. TX_WRITE_RESULTS=<folder> keeps the probe's output
// there, with a new digest file, so that two builds can be compared file by file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <initializer_list>
#include <string>
#include <vector>

#include "ManyBeamsProject.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

std::uint64_t Fnv1a(const std::string& s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string DigestText(std::uint64_t h) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// A file without its lines that begin with one of the stamps (the dates and times of the
// day it was written).
std::string WithoutStamps(const std::vector<std::string>& lines, std::initializer_list<const char*> stamps) {
  std::string kept;
  for (const std::string& line : lines) {
    bool stamp = false;
    for (const char* s : stamps) stamp = stamp || line.rfind(s, 0) == 0;
    if (!stamp) kept += line + "\n";
  }
  return kept;
}

TEST(ManyBeamsProjectUnchanged, SheetsQAFileAndSavedProjectAreThoseOfBefore) {
  const char* keep = std::getenv("TX_WRITE_RESULTS");
  const fs::path dir = keep != nullptr ? fs::path(keep) : txtest::MakeTempDir("manybeams");
  fs::create_directories(dir);
  const fs::path project = dir / "ManyBeams.txv";
  txtest::WriteProject(project, txtest::ManyBeamsProject(500));
  const fs::path out = dir / "out";
  ASSERT_EQ(txtest::RunProbe(project, out), 0) << txtest::ReadText(fs::path(out.string() + ".stderr"));

  std::map<std::string, std::string> got;
  for (const auto& e : fs::directory_iterator(out)) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".pvb") continue;  // the XML export is not among the recorded files
    std::string bytes;
    if (name == "ManyBeams.txv")
      bytes = WithoutStamps(txtest::ProjectLines(e.path()), {"\u00FA Torvex 7 project file created", "\u00E0", "\u00E1"});
    else if (e.path().extension() == ".ini")
      bytes = WithoutStamps(txp::SplitTextLines(txtest::ReadText(e.path())), {"FileDate=", "FileTime="});
    else
      bytes = txtest::ReadText(e.path());
    got[name] = DigestText(Fnv1a(bytes));
  }
  if (keep != nullptr) {
    std::ofstream f(dir / "many_beams_results.txt", std::ios::binary);
    for (const auto& [name, digest] : got) f << name << '\t' << digest << '\n';
  }

  std::map<std::string, std::string> expected;
  std::ifstream in(std::string(TX_TEST_DATA_DIR) + "/many_beams_results.txt");
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) expected[line.substr(0, tab)] = line.substr(tab + 1);
  }
  // Every sheet of the 500 items, the steel and timber sheets, the QA file and the project.
  ASSERT_GT(expected.size(), 500u);
  EXPECT_EQ(got.size(), expected.size());
  for (const auto& [name, digest] : expected) EXPECT_EQ(got[name], digest) << name;
}

}  // namespace
