// The fallback chains of the data files and the folders made on demand, on temporary folders.
#include "SettingsFixture.h"
#include "support/EachRow.h"

namespace fs = std::filesystem;

namespace {

std::string SteelChainFile(const FolderSandbox& box, int n) {
  const fs::path common = box.DataHome();
  const fs::path prog = box.Prog();
  const fs::path chain[] = {
      prog / "TX7Steel.dta",            // the default steel data file
      common / "Torvex/TX7Steel.dta",
      prog / "TX7Steel.dta",            // the program folder's copy: the default again
      common / "Torvex/RirIzeze.vav",
      prog / "RirIzeze.vav",
      common / "TorvexFamily/RirIzeze.vav",
      common / "TorvexFamily/AllSteel.dta",
      prog / "AllSteel.dta",
  };
  return chain[n].string();
}

}  // namespace

TEST_F(SettingsTest, SteelDataFileFallsBackToTheFirstExistingFileOfItsChain) {
  // Each case makes some files of the chain; the first that exists is taken.
  struct Case {
    std::vector<int> made;
    int expected;  // -1: nothing changes
  } cases[] = {{{0}, 0}, {{1, 3}, 1}, {{3, 7}, 3}, {{4}, 4}, {{5, 6}, 5}, {{6}, 6}, {{7}, 7}, {{}, -1}};
  const std::string missing = (sandbox_.Root() / "gone/Steel.dta").string();
  txtest::EachRow(cases, [&](const Case& c) {
    for (int n = 0; n < 8; ++n) fs::remove(SteelChainFile(sandbox_, n));
    for (int n : c.made) Touch(SteelChainFile(sandbox_, n));
    ResetAllSettingVariables();
    AppSettings.SteelDataFile = missing;  // as an earlier pass left it
    messages_.Clear();
    const std::string path = WriteIni("steel.ini", "[Torvex 7]\r\nSteel data file=" + missing + "\r\n");
    ConfigReadFiles(path, path);
    if (c.expected < 0) {
      EXPECT_EQ(AppSettings.SteelDataFile, missing);
      EXPECT_FALSE(messages_.Contains("Steel data file"));
    } else {
      const std::string found = SteelChainFile(sandbox_, c.expected);
      EXPECT_EQ(AppSettings.SteelDataFile, found) << c.expected;
      ASSERT_EQ(messages_.Dialogs().size(), 1u);
      EXPECT_EQ(messages_.Dialogs()[0].message,
                "Steel data file " + missing + " not found\n" + found + " will be used instead");
    }
  });
}

TEST_F(SettingsTest, AnExistingSteelDataFileIsTakenAsItStands) {
  const std::string mine = Touch(sandbox_.Root() / "mine/Steel;{1}.dta");
  Touch(SteelChainFile(sandbox_, 0));
  const std::string path = WriteIni("steel.ini", "[Torvex 7]\r\nSteel data file=" + mine + "\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.SteelDataFile, mine);
  EXPECT_EQ(messages_.BoxCount(), 0u);
}

TEST_F(SettingsTest, TimberDataFallsBackToTheBuiltInTable) {
  const std::string mine = Touch(sandbox_.Root() / "timber/Mine.tim");
  const std::string missing = (sandbox_.Root() / "timber/Gone.tim").string();
  // An existing file is taken.
  std::string path = WriteIni("t.ini", "[Torvex 7]\r\nTimber Data=" + mine + "\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.TimberData, mine);
  EXPECT_EQ(messages_.BoxCount(), 0u);
  // A missing one is not taken: the built-in table stays, without a warning.
  ResetAllSettingVariables();
  path = WriteIni("t.ini", "[Torvex 7]\r\nTimber Data=" + missing + "\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.TimberData, "DEFAULT");
  EXPECT_EQ(messages_.BoxCount(), 0u);
  // A current name whose file has gone: the warning, then the built-in table.
  ResetAllSettingVariables();
  AppSettings.TimberData = missing;
  path = WriteIni("t.ini", "[Torvex 7]\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.TimberData, "DEFAULT");
  ASSERT_EQ(messages_.Dialogs().size(), 1u);
  EXPECT_EQ(messages_.Dialogs()[0].message, "Timber data file " + missing + " not found\nDefault data will be used");
  // Saving an empty name writes "DEFAULT".
  AppSettings.TimberData.clear();
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  EXPECT_EQ(TFamilyIniFile(path).ReadString(ProductSection, "Timber Data", ""), "DEFAULT");
}

TEST_F(SettingsTest, HelpAndNotesFilesFallBack) {
  // The help is the folder of pages beside the program.
  const std::string help = (sandbox_.Prog() / "help").string();
  std::filesystem::create_directories(help);
  const std::string ownNotes = Touch(sandbox_.Prog() / "StdNotes.AB");
  ResetAllSettingVariables();
  const std::string path = WriteIni("hn.ini",
                                    "[Torvex 7]\r\nInitials=AB\r\nHelp file=/nowhere/help.chm\r\n"
                                    "Std Notes=/nowhere/notes.not\r\n[Polvane]\r\nStd Notes=/sib/notes.not\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.HelpFile, help);
  EXPECT_EQ(AppSettings.StdNotesFile, ownNotes);
  EXPECT_EQ(AppSettings.SiblingNotesFile, "/sib/notes.not");
}

TEST_F(SettingsTest, MissingFoldersAreMadeUnderTheDocumentsFolder) {
  const std::string path = WriteIni("f.ini", "[Torvex 7]\r\n");
  ConfigReadFiles(path, path);
  const fs::path docs = sandbox_.Documents();
  EXPECT_EQ(AppSettings.PrjDir, (docs / "Torvex/Torvex").string() + "/");
  EXPECT_EQ(AppSettings.PDFDir, (docs / "Torvex/Torvex PDFs").string());
  EXPECT_EQ(AppSettings.TextDir, (docs / "Torvex/TextPages").string());
  EXPECT_EQ(AppSettings.ScriptDir, ScriptsFolder());
  for (const std::string& f : {AppSettings.PrjDir, AppSettings.PDFDir, AppSettings.TextDir, AppSettings.ScriptDir})
    EXPECT_TRUE(fs::is_directory(f)) << f;
  EXPECT_TRUE(messages_.Contains("Creating text page folder"));
  EXPECT_EQ(AppSettings.PrjExtn, "TXV;PRJ");
  EXPECT_EQ(AppSettings.OpenMask, AppSettings.PrjDir + "*.TXV");
  // No sibling folder is named: the XML export goes to the open project's folder.
  EXPECT_EQ(AppSettings.SiblingPrjDir, "");
}

TEST_F(SettingsTest, TheOlderFamilyFolderIsPreferredWhenItExists) {
  fs::create_directories(sandbox_.Documents() / "TorvexFamily");
  ResetFolderCache();
  const std::string path = WriteIni("f.ini", "[Torvex 7]\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.PDFDir, (sandbox_.Documents() / "TorvexFamily/Torvex PDFs").string());
  EXPECT_EQ(AppSettings.TextDir, (sandbox_.Documents() / "TorvexFamily/TextPages").string());
}

TEST_F(SettingsTest, FoldersThatCannotBeMadeAreReported) {
  // The documents folder is a plain file: nothing can be made under it.
  Touch(sandbox_.Root() / "docs-file");
  sandbox_.Set("XDG_DOCUMENTS_DIR", sandbox_.Root() / "docs-file");
  const std::string path = WriteIni("f.ini", "[Torvex 7]\r\n");
  ConfigReadFiles(path, path);
  EXPECT_TRUE(AppSettings.PDFDir.empty());
  EXPECT_TRUE(messages_.Contains("Could not create PDF file folder"));
}

TEST_F(SettingsTest, DefaultProjectExtension) {
  struct Case {
    const char* list;
    const char* ext;
    const char* after;
  } cases[] = {{"TXV;PRJ", "TXV", "TXV;PRJ"}, {"abc", "abc", "abc"}, {"", "PRJ", "PRJ"}, {";x", "", ";x"}};
  for (const Case& c : cases) {
    AppSettings.PrjExtn = c.list;
    EXPECT_EQ(DefaultPrjExt(), c.ext) << c.list;
    EXPECT_EQ(AppSettings.PrjExtn, c.after);
  }
}
