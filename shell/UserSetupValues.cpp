/*
 * Moves the user setup values between AppSettings and the dialog's value struct. Gather copies the
 * values out, taking the settings-file paths from their own functions. Scatter writes them back:
 * file names and the heading first, then the settings-file moves, then the clamped numbers and
 * flags, the tile count (kept as it was, with a warning, when the text is refused or gives a note)
 * and finally ApplySettingsClients. The rest are small text helpers for the dialog and its View
 * button.
 */
#include "shell/UserSetupValues.h"

#include <algorithm>
#include <filesystem>

#include "core/UserMessages.h"
#include "core/model/DesignData.h"
#include "core/files/FileNames.h"
#include "core/settings/FamilyIni.h"
#include "core/settings/SettingsClients.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "platform/registry/MemIniFile.h"
#include "shell/settings/SettingsVars.h"

TUserSetupValues GatherUserSetup() {
  const TAppSettings& s = AppSettings;
  TUserSetupValues v;
  v.History = s.HistorySetting;
  v.AutoSave = s.AutoSaveMinutes;
  v.FlashTime = NoticeDuration;
  v.MakeBackups = s.MakeBackups;
  v.TileCountText = std::to_string(s.TileCount);
  v.Reload = s.Reload;
  v.FullPath = s.FullPath;
  v.ApplyCloses = s.ApplyCloses;
  v.EditFollows = s.EditFollows;
  v.MultSectDesc = s.MultSectDesc;
  v.HeadingName = s.HeadingName;
  v.ExitPrompt = s.ExitPrompt;
  v.Advance = s.Advance;
  v.StlGradeNamePref = s.StlGradeNamePref;
  v.InvertBMDiag = s.InvertBMDiag;
  // Any grade value other than 1 is shown as 0, so a stored 2 or -1 is offered as S275.
  v.DefStlGrade = s.DefStlGrade == 1 ? 1 : 0;
  v.SteelSecs = s.SteelSecs;
  v.UseEnterEsc = s.UseEnterEsc;
  v.SteelDataFile = s.SteelDataFile;
  v.TimberData = s.TimberData;
  v.HelpFile = s.HelpFile;
  v.StdNotesFile = s.StdNotesFile;
  v.MasterIniFile = MasterIniFileName();
  v.UserIniFile = UserIniFileName();
  v.PrjExtn = s.PrjExtn;
  v.SetupLog = s.SetupLog;
  return v;
}

void ScatterUserSetup(const TUserSetupValues& v) {
  TAppSettings& s = AppSettings;
  s.SteelDataFile = v.SteelDataFile;
  s.TimberData = v.TimberData;
  s.HelpFile = v.HelpFile;
  s.StdNotesFile = v.StdNotesFile;
  s.HeadingName = v.HeadingName;

  // A failed move has told the user why and keeps the old path; the rest still applies.
  const std::string master = AddDefaultExt(v.MasterIniFile, "ini");
  // The name is compared after ".ini" is added, so a typed name without an extension that matches
  // the current file does not start a move.
  if (master != MasterIniFileName()) ChangeMasterIniFile(master);
  const std::string user = AddDefaultExt(v.UserIniFile, "ini");
  if (user != UserIniFileName()) ChangeUserIniFile(user);

  // Out-of-range input is pulled to the nearest bound: -3 becomes 0, and anything above MaxHistory
  // becomes MaxHistory.
  s.HistorySetting = std::clamp(v.History, 0, MaxHistory);
  s.AutoSaveMinutes = std::max(0, v.AutoSave);
  // The same interval in days, kept beside the minutes: 30 minutes gives 30 / 1440 ≈ 0.0208.
  s.AutoSaveDays = s.AutoSaveMinutes / 1440.0;
  s.MultSectDesc = v.MultSectDesc;
  // Negative times become 0 first; ClampNoticeDuration then applies its own limits.
  NoticeDuration = std::max(0, v.FlashTime);
  ClampNoticeDuration();
  s.ExitPrompt = v.ExitPrompt;
  s.PrjExtn = v.PrjExtn;
  s.MakeBackups = v.MakeBackups;
  s.Reload = v.Reload;
  s.FullPath = v.FullPath;
  s.ApplyCloses = v.ApplyCloses;
  s.EditFollows = v.EditFollows;
  s.UseEnterEsc = v.UseEnterEsc;
  // Only preferences 0 to 3 are kept; 7 becomes 3.
  s.StlGradeNamePref = std::clamp(v.StlGradeNamePref, 0, 3);
  s.Advance = v.Advance;
  s.InvertBMDiag = v.InvertBMDiag;
  // The count typed or picked, read whole: a text that is none keeps the count there was, and
  // is said.
  if (const TFieldRead count = ReadField(v.TileCountText, WholeField("The number of windows to tile", 1, 999));
      count.Ok() && count.note.empty())
    s.TileCount = static_cast<int>(count.value);
  else
    WarningBox("User setup", (count.Ok() ? "The number of windows to tile \"" + TrimBlanks(v.TileCountText) +
                                               "\" is not a whole number"
                                         : count.refusal) +
                                 ": " + std::to_string(s.TileCount) + " is kept");
  s.SteelSecs = v.SteelSecs;
  // Stored the same way Gather reads it: only 1 stays 1, and every other value becomes 0.
  s.DefStlGrade = v.DefStlGrade == 1 ? 1 : 0;
  // Every part of the program takes the choices at once (the steel design's grade names,
  // section families and Advance option, "Make backups", Enter/Esc, Apply closes): the
  // settings save that follows collects its values from those parts, and would otherwise
  // write the old ones back over the choices.
  ApplySettingsClients();
}

const std::vector<int>& TileCountChoices() {
  // Built once on first call and shared; the list mixes squares (1, 4, 9 … 49) with products of
  // neighbouring numbers (2, 6, 12 … 42).
  static const std::vector<int> counts = {1, 2, 4, 6, 9, 12, 16, 20, 25, 30, 36, 42, 49};
  return counts;
}

// A text without ';' is used as typed, spaces included. Otherwise spaces are dropped, each ';'
// becomes ", " and the last comma becomes " and": "prj; txv;dat" gives "prj, txv and dat".
std::string RegisterExtensionsHint(const std::string& extensions) {
  const std::string product = ProductSection;
  if (extensions.find(';') == std::string::npos)
    return "Associate " + extensions + " extension with " + product;
  std::string list;
  for (char c : extensions) {
    if (c == ' ') continue;
    if (c == ';')
      list += ", ";
    else
      list += c;
  }
  const std::size_t comma = list.rfind(',');
  if (comma != std::string::npos) list.replace(comma, 1, " and");
  return "Associate " + list + " extensions with " + product;
}

// Stops at the shorter input, so codes with no matching flag are left out: "ABC" with {true,
// false, true} gives "AC".
std::string TickedCodes(const std::string& codes, const std::vector<bool>& ticked) {
  std::string out;
  for (std::size_t i = 0; i < codes.size() && i < ticked.size(); ++i)
    if (ticked[i]) out += codes[i];
  return out;
}

namespace {
// Adds the section's bracketed name, a blank line, then the section's lines in plain string order,
// which is case-sensitive, so "Zoom=1" sorts before "alpha=2".
void AddSortedSection(const txp::TMemIniFile& ini, const std::string& section, std::vector<std::string>& out) {
  out.push_back("[" + section + "]");
  out.push_back("");
  std::vector<std::string> lines = ini.ReadSectionValues(section);
  std::sort(lines.begin(), lines.end());
  out.insert(out.end(), lines.begin(), lines.end());
}
}  // namespace

// Adds a three-line heading, then the family section, a blank line and the program's section.
std::vector<std::string> SettingsFileExtract(const std::string& fileName, const std::string& when) {
  txp::TMemIniFile ini{std::filesystem::path(fileName)};
  std::vector<std::string> out = {"; Extract from file " + fileName, "; " + when, ""};
  AddSortedSection(ini, FamilySection, out);
  out.push_back("");
  AddSortedSection(ini, ProductSection, out);
  return out;
}

TSetupViewPlace SetupViewPlace(TSetupFileField field) {
  switch (field) {
    case TSetupFileField::MasterIni:
      return {19, 20, "Program INI file "};
    case TSetupFileField::UserIni:
      return {20, 50, "Current user INI file "};
    case TSetupFileField::HandledScripts:
      return {22, 70, "Handled scripts file "};
    case TSetupFileField::SetupLog:
      // This caption alone is built at run time from the product section and the version text.
      return {21, 80, std::string(ProductSection) + " " + VersionText + " setup log: "};
    case TSetupFileField::SteelData:
      return {23, 90, "Steel data file "};
    case TSetupFileField::TimberData:
      return {24, 100, "Timber data file "};
  }
  // Reached only for a value outside the listed enumerators; it falls back to the handled-scripts
  // place with an empty caption start.
  return {22, 70, ""};
}
