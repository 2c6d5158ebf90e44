#include "sheets/notes/StdNotes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CompoundSearch.h"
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
  // What the boxes said, one request a line (for a failure's message).
  static std::string Told(const RecordingUserMessages& m) {
    std::string out;
    for (const RecordedMessage& r : m.Log()) out += r.AllText() + "\n";
    return out;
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
// user is told which; notes whose titles are missing or damaged (no "Titles" stream, an
// empty one, or a storage of that name) used to open as an empty library without a word,
// and the next save wrote note "0" over the first of them. Both are damage: the user is
// told, and the file is kept aside before the library is next saved.
TEST_F(StdNotesTest, LoadsTitlesAndNotesAndToleratesMissingStreams) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> streams;
    Lines titles;
    std::vector<Lines> notes;
    Lines told;  // what the box says (nothing: no box, the file is sound)
  };
  const Lines noTitles = {"The standard notes file is damaged: it holds notes but their titles are missing or damaged"};
  const Case cases[] = {
      {"no Titles stream, a note", {{"0", "orphan\r\n"}}, {}, {}, noTitles},
      {"no Titles stream, notes 0 and 7", {{"0", "a\r\n"}, {"7", "b\r\n"}}, {}, {}, noTitles},
      {"an empty Titles stream with notes", {{"Titles", ""}, {"0", "a\r\n"}, {"1", "b\r\n"}}, {}, {}, noTitles},
      {"no Titles stream and no notes: an empty library", {{"Other", "x"}}, {}, {}, {}},
      {"an empty Titles stream and no notes: an empty library", {{"Titles", ""}}, {}, {}, {}},
      {"three titles, streams 0 and 2",
       {{"Titles", "A\r\nB\r\nC\r\n"}, {"0", "a1\r\na2\r\n"}, {"2", "c1"}},
       {"A", "B", "C"},
       {{"a1", "a2"}, {}, {"c1"}},
       {"the notes of 1 title(s) could not be found", "Titles: B"}},
      {"stale streams past the titles are not read",
       {{"Titles", "A\r\n"}, {"0", "x\r\n"}, {"1", "stale\r\n"}},
       {"A"},
       {{"x"}},
       {}},
      {"trailing blanks and controls go, leading ones stay",
       {{"Titles", "T\r\n"}, {"0", "  indented   \r\ntab\t\r\n"}},
       {"T"},
       {{"  indented", "tab"}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    fs::remove(Path());
    WriteFile(c.streams);
    LoadStdNotes();
    EXPECT_EQ(Titles(), c.titles);
    for (std::size_t i = 0; i < c.notes.size(); ++i) EXPECT_EQ(StdNotes()->Note(int(i)).lines, c.notes[i]);
    if (c.told.empty()) {
      EXPECT_EQ(messages.BoxCount(), 0u);
      EXPECT_EQ(StdNotesState().DamagedNotesFile, "");
    } else {
      EXPECT_EQ(messages.BoxCount(), 1u);
      for (const std::string& t : c.told) EXPECT_TRUE(messages.Contains(t)) << t;
      EXPECT_EQ(StdNotesState().DamagedNotesFile, Path());
    }
  }
}

// Notes without their titles: the next save (a note added in the library) keeps the
// damaged file whole under another name, so the notes in it are not written over.
TEST_F(StdNotesTest, NotesWithoutTitlesAreKeptAsideBeforeTheNextSave) {
  WriteFile({{"0", "first note\r\n"}, {"1", "second note\r\n"}});
  const std::string before = txtest::ReadFileBytes(Path());
  LoadStdNotes();
  ASSERT_EQ(StdNotesState().DamagedNotesFile, Path());
  messages.Clear();
  SetStdNote(-1, "New", TNoteText{{"new note"}});
  messages.QueueAnswer(mrYes);  // keep the damaged file under another name
  SaveStdNotes();
  EXPECT_TRUE(messages.Contains("Renamed to: " + Path() + ".unreadable"));
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable"), before);
  const txp::TCompoundFile f = ReadFile();
  ASSERT_NE(f.root.Find("0"), nullptr);
  EXPECT_EQ(f.root.Find("0")->bytes, "new note\r\n");
  EXPECT_EQ(f.root.Find("1"), nullptr);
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
  messages.QueueAnswer(mrYes);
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

// The note streams of the longer library before are never read; a save drops them, so that
// they take no place in the file's directory the notes need.
TEST_F(StdNotesTest, DeletingAndSavingDropsTheStreamsPastTheNotes) {
  for (int i = 0; i < 5; ++i) SetStdNote(-1, "N" + std::to_string(i), TNoteText{{"line " + std::to_string(i)}});
  SaveStdNotes();
  DeleteStdNote(1);
  DeleteStdNote(1);
  SaveStdNotes();
  const txp::TCompoundFile f = ReadFile();
  ASSERT_NE(f.root.Find("2"), nullptr);
  EXPECT_EQ(f.root.Find("3"), nullptr);
  EXPECT_EQ(f.root.Find("4"), nullptr);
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

// A library another program wrote with its titles stream named "TITLES" (one name with
// "Titles" to a compound file, whatever the case) opens with its notes, without a word of
// damage; a note added is saved into that one titles stream, and no second one is made
// beside it.
TEST_F(StdNotesTest, ALibraryWhoseTitlesStreamIsInAnotherCaseOpensAndSaves) {
  WriteFile({{"TITLES", "Lintel\r\nPadstone\r\n"}, {"0", "lintel note\r\n"}, {"1", "padstone note\r\n"}});
  ASSERT_EQ(ReadFile().root.Find("TITLES")->name, "TITLES");
  LoadStdNotes();
  EXPECT_EQ(messages.BoxCount(), 0u) << Told(messages);
  EXPECT_EQ(StdNotesState().DamagedNotesFile, "");
  EXPECT_EQ(Titles(), (Lines{"Lintel", "Padstone"}));
  EXPECT_EQ(StdNotes()->Note(1).lines, Lines{"padstone note"});
  SetStdNote(-1, "Wall", TNoteText{{"wall note"}});
  SaveStdNotes();
  EXPECT_EQ(messages.BoxCount(), 0u) << Told(messages);
  const txp::TCompoundFile f = ReadFile();
  ASSERT_EQ(f.root.children.size(), 4u);
  ASSERT_NE(f.root.Find("Titles"), nullptr);
  EXPECT_EQ(f.root.Find("Titles")->name, "TITLES");
  EXPECT_EQ(f.root.Find("Titles")->bytes, "Lintel\r\nPadstone\r\nWall\r\n");
  EXPECT_EQ(f.root.Find("2")->bytes, "wall note\r\n");
  LoadStdNotes();
  EXPECT_EQ(Titles(), (Lines{"Lintel", "Padstone", "Wall"}));
}

// A file at the notes path that is not a compound file is renamed aside with a message and
// a new library made; its bytes are all still there.
TEST_F(StdNotesTest, AForeignFileIsRenamedAsideNeverDestroyed) {
  txtest::WriteFileBytes(Path(), "my precious text");
  messages.QueueAnswer(mrYes);  // keep it under another name
  LoadStdNotes();
  EXPECT_TRUE(txp::IsCompoundFile(Path()));
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable"), "my precious text");
  // The question, then the box that names the new name.
  ASSERT_EQ(messages.TaskBoxes().size(), 2u);
  EXPECT_NE(messages.TaskBoxes()[1].footer.find(".unreadable"), std::string::npos);
  // A second foreign file later gets a name of its own.
  txtest::WriteFileBytes(Path(), "second");
  messages.QueueAnswer(mrYes);
  LoadStdNotes();
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable-2"), "second");
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable"), "my precious text");
}

// A file at the notes path that is no notes file is never renamed or replaced without the
// user's word: No at reading leaves it as it is and the library is not offered for editing;
// the next save asks again, and No there writes nothing.
TEST_F(StdNotesTest, AForeignFileStaysWhereItIsWithoutTheUsersWord) {
  txtest::WriteFileBytes(Path(), "my precious text");
  messages.QueueAnswer(mrNo);
  LoadStdNotes();
  EXPECT_TRUE(messages.Contains("Keep it under another name and start a new standard notes file in its place?"));
  EXPECT_EQ(txtest::ReadFileBytes(Path()), "my precious text");
  EXPECT_FALSE(fs::exists(Path() + ".unreadable"));
  EXPECT_TRUE(StdNotesState().NotesFileUnread);
  messages.Clear();
  SetStdNote(-1, "New", TNoteText{{"n"}});
  messages.QueueAnswer(mrNo);
  EXPECT_THROW(SaveStdNotes(), std::runtime_error);
  EXPECT_TRUE(messages.Contains("Keep it under another name and write the library shown in its place?"));
  EXPECT_EQ(txtest::ReadFileBytes(Path()), "my precious text");
  EXPECT_FALSE(fs::exists(Path() + ".unreadable"));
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
  // Not without asking: No keeps the file as it is and writes nothing.
  EXPECT_THROW(SaveStdNotes(), std::runtime_error);
  EXPECT_TRUE(messages.Contains("Keep it under another name and write the library shown in its place?"));
  EXPECT_EQ(txtest::ReadFileBytes(Path()), bytes);
  EXPECT_FALSE(fs::exists(Path() + ".unreadable"));
  EXPECT_TRUE(StdNotesState().SavePending);
  messages.QueueAnswer(mrYes);
  SaveStdNotes();
  EXPECT_EQ(txtest::ReadFileBytes(Path() + ".unreadable"), bytes);
  LoadStdNotes();
  EXPECT_EQ(Titles(), Lines{"New"});
}

// Each save keeps the library as it was before as its backup (StdNotes.~xkm), as every
// file of the user is saved.
TEST_F(StdNotesTest, ASaveKeepsTheOldLibraryAsItsBackup) {
  SetStdNote(-1, "One", TNoteText{{"1"}});
  SaveStdNotes();
  const std::string first = txtest::ReadFileBytes(Path());
  SetStdNote(-1, "Two", TNoteText{{"2"}});
  SaveStdNotes();
  EXPECT_EQ(txtest::ReadFileBytes((dir / "StdNotes.~xkm").string()), first);
  EXPECT_NE(txtest::ReadFileBytes(Path()), first);
  EXPECT_EQ(messages.BoxCount(), 0u);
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

// What the library writes, it reads: one limit for both. A library of more notes than the
// file can list and be read back with is refused before anything is written, with a message
// naming the limit; the file keeps its last saved notes. The largest library that fits is
// written and read back whole.
TEST_F(StdNotesTest, ALibraryTooLargeToReadBackIsRefusedBeforeWriting) {
  SetStdNote(-1, "Kept", TNoteText{{"k"}});
  SaveStdNotes();
  const std::string before = txtest::ReadFileBytes(Path());
  const int most = MaxStdNotes(ReadFile());
  EXPECT_EQ(most, 4096 - 2) << "the root and the titles take two of the 4096 elements a file is read with";
  while (StdNoteCount() < most + 1) SetStdNote(-1, "N" + std::to_string(StdNoteCount()), TNoteText{{"n"}});
  try {
    SaveStdNotes();
    ADD_FAILURE() << "a library the reader refuses was written";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("at most " + std::to_string(most)), std::string::npos) << e.what();
  }
  EXPECT_EQ(txtest::ReadFileBytes(Path()), before);
  EXPECT_TRUE(StdNotesState().SavePending);

  DeleteStdNote(0);
  ASSERT_EQ(StdNoteCount(), most);
  SaveStdNotes();
  EXPECT_FALSE(StdNotesState().SavePending);
  LoadStdNotes();
  EXPECT_EQ(StdNoteCount(), most) << "the file written could not be read back whole";
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// A library of the most notes a file takes, saved as the user saves it, is found whole by a
// reader that searches each storage's tree from the root as other programs sharing the file
// do: the titles and every note by its name, the tree a red-black tree in the format's order.
TEST_F(StdNotesTest, ALibraryOfTheMostNotesIsFoundByOtherReadersSearch) {
  const int most = 4096 - 2;
  while (StdNoteCount() < most) SetStdNote(-1, "N" + std::to_string(StdNoteCount()), TNoteText{{"note"}});
  SaveStdNotes();
  const std::string bytes = txtest::ReadFileBytes(Path());
  const txtest::SearchReader reader(bytes);
  std::size_t entries = 0;
  EXPECT_EQ(reader.TreeFault(0, entries), "");
  EXPECT_EQ(entries, static_cast<std::size_t>(most) + 1);
  const txp::TCompoundFile f = ReadFile();
  for (const txp::TCompoundElement& e : f.root.children) {
    const std::uint32_t at = reader.Find(0, e.name);
    ASSERT_NE(at, txtest::kSearchNone) << e.name << " is not found by searching from the root";
    EXPECT_TRUE(reader.Bytes(at) == e.bytes) << e.name;
  }
  ASSERT_NE(reader.Find(0, "Titles"), txtest::kSearchNone);
  ASSERT_NE(reader.Find(0, std::to_string(most - 1)), txtest::kSearchNone);
}

// A notes file that cannot be read at all (a directory the reader refuses) is not edited
// as an empty library, and a save never replaces it without the user's word.
TEST_F(StdNotesTest, ALibraryThatCannotBeReadIsNotReplacedWithoutAsking) {
  WriteFile({{"Titles", "A\r\n"}, {"0", "a\r\n"}});
  std::string bytes = txtest::ReadFileBytes(Path());
  bytes.resize(600);
  txtest::WriteFileBytes(Path(), bytes);
  LoadStdNotes();
  EXPECT_TRUE(StdNotesState().NotesFileUnread);
  SetStdNote(-1, "New", TNoteText{{"n"}});
  EXPECT_THROW(SaveStdNotes(), std::runtime_error);
  EXPECT_EQ(txtest::ReadFileBytes(Path()), bytes);
}

// Another program changed the library after it was read: the save asks first; No writes
// nothing.
TEST_F(StdNotesTest, ALibraryChangedByAnotherProgramIsNotWrittenOverWithoutAsking) {
  SetStdNote(-1, "Mine", TNoteText{{"m"}});
  SaveStdNotes();
  LoadStdNotes();
  // Written as another program writes it: not through this program's writer.
  txp::TCompoundFile other;
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
           {"Titles", "Mine\r\nTheirs\r\n"}, {"0", "m\r\n"}, {"1", "t\r\n"}})
    other.root.Stream(name).bytes = bytes;
  std::string theirs;
  ASSERT_TRUE(txp::BuildCompound(other, theirs));
  txtest::WriteFileBytes(Path(), theirs);
  SetStdNote(-1, "Another", TNoteText{{"a"}});
  EXPECT_THROW(SaveStdNotes(), std::runtime_error);
  EXPECT_TRUE(messages.Contains("StdNotes.txkm has been changed by another program since it was opened. Replace it?"));
  EXPECT_EQ(txtest::ReadFileBytes(Path()), theirs);
  messages.QueueAnswer(mrYes);
  SaveStdNotes();
  LoadStdNotes();
  EXPECT_EQ(Titles(), (Lines{"Mine", "Another"}));
}

// A library whose save was refused is never read over unasked: reading the file again (the
// settings naming another notes file, say) asks first. Cancel keeps the library as it is and
// reads nothing; No gives it up and reads the file; Yes writes it to the file it was to be
// saved to, even after the settings named another, and then reads the other.
TEST_F(StdNotesTest, APendingLibraryIsReadOverOnlyOnceSavedOrGivenUp) {
  const std::string path = Path();
  const std::string other = (dir / "Other.txkm").string();
  struct Case {
    const char* what;
    std::vector<int> answers;
    std::vector<std::string> after;  // the library's titles after the reading
    std::string savedTo;             // the file the pending library went to ("" none)
  };
  const Case cases[] = {
      {"Cancel", {mrCancel}, {"Mine", "Added"}, ""},
      {"No", {mrNo}, {"Theirs"}, ""},
      {"Yes", {mrYes, mrYes}, {"Theirs"}, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StdNotesState().StdNotesFile = path;
    StdNotesState().SavePending = false;
    fs::remove(path);
    WriteFile({{"Titles", "Mine\r\n"}, {"0", "m\r\n"}});
    LoadStdNotes();
    SetStdNote(-1, "Added", TNoteText{{"a"}});
    // Another program's change (not through this program's writer), and the user's No to
    // replacing it: the save is refused.
    txp::TCompoundFile outside;
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"Titles", "Mine\r\nOutside\r\n"}, {"0", "m\r\n"}, {"1", "o\r\n"}})
      outside.root.Stream(name).bytes = bytes;
    std::string outsideBytes;
    ASSERT_TRUE(txp::BuildCompound(outside, outsideBytes));
    txtest::WriteFileBytes(path, outsideBytes);
    messages.Clear();
    messages.QueueAnswer(mrNo);
    EXPECT_THROW(SaveStdNotes(), std::runtime_error);
    ASSERT_TRUE(StdNotesState().SavePending);
    // The settings name another file, which is read.
    StdNotesState().StdNotesFile = other;
    fs::remove(other);
    WriteFile({{"Titles", "Theirs\r\n"}, {"0", "t\r\n"}});
    messages.Clear();
    for (int a : c.answers) messages.QueueAnswer(a);
    LoadStdNotes();
    EXPECT_TRUE(messages.Contains("could not be saved")) << "read over without a word";
    EXPECT_TRUE(messages.Contains("File: " + path)) << "the question does not name the file the notes were for";
    EXPECT_EQ(Titles(), c.after);
    EXPECT_EQ(StdNotesState().SavePending, std::string(c.what) == "Cancel");
    StdNotesState().StdNotesFile = path;
    const std::string titles = ReadFile().root.Find("Titles")->bytes;
    EXPECT_EQ(titles, c.savedTo.empty() ? "Mine\r\nOutside\r\n" : "Mine\r\nAdded\r\n");
  }
}
