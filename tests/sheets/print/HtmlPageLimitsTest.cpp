// What an HTML page may ask of the layout: a page of ordinary depth goes to the layout as
// written; one with tables nested deep, elements nested deep, too many elements or too
// much markup is replaced by a notice naming the limit and the page's text.
#include <gtest/gtest.h>

#include <string>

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

TEST(HtmlPageLimits, PagesWithinTheLimitsGoAsWrittenAndOthersSayWhichLimitTheyPass) {
  struct Case {
    const char* name;
    std::string html;
    const char* over;  // a word of the limit passed; "" within the limits
  };
  const Case cases[] = {
      {"a calculation page", "<HTML><BODY><H1>Beam</H1><P>Span <B>5 m</B><BR><TABLE><TR><TD>a<TD>b</TABLE>"
                             "<p>one<p>two<ul><li>a<li>b</ul><!-- <table><table> --></BODY></HTML>", ""},
      {"tables 8 deep", Nested("<table><tr><td>", "</td></tr></table>", 8), ""},
      {"tables 9 deep", Nested("<table><tr><td>", "</td></tr></table>", 9), "tables nested"},
      {"tables 3000 deep, never closed", "<html>" + Repeat("<table><tr><td>", 3000), "tables nested"},
      {"tables side by side", "<html>" + Repeat("<table><tr><td>a</td></tr></table>", 2000), ""},
      {"lists 20,000 deep", Nested("<ul><li>", "</li></ul>", 20000), "elements nested"},
      {"list items never closed", "<html><ul>" + Repeat("<li>item", 20000) + "</ul>", ""},
      {"paragraphs never closed", "<html>" + Repeat("<p>para", 5000), ""},
      {"bold 100 deep", Nested("<b>", "</b>", 100), "elements nested"},
      {"end tags that close what is inside", "<html>" + Repeat("<div><span><i>a</div>", 200), ""},
      {"a tag in quotes", "<html><p title=\"<table><table>\">" + Repeat("<br/>", 10) + "</html>", ""},
      {"style text is no markup", "<html><style>" + Repeat("<div>", 200) + "</style>ok</html>", ""},
      {"too many elements", "<html>" + Repeat("<br>", 100001), "elements"},
      {"too much markup", "<html>" + std::string(3u << 20, 'a'), "KB"},
  };
  for (const Case& c : cases) {
    const std::string over = HtmlPageOverLimits(c.html);
    if (*c.over == '\0') {
      EXPECT_EQ(over, "") << c.name;
      EXPECT_EQ(HtmlPageWithinLimits(c.html), c.html) << c.name;
    } else {
      EXPECT_NE(over.find(c.over), std::string::npos) << c.name << ": " << over;
      const std::string page = HtmlPageWithinLimits(c.html);
      EXPECT_NE(page.find("This page is not laid out"), std::string::npos) << c.name;
      EXPECT_EQ(HtmlPageOverLimits(page), "") << c.name << ": the notice itself keeps within the limits";
    }
  }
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
