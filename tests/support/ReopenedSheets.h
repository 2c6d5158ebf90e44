#pragma once
// A project opened, saved and opened again must show the same sheets. The one difference
// allowed is a warning about what reading changed: reading a damaged or hand-edited file
// may put such a warning on a sheet (and show it in a box) on the first opening only, as the
// saved file holds what reading made of the line. A sheet line that repeats a warning shown
// while the project was first read is therefore left out of both sides, with the blank line
// that sets it apart; every other line must agree. A warning that appears only on reopening
// is not a warning of the first reading and stays a difference. One such warning is put on
// the sheet alone, with no box: a timber grade number that is not in the timber data ("Grade
// number 350 is not in the timber data: C16 used"); the saved file names the grade used, so
// that line too may show on the first opening only.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace txtest {

struct TSheetDifference {
  bool same = true;
  std::size_t line = 0;  // 1-based, in the sheets as given
  std::string first, again;
};

namespace reopened_detail {

inline std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// The sheet's own note of a grade number read that the timber data does not have.
inline bool IsGradeNumberNote(std::string text) {
  if (text.rfind("<e>", 0) == 0) text.erase(0, 3);
  if (text.size() >= 3 && text.compare(text.size() - 3, 3, "<->") == 0) text.erase(text.size() - 3);
  const std::string head = "Grade number ", middle = " is not in the timber data: ", tail = " used";
  return text.rfind(head, 0) == 0 && text.find(middle) != std::string::npos && text.size() > tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

struct TKept {
  std::size_t index;  // 0-based in the sheet as given
  const std::string* text;
};

// The lines of a sheet without those repeating a warning of the first reading. plain gives
// a line's text without its markup (the identity for lines already plain).
inline std::vector<TKept> WithoutReadWarnings(const std::vector<std::string>& lines,
                                              const std::vector<std::string>& warnings,
                                              const std::function<std::string(const std::string&)>& plain,
                                              bool firstOpening) {
  std::vector<TKept> kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string text = Trimmed(plain(lines[i]));
    bool warning = firstOpening && IsGradeNumberNote(Trimmed(lines[i]));
    for (const std::string& w : warnings) warning = warning || (!text.empty() && text == Trimmed(w));
    if (!warning) {
      kept.push_back({i, &lines[i]});
      continue;
    }
    if (!kept.empty() && kept.back().index + 1 == i && Trimmed(plain(*kept.back().text)).empty()) kept.pop_back();
  }
  return kept;
}

}  // namespace reopened_detail

// The first difference between the sheets of the first opening and of the reopened saved
// file; warnings: the texts of the boxes shown while the project was first read.
inline TSheetDifference CompareReopenedSheets(
    const std::vector<std::string>& first, const std::vector<std::string>& again, const std::vector<std::string>& warnings,
    const std::function<std::string(const std::string&)>& plain = [](const std::string& s) { return s; }) {
  using namespace reopened_detail;
  const std::vector<TKept> a = WithoutReadWarnings(first, warnings, plain, true);
  const std::vector<TKept> b = WithoutReadWarnings(again, warnings, plain, false);
  for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
    if (i < a.size() && i < b.size() && *a[i].text == *b[i].text) continue;
    TSheetDifference d;
    d.same = false;
    d.line = (i < a.size() ? a[i].index : first.size()) + 1;
    d.first = i < a.size() ? *a[i].text : "(none)";
    d.again = i < b.size() ? *b[i].text : "(none)";
    return d;
  }
  return {};
}

}  // namespace txtest
