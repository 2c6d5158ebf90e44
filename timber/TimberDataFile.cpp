#include "timber/TimberDataFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/files/KeepOldCopy.h"
#include "core/model/DesignData.h"
#include "core/text/TextHelpers.h"
#include "platform/codec/Win1252.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextLines.h"
#include "timber/BuiltInTimber.h"
#include "timber/TimberList.h"

namespace fs = std::filesystem;

namespace {

TKeepOldFileFn g_keep;

constexpr const char* kProductName = "Torvex 7";

// What one species line of the file holds, or nothing for any other line.
struct TParsedLine {
  int Fields = 0;
  std::unique_ptr<TSpecies> Species;
};

// A species line with a number no Single holds (it would read as infinity and be written
// back as 0), or whose Emin x K9 lies beyond the integer range of the E values, is refused.
struct TRefusedLine : std::range_error {
  using std::range_error::range_error;
};

TParsedLine ParseLine(const std::string& raw) {
  TParsedLine r;
  const std::string line = DeleteChar('"', raw);
  r.Fields = FieldCount(line);
  if (r.Fields < 10 || r.Fields > 12) return r;
  const auto num = [&](int n) {
    const std::string field = CommaField(line, n);
    const double v = DotStrToFloat(field);
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
      throw TRefusedLine("field " + std::to_string(n) + " (" + field + ") is out of range");
    return static_cast<float>(v);
  };
  // A whole-number field beyond the integer range is refused as the other fields are, not
  // read as 0 (which a format update would then write into the user's file).
  const auto whole = [&](int n) {
    if (n > r.Fields) return 0;
    const std::string field = CommaField(line, n);
    const std::int32_t v = StrToIntOrZero(field);
    if (v == 0 && !(std::fabs(DotStrToFloat(DeleteChar(' ', field))) <=
                    static_cast<double>(std::numeric_limits<std::int32_t>::max())))
      throw TRefusedLine("field " + std::to_string(n) + " (" + field + ") is out of range");
    return static_cast<int>(v);
  };
  // The name keeps its leading blanks; CommaField would trim them.
  const std::string name = TrimCharRight(' ', line.substr(0, line.find(',')));
  r.Species = std::make_unique<TSpecies>(name, num(2), num(9), num(10), num(3), whole(4), whole(5), num(6), num(7),
                                         num(8), whole(11), whole(12));
  for (int members = 2; members <= 4; ++members) {
    const double e = static_cast<double>(r.Species->Emin) * static_cast<double>(r.Species->K9fact[members]);
    if (!(std::fabs(e) < static_cast<double>(std::numeric_limits<std::int32_t>::max())))
      throw TRefusedLine("Emin x K9 for " + std::to_string(members) + " members is out of range");
  }
  return r;
}

bool IsReadableFile(const std::string& n) {
  std::error_code ec;
  return !n.empty() && fs::is_regular_file(fs::path(n), ec);
}

// Writes the list over the file n: the new file is written beside it and renamed over it
// only when complete, so the user's file is never missing or half written. True when the
// file was replaced.
bool RewriteInPlace(TTimberList& list, const std::string& n) {
  const std::string bytes = txp::EncodeWin1252(txp::JoinTextLines(TimberFileLines(list)));
  txp::AtomicWriteOptions options;
  options.clearReadOnly = true;  // the keeper asked before a read-only file gets this far
  std::string error;
  if (!txp::WriteFileAtomic(fs::path(n), bytes, &error, options)) return false;
  FlashNotice("Timber data saved as", n);
  return true;
}

// Brings a file of an older format to the current one. The "rewritten" box appears only
// when the file really was written; otherwise the old file stays as it was.
void UpdateOldFormat(TTimberList& list, const std::string& n, bool sawElevenFields) {
  try {
    FlashNotice("Updating timber data file", n);
    const bool kept = g_keep ? g_keep(n) : KeepCopyOfOldFile(n);
    const bool written = kept && RewriteInPlace(list, n);
    if (written) {
      InfoBox("Timber data file format change",
              sawElevenFields ? "Your timber data file has been rewritten to include mean density.  Please check "
                                "its contents"
                              : "Your timber data file has been rewritten to include characteristic and mean "
                                "densities.  Please check its contents",
              "File: " + n);
    } else {
      WarningBox("Timber data file format change",
                 "Your timber data file could not be rewritten in the current format.  Its data have been read "
                 "and are in use as they stand",
                 "File: " + n);
    }
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Error updating timber data file: ") + e.what(), "File: " + n);
  }
}

}  // namespace

void SetTimberFileKeeper(TKeepOldFileFn fn) { g_keep = std::move(fn); }

void TTimberList::ReadFile(std::string& n) {
  if (UpperCaseAscii(n) == "DEFAULT") {
    Defaults();
    return;
  }
  // Through the one reader: an ordinary file of a bounded size, looked at before a byte is
  // read, whole or not at all.
  std::string bytes;
  if (!IsReadableFile(n) || !txp::ReadNamedFile(n, bytes)) {
    WarningBox("Error", "Cannot access timber data file: Default data will be used", "File: " + n);
    Defaults();
    n = "DEFAULT";
    return;
  }

  Clear();
  bool sawTen = false;
  bool sawEleven = false;
  bool failed = false;
  std::vector<std::string> refused;
  try {
    int speciesLines = 0;
    for (const std::string& line : txp::SplitTextLines(txp::DecodeWin1252(bytes))) {
      TParsedLine p;
      try {
        p = ParseLine(line);
      } catch (const TRefusedLine& e) {
        refused.push_back(TrimCharRight(' ', line.substr(0, line.find(','))) + ": " + e.what());
        continue;
      }
      if (!p.Species) continue;
      if (p.Fields == 10) sawTen = true;
      if (p.Fields == 11) sawEleven = true;
      Add(std::move(p.Species));
      ++speciesLines;
    }
    // A file without a single species line is no timber data file; only a real one gets
    // the glulam grades it lacks.
    if (speciesLines > 0) {
      for (const char* gl : GlulamGradeSpecies())
        if (IndexOf(gl) < 0) Add(MakeSpecies(*FindBuiltInSpecies(gl)));
    }
  } catch (const std::exception& e) {
    failed = true;
    WarningBox("Error", std::string("Error reading timber data file: ") + e.what(), "File: " + n);
  }

  if (Count() == 0) {
    WarningBox("Error", "This file is not a valid timber data file. Default data will be used", "File: " + n);
    Defaults();
    n = "DEFAULT";
    return;
  }
  if (!refused.empty()) {
    std::string list;
    for (const std::string& r : refused) list += (list.empty() ? "" : "\n") + r;
    WarningBox("Timber data file error",
               std::to_string(refused.size()) + " species line" + PluralS(static_cast<int>(refused.size())) +
                   " of the timber data file " + (refused.size() == 1 ? "holds a value" : "hold values") +
                   " out of range and " + (refused.size() == 1 ? "was" : "were") + " not read",
               "File: " + n + "\n" + list);
  }
  // A file read only in part is never rewritten: that would lose the rest of it.
  if ((sawTen || sawEleven) && !failed && refused.empty()) UpdateOldFormat(*this, n, sawEleven);
}

std::vector<std::string> TimberFileLines(TTimberList& list) {
  std::vector<std::string> lines;
  lines.push_back(std::string(kProductName) + " " + VersionText + " timber data file created " + TodayStr() + " " +
                  TimeHHMM());
  lines.emplace_back();
  lines.emplace_back("Characteristic density added to file for 4.12 - used for flitch beam bolt calculations");
  lines.emplace_back("Mean density added to file for 4.55 used for OW");
  lines.emplace_back();
  lines.emplace_back(TimberFileColumnHeader);
  char previousFirst = '\0';
  bool first = true;
  for (int i = 0; i < list.Count(); ++i) {
    const std::string line = list[i]->SpecLine();
    const char c = line.empty() ? '\0' : line[0];
    if (first || c != previousFirst) lines.emplace_back();
    first = false;
    previousFirst = c;
    lines.push_back(line);
  }
  lines.emplace_back();
  lines.emplace_back("END OF FILE");
  return lines;
}

bool TTimberList::SaveTo(const std::string& Name) {
  std::error_code ec;
  const std::string full = fs::absolute(fs::path(Name), ec).lexically_normal().string();
  if (fs::exists(fs::symlink_status(fs::path(full), ec))) {
    WarningDlg("Timber data cannot be saved to \n" + full + " as this file already exists");
    return false;
  }
  // Written whole beside the name and given the name only when complete and when no file
  // has it (one made meanwhile is never overwritten): a failed or killed save leaves no
  // half file under the name.
  std::size_t unmappable = 0;
  const std::string bytes = txp::EncodeWin1252(txp::JoinTextLines(TimberFileLines(*this)), &unmappable);
  txp::AtomicWriteOptions options;
  options.createOnly = true;
  std::string error;
  if (!txp::WriteFileAtomic(fs::path(full), bytes, &error, options)) {
    WarningDlg("CANNOT SAVE TIMBER DATA TO " + full + "\n" + error);
    return false;
  }
  if (unmappable > 0)
    WarningBox("Timber data saved with changes",
               std::to_string(unmappable) + " character" + PluralS(static_cast<int>(unmappable)) +
                   " with no place in the file's character set " + (unmappable == 1 ? "was" : "were") +
                   " written as \"?\"",
               "File: " + full);
  FlashNotice("Timber data saved as", full);
  return true;
}
