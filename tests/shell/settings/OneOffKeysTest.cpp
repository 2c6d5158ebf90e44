// Keys with rules of their own: initials, the use counter, the one-shot start-up file, the
// history and the reload entry, the data-file fallbacks, the project extension, the printer.
#include "SettingsFixture.h"
#include "core/files/Admin.h"
#include "core/queue/ProjectVersion.h"

class SettingsOneOffKeys : public HandWrittenSettingsTest {};

namespace {

TAppSettings& S() { return AppSettings; }

}  // namespace

TEST_F(SettingsOneOffKeys, Initials) {
  struct Case {
    const char* body;
    const char* initials;
    int status;
  };
  const Case cases[] = {
      // "User Initials" is the default of "Initials".
      {"User Initials=AB\r\n", "AB", 2},
      {"User Initials=AB\r\nInitials=CD\r\n", "CD", 2},
      // "User status" is read when the initials do not start with "?".
      {"Initials=CD\r\nUser status=0\r\n", "CD", 0},
      // A leading "?" is removed and the status becomes 1; "User status" is then not read.
      {"Initials=?EF\r\nUser status=0\r\n", "EF", 1},
      {"User Initials=?GH\r\n", "GH", 1},
      {"", "", 2},
  };
  for (const Case& c : cases) {
    ResetAllSettingVariables();
    ReadShared(std::string("[Torvex 7]\r\n") + c.body);
    EXPECT_EQ(S().UserInitials, c.initials) << c.body;
    EXPECT_EQ(S().UserStatus, c.status) << c.body;
  }
}

TEST_F(SettingsOneOffKeys, TimesUsedIsCountedOncePerRunInTheFirstFile) {
  const std::string master = WriteIni("m.ini", "[Torvex 7]\r\nTimes used=4\r\n");
  const std::string user = WriteIni("u.ini", "[Torvex 7]\r\nTimes used=40\r\n");
  ConfigReadFiles(master, user);
  EXPECT_EQ(S().StartCount, 5);
  EXPECT_EQ(TFamilyIniFile(master).ReadInteger(ProductSection, "Times used", 0), 5);
  EXPECT_EQ(TFamilyIniFile(user).ReadInteger(ProductSection, "Times used", 0), 40);
  // A second read in the same run (after the setup dialog) does not count again.
  ConfigReadFiles(master, user);
  EXPECT_EQ(S().StartCount, 5);
  EXPECT_EQ(TFamilyIniFile(master).ReadInteger(ProductSection, "Times used", 0), 5);
}

TEST_F(SettingsOneOffKeys, FirstUseAndTheNotesRequestAreRecordedAtOnce) {
  const std::string p = WriteIni("f.ini", "[Torvex 7]\r\nUpdateStdNotes=1\r\n");
  ConfigReadFiles(p, p);
  EXPECT_TRUE(S().UpdateStdNotes);
  TFamilyIniFile f(p);
  EXPECT_EQ(f.ReadString(ProductSection, "First used", ""), "05/03/2026");
  EXPECT_EQ(f.ReadString(ProductSection, "UpdateStdNotes", ""), "0");
  const std::string q = WriteIni("g.ini", "[Torvex 7]\r\nFirst Used=01/01/2001\r\n");
  ConfigReadFiles(q, q);
  EXPECT_EQ(TFamilyIniFile(q).ReadString(ProductSection, "First used", ""), "01/01/2001");
}

TEST_F(SettingsOneOffKeys, SetupLogIsReadOnlyWhileUnknown) {
  ReadTwo(Product("SetupLog", "/logs/one.log"), Product("SetupLog", "/logs/two.log"));
  EXPECT_EQ(S().SetupLog, "/logs/one.log");
}

// "Startup file": taken while none is known, deleted from every file read.
TEST_F(SettingsOneOffKeys, TheStartupFileIsUsedOnceAndRemoved) {
  const std::string master = WriteIni("m.ini", Product("Startup file", "/jobs/first.txv"));
  const std::string user = WriteIni("u.ini", Product("Startup file", "/jobs/second.txv"));
  ConfigReadFiles(master, user);
  EXPECT_EQ(S().StartupFile, "/jobs/first.txv");
  EXPECT_FALSE(TFamilyIniFile(master).KeyPresent(ProductSection, "Startup file"));
  EXPECT_FALSE(TFamilyIniFile(user).KeyPresent(ProductSection, "Startup file"));
  // The next start finds none.
  ResetAllSettingVariables();
  ConfigReadFiles(master, user);
  EXPECT_EQ(S().StartupFile, "");
}

TEST_F(SettingsOneOffKeys, HistoryInsertAndDelete) {
  HistoryList.clear();
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(HistoryInsert("/j/" + std::to_string(i) + ".txv"));
  ASSERT_EQ(HistoryList.size(), 9u);
  EXPECT_EQ(HistoryList.front(), "/j/12.txv");
  EXPECT_EQ(HistoryList.back(), "/j/4.txv");
  // A name already listed moves to the top, once.
  EXPECT_TRUE(HistoryInsert("  /j/8.txv \t"));
  EXPECT_EQ(HistoryList.front(), "/j/8.txv");
  EXPECT_EQ(std::count(HistoryList.begin(), HistoryList.end(), "/j/8.txv"), 1);
  EXPECT_EQ(HistoryList.size(), 9u);
  // Refused: empty, blank, backup names.
  EXPECT_FALSE(HistoryInsert(""));
  EXPECT_FALSE(HistoryInsert("   "));
  EXPECT_FALSE(HistoryInsert("/j/~old.txv"));
  EXPECT_FALSE(HistoryInsert("/j/a.tx~"));
  EXPECT_EQ(HistoryList.front(), "/j/8.txv");
  // Delete.
  EXPECT_FALSE(HistoryDelete(""));
  EXPECT_FALSE(HistoryDelete("/j/99.txv"));
  HistoryList.push_back("/j/8.txv");  // a duplicate made by hand
  EXPECT_TRUE(HistoryDelete("/j/8.txv"));
  EXPECT_EQ(std::count(HistoryList.begin(), HistoryList.end(), "/j/8.txv"), 0);
}

// The history is read from "User_" + initials, entry 1 first, at most 9, duplicates and
// backup names left out; its "History" replaces the setting.
TEST_F(SettingsOneOffKeys, HistoryIsReadFromTheUsersSection) {
  std::string body = "[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nHistory=3\r\nReload=0\r\n[User_AB]\r\nHistory=12\r\n";
  for (int i = 1; i <= 12; ++i) body += "TXFile" + std::to_string(i) + "=/j/" + std::to_string(i) + ".txv\r\n";
  body += "[User_CD]\r\nHistory=1\r\nTXFile1=/other.txv\r\n";
  ReadShared(body);
  EXPECT_EQ(S().HistorySetting, 12);
  ASSERT_EQ(HistoryList.size(), 9u);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(HistoryList[i - 1], "/j/" + std::to_string(i) + ".txv");

  ResetAllSettingVariables();
  ReadShared("[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nReload=0\r\n[User_AB]\r\nHistory=4\r\n"
             "TXFile1=/j/a.txv\r\nTXFile2=/j/~b.txv\r\nTXFile3=/j/a.txv\r\nTXFile4=/j/c.txv\r\nTXFile5=/j/e.txv\r\n");
  EXPECT_EQ(HistoryList, (std::vector<std::string>{"/j/a.txv", "/j/c.txv"}));
}

TEST_F(SettingsOneOffKeys, HistoryIsSavedWithEmptyEntriesAfterIt) {
  const std::string p = Path("h.ini");
  S().UserInitials = "AB";
  S().HistorySetting = 9;
  HistoryList = {"/j/1.txv", "/j/2.txv", "/j/3.txv"};
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  TFamilyIniFile f(p);
  EXPECT_EQ(f.ReadInteger("User_AB", "History", 0), 9);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.ReadString("User_AB", "TXFile" + std::to_string(k), ""), HistoryList[k - 1]);
  for (int k = 4; k <= 10; ++k) {
    EXPECT_TRUE(f.KeyPresent("User_AB", "TXFile" + std::to_string(k))) << k;
    EXPECT_EQ(f.ReadString("User_AB", "TXFile" + std::to_string(k), "x"), "") << k;
  }
  EXPECT_FALSE(f.KeyPresent("User_AB", "TXFile11"));
  // Without initials there is no history to save.
  const std::string q = Path("h2.ini");
  S().UserInitials.clear();
  ASSERT_TRUE(ConfigSaveFiles(q, q));
  EXPECT_TRUE(TFamilyIniFile(q).ReadSection("User_").empty());
  EXPECT_TRUE(TFamilyIniFile(q).ReadSection(UsersSection).empty());
}

TEST_F(SettingsOneOffKeys, ReloadEntry) {
  const std::string job = (sandbox_.Root() / "job.txv").string();
  txtest::WriteFileBytes(job, std::string(1, static_cast<char>(kVerChCurrent)) + " Torvex 7 project file created\r\n");
  // Per user, from the per-user file; that file's entry is then cleared (KillReload).
  // (The initials of the per-user file count: "User Initials" / "Initials" default to empty.)
  const std::string master = WriteIni("m.ini", "[Torvex 7]\r\nInitials=ZZ\r\nReload_AB=/master.txv\r\n");
  const std::string user = WriteIni("u.ini", "[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nReload=1\r\nReload_AB=" +
                                                 job + "\r\nReload_CD=/x.txv\r\n");
  ConfigReadFiles(master, user);
  EXPECT_EQ(S().ReloadFile, job);
  TFamilyIniFile u(user);
  EXPECT_TRUE(u.KeyPresent(ProductSection, "Reload_AB"));
  EXPECT_EQ(u.ReadString(ProductSection, "Reload_AB", "x"), "");
  EXPECT_EQ(u.ReadString(ProductSection, "Reload_CD", ""), "/x.txv");
  EXPECT_EQ(TFamilyIniFile(master).ReadString(ProductSection, "Reload_AB", ""), "/master.txv");
  // "Reload" off: no reload file.
  ResetAllSettingVariables();
  ReadShared("[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nReload=0\r\nReload_AB=" + job + "\r\n");
  EXPECT_EQ(S().ReloadFile, "");
  // The old key "Reload file" serves when the user's entry is empty, and is deleted.
  ResetAllSettingVariables();
  const std::string p = WriteIni("old.ini", "[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nReload file=" + job + "\r\n");
  ConfigReadFiles(p, p);
  EXPECT_EQ(S().ReloadFile, job);
  EXPECT_FALSE(TFamilyIniFile(p).KeyPresent(ProductSection, "Reload file"));
  // Saving writes the open project as the user's reload entry.
  S().CurrentProjectFile = "/jobs/now.txv";
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  EXPECT_EQ(TFamilyIniFile(p).ReadString(ProductSection, "Reload_AB", ""), "/jobs/now.txv");
}

TEST_F(SettingsOneOffKeys, SteelDataFileFallsBackAlongItsChainInOrder) {
  const std::string common = CommonDataFolder();
  ASSERT_FALSE(common.empty());
  // Chain: default, common/Torvex/TX7Steel.dta, prog/TX7Steel.dta, common/Torvex/RirIzeze.vav,
  // prog/RirIzeze.vav, common/TorvexFamily/RirIzeze.vav, common/TorvexFamily/AllSteel.dta, prog/AllSteel.dta.
  const std::string late = Touch(sandbox_.Prog() / "AllSteel.dta");
  const std::string earlier = Touch(std::filesystem::path(common) / "TorvexFamily/RirIzeze.vav");
  ReadShared(Product("Steel data file", "/nowhere/x.dta"));
  EXPECT_EQ(S().SteelDataFile, earlier);
  EXPECT_TRUE(messages_.Contains("Steel data file " + S().DefaultSteelDataFile + " not found"));
  EXPECT_TRUE(messages_.Contains(earlier + " will be used instead"));
  // An existing file named in the settings is taken without a word.
  ResetAllSettingVariables();
  messages_.Clear();
  ReadShared(Product("Steel data file", late));
  EXPECT_EQ(S().SteelDataFile, late);
  EXPECT_FALSE(messages_.Contains("not found"));
}

TEST_F(SettingsOneOffKeys, TimberDataFallsBackToDefault) {
  const std::string mine = Touch(sandbox_.Prog() / "timber/mine.dat");
  ReadShared(Product("Timber Data", mine));
  EXPECT_EQ(S().TimberData, mine);
  ResetAllSettingVariables();
  ReadShared(Product("Timber Data", "DEFAULT"));
  EXPECT_EQ(S().TimberData, "DEFAULT");
  // A file that is missing is not taken; the built-in table stays, without a warning.
  ResetAllSettingVariables();
  messages_.Clear();
  ReadShared(Product("Timber Data", "/gone/t.dat"));
  EXPECT_EQ(S().TimberData, "DEFAULT");
  // The name in use has gone: warned and "DEFAULT".
  ResetAllSettingVariables();
  messages_.Clear();
  S().TimberData = "/gone/t.dat";
  ReadShared("");
  EXPECT_EQ(S().TimberData, "DEFAULT");
  EXPECT_TRUE(messages_.Contains("Timber data file /gone/t.dat not found"));
  EXPECT_TRUE(messages_.Contains("Default data will be used"));
  // An empty name is saved as "DEFAULT".
  const std::string p = Path("t.ini");
  S().TimberData.clear();
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  EXPECT_EQ(TFamilyIniFile(p).ReadString(ProductSection, "Timber Data", ""), "DEFAULT");
}

TEST_F(SettingsOneOffKeys, NotesFileFallsBackToTheUsersOwn) {
  const std::string own = Touch(sandbox_.Prog() / "StdNotes.AB");
  ReadShared("[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nStd Notes=/gone/notes.not\r\n");
  EXPECT_EQ(S().StdNotesFile, own);
  const std::string there = Touch(sandbox_.Prog() / "lib/n.not");
  ResetAllSettingVariables();
  ReadShared("[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\nStd Notes=" + there + "\r\n");
  EXPECT_EQ(S().StdNotesFile, there);
}

TEST_F(SettingsOneOffKeys, HelpFileFallsBackToTheDefault) {
  // The help is the folder of pages beside the program.
  const std::string def = (sandbox_.Prog() / "help").string();
  std::filesystem::create_directories(def);
  ReadShared(Product("Help file", "/gone/help.chm"));
  EXPECT_EQ(S().HelpFile, def);
}

TEST_F(SettingsOneOffKeys, DefaultProjectExtension) {
  struct Case {
    const char* stored;  // nullptr: key absent
    const char* list;
    const char* ext;
  };
  const Case cases[] = {
      {nullptr, "TXV;PRJ", "TXV"}, {"abc", "abc", "abc"}, {"X1;Y2;Z3", "X1;Y2;Z3", "X1"},
      {"", "PRJ", "PRJ"},          {";PRJ", ";PRJ", ""},
  };
  for (const Case& c : cases) {
    ResetAllSettingVariables();
    ReadShared(c.stored ? Product("PRJ Extn", c.stored) : std::string());
    EXPECT_EQ(DefaultPrjExt(), c.ext) << (c.stored ? c.stored : "(absent)");
    EXPECT_EQ(S().PrjExtn, c.list);
    EXPECT_EQ(S().OpenMask, S().PrjDir + "*." + c.ext);
  }
}

TEST_F(SettingsOneOffKeys, PrinterChoice) {
  std::string selected;
  int asked = 0;
  std::vector<std::string> printers = {"Alpha", "HP LaserJet", "Canon 1", "Zeta"};
  SetPrinterSectionHooks({nullptr, nullptr,
                          [&] {
                            ++asked;
                            return printers;
                          },
                          [&](const std::string& n) { selected = n; }});
  // The settings' read takes the name as it is; the printer is chosen when printing needs it.
  // No name: the first, then each later printer whose name starts with two letters of
  // "Ca Br Le Ep HP"; the last such wins.
  ReadShared("");
  EXPECT_EQ(asked, 0);
  ChooseInstalledPrinter();
  EXPECT_EQ(selected, "Canon 1");
  EXPECT_EQ(QueueCount(), 0u);
  // A known name.
  ResetAllSettingVariables();
  ReadShared(Product("Printer", "Zeta"));
  ChooseInstalledPrinter();
  EXPECT_EQ(selected, "Zeta");
  EXPECT_EQ(S().PrinterName, "Zeta");
  // An unknown name: kept as read until the choice, which takes the first printer and
  // queues a line.
  ResetAllSettingVariables();
  ReadShared(Product("Printer", "Gone"));
  EXPECT_EQ(S().PrinterName, "Gone");
  EXPECT_EQ(QueueCount(), 0u);
  ChooseInstalledPrinter();
  EXPECT_EQ(selected, "Alpha");
  ASSERT_EQ(QueueCount(), 1u);
  EXPECT_EQ(QueuePop(), "$$$$$$=Printer 'Gone' not found so default printer\r\nhas been set to Alpha\r\n"
                        "This can be changed using the File, Printer Setup option");
  // Saved: the current printer's name.
  const std::string p = Path("pr.ini");
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  EXPECT_EQ(TFamilyIniFile(p).ReadString(ProductSection, "Printer", ""), "Alpha");
  EXPECT_EQ(asked, 3);
}

// The initials are read in each pass with an empty default: a per-user file without them
// leaves the user without initials (and so without history), whatever the master file says.
TEST_F(SettingsOneOffKeys, InitialsOfThePerUserFileCount) {
  ReadTwo("[Torvex 7]\r\nInitials=AB\r\nUser status=1\r\n", "");
  EXPECT_EQ(S().UserInitials, "");
  ResetAllSettingVariables();
  ReadTwo("", "[Torvex 7]\r\nInitials=CD\r\nUser status=0\r\n");
  EXPECT_EQ(S().UserInitials, "CD");
  EXPECT_EQ(S().UserStatus, 0);
}

// The file types are due for registration at the second start, at every twentieth, and when
// "UpdateStdNotes" asks, for an administrator only.
TEST_F(SettingsOneOffKeys, FileTypesAreDueAtTheSecondAndEveryTwentiethStart) {
  struct Case {
    const char* body;
    bool admin;
    bool due;
  };
  const Case cases[] = {
      {"Times used=1\r\n", true, true},   {"Times used=2\r\n", true, false}, {"Times used=19\r\n", true, true},
      {"Times used=20\r\n", true, false}, {"Times used=39\r\n", true, true}, {"Times used=5\r\nUpdateStdNotes=1\r\n", true, true},
      {"Times used=1\r\n", false, false}, {"Times used=5\r\nUpdateStdNotes=1\r\n", false, false},
  };
  for (const Case& c : cases) {
    ResetAllSettingVariables();
    SetIsAdminOverride(c.admin);
    ReadShared(std::string("[Torvex 7]\r\n") + c.body);
    EXPECT_EQ(S().FileTypesDue, c.due) << c.body << " admin " << c.admin;
  }
  SetIsAdminOverride(std::nullopt);
}
