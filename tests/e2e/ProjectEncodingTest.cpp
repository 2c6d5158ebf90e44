// Project files as another editor may save them, opened by project_probe as the program
// opens them: UTF-8 with or without its byte-order mark used to be read as Windows-1252,
// so "12 Mill Lane¬" came back from a save as "12 Mill LaneÂ¬"; a UTF-16 file was refused
// without a reason. UTF-8 is now read as UTF-8 and saved in the program's own encoding
// (Windows-1252), with a word for a character that encoding cannot hold; a refused file
// says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/codec/Utf16.h"
#include "platform/codec/Win1252.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using txtest::RunProbe;

namespace {

const fs::path kSampleDir = fs::path(TX_SOURCE_DIR) / "data";

// The sample project in a folder of its own (with the file its object page shows), its
// project file holding bytes; the folder.
fs::path SampleWith(const std::string& stem, const std::string& bytes) {
  const fs::path dir = txtest::MakeTempDir(stem);
  fs::copy_file(kSampleDir / "SampleSketch.txt", dir / "SampleSketch.txt");
  txtest::WriteFileBytes(dir / "Sample.txv", bytes);
  return dir;
}

std::string Stderr(const fs::path& dir) { return ReadText(fs::path((dir / "out").string() + ".stderr")); }

// The sheets the probe wrote, file by file.
std::vector<std::string> Sheets(const fs::path& out) {
  std::vector<std::string> sheets;
  for (int id = 1; id <= 9; ++id) sheets.push_back(ReadText(out / ("item" + std::to_string(id) + ".txt")));
  return sheets;
}

}  // namespace

TEST(ProjectEncoding, AUtf8ProjectIsReadAsUtf8AndSavedInTheProgramsOwnEncoding) {
  const std::string win1252 = ReadText(kSampleDir / "Sample.txv");
  ASSERT_TRUE(Has(win1252, "12 Mill Lane\xAC Hilltown"));  // NOT SIGN, one byte
  const fs::path reference = SampleWith("encoding_reference", win1252);
  ASSERT_EQ(RunProbe(reference / "Sample.txv", reference / "out"), 0) << Stderr(reference);
  const std::string utf8 = txp::DecodeWin1252(win1252);
  for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
    SCOPED_TRACE(mark.empty() ? "UTF-8 without a mark" : "UTF-8 with its mark");
    const fs::path dir = SampleWith("encoding_utf8", mark + utf8);
    ASSERT_EQ(RunProbe(dir / "Sample.txv", dir / "out"), 0) << Stderr(dir);
    // Every sheet as the program's own file gives it.
    EXPECT_EQ(Sheets(dir / "out"), Sheets(reference / "out"));
    // Saved back in Windows-1252: the address as it was typed, no mojibake.
    const std::string saved = ReadText(dir / "out" / "Sample.txv");
    EXPECT_TRUE(Has(saved, "jt1 [Site address]=12 Mill Lane\xAC Hilltown")) << saved.substr(0, 400);
    EXPECT_FALSE(Has(saved, "\xC3\x82\xC2\xAC"));
    EXPECT_FALSE(Has(saved, "\xC2\xAC"));
    EXPECT_FALSE(Has(saved, "\xEF\xBB\xBF"));
  }
}

TEST(ProjectEncoding, ACharacterWithNoPlaceInTheProgramsEncodingIsToldOnSave) {
  std::string utf8 = txp::DecodeWin1252(ReadText(kSampleDir / "Sample.txv"));
  const std::string from = "Hilltown";
  utf8.replace(utf8.find(from), from.size(), "Hilltown \xE2\x86\x92 North");  // a RIGHTWARDS ARROW
  const fs::path dir = SampleWith("encoding_unmappable", utf8);
  // The probe answers the question No: nothing is
  // written, so the character is still in the only file that holds it.
  EXPECT_EQ(WEXITSTATUS(RunProbe(dir / "Sample.txv", dir / "out")), 1);
  const std::string told = Stderr(dir);
  EXPECT_TRUE(Has(told, "1 character with no Windows-1252 form would be written as \"?\". Save anyway?")) << told;
  EXPECT_TRUE(Has(told, "The project was not saved")) << told;
  EXPECT_FALSE(fs::exists(dir / "out" / "Sample.txv"));
}

TEST(ProjectEncoding, AUtf16ProjectIsRefusedWithItsReason) {
  const std::string utf16 = "\xFF\xFE" + txp::EncodeUtf16(txp::DecodeWin1252(ReadText(kSampleDir / "Sample.txv")), false);
  const fs::path dir = SampleWith("encoding_utf16", utf16);
  EXPECT_EQ(WEXITSTATUS(RunProbe(dir / "Sample.txv", dir / "out")), 1);
  const std::string told = Stderr(dir);
  EXPECT_TRUE(Has(told, "Sample.txv CANNOT BE READ BY TORVEX: it is UTF-16 text; a project file is Windows-1252 or "
                        "UTF-8 text (save it as one of those)"))
      << told;
}
