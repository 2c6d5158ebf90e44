/*
 * Reads and saves the program's settings in two family INI files, a master file and a user file,
 * each handled as a pass of readers or writers. A read first collects the settings clients' live
 * values into AppSettings. It then runs the master pass, and the user pass only when the two paths
 * name different files, and finally applies AppSettings back to the clients. A save collects the
 * same way, writes both passes and writes each file back. Each step runs under Guard, so one
 * failing step is reported and the rest still run. The printer choice is deferred until
 * ChooseInstalledPrinter, which asks the print system once per read.
 */
#include "shell/settings/ConfigReadSave.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Clock.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/Admin.h"
#include "core/files/Folders.h"
#include "core/fonts/StandardFonts.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectVersion.h"
#include "core/settings/FamilyIni.h"
#include "core/settings/FamilyIniFile.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "shell/ProjectOptions.h"
#include "shell/ShellFlags.h"
#include "shell/settings/History.h"
#include "core/settings/SettingsClients.h"
#include "shell/settings/SettingsKeyTable.h"
#include "shell/settings/SettingsVars.h"
#include "shell/settings/WindowUnits.h"

namespace {

// The product's section, where most keys are read and written.
const char* const P = ProductSection;
// Set once the start count has been raised. The user pass and any reread in the same run therefore
// do not count again; ResetConfigRunState clears it.
bool g_timesUsedRead = false;

TAppSettings& S() { return AppSettings; }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

bool SamePath(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ec;
  // equivalent compares the files themselves, so two spellings of one file count as the same. An
  // error, or a path that does not exist, gives false unless the strings are equal.
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

bool InitialsKnown() { return !S().UserInitials.empty(); }

// Runs one reader or writer: a failure skips the rest of it and is shown with its prefix.
void Guard(const std::string& prefix, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    WarningDlg(prefix + e.what());
  } catch (...) {
    WarningDlg(prefix + "unknown error");
  }
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // Example: Join("docs", "a.ini") and Join("docs/", "a.ini") both give "docs/a.ini"; an empty
  // folder gives "a.ini".
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// ---------------------------------------------------------------- readers

void ReadKeyData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  if (!g_timesUsedRead) {
    g_timesUsedRead = true;
    // Example: a file holding 4 gives StartCount 5, which is written back at once.
    s.StartCount = ini.ReadInteger(P, "Times used", 0) + 1;
    ini.SaveInteger(P, "Times used", s.StartCount);
  }
  std::string initials = ini.ReadString(P, "User Initials", "");
  // "Initials" overrides "User Initials" when present; the older key only supplies the default.
  initials = ini.ReadString(P, "Initials", initials);
  // A leading '?' marks status 1: the mark is stripped and "User status" is not read. Example:
  // "?AB" gives initials "AB" with status 1.
  if (!initials.empty() && initials[0] == '?') {
    initials.erase(0, 1);
    s.UserStatus = 1;
  } else {
    s.UserStatus = ini.ReadInteger(P, "User status", s.UserStatus);
  }
  s.UserInitials = initials;
  // Written only when no first-use date is found, so an existing one is never replaced.
  if (ini.ReadString(P, "First Used", "").empty()) ini.SaveString(P, "First used", SettingsShortDate());
  s.UpdateStdNotes = ini.ReadBool(P, "UpdateStdNotes", s.UpdateStdNotes);
  // Reset in the file as soon as it is read, so an update request applies to one run only.
  ini.WriteString(P, "UpdateStdNotes", "0");
  // The file types are not registered behind the user's back here: the shell offers the
  // registration when it is due.
  if ((s.StartCount == 2 || s.StartCount % 20 == 0 || s.UpdateStdNotes) && IsAdmin()) s.FileTypesDue = true;
  ReadKeyGroup(ini, TKeyGroup::kgKeyData);
  const auto& itemListEmpty = SettingsHost().ItemListEmpty;
  // The host's test wins when set; otherwise the item list is asked. Dead/Live is taken only into
  // an empty project, so an open project's load entry is not replaced.
  const bool empty = itemListEmpty ? itemListEmpty() : (!ItemList || ItemList->Count() == 0);
  if (empty) {
    const bool deadLive = ini.ReadBool(P, "Dead/Live", ProjectInfo.LoadEntry == leDeadLive);
    ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  }
  // A value already set for the setup log or the startup file is kept. The startup file key is
  // then deleted, so it serves a single start.
  if (s.SetupLog.empty()) s.SetupLog = ini.ReadString(P, "SetupLog", "");
  if (s.StartupFile.empty()) s.StartupFile = ini.ReadString(P, "Startup file", "");
  ini.DeleteKey(P, "Startup file");
}

// The first existing file of the steel data chain; "" when none exists.
std::string SteelFallback() {
  // Candidates in the order they are tried; the first one that exists wins.
  const std::string common = CommonDataFolder();
  const std::string prog = ProgramFolder();
  const std::vector<std::string> chain = {
      S().DefaultSteelDataFile,
      Join(common, "Torvex/TX7Steel.dta"),
      Join(prog, "TX7Steel.dta"),
      Join(common, "Torvex/RirIzeze.vav"),
      Join(prog, "RirIzeze.vav"),
      Join(common, "TorvexFamily/RirIzeze.vav"),
      Join(common, "TorvexFamily/AllSteel.dta"),
      Join(prog, "AllSteel.dta"),
  };
  for (const std::string& f : chain)
    if (FileExists(f)) return f;
  return "";
}

void ReadFileData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  std::string step = "1";
  try {
    const std::string steel = ini.ReadString(P, "Steel data file", "");
    // A named file is taken only when it exists; otherwise the current file name stays.
    if (!steel.empty() && steel != s.SteelDataFile && FileExists(steel)) s.SteelDataFile = steel;
    step = "2";
    // When nothing in the chain exists, the missing name stays and no warning is shown.
    if (s.SteelDataFile.empty() || !FileExists(s.SteelDataFile)) {
      const std::string found = SteelFallback();
      if (!found.empty()) {
        // The splash is asked to close before the warning is shown.
        SendToMain(wmCloseSplash);
        WarningDlg("Steel data file " + s.SteelDataFile + " not found\n" + found + " will be used instead");
        s.SteelDataFile = found;
      }
    }
    step = "4";
    const std::string timber = ini.ReadString(P, "Timber Data", "");
    // "DEFAULT" is accepted without a file check; any other name must exist.
    if (!timber.empty() && timber != s.TimberData && (timber == "DEFAULT" || FileExists(timber))) s.TimberData = timber;
    // An empty or missing timber file falls back to "DEFAULT" with a warning.
    if (s.TimberData.empty() || (s.TimberData != "DEFAULT" && !FileExists(s.TimberData))) {
      WarningDlg("Timber data file " + s.TimberData + " not found\nDefault data will be used");
      s.TimberData = "DEFAULT";
    }
    step = "5";
    s.HelpFile = ini.ReadString(P, "Help file", s.HelpFileDefault);
    // The help is a folder of pages (an older setting may name a file).
    const auto helpThere = [](const std::string& p) { return FileExists(p) || FolderExists(p); };
    if (!helpThere(s.HelpFile) && helpThere(s.HelpFileDefault)) s.HelpFile = s.HelpFileDefault;
    s.StdNotesFile = ini.ReadString(P, "Std Notes", s.StdNotesFile);
    s.SiblingNotesFile = ini.ReadString(SiblingSection, "Std Notes", s.SiblingNotesFile);
    step = "6";
    // Example: initials "AB" give "StdNotes.AB" in the program folder, which is used only when it
    // exists and no named notes file does.
    if (s.StdNotesFile.empty() || !FileExists(s.StdNotesFile)) {
      const std::string own = Join(ProgramFolder(), "StdNotes." + s.UserInitials);
      if (InitialsKnown() && FileExists(own)) s.StdNotesFile = own;
    }
    step = "7";
  } catch (const std::exception& e) {
    WarningDlg("Config ReadFileData error " + step + ": " + e.what());
  }
}

// The family folder under the documents folder of the desktop: ".../TorvexFamily" when that exists,
// else ".../Torvex"; "" when the documents folder is not known.
std::string FamilyDocumentsFolder() {
  const std::string docs = SpecialFolderPath(CSIDL_PERSONAL);
  if (docs.empty()) return "";
  return FolderExists(Join(docs, "TorvexFamily")) ? Join(docs, "TorvexFamily") : Join(docs, "Torvex");
}

void ReadFolderData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  // An empty key makes the documents folder the project folder, created if needed and stored with
  // a trailing slash.
  s.PrjDir = ini.ReadString(P, "PRJDir", "");
  if (s.PrjDir.empty()) {
    const std::string docs = DocumentsFolder();
    if (!docs.empty() && ForceDirectories(docs)) {
      s.PrjDir = docs.back() == '/' ? docs : docs + "/";
    } else {
      PostToMain(wmCloseSplash);
      WarningBox("Error creating folder", "Could not create project file folder", "Folder: " + docs);
      s.PrjDir.clear();
    }
  }
  s.PrjExtn = ini.ReadString(P, "PRJ extn", "TXV;PRJ");
  // Uses the first extension in the list. Example: "TXV;PRJ" gives the mask "*.TXV" in the project
  // folder.
  s.OpenMask = Join(s.PrjDir, "*." + DefaultPrjExt());

  const std::string family = FamilyDocumentsFolder();
  s.PDFDir = ini.ReadString(P, "PDFDir", "");
  if (s.PDFDir.empty() && !family.empty()) {
    const std::string folder = Join(family, "Torvex PDFs");
    if (ForceDirectories(folder)) {
      s.PDFDir = folder;
    } else {
      PostToMain(wmCloseSplash);
      WarningBox("Error creating folder", "Could not create PDF file folder", "Folder: " + folder);
    }
  }
  // Empty when the sibling product names no folder: its export then goes beside the project.
  s.SiblingPrjDir = ini.ReadString(SiblingSection, "PRJDir", "");
  s.TextDir = ini.ReadString(P, "TextDir", "");
  if (s.TextDir.empty() && !family.empty()) {
    const std::string folder = Join(family, "TextPages");
    // The notice is shown before the attempt. If the folder cannot be made, TextDir stays empty
    // with no warning.
    FlashNotice("Creating text page folder", folder);
    if (ForceDirectories(folder)) s.TextDir = folder;
  }
  // Read again with the values so far as defaults. A key with a value wins, and an absent or empty
  // key leaves the folder chosen above.
  const std::string prj = ini.ReadString(P, "PRJDir", s.PrjDir);
  if (!prj.empty()) s.PrjDir = prj;
  const std::string pdf = ini.ReadString(P, "PDFDir", s.PDFDir);
  if (!pdf.empty()) s.PDFDir = pdf;
  // Last resort for the PDF folder, under the documents folder; a warning is shown when even this
  // cannot be made.
  if (s.PDFDir.empty()) {
    const std::string docs = SpecialFolderPath(CSIDL_PERSONAL);
    const std::string folder = docs.empty() ? std::string() : Join(docs, "Torvex/Torvex PDFs");
    if (!folder.empty() && ForceDirectories(folder))
      s.PDFDir = folder;
    else
      WarningDlg("Could not create PDF file folder\n" + folder);
  }
  s.ScriptDir = ini.ReadString(P, "ScriptDir", "");
  if (s.ScriptDir.empty()) {
    const std::string scripts = ScriptsFolder();
    // Falls back to the program folder when the scripts folder is unknown or cannot be created.
    s.ScriptDir = (!scripts.empty() && ForceDirectories(scripts)) ? scripts : ProgramFolder();
  }
}

void ReadFontData(TFamilyIniFile& ini) {
  // The project-manager font in use is screen font 7: it is the default of "PrjMgr font".
  S().PrjMgrFont = SheetFonts[7];
  ReadKeyGroup(ini, TKeyGroup::kgFonts);
  // Toolbar font 6 is kept at 8 points or more. Example: 7 becomes 8, and the toolbar is flagged
  // for relayout.
  if (SheetFonts[6].size < 8) {
    SheetFonts[6].size = 8;
    S().ToolbarRelayout = true;
  }
  // Copied back after the font group is read, so the "PrjMgr font" key decides screen font 7.
  SheetFonts[7] = S().PrjMgrFont;
}

void ReadHeading(TFamilyIniFile& ini) {
  // Precedence rises from "Default" through the sibling section and the second sibling to the
  // product section; each later key present overrides the earlier.
  std::string name = ini.ReadString(SiblingSection, "Heading", "Default");
  name = ini.ReadString(SecondSiblingSection, "Heading", name);
  name = ini.ReadString(P, "Heading", name);
  S().HeadingName = name;
  // Without a hook only the name is kept.
  if (HeadingSectionHooks().Read) HeadingSectionHooks().Read(ini, name);
}

// A reload file that has gone, or that is no project file, is dropped from the history and
// forgotten.
void CheckReloadFile() {
  TAppSettings& s = S();
  if (s.ReloadFile.empty()) return;
  if (!FileExists(s.ReloadFile) || !IsProjectFile(s.ReloadFile)) {
    HistoryDelete(s.ReloadFile);
    s.ReloadFile.clear();
  }
}

void ReadHistory(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  // The per-user reload file is read here only when no startup file was named.
  s.Reload = ini.ReadBool(P, "Reload", s.Reload);
  if (s.Reload && s.StartupFile.empty() && InitialsKnown())
    s.ReloadFile = ini.ReadString(P, "Reload_" + s.UserInitials, s.ReloadFile);
  // Cleared even when the initials are unknown, which leaves the history empty.
  HistoryList.clear();
  if (!InitialsKnown()) return;
  const std::string section = "User_" + s.UserInitials;
  // The count in the file, defaulting to the current setting, becomes the setting.
  const int n = ini.ReadWholeNumber(section, "History", s.HistorySetting);
  s.HistorySetting = n;
  // Only the first entries can stay in the list; a huge count in a damaged file must not
  // make the start-up crawl.
  for (int i = std::min(n, 1000); i >= 1; --i) HistoryInsert(ini.ReadString(section, "TXFile" + std::to_string(i), ""));
  // The reload file read again here is checked as the preferences check it, so that a file
  // that has gone is not brought back by the history read after them.
  CheckReloadFile();
}

void KillReload(TFamilyIniFile& ini) {
  // Blanks the user's reload entry once it has been read in the user pass; the file holds none
  // until a save writes the current project.
  if (InitialsKnown()) ini.SaveString(P, "Reload_" + S().UserInitials, "");
}

void ReadMiscData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  try {
    // The web site lives in the family section; when it is empty the default is used and saved
    // there.
    s.WebSite = ini.ReadString(FamilySection, "Web site", "");
    if (s.WebSite.empty()) {
      s.WebSite = MakerHomePage;
      ini.SaveString(FamilySection, "Web site", s.WebSite);
    }
    s.WebSiteCaption = ini.ReadString(P, "Web site caption", "");
    if (s.WebSiteCaption.empty())
      s.WebSiteCaption = "Visit the Torvex Web Site";
  } catch (...) {
    WarningDlg("ConfigRead error 14");
  }
  s.WebSiteAccess = ini.ReadBool(P, "Web site access", true);
  // PDF merging is switched off after every read, whatever the file holds.
  s.PDFMergeEnabled = false;
}

struct TMarginKey {
  const char* key;
  float TAppSettings::*field;
  // A member pointer, so one table drives both the read and the save of the margins.
  bool atLeastHalf;  // a value not above 0 becomes 0.5
};
constexpr TMarginKey MarginKeys[] = {
    {"PDFTM", &TAppSettings::PDFTM, true},   {"PDFBM", &TAppSettings::PDFBM, true},
    {"PDFLM", &TAppSettings::PDFLM, true},   {"PDFRM", &TAppSettings::PDFRM, true},
    {"PDFHLM", &TAppSettings::PDFHLM, false}, {"PDFHRM", &TAppSettings::PDFHRM, false},
};

void ReadPDFPageData(TFamilyIniFile& ini) {
  ReadKeyGroup(ini, TKeyGroup::kgPDF);
  TAppSettings& s = S();
  // Depends on PDFMetric, which the PDF key group just read, so that group must be read first.
  // Metric gives 1.2, otherwise 0.5.
  const char* def = s.PDFMetric ? "1.2" : "0.5";
  for (const TMarginKey& m : MarginKeys) {
    float v = SingleOf(NumberFromSettings(ini.ReadString(P, m.key, def), m.key, s.PDFMetric ? 1.2 : 0.5));
    // The negated test also catches a value that is not a number. Example: "0" or "-1" becomes 0.5
    // for the page margins, while the header margins keep them as read.
    if (m.atLeastHalf && !(v > 0.0f)) v = 0.5f;
    s.*(m.field) = v;
  }
}

void ReadPrefs(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  ReadKeyGroup(ini, TKeyGroup::kgPrefs);
  const std::string grade = ini.ReadString(P, "DefStlGrade", "");
  // Any other text leaves the grade unchanged.
  if (grade == "S275") s.DefStlGrade = 0;
  else if (grade == "S355") s.DefStlGrade = 1;
  s.AutoSaveMinutes = ini.ReadInteger(P, "AutoSave", s.AutoSaveMinutes);
  // Example: 30 minutes gives 30 / 1440, about 0.0208 days.
  s.AutoSaveDays = s.AutoSaveMinutes / 1440.0;

  // A startup file forces reload on, whatever the file says.
  s.Reload = ini.ReadBool(P, "Reload", s.Reload) || !s.StartupFile.empty();
  if (s.Reload && InitialsKnown()) {
    // Precedence: the startup file, then the per-user key, then the older shared "Reload file"
    // key, which is deleted once read.
    s.ReloadFile = ini.ReadString(P, "Reload_" + s.UserInitials, s.ReloadFile);
    if (s.ReloadFile.empty()) s.ReloadFile = ini.ReadString(P, "Reload file", "");
    if (!s.StartupFile.empty()) s.ReloadFile = s.StartupFile;
    ini.DeleteKey(P, "Reload file");
  } else {
    // With reload off or no initials, nothing is reloaded.
    s.ReloadFile.clear();
  }
  CheckReloadFile();
}

// Braces in a text shown through the line queue would be cut off as a comment.
std::string Unbraced(std::string s) {
  // Example: "{x}" becomes "(x)".
  std::replace(s.begin(), s.end(), '{', '(');
  std::replace(s.begin(), s.end(), '}', ')');
  return s;
}

// The printer of the settings as read, until printing needs it: then the print system is
// asked once (loading its libraries and asking its server cost a start-up dearly) and the
// printer is chosen among the installed ones.
struct TPrinterChoice {
  bool Made = false;       // asked since the settings were last read
  bool Installed = false;  // the answer held printers
  std::string Master, User;  // the files read last, whose printer sections a new choice reads
};
// One choice shared by every call, reset at the start of each settings read.
TPrinterChoice& PrinterChoice() {
  static TPrinterChoice choice;
  return choice;
}

void ReadPrinterData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  // The same precedence as the heading: the product section's value wins over the sibling
  // sections'.
  std::string name = ini.ReadString(SiblingSection, "Printer", s.PrinterName);
  name = ini.ReadString(SecondSiblingSection, "Printer", name);
  name = ini.ReadString(P, "Printer", name);
  s.PrinterName = name;
  // the PDF and RTF sections belong to no printer: without a name they are read alone
  const TPrinterSectionHooks& hooks = PrinterSectionHooks();
  // The section name is made by CutPrinterName. An empty name passes an empty section, so only the
  // printer-independent sections are read.
  if (hooks.Read) hooks.Read(ini, name.empty() ? std::string() : CutPrinterName(name));
}

void ReadWindowSizePos(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  // Places kept in screen pixels come back in this session's logical pixels (a file of an
  // earlier version holds logical pixels); a key the file lacks keeps the current value.
  const bool screenPixels = ini.ReadString(P, WindowUnitsKey, "") == WindowUnitsScreenPixels;
  const TWindowUnits units(screenPixels ? WindowPixelRatio() : 1.0);
  // The current rectangle, in the file's units, is the default for each key, so a missing key
  // comes back as the current value.
  const TRect kept = units.ToStored(s.MainRect);
  int left = units.FromStored(ini.ReadWholeNumber(P, "Left", kept.Left));
  int width = units.FromStored(ini.ReadWholeNumber(P, "Width", kept.Width()));
  int top = units.FromStored(ini.ReadWholeNumber(P, "Top", kept.Top));
  int height = units.FromStored(ini.ReadWholeNumber(P, "Height", kept.Height()));
  left = std::max(left, 0);
  top = std::max(top, 0);
  // Example: screen width 1920, left 1500 and width 600 do not fit, so left becomes 50 and width
  // 1820.
  if (ScreenInfo.Width < left + width) {
    left = 50;
    width = ScreenInfo.Width - 100;
  }
  // A window taller than the screen takes the work area's top and height.
  if (top + height > ScreenInfo.Height) {
    top = ScreenInfo.WorkArea.Top;
    height = ScreenInfo.WorkArea.Height();
  }
  s.MainRect = TRect::FromBounds(left, top, width, height);
  // The places are turned into stored units before the group is read and back after. A key the
  // file lacks therefore round-trips unchanged, and a key present is converted once.
  units.ToStored(s.Places);
  ReadKeyGroup(ini, TKeyGroup::kgWindow);
  units.FromStored(s.Places);
  ini.DeleteKey(P, "StlChk Width");
  TWindowPlaces& p = s.Places;
  // Example: main height 800 with CalcTop 700 and CalcHeight 200 moves CalcTop to 600, so the
  // window's bottom edge stays inside.
  if (p.CalcTop + p.CalcHeight > s.MainRect.Height()) p.CalcTop = s.MainRect.Height() - p.CalcHeight;
}

// ---------------------------------------------------------------- writers

void SaveChartData(TFamilyIniFile& ini) { WriteKeyGroup(ini, TKeyGroup::kgChart); }
void SaveColours(TFamilyIniFile& ini) { WriteKeyGroup(ini, TKeyGroup::kgColours); }

void SaveDataLabels(TFamilyIniFile& ini) {
  WriteKeyGroup(ini, TKeyGroup::kgDataLabels);
  TAppSettings& s = S();
  int written = 0;
  // Entries are compacted: each non-empty slot is renumbered from 1 and higher numbers are
  // deleted. Example: slots 0 and 3 filled become Doc1 and Doc2, and Doc3 to Doc20 are removed.
  for (int i = 0; i < 20; ++i) {
    if (s.DocTitles[i].empty() && s.DocFiles[i].empty()) continue;
    ++written;
    ini.SaveString(P, "Doc" + std::to_string(written) + " title", s.DocTitles[i]);
    ini.SaveString(P, "Doc" + std::to_string(written) + " file", s.DocFiles[i]);
  }
  for (int n = written + 1; n <= 20; ++n) {
    ini.DeleteKey(P, "Doc" + std::to_string(n) + " title");
    ini.DeleteKey(P, "Doc" + std::to_string(n) + " file");
  }
}

void SaveFileData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  if (!s.SteelDataFile.empty()) ini.SaveString(P, "Steel data file", s.SteelDataFile);
  // An empty timber setting becomes "DEFAULT" in the settings as well as in the file.
  if (s.TimberData.empty()) s.TimberData = "DEFAULT";
  ini.SaveString(P, "Timber Data", s.TimberData);
  ini.SaveString(P, "Help file", s.HelpFile);
}

void SaveFolderData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  ini.SaveString(P, "PDFDir", s.PDFDir);
  ini.SaveString(P, "TextDir", s.TextDir);
  ini.SaveString(P, "ScriptDir", s.ScriptDir);
  ini.SaveString(P, "PRJDir", s.PrjDir);
  ini.SaveString(P, "PRJ Extn", s.PrjExtn);
}

void SaveFontData(TFamilyIniFile& ini) {
  ini.SaveString(P, "Std Notes", S().StdNotesFile);
  // Slot 7 is copied first, so the font group writes the project-manager font in use.
  S().PrjMgrFont = SheetFonts[7];
  WriteKeyGroup(ini, TKeyGroup::kgFonts);
}

void SaveHeadingData(TFamilyIniFile& ini) {
  const std::string& name = S().HeadingName;
  // "Default" in any letter case is written as "Default", and the template hook is not called for
  // it.
  if (!name.empty() && UpperCaseAscii(name) != "DEFAULT") {
    ini.SaveString(P, "Heading", name);
    if (HeadingSectionHooks().Write) HeadingSectionHooks().Write(ini, name);
  } else {
    ini.SaveString(P, "Heading", "Default");
  }
}

void SaveHistory(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  if (!InitialsKnown()) return;
  ini.SaveString(UsersSection, s.UserInitials, SettingsShortDate());
  const std::string section = "User_" + s.UserInitials;
  ini.SaveInteger(section, "History", s.HistorySetting);
  const int count = static_cast<int>(HistoryList.size());
  for (int k = 1; k <= count; ++k) ini.SaveString(section, "TXFile" + std::to_string(k), HistoryList[k - 1]);
  // Blank entries past the list's end overwrite an older, longer list, up to one past the setting
  // capped at 1000. Example: setting 10 with 6 files blanks TXFile7 to TXFile11.
  if (s.HistorySetting >= count) {
    const int last = std::min(s.HistorySetting, 1000) + 1;
    for (int k = count + 1; k <= last; ++k) ini.SaveString(section, "TXFile" + std::to_string(k), "");
  }
}

std::string LastUpdateText() { return TodayStr() + " " + TimeAmPm(); }

void SaveKeyData(TFamilyIniFile& ini) {
  const std::string stamp = LastUpdateText();
  // One stamp for both sections, so they match.
  ini.SaveString(FamilySection, "Last update", stamp);
  ini.SaveString(P, "Last update", stamp);
  ini.SaveString(FamilySection, "TX7 updates", SettingsShortDate());
  ini.SaveString(FamilySection, "TX7DIR", ProgramFolder());
  if (InitialsKnown()) ini.SaveString(UsersSection, S().UserInitials, SettingsShortDate());
  WriteKeyGroup(ini, TKeyGroup::kgKeyData);
}

void SaveMiscData(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  ini.SaveBool(P, "Web site access", s.WebSiteAccess);
  // The web keys are written only when absent, so values already in the file are kept.
  const std::string site = s.WebSite.empty() ? std::string(MakerHomePage) : s.WebSite;
  if (!ini.KeyPresent(P, "Web site")) ini.SaveString(P, "Web site", site);
  if (!ini.KeyPresent(FamilySection, "Web site")) ini.SaveString(FamilySection, "Web site", site);
  if (!ini.KeyPresent(P, "Web site caption")) ini.SaveString(P, "Web site caption", s.WebSiteCaption);
  ini.SaveInteger(P, "User Status", s.UserStatus);
  // Status 2 is saved with blank initials.
  ini.SaveString(P, "Initials", s.UserStatus == 2 ? std::string() : s.UserInitials);
}

void SavePDFData(TFamilyIniFile& ini) {
  WriteKeyGroup(ini, TKeyGroup::kgPDF);
  for (const TMarginKey& m : MarginKeys) ini.SaveFloat(P, m.key, S().*(m.field));
}

void SavePrefs(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  ini.SaveString(P, "Last update", LastUpdateText());
  const auto& prjMgrExists = SettingsHost().PrjMgrExists;
  // Without a host test the buttons key is written.
  const bool withButtons = !prjMgrExists || prjMgrExists();
  for (const TSettingKey& k : SettingKeyTable()) {
    if (k.writeIn != TKeyGroup::kgPrefs) continue;
    if (k.key == "Show PrjMgr buttons" && !withButtons) continue;
    WriteSettingKey(ini, k);
  }
  ini.SaveBool(P, "Reload", s.Reload);
  // Written only while a project is open; otherwise the previous entry stays in the file.
  if (s.Reload && InitialsKnown() && !s.CurrentProjectFile.empty())
    ini.SaveString(P, "Reload_" + s.UserInitials, s.CurrentProjectFile);
  ini.SaveInteger(P, "AutoSave", s.AutoSaveMinutes);
  ini.SaveBool(P, "Dead/Live", ProjectInfo.LoadEntry == leDeadLive);
  ini.SaveString(P, "DefStlGrade", s.DefStlGrade == 1 ? "S355" : "S275");
}

void SavePrinterData(TFamilyIniFile& ini) {
  const TPrinterSectionHooks& hooks = PrinterSectionHooks();
  const TPrinterChoice& choice = PrinterChoice();
  // The name as read stays until a choice finds no printer installed; the PDF and RTF
  // sections are kept without a printer too (the owner then writes no printer section).
  ini.SaveString(P, "Printer", choice.Made && !choice.Installed ? std::string() : S().PrinterName);
  if (hooks.Write) hooks.Write(ini);
}

void SaveWindowSizePos(TFamilyIniFile& ini) {
  TAppSettings& s = S();
  // Written in screen pixels, so that a session at another scale factor reads the same
  // sizes on the same screen.
  const TWindowUnits units(WindowPixelRatio());
  // When maximised, the stored rectangle the window returns to is left alone, or only converted
  // when the file is in the older units.
  if (!s.Maximized) {
    const TRect r = units.ToStored(s.MainRect);
    ini.SaveInteger(P, "Left", std::max(r.Left, 0));
    ini.SaveInteger(P, "Top", std::max(r.Top, 0));
    ini.SaveInteger(P, "Width", r.Width());
    ini.SaveInteger(P, "Height", r.Height());
  } else if (ini.ReadString(P, WindowUnitsKey, "") != WindowUnitsScreenPixels) {
    // The rectangle a maximised window returns to stays as stored, now in screen pixels.
    for (const char* key : {"Left", "Top", "Width", "Height"})
      if (ini.KeyPresent(P, key)) ini.SaveInteger(P, key, units.ToStored(ini.ReadInteger(P, key, 0)));
  }
  // The places are converted to stored units only for writing and then restored, so the live
  // values stay in this session's pixels.
  const TWindowPlaces places = s.Places;
  units.ToStored(s.Places);
  WriteKeyGroup(ini, TKeyGroup::kgWindow);
  s.Places = places;
  // Written last, marking the file as screen pixels for the next read.
  ini.SaveString(P, WindowUnitsKey, WindowUnitsScreenPixels);
}

// ---------------------------------------------------------------- passes

// The one-time copy of the old product section into this product's section.
bool MoveOldSection(TFamilyIniFile& ini, bool master) {
  // The marker key limits the move to once per file.
  if (ini.KeyPresent(P, "IniSecMoved")) return false;
  // The master is due when the old section has a start count, and the user file when the old
  // section names a PDF folder.
  const bool due = master ? ini.ReadInteger(OldProductSection, "Times used", 0) > 0
                          : !ini.ReadString(OldProductSection, "PDFDir", "").empty();
  if (!due) return false;
  ini.CopySection(OldProductSection, P);
  ini.SaveString(P, "IniSecMoved", TodayStr());
  return true;
}

void ReadMasterPass(const std::string& masterPath, bool samePaths) {
  TFamilyIniFile ini(masterPath);
  if (MoveOldSection(ini, true)) {
    // Written now and read again, as a later pass would find it.
    ini.WriteBack();
    ini.Reload();
  }
  Guard("Config ReadKeyData error: ", [&] { ReadKeyData(ini); });
  Guard("Config ReadChartPrefs error: ", [&] { ReadKeyGroup(ini, TKeyGroup::kgChart); });
  Guard("Config ReadDataLabels error: ", [&] { ReadKeyGroup(ini, TKeyGroup::kgDataLabels); });
  // Not under Guard: it catches its own errors and reports its step.
  ReadFileData(ini);
  Guard("Config ReadFolderData error: ", [&] { ReadFolderData(ini); });
  Guard("Config ReadFontData error: ", [&] { ReadFontData(ini); });
  Guard("Config ReadHeading error: ", [&] { ReadHeading(ini); });
  Guard("Config ReadHistory error: ", [&] { ReadHistory(ini); });
  Guard("Config ReadMiscData error: ", [&] { ReadMiscData(ini); });
  Guard("Config ReadPDFPageData error: ", [&] { ReadPDFPageData(ini); });
  Guard("Config ReadPrinterData error: ", [&] { ReadPrinterData(ini); });
  // The master is also the user file, so the user-only readers run here. ReadHistory runs again
  // after ReadPrefs.
  if (samePaths) {
    Guard("Config ReadPrefs error: ", [&] { ReadPrefs(ini); });
    Guard("Config ReadWindowSizePos error: ", [&] { ReadWindowSizePos(ini); });
    Guard("Config ReadHistory error: ", [&] { ReadHistory(ini); });
  }
}

void ReadUserPass(const std::string& userPath) {
  TFamilyIniFile ini(userPath);
  // Unlike the master pass, the moved section is neither written back nor reloaded here.
  MoveOldSection(ini, false);
  Guard("Config ReadKeyData error: ", [&] { ReadKeyData(ini); });
  Guard("Config ReadChartPrefs error: ", [&] { ReadKeyGroup(ini, TKeyGroup::kgChart); });
  // Colours are read only from the user file.
  Guard("Config ReadColours error: ", [&] { ReadKeyGroup(ini, TKeyGroup::kgColours); });
  Guard("Config ReadDataLabels error: ", [&] { ReadKeyGroup(ini, TKeyGroup::kgDataLabels); });
  ReadFileData(ini);
  Guard("Config ReadFolderData error: ", [&] { ReadFolderData(ini); });
  Guard("Config ReadFontData error: ", [&] { ReadFontData(ini); });
  Guard("Config ReadHeading error: ", [&] { ReadHeading(ini); });
  Guard("Config ReadMiscData error: ", [&] { ReadMiscData(ini); });
  Guard("Config ReadPDFPageData error: ", [&] { ReadPDFPageData(ini); });
  Guard("Config ReadPrefs error: ", [&] { ReadPrefs(ini); });
  Guard("Config ReadPrinterData error: ", [&] { ReadPrinterData(ini); });
  Guard("Config ReadWindowSizePos error: ", [&] { ReadWindowSizePos(ini); });
  Guard("Config ReadHistory error: ", [&] { ReadHistory(ini); });
  Guard("KillReload error: ", [&] { KillReload(ini); });
}

bool SaveMasterPass(const std::string& masterPath, bool samePaths) {
  TFamilyIniFile ini(masterPath);
  Guard("SaveChartData error: ", [&] { SaveChartData(ini); });
  Guard("SaveDataLabels error: ", [&] { SaveDataLabels(ini); });
  Guard("SaveFileData error: ", [&] { SaveFileData(ini); });
  Guard("SaveFolderData error: ", [&] { SaveFolderData(ini); });
  Guard("SaveFontData error: ", [&] { SaveFontData(ini); });
  Guard("SaveHeadingData error: ", [&] { SaveHeadingData(ini); });
  Guard("SaveKeyData error: ", [&] { SaveKeyData(ini); });
  Guard("SaveMiscData error: ", [&] { SaveMiscData(ini); });
  Guard("SavePDFData error: ", [&] { SavePDFData(ini); });
  Guard("SavePrinterData error: ", [&] { SavePrinterData(ini); });
  Guard("SaveWindowSizePos error: ", [&] { SaveWindowSizePos(ini); });
  // With one shared file, the user-only writers join the master pass.
  if (samePaths) {
    Guard("SavePrefs error: ", [&] { SavePrefs(ini); });
    Guard("SaveHistory error: ", [&] { SaveHistory(ini); });
  }
  // Reports only the write-back. A writer that failed under Guard has already been shown and does
  // not make this false.
  return ini.WriteBack();
}

bool SaveUserPass(const std::string& userPath) {
  TFamilyIniFile ini(userPath);
  Guard("SaveChartData error: ", [&] { SaveChartData(ini); });
  Guard("SaveColours error: ", [&] { SaveColours(ini); });
  Guard("SaveDataLabels error: ", [&] { SaveDataLabels(ini); });
  Guard("SaveFileData error: ", [&] { SaveFileData(ini); });
  Guard("SaveFolderData error: ", [&] { SaveFolderData(ini); });
  Guard("SaveFontData error: ", [&] { SaveFontData(ini); });
  Guard("SaveHeadingData error: ", [&] { SaveHeadingData(ini); });
  Guard("SaveHistory error: ", [&] { SaveHistory(ini); });
  Guard("SaveKeyData error: ", [&] { SaveKeyData(ini); });
  Guard("SaveMiscData error: ", [&] { SaveMiscData(ini); });
  Guard("SavePDFData error: ", [&] { SavePDFData(ini); });
  Guard("SavePrefs error: ", [&] { SavePrefs(ini); });
  Guard("SavePrinterData error: ", [&] { SavePrinterData(ini); });
  Guard("SaveWindowSizePos error: ", [&] { SaveWindowSizePos(ini); });
  return ini.WriteBack();
}

}  // namespace

std::string SettingsShortDate() {
  const TClockTime t = ClockNow();
  char buf[16];
  // Day, month and four-digit year, zero-padded and separated by slashes.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.day, t.month, t.year);
  return buf;
}

void ResetConfigRunState() { g_timesUsedRead = false; }

// 1 gives S355; any other value gives S275.
TStlGrade SettingsDefaultSteelGrade() { return AppSettings.DefStlGrade == 1 ? S355 : S275; }

void InitConfig() {
  // Set outside the Guard, so the grade source is in place even if the defaults fail.
  SetDefaultSteelGradeSource(&SettingsDefaultSteelGrade);
  Guard("InitConfig error: ", [] {
    TAppSettings& s = S();
    s.MainRect = ScreenInfo.WorkArea;
    s.DefaultSteelDataFile = Join(ProgramFolder(), "TX7Steel.dta");
    s.DefaultTimberData = "DEFAULT";
    s.SteelDataFile = s.DefaultSteelDataFile;
    s.TimberData = s.DefaultTimberData;
    s.StdNotesFile.clear();
    // The help is a folder of HTML pages shipped beside the program.
    s.HelpFileDefault = Join(ProgramFolder(), "help");
    // Example: on a 1920 by 1080 screen the viewer starts at left 660 and top 226.
    s.Places.StlDataViewerLeft = (ScreenInfo.Width - 600) / 2;
    s.Places.StlDataViewerTop = (ScreenInfo.Height - 400) / 3;
  });
}

void ConfigRead() { ConfigReadFiles(MasterIniFileName(), UserIniFileName()); }

void ConfigReadFiles(const std::string& masterPath, const std::string& userPath) {
  const bool same = SamePath(masterPath, userPath);
  // Reset for every read. The user path stays blank when it is the same file, so a later printer
  // choice does not read its section twice.
  PrinterChoice() = TPrinterChoice{false, false, masterPath, same ? std::string() : userPath};
  // Collected first, so the clients' live values become the defaults that keys missing from the
  // files keep.
  CollectSettingsClients();
  try {
    ReadMasterPass(masterPath, same);
  } catch (const std::exception& e) {
    WarningDlg(std::string("Config Read error 1: ") + e.what());
  }
  if (!same) {
    try {
      ReadUserPass(userPath);
    } catch (const std::exception& e) {
      WarningDlg(std::string("Config Read error 2: ") + e.what());
    }
  }
  ApplySettingsClients();
}

void ChooseInstalledPrinter() {
  TPrinterChoice& choice = PrinterChoice();
  // Asked at most once per settings read.
  if (choice.Made) return;
  choice.Made = true;
  const std::vector<std::string> printers = InstalledPrinterNames();
  choice.Installed = !printers.empty();
  // With no printer installed, PrinterSectionName gives "" and the saved "Printer" is blank.
  if (printers.empty()) return;
  TAppSettings& s = S();
  const std::string name = s.PrinterName;
  std::string chosen;
  // With no name set, the first printer is the default. Any later one whose first two characters
  // occur in the preferred text replaces it, so the last match wins. Example: {"X1", "HP Laser"}
  // gives "HP Laser".
  if (name.empty()) {
    chosen = printers.front();
    static const std::string preferred = "Ca Br Le Ep HP";
    for (std::size_t i = 1; i < printers.size(); ++i)
      if (printers[i].size() >= 2 && preferred.find(printers[i].substr(0, 2)) != std::string::npos) chosen = printers[i];
  } else if (std::find(printers.begin(), printers.end(), name) != printers.end()) {
    chosen = name;
  } else {
    chosen = printers.front();
    // Queued, to be shown later through the line queue.
    QueueAdd("$$$$$$=Printer '" + Unbraced(name) + "' not found so default printer\r\nhas been set to " +
             Unbraced(chosen) + "\r\nThis can be changed using the File, Printer Setup option");
  }
  s.PrinterName = chosen;
  const TPrinterSectionHooks& hooks = PrinterSectionHooks();
  if (hooks.Select) hooks.Select(chosen);
  // When the name stays the same, its section was already read with the settings; with no Read
  // hook there is nothing to read.
  if (chosen == name || !hooks.Read) return;
  // The chosen printer's page settings, from the files as the settings' read takes them. The
  // section also holds the default of whether charts print, which the open project has set
  // for itself since: the project's choice stays.
  const bool chartPrint = ProjectOptions().ChartPrint;
  for (const std::string& path : {choice.Master, choice.User}) {
    if (path.empty()) continue;
    Guard("Config ReadPrinterData error: ", [&] {
      TFamilyIniFile ini(path);
      hooks.Read(ini, CutPrinterName(chosen));
    });
  }
  ProjectOptions().ChartPrint = chartPrint;
}

std::string PrinterSectionName() {
  const TPrinterChoice& choice = PrinterChoice();
  if (choice.Made && !choice.Installed) return {};
  return S().PrinterName.empty() ? std::string() : CutPrinterName(S().PrinterName);
}

bool ConfigSave() { return ConfigSaveFiles(MasterIniFileName(), UserIniFileName()); }

bool ConfigSaveFiles(const std::string& masterPath, const std::string& userPath) {
  const auto& abandoned = SettingsHost().StartAbandoned;
  // An abandoned start saves nothing and reports success.
  if (abandoned ? abandoned() : StartAbandoned) return true;
  FlashNotice("Saving settings", "Please wait");
  CollectSettingsClients();
  const bool same = SamePath(masterPath, userPath);
  bool ok = true;
  try {
    // The pass is on the left of &&, so it runs even after an earlier failure.
    ok = SaveMasterPass(masterPath, same) && ok;
  } catch (const std::exception& e) {
    WarningDlg(std::string("ConfigSave error 1: ") + e.what());
    ok = false;
  }
  if (!same) {
    try {
      ok = SaveUserPass(userPath) && ok;
    } catch (const std::exception& e) {
      WarningDlg(std::string("ConfigSave error 2: ") + e.what());
      ok = false;
    }
  }
  KillNotices();
  return ok;
}

void ReadUserHistory() { ReadUserHistoryFile(UserIniFileName()); }

void ReadUserHistoryFile(const std::string& userPath) {
  TFamilyIniFile ini(userPath);
  Guard("Config ReadHistory error: ", [&] {
    ReadHistory(ini);
    // After the history, initials and status are stored as SaveMiscData stores them: blank
    // initials for status 2.
    ini.SaveString(P, "Initials", S().UserStatus == 2 ? std::string() : S().UserInitials);
    ini.SaveInteger(P, "User Status", S().UserStatus);
  });
}

std::string DefaultPrjExt() {
  std::string& list = S().PrjExtn;
  // An empty list becomes "PRJ" in the settings themselves. Example: "TXV;PRJ" gives "TXV".
  if (list.empty()) list = "PRJ";
  const auto semi = list.find(';');
  return semi == std::string::npos ? list : list.substr(0, semi);
}

void ReadAllSettings() {
  // Defaults first, so the read overrides only the keys the files hold.
  InitConfig();
  ConfigRead();
}

bool SaveAllSettings() { return ConfigSave(); }

// The save runs later, when the queue delivers the command line to HandleSettingsCommand.
void QueueSettingsSave() { QueueAdd(SaveSettingsCommand); }

bool HandleSettingsCommand(const std::string& line) {
  // Surrounding blanks are ignored. The result is true for a handled command, whatever ConfigSave
  // returns.
  if (TrimBlanks(line) != SaveSettingsCommand) return false;
  ConfigSave();
  return true;
}
