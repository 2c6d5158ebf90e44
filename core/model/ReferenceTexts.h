#pragma once
// The brought-forward references inside a text: "#" + an item number (an optional "+" in
// front, at most nine digits) + "R". The one reader of them: what an item uses, Cut and
// Move, renumbering, pasting and adding items from another project all find references
// through EachReferenceIn, so that a reference one of them sees is seen by all.
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Calls f(start, length, number) for every reference in text, first to last: start and
// length cover the number with its optional "+".
template <class F>
void EachReferenceIn(const std::string& text, F f) {
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '+') ++i;
    const std::size_t digits = i;
    int n = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digits < 9)
      n = n * 10 + (text[i++] - '0');
    if (i == digits || i >= text.size() || text[i] != 'R') continue;
    f(at + 1, i - at - 1, n);
  }
}

// Whether text holds a reference to item n.
bool TextRefersTo(const std::string& text, int n);

// Every reference of text takes what to(number, typed) gives, all at once (so a chain
// 3 -> 2, 2 -> 1 never moves a reference twice); typed is the number as it stands ("+"
// included), to gives its new text ("?" marks a refused one). The count of references.
template <class To>
int ReplaceReferencesIn(std::string& text, To to) {
  std::vector<std::pair<std::size_t, std::size_t>> at;
  std::vector<int> numbers;
  EachReferenceIn(text, [&](std::size_t start, std::size_t len, int n) {
    at.emplace_back(start, len);
    numbers.push_back(n);
  });
  for (std::size_t k = at.size(); k-- > 0;)
    text.replace(at[k].first, at[k].second, to(numbers[k], text.substr(at[k].first, at[k].second)));
  return static_cast<int>(at.size());
}

// The text of a reference to item n after a renumbering: the number, or "?" (refused) when
// the item no longer exists (n <= 0).
std::string ReferenceNumberText(int n);

// Rewrites every reference to item OldId in text as one to NewId; true when text changed.
bool RenumberReferencesIn(std::string& text, int OldId, int NewId);
