#pragma once
// Numbers in test data and in the program's output, read without the C library's locale:
// the desktop-locale runs set a decimal-comma one, which strtod and std::stod follow.
#include <charconv>
#include <limits>
#include <string_view>

namespace txtest {

// The number at the start of text in the "." form (blanks and a "+" before it skipped);
// what follows it is ignored. NaN when there is none, so that a comparison fails.
template <class T = double>
T LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '+') ++i;
  T value = std::numeric_limits<T>::quiet_NaN();
  const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (ec != std::errc()) return std::numeric_limits<T>::quiet_NaN();
  return value;
}

}  // namespace txtest
