/*
 * Builds the lines of the program information page from a TProgramInfo. Columns within a line are
 * separated by "<!>", and the first line carries "<h>". A helper writes each six-font block with
 * its labels, and another writes the note on where a settings file's path came from. The function
 * fills only what is set, such as the install log row and the heading fonts.
 */
#include "shell/ProgramInfo.h"

#include <cctype>

namespace {

bool IsDefaultTimber(const std::string& setting) {
  // An empty setting or "default" in any case means the internal data, so "Default" gives true.
  if (setting.empty()) return true;
  std::string upper;
  for (char c : setting) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == "DEFAULT";
}

// "<!>Label:<!>10pt Arial " for each of the six fonts of a set, the first label given.
void AddFontSet(std::vector<std::string>& out, const std::string& firstLabel, const std::array<TFontSpec, 6>& set) {
  // labels[0] is never printed; the first row uses firstLabel, and the six labels match the fixed
  // size of the set.
  static const char* const labels[] = {"Normal:", "Notes:", "Emphasis:", "Section name:", "Subhead:", "Code ref:"};
  for (std::size_t i = 0; i < set.size(); ++i)
    out.push_back("<!>" + (i == 0 ? firstLabel : std::string(labels[i])) + "<!>" + FontDescription(set[i]));
}

// Where the path of a settings file is kept: a value in the registry stand-in's file, under
// the key it was found in, or the default place when the value is not set there.
std::string PathNote(const std::string& registryFile, const std::string& key, const char* value) {
  if (key.empty()) return std::string("<!><!> (default location: no value ") + value + " in " + registryFile + ")";
  return std::string("<!><!> (location kept as ") + value + " under [Software\\" + key + "] in " + registryFile + ")";
}

}  // namespace

std::vector<std::string> ProgramInfoLines(const TProgramInfo& info) {
  std::vector<std::string> l;
  l.push_back("<h>" + info.ProductName + " program information");
  // Two blank lines follow the heading.
  l.insert(l.end(), {"", ""});
  l.push_back("Information compiled " + info.Date + " " + info.Time);
  l.push_back("");
  l.push_back("Computer name: " + info.ComputerName + "  OS: " + info.OperatingSystem + "  Screen resolution: " +
              std::to_string(info.ScreenWidth) + "x" + std::to_string(info.ScreenHeight) + " " +
              std::to_string(info.PixelsPerInch) + "dpi");
  l.push_back("");
  l.push_back("Current user initials " + info.Initials);
  l.push_back("");

  l.push_back("Files used by this program:");
  // This line is written as given before the file rows.
  l.push_back("!-25,26");
  l.push_back("<!>Program file:<!>" + info.ProgramFile);
  l.push_back("<!>Help folder:<!>" + info.HelpFile);
  l.push_back("<!>Steel section data file:<!>" + info.SteelDataFile + ": " + std::to_string(info.SectionCount) +
              " sections");
  // The species count is shown whether the data is internal or from a file.
  l.push_back("<!>Timber data file:<!>" +
              (IsDefaultTimber(info.TimberData) ? std::string(" Program internal default data") : info.TimberData) +
              ": " + std::to_string(info.SpeciesCount) + " species");
  l.push_back("<!>Standard notes file:<!>" + info.StdNotesFile);
  // The install log row and its blank line above appear only when a log path is given.
  if (!info.InstallLog.empty()) {
    l.push_back("");
    l.push_back("<!>Last install log file:<!>" + info.InstallLog);
  }
  l.push_back("");

  l.push_back("<!>Current project folder:<!>" + info.ProjectFolder);
  l.push_back("");
  l.push_back("<!>Current text file folder:<!>" + info.TextFolder);
  l.push_back("");
  l.push_back("<!>Current PDF file folder:<!>" + info.PDFFolder);
  l.push_back("");
  l.push_back("<!>Script import folder:<!>" + info.ScriptImportFolder);
  l.push_back("<!>Script export folder:<!>" + info.ScriptExportFolder);
  l.push_back("<!>Processed script list:<!>" + info.HandledScriptsFile);
  l.push_back("");

  l.push_back("<!>Program settings<!>(INI) file(s):");
  l.push_back("");
  l.push_back("<!>  Shared settings:<!>" + info.MasterIniFile);
  l.push_back(PathNote(info.MasterRegistryFile, info.MasterIniKey, "AppsMasterINIFile"));
  l.push_back("<!>  Current user settings:<!>" + info.UserIniFile);
  l.push_back(PathNote(info.UserRegistryFile, info.UserIniKey, "AppsINIFile"));
  l.push_back("");

  // The screen block's first label joins the group heading with "Normal:" in one column.
  AddFontSet(l, "Screen fonts:  Normal:", info.ScreenFonts);
  l.push_back("<!>Toolbar captions:<!>" + FontDescription(info.ToolbarFont));
  l.push_back("<!>Project Manager:<!>" + FontDescription(info.PrjMgrFont));
  l.push_back("<!>Dialogs:<!>" + FontDescription(info.DialogFont));
  l.push_back("");
  l.push_back("Printer fonts for current printer (" + info.PrinterName + "):");
  AddFontSet(l, "Normal:", info.PrinterFonts);
  l.push_back("Fonts for internally generated PDF files:");
  AddFontSet(l, "Normal:", info.PDFFonts);
  l.push_back("Fonts for RTF copy option:");
  AddFontSet(l, "Normal:", info.RTFFonts);
  // With no heading fonts a single line says so; otherwise at most the first four are listed,
  // numbered from 1, with the group label only on the first.
  if (info.HeadingFonts.empty())
    l.push_back("Heading fonts:<!><!>none (no page heading template is loaded)");
  for (std::size_t i = 0; i < info.HeadingFonts.size() && i < 4; ++i)
    l.push_back((i == 0 ? std::string("Heading fonts:") : std::string()) + "<!>" + std::to_string(i + 1) + ":<!>" +
                FontDescription(info.HeadingFonts[i]));
  // The theme line is last, followed by a blank line.
  l.push_back("Current visual theme: " + info.ThemeName);
  l.push_back("");
  return l;
}
