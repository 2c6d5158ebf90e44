// What a value read outside its range becomes, key by key, at and beyond each edge.
#include <functional>

#include "SettingsFixture.h"
#include "core/fonts/StandardFonts.h"

// The fixture adds nothing to HandWrittenSettingsTest.
class SettingsClamps : public HandWrittenSettingsTest {};

namespace {

// This gives the capture-free lambdas below their access to the settings.
TAppSettings& S() { return AppSettings; }

// Each case holds the key, the text stored for it, a getter run after the read and the value that
// getter must return.
struct ClampCase {
  const char* key;
  const char* stored;
  std::function<int()> value;
  int expected;
};

}  // namespace

TEST_F(SettingsClamps, IntegerKeysOutsideTheirRange) {
  // Each range is tried at its edges and beyond them: a width of 39 becomes 40 and 200 becomes
  // 150, while the Line spacing values 49 and 201 are replaced by 100.
  const std::vector<ClampCase> cases = {
      // forced into 40..150 / 30..120
      {"Chart PDF width mm", "39", [] { return S().PDFChart.WidthMM; }, 40},
      {"Chart PDF width mm", "40", [] { return S().PDFChart.WidthMM; }, 40},
      {"Chart PDF width mm", "150", [] { return S().PDFChart.WidthMM; }, 150},
      {"Chart PDF width mm", "200", [] { return S().PDFChart.WidthMM; }, 150},
      {"Chart PDF height mm", "10", [] { return S().PDFChart.HeightMM; }, 30},
      {"Chart PDF height mm", "120", [] { return S().PDFChart.HeightMM; }, 120},
      {"Chart PDF height mm", "121", [] { return S().PDFChart.HeightMM; }, 120},
      // below 1 becomes 1
      {"PDFPen", "0", [] { return S().PDFPen; }, 1},
      {"PDFPen", "-4", [] { return S().PDFPen; }, 1},
      {"PDFPen", "1", [] { return S().PDFPen; }, 1},
      {"PDFPen", "9", [] { return S().PDFPen; }, 9},
      // 1, 2, 3 kept, anything else 0
      {"StlGradeNamePref", "1", [] { return S().StlGradeNamePref; }, 1},
      {"StlGradeNamePref", "3", [] { return S().StlGradeNamePref; }, 3},
      {"StlGradeNamePref", "4", [] { return S().StlGradeNamePref; }, 0},
      {"StlGradeNamePref", "-1", [] { return S().StlGradeNamePref; }, 0},
      // below 100 becomes 3 (collapsed)
      {"PrjMgr Dock width", "99", [] { return S().PrjMgrDockWidth; }, 3},
      {"PrjMgr Dock Width", "100", [] { return S().PrjMgrDockWidth; }, 100},
      {"PrjMgr Dock width", "0", [] { return S().PrjMgrDockWidth; }, 3},
      // outside 50..200 becomes 100; outside 0..150 becomes 30
      {"Line spacing", "49", [] { return S().SheetLineSpacePC; }, 100},
      {"Line spacing", "50", [] { return S().SheetLineSpacePC; }, 50},
      {"Line spacing", "200", [] { return S().SheetLineSpacePC; }, 200},
      {"Line spacing", "201", [] { return S().SheetLineSpacePC; }, 100},
      {"Blank line", "-1", [] { return S().SheetBlankLinePC; }, 30},
      {"Blank line", "0", [] { return S().SheetBlankLinePC; }, 0},
      {"Blank line", "150", [] { return S().SheetBlankLinePC; }, 150},
      {"Blank line", "151", [] { return S().SheetBlankLinePC; }, 30},
      // at least 250 / 150 / 700 / 600
      {"LoadDiag Width", "100", [] { return S().Places.LoadDiagWidth; }, 250},
      {"LoadDiag Width", "251", [] { return S().Places.LoadDiagWidth; }, 251},
      {"LoadDiag Height", "149", [] { return S().Places.LoadDiagHeight; }, 150},
      {"BMSFDiag Width", "249", [] { return S().Places.BMSFDiagWidth; }, 250},
      {"BMSFDiag Height", "10", [] { return S().Places.BMSFDiagHeight; }, 150},
      {"Script Editor Width", "650", [] { return S().Places.ScriptEditorWidth; }, 700},
      {"Script Editor Height", "599", [] { return S().Places.ScriptEditorHeight; }, 600},
      {"Script Editor Height", "601", [] { return S().Places.ScriptEditorHeight; }, 601},
      // no range of its own
      {"TileCount", "-5", [] { return S().TileCount; }, -5},
      {"History", "0", [] { return S().HistorySetting; }, 0},
  };
  // Each case starts from a reset, so a value read by one case cannot decide the next.
  for (const ClampCase& c : cases) {
    ResetAllSettingVariables();
    ReadShared(Product(c.key, c.stored));
    // The key and the stored text appear in the message, so a failure names its case.
    EXPECT_EQ(c.value(), c.expected) << c.key << "=" << c.stored;
  }
}

// "Flash time" has no range when read: 0 switches notices off and 9000 is lowered only when
// a notice is shown.
TEST_F(SettingsClamps, FlashTimeIsTakenAsRead) {
  // With two files, "Flash time" is read only from the per-user file, so the master is left empty.
  for (int v : {0, 9000, 250}) {
    ResetAllSettingVariables();
    ReadTwo("", Product("Flash time", std::to_string(v)));
    EXPECT_EQ(NoticeDuration, v);
  }
}

TEST_F(SettingsClamps, PageMarginsNotAboveZeroBecomeHalf) {
  // PDFMetric comes first in the file, so PDFRM's default is the metric 1.2.
  ReadShared("[Torvex 7]\r\nPDFMetric=1\r\nPDFTM=0\r\nPDFBM=-1\r\nPDFLM=0.01\r\nPDFRM=x\r\n"
             "PDFHLM=-2\r\nPDFHRM=0\r\n");
  // A margin of 0 and one of -1 both become 0.5.
  EXPECT_FLOAT_EQ(S().PDFTM, 0.5f);
  EXPECT_FLOAT_EQ(S().PDFBM, 0.5f);
  // 0.01 is above zero and is kept as read.
  EXPECT_FLOAT_EQ(S().PDFLM, 0.01f);
  // Text that is no number is said, the key named, and the default kept (1.2 in metric).
  EXPECT_FLOAT_EQ(S().PDFRM, 1.2f);
  EXPECT_TRUE(messages_.Contains("The setting \"PDFRM\" \"x\" is not a number: 1.2 is kept"));
  // The heading margins are taken as read.
  EXPECT_FLOAT_EQ(S().PDFHLM, -2.0f);
  EXPECT_FLOAT_EQ(S().PDFHRM, 0.0f);
}

TEST_F(SettingsClamps, TextKeysWithRules) {
  struct TextCase {
    const char* key;
    const char* stored;
    std::function<std::string()> value;
    std::string expected;
  };
  // In MultSectDesc, underscores become blanks and empty text becomes "No". In Def Masonry, 10
  // characters are replaced by the default, 11 are kept and empty text takes the default.
  const std::vector<TextCase> cases = {
      {"MultSectDesc", "No_of", [] { return S().MultSectDesc; }, "No of"},
      {"MultSectDesc", "", [] { return S().MultSectDesc; }, "No"},
      {"MultSectDesc", "x", [] { return S().MultSectDesc; }, "x"},
      // shorter than 11 characters becomes "20000_7.00_000"
      {"Def Masonry", "1234567890", [] { return S().DefMasonry; }, "20000_7.00_000"},
      {"Def Masonry", "12345678901", [] { return S().DefMasonry; }, "12345678901"},
      {"Def Masonry", "", [] { return S().DefMasonry; }, "20000_7.00_000"},
  };
  for (const TextCase& c : cases) {
    ResetAllSettingVariables();
    ReadShared(Product(c.key, c.stored));
    EXPECT_EQ(c.value(), c.expected) << c.key << "=" << c.stored;
  }
}

// "DefStlGrade": exactly "S275" gives index 0, exactly "S355" index 1, anything else keeps it.
TEST_F(SettingsClamps, DefaultSteelGradeTakesOnlyTheExactNames) {
  struct Case {
    const char* stored;
    int before;
    int after;
  };
  // Lower case, extra characters, an inner blank, a missing "S" and empty text all leave the
  // earlier index: "" with index 1 stays 1.
  const Case cases[] = {
      {"S275", 1, 0}, {"S355", 0, 1}, {"s355", 0, 0}, {"s275", 1, 1},
      {"S275x", 1, 1}, {"S 355", 0, 0}, {"355", 0, 0}, {"", 0, 0}, {"", 1, 1},
  };
  for (const Case& c : cases) {
    ResetAllSettingVariables();
    S().DefStlGrade = c.before;
    ReadShared(Product("DefStlGrade", c.stored));
    EXPECT_EQ(S().DefStlGrade, c.after) << "'" << c.stored << "' from " << c.before;
    // The grade getter follows the index: 1 gives S355, and anything else gives S275.
    EXPECT_EQ(SettingsDefaultSteelGrade(), c.after == 1 ? S355 : S275);
  }
}

TEST_F(SettingsClamps, ToolbarFontBelowEightPointsIsRaised) {
  // A size of 7 is raised to 8, the face name is kept and a toolbar relayout is flagged.
  ReadShared(Product("Toolbar font", "Tahoma,7"));
  EXPECT_EQ(SheetFonts[6].size, 8);
  EXPECT_EQ(SheetFonts[6].name, "Tahoma");
  EXPECT_TRUE(S().ToolbarRelayout);
  ResetAllSettingVariables();
  // A size of exactly 8 needs no raise and sets no flag.
  ReadShared(Product("Toolbar font", "Tahoma,8"));
  EXPECT_EQ(SheetFonts[6].size, 8);
  EXPECT_FALSE(S().ToolbarRelayout);
}

TEST_F(SettingsClamps, PrjMgrFontIsAlsoTheEighthScreenFont) {
  // One key fills both PrjMgrFont and screen slot 7, and "B" gives bold.
  ReadShared(Product("PrjMgr font", "Verdana,11,B"));
  EXPECT_EQ(S().PrjMgrFont.name, "Verdana");
  EXPECT_EQ(SheetFonts[7].name, "Verdana");
  EXPECT_EQ(SheetFonts[7].size, 11);
  EXPECT_TRUE(SheetFonts[7].bold);
}

// The main window and the calculator stay on the screen (1600 x 1200, work area 1600 x 1160).
TEST_F(SettingsClamps, MainWindowAndCalculatorPlaces) {
  // A Left of -10 and a Top of -5 become 0, and the 800 x 600 size is kept.
  ReadShared("[Torvex 7]\r\nLeft=-10\r\nTop=-5\r\nWidth=800\r\nHeight=600\r\n");
  EXPECT_EQ(S().MainRect, TRect::FromBounds(0, 0, 800, 600));
  ResetAllSettingVariables();
  // 1000 + 700 > 1600: left 50, width 1600 - 100.
  ReadShared("[Torvex 7]\r\nLeft=1000\r\nTop=10\r\nWidth=700\r\nHeight=600\r\n");
  EXPECT_EQ(S().MainRect, TRect::FromBounds(50, 10, 1500, 600));
  ResetAllSettingVariables();
  // 700 + 600 > 1200: top and height of the work area.
  ReadShared("[Torvex 7]\r\nLeft=10\r\nTop=700\r\nWidth=700\r\nHeight=600\r\n");
  EXPECT_EQ(S().MainRect, TRect::FromBounds(10, 0, 700, 1160));
  ResetAllSettingVariables();
  // Calculator: 400 + 330 > 600 (main-window height): top 600 - 330 = 270.
  ReadShared("[Torvex 7]\r\nLeft=0\r\nTop=0\r\nWidth=800\r\nHeight=600\r\nCalc Top=400\r\n");
  EXPECT_EQ(S().Places.CalcTop, 270);
  ResetAllSettingVariables();
  // 270 + 330 = 600 fits the main window exactly, so the stored top is kept.
  ReadShared("[Torvex 7]\r\nLeft=0\r\nTop=0\r\nWidth=800\r\nHeight=600\r\nCalc Top=270\r\n");
  EXPECT_EQ(S().Places.CalcTop, 270);
}

// Written floors: positions below 0 are written as 0, "StanchionEdit Height" as at least 353.
TEST_F(SettingsClamps, WrittenFloors) {
  const std::string p = Path("floors.ini");
  TAppSettings& s = S();
  s.Maximized = false;
  // A Left of -20 and a Top of -30 must be written as 0, and 800 must be written as it is.
  s.MainRect = TRect::FromBounds(-20, -30, 800, 600);
  // 200 is below the written floor, so it must be saved as 353.
  s.Places.StanchionEditHeight = 200;
  s.Places.CalcLeft = -1;
  s.Places.EditorTop = -7;
  s.Places.StlDataViewerLeft = -3;
  s.Places.EditorWidth = -9;  // a width has no floor
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  TFamilyIniFile f(p);
  EXPECT_EQ(f.ReadString(ProductSection, "Left", ""), "0");
  EXPECT_EQ(f.ReadString(ProductSection, "Top", ""), "0");
  EXPECT_EQ(f.ReadString(ProductSection, "Width", ""), "800");
  EXPECT_EQ(f.ReadString(ProductSection, "StanchionEdit Height", ""), "353");
  EXPECT_EQ(f.ReadString(ProductSection, "Calc Left", ""), "0");
  EXPECT_EQ(f.ReadString(ProductSection, "Editor Top", ""), "0");
  EXPECT_EQ(f.ReadString(ProductSection, "StlDataViewer Left", ""), "0");
  EXPECT_EQ(f.ReadString(ProductSection, "Editor Width", ""), "-9");
}

// A maximised main window does not write its rectangle.
TEST_F(SettingsClamps, AMaximisedWindowKeepsTheStoredRectangle) {
  // The file already holds a rectangle. Saving while maximised must leave those four values as
  // they were and write only "Maximized=1".
  const std::string p = WriteIni("max.ini", "[Torvex 7]\r\nLeft=11\r\nTop=12\r\nWidth=813\r\nHeight=614\r\n");
  S().Maximized = true;
  // This work-area rectangle must not reach the file.
  S().MainRect = TRect::FromBounds(0, 0, 1600, 1160);
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  TFamilyIniFile f(p);
  EXPECT_EQ(f.ReadString(ProductSection, "Left", ""), "11");
  EXPECT_EQ(f.ReadString(ProductSection, "Width", ""), "813");
  EXPECT_EQ(f.ReadString(ProductSection, "Maximized", ""), "1");
}
