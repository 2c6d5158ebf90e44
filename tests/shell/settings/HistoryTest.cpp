// The file history: de-duplication, its limit, saving and reading back, the reload file.
#include "SettingsFixture.h"
#include "core/queue/ProjectVersion.h"

namespace fs = std::filesystem;

// Twelve inserts all succeed, but the list keeps only nine, newest first. p1 to p3 fall off the
// end, which leaves p4 last.
TEST(History, InsertKeepsTheNineMostRecentWithoutDuplicates) {
  HistoryList.clear();
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(HistoryInsert("/jobs/p" + std::to_string(i) + ".txv"));
  ASSERT_EQ(HistoryList.size(), 9u);
  EXPECT_EQ(HistoryList.front(), "/jobs/p12.txv");
  EXPECT_EQ(HistoryList.back(), "/jobs/p4.txv");
  // Inserting a listed file moves it to the top; the length stays.
  EXPECT_TRUE(HistoryInsert("  /jobs/p6.txv "));
  ASSERT_EQ(HistoryList.size(), 9u);
  EXPECT_EQ(HistoryList.front(), "/jobs/p6.txv");
  EXPECT_EQ(std::count(HistoryList.begin(), HistoryList.end(), "/jobs/p6.txv"), 1);
  EXPECT_EQ(HistoryList[1], "/jobs/p12.txv");
}

// A name whose extension starts with "~", a name of spaces only and an empty name all return false
// and leave the list as it was.
TEST(History, BackupFilesAndEmptyNamesAreRefused) {
  HistoryList = {"/jobs/a.txv"};
  EXPECT_FALSE(HistoryInsert("/jobs/a.~txv"));
  EXPECT_FALSE(HistoryInsert("   "));
  EXPECT_FALSE(HistoryInsert(""));
  EXPECT_EQ(HistoryList, std::vector<std::string>{"/jobs/a.txv"});
}

// The compare is case-sensitive, so both names stay, and the later insert sits in front.
TEST(History, NamesDifferingInLetterCaseAreTwoFiles) {
  // Two such names are two files on this system; neither may push the other out.
  HistoryList.clear();
  HistoryInsert("/jobs/Beam.txv");
  HistoryInsert("/jobs/beam.txv");
  EXPECT_EQ(HistoryList, (std::vector<std::string>{"/jobs/beam.txv", "/jobs/Beam.txv"}));
}

// All copies of the name go in one call. A second delete of the same name, or a delete of an empty
// name, returns false because nothing is removed.
TEST(History, DeleteRemovesEveryEntryOfTheName) {
  HistoryList = {"/a.txv", "/b.txv", "/a.txv", "/c.txv"};
  EXPECT_TRUE(HistoryDelete("/a.txv"));
  EXPECT_EQ(HistoryList, (std::vector<std::string>{"/b.txv", "/c.txv"}));
  EXPECT_FALSE(HistoryDelete("/a.txv"));
  EXPECT_FALSE(HistoryDelete(""));
}

// History goes under a section named from the initials. With a setting of 9 and three entries,
// TXFile1 to TXFile3 hold the list, TXFile4 to TXFile10 are written empty (9 + 1 = 10 slots), and
// TXFile11 is not written.
TEST_F(SettingsTest, HistoryIsSavedWithEmptyEntriesUpToTheSettingPlusOne) {
  const std::string path = Path("h.ini");
  AppSettings.UserInitials = "AB";
  AppSettings.UserStatus = 1;
  AppSettings.HistorySetting = 9;
  HistoryList = {"/j/1.txv", "/j/2.txv", "/j/3.txv"};
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  TFamilyIniFile back(path);
  EXPECT_EQ(back.ReadString("User_AB", "History", ""), "9");
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(back.ReadString("User_AB", "TXFile" + std::to_string(k), ""), "/j/" + std::to_string(k) + ".txv");
  for (int k = 4; k <= 10; ++k) EXPECT_TRUE(back.KeyPresent("User_AB", "TXFile" + std::to_string(k))) << k;
  // A default of "x" shows that these keys hold an empty string; a missing key would return the
  // default instead.
  for (int k = 4; k <= 10; ++k) EXPECT_EQ(back.ReadString("User_AB", "TXFile" + std::to_string(k), "x"), "");
  EXPECT_FALSE(back.KeyPresent("User_AB", "TXFile11"));
  EXPECT_EQ(back.ReadString("Users", "AB", ""), "05/03/2026");
}

// Reading stops at the count of 3, so TXFile4 is never looked at. TXFile3 repeats TXFile1 and is
// dropped, leaving only two entries.
TEST_F(SettingsTest, HistoryIsReadBackInOrderUpToItsCount) {
  const std::string path = WriteIni("h.ini",
                                    "[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\n"
                                    "[User_AB]\r\nHistory=3\r\nTXFile1=/j/1.txv\r\nTXFile2=/j/2.txv\r\n"
                                    "TXFile3=/j/1.txv\r\nTXFile4=/j/4.txv\r\n");
  ConfigReadFiles(path, path);
  // Entry 3 repeats entry 1; entry 4 is beyond the count.
  EXPECT_EQ(HistoryList, (std::vector<std::string>{"/j/1.txv", "/j/2.txv"}));
  EXPECT_EQ(AppSettings.HistorySetting, 3);
}

// Without initials the "User_" section is not taken, and the old list is cleared. The save then
// writes no Users section.
TEST_F(SettingsTest, WithoutInitialsThereIsNoHistory) {
  HistoryList = {"/j/1.txv"};
  const std::string path = WriteIni("h.ini", "[Torvex 7]\r\n[User_]\r\nTXFile1=/j/9.txv\r\n");
  ConfigReadFiles(path, path);
  EXPECT_TRUE(HistoryList.empty());
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  EXPECT_FALSE(TFamilyIniFile(path).SectionExists("Users"));
}

// A reload file that is missing is cleared. It is also taken out of the history, leaving only the
// second entry, and the Reload file key is gone from the file afterwards.
TEST_F(SettingsTest, AReloadFileThatNoLongerExistsIsDroppedFromTheHistory) {
  const std::string gone = (sandbox_.Root() / "gone.txv").string();
  const std::string path = WriteIni("r.ini",
                                    "[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nReload=1\r\nReload_AB=" + gone +
                                        "\r\nReload file=/old.txv\r\n[User_AB]\r\nHistory=2\r\nTXFile1=" + gone +
                                        "\r\nTXFile2=/j/2.txv\r\n");
  ConfigReadFiles(path, path);
  EXPECT_TRUE(AppSettings.ReloadFile.empty());
  EXPECT_EQ(HistoryList, std::vector<std::string>{"/j/2.txv"});
  EXPECT_FALSE(TFamilyIniFile(path).KeyPresent(ProductSection, "Reload file"));
}

// A reload file is kept only if its content starts like a project file. The plain text file gives
// an empty ReloadFile, while the file starting with the current version character is kept.
TEST_F(SettingsTest, AReloadFileMustBeAProjectFile) {
  const std::string notProject = (sandbox_.Root() / "plain.txv").string();
  txtest::WriteFileBytes(notProject, "hello\r\n");
  const std::string project = (sandbox_.Root() / "job.txv").string();
  // The first byte is the kVerChCurrent character, followed by the header line.
  txtest::WriteFileBytes(project, std::string(1, static_cast<char>(kVerChCurrent)) + " Torvex 7 project file created\r\n");
  for (const std::string& file : {notProject, project}) {
    ResetAllSettingVariables();
    const std::string path = WriteIni("r.ini", "[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nReload_AB=" + file + "\r\n");
    ConfigReadFiles(path, path);
    EXPECT_EQ(AppSettings.ReloadFile, file == project ? project : "") << file;
  }
}

// The current project is saved under Reload_ plus the initials, in the per-user file.
TEST_F(SettingsTest, TheCurrentProjectIsSavedAsTheReloadFileAndClearedInTheUserFile) {
  const std::string master = Path("m.ini");
  const std::string user = Path("u.ini");
  AppSettings.UserInitials = "AB";
  AppSettings.UserStatus = 1;
  AppSettings.CurrentProjectFile = "/j/now.txv";
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  EXPECT_EQ(TFamilyIniFile(user).ReadString(ProductSection, "Reload_AB", ""), "/j/now.txv");
  // Reading the per-user file clears its reload entry (KillReload) once it has been taken.
  ConfigReadFiles(master, user);
  // The "absent" default is not returned, so the key stays in the file with an empty value.
  EXPECT_EQ(TFamilyIniFile(user).ReadString(ProductSection, "Reload_AB", "absent"), "");
}

// The history is replaced by the one in the new user's section. With user status 2, Initials is
// written back empty and User Status is written as 2.
TEST_F(SettingsTest, ReadUserHistoryTakesTheNewUsersHistory) {
  const std::string user = WriteIni("u.ini", "[User_CD]\r\nHistory=9\r\nTXFile1=/cd/1.txv\r\n");
  AppSettings.UserInitials = "CD";
  AppSettings.UserStatus = 2;
  HistoryList = {"/ab/1.txv"};
  ReadUserHistoryFile(user);
  EXPECT_EQ(HistoryList, std::vector<std::string>{"/cd/1.txv"});
  TFamilyIniFile back(user);
  EXPECT_EQ(back.ReadString(ProductSection, "Initials", "absent"), "");  // status 2: asked again next time
  EXPECT_EQ(back.ReadString(ProductSection, "User Status", ""), "2");
}
