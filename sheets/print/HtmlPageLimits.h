#pragma once
// What an HTML page may ask of the layout before it reaches it. The rich-text layout takes
// time that grows steeply with tables nested in tables and with the cells of a table, and
// deep nesting of any kind can exhaust its stack; a page from a received project could so
// stop the program as it opens.
//
// The page is therefore read here by a strict reader of our own and written out again as
// canonical markup: every element opened and closed explicitly, every tag name and
// attribute name of plain letters and digits, every value quoted, every "<" of text
// escaped, comments, scripts and unknown elements left out, and every number an attribute
// gives (spans, paddings, borders, widths, heights) bounded. Only that markup goes to the
// layout's own parser, so that what was counted here is what the parser reads. What the
// parser then builds is checked again before layout (sheets/gui/HtmlPageDocument.h).
//
// A page over a limit is shown, and printed, as a notice that says which limit it passed,
// followed by its text without its markup.
#include <cstddef>
#include <string>

struct THtmlPageLimits {
  std::size_t maxBytes = std::size_t{2} << 20;  // the page's markup
  std::size_t maxElements = 100000;             // tags that open an element
  int maxDepth = 48;                            // elements open inside one another
  int maxTableDepth = 8;                        // tables inside tables
  int maxSpan = 100;                            // a cell's colspan or rowspan
  int maxColumns = 100;                         // the columns of a table's row
  std::size_t maxCells = 200000;                // grid places of all tables (rows x columns)
  int maxLength = 3000;                         // pixels an attribute may give (width, height)
  int maxSpacing = 100;                         // pixels of padding, spacing, border or margin: a
                                                // page scaled to fit wider ones prints its text
                                                // too small to read
};

// The page as the layout's parser may read it: canonical markup (see above), or "" with
// *over saying which limit the page passes ("tables nested more than 8 deep").
std::string HtmlPageRewritten(const std::string& html, std::string* over, const THtmlPageLimits& limits = {});

// Which limit the page passes, in words; "" when it keeps within them all.
std::string HtmlPageOverLimits(const std::string& html, const THtmlPageLimits& limits = {});

// The page as it may go to the layout: its canonical markup when it keeps within the
// limits, else the notice and the page's text.
std::string HtmlPageWithinLimits(const std::string& html, const THtmlPageLimits& limits = {});

// The notice page for html, which passes the limit said by over, with the page's text.
std::string HtmlPageNotice(const std::string& html, const std::string& over, const THtmlPageLimits& limits = {});
