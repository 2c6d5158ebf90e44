// The notes library at start-up and the notes settings client: the start-up hooks load the
// library (the supplied-scripts update runs once), and the editors' places go to and from
// the settings.
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "core/settings/SettingsClients.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/compound/CompoundFile.h"
#include "sheets/notes/NotesWindowPlaces.h"
#include "sheets/notes/StdNotes.h"
#include "shell/StdNotesStartup.h"
#include "shell/gui/settings_glue/NotesSettingsGlue.h"
#include "shell/settings/SettingsVars.h"

namespace {

// Shared fixture for both tests; it keeps a copy of the application settings and a recorder of the
// messages the user would see.
class NotesSettingsGlue : public ::testing::Test {
 protected:
  // Each test starts from a blank notes state with a library already created.
  void SetUp() override {
    saved_ = AppSettings;
    StdNotesState() = TStdNotesState{};
    CreateStdNotes();
  }
  // Undoes SetUp and whatever a test installed, so the next test finds no hooks, no registered
  // glue and the settings as they were.
  void TearDown() override {
    SetStdNotesLibraryHooks({});
    UnregisterNotesSettingsGlue();
    FreeStdNotes();
    StdNotesState() = TStdNotesState{};
    NotesWindowPlaces() = TNotesWindowPlaces{};
    AppSettings = saved_;
  }
  TAppSettings saved_;
  RecordingUserMessages messages;
};

}  // namespace

TEST_F(NotesSettingsGlue, StartupLoadsTheLibraryAndRunsTheUpdateOnce) {
  const auto dir = txtest::MakeTempDir("notesglue");
  const auto scripts = dir / "Scripts";
  std::filesystem::create_directories(scripts);
  // The one supplied script; after the update it becomes the library's only note, titled "Check".
  txtest::WriteFileBytes(scripts / "Check.arspas", "// check\r\n");
  StdNotesState().SuppliedScriptsFolder = scripts.string();
  const std::string file = (dir / "StdNotes.txkm").string();
  InstallStdNotesLibrary();
  StdNotesLibraryHooks().Save(file);
  EXPECT_TRUE(txp::IsCompoundFile(file));
  // Set before Load to ask for the supplied-scripts update; Load clearing it afterwards is what
  // keeps the update to a single run.
  AppSettings.UpdateStdNotes = true;
  StdNotesLibraryHooks().Load(file);
  EXPECT_EQ(StdNotesState().StdNotesFile, file);
  EXPECT_FALSE(AppSettings.UpdateStdNotes);
  ASSERT_EQ(StdNoteCount(), 1);
  EXPECT_EQ(StdNotes()->Title(0), "Check");
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(NotesSettingsGlue, PlacesGoToAndFromTheSettings) {
  // Without registration neither Collect nor Apply below reaches the notes places.
  RegisterNotesSettingsGlue();
  NotesWindowPlaces().ScriptEditorWidth = 1111;
  NotesWindowPlaces().LibraryHeight = 444;
  NotesWindowPlaces().ApplyCloses = true;
  StdNotesState().ScriptDir = "/scripts/here";
  // Collect copies the places and the script folder into AppSettings.
  CollectSettingsClients();
  EXPECT_EQ(AppSettings.Places.ScriptEditorWidth, 1111);
  EXPECT_EQ(AppSettings.Places.LibraryHeight, 444);
  EXPECT_TRUE(AppSettings.ApplyCloses);
  EXPECT_EQ(AppSettings.ScriptDir, "/scripts/here");
  AppSettings.Places.EditorHeight = 333;
  AppSettings.SiblingNotesFile = "/sibling/StdNotes.txkm";
  // Apply goes the other way, from AppSettings back into the places and the notes state.
  ApplySettingsClients();
  EXPECT_EQ(NotesWindowPlaces().EditorHeight, 333);
  EXPECT_EQ(StdNotesState().SiblingNotesFile, "/sibling/StdNotes.txkm");
}
