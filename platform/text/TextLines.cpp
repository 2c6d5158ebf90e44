/*
 * Splits text into lines one at a time through NextTextLine, which both CountTextLines and
 * SplitTextLines drive so that they always agree; JoinTextLines ends every line with eol.
 */
#include "platform/text/TextLines.h"

namespace txp {

bool NextTextLine(std::string_view text, std::size_t& from, std::string_view& line) {
  // A final line break leaves from at the text's end, so it adds no empty last line.
  if (from >= text.size()) return false;
  const std::size_t end = text.find_first_of("\r\n", from);
  if (end == std::string_view::npos) {
    line = text.substr(from);
    from = text.size();
    return true;
  }
  line = text.substr(from, end - from);
  // A CR directly followed by LF is one break: in "a\r\nb" end is 1, so from becomes 3.
  from = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  return true;
}

std::size_t CountTextLines(std::string_view text) {
  std::size_t n = 0;
  std::string_view line;
  for (std::size_t from = 0; NextTextLine(text, from, line);) ++n;
  return n;
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string_view line;
  for (std::size_t from = 0; NextTextLine(text, from, line);) lines.emplace_back(line);
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines, std::string_view eol) {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += eol;
  }
  return out;
}

}  // namespace txp
