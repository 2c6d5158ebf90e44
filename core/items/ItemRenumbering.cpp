#include "core/items/ItemRenumbering.h"

#include <cctype>

int RenumberedId(const TRenumbering& moved, int old) {
  for (const auto& [from, to] : moved)
    if (from == old) return to;
  return old;
}

std::string RenumberReferences(const std::string& text, const TRenumbering& moved) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '#') {
      out += text[i++];
      continue;
    }
    std::size_t j = i + 1;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    // A number of at most nine digits followed by "R" is a reference; anything else stays.
    if (j == i + 1 || j - i - 1 > 9 || j >= text.size() || text[j] != 'R') {
      out.append(text, i, j - i);
      i = j;
      continue;
    }
    const int old = std::stoi(text.substr(i + 1, j - i - 1));
    const int now = RenumberedId(moved, old);
    out += now > 0 ? "#" + std::to_string(now) : std::string("#?");
    i = j;
  }
  return out;
}
