// Adding items of another project: cleaning and cutting a file into items, the list
// entries, the refusal of files that are no (whole) project files, and the numbers of
// brought-forward loads and text-page links as the items become items of the open project.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShellLinesFixture.h"
#include "shell/Catalogue.h"
#include "shell/ImportItems.h"
#include "support/EachRow.h"

namespace {

using Lines = std::vector<std::string>;

// A whole project file (Windows-1252 bytes) holding the item lines given, with the frame a
// saved file has before and after its items and an end line counting the lines before it.
// frameLines go before the items.
std::string ProjectFile(const Lines& itemLines, const Lines& frameLines = {}) {
  Lines all = {"\xf7 Torvex 7 project file created 1 Jan 2026 by AB [TX4.4]",
               "{Version 7.02}",
               "",
               "\xe0  [project started]=1 Jan 2026 by AB",
               "jt1 [Site address]=1 High St",
               "js [project options]=C"};
  all.insert(all.end(), frameLines.begin(), frameLines.end());
  all.push_back("{ ITEMS }");
  all.insert(all.end(), itemLines.begin(), itemLines.end());
  all.push_back("");
  all.push_back("- END OF FILE - [" + std::to_string(all.size()) + " lines written]");
  std::string bytes;
  for (const auto& l : all) bytes += l + "\r\n";
  return bytes;
}

TEST(ImportCutting, CleaningDropsBlanksEndLinesAndEverythingBeforeTheFirstItem) {
  struct Case {
    const char* what;
    Lines in;
    Lines out;
  };
  const Case cases[] = {
      {"frame before the first item", {"\xc3\xb7 Torvex", "jt1 [Job]=x", "{ ITEMS }", "Item 1=L", "kv=1"},
       {"Item 1=L", "kv=1"}},
      {"blank and dash lines anywhere", {"Item 1=L", "", "   ", "-", "- END OF FILE -", "kv=1"}, {"Item 1=L", "kv=1"}},
      {"leading blanks go, inner ones stay", {"  Item 1=L", "\t kn = a  b"}, {"Item 1=L", "kn = a  b"}},
      {"comment lines stay with their item", {"Item 1=L", "{*** LOADS ***}", "kv=2"},
       {"Item 1=L", "{*** LOADS ***}", "kv=2"}},
      {"a lower-case item line starts the items", {"x=1", "item 1=S beam", "kv=2"}, {"item 1=S beam", "kv=2"}},
      {"no item line: nothing", {"\xc3\xb7 Torvex", "jt1 [Job]=x", "kv=1"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CleanImportLines(c.in), c.out);
  }
}

TEST(ImportCutting, ItemLinesOfEveryKindMakeNumberedEntries) {
  struct Case {
    const char* line;
    const char* entry;  // as item 4
    TItemTypes kind;
  };
  const Case cases[] = {
      {"Item 1=Loads only beam: Roof", "4: Loads only beam: Roof", LoadsOnly},
      {"Item 2=Steel beam: B1", "4: Steel beam: B1", StlBeam},
      {"Item 3=Timber beam: Joist", "4: Timber beam: Joist", TimBeam},
      {"Item 4=Beam steel or timber: Lintel", "4: Beam steel or timber: Lintel", ABeam},
      {"Item 5=A stanchion/column: C1 grid A", "4: Column: C1 grid A", Stanch},
      {"Item 6=A column: C2", "4: A column: C2", Stanch},
      {"Item 7=Post: Stud wall", "4: Post: Stud wall", TPost},
      {"Item 8=User text page", "4: User text page", UTP},
      {"Item 9=Job specific text", "4: Job specific text", PTP},
      {"Item 10=X object page", "4: X object page", OLE},
      {"Item 11=   Steel beam", "4: Steel beam", StlBeam},
      {"Item 12=Queer kind", "4: Queer kind", Nul},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ImportEntryText(4, c.line), c.entry);
    const auto items = CutIntoItems({"Item 1=L", c.line, "kv=3"});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].FileNo, 2);
    EXPECT_EQ(items[1].Kind, c.kind);
    EXPECT_EQ(items[1].Lines, (Lines{c.line, "kv=3"}));
  });
}

TEST(ImportCutting, ThreeItemsAreCutAtTheirItemLinesAndFrameLinesAreLeftOut) {
  const auto items = CutIntoItems({"Item 1=L one", "kv=1", "Item 2=A stanchion/column: C", "kv=2",
                                   "*/tmp/other.txv", "\xc3\xbe/tmp/p.txv", "jl [load entry]=total", "#$s",
                                   "$x", "x", "X ", "x;", "\xc3\xb7 Torvex 7 project file", "Item 3=L three", "\"- quoted text\"",
                                   "kv=3"});
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Entry, "1: L one");
  EXPECT_EQ(items[1].Entry, "2: Column: C");
  EXPECT_EQ(items[2].Entry, "3: L three");
  EXPECT_EQ(items[0].Lines, (Lines{"Item 1=L one", "kv=1"}));
  // Includes, project lines, deferred and internal commands and version lines never
  // belong to an item: fed in an item's place they would read other files, change the
  // open project's options or start another project.
  EXPECT_EQ(items[1].Lines, (Lines{"Item 2=A stanchion/column: C", "kv=2"}));
  EXPECT_EQ(items[2].Lines, (Lines{"Item 3=L three", "\"- quoted text\"", "kv=3"}));
}

TEST(ImportCutting, ReferencesToEarlierItemsAreRecordedAsUses) {
  const auto items = CutIntoItems({
      "Item 1=L a", "kv=1",                       //
      "Item 2=L b", "ld1w1 [load]=#1R2D",          // uses 1
      "Item 3=Q odd", "kv=3",                      // not made into an item
      "Item 4=L d", "ad1 [add]=2+#+2R1D*#3R2L",    // uses 2; 3 is no item
      "Item 5=J page", "\"=1\"", "=4",             // text page linked to 4 (the quoted line is text)
      "Item 6=L f", "ld1w1 [load]=#6R1", "x=#9R1"  // itself and a later one: no uses
  });
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].Uses, std::set<int>{});
  EXPECT_EQ(items[1].Uses, std::set<int>{1});
  EXPECT_EQ(items[3].Uses, std::set<int>{2});
  EXPECT_EQ(items[4].Uses, std::set<int>{4});
  EXPECT_EQ(items[5].Uses, std::set<int>{});
}

class ImportSession : public ::testing::Test {
 protected:
  TImportSession session{CutIntoItems({
      "Item 1=L a", "kv=1",                                       //
      "Item 2=L b", "ld1w1 [load]=#1R2D", "ld2w1 [load]=#1R1L",  //
      "Item 3=L c", "kv=3",                                       //
      "Item 4=L d", "ld1w1 [load]=#2R1D", "ld2w1 [load]=#7R1",   //
      "Item 5=U page", "ul [Link lines]=Y", "=4",                 //
      "Item 6=U page", "\xc3\x98" "1"                             //
  })};
};

TEST_F(ImportSession, MissingSourcesFollowTheChainOfBroughtForwardLoads) {
  struct Case {
    std::vector<int> ticked;
    std::vector<int> missing;
  };
  const Case cases[] = {
      {{1, 3}, {}}, {{2}, {1}}, {{1, 2}, {}}, {{4}, {1, 2}}, {{5}, {1, 2, 4}}, {{6}, {1}}, {{1, 6}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.ticked));
    EXPECT_EQ(session.MissingSources(c.ticked), c.missing);
  }
}

TEST_F(ImportSession, AddedLinesCarryTheNewNumbers) {
  // Items 1, 2 and 4 of the file become items 8, 9 and 10 of the open project: item 2's
  // loads come from item 8, item 4's from item 9; "#7R" named no earlier item of the file
  // and must not come to name item 7 of the open project.
  const Lines lines = session.LinesToAdd({4, 1, 2}, 8);
  EXPECT_EQ(lines, (Lines{"Item 1=L a", "kv=1", "Item 2=L b", "ld1w1 [load]=#8R2D", "ld2w1 [load]=#8R1L",
                          "Item 4=L d", "ld1w1 [load]=#9R1D", "ld2w1 [load]=#?R1"}));
  EXPECT_EQ(session.AddedAs(1), 8);
  EXPECT_EQ(session.AddedAs(4), 10);
  EXPECT_EQ(session.AddedAs(3), 0);
}

TEST_F(ImportSession, TextPageLinksFollowTheBeamOrAreLeftOut) {
  EXPECT_EQ(session.LinesToAdd({1, 2, 4, 5}, 1),
            (Lines{"Item 1=L a", "kv=1", "Item 2=L b", "ld1w1 [load]=#1R2D", "ld2w1 [load]=#1R1L", "Item 4=L d",
                   "ld1w1 [load]=#2R1D", "ld2w1 [load]=#?R1", "Item 5=U page", "ul [Link lines]=Y", "=3"}));
  // Without its beam the page comes unlinked, never linked to an item of the open project.
  EXPECT_EQ(session.LinesToAdd({6}, 3), (Lines{"Item 6=U page"}));
  EXPECT_EQ(session.LinesToAdd({1, 6}, 3), (Lines{"Item 1=L a", "kv=1", "Item 6=U page", "\xc3\x98" "3"}));
}

TEST(ImportMessages, MissingSourcesAreNamed) {
  EXPECT_EQ(MissingSourcesText({2}, {}), "");
  EXPECT_EQ(MissingSourcesText({2}, {1}),
            "The item chosen takes loads or links from item 1 of that project, which is not chosen. Add it as well?");
  EXPECT_EQ(MissingSourcesText({4, 5}, {1, 2, 3}),
            "The items chosen take loads or links from items 1, 2 and 3 of that project, which are not chosen. "
            "Add them as well?");
}

// Object pages are picked out with their lines, and are queued with the lines given in
// their place (their new storage ids), the other items with their own.
TEST(ImportObjectPages, PickedOutAndQueuedWithTheirNewLines) {
  TImportSession session(
      CutIntoItems({"Item 1=X obj", "xn [stored object number]=3", "Item 2=L b", "kv=1", "Item 3=X obj"}));
  using TPages = std::map<int, Lines>;
  EXPECT_EQ(ObjectPagesAmong(session, {1, 2}), (TPages{{1, {"Item 1=X obj", "xn [stored object number]=3"}}}));
  EXPECT_EQ(ObjectPagesAmong(session, {2}), TPages{});
  EXPECT_EQ(session.LinesToAdd({1, 2}, 4, {{1, {"Item 1=X obj", "xn [stored object number]=17"}}}),
            (Lines{"Item 1=X obj", "xn [stored object number]=17", "Item 2=L b", "kv=1"}));
  // the session's own lines stay as read, for a second addition of the same page
  EXPECT_EQ(session.LinesToAdd({1}, 6), (Lines{"Item 1=X obj", "xn [stored object number]=3"}));
}

TEST(ImportDescription, TakesTheParagraphsAfterTheFilesOwnLine) {
  const std::string name = "/p/a&b.txv";
  const Lines html = {"<H2>x</H2>",
                      "<H3>File mask:  <A HREF=\"File mask:/p/a&amp;b.txv\">/p/a&amp;b.txv</A></H3>",
                      "<P>Filter: None - all files catalogued</P>",
                      "<P>1: FILE: <B><A HREF=\"file:///p/a&amp;b.txv\">a&amp;b.txv</A></B> <I>[TX4.4]</I></P>",
                      "<P>Job: Loft &lt;2&gt;</P>",
                      "<P>Job started: 1 Jan 2026</P>",
                      "<HR>",
                      "<P>not this</P>"};
  EXPECT_EQ(ImportDescription(html, name), (Lines{"Job: Loft <2>", "Job started: 1 Jan 2026"}));
  EXPECT_EQ(ImportDescription(html, "/p/other.txv"), Lines{});
}

class ImportFile : public ShellLinesFixture {};

TEST_F(ImportFile, FilesThatAreNoWholeProjectFilesAreRefused) {
  const std::string good = ProjectFile({"Item 1=L", "kv=1"});
  struct Case {
    const char* what;
    std::string bytes;
    TImportFileState state;
  };
  const Case cases[] = {
      {"empty", "", TImportFileState::NotProjectFile},
      {"a letter", "Dear Sir,\r\nItem 1=L\r\n- END\r\n", TImportFileState::NotProjectFile},
      // Saved by another editor in UTF-8: read as UTF-8, the version character is the same.
      {"UTF-8 version character", "\xc3\xb7 Torvex\r\nItem 1=L\r\n- END\r\n", TImportFileState::Ok},
      {"UTF-16", std::string("\xff\xfe\xf7\x00\r\x00\n\x00", 8), TImportFileState::NotProjectFile},
      {"USA edition", "\xdb project file\r\nItem 1=L\r\n- END\r\n", TImportFileState::NotProjectFile},
      {"cut short", good.substr(0, good.find("kv=1")), TImportFileState::Damaged},
      {"end line counts other lines", good.substr(0, good.find("kv=1")) + "\r\n" + good.substr(good.find("kv=1")),
       TImportFileState::Damaged},
      {"whole", good, TImportFileState::Ok},
      {"old version character and no count", "\xec Kelmar file\r\nItem 1=L\r\n-\r\n", TImportFileState::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TImportFile f = ReadImportFile(Write("f.txv", c.bytes));
    EXPECT_EQ(f.State, c.state);
    EXPECT_EQ(f.Items.empty(), c.state != TImportFileState::Ok);
    if (c.state == TImportFileState::NotProjectFile) {
      EXPECT_EQ(f.Problem, "Cannot import from this file");
    }
  }
  EXPECT_EQ(ReadImportFile((dir / "none.txv").string()).State, TImportFileState::Missing);
}

TEST_F(ImportFile, TheFilesLoadEntryModeIsReadAndAMismatchIsNamed) {
  // The test file says "js" but no "jl": loads in totals, as an old file without the line.
  EXPECT_FALSE(ReadImportFile(Write("t.txv", ProjectFile({"Item 1=L"}))).DeadLive);
  const TImportFile dl =
      ReadImportFile(Write("d.txv", ProjectFile({"Item 1=L", "jl [load entry]=total"}, {"jl [load entry]=dead/live"})));
  ASSERT_EQ(dl.State, TImportFileState::Ok);
  // The line before the items counts; a stray one among an item's lines does not, and is left out.
  EXPECT_TRUE(dl.DeadLive);
  ASSERT_EQ(dl.Items.size(), 1u);
  EXPECT_EQ(dl.Items[0].Lines, Lines{"Item 1=L"});
  EXPECT_EQ(LoadEntryMismatchText(true, true), "");
  EXPECT_EQ(LoadEntryMismatchText(false, false), "");
  EXPECT_EQ(LoadEntryMismatchText(true, false),
            "The loads of this file are entered as dead + live loads and those of the open project as total loads. "
            "Change the project's load entry in Project Details to match, then add the items.");
}

TEST_F(ImportFile, TickedItemsAreAppendedInFileOrderWithTheirValues) {
  OpenProjectWithOneItem(9.0);
  const TImportFile f =
      ReadImportFile(Write("three.txv", ProjectFile({"Item 1=L one", "kn=one", "kv=1.5", "Item 2=L two", "kv=2.5",
                                                     "Item 3=L three", "kn=three", "kv=3.5"})));
  ASSERT_EQ(f.State, TImportFileState::Ok);
  TImportSession session(f.Items);
  QueueImportedItems(session, {3, 1});
  Run();
  ASSERT_EQ(ItemList->Count(), 3);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 9.0);  // the open project's own item is kept
  EXPECT_EQ(Item(1)->Name, "one");
  EXPECT_DOUBLE_EQ(Item(1)->Value, 1.5);
  EXPECT_EQ(Item(2)->Name, "three");
  EXPECT_DOUBLE_EQ(Item(2)->Value, 3.5);
  EXPECT_EQ(Item(2)->Id(), 3);
  // Nothing of the other file's frame reached the open project.
  EXPECT_EQ(host.Name, "/p/open.txv");
  EXPECT_GE(main.CountOf(wmProjectChanged), 1);
  EXPECT_TRUE(host.Called("Tile"));
}

TEST_F(ImportFile, TheNextItemNumberCountsItemsStillQueued) {
  OpenProjectWithOneItem(9.0);
  EXPECT_EQ(NextImportedItemNo(), 2);
  QueueAdd("Item 7=L");
  QueueAdd("kv=1");
  QueueAdd("Item 8=Q not an item");
  EXPECT_EQ(NextImportedItemNo(), 3);
}

}  // namespace
