/*
 * Turns file bytes into lines and lines into bytes. On reading, a byte-order mark picks UTF-8 or
 * UTF-16, else Windows-1252. Writing keeps the wanted encoding unless Windows-1252 cannot hold
 * every character.
 */
#include "platform/text/TextEncoding.h"

#include "platform/codec/Utf16.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

namespace txp {

namespace {

// substr clamps, so input shorter than the prefix simply compares unequal.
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
  // Example: one line with a character outside Windows-1252 turns Ansi into UTF-8 with a mark, so
  // no character is lost.
  if (wanted == TTextEncoding::Ansi && !FitsWin1252(lines)) return TTextEncoding::Utf8Bom;
  return wanted;
}

std::string EncodeTextLines(const std::vector<std::string>& lines, TTextEncoding wanted) {
  // No lines give no bytes at all, not even a mark.
  if (lines.empty()) return {};
  const std::string text = JoinTextLines(lines, "\r\n");
  switch (EncodingToWrite(lines, wanted)) {
    case TTextEncoding::Ansi:
      return EncodeWin1252(text);
    case TTextEncoding::Utf8Bom:
      return "\xEF\xBB\xBF" + text;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: {
      // EncodingToWrite returns the UTF-16 encodings unchanged, so this only picks the byte order
      // and its mark.
      const bool be = EncodingToWrite(lines, wanted) == TTextEncoding::Utf16BE;
      return (be ? "\xFE\xFF" : "\xFF\xFE") + EncodeUtf16(text, be);
    }
  }
  return {};
}

}  // namespace txp
