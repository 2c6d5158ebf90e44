#pragma once
// Reading an RTF file back through the unrtf converter, as a test's independent reader of
// what the program wrote: its HTML output, and that HTML as plain text.
#include <filesystem>
#include <string>

#include "CommandOutput.h"

namespace txtest {

// unrtf's HTML of file ("" when unrtf could not be run).
inline std::string UnrtfHtml(const std::filesystem::path& file) {
  return CommandOutput("unrtf --html --nopict '" + file.string() + "' 2>/dev/null");
}

// unrtf's HTML as plain text: it writes a tab as a run of no-break spaces ending the output
// line, a paragraph end as "<br>"; the other tags go and "&plusmn;" is decoded.
inline std::string UnrtfPlain(std::string html) {
  const std::size_t body = html.find("<body>");
  if (body != std::string::npos) html.erase(0, body + 6);
  std::string out;
  for (std::size_t i = 0; i < html.size();) {
    if (html.compare(i, 6, "&nbsp;") == 0) {
      while (html.compare(i, 6, "&nbsp;") == 0) i += 6;
      if (i < html.size() && html[i] == '\n') ++i;
      out += '\t';
    } else if (html.compare(i, 5, "<br>\n") == 0) {
      out += '\n';
      i += 5;
    } else if (html[i] == '<') {
      i = html.find('>', i) + 1;
    } else if (html.compare(i, 8, "&plusmn;") == 0) {
      out += "\u00B1";
      i += 8;
    } else {
      out += html[i++];
    }
  }
  return out;
}

}  // namespace txtest
