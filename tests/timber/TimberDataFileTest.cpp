// The timber data file: the species line, writing, reading back, older formats, broken
// files and the messages that go with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScopedFileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "core/Clock.h"
#include "core/files/Backup.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"
#include "support/fakes/RecordingUserMessages.h"
#include "timber/TimberDataFile.h"
#include "timber/TimberList.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader = TimberFileColumnHeader;

std::string Path(const fs::path& p) { return p.string(); }

// Writes the lines as a file in the program's form (CR LF, Windows-1252).
void WriteLines(const fs::path& p, const std::vector<std::string>& lines) {
  txtest::WriteFileBytes(p, txp::EncodeWin1252(txp::JoinTextLines(lines)));
}

std::vector<std::string> ReadLines(const fs::path& p) {
  return txp::SplitTextLines(txp::DecodeWin1252(txtest::ReadFileBytes(p)));
}

void ExpectSameSpecies(const TSpecies& a, const TSpecies& b) {
  SCOPED_TRACE(a.Spec);
  EXPECT_EQ(a.Spec, b.Spec);
  EXPECT_EQ(a.pb, b.pb);
  EXPECT_EQ(a.ps, b.ps);
  EXPECT_EQ(a.Pcomp, b.Pcomp);
  EXPECT_EQ(a.Acomp, b.Acomp);
  EXPECT_EQ(a.Emin, b.Emin);
  EXPECT_EQ(a.Emean, b.Emean);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(a.K9fact[k], b.K9fact[k]) << k;
  EXPECT_EQ(a.FCharDensity, b.FCharDensity);
  EXPECT_EQ(a.FMeanDensity, b.FMeanDensity);
}

class TimberDataFile : public ::testing::Test {
 protected:
  void TearDown() override { SetTimberFileKeeper(nullptr); }
  fs::path dir = txtest::MakeTempDir("timberfile");
  RecordingUserMessages messages;
};

}  // namespace

TEST_F(TimberDataFile, SpecLineOfTheFirstBuiltInSpecies) {
  TTimberList list;
  // C16 padded to 30, then each number right-aligned in its width behind a comma:
  // pb 5.30 (5), ps 0.67 (5), Emin 5800 (6), Emean 8800 (6), K9 1.14 1.21 1.24 (4 each),
  // Pcomp 2.20 (5), Acomp 6.80 (5), densities 310 and 370 (7 each).
  const std::string expected = "C16                           , 5.30, 0.67,  5800,  8800,1.14,1.21,1.24, 2.20, 6.80,"
                               "    310,    370";
  EXPECT_EQ(expected.size(), 99u);
  EXPECT_EQ(list[0]->SpecLine(), expected);
}

TEST_F(TimberDataFile, SpecLineIgnoresTheUsersNumberFormatAndNeverCutsFields) {
  ScopedNumberFormat comma(',', '.');
  TSpecies s("A name that is longer than thirty characters", 123.456f, 0.5f, 10, 1, 1234567, 7, 1.14f, 12.5f, 1,
             12345678, 5);
  EXPECT_EQ(s.SpecLine(),
            "A name that is longer than thirty characters,123.46, 1.00,1234567,     7,1.14,12.50,1.00, 0.50,10.00,"
            "12345678,      5");
}

TEST_F(TimberDataFile, SpecLineSuppliesMissingDensitiesByName) {
  TSpecies s("European Whitewood/Redwood M75", 10, 2.79f, 8.7f, 1.32f, 7000, 11000, 1.14f, 1.21f, 1.24f, 0, 0);
  const std::string line = s.SpecLine();
  EXPECT_EQ(line.substr(line.size() - 16), ",    350,    420");
}

TEST_F(TimberDataFile, WrittenFileHasTheFixedLayout) {
  TTimberList list;
  const fs::path f = dir / "layout.dta";
  SetVersionInfo();
  const FixedClock clock(TClockTime{2026, 3, 5, 14, 7, 9, 0});
  SetClock(&clock);
  const bool saved = list.SaveTo(Path(f));
  SetClock(nullptr);
  ASSERT_TRUE(saved);
  const auto lines = ReadLines(f);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Torvex 7 7.02 timber data file created 5 Mar 2026 14:07");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Characteristic density added to file for 4.12 - used for flitch beam bolt calculations");
  EXPECT_EQ(lines[3], "Mean density added to file for 4.55 used for OW");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], kHeader);
  EXPECT_EQ(lines[5].size(), 99u);
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "END OF FILE");
  // Species in list order, an empty line wherever the first character changes:
  // C16..C40 | D30..D70 | TR20 TR26 | European.. x2 | Keruing | Oak x4 | European M75 |
  // Canadian x6 | GL x6  -> 9 groups.
  std::vector<std::string> body(lines.begin() + 6, lines.end() - 2);
  int blanks = 0;
  std::vector<std::string> names;
  for (const auto& l : body) {
    if (l.empty()) { ++blanks; continue; }
    names.push_back(l.substr(0, l.find(',')));
  }
  EXPECT_EQ(blanks, 9);
  ASSERT_EQ(names.size(), 37u);
  EXPECT_EQ(body[0], "");
  EXPECT_EQ(names[0].substr(0, 3), "C16");
  EXPECT_EQ(names[24].substr(0, 30), "European Whitewood/Redwood M75");
  // Lines end in CR LF.
  const std::string bytes = txtest::ReadFileBytes(f);
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "END OF FILE\r\n");
  EXPECT_EQ(messages.Notices().size(), 1u);
  EXPECT_EQ(messages.Notices()[0].line1, "Timber data saved as");
  EXPECT_EQ(messages.Notices()[0].line2, Path(f));
}

TEST_F(TimberDataFile, WrittenThenReadBackEqual) {
  TTimberList written;
  written.Add(std::make_unique<TSpecies>("Eiche Qualität \xE2\x80\x9C" "A\xE2\x80\x9D", 9.5f, 3, 9.25f, 2.25f, 8000,
                                         12000, 1.06f, 1.08f, 1.1f, 600, 700));
  const fs::path f = dir / "roundtrip.dta";
  ASSERT_TRUE(written.SaveTo(Path(f)));
  TTimberList read;
  std::string n = Path(f);
  messages.Clear();
  read.ReadFile(n);
  EXPECT_EQ(n, Path(f));
  EXPECT_EQ(messages.BoxCount(), 0u);
  ASSERT_EQ(read.Count(), written.Count());
  for (int i = 0; i < read.Count(); ++i) ExpectSameSpecies(*read[i], *written[i]);
  // The name went to disk in Windows-1252: a-umlaut is one byte there.
  EXPECT_NE(txtest::ReadFileBytes(f).find("Qualit\xE4t \x93" "A\x94"), std::string::npos);
}

TEST_F(TimberDataFile, SavingNeverOverwrites) {
  const fs::path f = dir / "exists.dta";
  txtest::WriteFileBytes(f, "keep me");
  TTimberList list;
  EXPECT_FALSE(list.SaveTo(Path(f)));
  EXPECT_EQ(txtest::ReadFileBytes(f), "keep me");
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message,
            "Timber data cannot be saved to \n" + Path(f) + " as this file already exists");
  EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtWarning);
}

TEST_F(TimberDataFile, SavingWhereNoFileCanBeMade) {
  const fs::path f = dir / "no such folder" / "t.dta";
  TTimberList list;
  EXPECT_FALSE(list.SaveTo(Path(f)));
  EXPECT_FALSE(fs::exists(f));
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  // The second line is the system's own word for the cause, in the desktop's language.
  const std::string said = messages.Dialogs()[0].message;
  const std::string head = "CANNOT SAVE TIMBER DATA TO " + Path(f) + "\n";
  EXPECT_EQ(said.rfind(head, 0), 0u) << said;
  EXPECT_GT(said.size(), head.size()) << said;
}

TEST_F(TimberDataFile, SavingExpandsARelativeName) {
  // The name is made absolute and its "." and ".." steps resolved before anything else:
  // "sub" need not exist.
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  TTimberList list;
  const bool ok = list.SaveTo("sub/../relative.dta");
  fs::current_path(old);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(fs::exists(dir / "relative.dta"));
  ASSERT_EQ(messages.Notices().size(), 1u);
  EXPECT_EQ(messages.Notices()[0].line2, Path(dir / "relative.dta"));
}

TEST_F(TimberDataFile, DefaultInAnyCaseUsesTheBuiltInTableWithoutTheDisk) {
  for (const std::string asked : {"DEFAULT", "default", "Default"}) {
    std::string n = asked;
    TTimberList list;
    list.Clear();
    list.ReadFile(n);
    EXPECT_EQ(list.Count(), 37);
    EXPECT_EQ(n, asked);  // unchanged
  }
  EXPECT_EQ(messages.Log().size(), 0u);
}

TEST_F(TimberDataFile, MissingFileUsesTheBuiltInTable) {
  std::string n = Path(dir / "missing.dta");
  const std::string asked = n;
  TTimberList list;
  list.Clear();
  list.ReadFile(n);
  EXPECT_EQ(n, "DEFAULT");
  EXPECT_EQ(list.Count(), 37);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Cannot access timber data file: Default data will be used");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "File: " + asked);
}

TEST_F(TimberDataFile, AFolderIsNotADataFile) {
  std::string n = Path(dir);
  TTimberList list;
  list.ReadFile(n);
  EXPECT_EQ(n, "DEFAULT");
  EXPECT_EQ(list.Count(), 37);
  EXPECT_TRUE(messages.Contains("Cannot access timber data file"));
}

TEST_F(TimberDataFile, FileWithoutSpeciesLinesIsNotATimberDataFile) {
  // A readable file with no species line at all: the built-in table and the message,
  // rather than a list of nothing but the six glulam grades.
  const std::vector<std::vector<std::string>> files = {
      {kHeader, "END OF FILE"},
      {},
      {"[Settings]", "Colour=red, green", "a,b,c,d,e,f,g,h,i,j,k,l,m,n"},
  };
  txtest::EachRow(files, [&](const auto& content) {
    const fs::path f = dir / "nospecies.dta";
    WriteLines(f, content);
    messages.Clear();
    std::string n = Path(f);
    TTimberList list;
    list.Clear();
    list.ReadFile(n);
    EXPECT_EQ(n, "DEFAULT");
    EXPECT_EQ(list.Count(), 37);
    EXPECT_EQ(list[0]->Spec, "C16");
    ASSERT_EQ(messages.TaskBoxes().size(), 1u);
    EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
    EXPECT_EQ(messages.TaskBoxes()[0].content,
              "This file is not a valid timber data file. Default data will be used");
    EXPECT_EQ(messages.TaskBoxes()[0].footer, "File: " + Path(f));
    fs::remove(f);
  });
}

TEST_F(TimberDataFile, CurrentFormatIsReadFieldByField) {
  const fs::path f = dir / "current.dta";
  WriteLines(f, {"My header", "", kHeader, "",
                 "C24 own                       , 7.50, 0.71,  7200, 10800,1.14,1.21,1.24, 2.40, 7.90,    300,    400",
                 "\"Quoted name\",1,2,3,4,5,6,7,8,9,10,11",
                 "Bad numbers,abc,0.7,72x00,9000,1.1,1.2,1.3,2,3,4,5",
                 "  Leading kept   ,1.5,0.5,1000,2000,1.1,1.2,1.3,2.0,3.0,1,2",
                 "Nine commas,1,2,3,4,5,6,7,8,9",
                 "Thirteen commas,1,2,3,4,5,6,7,8,9,10,11,12,13",
                 "Eight commas,1,2,3,4,5,6,7,8",
                 "", "END OF FILE"});
  std::string n = Path(f);
  TTimberList list;
  SetTimberFileKeeper([](const std::string&) { return false; });  // read only: no rewrite
  list.ReadFile(n);
  EXPECT_EQ(n, Path(f));
  // Five species lines (10 to 12 fields) then the six glulam grades the file lacks.
  ASSERT_EQ(list.Count(), 11);
  const TSpecies& c24 = *list[0];
  EXPECT_EQ(c24.Spec, "C24 own");
  EXPECT_EQ(c24.pb, 7.5f);
  EXPECT_EQ(c24.ps, 0.71f);
  EXPECT_EQ(c24.Emin, 7200);
  EXPECT_EQ(c24.Emean, 10800);
  EXPECT_EQ(c24.K9fact[2], 1.14f);
  EXPECT_EQ(c24.K9fact[3], 1.21f);
  EXPECT_EQ(c24.K9fact[4], 1.24f);
  EXPECT_EQ(c24.Pcomp, 2.4f);
  EXPECT_EQ(c24.Acomp, 7.9f);
  EXPECT_EQ(c24.FCharDensity, 300);
  EXPECT_EQ(c24.FMeanDensity, 400);

  const TSpecies& q = *list[1];  // quotes dropped; fields in file order
  EXPECT_EQ(q.Spec, "Quoted name");
  EXPECT_EQ(q.pb, 1.0f);
  EXPECT_EQ(q.ps, 2.0f);
  EXPECT_EQ(q.Emin, 3);
  EXPECT_EQ(q.Emean, 4);
  EXPECT_EQ(q.K9fact[2], 5.0f);
  EXPECT_EQ(q.Pcomp, 8.0f);
  EXPECT_EQ(q.Acomp, 9.0f);
  EXPECT_EQ(q.FCharDensity, 10);
  EXPECT_EQ(q.FMeanDensity, 11);

  const TSpecies& bad = *list[2];  // unreadable numbers become 0
  EXPECT_EQ(bad.pb, 0.0f);
  EXPECT_EQ(bad.Emin, 0);
  EXPECT_EQ(bad.Emean, 9000);

  EXPECT_EQ(list[3]->Spec, "  Leading kept");
  EXPECT_EQ(list[4]->Spec, "Nine commas");  // 10 fields: a species line of the oldest form
  EXPECT_EQ(list[4]->FCharDensity, 0);
  EXPECT_EQ(list[5]->Spec, "GL24c");
  EXPECT_EQ(list[10]->Spec, "GL32h");
  EXPECT_EQ(list.IndexOf("Thirteen commas"), -1);
  EXPECT_EQ(list.IndexOf("Eight commas"), -1);
}

TEST_F(TimberDataFile, GlulamGradesTheFileHoldsAreNotAddedAgain) {
  const fs::path f = dir / "gl.dta";
  WriteLines(f, {"C16,5.3,0.67,5800,8800,1.14,1.21,1.24,2.2,6.8,310,370",
                 "GL28h,1,1,1,1,1,1,1,1,1,1,1", "GL24c,2,2,2,2,2,2,2,2,2,2,2"});
  std::string n = Path(f);
  TTimberList list;
  list.ReadFile(n);
  std::vector<std::string> names;
  list.ListTo(names);
  EXPECT_EQ(names, (std::vector<std::string>{"C16", "GL28h", "GL24c", "GL24h", "GL28c", "GL32c", "GL32h"}));
  EXPECT_EQ(list[1]->pb, 1.0f);  // the file's values are kept
  EXPECT_EQ(list[3]->Emin, 7200);  // an added grade has the built-in values
  EXPECT_EQ(list[3]->FMeanDensity, 420);
}

TEST_F(TimberDataFile, TenFieldFileIsRewrittenWithBothDensities) {
  const fs::path f = dir / "old10.dta";
  WriteLines(f, {"Old file", "C24,7.5,0.71,7200,10800,1.14,1.21,1.24,2.4,7.9"});
  MakeBackups = true;
  std::string n = Path(f);
  TTimberList list;
  list.ReadFile(n);
  EXPECT_EQ(n, Path(f));
  ASSERT_EQ(list.Count(), 7);
  // The old file became its backup; the rewritten file holds the species in 12-field form,
  // densities by name (C24: 350, 420).
  EXPECT_EQ(txtest::ReadFileBytes(BackupFileName(Path(f))),
            "Old file\r\nC24,7.5,0.71,7200,10800,1.14,1.21,1.24,2.4,7.9\r\n");
  const auto lines = ReadLines(f);
  const std::string c24 =
      "C24                           , 7.50, 0.71,  7200, 10800,1.14,1.21,1.24, 2.40, 7.90,    350,    420";
  EXPECT_NE(std::find(lines.begin(), lines.end(), c24), lines.end());
  ASSERT_EQ(messages.Notices().size(), 2u);
  EXPECT_EQ(messages.Notices()[0].line1, "Updating timber data file");
  EXPECT_EQ(messages.Notices()[0].line2, Path(f));
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  const TaskBoxRequest box = messages.TaskBoxes()[0];
  EXPECT_EQ(box.icon, TTaskDialogIcon::tiInformation);
  EXPECT_EQ(box.instruction, "Timber data file format change");
  EXPECT_EQ(box.content,
            "Your timber data file has been rewritten to include characteristic and mean densities.  Please check "
            "its contents");
  EXPECT_EQ(box.footer, "File: " + Path(f));
  // The list read from the file is the one in use.
  EXPECT_EQ(list[0]->Spec, "C24");
  EXPECT_EQ(list[0]->GetCharDensity(), 350);

  // Read again: now current, nothing more to do.
  messages.Clear();
  TTimberList again;
  again.ReadFile(n);
  EXPECT_EQ(messages.Log().size(), 0u);
  for (int i = 0; i < again.Count(); ++i) ExpectSameSpecies(*again[i], *list[i]);
}

TEST_F(TimberDataFile, ElevenFieldFileBoxSpeaksOfMeanDensity) {
  const fs::path f = dir / "old11.dta";
  WriteLines(f, {"D30,9,1.4,6000,9500,1.06,1.08,1.1,2.8,8.1,530",
                 "C16,5.3,0.67,5800,8800,1.14,1.21,1.24,2.2,6.8,310,370"});
  std::string n = Path(f);
  TTimberList list;
  list.ReadFile(n);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "Your timber data file has been rewritten to include mean density.  Please check its contents");
  EXPECT_EQ(list[0]->FCharDensity, 530);
  EXPECT_EQ(list[0]->FMeanDensity, 640);  // filled by name when the file was written
}

TEST_F(TimberDataFile, OldFileThatCannotBeRewrittenIsReportedAndKeptAsRead) {
  const std::string content = "C24,7.5,0.71,7200,10800,1.14,1.21,1.24,2.4,7.9\r\n";
  struct Case { const char* what; bool readOnly; TKeepOldFileFn keeper; };
  const Case cases[] = {
      // The file service asks before a read-only file is replaced; the answer is No.
      {"read-only file kept", true, nullptr},
      {"copy of the old file refused", false, [](const std::string&) { return false; }},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.what);
    const fs::path f = dir / "stuck.dta";
    txtest::WriteFileBytes(f, content);
    if (c.readOnly) fs::permissions(f, fs::perms::owner_write, fs::perm_options::remove);
    SetTimberFileKeeper(c.keeper);
    messages.Clear();
    std::string n = Path(f);
    TTimberList list;
    list.ReadFile(n);
    EXPECT_EQ(n, Path(f));
    EXPECT_EQ(txtest::ReadFileBytes(f), content);  // untouched
    ASSERT_EQ(list.Count(), 7);
    EXPECT_EQ(list[0]->Spec, "C24");
    EXPECT_FALSE(messages.Contains("has been rewritten"));
    bool warned = false;
    for (const auto& b : messages.TaskBoxes())
      if (b.icon == TTaskDialogIcon::tiWarning && b.instruction == "Timber data file format change" &&
          b.content.find("could not be rewritten") != std::string::npos && b.footer == "File: " + Path(f))
        warned = true;
    EXPECT_TRUE(warned);
    fs::permissions(f, fs::perms::owner_write, fs::perm_options::add);
    fs::remove(f);
  });
}

// A full disk while the new file is written: the user's file stays whole under its name
// (the next start reads it again instead of falling back to the built-in table), the
// message says it was not rewritten, and no temporary file is left beside it. The file
// size limit of the process stands in for the full disk: writes past it fail as they do
// on a full disk, whoever runs the test.
TEST_F(TimberDataFile, FullDiskDuringTheRewriteLeavesTheOldFileWhole) {
  const std::string content = "C24,7.5,0.71,7200,10800,1.14,1.21,1.24,2.4,7.9\r\n";
  const fs::path f = dir / "Timber.dta";
  txtest::WriteFileBytes(f, content);
  MakeBackups = true;
  std::string n = Path(f);
  TTimberList list;
  {
    // The old file (48 bytes) and its backup copy fit; the rewritten file (seven species
    // lines of 99 characters and the header lines, over 1000 bytes) does not.
    txtest::ScopedFileSizeLimit limit(200);
    list.ReadFile(n);
  }
  EXPECT_EQ(n, Path(f));
  EXPECT_EQ(txtest::ReadFileBytes(f), content);
  EXPECT_EQ(txtest::ReadFileBytes(BackupFileName(Path(f))), content);
  EXPECT_FALSE(messages.Contains("has been rewritten"));
  EXPECT_TRUE(messages.Contains("could not be rewritten"));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_TRUE(e.path() == f || e.path().string() == BackupFileName(Path(f))) << e.path();

  // The next start reads the file and brings it to the current form.
  messages.Clear();
  TTimberList next;
  next.ReadFile(n);
  EXPECT_EQ(n, Path(f));
  EXPECT_TRUE(messages.Contains("has been rewritten"));
  EXPECT_EQ(ReadLines(f).back(), "END OF FILE");
}

// The old file stays under its name until the new one replaces it: when the copy of the old
// file is made (the last moment before the rewrite) the file is still there, whole.
TEST_F(TimberDataFile, OldFileIsInPlaceUntilTheNewOneReplacesIt) {
  const std::string content = "Old,1,2,3,4,5,6,7,8,9,10\r\n";
  const fs::path f = dir / "inplace.dta";
  txtest::WriteFileBytes(f, content);
  std::string seen;
  SetTimberFileKeeper([&](const std::string& name) {
    seen = txtest::ReadFileBytes(name);
    return true;
  });
  std::string n = Path(f);
  TTimberList list;
  list.ReadFile(n);
  EXPECT_EQ(seen, content);
  const auto lines = ReadLines(f);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "END OF FILE");
  EXPECT_TRUE(messages.Contains("has been rewritten to include mean density"));
}

TEST_F(TimberDataFile, FileNumbersIgnoreTheUsersNumberFormat) {
  ScopedNumberFormat commaDecimal(',', '.');
  const fs::path f = dir / "format.dta";
  WriteLines(f, {"C24,7.5,0.71,7200,10800,1.14,1.21,1.24,2.4,7.9,350,420"});
  std::string n = Path(f);
  TTimberList list;
  list.ReadFile(n);
  EXPECT_EQ(list[0]->pb, 7.5f);
  EXPECT_EQ(list[0]->ps, 0.71f);
  EXPECT_EQ(list[0]->K9fact[2], 1.14f);
}

TEST_F(TimberDataFile, CharactersWithoutAPlaceInTheFileAreReported) {
  TTimberList list;
  list.Clear();
  list.Add(std::make_unique<TSpecies>("Larch \xE2\x9C\x93", 5, 2, 6, 0.6f, 5000, 8000, 1.1f, 1.2f, 1.3f, 500, 600));
  const fs::path f = dir / "unmappable.dta";
  ASSERT_TRUE(list.SaveTo(Path(f)));
  EXPECT_NE(txtest::ReadFileBytes(f).find("Larch ?"), std::string::npos);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_NE(messages.TaskBoxes()[0].content.find("written as \"?\""), std::string::npos);
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "File: " + Path(f));
}

TEST_F(TimberDataFile, LinesEndingInCrOrLfAloneAreReadToo) {
  const fs::path f = dir / "unix.dta";
  txtest::WriteFileBytes(f, "C16,5.3,0.67,5800,8800,1.14,1.21,1.24,2.2,6.8,310,370\nC24,7.5,0.71,7200,10800,1.14,"
                            "1.21,1.24,2.4,7.9,350,420\rEND OF FILE");
  std::string n = Path(f);
  TTimberList list;
  list.ReadFile(n);
  EXPECT_EQ(list.IndexOf("C24"), 1);
  EXPECT_EQ(list.Count(), 8);
}

TEST_F(TimberDataFile, ShippedDataFileHoldsTheBuiltInTable) {
  std::string n = std::string(TX_SOURCE_DIR) + "/data/Timber.dta";
  TTimberList list;
  list.ReadFile(n);
  EXPECT_EQ(n, std::string(TX_SOURCE_DIR) + "/data/Timber.dta");
  EXPECT_EQ(messages.BoxCount(), 0u);
  TTimberList builtIn;
  ASSERT_EQ(list.Count(), builtIn.Count());
  for (int i = 0; i < list.Count(); ++i) ExpectSameSpecies(*list[i], *builtIn[i]);
}

// A species line with a number no Single holds (read as infinity, it would be written back
// as 0) or whose Emin x K9 lies beyond the range of the E values (the product is rounded to
// an integer) is refused with a message naming it; the other species are read, and an old
// file that lost a line this way is not rewritten.
TEST_F(TimberDataFile, SpeciesLinesWithValuesOutOfRangeAreRefused) {
  const fs::path f = dir / "range.dta";
  const std::vector<std::string> lines = {
      "Old file",
      "C24,7.5,0.71,7200,10800,1.14,1.21,1.24,2.4,7.9",
      "Huge K9,7.5,0.71,7200,10800,1" + std::string(30, '0') + ",1.21,1.24,2.4,7.9",
      "K9 times Emin,7.5,0.71,2000000000,10800,1.14,1.21,1.24,2.4,7.9",
      "Beyond single,1" + std::string(39, '0') + ",0.71,7200,10800,1.14,1.21,1.24,2.4,7.9",
      // Whole-number fields beyond the integer range: Emin, Emean and a density.
      "Emin beyond integers,7.5,0.71,2147483648,10800,1.14,1.21,1.24,2.4,7.9",
      "Emean beyond integers,7.5,0.71,7200,99999999999,1.14,1.21,1.24,2.4,7.9",
      "Density beyond integers,7.5,0.71,7200,10800,1.14,1.21,1.24,2.4,7.9,-2147483649",
      "C16,5.3,0.67,5800,8800,1.14,1.21,1.24,1.7,6.8"};
  WriteLines(f, lines);
  std::string n = Path(f);
  TTimberList list;
  list.ReadFile(n);
  EXPECT_EQ(n, Path(f));
  EXPECT_EQ(list.IndexOf("C24"), 0);
  EXPECT_EQ(list.IndexOf("C16"), 1);
  const char* const refused[] = {"Huge K9", "K9 times Emin", "Beyond single", "Emin beyond integers",
                                 "Emean beyond integers", "Density beyond integers"};
  for (const char* name : refused) EXPECT_EQ(list.IndexOf(name), -1) << name;
  // C24 with two members: 7200 x 1.14 = 8208 N/mm2.
  EXPECT_EQ(list.GetEvalue(0, 2), 8208);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  const TaskBoxRequest box = messages.TaskBoxes()[0];
  EXPECT_EQ(box.instruction, "Timber data file error");
  EXPECT_EQ(box.content, "6 species lines of the timber data file hold values out of range and were not read");
  for (const char* name : refused) EXPECT_NE(box.footer.find(std::string(name) + ": "), std::string::npos) << box.footer;
  EXPECT_EQ(ReadLines(f), lines) << "the file is left as it was";
}
