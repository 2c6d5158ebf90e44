#pragma once
// The program's settings that have no home in the core: values of the shell itself (window
// places, preferences, folders, history settings) and the values kept here on behalf of later
// parts of the program (diagram options, window colours, sheet spacing, steel and timber
// choices). Those parts copy their values in and out through settings clients
// (SettingsClients.h). Values owned by the core (notice timing and colours, tab colours, the
// screen fonts, the standard load descriptions, the project options) are read and written
// in place.
#include <array>
#include <string>

#include "core/colours/Colours.h"
#include "core/files/Folders.h"
#include "core/fonts/FontInfo.h"
#include "core/model/Rect.h"

// The diagram options kept in the settings for one output (screen or PDF).
struct TChartSettings {
  // TotFillColour, DLHatchColour, LLHatchColour, SFLineColour, BMLineColour, LoadBackColour,
  // BMSFBackColour.
  std::array<TColor, 7> Colours{};
  TFontSpec HeadingFont;
  TFontSpec LegendFont;
  int SFLineWidth = 1;
  int BMLineWidth = 1;
  int LineWidth = 0;
  bool Tile = false;
  bool Border = false;
  int WidthMM = 0;
  int HeightMM = 0;
  friend bool operator==(const TChartSettings&, const TChartSettings&) = default;
};

// The initial screen and PDF diagram options.
TChartSettings InitialScreenChartSettings();
TChartSettings InitialPDFChartSettings();

// Where the dialogs and tool windows were last placed.
struct TWindowPlaces {
  int BeamEditHeight = 403, BeamEditLeft = 200, BeamEditTop = 100, BeamEditLoadSplitter = 200;
  int StanchionEditHeight = 400, StanchionEditLeft = 200, StanchionEditTop = 200;
  int PostEditLeft = 150, PostEditTop = 150, PostEditHeight = 350;
  int StlChkLeft = 80, StlChkTop = 70, StlChkHeight = 400;
  int EditorLeft = 50, EditorTop = 50, EditorWidth = 500, EditorHeight = 400;
  int LoadDiagLeft = 100, LoadDiagTop = 100, LoadDiagWidth = 600, LoadDiagHeight = 450;
  int BMSFDiagLeft = 150, BMSFDiagTop = 150, BMSFDiagWidth = 600, BMSFDiagHeight = 150;
  int CalcLeft = 150, CalcTop = 50, CalcHeight = 330, CalcDP = 2;
  int ScriptEditorLeft = 100, ScriptEditorTop = 100, ScriptEditorWidth = 800, ScriptEditorHeight = 600;
  int ScriptEditorOutputHeight = 150, ScriptEditorLeftPanelWidth = 150;
  int StlDataViewerLeft = 0, StlDataViewerTop = 0, StlDataViewerWidth = 750, StlDataViewerHeight = 400;
  int LibraryHeight = 500;
  friend bool operator==(const TWindowPlaces&, const TWindowPlaces&) = default;
};

// The screen the main window is shown on (the shell fills it before the settings are read).
struct TScreenInfo {
  int Width = 1024;
  int Height = 768;
  TRect WorkArea = TRect{0, 0, 1024, 728};
};

struct TAppSettings {
  // ---- key data ----
  int StartCount = 0;             // "Times used" after this start
  std::string UserInitials;       // "Initials"
  int UserStatus = 2;             // "User status": 0 only user, 1 usual user, 2 one of several
  bool UpdateStdNotes = false;    // "UpdateStdNotes": refresh the notes library at start-up
  bool FileTypesDue = false;      // the project file types are due to be registered
  bool QAINIFile = false;         // "QAINIFile"
  std::string SetupLog;           // "SetupLog"
  std::string StartupFile;        // one-shot start-up project file

  // ---- diagram options ----
  TChartSettings ScreenChart = InitialScreenChartSettings();
  TChartSettings PDFChart = InitialPDFChartSettings();

  // ---- colours (per-user file only) ----
  std::array<TColor, 14> WindowColours{};  // entries 1..14 of the sheet window colours
  bool TabsUseTheme = false;
  int ColourPicker = 0;
  std::string Theme = "Sapphire";  // caption of the visual theme

  // ---- data labels ----
  std::array<std::string, 4> PrjFieldCaptions = {"Site address", "Job", "Client", "Job number"};
  std::array<std::string, 20> DocTitles{};  // user documents 1..20
  std::array<std::string, 20> DocFiles{};
  std::string TimWidths, TimDepths, TimPostWidths, TimPostDepths;

  // ---- files ----
  std::string DefaultSteelDataFile;  // program folder + "/TX7Steel.dta"
  std::string SteelDataFile;
  std::string DefaultTimberData = "DEFAULT";
  std::string TimberData;            // "DEFAULT" for the built-in table
  std::string HelpFileDefault;       // program folder + "/help", the folder of help pages
  std::string HelpFile;
  std::string StdNotesFile;
  std::string SiblingNotesFile;

  // ---- folders ----
  std::string PrjDir;                // ends with a separator when made here
  std::string PrjExtn = "prj;txv";  // ";"-separated, the first is the default
  std::string OpenMask;
  std::string PDFDir;
  std::string SiblingPrjDir;
  std::string TextDir;
  std::string ScriptDir;

  // ---- fonts (the screen fonts are core/fonts) ----
  TFontSpec PrjMgrFont;
  std::string DialogFontText;        // "" keeps the platform's dialog font
  bool ToolbarRelayout = false;      // the toolbar font was raised to 8 pt
  bool ToolbarCaptions = true;

  // ---- heading and printer ----
  std::string HeadingName = "Default";
  std::string PrinterName;           // the printer chosen at start-up

  // ---- history ----
  bool Reload = true;
  std::string ReloadFile;
  int HistorySetting = 9;            // "History"
  std::string CurrentProjectFile;    // set by the main window

  // ---- misc ----
  std::string WebSite;
  std::string WebSiteCaption;
  bool WebSiteAccess = true;
  bool PDFMergeEnabled = false;

  // ---- PDF page ----
  bool PDFMetric = false;
  int PDFPen = 2;
  float PDFTM = 0.5f, PDFBM = 0.5f, PDFLM = 0.5f, PDFRM = 0.5f, PDFHLM = 0.5f, PDFHRM = 0.5f;

  // ---- preferences ----
  std::string CalcVATRate = ".20";
  bool ShowPrjMgrButtons = true;
  bool ApplyCloses = false;
  bool EditFollows = true;
  bool UseEnterEsc = false;
  bool MakeBackups = true;
  bool FullPath = true;
  bool ExitPrompt = true;
  std::string MultSectDesc = "No";
  int StlGradeNamePref = 0;
  int DefStlGrade = 1;               // 0 S275, 1 S355
  int AutoSaveMinutes = 0;
  double AutoSaveDays = 0.0;
  bool Advance = false;
  bool InvertBMDiag = false;
  int TileCount = 36;
  int PrjMgrDockWidth = 140;
  bool PrjMgrExpand = false;
  std::string SteelSecs;
  bool ShowStartupDlg = true;
  bool ShowNewPrjDlg = true;
  std::string DefMasonry = "20000_7.00_000";

  // ---- main window and other windows ----
  TRect MainRect = TRect{0, 0, 1024, 728};
  bool Maximized = true;
  int SheetLineSpacePC = 105;
  int SheetBlankLinePC = 30;
  bool RTFMetric = false;
  double RTFBlankLine = 0.05;
  double RTFPrintWidth = 6.75;
  TWindowPlaces Places;
};

extern TAppSettings AppSettings;
extern TScreenInfo ScreenInfo;

// Back to the starting values (program start, tests); the core values are not touched.
void ResetAppSettings();

inline constexpr const char* ProductSection = SettingsSectionName;  // "Torvex 7"
inline constexpr const char* FamilySection = "TorvexFamily";
inline constexpr const char* SiblingSection = "Polvane";
inline constexpr const char* SecondSiblingSection = "Kelmar 5";
inline constexpr const char* OldProductSection = "Torvex 4";
inline constexpr const char* UsersSection = "Users";
inline constexpr int MaxHistory = 9;
inline constexpr const char* DefaultMasonryText = "20000_7.00_000";
