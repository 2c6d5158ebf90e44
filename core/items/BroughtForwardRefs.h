#pragma once
// The brought-forward references in project-file lines: "#" + an item number + "R" (the
// number may carry a "+") in the value of a line, after its first "=". Adding items from
// another project and pasting an item copied from another project both mark them refused,
// "#?R", so that none points at an item of the open project.
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "core/model/ReferenceTexts.h"

// Calls f(start, length, number) for every reference in the value of line: start and
// length cover the number with its optional "+". A quoted line holds none.
template <class F>
void EachReference(const std::string& line, F f) {
  if (line.empty() || line[0] == '"') return;
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return;
  const std::string value = line.substr(eq + 1);
  EachReferenceIn(value, [&](std::size_t at, std::size_t len, int n) { f(eq + 1 + at, len, n); });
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
