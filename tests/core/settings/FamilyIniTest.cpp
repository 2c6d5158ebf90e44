/*
 * Tests how the master and user INI file names are located from string values in the LocalMachine
 * and CurrentUser registry hives, which here are text files written by the test. When the values
 * are missing, bare or unusable, the names fall back to default paths under the sandbox's data and
 * config homes. They also cover moving either file with ChangeMasterIniFile and ChangeUserIniFile:
 * the master needs the administrator override, while the user file does not. A successful move
 * records the new path in the registry and copies over only the keys the target lacks.
 * ClearIniFileNames runs before and after each test, so located names never carry from one test to
 * the next.
 */
#include <gtest/gtest.h>

#include "../files/FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/FileNames.h"
#include "core/settings/FamilyIni.h"
#include "core/settings/FamilyIniFile.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/registry/MemIniFile.h"
#include "platform/registry/Registry.h"

namespace fs = std::filesystem;
using txp::RegistryHive;

namespace {

class Locating : public ::testing::Test {
 protected:
  FolderSandbox box_{"locate"};
  void SetUp() override { ClearIniFileNames(); }
  void TearDown() override { ClearIniFileNames(); }

  // Both defaults share the file name and differ only in their folder: data home for the master,
  // config home for the user.
  std::string MasterDefault() const { return (box_.DataHome() / "Torvex/Torvex_Apps.ini").string(); }
  std::string UserDefault() const { return (box_.ConfigHome() / "Torvex/Torvex_Apps.ini").string(); }
  // A registry file as the installer would leave it.
  void Registry(RegistryHive hive, const std::string& text) const {
    // The hive file is rewritten whole, so a later call replaces every earlier value. An empty
    // text leaves the hive with no values.
    txtest::WriteFileBytes(txp::RegistryFilePath(hive), text);
  }
  std::string RegValue(RegistryHive hive, const char* key, const char* name) const {
    // "(absent)" stays when nothing is read, which tells a missing value apart from an empty one.
    std::string v = "(absent)";
    txp::RegReadString(hive, key, name, v);
    return v;
  }
};

}  // namespace

// With no registry files at all, both names take their defaults and both folders are made.
TEST_F(Locating, NoRegistryValuesGiveTwoSeparateDefaultFiles) {
  SetIsAdminOverride(true);
  RecordingUserMessages messages;
  InitIniFileNames();
  EXPECT_EQ(MasterIniFileName(), MasterDefault());
  EXPECT_EQ(UserIniFileName(), UserDefault());
  EXPECT_NE(MasterIniFileName(), UserIniFileName());
  EXPECT_TRUE(fs::is_directory(box_.DataHome() / "Torvex"));
  EXPECT_TRUE(fs::is_directory(box_.ConfigHome() / "Torvex"));
  // An empty key name means no registry key supplied the file.
  EXPECT_EQ(MasterIniKeyName(), "");
  EXPECT_EQ(UserIniKeyName(), "");
  // Even for an administrator, "\Software\Torvex" is not created while locating.
  EXPECT_FALSE(txp::RegKeyExists(RegistryHive::LocalMachine, MakerKey));
  EXPECT_FALSE(txp::RegKeyExists(RegistryHive::CurrentUser, MakerKey));
  // The LocalMachine hive file is not even created.
  EXPECT_FALSE(fs::exists(box_.Registry() / "machine.ini"));
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// The keys exist but hold no values. The non-administrator run leaves LocalMachine untouched, and
// the administrator run writes the defaults into both keys.
TEST_F(Locating, DefaultsAreWrittenBackOnlyIntoAnExistingKeyAndOnlyByAnAdministrator) {
  Registry(RegistryHive::LocalMachine, "[Software\\Torvex]\n");
  Registry(RegistryHive::CurrentUser, "[Software\\Torvex]\n");
  SetIsAdminOverride(false);
  InitIniFileNames();
  EXPECT_EQ(RegValue(RegistryHive::LocalMachine, MakerKey, MasterIniValueName), "(absent)");
  SetIsAdminOverride(true);
  InitIniFileNames();
  EXPECT_EQ(RegValue(RegistryHive::LocalMachine, MakerKey, MasterIniValueName), MasterDefault());
  EXPECT_EQ(RegValue(RegistryHive::CurrentUser, MakerKey, UserIniValueName), UserDefault());
}

TEST_F(Locating, AnTorvexValueNamesTheFileAndItsFolderIsMade) {
  const fs::path shared = box_.Root() / "shared settings/all.ini";
  const fs::path mine = box_.Root() / "mine/me.ini";
  // The value carries two blanks on each side, and they are trimmed.
  Registry(RegistryHive::LocalMachine, "[Software\\Torvex]\nAppsMasterINIFile=  " + shared.string() + "  \n");
  // The key path and the value name are in lower case here and are still found.
  Registry(RegistryHive::CurrentUser, "[software\\torvex]\nappsinifile=" + mine.string() + "\n");
  InitIniFileNames();
  EXPECT_EQ(MasterIniFileName(), shared.string());  // trimmed
  EXPECT_EQ(UserIniFileName(), mine.string());      // names compared without case
  EXPECT_TRUE(fs::is_directory(shared.parent_path()));
  // The key name records which registry key supplied the file.
  EXPECT_EQ(MasterIniKeyName(), "Torvex");
  EXPECT_EQ(UserIniKeyName(), "Torvex");
}

TEST_F(Locating, TheOlderFamilyKeyIsAskedOnlyWhenThereIsNoMakerKey) {
  const fs::path olderFile = box_.Root() / "older/Torvex_Apps.ini";
  Registry(RegistryHive::LocalMachine, "[Software\\TorvexFamily]\nAppsMasterINIFile=" + olderFile.string() + "\n");
  // Only the older family key exists, so its value is used and its name is reported.
  InitIniFileNames();
  EXPECT_EQ(MasterIniFileName(), olderFile.string());
  EXPECT_EQ(MasterIniKeyName(), "TorvexFamily");

  // An Torvex key without the value hides the TorvexFamily key's value: the default is used.
  Registry(RegistryHive::LocalMachine,
           "[Software\\Torvex]\nOther=1\n[Software\\TorvexFamily]\nAppsMasterINIFile=" + olderFile.string() + "\n");
  InitIniFileNames();
  EXPECT_EQ(MasterIniFileName(), MasterDefault());
  EXPECT_EQ(MasterIniKeyName(), "");
}

// A value without a folder is not used, so both names take their defaults.
TEST_F(Locating, ABareFileNameGivesTheDefaultPath) {
  Registry(RegistryHive::LocalMachine, "[Software\\Torvex]\nAppsMasterINIFile=Custom.ini\n");
  Registry(RegistryHive::CurrentUser, "[Software\\Torvex]\nAppsINIFile=Mine.ini\n");
  SetIsAdminOverride(true);
  InitIniFileNames();
  EXPECT_EQ(MasterIniFileName(), MasterDefault());
  EXPECT_EQ(UserIniFileName(), UserDefault());
  // The master's bare name is replaced in the registry by the default path; the per-user
  // one is left as it was.
  EXPECT_EQ(RegValue(RegistryHive::LocalMachine, MakerKey, MasterIniValueName), MasterDefault());
  EXPECT_EQ(RegValue(RegistryHive::CurrentUser, MakerKey, UserIniValueName), "Mine.ini");
}

// The folder would lie under a plain file, so it cannot be made and the default is kept.
TEST_F(Locating, AValueWhoseFolderCannotBeMadeLeavesTheDefault) {
  txtest::WriteFileBytes(box_.Root() / "plain", "x");
  Registry(RegistryHive::LocalMachine,
           "[Software\\Torvex]\nAppsMasterINIFile=" + (box_.Root() / "plain/sub/m.ini").string() + "\n");
  InitIniFileNames();
  EXPECT_EQ(MasterIniFileName(), MasterDefault());
}

// Both XDG homes point under a plain file, so neither default folder can be made. The master moves
// to the program folder, and the user file goes there too under another name, so the two never
// share one file.
TEST_F(Locating, FilesStayApartWhenBothFoldersFallBackToTheProgramFolder) {
  txtest::WriteFileBytes(box_.Root() / "plain", "x");
  box_.Set("XDG_DATA_HOME", box_.Root() / "plain/share");
  box_.Set("XDG_CONFIG_HOME", box_.Root() / "plain/config");
  RecordingUserMessages messages;
  InitIniFileNames();
  EXPECT_EQ(MasterIniFileName(), (box_.Prog() / "Torvex_Apps.ini").string());
  EXPECT_EQ(FileFolder(UserIniFileName()), box_.Prog().string());
  EXPECT_NE(UserIniFileName(), MasterIniFileName());
  EXPECT_TRUE(messages.Contains("User data folder"));  // the fallback is told
}

// The group comes from the older family key under LocalMachine, trimmed, and is empty when there
// is no registry.
TEST_F(Locating, StartMenuGroup) {
  EXPECT_EQ(StartMenuGroup(), "");
  Registry(RegistryHive::LocalMachine, "[Software\\TorvexFamily]\nStartMenuGroup= Torvex Programs \n");
  EXPECT_EQ(StartMenuGroup(), "Torvex Programs");
}

TEST_F(Locating, ChangingTheMasterFileNeedsAnAdministratorButAUserMovesTheirOwnFile) {
  InitIniFileNames();
  const std::string oldMaster = MasterIniFileName();
  const std::string oldUser = UserIniFileName();
  {
    TFamilyIniFile ini(oldUser);
    // The user file is given a key first, so the move below can be seen to carry it.
    ini.SaveString("Torvex 7", "Initials", "AB");
  }
  RecordingUserMessages messages;
  SetIsAdminOverride(false);
  // The bare name is expanded to the default data folder before the refusal message is built.
  EXPECT_FALSE(ChangeMasterIniFile("Shared.ini"));
  EXPECT_EQ(MasterIniFileName(), oldMaster);
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message,
            "Master INI file name could not be changed to " + (box_.DataHome() / "Torvex/Shared.ini").string() +
                ": You need Administrator privileges to do this");
  EXPECT_EQ(RegValue(RegistryHive::LocalMachine, MakerKey, MasterIniValueName), "(absent)");

  // The per-user file belongs to the user: no administrator rights, no message, and the
  // user's own registry value, the path and the keys all move.
  messages.Clear();
  const std::string mine = (box_.ConfigHome() / "Torvex/Mine.ini").string();
  // A bare name lands in the config-home folder.
  EXPECT_TRUE(ChangeUserIniFile("Mine.ini"));
  EXPECT_EQ(messages.BoxCount(), 0u);
  EXPECT_TRUE(messages.Dialogs().empty());
  EXPECT_EQ(UserIniFileName(), mine);
  EXPECT_EQ(UserIniKeyName(), "Torvex");
  EXPECT_EQ(RegValue(RegistryHive::CurrentUser, MakerKey, UserIniValueName), mine);
  txp::TMemIniFile moved(mine);
  EXPECT_EQ(moved.ReadString("Torvex 7", "Initials", ""), "AB");
  // The machine-wide file did not move with it.
  EXPECT_EQ(MasterIniFileName(), oldMaster);
  // nullopt removes the override.
  SetIsAdminOverride(std::nullopt);
}

TEST_F(Locating, ChangingTheMasterFileMovesItsKeys) {
  InitIniFileNames();
  {
    TFamilyIniFile ini(MasterIniFileName());
    ini.SaveString("Torvex 7", "Flash time", "1500");
    ini.SaveString("Headings", "Standard", "x;y");
  }
  const fs::path target = box_.Root() / "new place/Shared.ini";
  txtest::WriteFileBytes(box_.Root() / "keep.ini", "");
  fs::create_directories(target.parent_path());
  // The target already holds Flash time=800, which the move must not overwrite.
  txtest::WriteFileBytes(target, "[Torvex 7]\r\nFlash time=800\r\n");
  SetIsAdminOverride(true);
  RecordingUserMessages messages;
  // The old file's Headings key is copied, and its Flash time is not.
  EXPECT_TRUE(ChangeMasterIniFile(target.string()));
  EXPECT_EQ(MasterIniFileName(), target.string());
  EXPECT_EQ(MasterIniKeyName(), "Torvex");
  EXPECT_EQ(RegValue(RegistryHive::LocalMachine, MakerKey, MasterIniValueName), target.string());
  txp::TMemIniFile moved(target);
  EXPECT_EQ(moved.ReadString("Torvex 7", "Flash time", ""), "800");  // the new file's own value stays
  EXPECT_EQ(moved.ReadString("Headings", "Standard", ""), "x;y");
  EXPECT_EQ(messages.BoxCount(), 0u);
  // The same path again: nothing happens.
  EXPECT_FALSE(ChangeMasterIniFile(target.string()));
}

TEST_F(Locating, ChangingToAFolderThatCannotBeMadeIsRefused) {
  InitIniFileNames();
  txtest::WriteFileBytes(box_.Root() / "plain", "x");
  SetIsAdminOverride(true);
  RecordingUserMessages messages;
  const std::string folder = (box_.Root() / "plain/sub").string();
  // The folder would lie under a plain file. The dialog text joins its two lines with CRLF, and
  // the user name keeps its default.
  EXPECT_FALSE(ChangeUserIniFile(folder + "/u.ini"));
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message,
            "Could not create directory " + folder + "\r\nUser INI file name has not been changed");
  EXPECT_EQ(UserIniFileName(), UserDefault());
}

TEST_F(Locating, AnEmptyNameMovesTheUserFileBackToItsOwnDefault) {
  const fs::path elsewhere = box_.Root() / "elsewhere/u.ini";
  Registry(RegistryHive::CurrentUser, "[Software\\Torvex]\nAppsINIFile=" + elsewhere.string() + "\n");
  InitIniFileNames();
  ASSERT_EQ(UserIniFileName(), elsewhere.string());
  // Without the registry value the located default is the per-user one, never the master's.
  Registry(RegistryHive::CurrentUser, "");
  SetIsAdminOverride(true);
  EXPECT_TRUE(ChangeUserIniFile(""));
  EXPECT_EQ(UserIniFileName(), UserDefault());
  EXPECT_NE(UserIniFileName(), MasterIniFileName());
}

// A line whose key is empty after leading blanks is removed: "=lost" and "   =also" give 2. "B=
// =x" keeps key B. A second pass and a missing file both give 0.
TEST(RemoveEmptyKeyLines, DeletesLinesStartingWithEquals) {
  const fs::path dir = txtest::MakeTempDir("emptykeys");
  const std::string file = (dir / "k.ini").string();
  txtest::WriteFileBytes(file, "[S]\r\nA=1\r\n=lost\r\n   =also\r\nB= =x\r\n");
  EXPECT_EQ(RemoveEmptyKeyLines(file), 2);
  EXPECT_EQ(txtest::ReadFileBytes(file), "[S]\r\nA=1\r\nB= =x\r\n");
  EXPECT_EQ(RemoveEmptyKeyLines(file), 0);
  EXPECT_EQ(RemoveEmptyKeyLines((dir / "missing.ini").string()), 0);
}

TEST_F(Locating, ARegistryThatCannotBeWrittenIsSaid) {
  InitIniFileNames();
  const std::string old = MasterIniFileName();
  txtest::WriteFileBytes(box_.Root() / "plain", "x");
  // TX_REGISTRY_DIR now lies under a plain file, so the registry file cannot be written. The
  // change is refused, the name stays, and the dialog gives the privileges text.
  box_.Set("TX_REGISTRY_DIR", box_.Root() / "plain");  // the registry file cannot be made
  SetIsAdminOverride(true);
  RecordingUserMessages messages;
  const fs::path target = box_.Root() / "m.ini";
  EXPECT_FALSE(ChangeMasterIniFile(target.string()));
  EXPECT_EQ(MasterIniFileName(), old);
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "INI file name could not be changed to " + target.string() +
                                               "\r\n: You need Administrator privileges to do this");
}
