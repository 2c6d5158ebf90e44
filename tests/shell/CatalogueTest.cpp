// The project-file catalogue: which files of a folder are listed and in what order, what
// their header lines show, escaping of every text taken from a file, the search filter,
// unreadable files and the notices while it is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ShellLinesFixture.h"
#include "TestEnvironment.h"
#include "core/Clock.h"
#include "core/project/ProjectContext.h"
#include "fakes/RecordingUserMessages.h"
#include "core/text/MarkupEscape.h"
#include "shell/Catalogue.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Counts only an exact whole-line match, so each expectation must give the complete line as the
// page holds it; a line that merely contains the text is not found.
bool Has(const Lines& html, const std::string& line) { return std::find(html.begin(), html.end(), line) != html.end(); }

// Ends every line with a newline, so a substring search over the result covers the whole page; the
// tests use it to show a text appears nowhere, whatever line it might sit on.
std::string Joined(const Lines& html) {
  std::string s;
  for (const auto& l : html) s += l + "\n";
  return s;
}

// Each test gets a fresh temporary folder with a subfolder "b", a reset project context, empty
// search text and a fixed clock, so the date in the page heading is the same on every run.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProjectContext();
    // CatalogueSearchText() is shared state that persists between builds; one test sets it
    // directly, so it is cleared here and again in TearDown to keep that filter from reaching
    // other tests.
    CatalogueSearchText().clear();
    SetClock(&clock);
    dir = txtest::MakeTempDir("catalogue");
    fs::create_directories(dir / "b");
  }
  void TearDown() override {
    // Passing nullptr takes the fixed clock out again, so the clock is not left pointing at this
    // fixture's member once the test ends.
    SetClock(nullptr);
    CatalogueSearchText().clear();
  }
  // Returns the full path so tests can compare it with the paths the catalogue writes into its
  // links.
  std::string Write(const std::string& name, const std::string& bytes) {
    txtest::WriteFileBytes(dir / name, bytes);
    return (dir / name).string();
  }
  // Files with the header lines a saved project has (Windows-1252 bytes).
  void ThreeProjects() {
    // The expectations below show which header lines are listed: site address with "¬" shown as ";
    // ", job, the protected job number, start and save lines, and text lines before the items. The
    // "jt5" and "jtx" lines are never shown.
    Write("alpha.txv",
          "\xf7 Torvex 7 project file created 2 Feb 2026 by AB [TX4.4]\r\n"
          "\xe0  [project started]=1 Feb 2026 by AB\r\n"
          "\xe1  [last saved]=2 Feb 2026 by AB\r\n"
          "jt1 [Site address]=12 Mill Lane\xac Hilltown\r\n"
          "jt2 [Job]=Loft conversion\r\n"
          // A value holding "¬" and leading blanks is written in the protected form.
          "jt4% [Job number]=%20 50%25 of A%3B B%AC C\r\n"
          "jt5 [odd]=not shown\r\n"
          "jtx=not shown\r\n"
          "~Description line one\r\n"
          "SAP reference 7\r\n"
          "Item 1=L beam\r\n- END\r\n");
    // The upper-case extension still matches the lower-case mask. Its values hold tags, quotes and
    // ampersands, which the escaping test needs to find only in escaped form.
    Write("markup.TXV",
          "\xfa Torvex 7 project file\r\n"
          "jt2 [Job]=<script>alert(\"x\")</script> & <b>bold</b>\r\n"
          "jt3 [Client]=O'Brien \"quoted\"\r\n"
          "~<img src=x onerror=y>\r\n"
          "Item 1=L beam\r\n- END\r\n");
    // Only the read callback in the listing test refuses this file, by its name; builds that use
    // the default reader list it as an ordinary file.
    Write("unreadable.txv", "\xf7 never read\r\n");
  }
  FixedClock clock{TClockTime{2026, 3, 5, 10, 0, 0, 0}};
  fs::path dir;
  RecordingUserMessages messages;
};

TEST_F(Catalogue, MasksMatchNamesWithoutMindingCase) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.TXV", "job.txv", true},   {"*.txv", "JOB.TXV", true},   {"*.txv", "job.txv~", false},
      {"*.txv", "job.~xv", false},  {"j?b.txv", "jab.txv", true}, {"j?b.txv", "jaab.txv", false},
      {"*.*", "README", true},      {"a*b*c", "aXbYc", true},     {"a*b*c", "aXbY", false},
      {"job.txv", "job.txv", true}, {"*", "x", true},             {"*b", "bab", true}, {"*a", "bab", false},
  };
  // Worked cases: "*" matches any run, even an empty one, and "?" matches exactly one character.
  // Case is ignored, and the whole name must match, so "job.txv~" fails "*.txv" and "*a" fails
  // "bab".
  for (const auto& c : cases) EXPECT_EQ(MaskMatches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
  // Masks split at ";" or ",", with blanks trimmed and empty pieces such as the one between ",,"
  // dropped.
  EXPECT_EQ(SplitCatalogueMasks(" /a/*.txv ; /b/*.prj,,/c/x.txv "), (Lines{"/a/*.txv", "/b/*.prj", "/c/x.txv"}));
}

TEST_F(Catalogue, TwoFoldersAreListedSortedEachFileOnceWithoutBackupsHiddenFilesOrFolders) {
  Write("b.txv", "\xf7\r\n");
  Write("A.txv", "\xf7\r\n");
  Write("c.txv~", "\xf7\r\n");
  Write(".hidden.txv", "\xf7\r\n");
  Write("b/a.txv", "\xf7\r\n");
  fs::create_directories(dir / "folder.txv");
  const std::string d = dir.string();
  // b.txv is named twice, once by "*.txv" and once by its full path, yet it is listed once. The
  // upper-case "*.TXV" still finds b/a.txv, while the "~" backup, the dot-file and the folder
  // named folder.txv are left out.
  const Lines files = CatalogueFiles(d + "/*.txv;" + d + "/b/*.TXV, " + d + "/b.txv");
  EXPECT_EQ(files, (Lines{d + "/A.txv", d + "/b.txv", d + "/b/a.txv"}));
}

TEST_F(Catalogue, ListsProjectFilesWithTheirHeadersAndAnUnreadableFileWithoutStopping) {
  ThreeProjects();
  Write("letter.txv", "Dear Sir\r\n");
  std::string mask = dir.string() + "/*.txv";
  // The callback returns false to report a failed read; otherwise it fills bytes with the whole
  // file, read in binary so the CR-LF pairs and high bytes arrive unchanged.
  const auto read = [](const std::string& name, std::string& bytes) {
    if (name.find("unreadable") != std::string::npos) return false;
    std::ifstream in(name, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
  };
  // Passing {} as the ask callback shows no options, so no filter applies and the page says so.
  const Lines html = BuildCatalogue("Torvex 7 Project Files", mask, kCatalogueVerChars, {}, read);
  const std::string d = dir.string();
  EXPECT_EQ(html[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">");
  EXPECT_TRUE(Has(html, "</HEAD><BODY>"));
  EXPECT_TRUE(Has(html, "<H2>Torvex 7 Project Files file summary produced 5 Mar 2026</H2>"));
  EXPECT_TRUE(Has(html, "<H3>File mask:  <A HREF=\"File mask:" + d + "/*.txv\">" + d + "/*.txv</A></H3>"));
  EXPECT_TRUE(Has(html, "<P>Filter: None - all files catalogued</P>"));
  // Two project files listed (the letter is no project file), one file unreadable.
  EXPECT_TRUE(Has(html, "<P>2 files found</P><P>1 file could not be read</P>"));
  EXPECT_TRUE(Has(html, "<P>1: FILE: <B><A HREF=\"file://" + d + "/alpha.txv\">alpha.txv</A></B> <I>[TX4.4]</I></P>"));
  EXPECT_TRUE(Has(html, "<P>Site address: 12 Mill Lane; Hilltown</P>"));
  EXPECT_TRUE(Has(html, "<P>Job: Loft conversion</P>"));
  // The protected value as typed: "%25" is "%", "%3B" ";", "%AC" "¬", "%20" a blank.
  EXPECT_TRUE(Has(html, "<P>Job number:   50% of A; B\u00ac C</P>"));
  EXPECT_TRUE(Has(html, "<P>Job started: 1 Feb 2026 by AB</P>"));
  EXPECT_TRUE(Has(html, "<P>File last saved: 2 Feb 2026 by AB</P>"));
  EXPECT_TRUE(Has(html, "<P>Description line one</P>"));
  EXPECT_TRUE(Has(html, "<P>SAP reference 7</P>"));
  EXPECT_TRUE(Has(html, "<P>2: FILE: <B><A HREF=\"file://" + d + "/markup.TXV\">markup.TXV</A></B> <I>[TX4.53]</I></P>"));
  EXPECT_TRUE(Has(html, "<P>FILE: <B>unreadable.txv</B> <I>could not be read</I></P>"));
  // Proves the "jt5" and "jtx" lines from alpha.txv never reach the page.
  EXPECT_EQ(Joined(html).find("not shown"), std::string::npos);
  EXPECT_EQ(html.back(), "</BODY></HTML>");
  // The notices shown while building are closed at the end.
  ASSERT_FALSE(messages.Log().empty());
  EXPECT_EQ(messages.Log().back().kind, RecordedMessage::kKillNotices);
}

TEST_F(Catalogue, EveryTextTakenFromAFileIsEscaped) {
  ThreeProjects();
  // The file name itself holds markup characters, so the escaping is checked in the link attribute
  // as well as in the visible text.
  Write("a<b>&\"c'.txv", "\xf7 x\r\njt4 [Job number]=1 < 2\r\n");
  std::string mask = dir.string() + "/*.txv";
  const Lines html = BuildCatalogue("T", mask, kCatalogueVerChars, {});
  const std::string page = Joined(html);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_TRUE(Has(html, "<P>Job: &lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &lt;b&gt;bold&lt;/b&gt;</P>"));
  EXPECT_TRUE(Has(html, "<P>Client: O&#39;Brien &quot;quoted&quot;</P>"));
  EXPECT_TRUE(Has(html, "<P>&lt;img src=x onerror=y&gt;</P>"));
  EXPECT_TRUE(Has(html, "<P>Job number: 1 &lt; 2</P>"));
  // In the link's attribute as in its text.
  EXPECT_NE(page.find("HREF=\"file://" + dir.string() + "/a&lt;b&gt;&amp;&quot;c&#39;.txv\">a&lt;b&gt;&amp;&quot;c&#39;.txv</A>"),
            std::string::npos);
  // Escaping followed by unescaping gives back the original text, which is how the link test
  // recovers the targets.
  EXPECT_EQ(MarkupUnescape(MarkupEscape("a<b>&\"c'")), "a<b>&\"c'");
}

TEST_F(Catalogue, ALowerCaseSearchTextFindsFilesInAnyLetterCase) {
  ThreeProjects();
  std::string mask = dir.string() + "/*.txv";
  // "ü" is one Windows-1252 character (0xFC) whose capital is 0xDC.
  Write("umlaut.txv", "\xf7 x\r\njt2 [Job]=M\xdcLLER\r\n");
  // The callback supplies "loft" and returns true to go on; "Loft conversion" in alpha.txv matches
  // although the case differs.
  const auto ask = [](std::string&, std::string& search) {
    search = "loft";
    return true;
  };
  Lines html = BuildCatalogue("T", mask, kCatalogueVerChars, ask);
  EXPECT_TRUE(Has(html, "<P>Filter: Files containing \"loft\" only</P>"));
  EXPECT_TRUE(Has(html, "<P>1 files found</P>"));
  EXPECT_NE(Joined(html).find("alpha.txv"), std::string::npos);
  // The search text is set to the UTF-8 form of "müller" and no callback is given, so the stored
  // text is used. It still finds "MÜLLER" stored as a single Windows-1252 byte.
  CatalogueSearchText() = "m\xc3\xbcller";
  html = BuildCatalogue("T", mask, kCatalogueVerChars, {});
  EXPECT_TRUE(Has(html, "<P>1 files found</P>"));
  EXPECT_NE(Joined(html).find("umlaut.txv"), std::string::npos);
}

TEST_F(Catalogue, CancelledOptionsGiveTheHeadAloneAndAnEmptyFolderSaysSo) {
  std::string mask = dir.string() + "/*.txv";
  // When the options callback returns false, the build stops after the page head and raises no
  // notices.
  const Lines head = BuildCatalogue("T", mask, kCatalogueVerChars, [](std::string&, std::string&) { return false; });
  EXPECT_EQ(head.back(), "</HEAD><BODY>");
  EXPECT_TRUE(messages.Log().empty());
  const Lines html = BuildCatalogue("T", mask, kCatalogueVerChars, {});
  EXPECT_TRUE(Has(html, "No files found"));
  EXPECT_TRUE(Has(html, "<P>0 files found</P>"));
  EXPECT_EQ(messages.Log().back().kind, RecordedMessage::kKillNotices);
}

TEST_F(Catalogue, TheImportListAcceptsTheSiblingProductsFilesTheCommandDoesNot) {
  // The first byte differs from that of the other project files, so the command's version list
  // rejects the file while the import list accepts it.
  Write("old.txv", "\xec Kelmar project file\r\n");
  std::string mask = dir.string() + "/old.txv";
  EXPECT_TRUE(Has(BuildCatalogue("T", mask, kCatalogueVerChars, {}), "<P>0 files found</P>"));
  EXPECT_TRUE(Has(BuildCatalogue("T", mask, kImportVerChars, {}), "<P>1 files found</P>"));
}

class CatalogueLinks : public ShellLinesFixture {};

TEST_F(CatalogueLinks, TheLinksOfThePageOpenTheFileOrBuildTheCatalogueAgain) {
  const std::string f = Write("job.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 4\r\n- END\r\n");
  std::string mask = (dir / "*.txv").string();
  // The targets as the page holds them, read back as the window reads them.
  std::vector<std::string> targets;
  // Targets are cut from each HREF up to the closing quote and unescaped, as the window reads
  // them: first the mask link, then one link per listed file.
  for (const std::string& line : BuildCatalogue("T", mask, kCatalogueVerChars, {})) {
    const auto at = line.find("HREF=\"");
    if (at != std::string::npos)
      targets.push_back(MarkupUnescape(line.substr(at + 6, line.find('"', at + 6) - at - 6)));
  }
  ASSERT_EQ(targets, (Lines{"File mask:" + mask, "file://" + f}));
  // Following the mask link asks the host to build the catalogue again. Following the file link
  // opens the file, whose single item has the value 4 from its "kv = 4" line.
  for (const std::string& t : targets) QueueAdd("$o " + t);
  Run();
  EXPECT_TRUE(host.Called("Catalogue:" + mask));
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 4.0);
  EXPECT_EQ(host.Name, f);
}

}  // namespace
