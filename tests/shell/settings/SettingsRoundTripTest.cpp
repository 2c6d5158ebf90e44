// Every key written at shut-down and read back at the next start, with values that hold the
// separators of other formats (";" of the line queue, "=" of the ini line, braces of project
// comments), Windows paths with backslashes and letters outside ASCII.
#include <fstream>
#include <iterator>

#include "SettingsFixture.h"
#include "core/fonts/StandardFonts.h"
#include "core/text/NumberFormat.h"

// Adds nothing to the hand-written-file fixture; these tests write the files with ConfigSaveFiles
// and read them back with ConfigReadFiles, all inside the fixture's sandbox.
class SettingsRoundTrip : public HandWrittenSettingsTest {};

namespace {

// A reference to the global AppSettings; a Snapshot holds its own copy, so changes made through
// S() after Snapshot::Take do not reach that snapshot.
TAppSettings& S() { return AppSettings; }

// Packs into one value the ";" of the line queue, an ini "=", project-comment braces and a path
// opening with two backslashes; the letters outside ASCII are UTF-8 byte sequences, so a save must
// convert them and a read must convert them back.
const std::string kHard = "a;b=c {x} \\\\srv\\share\\f.txv \xC2\xA3\xC2\xBD\xC3\xA9\xE2\x82\xAC \xC3\x84\xC3\xB6";  // £½é€ Äö
// One trailing backslash, used as a value that ends in a backslash.
const std::string kHardEnd = "path\\";

// The " #i" suffix makes each field filled from kHard distinct, e.g. Hard(3) ends in " #3", so a
// save that swapped two captions or document titles fails the comparison.
std::string Hard(int i) { return kHard + " #" + std::to_string(i); }

// Sets all five attributes, so a round trip checks the style flags as well as the face and size.
TFontSpec Font(const std::string& name, int size, bool b, bool i, bool u) {
  TFontSpec f;
  f.name = name;
  f.size = size;
  f.bold = b;
  f.italic = i;
  f.underline = u;
  return f;
}

// Binary mode keeps every byte as stored, so a test can search for raw Windows-1252 bytes.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets every value the settings keep to something unlike its starting value.
void SetEverything() {
  TAppSettings& s = S();
  s.UserInitials = "JK";
  s.UserStatus = 1;
  s.QAINIFile = true;
  // chart
  for (int n = 0; n < 7; ++n) s.ScreenChart.Colours[n] = 0x010203 * (n + 1);
  s.ScreenChart.LineWidth = 4;
  s.ScreenChart.SFLineWidth = 6;
  s.ScreenChart.BMLineWidth = 7;
  s.ScreenChart.HeadingFont = Font("Times New Roman", 14, true, true, false);
  s.ScreenChart.LegendFont = Font("Courier New", 9, false, false, true);
  // Only the five PDF colours the keys hold are set, e.g. n = 4 gives 0x0A0B0C * 5 = 0x32373C;
  // ExpectSame compares just these five.
  for (int n = 0; n < 5; ++n) s.PDFChart.Colours[n] = 0x0A0B0C * (n + 1);
  s.PDFChart.SFLineWidth = 8;
  s.PDFChart.BMLineWidth = 9;
  s.PDFChart.HeadingFont = Font("Georgia", 13, false, true, false);
  s.PDFChart.LegendFont = Font("Verdana", 7, true, false, false);
  s.PDFChart.WidthMM = 140;
  s.PDFChart.HeightMM = 110;
  // Inverting rather than assigning guarantees a value unlike the starting one, whatever that is.
  s.PDFChart.Border = !s.PDFChart.Border;
  s.PDFChart.Tile = !s.PDFChart.Tile;
  // colours
  for (int n = 0; n < 14; ++n) s.WindowColours[n] = 0x102030 + n;
  for (int n = 0; n < 5; ++n) TabColours[n] = 0x405060 + n;
  s.TabsUseTheme = true;
  s.ColourPicker = 2;
  NoticeColour = 0x123456;
  NoticeColourTo = 0x654321;
  NoticeDuration = 2500;
  s.Theme = "Sky";
  // data labels
  for (int n = 0; n < StdLoadDescCount; ++n) StdLoadDescs[n] = "Load " + std::to_string(n) + "|D|L|1.5";
  for (int n = 0; n < 4; ++n) s.PrjFieldCaptions[n] = Hard(n);
  // Each document file name holds "=", ";" and braces, e.g. n = 3 gives C:\docs\f=3;{1}.pdf.
  for (int n = 0; n < 20; ++n) {
    s.DocTitles[n] = "Doc " + Hard(n);
    s.DocFiles[n] = "C:\\docs\\f=" + std::to_string(n) + ";{1}.pdf";
  }
  s.StlGradeNamePref = 3;
  s.TimWidths = "?,38,47";
  s.TimDepths = "?,72mm,97mm";
  s.TimPostWidths = "38,47";
  s.TimPostDepths = "72mm,97mm";
  // fonts
  const char* faces[6] = {"Face A", "Face B", "Face C", "Face D", "Face E", "Face F"};
  // Size 8 + n; bold on even slots, italic on multiples of 3, underline only on slot 5; e.g. slot
  // 3 is "Face D", 11, italic, not bold.
  for (int n = 0; n < 6; ++n) SheetFonts[n] = Font(faces[n], 8 + n, n % 2 == 0, n % 3 == 0, n == 5);
  SheetFonts[6] = Font("Toolbar Face", 9, false, false, false);
  SheetFonts[7] = Font("Manager Face", 10, true, false, false);
  EditorFont = Font("Editor Face", 12, false, true, true);
  s.DialogFontText = "Dialog Face,11,B";
  s.ToolbarCaptions = false;
  // heading, misc
  s.HeadingName = "Site heading";
  s.WebSiteAccess = false;
  // PDF page
  s.PDFMetric = true;
  s.PDFPen = 4;
  s.PDFTM = 1.25f;
  s.PDFBM = 2.5f;
  s.PDFLM = 0.75f;
  s.PDFRM = 3.0f;
  s.PDFHLM = 0.1f;
  s.PDFHRM = 0.2f;
  // preferences
  s.CalcVATRate = ".175";
  s.ShowPrjMgrButtons = false;
  ProjectInfo.SummaryNotes = !ProjectInfo.SummaryNotes;
  s.ApplyCloses = true;
  s.EditFollows = false;
  s.UseEnterEsc = true;
  s.MakeBackups = false;
  s.FullPath = false;
  s.ExitPrompt = false;
  s.MultSectDesc = "lengths of";
  // The starting index is 1, so 0 must come from the file.
  s.DefStlGrade = 0;
  s.HistorySetting = 7;
  s.AutoSaveMinutes = 15;
  s.Advance = true;
  s.InvertBMDiag = true;
  s.TileCount = 12;
  s.PrjMgrDockWidth = 180;
  s.PrjMgrExpand = true;
  s.SteelSecs = "ABCUJ";
  s.ShowStartupDlg = false;
  s.ShowNewPrjDlg = false;
  s.DefMasonry = "15000_6.50_100";
  s.Reload = false;
  ProjectInfo.LoadEntry = leTotal;
  // window
  s.Maximized = false;
  s.MainRect = TRect::FromBounds(10, 20, 900, 700);
  s.SheetLineSpacePC = 150;
  s.SheetBlankLinePC = 60;
  s.RTFMetric = true;
  s.RTFBlankLine = 0.125;
  s.RTFPrintWidth = 16.5;
  TWindowPlaces& p = s.Places;
  // Each listed field takes the next number: BeamEditHeight 301, BeamEditLeft 302, on to
  // LibraryHeight, the 35th, at 335. Because no two fields share a value, a field saved under
  // another's key fails the Places comparison.
  int v = 301;
  for (int* f : {&p.BeamEditHeight, &p.BeamEditLeft, &p.BeamEditTop, &p.BeamEditLoadSplitter, &p.StanchionEditHeight,
                 &p.StanchionEditLeft, &p.StanchionEditTop, &p.PostEditLeft, &p.PostEditTop, &p.PostEditHeight,
                 &p.StlChkLeft, &p.StlChkTop, &p.StlChkHeight, &p.EditorLeft, &p.EditorTop, &p.EditorWidth,
                 &p.EditorHeight, &p.LoadDiagLeft, &p.LoadDiagTop, &p.LoadDiagWidth, &p.LoadDiagHeight,
                 &p.BMSFDiagLeft, &p.BMSFDiagTop, &p.BMSFDiagWidth, &p.BMSFDiagHeight, &p.CalcLeft,
                 &p.ScriptEditorLeft, &p.ScriptEditorTop, &p.ScriptEditorOutputHeight, &p.ScriptEditorLeftPanelWidth,
                 &p.StlDataViewerLeft, &p.StlDataViewerTop, &p.StlDataViewerWidth, &p.StlDataViewerHeight,
                 &p.LibraryHeight})
    *f = v++;
  // Replaces the 305 the loop gave; CalcTop, CalcHeight, CalcDP and the script editor's width and
  // height are not in the loop and get their own values here.
  p.StanchionEditHeight = 360;
  p.CalcTop = 40;
  p.CalcHeight = 300;
  p.CalcDP = 4;
  p.ScriptEditorWidth = 900;
  p.ScriptEditorHeight = 700;
  // History paths hold ";", "=", braces, both slash styles and UTF-8 letters.
  HistoryList = {"C:\\jobs\\a;1.txv", "/jobs/b=2.txv", "/jobs/{c}.txv", "/jobs/\xC3\xA9t\xC3\xA9.txv"};
}

// A by-value copy of every global the settings keep, so the values set before saving can be
// compared after ResetAllSettingVariables has replaced them.
struct Snapshot {
  TAppSettings s;
  std::array<TFontSpec, SheetFontSlots> fonts;
  TFontSpec editor;
  std::array<TColor, TabColourCount> tabs;
  TColor nc, nct;
  int nd;
  std::array<std::string, StdLoadDescCount> loads;
  bool summary;
  TLoadEntry entry;
  std::vector<std::string> history;
  // Aggregate initialisation follows the field order, so a new field needs its value in the
  // matching place here.
  static Snapshot Take() {
    return {S(), SheetFonts, EditorFont, TabColours, NoticeColour, NoticeColourTo, NoticeDuration, StdLoadDescs,
            ProjectInfo.SummaryNotes, ProjectInfo.LoadEntry, HistoryList};
  }
};

// With colours false, the window, tab and notice colours, TabsUseTheme, ColourPicker and Theme are
// not compared; the one-file test passes false.
void ExpectSame(const Snapshot& a, const Snapshot& b, bool colours) {
  const TAppSettings& x = a.s;
  const TAppSettings& y = b.s;
  EXPECT_EQ(x.UserInitials, y.UserInitials);
  EXPECT_EQ(x.UserStatus, y.UserStatus);
  EXPECT_EQ(x.QAINIFile, y.QAINIFile);
  // The screen set is compared whole with ==, while the printer set is compared field by field.
  EXPECT_TRUE(x.ScreenChart == y.ScreenChart);
  // The printer set's own fields (LineWidth, the last two colours) are not in these keys.
  EXPECT_EQ(std::vector<TColor>(x.PDFChart.Colours.begin(), x.PDFChart.Colours.begin() + 5),
            std::vector<TColor>(y.PDFChart.Colours.begin(), y.PDFChart.Colours.begin() + 5));
  EXPECT_EQ(x.PDFChart.SFLineWidth, y.PDFChart.SFLineWidth);
  EXPECT_EQ(x.PDFChart.BMLineWidth, y.PDFChart.BMLineWidth);
  EXPECT_EQ(FontToText(x.PDFChart.HeadingFont), FontToText(y.PDFChart.HeadingFont));
  EXPECT_EQ(FontToText(x.PDFChart.LegendFont), FontToText(y.PDFChart.LegendFont));
  EXPECT_EQ(x.PDFChart.WidthMM, y.PDFChart.WidthMM);
  EXPECT_EQ(x.PDFChart.HeightMM, y.PDFChart.HeightMM);
  EXPECT_EQ(x.PDFChart.Border, y.PDFChart.Border);
  EXPECT_EQ(x.PDFChart.Tile, y.PDFChart.Tile);
  if (colours) {
    EXPECT_EQ(x.WindowColours, y.WindowColours);
    EXPECT_EQ(std::vector<TColor>(a.tabs.begin(), a.tabs.begin() + 5), std::vector<TColor>(b.tabs.begin(), b.tabs.begin() + 5));
    EXPECT_EQ(x.TabsUseTheme, y.TabsUseTheme);
    EXPECT_EQ(x.ColourPicker, y.ColourPicker);
    EXPECT_EQ(a.nc, b.nc);
    EXPECT_EQ(a.nct, b.nct);
    EXPECT_EQ(a.nd, b.nd);
    EXPECT_EQ(x.Theme, y.Theme);
  }
  EXPECT_EQ(a.loads, b.loads);
  EXPECT_EQ(x.PrjFieldCaptions, y.PrjFieldCaptions);
  EXPECT_EQ(x.DocTitles, y.DocTitles);
  EXPECT_EQ(x.DocFiles, y.DocFiles);
  EXPECT_EQ(x.StlGradeNamePref, y.StlGradeNamePref);
  EXPECT_EQ(x.TimWidths, y.TimWidths);
  EXPECT_EQ(x.TimDepths, y.TimDepths);
  EXPECT_EQ(x.TimPostWidths, y.TimPostWidths);
  EXPECT_EQ(x.TimPostDepths, y.TimPostDepths);
  // All eight sheet-font slots, the toolbar font (6) and the project-manager font (7) included.
  for (int n = 0; n < 8; ++n) EXPECT_EQ(FontToText(a.fonts[n]), FontToText(b.fonts[n])) << "font " << n;
  EXPECT_EQ(FontToText(a.editor), FontToText(b.editor));
  EXPECT_EQ(x.DialogFontText, y.DialogFontText);
  EXPECT_EQ(x.ToolbarCaptions, y.ToolbarCaptions);
  EXPECT_EQ(x.HeadingName, y.HeadingName);
  EXPECT_EQ(x.WebSiteAccess, y.WebSiteAccess);
  EXPECT_EQ(x.PDFMetric, y.PDFMetric);
  EXPECT_EQ(x.PDFPen, y.PDFPen);
  // Pointers to members let one loop check all six margins with float tolerance.
  for (float TAppSettings::*m : {&TAppSettings::PDFTM, &TAppSettings::PDFBM, &TAppSettings::PDFLM, &TAppSettings::PDFRM,
                                 &TAppSettings::PDFHLM, &TAppSettings::PDFHRM})
    EXPECT_FLOAT_EQ(x.*m, y.*m);
  EXPECT_EQ(x.CalcVATRate, y.CalcVATRate);
  EXPECT_EQ(x.ShowPrjMgrButtons, y.ShowPrjMgrButtons);
  EXPECT_EQ(a.summary, b.summary);
  EXPECT_EQ(x.ApplyCloses, y.ApplyCloses);
  EXPECT_EQ(x.EditFollows, y.EditFollows);
  EXPECT_EQ(x.UseEnterEsc, y.UseEnterEsc);
  EXPECT_EQ(x.MakeBackups, y.MakeBackups);
  EXPECT_EQ(x.FullPath, y.FullPath);
  EXPECT_EQ(x.ExitPrompt, y.ExitPrompt);
  EXPECT_EQ(x.MultSectDesc, y.MultSectDesc);
  EXPECT_EQ(x.DefStlGrade, y.DefStlGrade);
  EXPECT_EQ(x.HistorySetting, y.HistorySetting);
  EXPECT_EQ(x.AutoSaveMinutes, y.AutoSaveMinutes);
  EXPECT_EQ(x.Advance, y.Advance);
  EXPECT_EQ(x.InvertBMDiag, y.InvertBMDiag);
  EXPECT_EQ(x.TileCount, y.TileCount);
  EXPECT_EQ(x.PrjMgrDockWidth, y.PrjMgrDockWidth);
  EXPECT_EQ(x.PrjMgrExpand, y.PrjMgrExpand);
  EXPECT_EQ(x.SteelSecs, y.SteelSecs);
  EXPECT_EQ(x.ShowStartupDlg, y.ShowStartupDlg);
  EXPECT_EQ(x.ShowNewPrjDlg, y.ShowNewPrjDlg);
  EXPECT_EQ(x.DefMasonry, y.DefMasonry);
  EXPECT_EQ(x.Reload, y.Reload);
  EXPECT_EQ(a.entry, b.entry);
  EXPECT_EQ(x.Maximized, y.Maximized);
  EXPECT_EQ(x.MainRect, y.MainRect);
  EXPECT_EQ(x.SheetLineSpacePC, y.SheetLineSpacePC);
  EXPECT_EQ(x.SheetBlankLinePC, y.SheetBlankLinePC);
  EXPECT_EQ(x.RTFMetric, y.RTFMetric);
  EXPECT_DOUBLE_EQ(x.RTFBlankLine, y.RTFBlankLine);
  EXPECT_DOUBLE_EQ(x.RTFPrintWidth, y.RTFPrintWidth);
  EXPECT_TRUE(x.Places == y.Places);
  EXPECT_EQ(a.history, b.history);
}

}  // namespace

// Separate master and per-user files, with every group compared, colours included.
TEST_F(SettingsRoundTrip, EveryKeySurvivesASaveAndAFreshReadWithTwoFiles) {
  const std::string master = Path("m.ini");
  const std::string user = Path("u.ini");
  SetEverything();
  const Snapshot before = Snapshot::Take();
  // A failed save would make the read below see only starting values, so the test stops here.
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  // Returning every variable to its starting value means anything matching `before` afterwards
  // must have come from the files.
  ResetAllSettingVariables();
  ConfigReadFiles(master, user);
  ExpectSame(before, Snapshot::Take(), true);
}

// One file serves as master and per-user file, and the colour groups are left out of the
// comparison.
TEST_F(SettingsRoundTrip, EveryKeySurvivesASaveAndAFreshReadWithOneFile) {
  const std::string p = Path("one.ini");
  SetEverything();
  const Snapshot before = Snapshot::Take();
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  ResetAllSettingVariables();
  ConfigReadFiles(p, p);
  ExpectSame(before, Snapshot::Take(), false);
}

// Texts are stored in Windows-1252: "£" is the one byte A3, "€" the byte 80.
TEST_F(SettingsRoundTrip, TextsAreStoredInWindows1252) {
  const std::string p = Path("cp.ini");
  // The UTF-8 bytes of three letters; the check below expects one Windows-1252 byte for each under
  // the "Project Field 1" key.
  S().PrjFieldCaptions[0] = "\xC2\xA3 \xE2\x82\xAC \xC3\xA9";
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  EXPECT_NE(FileBytes(p).find("Project Field 1=\xA3 \x80 \xE9"), std::string::npos);
}

// A value ending in a backslash, or starting with "=", ";" or "[", is read back as written.
TEST_F(SettingsRoundTrip, AwkwardTextsSurvive) {
  const std::string p = Path("awk.ini");
  // Each value starts or ends with a character that has a meaning in an ini line.
  const std::array<std::string, 4> values = {kHardEnd, "=lead", ";lead", "[not a section]"};
  S().PrjFieldCaptions = values;
  ASSERT_TRUE(ConfigSaveFiles(p, p));
  ResetAllSettingVariables();
  ConfigReadFiles(p, p);
  EXPECT_EQ(S().PrjFieldCaptions, values);
}

// Floats are written in file form whatever the user's number format: "." as decimal
// separator, no thousands separator, at most 5 decimals, no trailing zeros.
TEST_F(SettingsRoundTrip, FloatsAreWrittenInFileForm) {
  // Another separator pair is in effect while saving; it is restored before the ASSERT so a failed
  // save cannot leave later tests with a changed format.
  SetUserNumberFormat(',', '.');
  const std::string p = Path("fl.ini");
  S().RTFBlankLine = 0.05;
  S().RTFPrintWidth = 1234.5;
  S().PDFTM = 1.2f;  // 1.2000000476... as a double: 5 decimals give "1.20000", then "1.2"
  S().PDFBM = 2.0f;
  S().PDFLM = 0.0f;
  S().PDFRM = 1.0f / 3.0f;
  const bool ok = ConfigSaveFiles(p, p);
  SetUserNumberFormat('.', ',');
  ASSERT_TRUE(ok);
  // Reads the stored text straight from the file, not through the settings read, so the test sees
  // the exact written form.
  TFamilyIniFile f(p);
  EXPECT_EQ(f.ReadString(ProductSection, "RTFBlankLine", ""), "0.05");
  EXPECT_EQ(f.ReadString(ProductSection, "RTFPrintWidth", ""), "1234.5");
  EXPECT_EQ(f.ReadString(ProductSection, "PDFTM", ""), "1.2");
  EXPECT_EQ(f.ReadString(ProductSection, "PDFBM", ""), "2");
  EXPECT_EQ(f.ReadString(ProductSection, "PDFLM", ""), "0");
  // One third rounded to five decimals; RTFPrintWidth above shows that no thousands separator is
  // written (1234.5).
  EXPECT_EQ(f.ReadString(ProductSection, "PDFRM", ""), "0.33333");
}
