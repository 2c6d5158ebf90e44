// Every clamp and replacement rule applied to a value just read.
#include <functional>

#include "SettingsFixture.h"

namespace {

// One row of the clamp table: the key written, the text stored under it, a getter that turns the
// setting variable into text so int, string and float fields compare alike, and the text expected
// after the read.
struct ClampCase {
  const char* key;
  const char* stored;
  // Holds a pointer to the setting variable rather than its value, so the getter sees what the
  // read left there, not what the variable held when the table was built.
  std::function<std::string()> get;
  const char* expected;
};

// Captures the address and formats only when called; std::to_string gives plain decimal text, so
// "-1" and "100" compare as written in the expected column.
std::function<std::string()> Int(const int* v) {
  return [v] { return std::to_string(*v); };
}
std::function<std::string()> Text(const std::string* v) {
  return [v] { return *v; };
}
// Floats go through IniFloatText, so the expected column is written the way that function prints,
// for example "0.5" and "0".
std::function<std::string()> Float(const float* v) {
  return [v] { return IniFloatText(*v); };
}

}  // namespace

// The rows show two kinds of rule. Some keys snap to the nearer bound: a PDF chart width of 200
// becomes 150 and 39 becomes 40. Others fall back to their default: line spacing 49 or 201 both
// give 100. The pairs 50/200 and 0/150 show that these bounds are inclusive.
TEST_F(SettingsTest, EveryClampOfAValueRead) {
  // Short aliases keep the rows readable; the pointers taken through them point at the global
  // settings themselves.
  TAppSettings& s = AppSettings;
  TWindowPlaces& p = s.Places;
  // Each key is tried on its own, so a rule on one key cannot hide a rule on another.
  const ClampCase cases[] = {
      {"Line spacing", "49", Int(&s.SheetLineSpacePC), "100"},
      {"Line spacing", "201", Int(&s.SheetLineSpacePC), "100"},
      {"Line spacing", "50", Int(&s.SheetLineSpacePC), "50"},
      {"Line spacing", "200", Int(&s.SheetLineSpacePC), "200"},
      {"Blank line", "-1", Int(&s.SheetBlankLinePC), "30"},
      {"Blank line", "151", Int(&s.SheetBlankLinePC), "30"},
      {"Blank line", "0", Int(&s.SheetBlankLinePC), "0"},
      {"Blank line", "150", Int(&s.SheetBlankLinePC), "150"},
      {"Chart PDF width mm", "200", Int(&s.PDFChart.WidthMM), "150"},
      {"Chart PDF width mm", "39", Int(&s.PDFChart.WidthMM), "40"},
      {"Chart PDF height mm", "10", Int(&s.PDFChart.HeightMM), "30"},
      {"Chart PDF height mm", "121", Int(&s.PDFChart.HeightMM), "120"},
      {"LoadDiag Width", "100", Int(&p.LoadDiagWidth), "250"},
      {"LoadDiag Height", "149", Int(&p.LoadDiagHeight), "150"},
      {"BMSFDiag Width", "249", Int(&p.BMSFDiagWidth), "250"},
      {"BMSFDiag Height", "10", Int(&p.BMSFDiagHeight), "150"},
      {"Script Editor Width", "650", Int(&p.ScriptEditorWidth), "700"},
      {"Script Editor Height", "599", Int(&p.ScriptEditorHeight), "600"},
      {"PrjMgr Dock width", "99", Int(&s.PrjMgrDockWidth), "3"},
      {"PrjMgr Dock Width", "100", Int(&s.PrjMgrDockWidth), "100"},  // one key in any letter case
      {"PDFPen", "0", Int(&s.PDFPen), "1"},
      {"PDFPen", "3", Int(&s.PDFPen), "3"},
      {"StlGradeNamePref", "4", Int(&s.StlGradeNamePref), "0"},
      {"StlGradeNamePref", "-1", Int(&s.StlGradeNamePref), "0"},
      {"StlGradeNamePref", "3", Int(&s.StlGradeNamePref), "3"},
      {"Def Masonry", "12345_7.00", Text(&s.DefMasonry), "20000_7.00_000"},  // 10 characters
      {"Def Masonry", "12345_7.001", Text(&s.DefMasonry), "12345_7.001"},    // 11 characters
      {"MultSectDesc", "", Text(&s.MultSectDesc), "No"},
      {"MultSectDesc", "no_of", Text(&s.MultSectDesc), "no of"},
      {"DefStlGrade", "s355", Int(&s.DefStlGrade), "1"},  // not exactly "S355": unchanged
      {"DefStlGrade", "S275", Int(&s.DefStlGrade), "0"},
      {"PDFTM", "0", Float(&s.PDFTM), "0.5"},
      {"PDFRM", "-2", Float(&s.PDFRM), "0.5"},
      {"PDFHLM", "0", Float(&s.PDFHLM), "0"},  // heading margins as read
      {"Left", "-5", Int(&s.MainRect.Left), "0"},
      {"Flash time", "abc", Int(&NoticeDuration), "1000"},  // not a number: the default
  };
  for (const ClampCase& c : cases) {
    // Every row starts from reset values, because the expected defaults, such as 30 for a bad
    // blank line, assume nothing is left over from the row before.
    ResetAllSettingVariables();
    // The file holds only the section header and the one key, with CRLF line ends.
    const std::string path = WriteIni("clamp.ini", std::string("[Torvex 7]\r\n") + c.key + "=" + c.stored + "\r\n");
    // As the per-user file, which every reader reads (the colours only there).
    ConfigReadFiles(Path("no master.ini"), path);
    // Streams the key and stored text, so a failure names its row.
    EXPECT_EQ(c.get(), c.expected) << c.key << "=" << c.stored;
  }
}

// Each case writes one rectangle and reads it back from the same file. The first case shows a
// negative left and top raised to 0, with width and height unchanged.
TEST_F(SettingsTest, MainWindowAndCalculatorAreKeptOnTheScreen) {
  // Screen 1600 x 1200, work area 1600 x 1160.
  struct Case {
    const char* text;
    TRect rect;
  } cases[] = {
      {"Left=-10\r\nTop=-4\r\nWidth=800\r\nHeight=600", TRect{0, 0, 800, 600}},
      // 1000 + 700 > 1600: left 50, width 1600 - 100
      {"Left=1000\r\nTop=10\r\nWidth=700\r\nHeight=600", TRect{50, 10, 1550, 610}},
      // 700 + 600 > 1200: the work area's top and height
      {"Left=10\r\nTop=700\r\nWidth=700\r\nHeight=600", TRect{10, 0, 710, 1160}},
  };
  for (const Case& c : cases) {
    ResetAllSettingVariables();
    const std::string path = WriteIni("win.ini", std::string("[Torvex 7]\r\n") + c.text + "\r\n");
    // The same file serves as both master and per-user file, so the rectangle is found whichever
    // reader takes it.
    ConfigReadFiles(path, path);
    EXPECT_EQ(AppSettings.MainRect, c.rect) << c.text;
  }
  // The calculator: top 500 + height 330 exceeds the window height 600, so top = 600 - 330.
  ResetAllSettingVariables();
  // No Calc Height key is written, so the calculator keeps its reset height of 330 that the
  // comment above uses.
  const std::string path = WriteIni("calc.ini", "[Torvex 7]\r\nLeft=0\r\nTop=0\r\nWidth=800\r\nHeight=600\r\nCalc Top=500\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.Places.CalcTop, 270);
}

// A toolbar font of size 6 is raised to 8, and the relayout flag records that. The project manager
// font keeps size 11, and its style letter B reads as bold. Indices 6 and 7 of SheetFonts are the
// toolbar and project manager fonts.
TEST_F(SettingsTest, ToolbarFontIsAtLeastEightPoints) {
  const std::string path = WriteIni("tb.ini", "[Torvex 7]\r\nToolbar font=Arial,6\r\nPrjMgr font=Tahoma,11,B\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(SheetFonts[6].size, 8);
  EXPECT_TRUE(AppSettings.ToolbarRelayout);
  EXPECT_EQ(SheetFonts[7].name, "Tahoma");
  EXPECT_EQ(SheetFonts[7].size, 11);
  EXPECT_TRUE(SheetFonts[7].bold);
}

// The save puts floors on what it writes. A left of -30 and a top of -2 are written as 0, while
// Width is still 770 - (-30) = 800, taken from the unclamped rectangle. An editor left of -40
// becomes 0, and a stanchion editor height of 300 is raised to 353.
TEST_F(SettingsTest, WrittenFloorsOfPositionsAndHeights) {
  const std::string path = Path("floors.ini");
  AppSettings.Maximized = false;
  AppSettings.MainRect = TRect{-30, -2, 770, 598};
  AppSettings.Places.EditorLeft = -40;
  AppSettings.Places.StanchionEditHeight = 300;
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  TFamilyIniFile back(path);
  EXPECT_EQ(back.ReadString(ProductSection, "Left", ""), "0");
  EXPECT_EQ(back.ReadString(ProductSection, "Top", ""), "0");
  EXPECT_EQ(back.ReadString(ProductSection, "Width", ""), "800");
  EXPECT_EQ(back.ReadString(ProductSection, "Editor Left", ""), "0");
  EXPECT_EQ(back.ReadString(ProductSection, "StanchionEdit Height", ""), "353");
  // Maximised: the rectangle is not written.
  AppSettings.Maximized = true;
  const std::string other = Path("max.ini");
  ASSERT_TRUE(ConfigSaveFiles(other, other));
  TFamilyIniFile max(other);
  EXPECT_FALSE(max.KeyPresent(ProductSection, "Left"));
  EXPECT_EQ(max.ReadString(ProductSection, "Maximized", ""), "1");
}

// Values found only in the family section become the settings. On save, the changed spacing of 110
// is written to both the family and the product sections.
TEST_F(SettingsTest, FamilyValuesOfSpacingAreTheDefaultAndAreWrittenToBoth) {
  const std::string path = WriteIni("fam.ini", "[TorvexFamily]\r\nLine spacing=120\r\nBlank line=40\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(AppSettings.SheetLineSpacePC, 120);
  EXPECT_EQ(AppSettings.SheetBlankLinePC, 40);
  AppSettings.SheetLineSpacePC = 110;
  ASSERT_TRUE(ConfigSaveFiles(path, path));
  TFamilyIniFile back(path);
  EXPECT_EQ(back.ReadString("TorvexFamily", "Line spacing", ""), "110");
  EXPECT_EQ(back.ReadString(ProductSection, "Line spacing", ""), "110");
}
