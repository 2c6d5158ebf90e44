#pragma once
// A beam's notes as the benchmarks type them: n lines of 60 characters with no blank line
// between them, one paragraph once merged into the sheet.
#include <iterator>
#include <string>
#include <vector>

inline std::vector<std::string> TypedNoteLines(int n) {
  static const std::string kWords[] = {"the", "beam", "is", "restrained", "laterally", "by", "floor", "joists",
                                       "at", "400", "mm", "centres,", "so", "compression", "flange", "taken",
                                       "as", "fully", "and", "no", "reduction", "made."};
  std::vector<std::string> notes;
  std::size_t w = 0;
  for (int i = 0; i < n; ++i) {
    std::string line;
    while (line.size() < 60) line += kWords[w++ % std::size(kWords)] + " ";
    notes.push_back(line.substr(0, 60));
  }
  return notes;
}
