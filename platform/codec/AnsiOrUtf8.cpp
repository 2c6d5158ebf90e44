/*
 * Sorts a file's bytes into UTF-16, UTF-8 with or without its mark, or Windows-1252, checking
 * UTF-8 strictly before trusting it. DecodeAnsiOrUtf8 tries these forms in that order and falls
 * back to DecodeWin1252, so any byte string yields some text.
 */
#include "platform/codec/AnsiOrUtf8.h"

#include "platform/codec/Win1252.h"

namespace txp {

bool IsWellFormedUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0, least = 0;
    // Leads 0xC0 and 0xC1 are refused here because they could only begin overlong two-byte forms;
    // overlong forms after 0xE0 or 0xF0 are caught by the least test below.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      extra = 1, cp = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, cp = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      extra = 3, cp = b0 & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // The extra continuation bytes must all lie inside s: a two-byte lead at the last index gives
    // i + 1 == size and fails.
    if (i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // For example, ED A0 80 builds U+D800, a surrogate, and is refused.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

TFileText DecodeAnsiOrUtf8(std::string_view bytes) {
  TFileText out;
  // Either UTF-16 mark returns empty text, so the caller can refuse the file by its form alone.
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    out.form = TFileTextForm::Utf16;
    return out;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF" && IsWellFormedUtf8(bytes.substr(3))) {
    out.text = std::string(bytes.substr(3));
    out.form = TFileTextForm::Utf8Bom;
    return out;
  }
  bool beyondAscii = false;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      beyondAscii = true;
      break;
    }
  if (beyondAscii && IsWellFormedUtf8(bytes)) {
    out.text = std::string(bytes);
    out.form = TFileTextForm::Utf8;
    return out;
  }
  out.text = DecodeWin1252(bytes);
  return out;
}


}  // namespace txp
