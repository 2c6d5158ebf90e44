// Text pages: their project lines read back as written (quotes at the ends of lines
// included), the old compact tab lines, paragraphs, linked lines with a beam's values,
// captions, summary lines and renumbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ShellLinesFixture.h"
#include "TestEnvironment.h"
#include "core/text/TextHelpers.h"
#include "sheets/pages/TextPage.h"

namespace {

class TextPageLines : public ShellLinesFixture {
 protected:
  void SetUp() override {
    ShellLinesFixture::SetUp();
    RegisterTextPageItems();
  }
  void Read(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) QueueLine(l);
    Run();
  }
  TTextPage* Page(int i) { return dynamic_cast<TTextPage*>(ItemList->ItemAt(i)); }
  TLines Saved(int i) {
    TLines ts;
    Page(i)->AddSaveLines(ts);
    return ts;
  }
};

}  // namespace

TEST_F(TextPageLines, ProjectTextReadsAndWritesTheSameLines) {
  // Quotes at the ends of the text, braces, "=" signs and a lone quote all belong to the text.
  const TLines lines = {"Item 1=Job specific text",
                        "\u00ae",
                        "\"Title\"",
                        "\"\"quoted\"\"",
                        "\"\"",
                        "\"\"\"",
                        "\"a {1+1} = b\"",
                        "\"<b>bold</b>  \"",
                        "\u00af",
                        "u# [Unique ID]=1005",
                        "ul [Link lines]=Y",
                        "\u00d84",
                        "up [print ops]=1"};
  Read(lines);
  ASSERT_NE(Page(0), nullptr);
  EXPECT_EQ(Page(0)->What(), PTP);
  EXPECT_EQ(Page(0)->CoreText, (TLines{"Title", "\"quoted\"", "", "\"", "a {1+1} = b", "<b>bold</b>  "}));
  EXPECT_EQ(Page(0)->Link, 4);
  EXPECT_FALSE(Page(0)->ShowLinkLoads);
  EXPECT_TRUE(Page(0)->LinkLines);
  EXPECT_EQ(Page(0)->PrtPrjOps, 1);
  EXPECT_EQ(Saved(0), lines);
}

// A project text page longer than a page lays out is cut as a user page's file is (one line
// of 3 MB, 30,000 short lines, 1,500 lines of 1 KB): its beginning and a notice show, and
// the project saves its whole text as read, until the page is edited.
TEST_F(TextPageLines, AProjectTextPageIsCutAsAUserPageIsAndSavedWhole) {
  struct Case {
    const char* name;
    TLines text;
  };
  for (const Case& c : {Case{"one line of 3 MB", {"Line " + std::string(3u << 20, 'x')}},
                        Case{"30,000 short lines", TLines(30000, "Line of a long page")},
                        Case{"1,500 lines of 1 KB", TLines(1500, "Line " + std::string(1000, 'k'))}}) {
    SCOPED_TRACE(c.name);
    ItemList->ZapItems();
    TLines lines = {"Item 1=Job specific text", "\u00ae"};
    for (const std::string& l : c.text) lines.push_back("\"" + l + "\"");
    for (const char* l : {"\u00af", "u# [Unique ID]=1005", "ul [Link lines]=N", "up [print ops]=256"})
      lines.push_back(l);
    Read(lines);
    ASSERT_NE(Page(0), nullptr);
    const TLines& shown = Page(0)->CoreText;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_NE(shown.back().find("only its beginning is shown"), std::string::npos) << shown.back();
    EXPECT_EQ(shown.front().substr(0, 4), "Line");
    std::size_t bytes = 0;
    for (const std::string& l : shown) {
      EXPECT_LE(l.size(), 4000u);
      bytes += l.size() + 1;
    }
    EXPECT_LE(shown.size(), 20001u);
    EXPECT_LE(bytes, (std::size_t{1} << 20) + 5000);
    EXPECT_EQ(Saved(0), lines);
    // Edited, the page saves what it holds.
    Page(0)->CoreText = {"Edited"};
    const TLines saved = Saved(0);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "\"Edited\""), 1);
    EXPECT_EQ(saved.size(), 7u);
  }
}

TEST_F(TextPageLines, UserTextPageKeepsItsFileNameAndReadsItsFile) {
  const std::string file = Write("page.txt", "first line\r\nsecond \xA3 line\r\n");
  const TLines lines = {"Item 1=User text page", "uf [source file]=" + file, "u# [Unique ID]=1001",
                        "ul [Link lines]=N", "=3", "up [print ops]=256"};
  Read(lines);
  ASSERT_NE(Page(0), nullptr);
  EXPECT_EQ(Page(0)->What(), UTP);
  EXPECT_EQ(Page(0)->CoreText, (TLines{"first line", "second \u00a3 line"}));
  EXPECT_TRUE(Page(0)->ShowLinkLoads);
  EXPECT_EQ(Saved(0), lines);
  EXPECT_EQ(Page(0)->ItemName(), "User page: page.txt");
}

TEST_F(TextPageLines, AMissingFileIsReportedAndThePageKeepsItsNameAndLines) {
  const std::string file = (dir / "gone.txt").string();
  Read({"Item 1=User text page", "uf [source file]=" + file});
  ASSERT_NE(Page(0), nullptr);
  EXPECT_EQ(Page(0)->SourceFile, file);
  EXPECT_TRUE(Page(0)->CoreText.empty());
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "File read error");
  // The name is saved back so that the page finds its file once it is there again.
  EXPECT_EQ(Saved(0)[1], "uf [source file]=" + file);
}

TEST_F(TextPageLines, RenumberingKeepsThePagesLinkToItsBeam) {
  Read({"Item 1=Job specific text", "\u00ae", "\"x\"", "\u00af", "=1"});
  TTextPage* page = Page(0);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->UsesId(1));
  page->Renumber(1, 7);
  EXPECT_EQ(page->Link, 7);
  EXPECT_EQ(Saved(0)[6], "=7");
  page->Renumber(3, 9);  // another item's number leaves the link alone
  EXPECT_EQ(page->Link, 7);
}

TEST_F(TextPageLines, LinkLinesReadAsTheirNumbers) {
  struct Case {
    std::string line;
    int link;
    bool loads;
  };
  for (const Case& c : {Case{"\u00d85", 5, false}, Case{"=12", 12, true}, Case{"=0", 0, true}, Case{"=x", 0, true},
                        Case{"= 3", 3, true}}) {
    TTextPage page(PTP, 1, 110, woUnknown);
    std::string s = c.line;
    page.Process(s);
    EXPECT_TRUE(s.empty()) << c.line;
    EXPECT_EQ(page.Link, c.link) << c.line;
    EXPECT_EQ(page.ShowLinkLoads, c.loads) << c.line;
  }
}

TEST(TextPageText, EuroTabLinesTakeTheCodePageByteOfEachCharacter) {
  // "A" is 65 -> 33; " " is 32 -> 0; "…" is byte 133 in the code page -> 128 - 133 = -5
  // (its Unicode code point 8230 would give no stop at all); a control character adds
  // nothing but its comma.
  EXPECT_EQ(ExpandEuroTabLine("\u20acA \u2026"), "!33,0,-5");
  EXPECT_EQ(ExpandEuroTabLine("\u20ac\u00ff\x01" "B"), "!-127,,34");
  EXPECT_EQ(ExpandEuroTabLine("plain"), "plain");
  TTextPage page(PTP, 1, 110, woUnknown);
  std::string s = "\"\u20acA\"";
  page.Process(s);
  s = "\"a \u00ac b\"";
  page.Process(s);
  EXPECT_EQ(page.CoreText, (TLines{"!33", "a ` b"}));
}

TEST(TextPageText, PlainLinesJoinIntoParagraphs) {
  const TLines in = {"one", "  two  ", "", "!10,20", "three"};
  EXPECT_EQ(JoinedParagraphs(in), (TLines{"<@>one two", "", "!10,20", "<@>three"}));
  EXPECT_TRUE(JoinedParagraphs({}).empty());
}

TEST(TextPageText, LinkedLinesWorkOutConditionsFieldsCountersAndTheEnd) {
  const TLines in = {"{0}dropped", "Sum {1+1}", "Line O~", "###", "after the end"};
  EXPECT_EQ(ResolveLinkedLines(in), (TLines{"Sum 2.00", "Line 1"}));
  EXPECT_EQ(ResolveLinkedLines({"{}gone", "{0.001}kept", "***"}), (TLines{"kept", "\x1f\u00fe"}));
}

TEST(TextPageText, ALinkedPageTakesTheBeamsValuesAndLoadLines) {
  FakeMainWindow main;
  // The beam puts its values in for its "#" variables: a 6 m span with 10 kN/m.
  main.SetHandler(wmGetBeamHashVars, [](auto w, auto l) -> std::intptr_t {
    if (w != 2) return 0;
    for (std::string& s : *reinterpret_cast<TLines*>(l)) {
      s = ReplaceAll("#W", "10", s);
      s = ReplaceAll("#L", "6", s);
    }
    return 0;
  });
  main.SetHandler(wmInsertBeamDispLines, [](auto, auto l) -> std::intptr_t {
    auto* lines = reinterpret_cast<TLines*>(l);
    lines->insert(lines->begin(), "LOADS");
    return 0;
  });
  TTextPage page(PTP, 3, 130, woUnknown);
  // wL^2/8 = 10 x 36 / 8 = 45 kNm; wL/2 = 30 kN.
  page.CoreText = {"Moment {#W*#L*#L/8} kNm", "Reaction {#W*#L/2} kN", "No field"};
  page.Link = 2;
  EXPECT_EQ(page.ShownLines(), (TLines{"Moment 45.00 kNm", "Reaction 30.00 kN", "No field"}));
  page.ShowLinkLoads = true;
  EXPECT_EQ(page.ShownLines().front(), "LOADS");
  EXPECT_EQ(page.GetCaption(), "3: PROJECT TEXT [linked to 2]");
  // An unlinked page shows its lines as they are.
  page.Link = 0;
  EXPECT_EQ(page.ShownLines(), page.CoreText);
}

// An HTML page prints its own HTML: a link to a beam, the beam's loads and the joining of
// paragraphs are no part of it (they would put sheet lines into the HTML).
TEST(TextPageText, AnHtmlPagePrintsItsOwnText) {
  FakeMainWindow main;
  main.SetHandler(wmInsertBeamDispLines, [](auto, auto l) -> std::intptr_t {
    reinterpret_cast<TLines*>(l)->insert(reinterpret_cast<TLines*>(l)->begin(), "LOADS");
    return 0;
  });
  TTextPage page(PTP, 5, 150, woUnknown);
  page.CoreText = {"<HTML><body>", "<p>Notes</p>", "</body></html>"};
  page.Link = 2;
  page.ShowLinkLoads = true;
  page.LinkLines = true;
  EXPECT_EQ(page.GetPrintLines(256), page.CoreText);
}

TEST(TextPageText, CaptionsNamesAndSummary) {
  TTextPage page(PTP, 4, 140, woUnknown);
  page.CoreText = {"<html><body>x</body></html>"};
  EXPECT_TRUE(page.IsHTML());
  EXPECT_EQ(page.GetCaption(), "4: PROJECT TEXT [HTML]");
  EXPECT_EQ(page.PrjMgrLine(), "  4: Project text");
  EXPECT_EQ(page.ValidPrtOps(), 257);
  EXPECT_EQ(page.PrintDesc(1), "Page heading only");
  EXPECT_EQ(page.PrintDesc(256), "Text page");
  EXPECT_EQ(page.PrintDesc(2), "N/A");
  page.CoreText = {"!10,20", "", "Notes on the roof"};
  page.Link = 2;
  TLines ts;
  page.AddSummaryLines(ts);
  EXPECT_EQ(ts, (TLines{std::string("\x1f\x03") + "  4:<!>Project text", "<!>First line: Notes on the roof",
                        "<!>Linked to item 2"}));
}
