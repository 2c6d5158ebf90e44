/*
 * Converts the standard load names between their stored form, one "name|type|duration|value"
 * string per row, and the four-cell grid the dialog edits, and tidies a row's type and duration
 * cells.
 */
#include "sheets/notes/LoadNameTable.h"

#include <cctype>

#include "core/text/TextHelpers.h"

TLoadNameGrid SplitLoadNames(const std::array<std::string, LoadNameRows>& descs) {
  TLoadNameGrid grid;  // every cell an empty string
  for (int i = 0; i < LoadNameRows; ++i) {
    const std::string& d = descs[i];
    std::size_t start = 0;
    // Testing start <= d.size() lets a trailing bar yield an empty cell: "A|U|" gives "A", then
    // "U", then "" at the end of the string, and the loop stops with value empty.
    for (int c = 0; c < 4 && start <= d.size(); ++c) {
      const std::size_t bar = d.find('|', start);
      grid[i][c] = d.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
  }
  return grid;
}

std::array<std::string, LoadNameRows> PackLoadNames(const TLoadNameGrid& grid) {
  std::array<std::string, LoadNameRows> out{};
  int n = 0;
  for (const auto& row : grid) {
    if (TrimBlanks(row[0]).empty()) continue;
    // Named rows close up at the front in grid order; trimming the trailing bars stores name "X"
    // with empty cells as just "X".
    out[n++] = TrimCharRight('|', row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3]);
  }
  return out;
}

void NormaliseLoadNameRow(TLoadNameRow& row) {
  auto up = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  std::string& type = row[1];
  if (!type.empty()) {
    const char c = up(type[0]);
    type = (c == 'U' || c == 'P' || c == 'R' || c == 'V') ? std::string(1, c) : std::string();
  }
  std::string& dur = row[2];
  if (!dur.empty()) {
    const char c = up(dur[0]);
    if (c == 'D' || c == 'L' || c == 'G')
      dur = std::string(1, c);
    else if (c == 'Q')
      dur = UpperCaseAscii(dur.substr(0, 2));
    else
      dur.clear();
  }
}
