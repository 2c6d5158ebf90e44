#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace txp {

// Splits a text file's contents into lines at CR, LF and CRLF. A final line break does
// not make an extra empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

// The lines of text as SplitTextLines splits it, one at a time from `from` (a place where a
// line starts): the next line, and `from` moved past it and its line break. False, with
// nothing taken, once from is at the text's end.
bool NextTextLine(std::string_view text, std::size_t& from, std::string_view& line);
// How many lines SplitTextLines makes of text.
std::size_t CountTextLines(std::string_view text);

// Joins lines with CRLF after each one, as the program's text files are written.
std::string JoinTextLines(const std::vector<std::string>& lines, std::string_view eol = "\r\n");

}  // namespace txp
