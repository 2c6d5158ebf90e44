#include "core/project/ProjectFieldLines.h"

#include "core/text/TextHelpers.h"
#include "platform/codec/Win1252.h"

namespace {

const std::string kNot = "\u00ac";

std::string NoLineBreaks(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// A caption stands between "[" and "]" before the "=" and is only a comment to the reader.
// An "=" in it would move the value; a "{...}" in it would make the reader cut the line as
// a comment before the "=", and the field's value with it.
std::string CaptionText(const std::string& caption) {
  std::string s = ReplaceAll(";", kNot, NoLineBreaks(caption));
  for (char& c : s) {
    if (c == '=') c = '-';
    if (c == '{') c = '(';
    if (c == '}') c = ')';
  }
  return s;
}

// Every line is read without the blanks at its ends (core/queue/LineQueue.h): a value
// with a blank at either end, or holding a "¬", is written in the protected form.
bool NeedsProtection(const std::string& value) {
  return LeadingBlankBytes(value) > 0 || TrailingBlankBytes(value) > 0 || value.find(kNot) != std::string::npos;
}

// A blank as "%XX" of its Windows-1252 byte (a blank the codepage lacks stays as it is).
std::string ProtectedBlank(std::string_view blank) {
  static const char* const hex = "0123456789ABCDEF";
  std::size_t pos = 0;
  const int byte = txp::Win1252ByteOf(txp::NextUtf8(blank, pos));
  if (byte < 0) return std::string(blank);
  return std::string("%") + hex[byte >> 4] + hex[byte & 15];
}

std::string Protected(const std::string& value) {
  std::string_view rest(value);
  std::string head, tail;
  while (const std::size_t n = LeadingBlankBytes(rest)) {
    head += ProtectedBlank(rest.substr(0, n));
    rest.remove_prefix(n);
  }
  while (const std::size_t n = TrailingBlankBytes(rest)) {
    tail = ProtectedBlank(rest.substr(rest.size() - n)) + tail;
    rest.remove_suffix(n);
  }
  std::string out = head;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == '%')
      out += "%25";
    else if (rest[i] == ';')
      out += "%3B";
    else if (rest.compare(i, kNot.size(), kNot) == 0) {
      out += "%AC";
      i += kNot.size() - 1;
    } else
      out += rest[i];
  }
  return out + tail;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "%XX" stands for the Windows-1252 character XX; a "%" not followed by two hex digits
// stays as it is.
std::string Unprotected(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      const int byte = HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]);
      txp::AppendUtf8(out, txp::UnicodeOfWin1252(static_cast<unsigned char>(byte)));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string ProjectFieldLine(int n, const std::string& caption, const std::string& value) {
  const std::string v = NoLineBreaks(value);
  const std::string head = "jt" + std::to_string(n);
  if (NeedsProtection(v)) return head + "% [" + CaptionText(caption) + "]=" + Protected(v);
  return head + " [" + CaptionText(caption) + "]=" + ReplaceAll(";", kNot, v);
}

std::string ProjectFieldLineValue(const std::string& line) {
  const auto eq = line.find('=');
  const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
  if (line.size() > 3 && line[3] == '%') return Unprotected(value);
  return ReplaceAll(kNot, ";", TrimBlanks(value));
}
