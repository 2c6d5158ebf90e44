/*
 * Filters the initials as they are typed, keeping upper-case letters, '-' and a lower-case 'c'
 * that starts the text or follows 'M'. It caps typing at kMaxInitials characters and decides when
 * start-up must ask for initials.
 */
#include "shell/InitialsFilter.h"

std::string FilterInitials(const std::string& typed) {
  std::string s = typed;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c < 'a' || c > 'z') continue;
    if (c == 'c' && (i == 0 || s[i - 1] == 'M')) continue;
    s[i] = static_cast<char>(c - 'a' + 'A');
  }
  std::string out;
  for (const char c : s)
    if ((c >= 'A' && c <= 'Z') || c == 'c' || c == '-') out += c;
  return out;
}

std::string TypeInitials(const std::string& keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (text.size() >= kMaxInitials) break;
    // A character beyond ASCII comes as several bytes: it is typed whole.
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(keys[i]);
    // The lead byte gives the UTF-8 sequence length; none of the bytes passes the filter, so the
    // character is dropped whole.
    if (lead >= 0xF0)
      n = 4;
    else if (lead >= 0xE0)
      n = 3;
    else if (lead >= 0xC0)
      n = 2;
    text = FilterInitials(text + keys.substr(i, n));
    // Skips the rest of the sequence; substr takes only what remains when the sequence is cut
    // short at the end.
    i += n - 1;
  }
  return text;
}

bool InitialsRefused(const std::string& initials) { return initials == "ZZZ"; }

bool InitialsNeeded(const std::string& initials, int status) {
  return initials.empty() || status != 0 || InitialsRefused(initials);
}
