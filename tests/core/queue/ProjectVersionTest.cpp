/*
 * Checks that FileVerCh reads a project file's version code from its first line, either as a
 * single leading byte from kProjectVersionCodes or from an older text header, and otherwise falls
 * back to the first character itself or to 0. VerChTag and VerChProduct then turn a code into a
 * bracketed tag and a product kind, with "[unknown]" and vpNone for codes they do not know.
 */
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "core/queue/ProjectVersion.h"

namespace {

TEST(ProjectVersion, EachVersionByteIsRecognised) {
  const auto dir = txtest::MakeTempDir("ver");
  for (int code : kProjectVersionCodes) {
    const auto f = dir / ("v" + std::to_string(code) + ".txv");
    // Each file holds the code as one byte before ordinary CRLF lines, so only that first byte can
    // carry the version; the cast keeps codes above 127 as a single byte.
    txtest::WriteFileBytes(f, std::string(1, static_cast<char>(code)) + "rest\r\nx=1\r\n");
    EXPECT_EQ(FileVerCh(f.string()), code);
  }
}

TEST(ProjectVersion, OldTextHeadersAndOtherFiles) {
  const auto dir = txtest::MakeTempDir("ver");
  struct Case {
    std::string first;
    int code;
  };
  const Case cases[] = {
      {"#Torvex project file created 1999", 247},
      {"-Torvex 6 USA project file", 249},
      {"*Kelmar project file created", 252},
      {"Torvex project file created", 'T'},  // the name must come after the first character
      {"A plain text", 'A'},
  };
  for (const auto& c : cases) {
    const auto f = dir / "h.txv";
    txtest::WriteFileBytes(f, c.first + "\r\n");
    EXPECT_EQ(FileVerCh(f.string()), c.code) << c.first;
  }
  // A blank first line, a file that does not exist and an empty path all give 0, which stands for
  // no version found.
  txtest::WriteFileBytes(dir / "empty.txv", "\r\nx\r\n");
  EXPECT_EQ(FileVerCh((dir / "empty.txv").string()), 0);
  EXPECT_EQ(FileVerCh((dir / "missing.txv").string()), 0);
  EXPECT_EQ(FileVerCh(""), 0);
}

TEST(ProjectVersion, TagsAndProducts) {
  EXPECT_EQ(VerChTag(247), "[TX4.4]");
  EXPECT_EQ(VerChTag(250), "[TX4.53]");
  EXPECT_EQ(VerChTag(236), "[KM2]");
  EXPECT_EQ(VerChTag(100), "[unknown]");
  EXPECT_EQ(VerChProduct(240), TVerProduct::vpOwn);
  EXPECT_EQ(VerChProduct(252), TVerProduct::vpSecondSibling);
  EXPECT_EQ(VerChProduct(219), TVerProduct::vpUSA);
  EXPECT_EQ(VerChProduct(1), TVerProduct::vpNone);
}

}  // namespace
