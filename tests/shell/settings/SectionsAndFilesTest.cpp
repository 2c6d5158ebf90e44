// Which section each key is read from (with its fallback sections) and which file it is read
// from and written to.
#include <algorithm>

#include "SettingsFixture.h"
#include "core/fonts/StandardFonts.h"

class SettingsSectionsAndFiles : public HandWrittenSettingsTest {};

namespace {

TAppSettings& S() { return AppSettings; }

std::vector<std::string> SectionLines(const std::string& path, const char* section) {
  return TFamilyIniFile(path).ReadSectionValues(section);
}

}  // namespace

TEST_F(SettingsSectionsAndFiles, SiblingSectionsAreReadInTheirOrder) {
  // Project Field: "Polvane", then "Kelmar 5", then the product section, each the default of
  // the next. Field 1 only in Polvane, 2 in Polvane and Kelmar 5, 3 in all three, 4 nowhere.
  ReadShared("[Polvane]\r\nProject Field 1=P1\r\nProject Field 2=P2\r\nProject Field 3=P3\r\n"
             "Normal font=PolFace,9\r\nNote font=PolNote,10\r\nEditor font=PolEd,11\r\nHeading=PolHead\r\n"
             "Printer=PolPrinter\r\nStd Notes=/pol/notes.not\r\nPRJDir=/pol/jobs/\r\n"
             "[Kelmar 5]\r\nProject Field 2=K2\r\nProject Field 3=K3\r\nNote font=KelNote,12\r\n"
             "Code font=KelCode,13\r\nEditor font=KelEd,14\r\nHeading=KelHead\r\nPrinter=KelPrinter\r\n"
             "[Torvex 7]\r\nProject Field 3=T3\r\nNote font=TorNote,15\r\n");
  const TAppSettings& s = S();
  EXPECT_EQ(s.PrjFieldCaptions[0], "P1");
  EXPECT_EQ(s.PrjFieldCaptions[1], "K2");
  EXPECT_EQ(s.PrjFieldCaptions[2], "T3");
  EXPECT_EQ(s.PrjFieldCaptions[3], "Job number");
  // Sheet fonts: "Polvane", then the product section; "Kelmar 5" is not read for them.
  EXPECT_EQ(SheetFonts[0].name, "PolFace");
  EXPECT_EQ(SheetFonts[1].name, "TorNote");
  EXPECT_NE(SheetFonts[5].name, "KelCode");
  // Editor font: all three, the last present wins.
  EXPECT_EQ(EditorFont.name, "KelEd");
  EXPECT_EQ(EditorFont.size, 14);
  // Heading and printer name (no printers installed: the name is kept as read).
  EXPECT_EQ(s.HeadingName, "KelHead");
  EXPECT_EQ(s.PrinterName, "KelPrinter");
  // Only from "Polvane": the sibling's notes file and project folder.
  EXPECT_EQ(s.SiblingNotesFile, "/pol/notes.not");
  EXPECT_EQ(s.SiblingPrjDir, "/pol/jobs/");
}

TEST_F(SettingsSectionsAndFiles, TheProductSectionHasTheLastWord) {
  ReadShared("[Polvane]\r\nProject Field 1=P1\r\nEditor font=PolEd,11\r\nHeading=PolHead\r\nPrinter=PP\r\n"
             "[Kelmar 5]\r\nProject Field 1=K1\r\nEditor font=KelEd,14\r\nHeading=KelHead\r\nPrinter=KP\r\n"
             "[Torvex 7]\r\nProject Field 1=T1\r\nEditor font=TorEd,16\r\nHeading=TorHead\r\nPrinter=TP\r\n");
  EXPECT_EQ(S().PrjFieldCaptions[0], "T1");
  EXPECT_EQ(EditorFont.name, "TorEd");
  EXPECT_EQ(S().HeadingName, "TorHead");
  EXPECT_EQ(S().PrinterName, "TP");
}

TEST_F(SettingsSectionsAndFiles, SpacingIsReadFromTheFamilySectionThenTheProductSection) {
  ReadShared("[TorvexFamily]\r\nLine spacing=120\r\nBlank line=40\r\n");
  EXPECT_EQ(S().SheetLineSpacePC, 120);
  EXPECT_EQ(S().SheetBlankLinePC, 40);
  ResetAllSettingVariables();
  ReadShared("[TorvexFamily]\r\nLine spacing=120\r\nBlank line=40\r\n[Torvex 7]\r\nLine spacing=90\r\nBlank line=10\r\n");
  EXPECT_EQ(S().SheetLineSpacePC, 90);
  EXPECT_EQ(S().SheetBlankLinePC, 10);
}

TEST_F(SettingsSectionsAndFiles, WebSiteComesFromTheFamilySection) {
  ReadShared("[TorvexFamily]\r\nWeb site=https://example.org/older\r\n[Torvex 7]\r\nWeb site caption=Our site\r\n");
  EXPECT_EQ(S().WebSite, "https://example.org/older");
  EXPECT_EQ(S().WebSiteCaption, "Our site");
}

// Sibling sections are read but never written; a save leaves them as they were.
TEST_F(SettingsSectionsAndFiles, SiblingSectionsAreNeverWritten) {
  const std::string body = "[Polvane]\r\nProject Field 1=P1\r\nNormal font=PolFace,9\r\nHeading=PolHead\r\n"
                           "[Kelmar 5]\r\nEditor font=KelEd,14\r\nPrinter=KelPrinter\r\n";
  const std::string p = WriteIni("sib.ini", body);
  const auto pol = SectionLines(p, "Polvane");
  const auto kel = SectionLines(p, "Kelmar 5");
  ConfigReadFiles(p, p);
  S().PrjFieldCaptions[0] = "Changed";
  EditorFont.name = "Changed";
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  EXPECT_EQ(SectionLines(p, "Polvane"), pol);
  EXPECT_EQ(SectionLines(p, "Kelmar 5"), kel);
  TFamilyIniFile f(p);
  EXPECT_EQ(f.ReadString(ProductSection, "Project Field 1", ""), "Changed");
  EXPECT_EQ(f.ReadString(ProductSection, "Heading", ""), "PolHead");
}

// With two files the preferences, window places and colours come from the per-user file only.
TEST_F(SettingsSectionsAndFiles, WithTwoFilesPreferencesOfTheMasterFileAreNotRead) {
  ReadTwo("[Torvex 7]\r\nTileCount=5\r\nDefStlGrade=S275\r\nLibrary Height=700\r\nFlash time=300\r\n"
          "Theme=Sky\r\nTab colour 0=255\r\nAdvance=1\r\n",
          "");
  EXPECT_EQ(S().TileCount, 36);
  EXPECT_EQ(S().DefStlGrade, 1);
  EXPECT_EQ(S().Places.LibraryHeight, 500);
  EXPECT_EQ(NoticeDuration, 1000);
  EXPECT_EQ(S().Theme, "Sapphire");
  EXPECT_EQ(TabColours[0], 0x2020FF);
  EXPECT_FALSE(S().Advance);
  ResetAllSettingVariables();
  ReadTwo("", "[Torvex 7]\r\nTileCount=5\r\nDefStlGrade=S275\r\nLibrary Height=700\r\nFlash time=300\r\n"
              "Theme=Sky\r\nTab colour 0=255\r\nAdvance=1\r\n");
  EXPECT_EQ(S().TileCount, 5);
  EXPECT_EQ(S().DefStlGrade, 0);
  EXPECT_EQ(S().Places.LibraryHeight, 700);
  EXPECT_EQ(NoticeDuration, 300);
  EXPECT_EQ(S().Theme, "Sky");
  EXPECT_EQ(TabColours[0], 255);
  EXPECT_TRUE(S().Advance);
}

// Keys read in both passes: the per-user file overrides the master file; a key missing there
// keeps the master's value (its default is the value in use).
TEST_F(SettingsSectionsAndFiles, KeysOfBothPassesTakeThePerUserValueOverTheMasters) {
  ReadTwo("[Torvex 7]\r\nChart PDF width mm=100\r\nProject Field 2=Master job\r\nQAINIFile=1\r\nSteel secs=UB\r\n",
          "[Torvex 7]\r\nProject Field 2=User job\r\n");
  EXPECT_EQ(S().PDFChart.WidthMM, 100);
  EXPECT_EQ(S().PrjFieldCaptions[1], "User job");
  // "QAINIFile" defaults to false in each pass, so the per-user file (without it) switches it off.
  EXPECT_FALSE(S().QAINIFile);
}

// Where each writer writes with two files.
TEST_F(SettingsSectionsAndFiles, WithTwoFilesEachKeyIsWrittenToItsFile) {
  const std::string master = Path("m.ini");
  const std::string user = Path("u.ini");
  S().UserInitials = "AB";
  S().UserStatus = 1;
  HistoryList = {"/j/1.txv"};
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  TFamilyIniFile m(master);
  TFamilyIniFile u(user);
  // Written to both: chart, data labels, files, folders, fonts, heading, key data, misc, PDF,
  // printer, window.
  for (const char* key : {"Chart colour 1", "Chart PDF width mm", "LoadDesc0", "Project Field 1", "StlGradeNamePref",
                          "Tim widths", "Timber Data", "Help file", "PDFDir", "PRJDir", "PRJ extn", "Std Notes",
                          "Normal font", "Editor font", "Toolbar captions", "Heading", "Last update", "QAINIFile",
                          "Web site access", "User Status", "Initials", "PDFPen", "PDFTM", "PDFHRM", "Printer",
                          "Maximized", "Line spacing", "Calc VAT Rate", "PrjMgr Dock Width", "PrjMgr Expand",
                          "Library Height", "StlDataViewer Height"}) {
    EXPECT_TRUE(m.KeyPresent(ProductSection, key)) << "master " << key;
    EXPECT_TRUE(u.KeyPresent(ProductSection, key)) << "user " << key;
  }
  // Only the per-user file: colours and preferences, and the history.
  for (const char* key : {"Colour 1", "Colour 14", "Tab colour 0", "Tab colour 4", "Tabs use theme", "ColourPicker",
                          "Flash colour", "Flash colour to", "Flash time", "Theme", "TileCount", "Apply closes",
                          "Edit follows", "UseEnterEsc", "Make backups", "Summary notes", "Reload", "Full path",
                          "Exit Prompt", "MultSectDesc", "ShowStartupDlg", "ShowNewPrjDlg", "Steel secs", "History",
                          "AutoSave", "Advance", "InvertBMDiag", "Def Masonry", "Dead/Live", "DefStlGrade",
                          "Show PrjMgr buttons"}) {
    EXPECT_FALSE(m.KeyPresent(ProductSection, key)) << "master " << key;
    EXPECT_TRUE(u.KeyPresent(ProductSection, key)) << "user " << key;
  }
  EXPECT_FALSE(m.KeyPresent("User_AB", "TXFile1"));
  EXPECT_EQ(u.ReadString("User_AB", "TXFile1", ""), "/j/1.txv");
  // The family section: stamps, spacing and the site, in both files.
  for (TFamilyIniFile* f : {&m, &u}) {
    EXPECT_EQ(f->ReadString(FamilySection, "TX7 updates", ""), "05/03/2026");
    EXPECT_EQ(f->ReadString(FamilySection, "TX7DIR", ""), ProgramFolder());
    EXPECT_TRUE(f->KeyPresent(FamilySection, "Last update"));
    EXPECT_TRUE(f->KeyPresent(FamilySection, "Line spacing"));
    EXPECT_TRUE(f->KeyPresent(FamilySection, "Blank line"));
    EXPECT_TRUE(f->KeyPresent(FamilySection, "Web site"));
    EXPECT_EQ(f->ReadString(UsersSection, "AB", ""), "05/03/2026");
  }
}

TEST_F(SettingsSectionsAndFiles, WithOneFileColoursAreNotWrittenButPreferencesAndHistoryAre) {
  const std::string p = Path("one.ini");
  S().UserInitials = "AB";
  HistoryList = {"/j/1.txv"};
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  TFamilyIniFile f(p);
  for (const char* key : {"Colour 1", "Tab colour 0", "Flash time", "Flash colour", "Theme", "Tabs use theme", "ColourPicker"})
    EXPECT_FALSE(f.KeyPresent(ProductSection, key)) << key;
  for (const char* key : {"TileCount", "DefStlGrade", "Dead/Live", "Reload", "History", "AutoSave"})
    EXPECT_TRUE(f.KeyPresent(ProductSection, key)) << key;
  EXPECT_EQ(f.ReadString("User_AB", "TXFile1", ""), "/j/1.txv");
}

TEST_F(SettingsSectionsAndFiles, WebSiteKeysAreWrittenOnlyWhenAbsent) {
  const std::string p = WriteIni("w.ini", "[TorvexFamily]\r\nWeb site=https://example.org/a\r\n[Torvex 7]\r\n"
                                          "Web site=https://example.org/b\r\nWeb site caption=Mine\r\n");
  ConfigReadFiles(p, p);
  S().WebSiteCaption = "Other";
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  TFamilyIniFile f(p);
  EXPECT_EQ(f.ReadString(FamilySection, "Web site", ""), "https://example.org/a");
  EXPECT_EQ(f.ReadString(ProductSection, "Web site", ""), "https://example.org/b");
  EXPECT_EQ(f.ReadString(ProductSection, "Web site caption", ""), "Mine");
}

TEST_F(SettingsSectionsAndFiles, InitialsAreWrittenEmptyForStatusTwo) {
  for (int status : {0, 1, 2}) {
    ResetAllSettingVariables();
    const std::string p = Path("i" + std::to_string(status) + ".ini");
    S().UserInitials = "CD";
    S().UserStatus = status;
    ASSERT_TRUE(ConfigSaveFiles(p, p));
    TFamilyIniFile f(p);
    EXPECT_EQ(f.ReadString(ProductSection, "Initials", "x"), status == 2 ? "" : "CD");
    EXPECT_EQ(f.ReadInteger(ProductSection, "User Status", -1), status);
  }
}

TEST_F(SettingsSectionsAndFiles, DeadLiveAndDefStlGradeAreWrittenAsTheirForms) {
  const std::string p = Path("g.ini");
  S().DefStlGrade = 0;
  ProjectInfo.LoadEntry = leTotal;
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  EXPECT_EQ(TFamilyIniFile(p).ReadString(ProductSection, "DefStlGrade", ""), "S275");
  EXPECT_EQ(TFamilyIniFile(p).ReadString(ProductSection, "Dead/Live", ""), "0");
  S().DefStlGrade = 1;
  ProjectInfo.LoadEntry = leDeadLive;
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  EXPECT_EQ(TFamilyIniFile(p).ReadString(ProductSection, "DefStlGrade", ""), "S355");
  EXPECT_EQ(TFamilyIniFile(p).ReadString(ProductSection, "Dead/Live", ""), "1");
}

// "Dead/Live" is read only while the item list is empty.
TEST_F(SettingsSectionsAndFiles, DeadLiveIsReadOnlyWithoutItems) {
  bool empty = false;
  SetSettingsHost({[&] { return empty; }, nullptr, nullptr});
  ProjectInfo.LoadEntry = leDeadLive;
  ReadShared(Product("Dead/Live", "0"));
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
  empty = true;
  ResetConfigRunState();
  ReadShared(Product("Dead/Live", "0"));
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
}
