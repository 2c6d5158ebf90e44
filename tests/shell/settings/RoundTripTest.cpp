// Every key written and read back: the table keys through their variables, then the keys
// with rules of their own.
#include <algorithm>
#include <map>

#include "SettingsFixture.h"
#include "core/fonts/FontInfo.h"
#include "shell/settings/SettingsKeyTable.h"

namespace {

// The variable of a key as text, for comparing.
std::string ValueText(const TSettingKey& k) {
  // Each case casts k.target to the C++ type its key type stands for; ints and colours share the
  // int case. std::to_string prints doubles and floats with six decimals, so values are compared
  // at that precision.
  switch (k.type) {
    case TKeyType::ktBool: return *static_cast<bool*>(k.target) ? "true" : "false";
    case TKeyType::ktInt:
    case TKeyType::ktColour: return std::to_string(*static_cast<int*>(k.target));
    case TKeyType::ktText: return *static_cast<std::string*>(k.target);
    case TKeyType::ktDotFloat: return std::to_string(*static_cast<double*>(k.target));
    case TKeyType::ktDotSingle: return std::to_string(*static_cast<float*>(k.target));
    case TKeyType::ktFont: return FontToText(*static_cast<TFontSpec*>(k.target));
  }
  // A key type not listed above gives empty text, and two such keys would then compare equal.
  return {};
}

// A value unlike the starting one that its key's rules keep as it is.
void SetDistinctValue(const TSettingKey& k, int i) {
  switch (k.type) {
    case TKeyType::ktBool: {
      bool& b = *static_cast<bool*>(k.target);
      // Flipping makes the value differ from whatever the variable started as.
      b = !b;
      return;
    }
    case TKeyType::ktInt: {
      int v = 360 + i;  // above every "written as at least" floor, and the calculator fits the window
      // A key with a range ignores 360 + i and takes a value inside its range, so the read-back
      // rules leave it unchanged.
      switch (k.clamp) {
        case TClampKind::ckNone: break;
        case TClampKind::ckReplaceOutside:
        // This is the midpoint plus one: lo 40 and hi 150 give 190 / 2 + 1 = 96.
        case TClampKind::ckForceInto: v = (k.lo + k.hi) / 2 + 1; break;
        case TClampKind::ckAtLeast:
        // Seven above the floor is neither raised nor replaced: lo 100 gives 107.
        case TClampKind::ckBelowBecomes: v = k.lo + 7; break;
      }
      *static_cast<int*>(k.target) = v;
      return;
    }
    case TKeyType::ktColour: *static_cast<int*>(k.target) = 0x123456 + i; return;
    case TKeyType::ktText:
      // Separators of other formats must survive: ";" of the line queue, "=" of the ini
      // line, braces of project-file comments, blanks inside.
      *static_cast<std::string*>(k.target) = "v" + std::to_string(i) + ";a=b {c} x|y";
      return;
    // Multiples of 0.25 are exact in binary, so the double and float cases print the same text
    // before and after the round trip.
    case TKeyType::ktDotFloat: *static_cast<double*>(k.target) = 0.25 + i * 0.5; return;
    case TKeyType::ktDotSingle: *static_cast<float*>(k.target) = 0.25f + static_cast<float>(i) * 0.5f; return;
    case TKeyType::ktFont: {
      TFontSpec f;
      f.name = "Face " + std::to_string(i);
      // The size runs from 8 to 14 and the flags vary with i: i = 6 gives size 14, bold, italic
      // and no underline.
      f.size = 8 + i % 7;
      f.bold = i % 2 == 0;
      f.italic = i % 3 == 0;
      f.underline = i % 5 == 0;
      *static_cast<TFontSpec*>(k.target) = f;
      return;
    }
  }
}

}  // namespace

// Each table key gets a distinct value and is saved to a master and a per-user file. After a reset
// and a read of both files, each key's text must match what was saved.
TEST_F(SettingsTest, EveryTableKeySurvivesAWriteAndARead) {
  const std::string master = Path("master.ini");
  const std::string user = Path("user.ini");
  AppSettings.UserInitials = "AB";
  AppSettings.UserStatus = 1;
  int i = 0;
  for (const TSettingKey& k : SettingKeyTable()) SetDistinctValue(k, ++i);
  SheetFonts[7] = AppSettings.PrjMgrFont;  // the project manager's font is saved from its slot
  // A maximised window does not write its rectangle, so the window keys are saved only with this
  // set to false.
  AppSettings.Maximized = false;

  // The expected texts are taken before the save, because the reset and the read later overwrite
  // every variable.
  std::map<std::string, std::string> expected;
  for (const TSettingKey& k : SettingKeyTable()) expected[k.key] = ValueText(k);
  // ASSERT stops the test here, because reading files that failed to save would prove nothing.
  ASSERT_TRUE(ConfigSaveFiles(master, user));

  // Every table key is in the per-user file (the colours only there).
  {
    TFamilyIniFile back(user);
    for (const TSettingKey& k : SettingKeyTable()) {
      // Keys in group kgNone are not checked for presence, but they are still compared after the
      // read.
      if (k.writeIn != TKeyGroup::kgNone) {
        EXPECT_TRUE(back.KeyPresent(ProductSection, k.key)) << k.key;
      }
    }
    std::string underscored = expected["MultSectDesc"];
    std::replace(underscored.begin(), underscored.end(), ' ', '_');
    EXPECT_EQ(back.ReadString(ProductSection, "MultSectDesc", ""), underscored) << "blanks are written as \"_\"";
  }

  // The reset makes sure a matching value came from the files, not from the variables as they were
  // left.
  ResetAllSettingVariables();
  ConfigReadFiles(master, user);
  for (const TSettingKey& k : SettingKeyTable()) EXPECT_EQ(ValueText(k), expected[k.key]) << k.key;
}

// Paths, folders, lists, margins, the history and the document lists have rules outside the table.
// Each is set, saved, reset and read back.
TEST_F(SettingsTest, KeysWithTheirOwnRulesSurviveAWriteAndARead) {
  const std::string master = Path("master.ini");
  const std::string user = Path("user.ini");
  // The files are created on disk, with names holding a blank, a ";" and braces.
  const std::string steel = Touch(sandbox_.Prog() / "data/My steel.dta");
  const std::string timber = Touch(sandbox_.Prog() / "data/Timber;1.dat");
  const std::string help = Touch(sandbox_.Prog() / "help/tx7.chm");
  const std::string notes = Touch(sandbox_.Prog() / "notes/Std {1}.not");
  const std::string folders = (sandbox_.Root() / "my folders").string();
  for (const char* sub : {"prj", "pdf", "text", "script"}) std::filesystem::create_directories(folders + "/" + sub);

  TAppSettings& s = AppSettings;
  s.UserInitials = "JK";
  s.UserStatus = 0;
  s.SteelDataFile = steel;
  s.TimberData = timber;
  s.HelpFile = help;
  s.StdNotesFile = notes;
  // Only the project folder ends in "/", and the saved copy is the expectation, so each folder's
  // form must come back as written.
  s.PrjDir = folders + "/prj/";
  s.PDFDir = folders + "/pdf";
  s.TextDir = folders + "/text";
  s.ScriptDir = folders + "/script";
  s.PrjExtn = "TXV;PRJ;ABC";
  s.HeadingName = "Site heading";
  s.Maximized = false;
  s.MainRect = TRect{10, 20, 810, 620};
  s.PDFMetric = true;
  s.PDFTM = 1.5f;
  s.PDFBM = 2.25f;
  s.PDFLM = 0.75f;
  s.PDFRM = 1.0f;
  // A heading margin of 0 stays 0, while other margins that are not above zero become 0.5.
  s.PDFHLM = 0.0f;
  s.PDFHRM = 3.5f;
  // Index 0 is written as "S275" and read back as 0.
  s.DefStlGrade = 0;
  // 2880 minutes also gives AutoSaveDays 2.0 after the read.
  s.AutoSaveMinutes = 2880;
  s.HistorySetting = 5;
  ProjectInfo.LoadEntry = leTotal;
  // The history entries hold a ";" and braces, which must survive the file format.
  HistoryList = {"/jobs/a.txv", "/jobs/b;c.txv", "/jobs/{d}.txv"};
  // Entries 0 to 19 are filled, and the file names hold "=", the ini separator.
  for (int n = 0; n < 20; ++n) {
    s.DocTitles[n] = "Title " + std::to_string(n);
    s.DocFiles[n] = "/docs/file=" + std::to_string(n) + ".pdf";
  }
  // This copy keeps the values set above, because the reset clears s.
  const TAppSettings saved = s;
  const auto savedHistory = HistoryList;
  ASSERT_TRUE(ConfigSaveFiles(master, user));

  ResetAllSettingVariables();
  ConfigReadFiles(master, user);
  EXPECT_EQ(s.UserInitials, "JK");
  EXPECT_EQ(s.UserStatus, 0);
  EXPECT_EQ(s.SteelDataFile, steel);
  EXPECT_EQ(s.TimberData, timber);
  EXPECT_EQ(s.HelpFile, help);
  EXPECT_EQ(s.StdNotesFile, notes);
  EXPECT_EQ(s.PrjDir, saved.PrjDir);
  EXPECT_EQ(s.PDFDir, saved.PDFDir);
  EXPECT_EQ(s.TextDir, saved.TextDir);
  EXPECT_EQ(s.ScriptDir, saved.ScriptDir);
  EXPECT_EQ(s.PrjExtn, "TXV;PRJ;ABC");
  EXPECT_EQ(DefaultPrjExt(), "TXV");
  EXPECT_EQ(s.OpenMask, folders + "/prj/*.TXV");
  EXPECT_EQ(s.HeadingName, "Site heading");
  EXPECT_FALSE(s.Maximized);
  EXPECT_EQ(s.MainRect, (TRect{10, 20, 810, 620}));
  EXPECT_TRUE(s.PDFMetric);
  EXPECT_FLOAT_EQ(s.PDFTM, 1.5f);
  EXPECT_FLOAT_EQ(s.PDFBM, 2.25f);
  EXPECT_FLOAT_EQ(s.PDFLM, 0.75f);
  EXPECT_FLOAT_EQ(s.PDFRM, 1.0f);
  EXPECT_FLOAT_EQ(s.PDFHLM, 0.0f);  // the heading margins are taken as read
  EXPECT_FLOAT_EQ(s.PDFHRM, 3.5f);
  EXPECT_EQ(s.DefStlGrade, 0);
  EXPECT_EQ(s.AutoSaveMinutes, 2880);
  EXPECT_DOUBLE_EQ(s.AutoSaveDays, 2.0);  // 2880 min / 1440 min per day
  EXPECT_EQ(s.HistorySetting, 5);
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_EQ(HistoryList, savedHistory);
  EXPECT_EQ(s.DocTitles, saved.DocTitles);
  EXPECT_EQ(s.DocFiles, saved.DocFiles);
}

// The same path is used for both files. Keys the program does not read, heading sections, a
// printer section and an unrelated section must all come back unchanged after a read and a save.
TEST_F(SettingsTest, KeysTheProgramDoesNotKnowAreKeptOnWrite) {
  const std::string path = WriteIni("kept.ini",
                                    "[Torvex 7]\r\nSomething new=keep;me={x}\r\nFlash time=1500\r\n"
                                    "[Headings]\r\nMine=H_Mine\r\n[H_Mine]\r\nA1=419,Your name\r\n"
                                    "[HP LaserJet]\r\nTM=1.20\r\n[Elsewhere]\r\nk=v\r\n");
  ConfigReadFiles(path, path);
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  TFamilyIniFile back(path);
  // The unknown key's value keeps its ";", "=" and braces exactly.
  EXPECT_EQ(back.ReadString(ProductSection, "Something new", ""), "keep;me={x}");
  EXPECT_EQ(back.ReadString("Headings", "Mine", ""), "H_Mine");
  EXPECT_EQ(back.ReadString("H_Mine", "A1", ""), "419,Your name");
  EXPECT_EQ(back.ReadString("HP LaserJet", "TM", ""), "1.20");
  EXPECT_EQ(back.ReadString("Elsewhere", "k", ""), "v");
}
