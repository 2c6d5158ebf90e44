// The User Setup command around its dialog: the settings saved before and after, and each
// changed file setting acted on — the timber data setting kept as "DEFAULT" in any case,
// the notes library copied to a new file only where nothing is there yet, an existing
// notes file overwritten only when the user says so, the steel data copied to a new name,
// the settings files' keys carried over. Files live in a fresh folder per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "fakes/RecordingUserMessages.h"
#include "support/ScopedFileSizeLimit.h"
#include "shell/UserSetupFollowUp.h"
#include "shell/settings/SettingsVars.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

class UserSetupFollowUp : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings = TAppSettings{};
    dir_ = txtest::MakeTempDir("usersetup");
    services_.ConfigSave = [this] {
      calls_.push_back("save settings");
      return true;
    };
    services_.ConfigRead = [this] { calls_.push_back("read settings"); };
    services_.CloseEditors = [this] { calls_.push_back("close editors"); };
    services_.RunDialog = [this] {
      calls_.push_back("dialog");
      if (dialog_) dialog_();
    };
    services_.MasterIniFile = [this] { return master_; };
    services_.UserIniFile = [this] { return user_; };
    services_.HeadingTemplateRenamed = [this](const std::string& n) { calls_.push_back("heading " + n); };
    services_.SaveStdNotes = [this] { calls_.push_back("save notes to " + AppSettings.StdNotesFile); };
    services_.LoadStdNotes = [this] { calls_.push_back("load notes from " + AppSettings.StdNotesFile); };
    services_.IsCompoundFile = [this](const std::string& f) { return f == compound_; };
    services_.SteelSectionsLoaded = [this] { return sectionsLoaded_; };
    services_.ReadSteelFile = [this](std::string& f) {
      calls_.push_back("read steel " + f);
      return true;
    };
    services_.EnableFileMenus = [this] { calls_.push_back("file menus"); };
    services_.SaveTimberFile = [this](const std::string& f) {
      calls_.push_back("save timber " + f);
      return timberSaves_;
    };
    services_.RefreshCaption = [this] { calls_.push_back("caption"); };
  }
  void TearDown() override { AppSettings = TAppSettings{}; }

  std::string File(const std::string& name, const std::string& content = "") {
    const fs::path p = dir_ / name;
    if (!content.empty()) txtest::WriteFileBytes(p, content);
    return p.string();
  }
  bool Called(const std::string& call) const {
    for (const auto& c : calls_)
      if (c == call) return true;
    return false;
  }
  // The text of every message dialog shown.
  std::vector<std::string> DialogTexts() const {
    std::vector<std::string> out;
    for (const auto& d : messages_.Dialogs()) out.push_back(d.message);
    return out;
  }

  RecordingUserMessages messages_;
  fs::path dir_;
  TUserSetupServices services_;
  std::function<void()> dialog_;
  std::vector<std::string> calls_;
  std::string master_ = "master.ini", user_ = "user.ini", compound_;
  bool sectionsLoaded_ = true;
  bool timberSaves_ = true;
};

}  // namespace

// The settings are saved before the dialog and again after it; with nothing changed
// nothing else happens: no file is touched and no message shown.
TEST_F(UserSetupFollowUp, NothingChangedSavesTheSettingsAroundTheDialogOnly) {
  AppSettings.StdNotesFile = File("notes.txkm", "NOTES");
  AppSettings.SteelDataFile = File("steel.dta", "STEEL");
  AppSettings.TimberData = "DEFAULT";
  RunUserSetupCommand(services_);
  std::vector<std::string> order;
  for (const auto& c : calls_)
    if (c == "close editors" || c == "save settings" || c == "dialog") order.push_back(c);
  EXPECT_EQ(order, (std::vector<std::string>{"close editors", "save settings", "dialog", "save settings"}));
  EXPECT_FALSE(Called("read settings"));
  EXPECT_FALSE(Called("caption"));
  EXPECT_EQ(messages_.BoxCount(), 0u);
  EXPECT_EQ(AppSettings.TimberData, "DEFAULT");
}

// The timber data setting: "default" in any case is kept as "DEFAULT" and, when it was a
// file before, says that the built-in data will be used; a file that exists will be read
// next time; a file that does not exist gets the current table written to it, and a
// failed write leaves the setting as it was.
TEST_F(UserSetupFollowUp, TimberSettingChanges) {
  const std::string existing = File("oak.tdt", "TIMBER");
  const std::string missing = File("new.tdt");
  const struct {
    std::string before, typed;
    bool saves;
    std::string kept, dialog, call;
  } cases[] = {
      {existing, "default", true, "DEFAULT", "Default timber data will be used\rnext time this program is started", ""},
      {existing, "", true, "DEFAULT", "Default timber data will be used\rnext time this program is started", ""},
      {"DEFAULT", "Default", true, "DEFAULT", "", ""},
      {"", "dEfAuLt", true, "DEFAULT", "", ""},
      {"DEFAULT", existing, true, existing,
       "Timber data will be read from\r" + existing + "\rnext time this program is started", ""},
      {"DEFAULT", missing, true, missing, "", "save timber " + missing},
      {"DEFAULT", missing, false, "DEFAULT", "", "save timber " + missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " -> " + c.typed);
    AppSettings.TimberData = c.before;
    timberSaves_ = c.saves;
    calls_.clear();
    messages_.Clear();
    dialog_ = [&c] { AppSettings.TimberData = c.typed; };
    RunUserSetupCommand(services_);
    EXPECT_EQ(AppSettings.TimberData, c.kept);
    const auto texts = DialogTexts();
    if (c.dialog.empty()) {
      EXPECT_TRUE(texts.empty());
    } else {
      EXPECT_EQ(texts, std::vector<std::string>{c.dialog});
    }
    if (!c.call.empty()) {
      EXPECT_TRUE(Called(c.call));
    }
    // A failed write is told, and the setting does not point at a file that is not there.
    EXPECT_EQ(messages_.TaskBoxes().size(), c.saves ? 0u : 1u);
  }
}

// A new notes file name where no file is: the library and its handled-scripts list are
// copied there; a handled-scripts list already at the new place is not overwritten.
TEST_F(UserSetupFollowUp, NotesMovedToANewFileCopyOnlyWhatIsMissing) {
  const std::string oldNotes = File("old.txkm", "OLD NOTES");
  File("old.txkm.HandledScripts.txt", "OLD LIST");
  const std::string newNotes = (dir_ / "new.txkm").string();
  File("new.txkm.HandledScripts.txt", "NEW LIST");
  AppSettings.StdNotesFile = oldNotes;
  dialog_ = [&] { AppSettings.StdNotesFile = newNotes; };
  RunUserSetupCommand(services_);
  EXPECT_EQ(AppSettings.StdNotesFile, newNotes);
  EXPECT_EQ(txtest::ReadFileBytes(newNotes), "OLD NOTES");
  EXPECT_EQ(txtest::ReadFileBytes(newNotes + ".HandledScripts.txt"), "NEW LIST");
  EXPECT_EQ(txtest::ReadFileBytes(oldNotes), "OLD NOTES") << "the old library stays";
  EXPECT_TRUE(messages_.Contains("Copying Library to"));
  EXPECT_FALSE(Called("save notes to " + newNotes));
}

// A new notes file name where a file already is: Yes writes the library over it and the
// old handled-scripts list over its list; No reads a library from it when it is one, and
// otherwise keeps the old file, saying so. Nothing is written over a file without a Yes.
TEST_F(UserSetupFollowUp, NotesMovedOntoAnExistingFileAsksFirst) {
  const std::string oldNotes = File("old.txkm", "OLD NOTES");
  File("old.txkm.HandledScripts.txt", "OLD LIST");
  const std::string other = File("other.txkm", "OTHER NOTES");
  File("other.txkm.HandledScripts.txt", "OTHER LIST");
  const struct {
    int answer;
    bool compound;
    std::string kept, call, list, dialog;
  } cases[] = {
      {mrYes, false, other, "save notes to " + other, "OLD LIST", ""},
      {mrNo, true, other, "load notes from " + other, "OTHER LIST", "Replacing standard notes with contents of\r" + other},
      {mrNo, false, oldNotes, "", "OTHER LIST", oldNotes + " will continue to be used"},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.answer == mrYes ? "Yes" : c.compound ? "No, a library" : "No, not a library");
    File("other.txkm.HandledScripts.txt", "OTHER LIST");
    AppSettings.StdNotesFile = oldNotes;
    compound_ = c.compound ? other : "";
    calls_.clear();
    messages_.Clear();
    messages_.QueueAnswer(c.answer);
    dialog_ = [&] { AppSettings.StdNotesFile = other; };
    RunUserSetupCommand(services_);
    ASSERT_FALSE(messages_.Dialogs().empty());
    EXPECT_EQ(messages_.Dialogs()[0].message, "Overwrite " + other);
    EXPECT_EQ(AppSettings.StdNotesFile, c.kept);
    if (!c.call.empty()) {
      EXPECT_TRUE(Called(c.call));
    }
    if (c.answer != mrYes) {
      EXPECT_FALSE(Called("save notes to " + other));
    }
    EXPECT_EQ(txtest::ReadFileBytes(other + ".HandledScripts.txt"), c.list);
    if (!c.dialog.empty()) {
      ASSERT_EQ(messages_.Dialogs().size(), 2u);
      EXPECT_EQ(messages_.Dialogs()[1].message, c.dialog);
    }
  });
}

// The steel data file renamed: to a file that is there, the new file is read now when no
// sections are loaded, else next time (said so); to a name where no file is, the data are
// copied there and the old file stays.
TEST_F(UserSetupFollowUp, SteelDataFileRenamed) {
  const std::string oldSteel = File("UKSteel.dta", "STEEL DATA");
  const std::string other = File("Other.dta", "OTHER DATA");
  const std::string fresh = (dir_ / "Mine.dta").string();

  AppSettings.SteelDataFile = oldSteel;
  sectionsLoaded_ = true;
  dialog_ = [&] { AppSettings.SteelDataFile = other; };
  RunUserSetupCommand(services_);
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "Steel data file name changed");
  EXPECT_EQ(messages_.TaskBoxes()[0].footer, "File: " + other);
  EXPECT_FALSE(Called("read steel " + other));

  messages_.Clear();
  AppSettings.SteelDataFile = oldSteel;
  sectionsLoaded_ = false;
  RunUserSetupCommand(services_);
  EXPECT_TRUE(Called("read steel " + other));
  EXPECT_TRUE(Called("file menus"));
  EXPECT_EQ(messages_.BoxCount(), 0u);

  AppSettings.SteelDataFile = oldSteel;
  dialog_ = [&] { AppSettings.SteelDataFile = fresh; };
  RunUserSetupCommand(services_);
  EXPECT_EQ(AppSettings.SteelDataFile, fresh);
  EXPECT_EQ(txtest::ReadFileBytes(fresh), "STEEL DATA");
  EXPECT_EQ(txtest::ReadFileBytes(oldSteel), "STEEL DATA");
}

// A new master settings file gets every key of the old one it lacks, keeps its own, and
// the settings are read again; an emptied heading name gets the old name back; a changed
// "Full path" refreshes the caption.
TEST_F(UserSetupFollowUp, SettingsFilesHeadingAndFullPath) {
  master_ = File("old.ini", "[Torvex 7]\r\nInitials=AB\r\nHistory=5\r\n");
  const std::string newMaster = File("new.ini", "[Torvex 7]\r\nHistory=2\r\n");
  AppSettings.HeadingName = "Office";
  AppSettings.FullPath = true;
  dialog_ = [&] {
    master_ = newMaster;
    AppSettings.HeadingName = "";
    AppSettings.FullPath = false;
  };
  RunUserSetupCommand(services_);
  const std::string text = txtest::ReadFileBytes(newMaster);
  EXPECT_NE(text.find("Initials=AB"), std::string::npos) << text;
  EXPECT_NE(text.find("History=2"), std::string::npos) << text;
  EXPECT_EQ(text.find("History=5"), std::string::npos) << text;
  EXPECT_TRUE(Called("read settings"));
  EXPECT_EQ(AppSettings.HeadingName, "Office");
  EXPECT_FALSE(Called("heading "));
  EXPECT_TRUE(Called("caption"));

  calls_.clear();
  dialog_ = [] { AppSettings.HeadingName = "Site"; };
  RunUserSetupCommand(services_);
  EXPECT_TRUE(Called("heading Site"));
  EXPECT_FALSE(Called("read settings"));
}

// Settings the dialog changed whose save then failed are not read over from the settings
// file it named: they stay as the user left them.
TEST_F(UserSetupFollowUp, SettingsThatCouldNotBeSavedAreNotReadOver) {
  master_ = File("old.ini", "[Torvex 7]\r\nHistory=5\r\n");
  const std::string newMaster = File("new.ini", "[Torvex 7]\r\nHistory=2\r\n");
  int saves = 0;
  services_.ConfigSave = [&] { return ++saves == 1; };  // the save after the dialog fails
  dialog_ = [&] { master_ = newMaster; };
  RunUserSetupCommand(services_);
  EXPECT_EQ(saves, 2);
  EXPECT_TRUE(messages_.Contains("Could not save configuration data"));
  EXPECT_FALSE(Called("read settings")) << "unsaved settings were read over";
}

// A copy to a new name that cannot be finished (a file-size limit stands in for a full
// disk): the user is told, no part of a file stands under the new name, and the next User
// Setup copies again instead of taking half a copy for the file.
TEST_F(UserSetupFollowUp, AFailedCopyLeavesNoPartOfAFileToBeTakenAsPresent) {
  const std::string oldNotes = File("old.txkm", std::string(20000, 'n'));
  const std::string newNotes = (dir_ / "new.txkm").string();
  const std::string oldSteel = File("UKSteel.dta", std::string(20000, 's'));
  const std::string newSteel = (dir_ / "Mine.dta").string();
  AppSettings.StdNotesFile = oldNotes;
  AppSettings.SteelDataFile = oldSteel;
  dialog_ = [&] {
    AppSettings.StdNotesFile = newNotes;
    AppSettings.SteelDataFile = newSteel;
  };
  {
    txtest::ScopedFileSizeLimit limit(4096);
    RunUserSetupCommand(services_);
  }
  EXPECT_FALSE(fs::exists(newNotes)) << "half a notes library was left";
  EXPECT_FALSE(fs::exists(newSteel)) << "half a steel data file was left";
  EXPECT_TRUE(messages_.Contains("Could not copy " + oldNotes + " to " + newNotes));
  EXPECT_TRUE(messages_.Contains("Could not copy the steel data to " + newSteel));
  EXPECT_EQ(AppSettings.SteelDataFile, oldSteel) << "the steel data stay where they are";
  EXPECT_EQ(txtest::ReadFileBytes(oldNotes), std::string(20000, 'n'));
  EXPECT_EQ(txtest::ReadFileBytes(oldSteel), std::string(20000, 's'));
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();

  // With room again, the same choices copy the files whole.
  messages_.Clear();
  AppSettings.StdNotesFile = oldNotes;
  RunUserSetupCommand(services_);
  EXPECT_EQ(txtest::ReadFileBytes(newNotes), std::string(20000, 'n'));
  EXPECT_EQ(txtest::ReadFileBytes(newSteel), std::string(20000, 's'));
  EXPECT_EQ(AppSettings.SteelDataFile, newSteel);
}
