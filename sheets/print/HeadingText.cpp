/*
 * Copies a heading text character by character, replacing each two-character parameter with its
 * value in a single pass.
 */
#include "sheets/print/HeadingText.h"

std::string ExpandHeadingText(const std::string& text, const THeadingValues& v) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" at the very end of the text is copied as it stands.
    if (text[i] != '%' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[i + 1];
    const std::string* value = nullptr;
    std::string page;
    switch (c) {
      case '1': case '2': case '3': case '4': value = &v.fields[static_cast<std::size_t>(c - '1')]; break;
      case 'F': value = &v.fileName; break;
      case 'A': value = &v.allocation; break;
      case 'D': value = &v.date; break;
      case 'T': value = &v.time; break;
      case 'I': value = &v.initials; break;
      case 'N': page = std::to_string(v.page); value = &page; break;
      default: break;
    }
    // An unknown parameter keeps its "%", and the next character is handled on the next pass, so
    // "%%N" gives "%" followed by the page number.
    if (value == nullptr) {
      out += '%';
      continue;
    }
    out += *value;
    // Skips the parameter letter that has just been replaced.
    ++i;
  }
  return out;
}
