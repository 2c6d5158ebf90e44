#include <gtest/gtest.h>

#include <filesystem>

#include "TestEnvironment.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/compound/CompoundFile.h"
#include "sheets/notes/HandledScripts.h"
#include "sheets/notes/StdNotes.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

class ScriptImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = txtest::MakeTempDir("scriptimport");
    scripts = dir / "Scripts";
    fs::create_directories(scripts);
    StdNotesState() = TStdNotesState{};
    StdNotesState().StdNotesFile = (dir / "StdNotes.txkm").string();
    StdNotesState().SuppliedScriptsFolder = scripts.string();
    CreateStdNotes();
  }
  void TearDown() override {
    FreeStdNotes();
    StdNotesState() = TStdNotesState{};
  }
  void Script(const std::string& name, const std::string& bytes) { txtest::WriteFileBytes(scripts / name, bytes); }
  void Update() {
    StdNotesState().UpdateScriptsPending = true;
    LoadStdNotes();
  }
  Lines Titles() const {
    Lines t;
    for (int i = 0; i < StdNoteCount(); ++i) t.push_back(StdNotes()->Title(i));
    return t;
  }

  fs::path dir, scripts;
  RecordingUserMessages messages;
};

}  // namespace

// Of two scripts with one bare name only the ".arspas" one is taken; later updates take
// neither again, nor a file whose bare name differs only in letter case.
TEST_F(ScriptImportTest, EachBareNameIsTakenOnce) {
  Script("Check.arspas", "// check\r\nOutput.Add('a');\r\n");
  Script("Check.arpas", "// other\r\n");
  Script("Extra.arpas", "// extra\r\nOutput.Add('e');\r\n");
  Update();
  EXPECT_EQ(Titles(), (Lines{"Check", "Extra"}));
  EXPECT_EQ(StdNotes()->Note(0).lines, (Lines{"// check", "Output.Add('a');"}));
  EXPECT_FALSE(StdNotesState().UpdateScriptsPending);
  // Saved: a fresh load without update sees them.
  LoadStdNotes();
  EXPECT_EQ(Titles(), (Lines{"Check", "Extra"}));

  Script("CHECK.arspas", "// upper\r\n");
  Script("New.arspas", "// new\r\n");
  Update();
  EXPECT_EQ(Titles(), (Lines{"Check", "Extra", "New"}));
  Update();
  EXPECT_EQ(Titles(), (Lines{"Check", "Extra", "New"}));

  // The handled list is sorted, upper-cased and free of duplicates, under its header line.
  const Lines handled = ReadHandledList(HandledScriptsFileName());
  ASSERT_EQ(handled.size(), 4u);
  EXPECT_EQ(handled[0].rfind("- Torvex TX/KM/PV handled script files created ", 0), 0u);
  EXPECT_EQ(Lines(handled.begin() + 1, handled.end()), (Lines{"CHECK", "EXTRA", "NEW"}));
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(ScriptImportTest, WithoutTheUpdateNothingIsImported) {
  Script("Check.arspas", "// check\r\n");
  LoadStdNotes();
  EXPECT_EQ(StdNoteCount(), 0);
}

TEST_F(ScriptImportTest, AnImportedFileKeepsItsEncoding) {
  Script("Greek.arspas", "\xEF\xBB\xBF// \xCF\x83 check\r\n");
  Update();
  ASSERT_EQ(StdNoteCount(), 1);
  EXPECT_EQ(StdNotes()->Note(0).encoding, txp::TTextEncoding::Utf8Bom);
  txp::TCompoundFile f;
  ASSERT_TRUE(txp::LoadCompound(StdNotesState().StdNotesFile, f));
  EXPECT_EQ(f.root.Find("0")->bytes, "\xEF\xBB\xBF// \xCF\x83 check\r\n");
}

// The handled list goes beside the user's default library when the notes file is missing,
// but the notes-file setting is left as it was.
TEST_F(ScriptImportTest, AMissingNotesFileDoesNotRepointTheSetting) {
  const std::string missing = (dir / "gone" / "Lib.txkm").string();
  StdNotesState().StdNotesFile = missing;
  const std::string list = HandledScriptsFileName();
  EXPECT_EQ(StdNotesState().StdNotesFile, missing);
  EXPECT_NE(list.find("StdNotes.txkm.HandledScripts.txt"), std::string::npos);
  EXPECT_TRUE(fs::exists(list));
  // Fixed for the rest of the run.
  StdNotesState().StdNotesFile = (dir / "StdNotes.txkm").string();
  EXPECT_EQ(HandledScriptsFileName(), list);
}

TEST_F(ScriptImportTest, ImportOfAVanishedFileIsSkipped) {
  ImportStdNoteFile("Ghost", (scripts / "ghost.arspas").string());
  EXPECT_EQ(StdNoteCount(), 0);
  EXPECT_TRUE(messages.Notices().empty());
}

// The list's name comes from the settings. A file the list could never be (larger than any
// file a name in the settings may lead to: 64 MB) is not read at all and counts as no list,
// as a missing one does; the next import writes a fresh list over it.
TEST_F(ScriptImportTest, AListFileLargerThanAnyListIsNotRead) {
  const fs::path list = dir / "huge.HandledScripts.txt";
  txtest::WriteFileBytes(list, "Already\r\n");
  fs::resize_file(list, (std::uintmax_t{64} << 20) + 1);  // sparse: no disk taken
  EXPECT_TRUE(ReadHandledList(list.string()).empty());
}
