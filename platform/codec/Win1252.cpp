/*
 * Holds the Windows-1252 table and the UTF-8 helpers that the other codecs share. Decoding turns
 * each byte into a code point through UnicodeOfWin1252 and appends it with AppendUtf8. Encoding
 * walks the UTF-8 with NextUtf8 and maps each code point back through Win1252ByteOf.
 */
#include "platform/codec/Win1252.h"

#include <array>

namespace txp {
namespace {
// 0x80..0x9F; the undefined bytes keep their own number (a C1 control).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char32_t UnicodeOfWin1252(unsigned char b) {
  // Bytes outside 0x80..0x9F are their own code point.
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return b;
}

int Win1252ByteOf(char32_t cp) {
  // ASCII and 0xA0..0xFF map to themselves. Anything else is searched linearly in the 32-entry
  // table, which also finds the C1 controls kept there for the undefined bytes.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}

// The output length follows the code point's size: for example, U+00E9 takes two bytes, C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t NextUtf8(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    // A stray continuation byte, or a lead from 0xF8 up, reads as one U+FFFD and advances one
    // byte.
    ++pos;
    return 0xFFFD;
  }
  // A sequence cut off by the end of s, like one with a bad continuation byte below, consumes only
  // its lead byte, so the following bytes are read afresh.
  if (pos + extra >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

std::string DecodeWin1252(std::string_view bytes) {
  std::string out;
  // One eighth extra leaves room for some bytes from 0x80 up that grow to two or three bytes in
  // UTF-8.
  out.reserve(bytes.size() + bytes.size() / 8);
  // The bytes below 128 are the same characters in both, one byte each: a run of them is
  // copied whole, and only the bytes from 128 up are looked up and encoded one by one.
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = pos;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
    out.append(bytes.substr(pos, end - pos));
    // Stopping when the run reaches the end keeps bytes[end] from being read past the string.
    if (end == bytes.size()) break;
    AppendUtf8(out, UnicodeOfWin1252(static_cast<unsigned char>(bytes[end])));
    pos = end + 1;
  }
  return out;
}

std::string EncodeWin1252(std::string_view utf8, std::size_t* unmappable) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t bad = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = NextUtf8(utf8, pos);
    const int b = Win1252ByteOf(cp);
    // Each code point without a byte gives one '?' and one count, however many UTF-8 bytes it
    // took.
    if (b < 0) {
      out += '?';
      ++bad;
    } else {
      out += static_cast<char>(b);
    }
  }
  if (unmappable) *unmappable = bad;
  return out;
}

}  // namespace txp
