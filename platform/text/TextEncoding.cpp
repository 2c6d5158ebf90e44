#include "platform/text/TextEncoding.h"

#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

namespace txp {

namespace {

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
    cp -= 0x10000;
    put(0xD800 + (cp >> 10));
    put(0xDC00 + (cp & 0x3FF));
  } else {
    put(cp);
  }
}

bool Starts(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

TDecodedLines DecodeTextLines(std::string_view bytes) {
  TDecodedLines r;
  std::string text;
  if (Starts(bytes, "\xEF\xBB\xBF")) {
    r.encoding = TTextEncoding::Utf8Bom;
    text.assign(bytes.substr(3));
  } else if (Starts(bytes, "\xFF\xFE")) {
    r.encoding = TTextEncoding::Utf16LE;
    text = DecodeUtf16(bytes.substr(2), false);
  } else if (Starts(bytes, "\xFE\xFF")) {
    r.encoding = TTextEncoding::Utf16BE;
    text = DecodeUtf16(bytes.substr(2), true);
  } else {
    text = DecodeWin1252(bytes);
  }
  r.lines = SplitTextLines(text);
  return r;
}

bool FitsWin1252(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    std::size_t unmappable = 0;
    EncodeWin1252(line, &unmappable);
    if (unmappable != 0) return false;
  }
  return true;
}

TTextEncoding EncodingToWrite(const std::vector<std::string>& lines, TTextEncoding wanted) {
  if (wanted == TTextEncoding::Ansi && !FitsWin1252(lines)) return TTextEncoding::Utf8Bom;
  return wanted;
}

std::string EncodeTextLines(const std::vector<std::string>& lines, TTextEncoding wanted) {
  if (lines.empty()) return {};
  const std::string text = JoinTextLines(lines, "\r\n");
  switch (EncodingToWrite(lines, wanted)) {
    case TTextEncoding::Ansi:
      return EncodeWin1252(text);
    case TTextEncoding::Utf8Bom:
      return "\xEF\xBB\xBF" + text;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
      const bool be = EncodingToWrite(lines, wanted) == TTextEncoding::Utf16BE;
      std::string out = be ? "\xFE\xFF" : "\xFF\xFE";
      std::size_t pos = 0;
      while (pos < text.size()) AppendUtf16(out, NextUtf8(text, pos), be);
      return out;
    }
  }
  return {};
}

}  // namespace txp
