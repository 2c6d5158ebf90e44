// Reading the steel section data file: the line rules, the file choice and its messages.
#include <gtest/gtest.h>

#include <stdexcept>

#include <filesystem>
#include <string>

#include "CatalogueFixture.h"
#include "RecordingMessages.h"
#include "TestEnvironment.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

#include <fstream>
#include <vector>
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixture = TX_TEST_DATA_DIR "/fixture.dta";
const std::string kUB25 = "UB,203,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0";

void WriteText(const fs::path& p, const std::string& text) { txtest::WriteFileBytes(p, text); }

class SteelFileReaderTest : public CatalogueTest {};

TEST_F(SteelFileReaderTest, FixtureKeepsOnlyUsableLines) {
  RecordingMessages msgs;
  std::string name = kFixture;
  ASSERT_TRUE(ReadSteelFile(name));
  EXPECT_EQ(name, kFixture);
  EXPECT_TRUE(msgs.shown.empty());
  // 18 lines: heading, empty, 21 and 19 fields, HEA, mass 0 and flange 0 are left out.
  EXPECT_EQ(SectionCount(), 11);
  // The blanks inside the first line's fields do not matter.
  EXPECT_NE(SectionByName("203x133x25 UB"), nullptr);
  EXPECT_EQ(SectionByName("203x133x30 UB"), nullptr);  // 21 fields
  EXPECT_EQ(SectionByName("203x133x28 UB"), nullptr);  // 19 fields
  // Families in the order of their first 20-field line: RSJ is listed by its mass-0 line
  // although none of its lines is used; HEA is no family.
  EXPECT_EQ(SecTypesInFile, "BJCPSRTY");
  EXPECT_EQ(SelSecTypes, SecTypesInFile);
  EXPECT_TRUE(SteelFileRead);
}

TEST_F(SteelFileReaderTest, FieldsOfOneLine) {
  std::string name = kFixture;
  ASSERT_TRUE(ReadSteelFile(name));
  const TStlSection* ub = SectionByName("203x133x25 UB");
  ASSERT_NE(ub, nullptr);
  EXPECT_EQ(ub->SecFamily, "UB");
  EXPECT_EQ(ub->SecCode(), 'B');
  EXPECT_EQ(ub->NomD, "203");
  EXPECT_EQ(ub->NomW, "133");
  EXPECT_EQ(ub->NomWt, "25");
  EXPECT_FLOAT_EQ(ub->Wt, 25);
  EXPECT_FLOAT_EQ(ub->Depth, 203.2f);
  EXPECT_FLOAT_EQ(ub->Width, 133.2f);
  EXPECT_FLOAT_EQ(ub->WebT, 5.7f);
  EXPECT_FLOAT_EQ(ub->FlangeT, 7.8f);
  EXPECT_FLOAT_EQ(ub->RootRad, 7.6f);
  EXPECT_FLOAT_EQ(ub->DBF, 172.4f);
  EXPECT_FLOAT_EQ(ub->CSA, 32);
  EXPECT_FLOAT_EQ(ub->Ixx, 2340);
  EXPECT_FLOAT_EQ(ub->Iyy, 308);
  EXPECT_FLOAT_EQ(ub->Rxx, 8.56f);
  EXPECT_FLOAT_EQ(ub->Ryy, 3.1f);
  EXPECT_FLOAT_EQ(ub->Zxx, 230);
  EXPECT_FLOAT_EQ(ub->Sxx, 258);
  EXPECT_FLOAT_EQ(ub->BuckP, 0.877f);
  EXPECT_FLOAT_EQ(ub->TorsIdx, 25.6f);
  EXPECT_FLOAT_EQ(ub->CentroidFmWeb, 0);
  EXPECT_NEAR(ub->DT, 203.2 / 7.8, 1e-4);  // 26.05
  // Table key: 203 x 1 000 000 + 133 x 1000 + Trunc(10 x 7.8) = 203 133 078.
  EXPECT_EQ(ub->SizeIdx, 203133078u);

  const TStlSection* shs = SectionByName("100x100x8 SHS");
  ASSERT_NE(shs, nullptr);
  EXPECT_EQ(shs->SecFamily, "SHS");  // double quotes removed
  EXPECT_FLOAT_EQ(shs->BuckP, 1e-7f);  // a 0 in the file
  const TStlSection* pfc = SectionByName("200x90x30 PFC");
  ASSERT_NE(pfc, nullptr);
  EXPECT_FLOAT_EQ(pfc->CentroidFmWeb, 3.12f);
}

TEST_F(SteelFileReaderTest, MassIsReadWithAPointUnderADecimalComma) {
  // With a decimal comma and "." as thousands separator, 22.6 must stay 22.6 kg/m.
  ScopedNumberFormat fmt(',', '.');
  std::string name = kFixture;
  ASSERT_TRUE(ReadSteelFile(name));
  const TStlSection* shs = SectionByName("100x100x8 SHS");
  ASSERT_NE(shs, nullptr);
  EXPECT_FLOAT_EQ(shs->Wt, 22.6f);
  EXPECT_FLOAT_EQ(shs->Depth, 100.0f);
  EXPECT_FLOAT_EQ(shs->Ryy, 3.73f);
}

TEST_F(SteelFileReaderTest, TableKeyOfADecimalDesignationIgnoresTheUsersFormat) {
  // 42.4 x 3.2 CHS: the designation counts by its leading digits, 42, whatever the user's
  // thousands separator ("." must not turn 42.4 into 424):
  //   42 x 1 000 000 + 42 x 1000 + Trunc(10 x 3.2) = 42 042 032.
  const fs::path dir = txtest::MakeTempDir("steel-chs");
  WriteText(dir / "chs.dta", "CHS,42.4,42.4,3.09,42.4,42.4,3.2,3.2,0,0,3.94,7.62,7.62,1.39,1.39,3.59,4.93,0,0,0\n");
  struct Case { char decimal, thousands; };
  for (const Case c : {Case{'.', ','}, Case{',', '.'}, Case{',', ' '}, Case{'.', '\''}}) {
    ResetSteelCatalogue();
    ScopedNumberFormat fmt(c.decimal, c.thousands);
    std::string name = (dir / "chs.dta").string();
    ASSERT_TRUE(ReadSteelFile(name));
    ASSERT_EQ(SectionCount(), 1);
    const TStlSection* chs = SectionByName("42.4x3.2 CHS");
    ASSERT_NE(chs, nullptr);
    EXPECT_EQ(chs->SizeIdx, 42042032u) << c.decimal << c.thousands;
    EXPECT_FLOAT_EQ(chs->Depth, 42.4f) << c.decimal << c.thousands;
  }
}

TEST_F(SteelFileReaderTest, LineRules) {
  struct Case {
    const char* line;
    bool used;
    char code;
  };
  const Case cases[] = {
      {"UB,203,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0", true, 'B'},
      {"UB,203,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0,0", false, '\0'},
      {"UB,203,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6", false, '\0'},
      {"HEA,200,200,42.3,190,200,6.5,10,18,134,53.8,3690,1340,8.28,4.98,389,430,0,0,0", false, '\0'},
      {"UKB,203,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0", true, 'B'},
      {"UB,203,133,0,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0", false, 'B'},
      {"UB,203,133,-2,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0", false, 'B'},
      {"UB,203,133,25,203.2,133.2,5.7,0,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0", false, 'B'},
      {"UB,203,133,25,203.2,133.2,5.7,x,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0", false, 'B'},
      {"",false, '\0'},
      // A flange thickness or any other number beyond what the section holds is refused,
      // never cast (10 x T goes into the table key).
      // (the file's numbers have no exponent: 10^30 is written out)
      {"UB,203,133,25,203.2,133.2,5.7,1000000000000000000000000000000,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,"
       "25.6,0", false, 'B'},
      {"UB,203,133,25,203.2,133.2,5.7,429496729.6,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0", false, 'B'},
      {"UB,203,133,25,203.2,133.2,5.7,1000000000000000000000000000000000000000,7.6,172.4,32,2340,308,8.56,3.1,230,258,"
       "0.877,25.6,0", false, 'B'},
      {"UB,203,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,10000000000000000000000000000000000000000,308,8.56,3.1,230,"
       "258,0.877,25.6,0", false, 'B'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TStlSection s;
    char code = '?';
    bool used = false;
    try {
      used = ParseSteelLine(c.line, s, &code);
    } catch (const std::range_error&) {
      used = false;  // refused with its reason; the reader reports it and goes on
    }
    EXPECT_EQ(used, c.used);
    if (FieldCount(c.line) == 20) {
      EXPECT_EQ(code, c.code);
    }
  }
}

TEST_F(SteelFileReaderTest, ReadOnceOnly) {
  std::string name = kFixture;
  ASSERT_TRUE(ReadSteelFile(name));
  const fs::path dir = txtest::MakeTempDir("steel-once");
  WriteText(dir / "other.dta", kUB25 + "\n");
  std::string other = (dir / "other.dta").string();
  EXPECT_FALSE(ReadSteelFile(other));
  EXPECT_EQ(SectionCount(), 11);
}

TEST_F(SteelFileReaderTest, SelectedFamiliesAreKept) {
  SelSecTypes = "C";
  std::string name = kFixture;
  ASSERT_TRUE(ReadSteelFile(name));
  EXPECT_EQ(SelSecTypes, "C");
}

TEST_F(SteelFileReaderTest, MissingFileFallsBackInOrder) {
  const fs::path shared = txtest::MakeTempDir("steel-shared");
  const fs::path program = txtest::MakeTempDir("steel-program");
  SetSteelFileFolders({shared.string(), program.string()});
  // Each step removes the file found before, so the next candidate must be taken.
  const fs::path order[] = {shared / "TX7Steel.dta", program / "TX7Steel.dta", shared / "RirIzeze.vav",
                            program / "RirIzeze.vav", shared / "AllSteel.dta", program / "AllSteel.dta",
                            program / "UKSteel.dta"};
  for (const fs::path& p : order) WriteText(p, kUB25 + "\n");
  txtest::EachRow(order, [&](const fs::path& expected) {
    SCOPED_TRACE(expected.string());
    ResetSteelCatalogue();
    RecordingMessages msgs;
    std::string name = (shared / "missing.dta").string();
    ASSERT_TRUE(ReadSteelFile(name));
    EXPECT_EQ(name, expected.string());
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, "info");
    EXPECT_EQ(msgs.shown[0].text, "Steel data file has been\nchanged to " + expected.string());
    fs::remove(expected);
  });
  // Nothing left: warned, nothing read, and a later call may try again.
  ResetSteelCatalogue();
  RecordingMessages msgs;
  std::string name = (shared / "missing.dta").string();
  EXPECT_FALSE(ReadSteelFile(name));
  EXPECT_EQ(name, (shared / "missing.dta").string());
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].kind, "dialog");
  EXPECT_EQ(msgs.shown[0].text, "Steel data file\n" + name + " not found");
  EXPECT_FALSE(SteelFileRead);
  EXPECT_EQ(SectionCount(), 0);
}

TEST_F(SteelFileReaderTest, NoFallbackWhenTheFileExists) {
  const fs::path program = txtest::MakeTempDir("steel-program2");
  WriteText(program / "UKSteel.dta", kUB25 + "\n" + kUB25 + "\n");
  SetSteelFileFolders({"", program.string()});
  RecordingMessages msgs;
  std::string name = kFixture;
  ASSERT_TRUE(ReadSteelFile(name));
  EXPECT_EQ(name, kFixture);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(SteelFileReaderTest, UnreadableFileIsReported) {
  // A file without read rights; with rights that read any file, a file whose reading fails
  // (the process's own memory file fails at offset 0).
  const fs::path dir = txtest::MakeTempDir("steel-unreadable");
  fs::path file = dir / "locked.dta";
  WriteText(file, kUB25 + "\n");
  fs::permissions(file, fs::perms::none);
  if (std::ifstream(file).is_open()) file = "/proc/self/mem";
  RecordingMessages msgs;
  std::string name = file.string();
  EXPECT_FALSE(ReadSteelFile(name));
  EXPECT_EQ(name, file.string());
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].heading, "Error reading steel data file");
  EXPECT_EQ(msgs.shown[0].text, "Cannot access steel data file " + name);
  EXPECT_FALSE(msgs.shown[0].footer.empty());
  EXPECT_FALSE(SteelFileRead);
  EXPECT_EQ(SectionCount(), 0);
}

TEST_F(SteelFileReaderTest, FileWithoutSectionsSaysSoAndCanBeReplaced) {
  const fs::path dir = txtest::MakeTempDir("steel-empty");
  WriteText(dir / "empty.dta", "Just a heading\nUB,1,2,3\n\n");
  RecordingMessages msgs;
  std::string name = (dir / "empty.dta").string();
  EXPECT_FALSE(ReadSteelFile(name));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].heading, "Steel data file error");
  EXPECT_EQ(msgs.shown[0].text, "No steel section could be read from steel data file " + name);
  EXPECT_NE(msgs.shown[0].footer.find("Projects need a steel section catalogue"), std::string::npos);
  EXPECT_FALSE(SteelFileRead);
  // A good file chosen afterwards is read.
  std::string good = kFixture;
  EXPECT_TRUE(ReadSteelFile(good));
  EXPECT_EQ(SectionCount(), 11);
}

TEST_F(SteelFileReaderTest, LineThatRaisesIsSkippedAndReported) {
  struct Case {
    const char* what;
    std::string line;
  };
  const Case cases[] = {
      // A designation too large for the table-order key (4 300 x 10^6 > 2^32).
      {"designation", "UB,4300,133,25,203.2,133.2,5.7,7.8,7.6,172.4,32,2340,308,8.56,3.1,230,258,0.877,25.6,0"},
      // A flange thickness with no integer form (10 x T is 1e31): refused before it becomes
      // a part of the key.
      {"flange thickness", "UB,203,133,25,203.2,133.2,5.7,999999999999999999999999999999,7.6,172.4,32,2340,308,"
                           "8.56,3.1,230,258,0.877,25.6,0"},
  };
  const std::string uc = "UC,203,203,46,203.2,203.6,7.2,11,10.2,160.8,58.7,4570,1550,8.82,5.13,450,497,0.847,17.7,0";
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    ResetSteelCatalogue();
    const fs::path dir = txtest::MakeTempDir("steel-bad");
    WriteText(dir / "bad.dta", kUB25 + "\n" + c.line + "\n" + uc + "\n");
    RecordingMessages msgs;
    std::string name = (dir / "bad.dta").string();
    EXPECT_TRUE(ReadSteelFile(name));
    EXPECT_EQ(SectionCount(), 2);  // the lines around it are kept
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].heading, "Steel data file error");
    EXPECT_EQ(msgs.shown[0].text, "Error processing steel data file " + name);
    EXPECT_EQ(msgs.shown[0].footer.rfind("Line 2: ", 0), 0u) << msgs.shown[0].footer;
  });
}

}  // namespace

namespace {

class CountingProgress : public ISteelReadProgress {
 public:
  void Start(const std::string& FileName, int LineCount) override {
    file = FileName;
    lines = LineCount;
  }
  void Step(int LineNo) override { steps.push_back(LineNo); }
  void Finish() override { finished = true; }
  std::string file;
  int lines = -1;
  std::vector<int> steps;
  bool finished = false;
};

TEST_F(SteelFileReaderTest, ProgressIsReportedEveryTenthLine) {
  CountingProgress progress;
  SetSteelReadProgress(&progress);
  std::string name = kFixture;
  EXPECT_TRUE(ReadSteelFile(name));
  SetSteelReadProgress(nullptr);
  EXPECT_EQ(progress.file, kFixture);
  EXPECT_EQ(progress.lines, 18);
  EXPECT_EQ(progress.steps, (std::vector<int>{0, 10}));
  EXPECT_TRUE(progress.finished);
}

TEST_F(SteelFileReaderTest, ProgramFolderIsTheRunningProgramsFolder) {
  SetSteelFileFolders(TSteelFileFolders{"", ""});
  EXPECT_EQ(SteelFileFolders().ProgramFolder, "");
  // Until the shell sets them: no shared folder, and the folder of /proc/self/exe.
  ResetSteelFileFolders();
  const TSteelFileFolders f = SteelFileFolders();
  EXPECT_EQ(f.SharedDataFolder, "");
  EXPECT_EQ(fs::path(f.ProgramFolder), fs::canonical("/proc/self/exe").parent_path());
}

}  // namespace
