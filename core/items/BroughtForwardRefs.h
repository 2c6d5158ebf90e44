#pragma once
// The brought-forward references in project-file lines: "#" + an item number + "R" (the
// number may carry a "+") in the value of a line, after its first "=". Adding items from
// another project and pasting an item copied from another project both mark them refused,
// "#?R", so that none points at an item of the open project.
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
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

// A text page's link to the beam it shows ("=" + an item number, or "Ø" + the number when
// the beam's loads are not shown; every character after the mark a digit): the length of
// the mark, 0 when line is no such line. Adding items from another project and pasting
// follow it as they follow references.
inline std::size_t TextPageLinkMark(const std::string& line) {
  static const std::string kNoLoads = "\u00d8";
  std::size_t n = 0;
  if (line.rfind("=", 0) == 0)
    n = 1;
  else if (line.rfind(kNoLoads, 0) == 0)
    n = kNoLoads.size();
  if (n == 0 || n == line.size() || line.size() - n > 9) return 0;
  for (std::size_t i = n; i < line.size(); ++i)
    if (line[i] < '0' || line[i] > '9') return 0;
  return n;
}

// Replaces the number of every reference of line by what to(number) gives ("?" for a
// refused one), or to(number, typed) where to takes the number as typed too ("+"
// included); the count of references replaced.
template <class To>
int ReplaceReferences(std::string& line, To to) {
  std::vector<std::tuple<std::size_t, std::size_t, int>> refs;
  EachReference(line, [&](std::size_t at, std::size_t len, int from) { refs.emplace_back(at, len, from); });
  // From the end, so that earlier positions stay valid.
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    const auto [at, len, from] = *it;
    if constexpr (std::is_invocable_v<To, int, std::string>)
      line.replace(at, len, to(from, line.substr(at, len)));
    else
      line.replace(at, len, to(from));
  }
  return static_cast<int>(refs.size());
}
