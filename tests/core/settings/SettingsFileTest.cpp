// The settings file on disk: what a value or key looks like after it was saved, the file
// freed and read again; the forms of files met in the field (byte-order mark, duplicates,
// other letter case, no file at all); and a file that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/Admin.h"
#include "core/settings/FamilyIni.h"
#include "core/settings/FamilyIniFile.h"
#include "core/text/NumberFormat.h"
#include "platform/registry/AtomicWrite.h"
#include "support/TestEnvironment.h"
#include "support/fakes/RecordingUserMessages.h"

namespace fs = std::filesystem;

namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = txtest::MakeTempDir("settingsfile");
    path = (dir / "Torvex_Apps.ini").string();
  }
  void TearDown() override {
    SetIsAdminOverride(std::nullopt);
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  void WriteBytes(const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  std::string Bytes() const {
    std::string bytes;
    txp::ReadWholeFile(path, bytes);
    return bytes;
  }
  // Saved in one pass, read back in the next.
  std::string RoundTrip(const std::string& key, const std::string& value) {
    fs::remove(path);
    {
      TFamilyIniFile ini(path);
      ini.SaveString("Torvex 7", key, value);
    }
    TFamilyIniFile ini(path);
    return ini.ReadString("Torvex 7", key, "<absent>");
  }

  fs::path dir;
  std::string path;
  RecordingUserMessages messages;
};

TEST_F(SettingsFile, ValuesSurviveTheFile) {
  const std::string values[] = {
      "a;b",                                   // ";" inside a value is no comment
      ";starts with a semicolon",
      "x=y=z",                                 // "=" inside a value
      "{a;b}",
      "C:\\Users\\eng\\Documents\\Torvex\\",   // backslashes, a trailing one too
      "\\\\server\\share\\Torvex_Apps.ini",
      "[not a section]",
      "\xC2\xA3" "5 \xE2\x82\xAC" "6 \xC3\xA9",  // pound, euro, e-acute: all Windows-1252
      std::string(20000, 'x') + "end",        // a very long value
      "",
  };
  for (const std::string& v : values) EXPECT_EQ(RoundTrip("Value", v), v) << v.substr(0, 40);
}

TEST_F(SettingsFile, LeadingAndTrailingBlanksOfAValueAreTrimmedOnReading) {
  // The in-memory ini file trims the text either side of "=" when it reads a line, as the
  // platform's own class does: the value as saved is kept only within the pass.
  {
    TFamilyIniFile ini(path);
    ini.SaveString("S", "K", "  padded  ");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "  padded  ");
  }
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "K", ""), "padded");
}

TEST_F(SettingsFile, ALineBreakInAValueCannotAddKeysOrSections) {
  {
    TFamilyIniFile ini(path);
    ini.SaveString("S", "Heading", "first\r\n[Other]\r\nInjected=1\nsecond");
    ini.SaveString("S", "After", "kept");
  }
  TFamilyIniFile ini(path);
  EXPECT_FALSE(ini.SectionExists("Other"));
  EXPECT_FALSE(ini.KeyPresent("S", "Injected"));
  EXPECT_EQ(ini.ReadSection("S"), (std::vector<std::string>{"Heading", "After"}));
  EXPECT_EQ(ini.ReadString("S", "After", ""), "kept");
  // The text stays whole, each line break one blank.
  EXPECT_EQ(ini.ReadString("S", "Heading", ""), "first [Other] Injected=1 second");
}

TEST_F(SettingsFile, KeysWithBlanksAndOtherLetterCase) {
  {
    TFamilyIniFile ini(path);
    ini.SaveString("Page Settings", "Left margin mm", "20");
    ini.SaveInteger("Torvex 7", "Times used", 3);
    ini.SaveInteger("TORVEX 7", "TIMES USED", 4);  // the same key
  }
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("page settings", "LEFT MARGIN MM", ""), "20");
  EXPECT_EQ(ini.ReadInteger("torvex 7", "times used", 0), 4);
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Page Settings", "Torvex 7"}));
  EXPECT_EQ(ini.ReadSection("Torvex 7"), std::vector<std::string>{"Times used"});
}

TEST_F(SettingsFile, AKeyHoldingAnEqualsSignReadsBackSplitAtIt) {
  // The line "a=b=c" is the key "a" with the value "b=c": a key may not hold "=".
  EXPECT_EQ(RoundTrip("a=b", "c"), "<absent>");
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("Torvex 7", "a", ""), "b=c");
}

TEST_F(SettingsFile, DuplicateKeysReadAsTheFirstAndDuplicateSectionsMerge) {
  WriteBytes("[S]\r\nK=1\r\nK=2\r\n[T]\r\nB=t\r\n[s]\r\nC=3\r\nK=9\r\n");
  {
    TFamilyIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "K", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "C", ""), "3");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"S", "T"}));
    ini.SaveString("S", "K", "5");
  }
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "K", ""), "5");
  EXPECT_EQ(ini.ReadString("T", "B", ""), "t");
  EXPECT_EQ(ini.ReadString("S", "C", ""), "3");
}

TEST_F(SettingsFile, AFileWithAUtf8ByteOrderMarkIsReadAndKeepsIt) {
  WriteBytes("\xEF\xBB\xBF[S]\r\nName=Caf\xC3\xA9 \xE2\x82\xAC\r\n");
  {
    TFamilyIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "Name", ""), "Caf\xC3\xA9 \xE2\x82\xAC");
    ini.SaveString("S", "Other", "\xCE\xA9");  // Greek omega: only UTF-8 can hold it
  }
  const std::string bytes = Bytes();
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("s", "name", ""), "Caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(ini.ReadString("S", "Other", ""), "\xCE\xA9");
}

TEST_F(SettingsFile, AWindows1252FileIsDecoded) {
  WriteBytes("[S]\r\nName=Caf\xE9 \x80\r\n");
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "Name", ""), "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(SettingsFile, AMissingFileReadsEmptyAndIsMadeOnlyWhenSomethingIsSaved) {
  {
    TFamilyIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "K", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
    EXPECT_FALSE(ini.KeyPresent("S", "K"));
  }
  EXPECT_FALSE(fs::exists(path));
  {
    TFamilyIniFile ini(path);
    ini.SaveString("S", "", "ignored");  // no key: nothing written, but the file is changed
  }
  EXPECT_TRUE(fs::exists(path));
  TFamilyIniFile ini(path);
  EXPECT_TRUE(ini.ReadSection("S").empty());
}

TEST_F(SettingsFile, FloatsAreWrittenInFileFormWhateverTheUserFormat) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {{1.25, "1.25"}, {3.0, "3"},          {0.5, "0.5"},       {0.0, "0"},
                        {-0.0, "0"},    {-2.5, "-2.5"},       {0.000001, "0"},    {0.123456, "0.12346"},
                        {1234567.5, "1234567.5"}};
  ScopedNumberFormat comma(',', '.');
  for (const Case& c : cases) {
    {
      TFamilyIniFile ini(path);
      ini.SaveFloat("S", "F", c.v);
    }
    TFamilyIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "F", ""), c.text) << c.v;
  }
}

TEST_F(SettingsFile, CopyIniValuesNeverOverwritesAKeyEvenAnEmptyOne) {
  const std::string source = (dir / "old.ini").string();
  {
    std::ofstream out(source, std::ios::binary);
    out << "[S]\r\nEmpty=from source\r\nNew=n\r\n[T]\r\nX=x\r\n";
  }
  WriteBytes("[s]\r\nempty=\r\n");
  {
    TFamilyIniFile ini(path);
    EXPECT_EQ(ini.CopyIniValues(source), 2);
    EXPECT_EQ(ini.CopyIniValues((dir / "none.ini").string()), 0);
  }
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "Empty", "?"), "");
  EXPECT_EQ(ini.ReadString("S", "New", ""), "n");
  EXPECT_EQ(ini.ReadString("T", "X", ""), "x");
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  // The target's folder is a plain file: no user, administrator or not, can write there.
  {
    std::ofstream out((dir / "blocker").string());
    out << "x";
  }
  const std::string bad = (dir / "blocker" / "Torvex_Apps.ini").string();
  {
    TFamilyIniFile ini(bad);
    ini.SaveInteger("S", "K", 1);
  }
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "ERROR: File access denied");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Could not update INI (configuration settings) file)");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "File: " + bad);
}

TEST_F(SettingsFile, AReadOnlyFileIsKeptForAUserAndWrittenByAnAdministrator) {
  WriteBytes("[S]\r\nK=old\r\n");
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  SetIsAdminOverride(false);
  {
    TFamilyIniFile ini(path);
    ini.SaveString("S", "K", "new");
  }
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_NE(Bytes().find("K=old"), std::string::npos);
  messages.Clear();
  SetIsAdminOverride(true);
  {
    TFamilyIniFile ini(path);
    ini.SaveString("S", "K", "new");
  }
  EXPECT_EQ(messages.TaskBoxes().size(), 0u);
  TFamilyIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "K", ""), "new");
}

}  // namespace

namespace {

TEST_F(SettingsFile, RemoveEmptyKeyLinesDeletesOnlyLinesStartingWithEquals) {
  struct Case {
    std::string before, after;
    int removed;
  };
  const Case cases[] = {
      {"[S]\r\n=x\r\nK=1\r\n  =y\r\n\t=\r\nL==\r\n", "[S]\r\nK=1\r\nL==\r\n", 3},
      // a byte-order mark is no text of the first line
      {"\xEF\xBB\xBF=x\r\n[S]\r\nK=1\r\n", "\xEF\xBB\xBF[S]\r\nK=1\r\n", 1},
      {"\xEF\xBB\xBF[S]\r\n=x\r\n", "\xEF\xBB\xBF[S]\r\n", 1},
      {"[S]\r\nK=1\r\n", "[S]\r\nK=1\r\n", 0},
      // a UTF-16 file is left whole rather than cut apart byte by byte
      {std::string("\xFF\xFE=\0x\0\r\0\n\0", 10), std::string("\xFF\xFE=\0x\0\r\0\n\0", 10), 0},
  };
  for (const Case& c : cases) {
    WriteBytes(c.before);
    EXPECT_EQ(RemoveEmptyKeyLines(path), c.removed) << c.before;
    EXPECT_EQ(Bytes(), c.after) << c.before;
  }
}

}  // namespace
