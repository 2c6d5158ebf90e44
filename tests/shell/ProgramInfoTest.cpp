// The program information report's lines from a given set of facts: their order and
// markup, the timber line for the built-in table in any letter case, the install log only
// when one is known, where the settings-file paths are kept, and every font set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/ProgramInfo.h"

namespace {

// Builds one font entry for the report. Bold and italic default to false, so a plain font needs
// only its name and size.
TFontSpec Font(const std::string& name, int size, bool bold = false, bool italic = false) {
  TFontSpec f;
  f.name = name;
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  return f;
}

// Gives every field a distinct value so each expected line in the tests below can be traced to one
// field. The printer, PDF and RTF sets are copies of the screen set that differ only in their
// first font, so the line under each set's heading shows which set was printed.
TProgramInfo SampleInfo() {
  TProgramInfo i;
  i.ProductName = "Torvex 7";
  i.Date = "14 December 2026";
  i.Time = "4:05 pm";
  i.ComputerName = "DRAWING-3";
  i.OperatingSystem = "Debian 13";
  i.ScreenWidth = 1920;
  i.ScreenHeight = 1080;
  i.PixelsPerInch = 96;
  i.Initials = "JRB";
  i.ProgramFile = "/opt/torvex/torvex";
  i.HelpFile = "/opt/torvex/help";
  i.SteelDataFile = "/opt/torvex/UKSteel.dta";
  i.SectionCount = 412;
  // The upper-case setting is the baseline case; TimberLineNamesTheBuiltInTableOrTheFile changes
  // only this field to check the other spellings and a file path.
  i.TimberData = "DEFAULT";
  i.SpeciesCount = 23;
  i.StdNotesFile = "/home/j/StdNotes.txkm";
  i.ProjectFolder = "/home/j/Projects/";
  i.TextFolder = "/home/j/Texts/";
  i.PDFFolder = "/home/j/PDF/";
  i.ScriptImportFolder = "/usr/share/older/Scripts";
  i.ScriptExportFolder = "/home/j/Scripts";
  i.HandledScriptsFile = "/home/j/StdNotes.txkm.HandledScripts.txt";
  i.MasterIniFile = "/usr/share/older/Torvex_Apps.ini";
  i.MasterIniKey = "TorvexFamily";
  i.UserIniFile = "/home/j/.local/share/older/Torvex_Apps.ini";
  i.UserIniKey = "";
  i.MasterRegistryFile = "/etc/xdg/Torvex/registry.ini";
  i.UserRegistryFile = "/home/j/.config/Torvex/registry.ini";
  // The order matters: FontSetsAndThemeCloseTheReport expects these six under the names Normal,
  // Notes, Emphasis, Section name, Subhead and Code ref. For example, the second entry, 9pt
  // italic, must come out as "Notes:<!>9pt Arial italic".
  i.ScreenFonts = {Font("Arial", 10), Font("Arial", 9, false, true), Font("Arial", 10, true),
                   Font("Arial", 11, true), Font("Arial", 10, true, true), Font("Arial", 8)};
  i.PrinterFonts = i.ScreenFonts;
  i.PDFFonts = i.ScreenFonts;
  i.RTFFonts = i.ScreenFonts;
  // The copies are changed only after they are taken, so each set differs from the screen fonts in
  // its Normal font alone.
  i.PrinterFonts[0] = Font("Times", 11);
  i.PDFFonts[0] = Font("Helvetica", 10);
  i.RTFFonts[0] = Font("Courier", 10);
  i.ToolbarFont = Font("Roboto", 8);
  i.PrjMgrFont = Font("Roboto", 9);
  i.DialogFont = Font("Tahoma", 8);
  i.PrinterName = "Office Laser";
  i.ThemeName = "Sapphire";
  return i;
}

// Returns lines.size() when the line is absent, because std::find yields end. Callers must compare
// the result with size before indexing; EXPECT_LT against size is also how presence is tested.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

}  // namespace

// The head of the report, line by line, as a user reads it.
TEST(ProgramInfo, HeadLinesNameTheProgramTheComputerAndTheFiles) {
  const std::vector<std::string> l = ProgramInfoLines(SampleInfo());
  // These are the report's first lines, including its blank lines and "<!>" markup. They are
  // compared exactly, so any change in order or spacing near the top shows up here.
  const std::vector<std::string> head = {
      "<h>Torvex 7 program information",
      "",
      "",
      "Information compiled 14 December 2026 4:05 pm",
      "",
      "Computer name: DRAWING-3  OS: Debian 13  Screen resolution: 1920x1080 96dpi",
      "",
      "Current user initials JRB",
      "",
      "Files used by this program:",
      "!-25,26",
      "<!>Program file:<!>/opt/torvex/torvex",
      "<!>Help folder:<!>/opt/torvex/help",
      "<!>Steel section data file:<!>/opt/torvex/UKSteel.dta: 412 sections",
      "<!>Timber data file:<!> Program internal default data: 23 species",
      "<!>Standard notes file:<!>/home/j/StdNotes.txkm",
      "",
      "<!>Current project folder:<!>/home/j/Projects/",
      "",
      "<!>Current text file folder:<!>/home/j/Texts/",
      "",
      "<!>Current PDF file folder:<!>/home/j/PDF/",
      "",
      "<!>Script import folder:<!>/usr/share/older/Scripts",
      "<!>Script export folder:<!>/home/j/Scripts",
      "<!>Processed script list:<!>/home/j/StdNotes.txkm.HandledScripts.txt",
      "",
      "<!>Program settings<!>(INI) file(s):",
      "",
      "<!>  Shared settings:<!>/usr/share/older/Torvex_Apps.ini",
      "<!><!> (location kept as AppsMasterINIFile under [Software\\TorvexFamily] in /etc/xdg/Torvex/registry.ini)",
      "<!>  Current user settings:<!>/home/j/.local/share/older/Torvex_Apps.ini",
      "<!><!> (default location: no value AppsINIFile in /home/j/.config/Torvex/registry.ini)",
      "",
  };
  // Asserting first stops the loop from reading past a report shorter than the expected head.
  ASSERT_GE(l.size(), head.size());
  // The message numbers lines from one, matching how a user counts them.
  for (std::size_t n = 0; n < head.size(); ++n) EXPECT_EQ(l[n], head[n]) << "line " << n + 1;
}

// The timber line: the built-in table reads the same whatever the setting's letter case or
// when the setting is empty; a file is named as it is.
TEST(ProgramInfo, TimberLineNamesTheBuiltInTableOrTheFile) {
  const struct {
    const char* setting;
    const char* line;
  } cases[] = {
      {"DEFAULT", "<!>Timber data file:<!> Program internal default data: 23 species"},
      {"default", "<!>Timber data file:<!> Program internal default data: 23 species"},
      {"Default", "<!>Timber data file:<!> Program internal default data: 23 species"},
      {"", "<!>Timber data file:<!> Program internal default data: 23 species"},
      {"/data/Timber.tdt", "<!>Timber data file:<!>/data/Timber.tdt: 23 species"},
  };
  // Each case starts from a fresh sample, so only the timber setting differs between runs.
  for (const auto& c : cases) {
    TProgramInfo info = SampleInfo();
    info.TimberData = c.setting;
    const auto l = ProgramInfoLines(info);
    // IndexOf returns size when the line is missing, so EXPECT_LT means the exact line appears
    // somewhere in the report.
    EXPECT_LT(IndexOf(l, c.line), l.size()) << "setting \"" << c.setting << "\"";
  }
}

// The install log comes after the notes file with a blank line before it, only when known.
TEST(ProgramInfo, InstallLogOnlyWhenKnown) {
  TProgramInfo info = SampleInfo();
  auto l = ProgramInfoLines(info);
  // SampleInfo leaves InstallLog unset, so no line may mention an install log.
  for (const auto& line : l) EXPECT_EQ(line.find("install log"), std::string::npos) << line;

  info.InstallLog = "/tmp/setup.log";
  l = ProgramInfoLines(info);
  // If the notes line is missing, notes equals size. The assertion below then fails, because notes
  // + 3 is not below size, before any line is indexed.
  const std::size_t notes = IndexOf(l, "<!>Standard notes file:<!>/home/j/StdNotes.txkm");
  // This single check covers the three lines after the notes line: the blank line, the log line
  // and the trailing blank.
  ASSERT_LT(notes + 3, l.size());
  EXPECT_EQ(l[notes + 1], "");
  EXPECT_EQ(l[notes + 2], "<!>Last install log file:<!>/tmp/setup.log");
  EXPECT_EQ(l[notes + 3], "");
}

// The fonts: the six screen fonts under their names, the interface fonts, then each of the
// printer, PDF and RTF sets under its heading, the heading fonts and the theme last.
TEST(ProgramInfo, FontSetsAndThemeCloseTheReport) {
  TProgramInfo info = SampleInfo();
  // There are four heading levels. The test expects them numbered 1 to 4, with the first level on
  // the same line as the "Heading fonts:" label.
  info.HeadingFonts = {Font("Arial", 14, true), Font("Arial", 12, true), Font("Arial", 10), Font("Arial", 8)};
  const auto l = ProgramInfoLines(info);
  // Every later screen-font check is made relative to this index, so it must be found first.
  const std::size_t screen = IndexOf(l, "<!>Screen fonts:  Normal:<!>10pt Arial ");
  ASSERT_LT(screen, l.size());
  const std::vector<std::string> fonts = {
      "<!>Screen fonts:  Normal:<!>10pt Arial ",
      "<!>Notes:<!>9pt Arial italic",
      "<!>Emphasis:<!>10pt Arial bold",
      "<!>Section name:<!>11pt Arial bold",
      "<!>Subhead:<!>10pt Arial bold+italic",
      "<!>Code ref:<!>8pt Arial ",
      "<!>Toolbar captions:<!>8pt Roboto ",
      "<!>Project Manager:<!>9pt Roboto ",
      "<!>Dialogs:<!>8pt Tahoma ",
      "",
      "Printer fonts for current printer (Office Laser):",
      "<!>Normal:<!>11pt Times ",
  };
  // Checks twelve consecutive lines: the six screen fonts, the three interface fonts, a blank,
  // then the printer heading and its Normal font of 11pt Times.
  for (std::size_t n = 0; n < fonts.size(); ++n) EXPECT_EQ(l[screen + n], fonts[n]) << "font line " << n + 1;
  EXPECT_EQ(l[IndexOf(l, "Fonts for internally generated PDF files:") + 1], "<!>Normal:<!>10pt Helvetica ");
  EXPECT_EQ(l[IndexOf(l, "Fonts for RTF copy option:") + 1], "<!>Normal:<!>10pt Courier ");
  // The first heading font shares a line with its label, so lines two to four follow at offsets
  // one to three.
  const std::size_t headings = IndexOf(l, "Heading fonts:<!>1:<!>14pt Arial bold");
  ASSERT_LT(headings + 5, l.size());
  EXPECT_EQ(l[headings + 1], "<!>2:<!>12pt Arial bold");
  EXPECT_EQ(l[headings + 2], "<!>3:<!>10pt Arial ");
  EXPECT_EQ(l[headings + 3], "<!>4:<!>8pt Arial ");
  EXPECT_EQ(l[headings + 4], "Current visual theme: Sapphire");
  EXPECT_EQ(l[headings + 5], "");
  // headings + 6 equals size only if the blank line after the theme is the report's last line.
  EXPECT_EQ(headings + 6, l.size());
}
