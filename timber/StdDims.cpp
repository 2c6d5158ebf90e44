/*
 * Holds the default and current standard size lists, and checks, splits and edits them.
 * CheckStdDimList and StdDimEntries both walk a list with PopField. Both treat a trailing comma as
 * one more, empty, entry. StdDimsEditOK checks both lists so that each failing list gets its own
 * warning. ApplyStdDimsEdit replaces the pair only when both lists pass.
 */
#include "timber/StdDims.h"

#include <cctype>

#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"

const TStdDims DefaultBeamStdDims{
    "?,38,47,50,63,75,100,2no 47,2no 50",
    "?,72mm,97mm,100mm,122mm,125mm,147mm,150mm,170mm,175mm,195mm,200mm,220mm,225mm,300mm"};

const TStdDims DefaultPostStdDims{
    "38,47,50,63,75,100",
    "72mm,97mm,100mm,122mm,125mm,147mm,150mm,170mm,175mm,195mm,200mm,220mm,225mm,300mm"};

TStdDims BeamStdDims = DefaultBeamStdDims;
TStdDims PostStdDims = DefaultPostStdDims;

namespace {

// "?" first, or blanks, an optional sign and a whole number above 0 (anything may follow).
bool EntryIsSize(const std::string& e) {
  if (e.empty()) return false;
  if (e[0] == '?') return true;
  std::size_t i = 0;
  while (i < e.size() && e[i] == ' ') ++i;
  bool negative = false;
  // The sign is skipped, but a minus refuses the entry even when digits follow it.
  if (i < e.size() && (e[i] == '+' || e[i] == '-')) negative = e[i++] == '-';
  bool anyDigit = false;
  bool nonZero = false;
  for (; i < e.size() && std::isdigit(static_cast<unsigned char>(e[i])); ++i) {
    anyDigit = true;
    if (e[i] != '0') nonZero = true;
  }
  // The digits must not all be zero: "05mm" passes, "00" fails, "-5" fails on its sign and "mm"
  // fails for lack of a digit.
  return anyDigit && nonZero && !negative;
}

bool CheckOneList(const std::string& list, const char* which) {
  if (StdDimListIsEmpty(list)) {
    WarningDlg(std::string("The list of timber ") + which +
               " is empty.  Enter at least one dimension, or press Restore defaults");
    return false;
  }
  std::string bad;
  if (CheckStdDimList(list, bad)) return true;
  WarningDlg("Invalid entry \"" + bad + "\" in timber " + which);
  return false;
}

}  // namespace

bool CheckStdDimList(const std::string& List, std::string& BadEntry) {
  std::string rest = List;
  while (!rest.empty()) {
    PopField(rest, ',', BadEntry);
    if (!EntryIsSize(BadEntry)) return false;
  }
  // A list that ends in "," has an empty last entry.
  if (!List.empty() && List.back() == ',') {
    // BadEntry is cleared so that the warning quotes an empty entry, not the last good one.
    BadEntry.clear();
    return false;
  }
  return true;
}

std::vector<std::string> StdDimEntries(const std::string& List) {
  std::vector<std::string> entries;
  std::string rest = List;
  std::string e;
  while (!rest.empty()) {
    PopField(rest, ',', e);
    entries.push_back(e);
  }
  // A trailing comma adds an empty last entry here, matching the entry that CheckStdDimList
  // refuses.
  if (!List.empty() && List.back() == ',') entries.emplace_back();
  return entries;
}

bool StdDimListIsEmpty(const std::string& List) { return List.find_first_not_of(' ') == std::string::npos; }

TStdDims StdDimsAsRead(const TStdDims& read, const TStdDims& defaults) {
  return {StdDimListIsEmpty(read.Widths) ? defaults.Widths : read.Widths,
          StdDimListIsEmpty(read.Depths) ? defaults.Depths : read.Depths};
}

bool StdDimsEditOK(const std::string& widths, const std::string& depths) {
  // Both checks run before the results are combined, so a failing widths list does not stop the
  // depths from getting their own warning.
  const bool w = CheckOneList(widths, "widths");
  const bool d = CheckOneList(depths, "depths");
  return w && d;
}

bool ApplyStdDimsEdit(TStdDims& Dims, const std::string& widths, const std::string& depths) {
  if (!StdDimsEditOK(widths, depths)) return false;
  Dims = {widths, depths};
  return true;
}
