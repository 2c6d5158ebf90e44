#pragma once
// What an HTML page may ask of the layout before it reaches it. The rich-text layout takes
// time that grows steeply with tables nested in tables, and deep nesting of any kind can
// exhaust its stack; a page from a received project could so stop the program as it opens.
// A page over a limit is shown, and printed, as a notice that says which limit it passed,
// followed by its text without its markup.
#include <cstddef>
#include <string>

struct THtmlPageLimits {
  std::size_t maxBytes = std::size_t{2} << 20;  // the page's markup
  std::size_t maxElements = 100000;             // tags that open an element
  int maxDepth = 48;                            // elements open inside one another
  int maxTableDepth = 8;                        // tables inside tables
};

// Which limit the page passes, in words ("tables nested 22 deep, at most 8"); "" when it
// keeps within them all.
std::string HtmlPageOverLimits(const std::string& html, const THtmlPageLimits& limits = {});

// The page as it may go to the layout: html itself when it keeps within the limits, else
// the notice and the page's text.
std::string HtmlPageWithinLimits(const std::string& html, const THtmlPageLimits& limits = {});
