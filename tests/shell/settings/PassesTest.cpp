// The read and save passes over the master and per-user files.
#include "SettingsFixture.h"
#include "shell/ProjectOptions.h"

namespace fs = std::filesystem;

namespace {

// Colour and theme settings that differ from the starting values.
void ChooseColoursAndTheme() {
  NoticeDuration = 2500;
  NoticeColour = 0x112233;
  NoticeColourTo = 0x445566;
  TabColours[2] = 0x0A0B0C;
  AppSettings.WindowColours[0] = 0x778899;
  AppSettings.TabsUseTheme = true;
  AppSettings.ColourPicker = 2;
  AppSettings.Theme = "Emerald";
}

}  // namespace

TEST_F(SettingsTest, WithOneSharedFileColoursAndThemeAreNeitherWrittenNorRead) {
  const std::string shared = Path("shared.ini");
  ChooseColoursAndTheme();
  AppSettings.ExitPrompt = false;  // a preference: kept in the shared file
  ASSERT_TRUE(ConfigSaveFiles(shared, shared));
  {
    TFamilyIniFile back(shared);
    for (const char* key : {"Flash time", "Flash colour", "Flash colour to", "Tab colour 2", "Colour 1", "Tabs use theme",
                            "ColourPicker", "Theme"})
      EXPECT_FALSE(back.KeyPresent(ProductSection, key)) << key;
    EXPECT_EQ(back.ReadString(ProductSection, "Exit Prompt", ""), "0");
  }
  // Colour keys put into the shared file by hand are not read either.
  {
    TFamilyIniFile edit(shared);
    edit.SaveString(ProductSection, "Theme", "Ruby");
    edit.SaveInteger(ProductSection, "Flash time", 3000);
  }
  ResetAllSettingVariables();
  ConfigReadFiles(shared, shared);
  EXPECT_EQ(AppSettings.Theme, "Sapphire");
  EXPECT_EQ(NoticeDuration, 1000);
  EXPECT_FALSE(AppSettings.ExitPrompt);
}

TEST_F(SettingsTest, WithTwoFilesColoursAndThemeLiveInThePerUserFile) {
  const std::string master = Path("master.ini");
  const std::string user = Path("user.ini");
  ChooseColoursAndTheme();
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  EXPECT_FALSE(TFamilyIniFile(master).KeyPresent(ProductSection, "Theme"));
  EXPECT_EQ(TFamilyIniFile(user).ReadString(ProductSection, "Theme", ""), "Emerald");
  ResetAllSettingVariables();
  ConfigReadFiles(master, user);
  EXPECT_EQ(NoticeDuration, 2500);
  EXPECT_EQ(NoticeColour, 0x112233);
  EXPECT_EQ(NoticeColourTo, 0x445566);
  EXPECT_EQ(TabColours[2], 0x0A0B0C);
  EXPECT_EQ(AppSettings.WindowColours[0], 0x778899);
  EXPECT_TRUE(AppSettings.TabsUseTheme);
  EXPECT_EQ(AppSettings.ColourPicker, 2);
  EXPECT_EQ(AppSettings.Theme, "Emerald");
}

TEST_F(SettingsTest, PreferencesOfTheMasterFileAreReadOnlyWhenItIsAlsoThePerUserFile) {
  const std::string master = WriteIni("master.ini", "[Torvex 7]\r\nExit Prompt=0\r\nTileCount=12\r\nFlash time=0\r\n");
  ConfigReadFiles(master, Path("user.ini"));
  EXPECT_TRUE(AppSettings.ExitPrompt);
  EXPECT_EQ(AppSettings.TileCount, 36);
  ResetAllSettingVariables();
  ConfigReadFiles(master, master);
  EXPECT_FALSE(AppSettings.ExitPrompt);
  EXPECT_EQ(AppSettings.TileCount, 12);
  EXPECT_EQ(NoticeDuration, 1000);
}

TEST_F(SettingsTest, AFailedSaveIsReportedOnceAndAnsweredFalse) {
  // The master file's folder is a plain file: it cannot be written.
  Touch(sandbox_.Root() / "blocked");
  const std::string master = (sandbox_.Root() / "blocked/Torvex_Apps.ini").string();
  const std::string user = Path("user.ini");
  EXPECT_FALSE(ConfigSaveFiles(master, user));
  std::size_t reports = 0;
  for (const TaskBoxRequest& box : messages_.TaskBoxes())
    if (box.content == "Could not update INI (configuration settings) file)") ++reports;
  EXPECT_EQ(reports, 1u);
  EXPECT_TRUE(fs::exists(user));  // the other file is still written
  // A save that works answers true.
  messages_.Clear();
  EXPECT_TRUE(ConfigSaveFiles(user, user));
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

TEST_F(SettingsTest, SavingShowsItsNoticeAndIsSkippedWhenTheStartWasAbandoned) {
  ASSERT_TRUE(ConfigSaveFiles(Path("a.ini"), Path("a.ini")));
  ASSERT_FALSE(messages_.Notices().empty());
  EXPECT_EQ(messages_.Notices()[0].line1, "Saving settings");
  EXPECT_EQ(messages_.Notices()[0].line2, "Please wait");

  SetSettingsHost(TSettingsHost{nullptr, [] { return true; }, nullptr});
  EXPECT_TRUE(ConfigSaveFiles(Path("b.ini"), Path("b.ini")));
  EXPECT_FALSE(fs::exists(Path("b.ini")));
}

TEST_F(SettingsTest, TheSaveCommandIsQueuedForTheNextPass) {
  QueueSettingsSave();
  ASSERT_EQ(QueueCount(), 1u);
  EXPECT_EQ(QueuePop(), "$g");
  // Other internal commands are left to the dispatcher.
  EXPECT_FALSE(HandleSettingsCommand("$s"));
  EXPECT_FALSE(HandleSettingsCommand("$gx"));
}

TEST_F(SettingsTest, TheSaveCommandWritesTheLocatedFiles) {
  InitIniFileNames();
  const std::string master = MasterIniFileName();
  const std::string user = UserIniFileName();
  ASSERT_FALSE(master.empty());
  AppSettings.TileCount = 17;
  EXPECT_TRUE(HandleSettingsCommand(" $g "));
  EXPECT_EQ(TFamilyIniFile(user).ReadString(ProductSection, "TileCount", ""), "17");
  EXPECT_TRUE(fs::exists(master));
  ClearIniFileNames();
}

TEST_F(SettingsTest, KeyDataOfTheFirstPass) {
  const std::string master = WriteIni("m.ini",
                                      "[Torvex 7]\r\nTimes used=4\r\nInitials=?ab\r\nUpdateStdNotes=1\r\n"
                                      "Startup file=/jobs/start.txv\r\nDead/Live=0\r\nSetupLog=/log/setup.txt\r\n");
  const std::string user = WriteIni("u.ini", "[Torvex 7]\r\nInitials=?ab\r\nStartup file=/jobs/other.txv\r\n");
  ConfigReadFiles(master, user);
  EXPECT_EQ(AppSettings.StartCount, 5);
  EXPECT_EQ(AppSettings.UserInitials, "ab");
  EXPECT_EQ(AppSettings.UserStatus, 1);
  EXPECT_TRUE(AppSettings.UpdateStdNotes);
  EXPECT_EQ(AppSettings.StartupFile, "/jobs/start.txv");  // the first one found is used once
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_EQ(AppSettings.SetupLog, "/log/setup.txt");
  {
    TFamilyIniFile m(master);
    EXPECT_EQ(m.ReadString(ProductSection, "Times used", ""), "5");
    EXPECT_EQ(m.ReadString(ProductSection, "UpdateStdNotes", ""), "0");
    EXPECT_EQ(m.ReadString(ProductSection, "First used", ""), "05/03/2026");
    EXPECT_FALSE(m.KeyPresent(ProductSection, "Startup file"));
    TFamilyIniFile u(user);
    EXPECT_FALSE(u.KeyPresent(ProductSection, "Startup file"));
    EXPECT_FALSE(u.KeyPresent(ProductSection, "Times used"));  // counted once per run
  }
  // The load-entry mode is read only while the item list is empty.
  ProjectInfo.LoadEntry = leDeadLive;
  SetSettingsHost(TSettingsHost{[] { return false; }, nullptr, nullptr});
  ConfigReadFiles(master, master);
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
}

TEST_F(SettingsTest, TheOldProductSectionIsCopiedOnce) {
  const std::string master = WriteIni("m.ini",
                                      "[Torvex 4]\r\nTimes used=7\r\nTileCount=20\r\nExit Prompt=0\r\n"
                                      "[Torvex 7]\r\nExit Prompt=1\r\n");
  ConfigReadFiles(master, master);
  EXPECT_EQ(AppSettings.TileCount, 20);
  EXPECT_TRUE(AppSettings.ExitPrompt);  // a key the new section has is not overwritten
  TFamilyIniFile m(master);
  EXPECT_EQ(m.ReadString(ProductSection, "IniSecMoved", ""), "5 Mar 2026");
  EXPECT_EQ(m.ReadString(ProductSection, "Times used", ""), "8");
}

TEST_F(SettingsTest, FallbackSectionsOfSiblingProducts) {
  const std::string master = WriteIni("m.ini",
                                      "[Polvane]\r\nProject Field 1=Address\r\nNormal font=Verdana,11\r\n"
                                      "Editor font=Courier New,10\r\nHeading=Sib\r\n"
                                      "[Kelmar 5]\r\nProject Field 2=Contract\r\nEditor font=Consolas,9\r\n"
                                      "[Torvex 7]\r\nProject Field 2=Work\r\n");
  ConfigReadFiles(master, master);
  EXPECT_EQ(AppSettings.PrjFieldCaptions[0], "Address");
  EXPECT_EQ(AppSettings.PrjFieldCaptions[1], "Work");
  EXPECT_EQ(AppSettings.PrjFieldCaptions[2], "Client");
  EXPECT_EQ(SheetFonts[0].name, "Verdana");
  EXPECT_EQ(EditorFont.name, "Consolas");
  EXPECT_EQ(AppSettings.HeadingName, "Sib");
  // The sibling sections are never written.
  ASSERT_TRUE(ConfigSaveFiles(master, master));
  TFamilyIniFile m(master);
  EXPECT_EQ(m.ReadSection("Polvane").size(), 4u);
  EXPECT_EQ(m.ReadSection("Kelmar 5").size(), 2u);
}

TEST_F(SettingsTest, UserDocumentsAreSavedPacked) {
  const std::string path = WriteIni("d.ini", "[Torvex 7]\r\nDoc7 title=Old\r\nDoc7 file=/old.pdf\r\n");
  AppSettings.DocTitles[1] = "Two";
  AppSettings.DocFiles[4] = "/five.pdf";
  AppSettings.DocTitles[8] = "Nine";
  AppSettings.DocFiles[8] = "/nine.pdf";
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  TFamilyIniFile back(path);
  EXPECT_EQ(back.ReadString(ProductSection, "Doc1 title", ""), "Two");
  EXPECT_EQ(back.ReadString(ProductSection, "Doc1 file", "x"), "");
  EXPECT_EQ(back.ReadString(ProductSection, "Doc2 title", "x"), "");
  EXPECT_EQ(back.ReadString(ProductSection, "Doc2 file", ""), "/five.pdf");
  EXPECT_EQ(back.ReadString(ProductSection, "Doc3 title", ""), "Nine");
  for (int n = 4; n <= 20; ++n) {
    EXPECT_FALSE(back.KeyPresent(ProductSection, "Doc" + std::to_string(n) + " title")) << n;
    EXPECT_FALSE(back.KeyPresent(ProductSection, "Doc" + std::to_string(n) + " file")) << n;
  }
}

TEST_F(SettingsTest, AnEmptyWebSiteAndCaptionGetTheDefaultsAndASetOneIsKept) {
  const std::string path = WriteIni("w.ini",
                                    "[TorvexFamily]\r\nWeb site=\r\n"
                                    "[Torvex 7]\r\nWeb site caption=\r\nWeb site access=0\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.WebSite, MakerHomePage);
  EXPECT_EQ(AppSettings.WebSiteCaption, "Visit the Torvex Web Site");
  EXPECT_FALSE(AppSettings.WebSiteAccess);
  EXPECT_EQ(TFamilyIniFile(path).ReadString("TorvexFamily", "Web site", ""), MakerHomePage);

  const std::string own = WriteIni("own.ini",
                                   "[TorvexFamily]\r\nWeb site=https://intranet.example/engineering\r\n"
                                   "[Torvex 7]\r\nWeb site caption=Office intranet\r\n");
  ConfigReadFiles(own, own);
  EXPECT_EQ(AppSettings.WebSite, "https://intranet.example/engineering");
  EXPECT_EQ(AppSettings.WebSiteCaption, "Office intranet");
}

TEST_F(SettingsTest, SaveKeyDataStampsTheFamilySection) {
  const std::string path = Path("k.ini");
  AppSettings.UserInitials = "AB";
  AppSettings.UserStatus = 2;
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  TFamilyIniFile back(path);
  // 5 March 2026, 14:07:09
  EXPECT_EQ(back.ReadString("TorvexFamily", "Last update", ""), TodayStr() + " " + TimeAmPm());
  EXPECT_EQ(back.ReadString(ProductSection, "Last update", ""), TodayStr() + " " + TimeAmPm());
  EXPECT_EQ(back.ReadString("TorvexFamily", "TX7 updates", ""), "05/03/2026");
  EXPECT_EQ(back.ReadString("TorvexFamily", "TX7DIR", ""), ProgramFolder());
  EXPECT_EQ(back.ReadString(ProductSection, "Initials", "x"), "");  // status 2: asked at every start
  EXPECT_EQ(back.ReadString(ProductSection, "DefStlGrade", ""), "S355");
}

TEST_F(SettingsTest, ClientsCollectBeforeAndApplyAfterEachPass) {
  // A client keeps its own copy of a value, as the steel design keeps its grade naming.
  int owned = 2;
  std::vector<std::string> calls;
  RegisterSettingsClient({"steel", [&] { calls.push_back("collect"); AppSettings.StlGradeNamePref = owned; },
                          [&] { calls.push_back("apply"); owned = AppSettings.StlGradeNamePref; }});
  const std::string path = Path("c.ini");
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  EXPECT_EQ(TFamilyIniFile(path).ReadString(ProductSection, "StlGradeNamePref", ""), "2");
  owned = 0;
  ResetAllSettingVariables();
  ConfigReadFiles(path, path);
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"collect", "collect", "apply"}));
  // Registering under the same name replaces the client.
  RegisterSettingsClient({"steel", nullptr, nullptr});
  UnregisterSettingsClient("steel");
  calls.clear();
  ConfigReadFiles(path, path);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SettingsTest, HeadingAndPrinterSectionsGoThroughTheirOwners) {
  std::vector<std::string> calls;
  SetHeadingSectionHooks({[&](TFamilyIniFile&, const std::string& name) { calls.push_back("read heading " + name); },
                          [&](TFamilyIniFile& ini, const std::string& name) {
                            calls.push_back("write heading " + name);
                            ini.SaveString("H_" + name, "A1", "0,x");
                          }});
  SetPrinterSectionHooks({[&](TFamilyIniFile&, const std::string& section) { calls.push_back("read printer " + section); },
                          [&](TFamilyIniFile&) { calls.push_back("write printer"); },
                          [] { return std::vector<std::string>{"Office Jet", "\\\\srv\\Laser on Ne01:", "HP Colour"}; },
                          [&](const std::string& name) { calls.push_back("select " + name); }});
  const std::string path = WriteIni("p.ini", "[Torvex 7]\r\nHeading=Mine\r\n");
  ConfigReadFiles(path, path);
  // No printer named: the page sections without a printer, until printing needs one.
  EXPECT_EQ(AppSettings.PrinterName, "");
  EXPECT_EQ(calls, (std::vector<std::string>{"read heading Mine", "read printer "}));
  calls.clear();
  // Then the first, or each later one whose name starts with a preferred maker's letters, and
  // its section.
  ChooseInstalledPrinter();
  EXPECT_EQ(AppSettings.PrinterName, "HP Colour");
  EXPECT_EQ(calls, (std::vector<std::string>{"select HP Colour", "read printer HP Colour"}));
  calls.clear();
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  EXPECT_EQ(calls, (std::vector<std::string>{"write heading Mine", "write printer"}));
  EXPECT_EQ(TFamilyIniFile(path).ReadString(ProductSection, "Printer", ""), "HP Colour");
}

TEST_F(SettingsTest, AnUnknownPrinterFallsBackToTheFirstWithAQueuedMessage) {
  std::string selected;
  std::vector<std::string> sections;
  SetPrinterSectionHooks({[&](TFamilyIniFile& ini, const std::string& section) {
                            sections.push_back(section + ":" + ini.ReadString(section, "Margin", ""));
                          },
                          nullptr, [] { return std::vector<std::string>{"Office Jet", "Laser"}; },
                          [&](const std::string& name) { selected = name; }});
  const std::string master = WriteIni("m.ini", "[Torvex 7]\r\nPrinter=Gone {old};1\r\n[Office Jet]\r\nMargin=m\r\n");
  const std::string user = WriteIni("u.ini", "[Office Jet]\r\nMargin=u\r\n");
  ConfigReadFiles(master, user);
  EXPECT_EQ(selected, "");
  EXPECT_EQ(QueueCount(), 0u);
  sections.clear();
  ChooseInstalledPrinter();
  EXPECT_EQ(selected, "Office Jet");
  // The chosen printer's page settings, from both files in the order of the settings' read.
  EXPECT_EQ(sections, (std::vector<std::string>{"Office Jet:m", "Office Jet:u"}));
  ASSERT_EQ(QueueCount(), 1u);
  // Braces would be cut off as a comment when the line is dispatched; they are shown as ().
  EXPECT_EQ(QueuePop(),
            "$$$$$$=Printer 'Gone (old);1' not found so default printer\r\nhas been set to Office Jet\r\n"
            "This can be changed using the File, Printer Setup option");
}

// With no printer installed the owner is still asked: the PDF and RTF sections it keeps
// belong to no printer and must not be lost at every exit.
TEST_F(SettingsTest, WithoutPrintersThePageSectionsStillGoThroughTheirOwner) {
  std::vector<std::string> calls;
  SetPrinterSectionHooks({[&](TFamilyIniFile&, const std::string& section) { calls.push_back("read '" + section + "'"); },
                          [&](TFamilyIniFile&) { calls.push_back("write"); }, [] { return std::vector<std::string>{}; },
                          [&](const std::string& name) { calls.push_back("select " + name); }});
  const std::string path = WriteIni("p.ini", "[Torvex 7]\r\nPrinter=Laser\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(calls, std::vector<std::string>{"read 'Laser'"});
  calls.clear();
  ChooseInstalledPrinter();
  EXPECT_TRUE(calls.empty()) << "no printer to select";
  EXPECT_EQ(PrinterSectionName(), "");
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  EXPECT_EQ(calls, std::vector<std::string>{"write"});
}

// A run that never printed keeps the printer's name as read; one whose printing found no
// printer writes it empty.
TEST_F(SettingsTest, WithoutPrintersThePrinterKeyIsWrittenEmpty) {
  const std::string path = WriteIni("p.ini", "[Torvex 7]\r\nPrinter=Laser\r\n");
  ConfigReadFiles(path, path);
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  EXPECT_EQ(TFamilyIniFile(path).ReadString(ProductSection, "Printer", "x"), "Laser");
  EXPECT_EQ(PrinterSectionName(), "Laser");
  ConfigReadFiles(path, path);
  ChooseInstalledPrinter();
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  EXPECT_EQ(TFamilyIniFile(path).ReadString(ProductSection, "Printer", "x"), "");
}

TEST_F(SettingsTest, TheDefaultSteelGradeComesFromTheSettings) {
  const std::string path = WriteIni("g.ini", "[Torvex 7]\r\nDefStlGrade=S275\r\nStlChk Width=500\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(DefaultSteelGrade(), S275);
  EXPECT_FALSE(TFamilyIniFile(path).KeyPresent(ProductSection, "StlChk Width"));  // an old key, deleted
  AppSettings.DefStlGrade = 1;
  EXPECT_EQ(DefaultSteelGrade(), S355);
}

// Asking the print system loads its libraries and is a round trip to its server: a read or
// a save of the settings never asks; the first choice of the printer asks once, later ones
// not at all, until the settings are read again (a printer put in since is then found).
TEST_F(SettingsTest, ThePrintSystemIsAskedOnlyWhenPrintingNeedsThePrinter) {
  const std::string master = WriteIni("master.ini", "[Torvex 7]\r\nPrinter=Beta\r\n");
  const std::string user = WriteIni("user.ini", "[Torvex 7]\r\nPrinter=Beta\r\n");
  int asked = 0;
  std::vector<std::string> installed = {"Alpha"};
  std::vector<std::string> sections;
  SetPrinterSectionHooks({[&](TFamilyIniFile&, const std::string& section) { sections.push_back(section); },
                          nullptr, [&] {
                            ++asked;
                            return installed;
                          },
                          nullptr});
  ConfigReadFiles(master, user);
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(sections, (std::vector<std::string>{"Beta", "Beta"}));
  ChooseInstalledPrinter();
  ChooseInstalledPrinter();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(AppSettings.PrinterName, "Alpha");  // Beta is not installed
  EXPECT_EQ(sections, (std::vector<std::string>{"Beta", "Beta", "Alpha", "Alpha"}));
  (void)QueuePop();
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  EXPECT_EQ(asked, 1);
  installed = {"Alpha", "Beta"};
  TFamilyIniFile(user).SaveString(ProductSection, "Printer", "Beta");
  ConfigReadFiles(master, user);
  ChooseInstalledPrinter();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(AppSettings.PrinterName, "Beta");
}

// The printer looked up at the first print reads its page settings, whose section also holds
// the default of whether charts print; a project that has turned its charts off keeps them
// off.
TEST_F(SettingsTest, ThePrinterLookedUpAtTheFirstPrintLeavesTheProjectsChartChoice) {
  SetPrinterSectionHooks({[&](TFamilyIniFile&, const std::string&) {
                            // As the page settings' read spreads a section that says nothing of
                            // charts: they print.
                            ProjectOptions().ChartPrint = true;
                          },
                          nullptr, [] { return std::vector<std::string>{"Office Jet"}; }, [](const std::string&) {}});
  const std::string master = WriteIni("m.ini", "[Torvex 7]\r\nPrinter=Gone;1\r\n[Office Jet]\r\nMargin=m\r\n");
  ConfigReadFiles(master, master);
  const bool was = ProjectOptions().ChartPrint;
  // The project opened says: no charts.
  ProjectOptions().ChartPrint = false;
  ChooseInstalledPrinter();
  EXPECT_FALSE(ProjectOptions().ChartPrint);
  ProjectOptions().ChartPrint = was;
  while (QueueCount() > 0) QueuePop();
}
