#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestEnvironment.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/registry/MemIniFile.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;
using txp::IniEncoding;
using txp::TMemIniFile;

namespace {
class MemIni : public ::testing::Test {
 protected:
  fs::path dir_ = txtest::MakeTempDir("memini");
  fs::path P(const char* name) const { return dir_ / name; }
};
}  // namespace

TEST_F(MemIni, ParsingRules) {
  txtest::WriteFileBytes(P("p.ini"),
                         "top=before any section\n"
                         "  [ Spaced ]  \n"
                         "   key one  =  value one  \n"
                         "; a comment\n"
                         "novalue\n"
                         "dup=first\n"
                         "DUP=second\n"
                         "[other]\n"
                         "x=1\n"
                         "[SPACED]\n"
                         "merged=yes\n");
  TMemIniFile ini(P("p.ini"));
  EXPECT_EQ(ini.ReadString("", "top", ""), "before any section");
  EXPECT_EQ(ini.ReadString("spaced", "KEY ONE", ""), "value one");
  EXPECT_TRUE(ini.ValueExists("Spaced", "novalue"));
  EXPECT_EQ(ini.ReadString("Spaced", "dup", ""), "first");
  EXPECT_EQ(ini.ReadString("Spaced", "merged", ""), "yes");  // a repeated section is merged
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"", "Spaced", "other"}));
  EXPECT_EQ(ini.ReadSection("spaced"), (std::vector<std::string>{"key one", "novalue", "dup", "DUP", "merged"}));
  EXPECT_FALSE(ini.Modified());
}

TEST_F(MemIni, WritingKeepsOrderSpellingAndUnknownKeys) {
  txtest::WriteFileBytes(P("w.ini"), "[Torvex 7]\r\nB=2\r\nA=1\r\n[Old]\r\nZ=z\r\n");
  TMemIniFile ini(P("w.ini"));
  ini.WriteString("TORVEX 7", "b", "two");
  ini.WriteInteger("New", "N", -5);
  ini.DeleteKey("torvex 7", "a");
  EXPECT_TRUE(ini.Modified());
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_FALSE(ini.Modified());
  EXPECT_EQ(txtest::ReadFileBytes(P("w.ini")), "[Torvex 7]\r\nB=two\r\n\r\n[Old]\r\nZ=z\r\n\r\n[New]\r\nN=-5\r\n");
  ini.EraseSection("OLD");
  ini.AddSection("Empty");
  ASSERT_TRUE(ini.UpdateFile());
  TMemIniFile back(P("w.ini"));
  EXPECT_EQ(back.ReadSections(), (std::vector<std::string>{"Torvex 7", "New", "Empty"}));
  EXPECT_TRUE(back.SectionExists("empty"));  // an empty section survives
}

TEST_F(MemIni, IntegerForms) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {
      {"42", true, 42},      {"-7", true, -7},      {"$FF", true, 255},     {"0x1f", true, 31},
      {"$FFFFFFFF", true, -1}, {"1.5", false, 0},   {"", false, 0},         {"12abc", false, 0},
      {"99999999999", false, 0}, {" 8 ", true, 8},
  };
  for (const auto& c : cases) {
    int v = 0;
    EXPECT_EQ(txp::ParseIniInteger(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST_F(MemIni, ByteOrderMarksAreKept) {
  // UTF-8 with a mark stays UTF-8 with a mark.
  txtest::WriteFileBytes(P("u8.ini"), "\xEF\xBB\xBF[S]\nK=\xCE\xB1\n");
  TMemIniFile u8(P("u8.ini"));
  EXPECT_EQ(u8.Encoding(), IniEncoding::Utf8Bom);
  EXPECT_EQ(u8.ReadString("S", "K", ""), "\xCE\xB1");
  u8.WriteString("S", "L", "\xC2\xA3");
  ASSERT_TRUE(u8.UpdateFile());
  EXPECT_EQ(txtest::ReadFileBytes(P("u8.ini")), "\xEF\xBB\xBF[S]\r\nK=\xCE\xB1\r\nL=\xC2\xA3\r\n");
  // UTF-16 little-endian: "[S]\nK=£\n".
  const std::string u16("\xFF\xFE[\0S\0]\0\n\0K\0=\0\xA3\0\n\0", 18);
  txtest::WriteFileBytes(P("u16.ini"), u16);
  TMemIniFile w(P("u16.ini"));
  EXPECT_EQ(w.Encoding(), IniEncoding::Utf16LE);
  EXPECT_EQ(w.ReadString("S", "K", ""), "\xC2\xA3");
  w.WriteString("S", "K", "\xF0\x9F\x98\x80");  // outside the basic plane: a surrogate pair
  ASSERT_TRUE(w.UpdateFile());
  TMemIniFile again(P("u16.ini"));
  EXPECT_EQ(again.ReadString("S", "K", ""), "\xF0\x9F\x98\x80");
  // Without a mark: Windows-1252.
  txtest::WriteFileBytes(P("ansi.ini"), "[S]\nK=\xA3\xAC\x80\n");
  TMemIniFile ansi(P("ansi.ini"));
  EXPECT_EQ(ansi.ReadString("S", "K", ""), "\xC2\xA3\xC2\xAC\xE2\x82\xAC");  // "£¬€"
}

TEST_F(MemIni, FailedWritesLeaveTheOldFileAndSayWhy) {
  fs::create_directories(P("folder.ini"));
  txtest::WriteFileBytes(P("file"), "x");
  for (const fs::path& target : {P("folder.ini"), P("file") / "under.ini", P("missing dir") / "a.ini"}) {
    TMemIniFile ini(target);
    ini.WriteString("S", "K", "V");
    EXPECT_FALSE(ini.UpdateFile()) << target;
    EXPECT_FALSE(ini.LastError().empty()) << target;
    EXPECT_TRUE(ini.Modified());
  }
  EXPECT_EQ(txtest::ReadFileBytes(P("file")), "x");
  // No temporary file is left behind.
  int count = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++count;
  EXPECT_EQ(count, 2);
}

TEST_F(MemIni, AtomicWriteRespectsReadOnlyAndFollowsLinks) {
  const fs::path target = P("target.ini");
  txtest::WriteFileBytes(target, "old");
  fs::permissions(target, fs::perms::owner_read, fs::perm_options::replace);
  std::string error;
  EXPECT_FALSE(txp::WriteFileAtomic(target, "new", &error));
  EXPECT_EQ(error, "The file is read-only");
  EXPECT_EQ(txtest::ReadFileBytes(target), "old");
  txp::AtomicWriteOptions clear;
  clear.clearReadOnly = true;
  EXPECT_TRUE(txp::WriteFileAtomic(target, "new", &error, clear));
  EXPECT_EQ(txtest::ReadFileBytes(target), "new");
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, static_cast<unsigned>(S_IRUSR | S_IWUSR));

  fs::create_symlink(target, P("link.ini"));
  EXPECT_TRUE(txp::WriteFileAtomic(P("link.ini"), "through the link"));
  EXPECT_TRUE(fs::is_symlink(P("link.ini")));
  EXPECT_EQ(txtest::ReadFileBytes(target), "through the link");
}

// A write killed before its rename leaves its temporary file beside the target; the next
// write of that file removes it, whatever the file (settings, notes library, object data,
// export), and leaves everything else alone.
TEST_F(MemIni, AWriteRemovesTheTemporaryFilesAKilledWriteOfTheSameFileLeft) {
  const fs::path target = P("kept.ini");
  txtest::WriteFileBytes(target, "old");
  struct Case {
    const char* name;
    bool removed;
  };
  const Case cases[] = {
      {".kept.ini.tmp-Ab3xYz", true},   // a killed write of kept.ini
      {".kept.ini.tmp-000000", true},
      {".kept.ini.tmp-Ab3xY", false},   // not the writer's pattern
      {".kept.ini.tmp-Ab3xYz1", false},
      {".other.ini.tmp-Ab3xYz", false},  // another file's
      {"kept.ini.tmp-Ab3xYz", false},
  };
  for (const Case& c : cases) txtest::WriteFileBytes(P(c.name), "half");
  fs::create_directory(P(".kept.ini.tmp-Folder"));
  ASSERT_TRUE(txp::WriteFileAtomic(target, "new"));
  EXPECT_EQ(txtest::ReadFileBytes(target), "new");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(P(c.name)), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(P(".kept.ini.tmp-Folder")));
}

TEST_F(MemIni, ReplacedFileKeepsItsOwnerAndPermissions) {
  const fs::path target = P("owned.ini");
  txtest::WriteFileBytes(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write, fs::perm_options::replace);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(target.c_str(), 4321, 4321), 0);
  }
  ASSERT_TRUE(txp::WriteFileAtomic(target, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0660u);
  if (root) {
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4321u);
  }
}

// A key before the first section whose first characters are, in the file's encoding, the
// bytes of a byte-order mark: written at the start of the file they would make the next
// reading take the file for UTF-16 (every section lost) or drop them as a mark. The file
// read back holds the same keys, values and sections.
TEST_F(MemIni, KeysThatLookLikeAByteOrderMarkSurviveWritingAndReading) {
  struct Case {
    const char* what;
    IniEncoding plain;
    const char* key;  // UTF-8
  };
  const Case cases[] = {
      {"FF FE in Windows-1252", IniEncoding::Win1252, "\xC3\xBF\xC3\xBE"},              // "ÿþ"
      {"FE FF in Windows-1252", IniEncoding::Win1252, "\xC3\xBE\xC3\xBF" "abc"},        // "þÿabc"
      {"EF BB BF in Windows-1252", IniEncoding::Win1252, "\xC3\xAF\xC2\xBB\xC2\xBF"},  // "ï»¿"
      {"U+FEFF in plain UTF-8", IniEncoding::Utf8, "\xEF\xBB\xBFkey"},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.what);
    const fs::path f = P("mark.ini");
    fs::remove(f);
    {
      TMemIniFile ini(f, c.plain);
      ini.WriteString("", c.key, "value");
      ini.WriteString("Section", "K", "1");
      ASSERT_TRUE(ini.UpdateFile());
    }
    TMemIniFile again(f, c.plain);
    EXPECT_EQ(again.Encoding(), c.plain);
    EXPECT_EQ(again.ReadSections(), (std::vector<std::string>{"", "Section"}));
    EXPECT_EQ(again.ReadString("", c.key, "missing"), "value");
    EXPECT_EQ(again.ReadString("Section", "K", ""), "1");
  });
}

// The same rule at the level of the bytes: text without a mark never starts with one, and
// the bytes read back give the text written.
TEST_F(MemIni, EncodedTextNeverStartsWithAMarkItDoesNotMean) {
  const std::string text = "\xC3\xBF\xC3\xBE=1\r\n[S]\r\nK=2\r\n";  // "ÿþ=1"
  const std::string bytes = txp::EncodeIniText(text, IniEncoding::Win1252);
  EXPECT_EQ(bytes, std::string("\r\n\xFF\xFE=1\r\n[S]\r\nK=2\r\n"));
  IniEncoding found = IniEncoding::Utf8;
  TMemIniFile ini("", IniEncoding::Win1252);
  ini.SetText(txp::DecodeIniBytes(bytes, IniEncoding::Win1252, found));
  EXPECT_EQ(found, IniEncoding::Win1252);
  EXPECT_EQ(ini.ReadString("", "\xC3\xBF\xC3\xBE", ""), "1");
  EXPECT_EQ(ini.ReadString("S", "K", ""), "2");
  // An ordinary start is left as it is.
  EXPECT_EQ(txp::EncodeIniText("A=1\r\n", IniEncoding::Win1252), "A=1\r\n");
}

// A nameless section with nothing in it keeps its heading, so that it is still there when
// the file is read again.
TEST_F(MemIni, EmptyNamelessSectionIsKept) {
  TMemIniFile ini("", IniEncoding::Win1252);
  ini.SetText("[]\r\n[S]\r\nK=1\r\n");
  TMemIniFile again("", IniEncoding::Win1252);
  again.SetText(ini.GetText());
  EXPECT_EQ(again.ReadSections(), (std::vector<std::string>{"", "S"}));
}
