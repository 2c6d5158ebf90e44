#pragma once
// A sheet whose text is HTML: a text page whose first line begins with "<HTML>" (in any
// case). Such a page is shown and printed as HTML, never as sheet markup.
#include <string>
#include <vector>

bool IsHtmlSheet(const std::vector<std::string>& lines);
// The page's HTML: its lines, each ended by a line feed.
std::string HtmlSheetSource(const std::vector<std::string>& lines);
