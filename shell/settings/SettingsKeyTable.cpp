/*
 * Builds one static table in which each entry binds a settings-file key to a variable in
 * AppSettings or a core global, with its type tag, read and write groups, default, clamp, text
 * rule and fallback sections. ReadKeyGroup and WriteKeyGroup walk the table in order and pass each
 * entry of the chosen group to ReadSettingKey or WriteSettingKey. Reading starts from a literal or
 * the variable's current value and passes it through the fallback sections, each giving the
 * default of the next, then the product section, then the clamp or text rule. Writing applies the
 * write minimum and the underscore rule, and for entries so marked also writes to the family
 * section. Targets are untyped pointers cast by the type tag, so the tag and the variable must
 * agree.
 */
#include "shell/settings/SettingsKeyTable.h"

#include <algorithm>

#include "core/UserMessages.h"
#include "core/colours/TabColours.h"
#include "core/fonts/FontInfo.h"
#include "core/fonts/StandardFonts.h"
#include "core/model/DesignData.h"
#include "core/settings/FamilyIniFile.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "shell/settings/SettingsVars.h"

namespace {

using K = TKeyGroup;

// Appends entries to the caller's vector and hands back a reference so that Literal, Clamp or
// field assignments can finish the entry. The reference comes from out_.back() and is invalid once
// the next push_back reallocates, so each entry must be finished before the next is added.
class TableBuilder {
 public:
  explicit TableBuilder(std::vector<TSettingKey>& out) : out_(out) {}

  TSettingKey& Add(K readIn, K writeIn, std::string key, TKeyType type, void* target) {
    TSettingKey k;
    k.readIn = readIn;
    k.writeIn = writeIn;
    k.key = std::move(key);
    k.type = type;
    k.target = target;
    out_.push_back(std::move(k));
    return out_.back();
  }
  // These helpers read and write in the same group; entries that are read by one reader and
  // written by another call Add directly.
  TSettingKey& Bool(K g, std::string key, bool* v) { return Add(g, g, std::move(key), TKeyType::ktBool, v); }
  TSettingKey& Int(K g, std::string key, int* v) { return Add(g, g, std::move(key), TKeyType::ktInt, v); }
  TSettingKey& Colour(K g, std::string key, TColor* v) { return Add(g, g, std::move(key), TKeyType::ktColour, v); }
  TSettingKey& Text(K g, std::string key, std::string* v) { return Add(g, g, std::move(key), TKeyType::ktText, v); }
  TSettingKey& Font(K g, std::string key, TFontSpec* v) { return Add(g, g, std::move(key), TKeyType::ktFont, v); }
  TSettingKey& Dot(K g, std::string key, double* v) { return Add(g, g, std::move(key), TKeyType::ktDotFloat, v); }

 private:
  std::vector<TSettingKey>& out_;
};

// Makes the reader start from this text instead of the variable's value, e.g. "Flash time" starts
// from "1000" whatever NoticeDuration holds.
TSettingKey& Literal(TSettingKey& k, std::string text) {
  k.literalDefault = true;
  k.literal = std::move(text);
  return k;
}

// Bounds that a kind does not use are passed as 0.
TSettingKey& Clamp(TSettingKey& k, TClampKind kind, int lo, int hi, int alt) {
  k.clamp = kind;
  k.lo = lo;
  k.hi = hi;
  k.alt = alt;
  return k;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The key data and the diagram options.
void AddDataAndChartKeys(TableBuilder& b) {
  TAppSettings& s = AppSettings;
  // ---- key data ----
  Literal(b.Bool(K::kgKeyData, "QAINIFile", &s.QAINIFile), "0");

  // ---- diagram options: screen set, then the PDF set ----
  for (int n = 1; n <= 7; ++n) b.Colour(K::kgChart, "Chart colour " + std::to_string(n), &s.ScreenChart.Colours[n - 1]);
  b.Int(K::kgChart, "Chart line width", &s.ScreenChart.LineWidth);
  // The screen set's shear and moment widths, although the keys carry "PDF" in their names.
  b.Int(K::kgChart, "Chart PDF SF line width", &s.ScreenChart.SFLineWidth);
  b.Int(K::kgChart, "Chart PDF BM line width", &s.ScreenChart.BMLineWidth);
  b.Font(K::kgChart, "Chart heading", &s.ScreenChart.HeadingFont);
  b.Font(K::kgChart, "Chart legend", &s.ScreenChart.LegendFont);
  for (int n = 1; n <= 5; ++n) b.Colour(K::kgChart, "Chart PDF colour " + std::to_string(n), &s.PDFChart.Colours[n - 1]);
  b.Int(K::kgChart, "Chart PDF line 1", &s.PDFChart.SFLineWidth);
  b.Int(K::kgChart, "Chart PDF line 2", &s.PDFChart.BMLineWidth);
  b.Font(K::kgChart, "Chart PDF heading", &s.PDFChart.HeadingFont);
  b.Font(K::kgChart, "Chart PDF legend", &s.PDFChart.LegendFont);
  // Forced into 40..150 on reading: a stored 200 becomes 150 and a stored 20 becomes 40.
  Clamp(b.Int(K::kgChart, "Chart PDF width mm", &s.PDFChart.WidthMM), TClampKind::ckForceInto, 40, 150, 0);
  Clamp(b.Int(K::kgChart, "Chart PDF height mm", &s.PDFChart.HeightMM), TClampKind::ckForceInto, 30, 120, 0);
  b.Bool(K::kgChart, "Chart border", &s.PDFChart.Border);
  b.Bool(K::kgChart, "Chart tile", &s.PDFChart.Tile);
}

// The colours, data labels, fonts and the PDF page.
void AddColourLabelAndFontKeys(TableBuilder& b) {
  TAppSettings& s = AppSettings;
  // ---- colours (per-user file only) ----
  for (int n = 1; n <= 14; ++n) b.Colour(K::kgColours, "Colour " + std::to_string(n), &s.WindowColours[n - 1]);
  // Tab colour keys are numbered from 0 and index TabColours directly, while the window colours
  // run from 1 and map to n - 1.
  for (int n = 0; n <= 4; ++n) b.Colour(K::kgColours, "Tab colour " + std::to_string(n), &TabColours[n]);
  Literal(b.Bool(K::kgColours, "Tabs use theme", &s.TabsUseTheme), "0");
  Literal(b.Int(K::kgColours, "ColourPicker", &s.ColourPicker), "0");
  b.Colour(K::kgColours, "Flash colour", &NoticeColour);
  b.Colour(K::kgColours, "Flash colour to", &NoticeColourTo);
  Literal(b.Int(K::kgColours, "Flash time", &NoticeDuration), "1000");
  b.Text(K::kgColours, "Theme", &s.Theme);

  // ---- data labels ----
  for (int n = 0; n < StdLoadDescCount; ++n) b.Text(K::kgDataLabels, "LoadDesc" + std::to_string(n), &StdLoadDescs[n]);
  // Read from the sibling section, then the second sibling, then the product section; the last
  // section holding the key wins.
  for (int n = 1; n <= 4; ++n)
    b.Text(K::kgDataLabels, "Project Field " + std::to_string(n), &s.PrjFieldCaptions[n - 1]).fallbacks = {
        SiblingSection, SecondSiblingSection};
  // The documents are written packed (SaveDataLabels), so they are read here only.
  for (int n = 1; n <= 20; ++n) {
    // The write group is kgNone, so no WriteKeyGroup call for a named group ever writes these
    // keys.
    b.Add(K::kgDataLabels, K::kgNone, "Doc" + std::to_string(n) + " title", TKeyType::ktText, &s.DocTitles[n - 1]);
    b.Add(K::kgDataLabels, K::kgNone, "Doc" + std::to_string(n) + " file", TKeyType::ktText, &s.DocFiles[n - 1]);
  }
  // Read by the preferences reader but written by the data-labels writer; a stored value outside
  // 0..3 becomes 0.
  Clamp(b.Add(K::kgPrefs, K::kgDataLabels, "StlGradeNamePref", TKeyType::ktInt, &s.StlGradeNamePref),
        TClampKind::ckReplaceOutside, 0, 3, 0);
  b.Text(K::kgDataLabels, "Tim widths", &s.TimWidths);
  b.Text(K::kgDataLabels, "Tim depths", &s.TimDepths);
  b.Text(K::kgDataLabels, "Tim post widths", &s.TimPostWidths);
  b.Text(K::kgDataLabels, "Tim post depths", &s.TimPostDepths);

  // ---- fonts ----
  static const char* const sheetFontKeys[6] = {"Normal font", "Note font", "Emphasis font",
                                               "Section font", "Subhead font", "Code font"};
  // Entries 0 to 5 of SheetFonts fall back to the sibling section; entry 6 is the toolbar font,
  // read without fallback.
  for (int n = 0; n < 6; ++n) b.Font(K::kgFonts, sheetFontKeys[n], &SheetFonts[n]).fallbacks = {SiblingSection};
  b.Font(K::kgFonts, "Editor font", &EditorFont).fallbacks = {SiblingSection, SecondSiblingSection};
  b.Font(K::kgFonts, "Toolbar font", &SheetFonts[6]);
  b.Font(K::kgFonts, "PrjMgr font", &s.PrjMgrFont);
  // The empty literal means a key missing from every section leaves the text empty, not the value
  // held before.
  Literal(b.Text(K::kgFonts, "Dialog font", &s.DialogFontText), "");
  Literal(b.Add(K::kgPrefs, K::kgFonts, "Toolbar captions", TKeyType::ktBool, &s.ToolbarCaptions), "1");

  // ---- PDF page (the margins are read by plain code: their default depends on "PDFMetric") ----
  b.Bool(K::kgPDF, "PDFMetric", &s.PDFMetric);
  // At least 1 on reading, so a stored 0 or negative pen becomes 1; hi and alt are unused by this
  // kind.
  Clamp(Literal(b.Int(K::kgPDF, "PDFPen", &s.PDFPen), "2"), TClampKind::ckAtLeast, 1, 0, 0);
}

// The preferences.
void AddPreferenceKeys(TableBuilder& b) {
  TAppSettings& s = AppSettings;
  // ---- preferences ----
  b.Add(K::kgPrefs, K::kgWindow, "Calc VAT Rate", TKeyType::ktText, &s.CalcVATRate);
  Literal(b.Bool(K::kgPrefs, "Show PrjMgr buttons", &s.ShowPrjMgrButtons), "1");
  b.Bool(K::kgPrefs, "Summary notes", &ProjectInfo.SummaryNotes);
  b.Bool(K::kgPrefs, "Apply closes", &s.ApplyCloses);
  b.Bool(K::kgPrefs, "Edit follows", &s.EditFollows);
  b.Bool(K::kgPrefs, "UseEnterEsc", &s.UseEnterEsc);
  b.Bool(K::kgPrefs, "Make backups", &s.MakeBackups);
  b.Bool(K::kgPrefs, "Full path", &s.FullPath);
  b.Bool(K::kgPrefs, "Exit Prompt", &s.ExitPrompt);
  {
    // Blanks are stored as underscores, e.g. "Two beams" is written "Two_beams" and read back with
    // its blank; an empty value read becomes "No".
    TSettingKey& k = b.Text(K::kgPrefs, "MultSectDesc", &s.MultSectDesc);
    k.textRule = TTextRule::trUnderscoreBlanks;
    k.altText = "No";
  }
  b.Int(K::kgPrefs, "History", &s.HistorySetting);
  b.Int(K::kgPrefs, "TileCount", &s.TileCount);
  Literal(b.Bool(K::kgPrefs, "Advance", &s.Advance), "0");
  Literal(b.Bool(K::kgPrefs, "InvertBMDiag", &s.InvertBMDiag), "0");
  // A stored width below 100 becomes 3, e.g. 80 gives 3, while 100 stays 100.
  Clamp(b.Add(K::kgPrefs, K::kgWindow, "PrjMgr Dock width", TKeyType::ktInt, &s.PrjMgrDockWidth),
        TClampKind::ckBelowBecomes, 100, 0, 3);
  Literal(b.Add(K::kgPrefs, K::kgWindow, "PrjMgr Expand", TKeyType::ktBool, &s.PrjMgrExpand), "0");
  b.Text(K::kgPrefs, "Steel secs", &s.SteelSecs);
  Literal(b.Bool(K::kgPrefs, "ShowStartupDlg", &s.ShowStartupDlg), "1");
  Literal(b.Bool(K::kgPrefs, "ShowNewPrjDlg", &s.ShowNewPrjDlg), "1");
  {
    // A stored text shorter than 11 characters is replaced by DefaultMasonryText.
    TSettingKey& k = b.Text(K::kgPrefs, "Def Masonry", &s.DefMasonry);
    k.textRule = TTextRule::trMinLength;
    k.lo = 11;
    k.altText = DefaultMasonryText;
  }
}

// The main window and the other windows.
void AddWindowKeys(TableBuilder& b) {
  TAppSettings& s = AppSettings;
  // ---- main window and other windows (the main-window rectangle by plain code) ----
  Literal(b.Bool(K::kgWindow, "Maximized", &s.Maximized), "1");
  {
    // Read from the family section first, then the product section, and written to both; a value
    // outside 50..200 becomes 100.
    TSettingKey& k = Clamp(b.Int(K::kgWindow, "Line spacing", &s.SheetLineSpacePC), TClampKind::ckReplaceOutside, 50, 200, 100);
    k.fallbacks = {FamilySection};
    k.alsoFamily = true;
  }
  {
    // Outside 0..150 the blank line becomes 30.
    TSettingKey& k = Clamp(b.Int(K::kgWindow, "Blank line", &s.SheetBlankLinePC), TClampKind::ckReplaceOutside, 0, 150, 30);
    k.fallbacks = {FamilySection};
    k.alsoFamily = true;
  }
  b.Bool(K::kgWindow, "RTFMetric", &s.RTFMetric);
  b.Dot(K::kgWindow, "RTFBlankLine", &s.RTFBlankLine);
  b.Dot(K::kgWindow, "RTFPrintWidth", &s.RTFPrintWidth);
  TWindowPlaces& p = s.Places;
  b.Int(K::kgWindow, "BeamEdit Height", &p.BeamEditHeight);
  b.Int(K::kgWindow, "BeamEdit Left", &p.BeamEditLeft);
  b.Int(K::kgWindow, "BeamEdit Top", &p.BeamEditTop);
  b.Int(K::kgWindow, "BeamEdit LoadSplitter", &p.BeamEditLoadSplitter);
  {
    TSettingKey& k = b.Int(K::kgWindow, "StanchionEdit Height", &p.StanchionEditHeight);
    // Only the write is bounded: the height is stored as at least 353, while the value in memory
    // and any value read stay as they are.
    k.writeMinSet = true;
    k.writeMin = 353;
  }
  b.Int(K::kgWindow, "StanchionEdit Left", &p.StanchionEditLeft);
  b.Int(K::kgWindow, "StanchionEdit Top", &p.StanchionEditTop);
  b.Int(K::kgWindow, "PostEdit Left", &p.PostEditLeft);
  b.Int(K::kgWindow, "PostEdit Top", &p.PostEditTop);
  b.Int(K::kgWindow, "PostEdit Height", &p.PostEditHeight);
  Literal(b.Int(K::kgWindow, "StlChk Left", &p.StlChkLeft), "80");
  Literal(b.Int(K::kgWindow, "StlChk Top", &p.StlChkTop), "70");
  Literal(b.Int(K::kgWindow, "StlChk Height", &p.StlChkHeight), "400");
  b.Int(K::kgWindow, "Editor Left", &p.EditorLeft);
  b.Int(K::kgWindow, "Editor Top", &p.EditorTop);
  b.Int(K::kgWindow, "Editor Width", &p.EditorWidth);
  b.Int(K::kgWindow, "Editor Height", &p.EditorHeight);
  b.Int(K::kgWindow, "LoadDiag Left", &p.LoadDiagLeft);
  b.Int(K::kgWindow, "LoadDiag Top", &p.LoadDiagTop);
  // Widths and heights with ckAtLeast are raised to the bound when read, e.g. a stored width of
  // 120 gives 250.
  Clamp(b.Int(K::kgWindow, "LoadDiag Width", &p.LoadDiagWidth), TClampKind::ckAtLeast, 250, 0, 0);
  Clamp(b.Int(K::kgWindow, "LoadDiag Height", &p.LoadDiagHeight), TClampKind::ckAtLeast, 150, 0, 0);
  b.Int(K::kgWindow, "BMSFDiag Left", &p.BMSFDiagLeft);
  b.Int(K::kgWindow, "BMSFDiag Top", &p.BMSFDiagTop);
  Clamp(b.Int(K::kgWindow, "BMSFDiag Width", &p.BMSFDiagWidth), TClampKind::ckAtLeast, 250, 0, 0);
  Clamp(b.Int(K::kgWindow, "BMSFDiag Height", &p.BMSFDiagHeight), TClampKind::ckAtLeast, 150, 0, 0);
  b.Int(K::kgWindow, "Calc Left", &p.CalcLeft);
  b.Int(K::kgWindow, "Calc Top", &p.CalcTop);
  b.Int(K::kgWindow, "Calc Height", &p.CalcHeight);
  Literal(b.Int(K::kgWindow, "Calc DP", &p.CalcDP), "2");
  b.Int(K::kgWindow, "Script Editor Left", &p.ScriptEditorLeft);
  b.Int(K::kgWindow, "Script Editor Top", &p.ScriptEditorTop);
  Clamp(b.Int(K::kgWindow, "Script Editor Width", &p.ScriptEditorWidth), TClampKind::ckAtLeast, 700, 0, 0);
  Clamp(b.Int(K::kgWindow, "Script Editor Height", &p.ScriptEditorHeight), TClampKind::ckAtLeast, 600, 0, 0);
  b.Int(K::kgWindow, "Script Editor Output Height", &p.ScriptEditorOutputHeight);
  b.Int(K::kgWindow, "Script Editor Left Panel Width", &p.ScriptEditorLeftPanelWidth);
  b.Int(K::kgWindow, "StlDataViewer Left", &p.StlDataViewerLeft);
  b.Int(K::kgWindow, "StlDataViewer Top", &p.StlDataViewerTop);
  b.Int(K::kgWindow, "StlDataViewer Width", &p.StlDataViewerWidth);
  b.Int(K::kgWindow, "StlDataViewer Height", &p.StlDataViewerHeight);
  b.Int(K::kgWindow, "Library Height", &p.LibraryHeight);
}

// The order of these calls fixes the table order, and so the order in which each group's keys are
// read and written.
std::vector<TSettingKey> BuildTable() {
  std::vector<TSettingKey> t;
  TableBuilder b(t);
  AddDataAndChartKeys(b);
  AddColourLabelAndFontKeys(b);
  AddPreferenceKeys(b);
  AddWindowKeys(b);

  // Positions of windows are never written below 0.
  for (TSettingKey& k : t) {
    // Matched by key suffix, so any window-group integer key later named "... Left" or "... Top"
    // gets the zero floor, while names such as "StanchionEdit Height" keep their own writeMin.
    if (k.writeIn == K::kgWindow && k.type == TKeyType::ktInt && (EndsWith(k.key, " Left") || EndsWith(k.key, " Top"))) {
      k.writeMinSet = true;
      k.writeMin = 0;
    }
  }
  return t;
}

// Turns the variable's present value into the file's text form so it can serve as a reading
// default; booleans give "1" or "0" and colours are read through the int pointer like integers.
std::string CurrentText(const TSettingKey& k) {
  switch (k.type) {
    case TKeyType::ktBool: return *static_cast<bool*>(k.target) ? "1" : "0";
    case TKeyType::ktInt:
    case TKeyType::ktColour: return std::to_string(*static_cast<int*>(k.target));
    case TKeyType::ktText: return *static_cast<std::string*>(k.target);
    case TKeyType::ktDotFloat: return IniFloatText(*static_cast<double*>(k.target));
    case TKeyType::ktDotSingle: return IniFloatText(*static_cast<float*>(k.target));
    case TKeyType::ktFont: return FontToText(*static_cast<TFontSpec*>(k.target));
  }
  return {};
}

// The stored text of a key read through its chain of sections, the default first.
std::string ReadChain(const TFamilyIniFile& ini, const TSettingKey& k, std::string def) {
  // Each fallback section's value, or the running default when the key is absent there, becomes
  // the default for the next; the product section is read last, so it wins over all others.
  for (const std::string& section : k.fallbacks) def = ini.ReadString(section, k.key, def);
  return ini.ReadString(ProductSection, k.key, def);
}

}  // namespace

const std::vector<TSettingKey>& SettingKeyTable() {
  // The table points into AppSettings and the core's globals, which live for the whole run.
  static const std::vector<TSettingKey> table = BuildTable();
  return table;
}

// Worked with "Line spacing" (ckReplaceOutside, 50..200, alt 100): 250 gives 100 and 120 stays
// 120; with "PDFPen" (ckAtLeast, lo 1) 0 gives 1.
int ClampSettingValue(const TSettingKey& k, int value) {
  switch (k.clamp) {
    case TClampKind::ckNone: return value;
    case TClampKind::ckReplaceOutside: return (value < k.lo || value > k.hi) ? k.alt : value;
    case TClampKind::ckForceInto: return std::clamp(value, k.lo, k.hi);
    case TClampKind::ckAtLeast: return std::max(value, k.lo);
    case TClampKind::ckBelowBecomes: return value < k.lo ? k.alt : value;
  }
  return value;
}

void ReadSettingKey(const TFamilyIniFile& ini, const TSettingKey& k) {
  std::string def = k.literalDefault ? k.literal : CurrentText(k);
  // The default is put into the file's underscore form, since the text read back is converted from
  // underscores to blanks after the chain.
  if (k.type == TKeyType::ktText && k.textRule == TTextRule::trUnderscoreBlanks) def = ReplaceChar(' ', '_', def);
  // Numbers go through the file's own readers so that a broken value gives the default.
  switch (k.type) {
    // The text default is parsed to an integer and any nonzero value counts as true before the
    // sections are read.
    case TKeyType::ktBool: {
      int d = 0;
      txp::ParseIniInteger(def, d);
      bool v = d != 0;
      for (const std::string& section : k.fallbacks) v = ini.ReadBool(section, k.key, v);
      *static_cast<bool*>(k.target) = ini.ReadBool(ProductSection, k.key, v);
      return;
    }
    case TKeyType::ktColour: {
      int v = 0;
      txp::ParseIniInteger(def, v);
      for (const std::string& section : k.fallbacks) v = ReadIniColour(ini, section, k.key, v);
      v = ReadIniColour(ini, ProductSection, k.key, v);
      *static_cast<int*>(k.target) = ClampSettingValue(k, v);
      return;
    }
    case TKeyType::ktInt: {
      int v = 0;
      txp::ParseIniInteger(def, v);
      for (const std::string& section : k.fallbacks) v = ini.ReadWholeNumber(section, k.key, v);
      v = ini.ReadWholeNumber(ProductSection, k.key, v);
      *static_cast<int*>(k.target) = ClampSettingValue(k, v);
      return;
    }
    case TKeyType::ktText: {
      std::string v = ReadChain(ini, k, def);
      // Text rules run after the whole chain, so they judge only the value that won.
      switch (k.textRule) {
        case TTextRule::trNone: break;
        case TTextRule::trUnderscoreBlanks:
          v = ReplaceChar('_', ' ', v);
          if (v.empty()) v = k.altText;
          break;
        case TTextRule::trMinLength:
          // The length compared is the byte count of the stored text.
          if (static_cast<int>(v.size()) < k.lo) v = k.altText;
          break;
        case TTextRule::trEmptyBecomes:
          if (v.empty()) v = k.altText;
          break;
      }
      *static_cast<std::string*>(k.target) = v;
      return;
    }
    case TKeyType::ktDotFloat:
    case TKeyType::ktDotSingle: {
      // A value that is no number is said, and the value the key had before is kept.
      double kept = 0;
      ReadNumberText(def, kept);
      const double v = NumberFromSettings(ReadChain(ini, k, def), k.key, kept);
      if (k.type == TKeyType::ktDotFloat)
        *static_cast<double*>(k.target) = v;
      else
        *static_cast<float*>(k.target) = SingleOf(v);
      return;
    }
    case TKeyType::ktFont: {
      TFontSpec& f = *static_cast<TFontSpec*>(k.target);
      // TextToFont updates the existing font from the text, which defaults to the current font's
      // own text when no literal is set.
      TextToFont(f, ReadChain(ini, k, def));
      return;
    }
  }
}

void WriteSettingKey(TFamilyIniFile& ini, const TSettingKey& k) {
  // Writes the entry's variable to one section; write minimums and the underscore rule change only
  // the stored text, never the variable.
  auto writeTo = [&](const char* section) {
    switch (k.type) {
      case TKeyType::ktBool: ini.SaveBool(section, k.key, *static_cast<bool*>(k.target)); return;
      case TKeyType::ktInt:
      case TKeyType::ktColour: {
        int v = *static_cast<int*>(k.target);
        if (k.writeMinSet) v = std::max(v, k.writeMin);
        ini.SaveInteger(section, k.key, v);
        return;
      }
      case TKeyType::ktText: {
        std::string v = *static_cast<std::string*>(k.target);
        if (k.textRule == TTextRule::trUnderscoreBlanks) v = ReplaceChar(' ', '_', v);
        ini.SaveString(section, k.key, v);
        return;
      }
      case TKeyType::ktDotFloat: ini.SaveFloat(section, k.key, *static_cast<double*>(k.target)); return;
      case TKeyType::ktDotSingle: ini.SaveFloat(section, k.key, *static_cast<float*>(k.target)); return;
      case TKeyType::ktFont: ini.SaveString(section, k.key, FontToText(*static_cast<TFontSpec*>(k.target))); return;
    }
  };
  // The family section is written before the product section, and only for entries marked
  // alsoFamily.
  if (k.alsoFamily) writeTo(FamilySection);
  writeTo(ProductSection);
}

// Entries are read in table order, so within a group an earlier entry is set before a later one.
void ReadKeyGroup(const TFamilyIniFile& ini, TKeyGroup group) {
  for (const TSettingKey& k : SettingKeyTable())
    if (k.readIn == group) ReadSettingKey(ini, k);
}

// Only entries whose write group matches are written, so read-only entries such as the document
// titles are skipped.
void WriteKeyGroup(TFamilyIniFile& ini, TKeyGroup group) {
  for (const TSettingKey& k : SettingKeyTable())
    if (k.writeIn == group) WriteSettingKey(ini, k);
}
