#include "steel/SteelFileReader.h"

#include <sstream>
#include <fstream>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"
#include "platform/codec/Win1252.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/folders/XdgFolders.h"
#include "platform/text/TextLines.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"

namespace {

std::optional<TSteelFileFolders> gFolders;
ISteelReadProgress* gProgress = nullptr;

constexpr int kFieldCount = 20;
constexpr std::size_t kMaxFamilies = 19;

bool FileExists(const std::string& name) {
  if (name.empty()) return false;
  std::error_code ec;
  const auto st = std::filesystem::status(name, ec);
  return !ec && std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

std::string JoinPath(const std::string& folder, const char* file) {
  if (folder.empty()) return {};
  return (std::filesystem::path(folder) / file).string();
}

// The file to read in place of a missing one; "" when none of them exists.
std::string FallbackFile(const TSteelFileFolders& f) {
  const std::string candidates[] = {
      JoinPath(f.SharedDataFolder, "TX7Steel.dta"), JoinPath(f.ProgramFolder, "TX7Steel.dta"),
      JoinPath(f.SharedDataFolder, "RirIzeze.vav"), JoinPath(f.ProgramFolder, "RirIzeze.vav"),
      JoinPath(f.SharedDataFolder, "AllSteel.dta"), JoinPath(f.ProgramFolder, "AllSteel.dta"),
      JoinPath(f.ProgramFolder, "UKSteel.dta"),
  };
  for (const std::string& c : candidates) {
    if (FileExists(c)) return c;
  }
  return {};
}

std::vector<std::string> LoadLines(const std::string& name) {
  // Whole or not at all, through the one reader: an ordinary file of a bounded size, looked
  // at before a byte is read; a failing read is an error, never a file seemingly empty.
  std::string bytes, why;
  if (!txp::ReadNamedFile(name, bytes, &why)) throw std::runtime_error(why);
  return txp::SplitTextLines(txp::DecodeWin1252(bytes));
}

// A designation read as an integer by its leading digits ("42.4" gives 42, "" or "x" 0).
// Like every number of the file it does not depend on the user's number format: "." is
// no thousands separator here, even where the user's format makes it one.
std::int64_t DesignationInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  std::int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = std::min<std::int64_t>(v * 10 + (text[i] - '0'), 1LL << 40);
  return negative ? -v : v;
}

// The table-order key; a designation too large for it raises.
std::uint32_t SizeKey(const TStlSection& s) {
  // Worked in double and checked before any conversion to an integer: a flange thickness
  // of 1E30 must be refused, not cast.
  const double key = static_cast<double>(DesignationInteger(s.NomD)) * 1000000.0 +
                     static_cast<double>(DesignationInteger(s.NomW)) * 1000.0 +
                     std::trunc(10.0 * static_cast<double>(s.FlangeT));
  if (!(key >= 0.0 && key <= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))) {
    throw std::range_error("Designation " + s.NomD + " x " + s.NomW + " x " + s.NomWt +
                           " is too large for the section table");
  }
  return static_cast<std::uint32_t>(key);
}

// A number of the file as a Single; one that is no finite number of that range is refused
// (it would become infinity, or worse).
float FileNumber(const std::string& field) {
  const double v = DotStrToFloat(field);
  if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
    throw std::range_error("The value " + field + " is out of range");
  return static_cast<float>(v);
}

}  // namespace

TSteelFileFolders SteelFileFolders() {
  if (gFolders) return *gFolders;
  return TSteelFileFolders{"", txp::ExecutableFolder().string()};
}

void SetSteelFileFolders(const TSteelFileFolders& Folders) { gFolders = Folders; }

void ResetSteelFileFolders() { gFolders.reset(); }

void SetSteelReadProgress(ISteelReadProgress* Progress) { gProgress = Progress; }

bool ParseSteelLine(std::string_view Line, TStlSection& s, char* FamilyCode) {
  std::vector<std::string> f = CommaFields(Line);
  if (f.size() != static_cast<std::size_t>(kFieldCount)) return false;
  f.insert(f.begin(), std::string());  // f[1] is the first column, as the file's columns are counted

  s.SecFamily = DeleteChar('"', f[1]);
  s.SetSecCode(SecTypeCode(s.SecFamily));
  if (FamilyCode != nullptr) *FamilyCode = s.SecCode();
  s.NomD = f[2];
  s.NomW = f[3];
  s.NomWt = f[4];
  s.CheckAdvance();
  // The mass is a file number like the others: "." is its decimal point in every locale.
  s.Wt = FileNumber(f[4]);
  s.Depth = FileNumber(f[5]);
  s.Width = FileNumber(f[6]);
  s.WebT = FileNumber(f[7]);
  s.FlangeT = FileNumber(f[8]);
  if (s.SecCode() == '\0' || !(s.Wt > 0) || !(s.FlangeT > 0)) return false;
  s.DT = s.Depth / s.FlangeT;
  s.RootRad = FileNumber(f[9]);
  s.DBF = FileNumber(f[10]);
  s.CSA = FileNumber(f[11]);
  s.Ixx = FileNumber(f[12]);
  s.Iyy = FileNumber(f[13]);
  s.Rxx = FileNumber(f[14]);
  s.Ryy = FileNumber(f[15]);
  s.Zxx = FileNumber(f[16]);
  s.Sxx = FileNumber(f[17]);
  s.BuckP = FileNumber(f[18]);
  if (s.BuckP == 0) s.BuckP = 1e-7f;
  s.TorsIdx = FileNumber(f[19]);
  s.CentroidFmWeb = FileNumber(f[20]);
  s.SizeIdx = SizeKey(s);
  return true;
}

bool ReadSteelFile(std::string& FileName) {
  if (SteelFileRead) return false;

  // Choice of file.
  if (!FileExists(FileName)) {
    const std::string fallback = FallbackFile(SteelFileFolders());
    if (!fallback.empty()) FileName = fallback;
    if (FileExists(FileName)) {
      InfoDlg("Steel data file has been\nchanged to " + FileName);
    } else {
      WarningDlg("Steel data file\n" + FileName + " not found");
      return false;
    }
  }

  std::vector<std::string> lines;
  try {
    lines = LoadLines(FileName);
  } catch (const std::exception& e) {
    WarningBox("Error reading steel data file", "Cannot access steel data file " + FileName, e.what());
    return false;
  }

  if (gProgress != nullptr) gProgress->Start(FileName, static_cast<int>(lines.size()));
  SecTypesInFile.clear();
  int added = 0;
  int badLines = 0;
  std::string firstError;
  auto spare = std::make_unique<TStlSection>();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (gProgress != nullptr && i % 10 == 0) gProgress->Step(static_cast<int>(i));
    const std::string line = DeleteChar(' ', lines[i]);
    char code = '\0';
    bool use = false;
    try {
      use = ParseSteelLine(line, *spare, &code);
    } catch (const std::exception& e) {
      // A line that cannot be read is left out; the rest of the file still counts.
      if (badLines++ == 0) firstError = "Line " + std::to_string(i + 1) + ": " + e.what();
      use = false;
    }
    if (code != '\0' && SecTypesInFile.find(code) == std::string::npos &&
        SecTypesInFile.size() < kMaxFamilies) {
      SecTypesInFile += code;
    }
    if (use) {
      InsertSection(spare.release());
      spare = std::make_unique<TStlSection>();
      ++added;
    } else {
      *spare = TStlSection();
    }
  }
  if (gProgress != nullptr) gProgress->Finish();

  if (badLines > 0) {
    std::string footer = firstError;
    if (badLines > 1) footer += " (and " + std::to_string(badLines - 1) + " more line" + PluralS(badLines - 1) + ")";
    WarningBox("Steel data file error", "Error processing steel data file " + FileName, footer);
  }
  if (added == 0) {
    WarningBox("Steel data file error", "No steel section could be read from steel data file " + FileName,
               "Projects need a steel section catalogue: choose a steel data file that holds section lines.");
    return false;
  }
  if (SelSecTypes.empty()) SelSecTypes = SecTypesInFile;
  SteelFileRead = true;
  return true;
}
