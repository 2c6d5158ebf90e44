#pragma once
// Text put in an HTML page or an XML file, and read back from one: &, <, >, " and ' written
// as entities every reader knows (' as "&#39;", which HTML 4 pages read as XML files do).
#include <string>

// s with &, <, >, " and ' written as entities.
std::string MarkupEscape(const std::string& s);

// The plain text of escaped text: the entities MarkupEscape writes, and "&apos;", which
// files written before wrote for '. Any other "&" stays as it stands.
std::string MarkupUnescape(const std::string& s);
