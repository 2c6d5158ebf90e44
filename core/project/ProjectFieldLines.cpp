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

bool NeedsProtection(const std::string& value) {
  return (!value.empty() && value[0] == ' ') || value.find(kNot) != std::string::npos;
}

std::string Protected(const std::string& value) {
  std::string out;
  std::size_t i = 0;
  for (; i < value.size() && value[i] == ' '; ++i) out += "%20";
  for (; i < value.size(); ++i) {
    if (value[i] == '%')
      out += "%25";
    else if (value[i] == ';')
      out += "%3B";
    else if (value.compare(i, kNot.size(), kNot) == 0) {
      out += "%AC";
      i += kNot.size() - 1;
    } else
      out += value[i];
  }
  return out;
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
  return ReplaceAll(kNot, ";", TrimLeftBlanks(value));
}
