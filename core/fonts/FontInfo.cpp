/*
 * Writes and reads the comma form of a font spec. TextToFont splits the text after its last "="
 * into fields with SplitCommas and checks each numeric field with ParseInt, falling back to a
 * default when that field is missing, not an integer or out of range.
 */
#include "core/fonts/FontInfo.h"

#include <charconv>
#include <vector>

namespace {

std::vector<std::string> SplitCommas(const std::string& s) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  for (;;) {
    const auto comma = s.find(',', start);
    // There is always at least one field: "" gives {""}, and "a," gives {"a", ""}.
    if (comma == std::string::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// A whole decimal integer with an optional sign, blanks around it allowed.
bool ParseInt(const std::string& field, long long& value) {
  const std::string t = Trim(field);
  if (t.empty()) return false;
  const char* begin = t.data();
  // from_chars accepts "-" but not "+", so a leading "+" is skipped by hand.
  if (*begin == '+') ++begin;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // ptr == end rejects trailing text such as "10pt"; begin != end rejects a lone "+"; an
  // out-of-range number sets ec.
  return ec == std::errc() && ptr == end && begin != end;
}

}  // namespace

std::string FontToText(const TFontSpec& font) {
  std::string styles;
  if (font.bold) styles += 'B';
  if (font.italic) styles += 'I';
  if (font.underline) styles += 'U';
  return font.name + "," + std::to_string(font.size) + "," + styles + "," +
         std::to_string(font.colour);
}

void TextToFont(TFontSpec& font, const std::string& text) {
  if (text.empty()) return;
  std::string s = text;
  const auto eq = s.rfind('=');
  if (eq != std::string::npos) s = s.substr(eq + 1);
  const std::vector<std::string> fields = SplitCommas(s);

  // fields[0] always exists, since SplitCommas never returns an empty list.
  font.name = Trim(fields[0]);

  long long size = 0;
  font.size = (fields.size() > 1 && ParseInt(fields[1], size) && size >= -32768 && size <= 32767)
                  ? static_cast<int>(size)
                  : 10;

  // Styles are cleared first, and only upper-case letters count: "bi" sets none.
  font.bold = font.italic = font.underline = false;
  if (fields.size() > 2) {
    for (char c : fields[2]) {
      if (c == 'B') font.bold = true;
      if (c == 'I') font.italic = true;
      if (c == 'U') font.underline = true;
    }
  }

  long long colour = 0;
  // For example, " Normal=Times, 12 ,BU,255" gives Times, 12 points, bold and underline, and
  // colour 255.
  if (fields.size() > 3 && ParseInt(fields[3], colour) && colour >= 0 && colour <= 0x7FFFFFFF)
    font.colour = static_cast<TColor>(colour);
  else
    font.colour = clBlack;
}

std::string FontDescription(const TFontSpec& font) {
  std::string styles;
  if (font.bold) styles += "bold+";
  if (font.italic) styles += "italic+";
  if (font.underline) styles += "underline";
  while (!styles.empty() && styles.back() == '+') styles.pop_back();
  return std::to_string(font.size) + "pt " + font.name + " " + styles;
}
