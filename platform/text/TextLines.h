#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace txp {

// Splits a text file's contents into lines at CR, LF and CRLF. A final line break does
// not make an extra empty line.
std::vector<std::string> SplitTextLines(std::string_view text);

// Joins lines with CRLF after each one, as the program's text files are written.
std::string JoinTextLines(const std::vector<std::string>& lines, std::string_view eol = "\r\n");

}  // namespace txp
