// A text the user typed (every field named ...XP: loads, positions, offsets, effective
// lengths, moments, sizes) is written to files as typed, by TypedToFile: LocalToDotNumber
// also drops the thousands separators, which turned a refused "12,5" into 125 once saved.
// This check goes over the sources and fails on the next typed text given to it, or written
// to a file without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

namespace fs = std::filesystem;

TEST(TypedTextsWrittenAsTyped, NoTypedTextGoesThroughLocalToDotNumber) {
  // Given to LocalToDotNumber, or written into a project line ("... [key]=" + text) or an
  // XML attribute as it stands, in the user's number form (a decimal comma on such a
  // desktop), rather than through TypedToFile.
  const std::regex typed(R"re(LocalToDotNumber\([^;]*XP|(\]=" *\+|AddAttribute\("[^"]*",) *[A-Za-z_][A-Za-z0-9_>.-]*XP\))re");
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

// Read back on a desktop with a decimal comma, a "." before a digit becomes the comma; the
// "." of a unit stays, and a comma already there (an older file) stays as written.
TEST(TypedTextsWrittenAsTyped, ReadBackInTheUsersForm) {
  const ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(TypedFromFile("0.85L"), "0,85L");
  EXPECT_EQ(TypedFromFile("3.5 m."), "3,5 m.");
  EXPECT_EQ(TypedFromFile("L/362.5"), "L/362,5");
  EXPECT_EQ(TypedFromFile("0,85L"), "0,85L");
  EXPECT_EQ(TypedToFile(TypedFromFile("3.5 m.")), "3.5 m.");
}
