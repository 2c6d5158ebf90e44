/*
 * Converts between UTF-16 byte strings and the UTF-8 held in memory. Decoding pairs surrogates and
 * encodes each result with AppendUtf8; encoding reads code points with NextUtf8 and splits those
 * above U+FFFF into two units.
 */
#include "platform/codec/Utf16.h"

#include "platform/codec/Win1252.h"

namespace txp {

namespace {

void AppendUtf16(std::string& out, char32_t cp, bool bigEndian) {
  auto put = [&](char32_t u) {
    const char hi = static_cast<char>((u >> 8) & 0xFF), lo = static_cast<char>(u & 0xFF);
    if (bigEndian) {
      out += hi;
      out += lo;
    } else {
      out += lo;
      out += hi;
    }
  };
  if (cp >= 0x10000) {
    // For example, U+1F600 leaves 0xF600 after the subtraction, giving the high unit 0xD83D and
    // the low unit 0xDE00.
    cp -= 0x10000;
    put(0xD800 + (cp >> 10));
    put(0xDC00 + (cp & 0x3FF));
  } else {
    put(cp);
  }
}

}  // namespace

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  std::size_t i = 0;
  while (i + 1 < bytes.size()) {
    char32_t u = unit(i);
    i += 2;
    // A high surrogate followed by a unit that is not a low one becomes U+FFFD without consuming
    // that unit, so the unit is read again as its own character.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < bytes.size()) {
      const char32_t lo = unit(i);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      } else {
        u = 0xFFFD;
      }
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = 0xFFFD;
    }
    AppendUtf8(out, u);
  }
  if (i < bytes.size()) AppendUtf8(out, 0xFFFD);  // an odd last byte
  return out;
}

std::string EncodeUtf16(std::string_view utf8, bool bigEndian) {
  std::string out;
  out.reserve(utf8.size() * 2);
  std::size_t pos = 0;
  while (pos < utf8.size()) AppendUtf16(out, NextUtf8(utf8, pos), bigEndian);
  return out;
}

}  // namespace txp
