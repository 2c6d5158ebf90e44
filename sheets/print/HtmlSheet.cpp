/*
 * Recognises a sheet whose first line opens with an HTML tag, in any case, and joins its lines
 * into one markup string.
 */
#include "sheets/print/HtmlSheet.h"

#include "core/text/TextHelpers.h"

bool IsHtmlSheet(const std::vector<std::string>& lines) {
  return !lines.empty() && UpperCaseAscii(lines.front().substr(0, 6)) == "<HTML>";
}

std::string HtmlSheetSource(const std::vector<std::string>& lines) {
  std::string html;
  for (const std::string& line : lines) html += line + "\n";
  return html;
}
