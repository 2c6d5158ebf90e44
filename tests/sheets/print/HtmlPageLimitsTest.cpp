// What an HTML page may ask of the layout: a page of ordinary depth goes to the layout as
// canonical markup; one with tables nested deep, elements nested deep, too many elements,
// too many table cells or too much markup is replaced by a notice naming the limit and the
// page's text. Tags the strict reader does not take are text, whatever another reader
// would make of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/print/HtmlPageLimits.h"

namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string Nested(const std::string& open, const std::string& close, int n, const std::string& inside = "x") {
  return "<html><body>" + Repeat(open, n) + inside + Repeat(close, n) + "</body></html>";
}

// How deep "<table" runs inside one another in canonical markup, and how many tags open:
// canonical markup closes every element, so a count of its tags is its depth.
struct TCanonicalShape {
  int tables = 0, deepestTables = 0, deepest = 0;
};

TCanonicalShape ShapeOf(const std::string& markup) {
  TCanonicalShape s;
  int open = 0;
  for (std::size_t at = markup.find('<'); at != std::string::npos; at = markup.find('<', at + 1)) {
    const bool closing = markup.compare(at, 2, "</") == 0;
    const std::size_t nameAt = at + (closing ? 2 : 1);
    std::size_t end = nameAt;
    while (end < markup.size() && std::isalnum(static_cast<unsigned char>(markup[end]))) ++end;
    const std::string name = markup.substr(nameAt, end - nameAt);
    if (name == "br" || name == "hr" || name == "img" || name == "meta" || name == "link" || name == "html" ||
        name == "head" || name == "body")
      continue;
    if (closing) {
      --open;
      if (name == "table") --s.tables;
    } else {
      s.deepest = std::max(s.deepest, ++open);
      if (name == "table") s.deepestTables = std::max(s.deepestTables, ++s.tables);
    }
  }
  return s;
}

struct LimitCase {
  const char* name;
  std::string html;
  const char* over;  // a word of the limit passed; "" within the limits
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class HtmlPageLimitsTable : public ::testing::TestWithParam<LimitCase> {};

TEST_P(HtmlPageLimitsTable, WithinGoesAsCanonicalMarkupOverSaysWhichLimit) {
  const LimitCase& c = GetParam();
  const std::string over = HtmlPageOverLimits(c.html);
  const std::string page = HtmlPageWithinLimits(c.html);
  if (*c.over == '\0') {
    EXPECT_EQ(over, "");
    // Canonical markup reads back as itself, and keeps within the limits by its own count.
    EXPECT_EQ(HtmlPageWithinLimits(page), page);
    const TCanonicalShape shape = ShapeOf(page);
    EXPECT_LE(shape.deepestTables, THtmlPageLimits().maxTableDepth);
    EXPECT_LE(shape.deepest, THtmlPageLimits().maxDepth);
    EXPECT_EQ(shape.tables, 0) << "every table is closed";
  } else {
    EXPECT_NE(over.find(c.over), std::string::npos) << over;
    EXPECT_NE(page.find("This page is not laid out"), std::string::npos);
    EXPECT_EQ(HtmlPageOverLimits(page), "") << "the notice itself keeps within the limits";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlPageLimitsTable,
    ::testing::Values(
        LimitCase{"a calculation page",
                  "<HTML><BODY><H1>Beam</H1><P>Span <B>5 m</B><BR><TABLE><TR><TD>a<TD>b</TABLE>"
                  "<p>one<p>two<ul><li>a<li>b</ul><!-- <table><table> --></BODY></HTML>",
                  ""},
        LimitCase{"tables 8 deep", Nested("<table><tr><td>", "</td></tr></table>", 8), ""},
        LimitCase{"tables 9 deep", Nested("<table><tr><td>", "</td></tr></table>", 9), "tables nested"},
        LimitCase{"tables 3000 deep, never closed", "<html>" + Repeat("<table><tr><td>", 3000), "tables nested"},
        LimitCase{"tables 3000 deep behind a stray quote in a name",
                  "<html><p x'>" + Repeat("<table><tr><td>", 3000), "tables nested"},
        LimitCase{"tables 3000 deep behind a quoted name", "<html><p \"x\">" + Repeat("<table><tr><td>", 3000),
                  "tables nested"},
        LimitCase{"tables 3000 deep behind an unclosed quote", "<html><p a='>" + Repeat("<table><tr><td>", 3000),
                  "tables nested"},
        LimitCase{"a blank after the < is text", "<html>" + Repeat("< table><tr><td>", 3000), ""},
        LimitCase{"an entity in a tag name is no table", "<html>" + Repeat("<t&#97;ble><tr><td>", 3000), ""},
        LimitCase{"tables side by side", "<html>" + Repeat("<table><tr><td>a</td></tr></table>", 2000), ""},
        LimitCase{"lists 20,000 deep", Nested("<ul><li>", "</li></ul>", 20000), "elements nested"},
        LimitCase{"list items never closed", "<html><ul>" + Repeat("<li>item", 20000) + "</ul>", ""},
        LimitCase{"paragraphs never closed", "<html>" + Repeat("<p>para", 5000), ""},
        LimitCase{"bold 100 deep", Nested("<b>", "</b>", 100), "elements nested"},
        LimitCase{"end tags that close what is inside", "<html>" + Repeat("<div><span><i>a</div>", 200), ""},
        LimitCase{"a tag in quotes", "<html><p title=\"<table><table>\">" + Repeat("<br/>", 10) + "</html>", ""},
        LimitCase{"style text is no markup", "<html><style>" + Repeat("<div>", 200) + "</style>ok</html>", ""},
        LimitCase{"too many elements", "<html>" + Repeat("<br>", 100001), "elements"},
        LimitCase{"too much markup", "<html>" + std::string(3u << 20, 'a'), "KB"},
        LimitCase{"300 rows of colspan 20000", "<html><table>" + Repeat("<tr><td colspan=20000>x</td></tr>", 300),
                  ""},
        LimitCase{"a row of 101 columns", "<html><table><tr>" + Repeat("<td>x", 101), "columns"},
        LimitCase{"3000 rows of 100 columns",
                  "<html><table>" + Repeat("<tr><td colspan=50>a<td colspan=50>b", 3000), "cells"},
        LimitCase{"cellpadding 2000000000", "<html><table cellpadding=2000000000><tr><td>x</table>", ""}));

TEST(HtmlPageLimits, EveryNumberAnAttributeGivesIsBoundedAndWrittenAsTheNumberAlone) {
  const std::string page = HtmlPageWithinLimits(
      "<table cellpadding=2000000000 cellspacing='99999px' border=\"1e9\" width=\"250%\">"
      "<tr><td colspan=20000 rowspan=-5 height=40000>x</td></tr><tr><td width=' 12.5 '>y</td></tr></table>");
  // Paddings and spacings stop at 100 pixels, so that a page scaled to fit its table still
  // prints its text at a size that can be read; widths and heights at 3000.
  for (const char* kept : {"cellpadding=\"100\"", "cellspacing=\"100\"", "border=\"1\"", "width=\"100%\"",
                           "colspan=\"100\"", "height=\"3000\"", "width=\"12\""})
    EXPECT_NE(page.find(kept), std::string::npos) << kept << " in " << page;
  // A span that gives no number is left out (one cell).
  EXPECT_EQ(page.find("rowspan"), std::string::npos) << page;
}

TEST(HtmlPageLimits, WhatTheStrictReaderDoesNotTakeIsTextOrLeftOut) {
  const std::string page = HtmlPageWithinLimits(
      "<p x'>a</p>< table>b<t&#97;ble>c<script>alert(1)</script><!-- <table> --><unknown z=1>d</unknown>"
      "<p title='\"><table>'>e<tr><td>f</td></tr>");
  EXPECT_EQ(page.find("<table"), std::string::npos) << page;
  EXPECT_EQ(page.find("script"), std::string::npos) << page;
  EXPECT_EQ(page.find("alert"), std::string::npos) << page;
  EXPECT_EQ(page.find("unknown"), std::string::npos) << page;
  EXPECT_NE(page.find("&lt; table&gt;b"), std::string::npos) << page;
  EXPECT_NE(page.find("title=\"&quot;&gt;&lt;table&gt;\""), std::string::npos) << page;
  EXPECT_NE(page.find("ef</p>"), std::string::npos) << "the parts of a table outside one are left out: " << page;
}

TEST(HtmlPageLimits, ThePageOverALimitKeepsItsTextWithoutItsMarkup) {
  const std::string html = "<html><head><title>T</title><style>p {}</style></head><body>" +
                           Repeat("<table><tr><td>", 20) + "Span &amp; load<br>5 &lt; 6" +
                           "<img src=\"/dev/zero\"></body></html>";
  const std::string page = HtmlPageWithinLimits(html);
  EXPECT_NE(page.find("tables nested more than 8 deep"), std::string::npos);
  // The text as written: its character references show as the page meant them.
  EXPECT_NE(page.find("Span &amp; load\n5 &lt; 6"), std::string::npos) << page;
  EXPECT_EQ(page.find("<table"), std::string::npos);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(page.find("p {}"), std::string::npos);
}

}  // namespace
