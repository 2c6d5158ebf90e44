#pragma once
// The lines of the program information report (Configuration, "Information"), in sheet
// markup, from the facts the main window gathers: the computer, the files and folders the
// program uses, the settings files and every font set. Plain data in, lines out, so that the
// report reads the same whatever window shows it.
#include <array>
#include <string>
#include <vector>

#include "core/fonts/FontInfo.h"

struct TProgramInfo {
  std::string ProductName;  // "Torvex 7"
  std::string Date, Time;   // when the report was compiled
  std::string ComputerName, OperatingSystem;
  int ScreenWidth = 0, ScreenHeight = 0, PixelsPerInch = 0;
  std::string Initials;
  // Files used.
  std::string ProgramFile, HelpFile;  // the program, the folder of help pages
  std::string SteelDataFile;
  int SectionCount = 0;
  std::string TimberData;  // the setting: "DEFAULT" (any case) or "" for the built-in table
  int SpeciesCount = 0;
  std::string StdNotesFile;
  std::string InstallLog;  // "" when no install log is known
  // Folders.
  std::string ProjectFolder, TextFolder, PDFFolder;
  std::string ScriptImportFolder, ScriptExportFolder, HandledScriptsFile;
  // Settings files and where their paths are kept: the file of the registry stand-in that
  // may name each path, and the key in which it did ("" when the default place is used).
  std::string MasterIniFile, MasterIniKey, MasterRegistryFile;
  std::string UserIniFile, UserIniKey, UserRegistryFile;
  // Fonts: the six sheet fonts of the screen, printer, PDF and RTF sets (Normal, Notes,
  // Emphasis, Section name, Subhead, Code ref), the interface fonts and the page heading's.
  std::array<TFontSpec, 6> ScreenFonts{}, PrinterFonts{}, PDFFonts{}, RTFFonts{};
  TFontSpec ToolbarFont, PrjMgrFont, DialogFont;
  std::string PrinterName;
  std::vector<TFontSpec> HeadingFonts;  // up to four; none when no heading template is loaded
  std::string ThemeName;
};

// The report's lines, in order: the title and date, the computer, the user, the files, the
// folders, the settings files, the fonts and the theme.
std::vector<std::string> ProgramInfoLines(const TProgramInfo& info);
