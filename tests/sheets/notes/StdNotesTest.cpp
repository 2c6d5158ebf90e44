#include "sheets/notes/StdNotes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScopedFileSizeLimit.h"
#include "TestEnvironment.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/compound/CompoundFile.h"
#include "platform/registry/AtomicWrite.h"

namespace fs = std::filesystem;
using txtest::MakeTempDir;
using Lines = std::vector<std::string>;

namespace {

class StdNotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = MakeTempDir("stdnotes");
    StdNotesState() = TStdNotesState{};
    StdNotesState().StdNotesFile = (dir / "StdNotes.txkm").string();
    CreateStdNotes();
  }
  void TearDown() override {
    FreeStdNotes();
    StdNotesState() = TStdNotesState{};
  }
  std::string Path() const { return StdNotesState().StdNotesFile; }

  // A notes file made directly, stream by stream.
  void WriteFile(const std::vector<std::pair<std::string, std::string>>& streams) {
    txp::TCompoundFile f;
    for (const auto& [name, bytes] : streams) f.root.Stream(name).bytes = bytes;
    ASSERT_TRUE(txp::SaveCompound(Path(), f));
  }
  txp::TCompoundFile ReadFile() const {
    txp::TCompoundFile f;
    EXPECT_TRUE(txp::LoadCompound(Path(), f));
    return f;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> t;
    for (int i = 0; i < StdNoteCount(); ++i) t.push_back(StdNotes()->Title(i));
    return t;
  }

  fs::path dir;
  RecordingUserMessages messages;
};

}  // namespace

// A title whose note stream is missing (a damaged directory) shows an empty note, and the
// user is told which: the file is kept aside before the library is next saved.
TEST_F(StdNotesTest, LoadsTitlesAndNotesAndToleratesMissingStreams) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> streams;
    Lines titles;
    std::vector<Lines> notes;
    const char* lacking;  // the titles named in the message, or nullptr for no message
  };
  const Case cases[] = {
      {"no Titles stream", {{"0", "orphan\r\n"}}, {}, {}, nullptr},
      {"three titles, streams 0 and 2",
       {{"Titles", "A\r\nB\r\nC\r\n"}, {"0", "a1\r\na2\r\n"}, {"2", "c1"}},
       {"A", "B", "C"},
       {{"a1", "a2"}, {}, {"c1"}},
       "Titles: B"},
      {"stale streams past the titles are not read",
       {{"Titles", "A\r\n"}, {"0", "x\r\n"}, {"1", "stale\r\n"}},
       {"A"},
       {{"x"}},
       nullptr},
      {"trailing blanks and controls go, leading ones stay",
       {{"Titles", "T\r\n"}, {"0", "  indented   \r\ntab\t\r\n"}},
       {"T"},
       {{"  indented", "tab"}},
       nullptr},
  };
  for (const auto& c : cases) {
    messages.Clear();
    WriteFile(c.streams);
    LoadStdNotes();
    EXPECT_EQ(Titles(), c.titles) << c.what;
    for (std::size_t i = 0; i < c.notes.size(); ++i) EXPECT_EQ(StdNotes()->Note(int(i)).lines, c.notes[i]) << c.what;
    if (c.lacking == nullptr) {
      EXPECT_EQ(messages.BoxCount(), 0u) << c.what;
      EXPECT_EQ(StdNotesState().DamagedNotesFile, "") << c.what;
    } else {
      EXPECT_TRUE(messages.Contains("the notes of 1 title(s) could not be found")) << c.what;
      EXPECT_TRUE(messages.Contains(c.lacking)) << c.what;
      EXPECT_EQ(StdNotesState().DamagedNotesFile, Path()) << c.what;
    }
  }
}

// The damaged file is renamed, bytes and all, before the first save writes the library; the
// next save writes over the new file as usual.
TEST_F(StdNotesTest, AFileLackingNotesIsKeptAsideBeforeTheNextSave) {
  WriteFile({{"Titles", "A\r\nB\r\n"}, {"0", "a1\r\n"}});
  LoadStdNotes();
  ASSERT_EQ(StdNotesState().DamagedNotesFile, Path());
  std::string before;
  ASSERT_TRUE(txp::ReadWholeFile(Path(), before));
  messages.Clear();
  SetStdNote(0, "A", TNoteText{{"a1 changed"}});
  SaveStdNotes();
  EXPECT_TRUE(messages.Contains("Renamed to: " + Path() + ".unreadable")) << messages.BoxCount();
  std::string aside;
  ASSERT_TRUE(txp::ReadWholeFile(Path() + ".unreadable", aside));
  EXPECT_EQ(aside, before);
  const txp::TCompoundFile f = ReadFile();
  ASSERT_NE(f.root.Find("0"), nullptr);
  ASSERT_NE(f.root.Find("1"), nullptr);
  EXPECT_EQ(f.root.Find("0")->bytes, "a1 changed\r\n");
  EXPECT_EQ(StdNotesState().DamagedNotesFile, "");

  messages.Clear();
  SaveStdNotes();
  EXPECT_EQ(messages.BoxCount(), 0u);
  EXPECT_FALSE(fs::exists(Path() + ".unreadable-2"));
}

TEST_F(StdNotesTest, DeletingAndSavingLeavesStaleStreamsWhichAreNeverRead) {
  for (int i = 0; i < 5; ++i) SetStdNote(-1, "N" + std::to_string(i), TNoteText{{"line " + std::to_string(i)}});
  SaveStdNotes();
  DeleteStdNote(1);
  DeleteStdNote(1);
  SaveStdNotes();
  const txp::TCompoundFile f = ReadFile();
  ASSERT_NE(f.root.Find("3"), nullptr);
  ASSERT_NE(f.root.Find("4"), nullptr);
  LoadStdNotes();
  EXPECT_EQ(Titles(), (Lines{"N0", "N3", "N4"}));
  EXPECT_EQ(StdNotes()->Note(1).lines, Lines{"line 3"});
}

// Ordinary notes are written byte for byte as Windows-1252; a note with a character that
// Windows-1252 lacks is written as UTF-8 behind its mark and keeps it; a note read from
// UTF-16 goes back in UTF-16.
TEST_F(StdNotesTest, EncodingsSurviveASave) {
  WriteFile({{"Titles", "Plain\r\nGreek\r\nWide\r\n"},
             {"0", "f\xFC r \xA3" "5\r\n"},
             {"1", "\xEF\xBB\xBF\xCF\x83 = M/Z\r\n"},
             {"2", std::string("\xFF\xFEw\0\r\0\n\0", 8)}});
  const std::string plainBytes = ReadFile().root.Find("0")->bytes;
  LoadStdNotes();
  SetStdNote(-1, "New", TNoteText{{"\xCE\xB5 strain"}});
  SaveStdNotes();
  const txp::TCompoundFile f = ReadFile();
  EXPECT_EQ(f.root.Find("0")->bytes, plainBytes);
  EXPECT_EQ(f.root.Find("1")->bytes, "\xEF\xBB\xBF\xCF\x83 = M/Z\r\n");
  EXPECT_EQ(f.root.Find("2")->bytes, std::string("\xFF\xFEw\0\r\0\n\0", 8));
  EXPECT_EQ(f.root.Find("3")->bytes, "\xEF\xBB\xBF\xCE\xB5 strain\r\n");
  EXPECT_EQ(f.root.Find("Titles")->bytes, "Plain\r\nGreek\r\nWide\r\nNew\r\n");
  LoadStdNotes();
  EXPECT_EQ(StdNotes()->Note(3).lines, Lines{"\xCE\xB5 strain"});
}

TEST_F(StdNotesTest, UnknownElementsOfTheFileSurviveASave) {
  txp::TCompoundFile f;
  f.version = 4;
  f.root.classId = txp::TClassId{9, 8, 7};
  f.root.Stream("Titles").bytes = "A\r\n";
  f.root.Stream("0").bytes = "a\r\n";
  f.root.Stream("Extra").bytes = "kept";
  txp::TCompoundElement sub{"Pool", true, {}, txp::TClassId{1}, {}};
  sub.Stream("S").bytes = "inner";
  f.root.children.push_back(sub);
  ASSERT_TRUE(txp::SaveCompound(Path(), f));
  LoadStdNotes();
  SetStdNote(0, "A2", TNoteText{{"changed"}});
  SaveStdNotes();
  const txp::TCompoundFile back = ReadFile();
  EXPECT_EQ(back.version, 4);
  EXPECT_EQ(back.root.classId, f.root.classId);
  EXPECT_EQ(back.root.Find("Extra")->bytes, "kept");
  ASSERT_NE(back.root.Find("Pool"), nullptr);
  EXPECT_EQ(back.root.Find("Pool")->Find("S")->bytes, "inner");
  EXPECT_EQ(back.root.Find("Pool")->classId, txp::TClassId{1});
  EXPECT_EQ(back.root.Find("0")->bytes, "changed\r\n");
}

// A file at the notes path that is not a compound file is renamed aside with a message and
// a new library made; its bytes are all still there.
TEST_F(StdNotesTest, AForeignFileIsRenamedAsideNeverDestroyed) {
  txtest::WriteFileBytes(Path(), "my precious text");
  LoadStdNotes();
  EXPECT_TRUE(txp::IsCompoundFile(Path()));
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable"), "my precious text");
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_NE(messages.TaskBoxes()[0].footer.find(".unreadable"), std::string::npos);
  // A second foreign file later gets a name of its own.
  txtest::WriteFileBytes(Path(), "second");
  LoadStdNotes();
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable-2"), "second");
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable"), "my precious text");
}

// A damaged compound file gives a clear message; a later save keeps the damaged file beside
// the new one instead of writing over it.
TEST_F(StdNotesTest, ADamagedFileIsReportedAndKept) {
  WriteFile({{"Titles", "A\r\n"}, {"0", "a\r\n"}});
  std::string bytes = txtest::ReadFileBytes(Path());
  bytes.resize(600);  // header and part of a sector only
  txtest::WriteFileBytes(Path(), bytes);
  LoadStdNotes();
  ASSERT_GE(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "File read error");
  SetStdNote(-1, "New", TNoteText{{"n"}});
  SaveStdNotes();
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable"), bytes);
  LoadStdNotes();
  EXPECT_EQ(Titles(), Lines{"New"});
}

// A save that cannot be written leaves the old file exactly as it was.
TEST_F(StdNotesTest, AFailedSaveNeverDamagesTheLibrary) {
  SetStdNote(-1, "Kept", TNoteText{{"k"}});
  SaveStdNotes();
  const std::string before = txtest::ReadFileBytes(Path());
  // A note big enough that the new file cannot be written on a disk this full.
  SetStdNote(-1, "Big", TNoteText{std::vector<std::string>(2000, std::string(60, 'b'))});
  {
    txtest::ScopedFileSizeLimit full(before.size() + 1024);
    EXPECT_THROW(SaveStdNotes(), std::runtime_error);
  }
  EXPECT_EQ(txtest::ReadFileBytes(Path()), before);
}

TEST_F(StdNotesTest, AMissingFileIsCreatedEmpty) {
  LoadStdNotes();
  EXPECT_TRUE(txp::IsCompoundFile(Path()));
  EXPECT_EQ(StdNoteCount(), 0);
}
