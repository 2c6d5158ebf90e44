// A text the user typed (every field named ...XP: loads, positions, offsets, effective
// lengths, moments, sizes) is written to files as typed, by TypedToFile: LocalToDotNumber
// also drops the thousands separators, which turned a refused "12,5" into 125 once saved.
// This check goes over the sources and fails on the next typed text given to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/text/TextHelpers.h"

namespace fs = std::filesystem;

TEST(TypedTextsWrittenAsTyped, NoTypedTextGoesThroughLocalToDotNumber) {
  const std::regex typed(R"(LocalToDotNumber\([^;]*XP)");
  int files = 0;
  for (const char* folder : {"beam", "core", "shell", "sheets", "steel", "timber"}) {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(TX_SOURCE_DIR) / folder)) {
      if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
      ++files;
      std::ifstream in(e.path());
      std::string line;
      int n = 0;
      while (std::getline(in, line)) {
        ++n;
        EXPECT_FALSE(std::regex_search(line, typed)) << e.path() << ":" << n << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 100);
}

// With "." as decimal separator a typed text is written as it stands, thousands separator
// and all; the decimal separator alone becomes ".".
TEST(TypedTextsWrittenAsTyped, OnlyTheDecimalSeparatorChanges) {
  EXPECT_EQ(TypedToFile("12,5"), "12,5");
  EXPECT_EQ(TypedToFile("2x3, UC"), "2x3, UC");
  EXPECT_EQ(TypedToFile("1.5 x L"), "1.5 x L");
  EXPECT_EQ(TypedToFile("#3R1D"), "#3R1D");
}
