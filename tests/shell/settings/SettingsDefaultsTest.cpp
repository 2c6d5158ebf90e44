// What every key becomes when the settings files do not hold it: a first start, and a start
// with variables already changed (a key whose default is fixed ignores the value in use; a
// key whose default is the value in use keeps it).
#include <functional>

#include "SettingsFixture.h"
#include "core/fonts/StandardFonts.h"

class SettingsDefaults : public HandWrittenSettingsTest {};

namespace {

struct IntCase {
  const char* key;
  std::function<int&()> var;
  int missing;
};

struct BoolCase {
  const char* key;
  std::function<bool&()> var;
  bool missing;
};

TAppSettings& S() { return AppSettings; }

}  // namespace

// A first start: no settings file at all; each value as listed for its key.
TEST_F(SettingsDefaults, AFirstStartGivesTheListedDefaults) {
  ReadShared("");
  const TAppSettings& s = S();
  // Preferences.
  EXPECT_EQ(s.CalcVATRate, ".20");
  EXPECT_TRUE(s.ShowPrjMgrButtons);
  EXPECT_FALSE(s.ApplyCloses);
  EXPECT_TRUE(s.EditFollows);
  EXPECT_FALSE(s.UseEnterEsc);
  EXPECT_TRUE(s.MakeBackups);
  EXPECT_TRUE(s.FullPath);
  EXPECT_TRUE(s.ExitPrompt);
  EXPECT_EQ(s.MultSectDesc, "No");
  EXPECT_EQ(s.StlGradeNamePref, 0);
  EXPECT_EQ(s.DefStlGrade, 1);  // initially index 1 = S355
  EXPECT_EQ(SettingsDefaultSteelGrade(), S355);
  EXPECT_EQ(s.HistorySetting, 9);
  EXPECT_EQ(s.AutoSaveMinutes, 0);
  EXPECT_FALSE(s.Advance);
  EXPECT_FALSE(s.InvertBMDiag);
  EXPECT_EQ(s.TileCount, 36);
  EXPECT_EQ(s.PrjMgrDockWidth, 140);
  EXPECT_FALSE(s.PrjMgrExpand);
  EXPECT_EQ(s.SteelSecs, "");
  EXPECT_TRUE(s.ToolbarCaptions);
  EXPECT_TRUE(s.ShowStartupDlg);
  EXPECT_TRUE(s.ShowNewPrjDlg);
  EXPECT_EQ(s.DefMasonry, "20000_7.00_000");
  EXPECT_TRUE(s.Reload);
  // Key data.
  EXPECT_FALSE(s.QAINIFile);
  EXPECT_EQ(s.StartCount, 1);  // "Times used" 0 + 1
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
  // Folders: "PRJ extn" defaults to "TXV;PRJ", so the default extension is "TXV".
  EXPECT_EQ(s.PrjExtn, "TXV;PRJ");
  EXPECT_EQ(DefaultPrjExt(), "TXV");
  // PDF page: not metric, so every margin "0.5"; pen 2.
  EXPECT_FALSE(s.PDFMetric);
  EXPECT_EQ(s.PDFPen, 2);
  for (float m : {s.PDFTM, s.PDFBM, s.PDFLM, s.PDFRM, s.PDFHLM, s.PDFHRM}) EXPECT_FLOAT_EQ(m, 0.5f);
  // Window keys.
  EXPECT_TRUE(s.Maximized);
  EXPECT_EQ(s.SheetLineSpacePC, 105);
  EXPECT_EQ(s.SheetBlankLinePC, 30);
  EXPECT_FALSE(s.RTFMetric);
  EXPECT_DOUBLE_EQ(s.RTFBlankLine, 0.05);
  EXPECT_DOUBLE_EQ(s.RTFPrintWidth, 6.75);
  const TWindowPlaces& p = s.Places;
  const int expected[][2] = {
      {p.BeamEditHeight, 403}, {p.BeamEditLeft, 200}, {p.BeamEditTop, 100}, {p.BeamEditLoadSplitter, 200},
      {p.StanchionEditHeight, 400}, {p.StanchionEditLeft, 200}, {p.StanchionEditTop, 200},
      {p.PostEditLeft, 150}, {p.PostEditTop, 150}, {p.PostEditHeight, 350},
      {p.StlChkLeft, 80}, {p.StlChkTop, 70}, {p.StlChkHeight, 400},
      {p.EditorLeft, 50}, {p.EditorTop, 50}, {p.EditorWidth, 500}, {p.EditorHeight, 400},
      {p.LoadDiagLeft, 100}, {p.LoadDiagTop, 100}, {p.LoadDiagWidth, 600}, {p.LoadDiagHeight, 450},
      {p.BMSFDiagLeft, 150}, {p.BMSFDiagTop, 150}, {p.BMSFDiagWidth, 600}, {p.BMSFDiagHeight, 150},
      {p.CalcLeft, 150}, {p.CalcTop, 50}, {p.CalcHeight, 330}, {p.CalcDP, 2},
      {p.ScriptEditorLeft, 100}, {p.ScriptEditorTop, 100}, {p.ScriptEditorWidth, 800}, {p.ScriptEditorHeight, 600},
      {p.ScriptEditorOutputHeight, 150}, {p.ScriptEditorLeftPanelWidth, 150},
      // Screen 1600 x 1200: left (1600 - 600) / 2 = 500, top (1200 - 400) / 3 = 266.
      {p.StlDataViewerLeft, 500}, {p.StlDataViewerTop, 266}, {p.StlDataViewerWidth, 750},
      {p.StlDataViewerHeight, 400}, {p.LibraryHeight, 500},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(expected[i][0], expected[i][1]) << "row " << i;
  // Main window: the work area.
  EXPECT_EQ(s.MainRect, ScreenInfo.WorkArea);
  // Data labels.
  EXPECT_EQ(s.PrjFieldCaptions, (std::array<std::string, 4>{"Site address", "Job", "Client", "Job number"}));
  // Heading.
  EXPECT_EQ(s.HeadingName, "Default");
  // Misc.
  EXPECT_TRUE(s.WebSiteAccess);
  EXPECT_FALSE(s.PDFMergeEnabled);
  EXPECT_EQ(s.WebSiteCaption, "Visit the Torvex Web Site");
}

// The colour keys on a first start with two files (they are read only from the per-user file).
TEST_F(SettingsDefaults, AFirstStartGivesTheListedColourDefaults) {
  ReadTwo("", "");
  const std::array<TColor, 5> tabs = {0x2020FF, 0xFFFF60, 0x80FF00, 0x00FFFF, 0xFC89E2};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(TabColours[n], tabs[n]) << "Tab colour " << n;
  EXPECT_EQ(NoticeColour, 0x00FFFF);
  EXPECT_EQ(NoticeColourTo, 0xF0FBFF);
  EXPECT_EQ(NoticeDuration, 1000);
  EXPECT_EQ(S().Theme, "Sapphire");
  EXPECT_FALSE(S().TabsUseTheme);
  EXPECT_EQ(S().ColourPicker, 0);
}

// Keys whose default is a fixed value: a value in use is not kept when the key is missing.
TEST_F(SettingsDefaults, FixedDefaultsOverrideTheValueInUse) {
  const std::vector<IntCase> ints = {
      {"PDFPen", [] () -> int& { return S().PDFPen; }, 2},
      {"StlChk Left", [] () -> int& { return S().Places.StlChkLeft; }, 80},
      {"StlChk Top", [] () -> int& { return S().Places.StlChkTop; }, 70},
      {"StlChk Height", [] () -> int& { return S().Places.StlChkHeight; }, 400},
      {"Calc DP", [] () -> int& { return S().Places.CalcDP; }, 2},
  };
  const std::vector<BoolCase> bools = {
      {"Show PrjMgr buttons", [] () -> bool& { return S().ShowPrjMgrButtons; }, true},
      {"Advance", [] () -> bool& { return S().Advance; }, false},
      {"InvertBMDiag", [] () -> bool& { return S().InvertBMDiag; }, false},
      {"PrjMgr Expand", [] () -> bool& { return S().PrjMgrExpand; }, false},
      {"Toolbar captions", [] () -> bool& { return S().ToolbarCaptions; }, true},
      {"ShowStartupDlg", [] () -> bool& { return S().ShowStartupDlg; }, true},
      {"ShowNewPrjDlg", [] () -> bool& { return S().ShowNewPrjDlg; }, true},
      {"Maximized", [] () -> bool& { return S().Maximized; }, true},
  };
  for (const auto& c : ints) c.var() = 7;
  for (const auto& c : bools) c.var() = !c.missing;
  ReadShared("");
  for (const auto& c : ints) EXPECT_EQ(c.var(), c.missing) << c.key;
  for (const auto& c : bools) EXPECT_EQ(c.var(), c.missing) << c.key;
}

TEST_F(SettingsDefaults, FixedColourDefaultsOverrideTheValueInUse) {
  NoticeDuration = 3000;
  S().ColourPicker = 2;
  S().TabsUseTheme = true;
  ReadTwo("", "");
  EXPECT_EQ(NoticeDuration, 1000);
  EXPECT_EQ(S().ColourPicker, 0);
  EXPECT_FALSE(S().TabsUseTheme);
}

// Keys whose default is the value in use keep it when the key is missing.
TEST_F(SettingsDefaults, OtherDefaultsKeepTheValueInUse) {
  TAppSettings& s = S();
  s.TileCount = 12;
  s.PrjMgrDockWidth = 222;
  s.EditFollows = false;
  s.MakeBackups = false;
  s.Places.BeamEditHeight = 510;
  s.Places.LibraryHeight = 640;
  s.SheetLineSpacePC = 120;
  s.SheetBlankLinePC = 40;
  s.CalcVATRate = ".175";
  s.DefStlGrade = 0;
  ProjectInfo.LoadEntry = leTotal;
  ProjectInfo.SummaryNotes = !ProjectInfo.SummaryNotes;
  const bool summary = ProjectInfo.SummaryNotes;
  NoticeColour = 0x112233;
  ReadTwo("", "");
  EXPECT_EQ(s.TileCount, 12);
  EXPECT_EQ(s.PrjMgrDockWidth, 222);
  EXPECT_FALSE(s.EditFollows);
  EXPECT_FALSE(s.MakeBackups);
  EXPECT_EQ(s.Places.BeamEditHeight, 510);
  EXPECT_EQ(s.Places.LibraryHeight, 640);
  EXPECT_EQ(s.SheetLineSpacePC, 120);
  EXPECT_EQ(s.SheetBlankLinePC, 40);
  EXPECT_EQ(s.CalcVATRate, ".175");
  EXPECT_EQ(s.DefStlGrade, 0);  // no "DefStlGrade": the index in use stays
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_EQ(ProjectInfo.SummaryNotes, summary);
  EXPECT_EQ(NoticeColour, 0x112233);
}

// "PDFMetric" chooses the margins' default: "1.2" when metric.
TEST_F(SettingsDefaults, MetricPageMarginsDefaultTo1Point2) {
  ReadShared(Product("PDFMetric", "1"));
  for (float m : {S().PDFTM, S().PDFBM, S().PDFLM, S().PDFRM, S().PDFHLM, S().PDFHRM}) EXPECT_FLOAT_EQ(m, 1.2f);
}

// A number that is no number gives the key's default; a whole number is decimal digits, so a
// "$" or "0x" prefix is no number either ("$20" is not 32, "0x10" not 16).
TEST_F(SettingsDefaults, BrokenNumbersGiveTheDefault) {
  ReadShared("[Torvex 7]\r\nTileCount=abc\r\nLibrary Height=12x\r\nAdvance=yes\r\nEditor Left=$20\r\n"
             "Editor Top=0x10\r\n");
  EXPECT_EQ(S().TileCount, 36);
  EXPECT_EQ(S().Places.LibraryHeight, 500);
  EXPECT_FALSE(S().Advance);
  EXPECT_EQ(S().Places.EditorLeft, 50);
  EXPECT_EQ(S().Places.EditorTop, 50);
}

// The diagram options keep their starting values when the keys are missing: screen colours
// $80FFFF $804000 $0000FF $B000B0 $0000FF $F3FEF5 $FBF2FA (the shear line a deep magenta that
// reads on its pale background), widths 1 / 1 / 0; PDF colours
// $D8D8D8 $0000FF $FF0000 $800000 $800080, widths 3 / 5, 80 x 60 mm.
TEST_F(SettingsDefaults, DiagramOptionsKeepTheirStartingValues) {
  ReadShared("");
  const TChartSettings& sc = S().ScreenChart;
  EXPECT_EQ(sc.Colours, (std::array<TColor, 7>{0x80FFFF, 0x804000, 0x0000FF, 0xB000B0, 0x0000FF, 0xF3FEF5, 0xFBF2FA}));
  EXPECT_EQ(sc.SFLineWidth, 1);
  EXPECT_EQ(sc.BMLineWidth, 1);
  EXPECT_EQ(sc.LineWidth, 0);
  EXPECT_EQ(FontToText(sc.HeadingFont), FontToText(S().PDFChart.HeadingFont));
  EXPECT_EQ(sc.HeadingFont.name, "Arial");
  EXPECT_EQ(sc.HeadingFont.size, 12);
  EXPECT_TRUE(sc.HeadingFont.bold);
  EXPECT_EQ(sc.LegendFont.size, 8);
  const TChartSettings& pc = S().PDFChart;
  for (int n = 0; n < 5; ++n)
    EXPECT_EQ(pc.Colours[n], (std::array<TColor, 5>{0xD8D8D8, 0x0000FF, 0xFF0000, 0x800000, 0x800080})[n]);
  EXPECT_EQ(pc.SFLineWidth, 3);
  EXPECT_EQ(pc.BMLineWidth, 5);
  EXPECT_EQ(pc.WidthMM, 80);
  EXPECT_EQ(pc.HeightMM, 60);
  EXPECT_FALSE(pc.Tile);
  EXPECT_FALSE(pc.Border);
}

// The project-manager font is screen font 7; without a "PrjMgr font" key it keeps the font
// in use (the key's default is the value in use), and is saved from it.
TEST_F(SettingsDefaults, ProjectManagerFontDefaultsToTheFontInUse) {
  TFontSpec inUse;
  inUse.name = "Trebuchet MS";
  inUse.size = 10;
  SheetFonts[7] = inUse;
  ReadShared("");
  EXPECT_EQ(SheetFonts[7].name, "Trebuchet MS");
  EXPECT_EQ(SheetFonts[7].size, 10);
  // A second read (after the setup dialog moved the master file) keeps a font changed since.
  SheetFonts[7].name = "Verdana";
  SheetFonts[7].size = 12;
  ResetConfigRunState();
  ReadShared("");
  EXPECT_EQ(SheetFonts[7].name, "Verdana");
  EXPECT_EQ(SheetFonts[7].size, 12);
}
