// Each key read under its own name and section: a file holding only that key changes only
// the value it feeds. Catches a misspelt key, a key read from the wrong section, or a key
// read by the wrong reader (and so not at all).
#include <functional>

#include "SettingsFixture.h"
#include "core/fonts/StandardFonts.h"

// Uses the fixture's hand-written settings files; each test below feeds text through ReadShared or
// ReadTwo.
class SettingsKeySpelling : public HandWrittenSettingsTest {};

namespace {

// Lambdas call this each time, so they read the global settings after each read.
TAppSettings& S() { return AppSettings; }

// A key name and a getter for the int variable that the key feeds.
struct IntKey {
  std::string key;
  std::function<int()> value;
};

struct BoolKey {
  std::string key;
  std::function<bool()> value;
};

struct TextKey {
  std::string key;
  std::function<std::string()> value;
};

}  // namespace

// Window places and other integers (values chosen inside every range and floor).
TEST_F(SettingsKeySpelling, IntegerKeysAreReadUnderTheirNames) {
  // The lambdas below capture this reference, so each call reads the field's current value.
  const TWindowPlaces& p = S().Places;
  std::vector<IntKey> keys = {
      {"BeamEdit Height", [&] { return p.BeamEditHeight; }}, {"BeamEdit Left", [&] { return p.BeamEditLeft; }},
      {"BeamEdit Top", [&] { return p.BeamEditTop; }}, {"BeamEdit LoadSplitter", [&] { return p.BeamEditLoadSplitter; }},
      {"StanchionEdit Height", [&] { return p.StanchionEditHeight; }},
      {"StanchionEdit Left", [&] { return p.StanchionEditLeft; }},
      {"StanchionEdit Top", [&] { return p.StanchionEditTop; }}, {"PostEdit Left", [&] { return p.PostEditLeft; }},
      {"PostEdit Top", [&] { return p.PostEditTop; }}, {"PostEdit Height", [&] { return p.PostEditHeight; }},
      {"StlChk Left", [&] { return p.StlChkLeft; }}, {"StlChk Top", [&] { return p.StlChkTop; }},
      {"StlChk Height", [&] { return p.StlChkHeight; }}, {"Editor Left", [&] { return p.EditorLeft; }},
      {"Editor Top", [&] { return p.EditorTop; }}, {"Editor Width", [&] { return p.EditorWidth; }},
      {"Editor Height", [&] { return p.EditorHeight; }}, {"LoadDiag Left", [&] { return p.LoadDiagLeft; }},
      {"LoadDiag Top", [&] { return p.LoadDiagTop; }}, {"LoadDiag Width", [&] { return p.LoadDiagWidth; }},
      {"LoadDiag Height", [&] { return p.LoadDiagHeight; }}, {"BMSFDiag Left", [&] { return p.BMSFDiagLeft; }},
      {"BMSFDiag Top", [&] { return p.BMSFDiagTop; }}, {"BMSFDiag Width", [&] { return p.BMSFDiagWidth; }},
      {"BMSFDiag Height", [&] { return p.BMSFDiagHeight; }}, {"Calc Left", [&] { return p.CalcLeft; }},
      {"Calc Height", [&] { return p.CalcHeight; }}, {"Calc DP", [&] { return p.CalcDP; }},
      {"Script Editor Left", [&] { return p.ScriptEditorLeft; }}, {"Script Editor Top", [&] { return p.ScriptEditorTop; }},
      {"Script Editor Width", [&] { return p.ScriptEditorWidth; }},
      {"Script Editor Height", [&] { return p.ScriptEditorHeight; }},
      {"Script Editor Output Height", [&] { return p.ScriptEditorOutputHeight; }},
      {"Script Editor Left Panel Width", [&] { return p.ScriptEditorLeftPanelWidth; }},
      {"StlDataViewer Left", [&] { return p.StlDataViewerLeft; }}, {"StlDataViewer Top", [&] { return p.StlDataViewerTop; }},
      {"StlDataViewer Width", [&] { return p.StlDataViewerWidth; }},
      {"StlDataViewer Height", [&] { return p.StlDataViewerHeight; }},
      {"Library Height", [&] { return p.LibraryHeight; }},
      {"Chart line width", [] { return S().ScreenChart.LineWidth; }},
      {"Chart PDF SF line width", [] { return S().ScreenChart.SFLineWidth; }},
      {"Chart PDF BM line width", [] { return S().ScreenChart.BMLineWidth; }},
      {"Chart PDF line 1", [] { return S().PDFChart.SFLineWidth; }},
      {"Chart PDF line 2", [] { return S().PDFChart.BMLineWidth; }},
      {"Chart PDF width mm", [] { return S().PDFChart.WidthMM; }},
      {"Chart PDF height mm", [] { return S().PDFChart.HeightMM; }},
      {"PDFPen", [] { return S().PDFPen; }}, {"TileCount", [] { return S().TileCount; }},
      {"History", [] { return S().HistorySetting; }}, {"AutoSave", [] { return S().AutoSaveMinutes; }},
      {"PrjMgr Dock width", [] { return S().PrjMgrDockWidth; }}, {"Line spacing", [] { return S().SheetLineSpacePC; }},
      {"Blank line", [] { return S().SheetBlankLinePC; }},
  };
  // The key numbers start at 1, while the colour arrays start at 0.
  for (int n = 1; n <= 7; ++n)
    keys.push_back({"Chart colour " + std::to_string(n), [n] { return static_cast<int>(S().ScreenChart.Colours[n - 1]); }});
  for (int n = 1; n <= 5; ++n)
    keys.push_back({"Chart PDF colour " + std::to_string(n), [n] { return static_cast<int>(S().PDFChart.Colours[n - 1]); }});
  // Values from 101 up stay inside the ranges noted here, so a clamp cannot change them, and a
  // wrong key shows as a reset value instead of v.
  int stored = 101;  // 101..: inside 40..150, 30..120, 50..200, 0..150; Calc fits the window
  for (const IntKey& k : keys) {
    ResetAllSettingVariables();
    int v = stored;
    // These windows have floors above 101, so the value is raised to pass them unchanged.
    if (k.key == "Script Editor Width" || k.key == "Script Editor Height") v = 900;  // at least 700 / 600
    if (k.key.find("Diag Width") != std::string::npos) v = 400;                      // at least 250
    if (k.key.find("Diag Height") != std::string::npos) v = 300;                     // at least 150
    // 60 keeps the calculator inside the window, so no repositioning alters the value.
    if (k.key == "Calc Height") v = 60;
    ReadShared(Product(k.key, std::to_string(v)));
    EXPECT_EQ(k.value(), v) << k.key;
    // This steps through 101 to 119 and starts again: at 119, 119 % 119 + 1 == 1, so the next
    // value is 101. Any other value just goes up by one.
    stored = stored % 119 + 1 == 1 ? 101 : stored + 1;
  }
}

// Each colour key is given only in the second text, with an empty first one, so the test fails if
// the reader does not take the key from the per-user file.
TEST_F(SettingsKeySpelling, ColourKeysAreReadUnderTheirNamesFromThePerUserFile) {
  std::vector<IntKey> keys = {
      {"Flash colour", [] { return static_cast<int>(NoticeColour); }},
      {"Flash colour to", [] { return static_cast<int>(NoticeColourTo); }},
      {"Flash time", [] { return NoticeDuration; }},
      {"ColourPicker", [] { return S().ColourPicker; }},
  };
  // Window colours 1 to 14 map to indices 0 to 13; tab colours 0 to 4 map straight to their
  // indices.
  for (int n = 1; n <= 14; ++n)
    keys.push_back({"Colour " + std::to_string(n), [n] { return static_cast<int>(S().WindowColours[n - 1]); }});
  for (int n = 0; n <= 4; ++n)
    keys.push_back({"Tab colour " + std::to_string(n), [n] { return static_cast<int>(TabColours[n]); }});
  // Starting at 3 and adding one gives each key its own value.
  int v = 3;
  for (const IntKey& k : keys) {
    ResetAllSettingVariables();
    ReadTwo("", Product(k.key, std::to_string(v)));
    EXPECT_EQ(k.value(), v) << k.key;
    ++v;
  }
  ResetAllSettingVariables();
  // The theme keys are read from the per-user text as well.
  ReadTwo("", "[Torvex 7]\r\nTabs use theme=1\r\nTheme=Sky\r\n");
  EXPECT_TRUE(S().TabsUseTheme);
  EXPECT_EQ(S().Theme, "Sky");
}

// Each key is set to the opposite of its default, so the test works whether the default is true or
// false. Dead/Live reads as leDeadLive.
TEST_F(SettingsKeySpelling, BooleanKeysAreReadUnderTheirNames) {
  const std::vector<BoolKey> keys = {
      {"QAINIFile", [] { return S().QAINIFile; }},
      {"Chart border", [] { return S().PDFChart.Border; }},
      {"Chart tile", [] { return S().PDFChart.Tile; }},
      {"Toolbar captions", [] { return S().ToolbarCaptions; }},
      {"PDFMetric", [] { return S().PDFMetric; }},
      {"Show PrjMgr buttons", [] { return S().ShowPrjMgrButtons; }},
      {"Summary notes", [] { return ProjectInfo.SummaryNotes; }},
      {"Apply closes", [] { return S().ApplyCloses; }},
      {"Edit follows", [] { return S().EditFollows; }},
      {"UseEnterEsc", [] { return S().UseEnterEsc; }},
      {"Make backups", [] { return S().MakeBackups; }},
      {"Full path", [] { return S().FullPath; }},
      {"Exit Prompt", [] { return S().ExitPrompt; }},
      {"Advance", [] { return S().Advance; }},
      {"InvertBMDiag", [] { return S().InvertBMDiag; }},
      {"PrjMgr Expand", [] { return S().PrjMgrExpand; }},
      {"ShowStartupDlg", [] { return S().ShowStartupDlg; }},
      {"ShowNewPrjDlg", [] { return S().ShowNewPrjDlg; }},
      {"Reload", [] { return S().Reload; }},
      {"Maximized", [] { return S().Maximized; }},
      {"RTFMetric", [] { return S().RTFMetric; }},
      {"Web site access", [] { return S().WebSiteAccess; }},
      {"Dead/Live", [] { return ProjectInfo.LoadEntry == leDeadLive; }},
  };
  for (const BoolKey& k : keys) {
    ResetAllSettingVariables();
    // Reading an empty file first means that any value the reader itself sets counts as the
    // starting value.
    ReadShared("");
    const bool initial = k.value();
    ResetAllSettingVariables();
    ReadShared(Product(k.key, initial ? "0" : "1"));
    EXPECT_EQ(k.value(), !initial) << k.key;
  }
}

// Each value carries ";", "=" and "{1}", so the reader must keep the text after the first "=" as
// it stands.
TEST_F(SettingsKeySpelling, TextKeysAreReadUnderTheirNames) {
  std::vector<TextKey> keys = {
      {"Calc VAT Rate", [] { return S().CalcVATRate; }},
      {"Steel secs", [] { return S().SteelSecs; }},
      {"Tim widths", [] { return S().TimWidths; }},
      {"Tim depths", [] { return S().TimDepths; }},
      {"Tim post widths", [] { return S().TimPostWidths; }},
      {"Tim post depths", [] { return S().TimPostDepths; }},
      {"SetupLog", [] { return S().SetupLog; }},
      {"Heading", [] { return S().HeadingName; }},
      {"Printer", [] { return S().PrinterName; }},
      {"Dialog font", [] { return S().DialogFontText; }},
      {"PRJ extn", [] { return S().PrjExtn; }},
      {"Web site caption", [] { return S().WebSiteCaption; }},
  };
  // LoadDesc keys start at 0; Project Field and Doc keys start at 1.
  for (int n = 0; n < 40; ++n) keys.push_back({"LoadDesc" + std::to_string(n), [n] { return StdLoadDescs[n]; }});
  for (int n = 1; n <= 4; ++n)
    keys.push_back({"Project Field " + std::to_string(n), [n] { return S().PrjFieldCaptions[n - 1]; }});
  for (int n = 1; n <= 20; ++n) {
    keys.push_back({"Doc" + std::to_string(n) + " title", [n] { return S().DocTitles[n - 1]; }});
    keys.push_back({"Doc" + std::to_string(n) + " file", [n] { return S().DocFiles[n - 1]; }});
  }
  for (const TextKey& k : keys) {
    ResetAllSettingVariables();
    const std::string v = "Value of " + k.key + ";x={1}";
    ReadShared(Product(k.key, v));
    EXPECT_EQ(k.value(), v) << k.key;
  }
}

// One font text checks the name, the size and three style flags for every font key; the colour
// field is not compared.
TEST_F(SettingsKeySpelling, FontKeysAreReadUnderTheirNames) {
  struct FontKey {
    std::string key;
    std::function<TFontSpec()> value;
  };
  const std::vector<FontKey> keys = {
      {"Chart heading", [] { return S().ScreenChart.HeadingFont; }},
      {"Chart legend", [] { return S().ScreenChart.LegendFont; }},
      {"Chart PDF heading", [] { return S().PDFChart.HeadingFont; }},
      {"Chart PDF legend", [] { return S().PDFChart.LegendFont; }},
      {"Normal font", [] { return SheetFonts[0]; }},
      {"Note font", [] { return SheetFonts[1]; }},
      {"Emphasis font", [] { return SheetFonts[2]; }},
      {"Section font", [] { return SheetFonts[3]; }},
      {"Subhead font", [] { return SheetFonts[4]; }},
      {"Code font", [] { return SheetFonts[5]; }},
      {"Toolbar font", [] { return SheetFonts[6]; }},
      {"PrjMgr font", [] { return SheetFonts[7]; }},
      {"Editor font", [] { return EditorFont; }},
  };
  for (const FontKey& k : keys) {
    ResetAllSettingVariables();
    // Name, size, the style letters in one field, the colour.
    ReadShared(Product(k.key, "Odd Face,17,BIU,0"));
    const TFontSpec f = k.value();
    EXPECT_EQ(f.name, "Odd Face") << k.key;
    EXPECT_EQ(f.size, 17) << k.key;
    EXPECT_TRUE(f.bold && f.italic && f.underline) << k.key;
  }
}

// The values are exact binary fractions, except 0.1 and 0.2, which are compared as floats, so the
// double and float fields can be checked with a tight match.
TEST_F(SettingsKeySpelling, FloatKeysAreReadWithTheDotReader) {
  ReadShared("[Torvex 7]\r\nRTFBlankLine=0.125\r\nRTFPrintWidth=16.5\r\nPDFTM=1.75\r\nPDFBM=2.5\r\nPDFLM=0.25\r\n"
             "PDFRM=3\r\nPDFHLM=0.1\r\nPDFHRM=0.2\r\n");
  EXPECT_DOUBLE_EQ(S().RTFBlankLine, 0.125);
  EXPECT_DOUBLE_EQ(S().RTFPrintWidth, 16.5);
  EXPECT_FLOAT_EQ(S().PDFTM, 1.75f);
  EXPECT_FLOAT_EQ(S().PDFBM, 2.5f);
  EXPECT_FLOAT_EQ(S().PDFLM, 0.25f);
  EXPECT_FLOAT_EQ(S().PDFRM, 3.0f);
  EXPECT_FLOAT_EQ(S().PDFHLM, 0.1f);
  EXPECT_FLOAT_EQ(S().PDFHRM, 0.2f);
}
