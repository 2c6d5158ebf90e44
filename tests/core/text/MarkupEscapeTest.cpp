// Text put in an HTML page (the catalogue, an imported file's name) and in an XML file (the
// file types the program registers) is written and read back by one rule.
#include <gtest/gtest.h>

#include <string>

#include "core/text/MarkupEscape.h"
#include "support/EachRow.h"

namespace {

TEST(MarkupEscape, EachSignIsWrittenAsAnEntityHtml4AndXmlBothRead) {
  struct Case {
    const char* plain;
    const char* escaped;
  };
  // "'" is "&#39;": HTML 4 has no "&apos;", so a page that wrote it would show it as typed.
  const Case cases[] = {
      {"O'Brien", "O&#39;Brien"},
      {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&#39;"},
      {"&lt;", "&amp;lt;"},
      {"plain text", "plain text"},
      {"", ""},
      {"\xc4\xfc", "\xc4\xfc"},  // bytes above 127 are left as they are
  };
  txtest::EachRow(cases, [](const Case& c) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(MarkupEscape(c.plain), c.escaped);
    EXPECT_EQ(MarkupUnescape(c.escaped), c.plain);
  });
}

TEST(MarkupEscape, ReadingTakesTheEntitiesOfFilesWrittenBeforeAndLeavesOtherAmpersands) {
  struct Case {
    const char* escaped;
    const char* plain;
  };
  const Case cases[] = {
      {"O&apos;Brien", "O'Brien"},     // a file type registered by an earlier version
      {"&amp;apos;", "&apos;"},        // read in one pass: an entity made by reading is left
      {"&amp;amp;", "&amp;"},
      {"A & B", "A & B"},              // an ampersand that starts no entity
      {"&nbsp;&#40;", "&nbsp;&#40;"},  // entities the writer never writes stay as they are
      {"&", "&"},
  };
  txtest::EachRow(cases, [](const Case& c) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(MarkupUnescape(c.escaped), c.plain);
  });
}

}  // namespace
