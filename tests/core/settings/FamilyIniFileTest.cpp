/*
 * Tests for TFamilyIniFile and IniFloatText. Numbers are written in a fixed dot form whatever the
 * number format, values are stored as single Windows-1252 bytes with CRLF line ends, and section
 * and key lookups ignore letter case. Each TFamilyIniFile is scoped in its own block, and the file
 * on disk is checked only after the object is destroyed, since the saves reach the file at that
 * point or through UpdateFile and WriteBack. Write failures and unmappable characters are checked
 * through RecordingUserMessages. A read-only file is written only while SetIsAdminOverride is
 * true.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "../files/FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/settings/FamilyIniFile.h"
#include "core/text/NumberFormat.h"
#include "fakes/RecordingUserMessages.h"

namespace fs = std::filesystem;

namespace {
class IniFileTest : public ::testing::Test {
 protected:
  fs::path dir_ = txtest::MakeTempDir("olderini");
  // Path joins a bare file name onto the fixture's temporary folder, so tests name their files
  // without a directory.
  std::string Path(const char* name) const { return (dir_ / name).string(); }
};
}  // namespace

// The fixed form keeps at most five decimals and drops trailing zeros: 2/3 = 0.666666… rounds to
// 0.66667, and 123456.789012 becomes 123456.78901.
TEST(IniFloatText, FileFormHasDotAndNoTrailingZeros) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {1.25, "1.25"}, {3.0, "3"}, {0.0, "0"}, {0.5, "0.5"}, {-2.5, "-2.5"}, {2.0 / 3.0, "0.66667"},
      {123456.789012, "123456.78901"},
      {0.000004, "0"},         // below the fifth decimal
      {0.000005, "0.00001"},   // the decimal text 0.00000500000000000 rounds half away from zero
      {1e20, "1E20"},          // too big for the fixed form: general form, zeros kept
      {1234567.0, "1234567"},  // never thousands separators
  };
  // The value is streamed on failure so the failing case can be seen.
  for (const auto& c : cases) EXPECT_EQ(IniFloatText(c.value), c.expected) << c.value;
}

// ScopedNumberFormat sets a comma decimal separator and a dot thousands separator for this scope,
// yet 1234.5 still comes out as "1234.5", not "1.234,5".
TEST(IniFloatText, CommaDecimalSeparatorStillWritesDot) {
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(IniFloatText(1.25), "1.25");
  EXPECT_EQ(IniFloatText(1234.5), "1234.5");
  EXPECT_EQ(IniFloatText(3.0), "3");
}

// The values hold characters that an INI line could mistake for structure, such as ';', '=',
// braces, backslashes, blanks, brackets and an empty value. Each must read back unchanged.
TEST_F(IniFileTest, AwkwardValuesSurviveARoundTrip) {
  struct Case {
    const char* key;
    const char* value;
  } cases[] = {
      {"Extensions", "prj;txv"},
      {"Formula", "a=b=c"},
      {"Braces", "{a;b}"},
      {"Folder", "C:\\Data\\Jobs\\"},
      {"Key with blanks", "value with blanks"},
      {"Pounds", "\xC2\xA3" "12 \xC2\xAC 3"},  // "£12 ¬ 3"
      {"Empty", ""},
      {"Brackets", "[not a section]"},
  };
  {
    // The block ends before the reread, so this object's destruction has written the file.
    TFamilyIniFile ini(Path("round.ini"));
    for (const auto& c : cases) ini.SaveString("Torvex 7", c.key, c.value);
  }
  TFamilyIniFile back(Path("round.ini"));
  // The "absent" default would show up if a key had been lost on the way.
  for (const auto& c : cases) EXPECT_EQ(back.ReadString("Torvex 7", c.key, "absent"), c.value) << c.key;
  // "£" and "¬" are single Windows-1252 bytes on disk.
  const std::string bytes = txtest::ReadFileBytes(Path("round.ini"));
  // Searching for the whole line, CRLF included, proves both the single-byte form and the line
  // end.
  EXPECT_NE(bytes.find("Pounds=\xA3" "12 \xAC 3\r\n"), std::string::npos);
  // No UTF-8 lead byte is left anywhere in the file.
  EXPECT_EQ(bytes.find("\xC2"), std::string::npos);
}

// The section and key are spelt with different letter cases in the file, the read and the save,
// yet all three reach the same entry.
TEST_F(IniFileTest, LookupIgnoresCaseAndUnknownKeysAreKept) {
  txtest::WriteFileBytes(Path("k.ini"),
                         "; comment\r\n[Torvex 7]\r\nFlash time=1500\r\nSomething New=keep me\r\n\r\n[Other]\r\nA=1\r\n");
  {
    TFamilyIniFile ini(Path("k.ini"));
    EXPECT_EQ(ini.ReadInteger("TORVEX 7", "flash TIME", 0), 1500);
    ini.SaveInteger("torvex 7", "FLASH TIME", 2000);
  }
  // The save keeps the file's own spelling "Flash time" and leaves the unknown key, the blank line
  // and the other section in place. The leading comment line is not in the rewritten file.
  EXPECT_EQ(txtest::ReadFileBytes(Path("k.ini")),
            "[Torvex 7]\r\nFlash time=2000\r\nSomething New=keep me\r\n\r\n[Other]\r\nA=1\r\n");
}

TEST_F(IniFileTest, ValueForms) {
  // This file uses bare LF line ends, and reading accepts them.
  txtest::WriteFileBytes(Path("v.ini"),
                         "[S]\nB1=1\nB0=0\nB7=7\nBx=yes\nHex=$1F\nHex2=0x20\nNeg=-12\nBad=12a\nF=0.5\nFc=0,5\n");
  TFamilyIniFile ini(Path("v.ini"));
  EXPECT_TRUE(ini.ReadBool("S", "B1", false));
  EXPECT_FALSE(ini.ReadBool("S", "B0", true));
  // Any nonzero integer reads as true, so B7=7 gives true.
  EXPECT_TRUE(ini.ReadBool("S", "B7", false));
  // Checking with both defaults shows that the default is returned, not a fixed false.
  EXPECT_TRUE(ini.ReadBool("S", "Bx", true));  // no integer: the default
  EXPECT_FALSE(ini.ReadBool("S", "Bx", false));
  // ReadInteger takes hexadecimal with '$' or '0x': $1F is 31 and 0x20 is 32. ReadWholeNumber
  // below refuses both.
  EXPECT_EQ(ini.ReadInteger("S", "Hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("S", "Hex2", 0), 32);
  EXPECT_EQ(ini.ReadInteger("S", "Neg", 0), -12);
  // A number with trailing letters is not parsed, so the default 99 comes back.
  EXPECT_EQ(ini.ReadInteger("S", "Bad", 99), 99);
  EXPECT_EQ(ini.ReadFloat("S", "F", 9), 0.5);
  // A comma decimal does not parse, so 0,5 gives the default 9.
  EXPECT_EQ(ini.ReadFloat("S", "Fc", 9), 9);  // files use "."
  EXPECT_EQ(ini.ReadString("S", "Missing", "def"), "def");
  EXPECT_FALSE(ini.KeyPresent("S", "Missing"));
  // KeyPresent matches without case, like the reads.
  EXPECT_TRUE(ini.KeyPresent("s", "b1"));
}

// A count or a size is a whole decimal number read whole: a hexadecimal form ("0x10" is not
// 16, "$10" not 16), a fraction or a letter after the digits is said with the key named and
// the default kept; blanks about it and a sign are taken.
TEST_F(IniFileTest, AWholeNumberIsReadWholeOrSaidAndTheDefaultKept) {
  struct TCase {
    const char* text;
    int expected;  // 7: the default kept
    bool said;
  };
  // An empty value keeps the default silently. "2147483648" is one more than the largest 32-bit
  // int (2147483647), so it is refused and said.
  const std::vector<TCase> cases = {
      {"16", 16, false},     {" 16 ", 16, false}, {"-12", -12, false}, {"+3", 3, false},  {"", 7, false},
      {"0x10", 7, true},     {"$10", 7, true},    {"12x", 7, true},    {"1.5", 7, true},  {"1e1", 7, true},
      {"2147483648", 7, true}, {"+", 7, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // Each case gets a new recorder, so Contains sees only the messages from this case.
    RecordingUserMessages messages;
    txtest::WriteFileBytes(Path("w.ini"), std::string("[S]\nWidth=") + c.text + "\n");
    TFamilyIniFile ini(Path("w.ini"));
    EXPECT_EQ(ini.ReadWholeNumber("S", "Width", 7), c.expected);
    EXPECT_EQ(messages.Contains("\"Width\""), c.said);
  }
}

// Any save sets DataChanged, even one that writes nothing.
TEST_F(IniFileTest, SaveFormsAndTheChangeFlag) {
  {
    TFamilyIniFile ini(Path("s.ini"));
    EXPECT_FALSE(ini.DataChanged());
    ini.SaveString("S", "", "ignored");  // no key: nothing written, file still marked
    EXPECT_TRUE(ini.DataChanged());
    EXPECT_FALSE(ini.SectionExists("S"));
    ini.SaveBool("S", "On", true);
    ini.SaveBool("S", "Off", false);
    ini.SaveFloat("S", "F", 1.25);
    ini.SaveFloat("S", "G", 3.0);
    ini.SaveString("S", "E", "");
  }
  // The keys are written in save order with CRLF. Bools are 1 and 0, and 3.0 becomes "3" through
  // the float text form.
  EXPECT_EQ(txtest::ReadFileBytes(Path("s.ini")), "[S]\r\nOn=1\r\nOff=0\r\nF=1.25\r\nG=3\r\nE=\r\n");
  {
    TFamilyIniFile ini(Path("s.ini"));
    EXPECT_TRUE(ini.KeyPresent("S", "E"));  // an empty value is a present key
    EXPECT_EQ(ini.ReadString("S", "On", ""), "1");
  }
  // Nothing saved: the file is not created.
  { TFamilyIniFile ini(Path("untouched.ini")); }
  // A file is created only when something was saved.
  EXPECT_FALSE(fs::exists(Path("untouched.ini")));
}

TEST_F(IniFileTest, APlainDeleteIsNotLost) {
  // The one-shot start-up file is deleted with a plain delete in a pass that saves nothing
  // else; the deletion must reach the disk, or the file opens again at every start.
  txtest::WriteFileBytes(Path("startup.ini"), "[Torvex 7]\r\nStartup file=/jobs/a.txv\r\nUpdateStdNotes=1\r\n");
  {
    TFamilyIniFile ini(Path("startup.ini"));
    // The deleted key's line is gone from the file, and WriteBool stores false as 0.
    ini.DeleteKey("Torvex 7", "Startup file");
    ini.WriteBool("Torvex 7", "UpdateStdNotes", false);
  }
  EXPECT_EQ(txtest::ReadFileBytes(Path("startup.ini")), "[Torvex 7]\r\nUpdateStdNotes=0\r\n");
}

// CopyIniValues copies a key only when it is absent here. X is present, though empty, so it stays.
// Y, Z (whose value is empty) and Q are copied, giving 3. A second call finds all of them present
// and gives 0.
TEST_F(IniFileTest, CopyIniValuesNeverOverwrites) {
  txtest::WriteFileBytes(Path("old.ini"), "[A]\nX=old x\nY=old y\nZ=\n[B]\nQ=q\n");
  txtest::WriteFileBytes(Path("new.ini"), "[A]\nX=\n");
  {
    TFamilyIniFile ini(Path("new.ini"));
    EXPECT_EQ(ini.CopyIniValues(Path("old.ini")), 3);  // Y, Z and Q; X stays empty
    EXPECT_EQ(ini.ReadString("A", "X", "?"), "");
    EXPECT_EQ(ini.ReadString("A", "Y", "?"), "old y");
    EXPECT_EQ(ini.ReadString("B", "Q", "?"), "q");
    EXPECT_EQ(ini.CopyIniValues(Path("old.ini")), 0);
  }
  TFamilyIniFile other(Path("other.ini"));
  EXPECT_EQ(other.CopyIniValues(Path("missing.ini")), 0);
  EXPECT_FALSE(other.DataChanged());  // a missing source leaves the flag alone
}

// CopySection gives 0 for an empty target or the section itself. Into New it copies only B,
// because A already exists there. Into Fresh it copies both. ReadSection returns A, B even though
// the source order is B, A.
TEST_F(IniFileTest, CopySection) {
  txtest::WriteFileBytes(Path("c.ini"), "[Old]\nB=2\nA=1\n[New]\nA=keep\n");
  TFamilyIniFile ini(Path("c.ini"));
  EXPECT_EQ(ini.CopySection("Old", ""), 0);
  EXPECT_EQ(ini.CopySection("Old", "Old"), 0);
  EXPECT_EQ(ini.CopySection("Old", "New"), 1);
  EXPECT_EQ(ini.ReadString("New", "A", ""), "keep");
  EXPECT_EQ(ini.ReadString("New", "B", ""), "2");
  EXPECT_EQ(ini.CopySection("Old", "Fresh"), 2);
  EXPECT_EQ(ini.ReadSection("Fresh"), (std::vector<std::string>{"A", "B"}));  // sorted
}

TEST_F(IniFileTest, AFailedWriteIsReportedOnce) {
  RecordingUserMessages messages;
  fs::create_directories(dir_ / "is a folder.ini");
  txtest::WriteFileBytes(Path("plain file"), "x");
  // Neither target can be written: one is a folder named like an INI file, and the other lies
  // under a plain file.
  for (const std::string& target : {Path("is a folder.ini"), Path("plain file") + "/under.ini"}) {
    messages.Clear();
    {
      TFamilyIniFile ini(target);
      ini.SaveInteger("S", "K", 1);
      // A failed UpdateFile keeps DataChanged set and records LastError. It shows no box.
      EXPECT_FALSE(ini.UpdateFile());
      EXPECT_FALSE(ini.LastError().empty());
      EXPECT_TRUE(ini.DataChanged());
      EXPECT_EQ(messages.BoxCount(), 0u);  // the caller of UpdateFile decides
      EXPECT_FALSE(ini.WriteBack());
    }
    // WriteBack and the later destruction together produce exactly one task box.
    ASSERT_EQ(messages.TaskBoxes().size(), 1u) << target;  // not again when freed
    const TaskBoxRequest box = messages.TaskBoxes()[0];
    EXPECT_EQ(box.instruction, "ERROR: File access denied");
    EXPECT_EQ(box.content, "Could not update INI (configuration settings) file)");
    EXPECT_EQ(box.footer, "File: " + target);
  }
  // Freed without WriteBack: the destructor reports.
  messages.Clear();
  {
    TFamilyIniFile ini(Path("is a folder.ini"));
    ini.SaveBool("S", "B", true);
  }
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
}

// The file is left with read permissions only. A non-administrator's save leaves the bytes
// unchanged and raises one box. With the override true, the same save writes the file and raises
// no further box.
TEST_F(IniFileTest, ReadOnlyFileIsWrittenOnlyByAnAdministrator) {
  FolderSandbox restoreAdmin("olderini-admin");
  const std::string file = Path("ro.ini");
  txtest::WriteFileBytes(file, "[S]\r\nK=0\r\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
  RecordingUserMessages messages;
  SetIsAdminOverride(false);
  {
    TFamilyIniFile ini(file);
    ini.SaveInteger("S", "K", 1);
  }
  EXPECT_EQ(txtest::ReadFileBytes(file), "[S]\r\nK=0\r\n");
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
  SetIsAdminOverride(true);
  {
    TFamilyIniFile ini(file);
    ini.SaveInteger("S", "K", 2);
  }
  EXPECT_EQ(txtest::ReadFileBytes(file), "[S]\r\nK=2\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // S_IWUSR is the owner-write bit, so writing put back the write permission.
  EXPECT_TRUE(st.st_mode & S_IWUSR);  // the read-only permission went
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
}

TEST_F(IniFileTest, CharactersWithoutWindows1252FormAreReported) {
  RecordingUserMessages messages;
  {
    TFamilyIniFile ini(Path("greek.ini"));
    // A character with no Windows-1252 byte is stored as '?', and the user is told so.
    ini.SaveString("S", "K", "\xCE\xB1");  // Greek alpha
  }
  EXPECT_EQ(txtest::ReadFileBytes(Path("greek.ini")), "[S]\r\nK=?\r\n");
  EXPECT_TRUE(messages.Contains("written as \"?\""));
}
