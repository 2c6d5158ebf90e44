#pragma once
// The brought-forward references in project-file lines: "#" + an item number + "R" (the
// number may carry a "+") in the value of a line, after its first "=". Adding items from
// another project and pasting an item copied from another project both mark them refused,
// "#?R", so that none points at an item of the open project.
#include <cctype>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

// Calls f(start, length, number) for every reference in the value of line: start and
// length cover the number with its optional "+". A quoted line holds none.
template <class F>
void EachReference(const std::string& line, F f) {
  if (line.empty() || line[0] == '"') return;
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  for (std::size_t at = line.find('#', eq + 1); at != std::string::npos; at = line.find('#', at + 1)) {
    std::size_t i = at + 1;
    if (i < line.size() && line[i] == '+') ++i;
    const std::size_t digits = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    if (i == digits || i >= line.size() || line[i] != 'R' || i - digits > 9) continue;
    f(at + 1, i - at - 1, std::stoi(line.substr(digits, i - digits)));
  }
}

// Replaces the number of every reference of line by what to(number) gives ("?" for a
// refused one); the count of references replaced.
template <class To>
int ReplaceReferences(std::string& line, To to) {
  std::vector<std::tuple<std::size_t, std::size_t, int>> refs;
  EachReference(line, [&](std::size_t at, std::size_t len, int from) { refs.emplace_back(at, len, from); });
  // From the end, so that earlier positions stay valid.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    const auto [at, len, from] = *it;
    line.replace(at, len, to(from));
  }
  return static_cast<int>(refs.size());
}
