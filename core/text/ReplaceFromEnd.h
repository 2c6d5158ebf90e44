#pragma once
// Replacing matches right to left over the text as changed, in time in proportion to the
// text: the test at position i sees the original character there followed by the text as
// already changed from i + 1 on, so a replacement can make a match with what stands before
// it ("  " by " " turns a run of blanks of any length into one). The changed text is kept
// reversed, so that putting text before it and taking a match off its front are pushes and
// pops at its back, never a move of the rest of the text.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// Every window of length (> 0) that starts with lead and for which match(window) holds is
// replaced by repl, windows tested from the last one to the first.
template <class CharT, class Traits, class Match>
std::basic_string<CharT, Traits> ReplaceFromEnd(std::basic_string_view<CharT, Traits> text, CharT lead,
                                                std::size_t length, Match match,
                                                std::basic_string_view<CharT, Traits> repl) {
  using TString = std::basic_string<CharT, Traits>;
  using TView = std::basic_string_view<CharT, Traits>;
  if (length == 0 || text.size() < length) return TString(text);
  const std::size_t tail = length - 1;
  TString changed;
  // grown once to the text's length, not by doubling: a long text is not copied again and again
  changed.reserve(text.size());
  changed.assign(text.substr(text.size() - tail));
  std::reverse(changed.begin(), changed.end());
  TString window(length, CharT());
  for (std::size_t i = text.size() - length + 1; i-- > 0;) {
    bool replaced = false;
    if (text[i] == lead && changed.size() >= tail) {
      window[0] = text[i];
      for (std::size_t k = 0; k < tail; ++k) window[k + 1] = changed[changed.size() - 1 - k];
      if (match(TView(window))) {
        changed.erase(changed.end() - static_cast<std::ptrdiff_t>(tail), changed.end());
        changed.append(repl.rbegin(), repl.rend());
        replaced = true;
      }
    }
    if (!replaced) changed.push_back(text[i]);
  }
  std::reverse(changed.begin(), changed.end());
  return changed;
}
