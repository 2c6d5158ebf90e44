#pragma once
// A large project of every member kind for the benchmarks of opening a project: the items 1
// to 8 of the sample project (a loads-only roof beam, a steel floor beam on padstone and
// plate, a timber joist whose depth is designed, a glulam and a flitch beam, a steel column
// and a timber post carrying the roof beam's reactions, a text page linked to the steel
// beam) repeated until the project holds the items asked for. Each copy brings forward the
// reactions of its own roof beam, and every second copy leaves its steel floor beam's
// section to the program (a selection instead of a check).
#include <string>
#include <vector>

namespace txtest {

namespace detail {
inline bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

// s with every "#<from>R" replaced by "#<to>R".
inline std::string MoveReference(std::string s, int from, int to) {
  const std::string a = "#" + std::to_string(from) + "R", b = "#" + std::to_string(to) + "R";
  for (std::size_t at = s.find(a); at != std::string::npos; at = s.find(a, at + b.size())) s.replace(at, a.size(), b);
  return s;
}
}  // namespace detail

// A project file's lines taken apart: the head (up to the items' data, the summary of the
// items, a comment, left out) and the lines of each item, item k's at items[k].
struct ProjectParts {
  std::vector<std::string> head;
  std::vector<std::vector<std::string>> items;
};

inline ProjectParts SplitProject(const std::vector<std::string>& lines) {
  using detail::StartsWith;
  ProjectParts parts;
  parts.items.resize(1);
  std::size_t current = 0;
  bool inItems = false;
  for (const std::string& line : lines) {
    if (StartsWith(line, "{ ITEMS }")) inItems = true;
    if (StartsWith(line, "{ITEM DATA")) {
      inItems = false;
      continue;
    }
    if (StartsWith(line, "Item ")) current = static_cast<std::size_t>(std::stoi(line.substr(5)));
    if (current == 0) {
      if (!inItems || StartsWith(line, "{ ITEMS }")) parts.head.push_back(line);
    } else {
      if (parts.items.size() <= current) parts.items.resize(current + 1);
      parts.items[current].push_back(line);
    }
  }
  return parts;
}

// sample: the sample project's lines; items: how many items the project holds (rounded up
// to whole copies of the eight items).
inline std::vector<std::string> MixedProject(const std::vector<std::string>& sample, int items) {
  using detail::StartsWith;
  constexpr int kPerCopy = 8;
  const ProjectParts parts = SplitProject(sample);
  const std::vector<std::string>& head = parts.head;
  const std::vector<std::vector<std::string>>& blocks = parts.items;
  const int copies = (items + kPerCopy - 1) / kPerCopy;
  std::vector<std::string> v = head;
  v.push_back("{ITEM DATA [" + std::to_string(copies * kPerCopy) + " items] }");
  v.push_back("");
  for (int c = 0; c < copies; ++c) {
    const int base = c * kPerCopy;
    for (int k = 1; k <= kPerCopy; ++k) {
      for (std::string line : blocks[static_cast<std::size_t>(k)]) {
        if (StartsWith(line, "Item ")) {
          line = "Item " + std::to_string(base + k) + line.substr(line.find('='));
        } else if (line.find("[Unique ID]=") != std::string::npos) {
          line = line.substr(0, line.find('=') + 1) + std::to_string(100000 + base + k);
        } else if (k == 2 && c % 2 == 1 && StartsWith(line, "bn [check section]")) {
          continue;
        } else if (k == 8 && line.size() > 1 && line[0] == '=' && line[1] >= '0' && line[1] <= '9') {
          line = "=" + std::to_string(base + std::stoi(line.substr(1)));
        }
        v.push_back(detail::MoveReference(line, 1, base + 1));
      }
    }
  }
  v.push_back("{Torvex 7 structural member design}");
  v.push_back("");
  v.push_back("- END OF FILE -");
  return v;
}

}  // namespace txtest
