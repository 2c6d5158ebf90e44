#pragma once
// The files an HTML page's markup links to: the values of its src, href and background
// attributes and its style sheets' url(...), as the page names them. A relative name or a
// "file:" address is a file; an address of any other scheme ("data:", "http:", "mailto:")
// or one within the page ("#part") is none. Percent escapes are decoded; a query or a part
// named after "#" is dropped.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> PageFileLinks(std::string_view markup);
