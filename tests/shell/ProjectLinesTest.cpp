// Reading project lines: version lines of each product class, item headers of every kind,
// lines before any item, the end line, the report of skipped lines, includes, the "j" and
// "à" lines, and files of odd shape (line ends, long lines, binary, byte-order mark).
#include <cctype>
#include <string>

#include "ShellLinesFixture.h"
#include "shell/ImportItems.h"
#include "platform/channel/MessageIds.h"
#include "support/EachRow.h"

namespace {

class ProjectLines : public ShellLinesFixture {};

std::string Ch(int code) {
  std::string s;
  txp::AppendUtf8(s, txp::UnicodeOfWin1252(static_cast<unsigned char>(code)));
  return s;
}

// ---- Version lines ----

TEST_F(ProjectLines, AVersionLineOfThisProductStartsTheProjectAfresh) {
  for (int code : {240, 241, 242, 244, 245, 247, 250}) {
    SCOPED_TRACE(code);
    OpenProjectWithOneItem(9.0);
    ProjectInfo.LoadEntry = leDeadLive;
    LastQueuedFile = "/p/read.txv";
    QueueAdd(Ch(code) + " Torvex 7 project file created today");
    QueueAdd("Item 1=L");
    QueueAdd("kv = 1");
    QueueAdd("zz unknown");
    QueueAdd("-");
    Run();
    ASSERT_EQ(ItemList->Count(), 1);
    EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0);
    EXPECT_EQ(host.Name, "/p/read.txv");
    EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
    EXPECT_TRUE(host.Called("RebuildReopenMenu"));
    ASSERT_TRUE(host.Called("ShowReport"));
    EXPECT_EQ(host.ReportLines.back(), "zz unknown");
    EXPECT_TRUE(messages.Dialogs().empty());
  }
}

TEST_F(ProjectLines, AVersionLineOfTheSiblingProductWarnsAndDoesNotCollectUnknownLines) {
  for (int code : {236, 237, 238, 243, 246, 248, 251, 252}) {
    SCOPED_TRACE(code);
    OpenProjectWithOneItem(9.0);
    LastQueuedFile = "/p/kelmar.kmp";
    QueueAdd(Ch(code) + " Kelmar project file");
    QueueAdd("Item 1=L");
    QueueAdd("zz unknown");
    QueueAdd("-");
    Run();
    EXPECT_EQ(ItemList->Count(), 1);
    EXPECT_EQ(DialogsWith("This is a Kelmar file: some data may not be recognised"), 1);
    EXPECT_FALSE(host.Called("ShowReport"));
    EXPECT_TRUE(host.Called("SetPrjFileName:/p/kelmar.kmp"));
    EXPECT_EQ(host.Name, "") << "saving must ask for a name";
    EXPECT_TRUE(d.ShowInvalidCodes);
  }
}

TEST_F(ProjectLines, AVersionLineOfAnotherProductClassStopsReadingAndKeepsTheProject) {
  for (int code : {177, 178, 179, 180, 181, 182, 183, 184, 219, 220, 249}) {
    SCOPED_TRACE(code);
    OpenProjectWithOneItem(9.0);
    QueueAdd(Ch(code) + " other product");
    QueueAdd("Item 2=L");
    QueueAdd("-");
    Run();
    ASSERT_EQ(ItemList->Count(), 1);
    EXPECT_DOUBLE_EQ(Item(0)->Value, 9.0);
    EXPECT_EQ(host.Name, "/p/open.txv");
    ASSERT_EQ(messages.Dialogs().size(), 1u);
    EXPECT_EQ(messages.Dialogs()[0].message, "\x03THIS FILE CANNOT BE PROCESSED");
    EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtWarning);
    EXPECT_EQ(QueueCount(), 0u);
  }
}

TEST_F(ProjectLines, OldTextHeadersAreVersionLinesOfTheirProduct) {
  OpenProjectWithOneItem(9.0);
  QueueAdd("o Torvex project file");
  QueueAdd("-");
  Run();
  EXPECT_EQ(ItemList->Count(), 0);
  EXPECT_TRUE(messages.Dialogs().empty());
  OpenProjectWithOneItem(9.0);
  QueueAdd("? Kelmar project file");
  QueueAdd("-");
  Run();
  EXPECT_EQ(ItemList->Count(), 0);
  EXPECT_EQ(DialogsWith("This is a Kelmar file: some data may not be recognised"), 1);
}

TEST_F(ProjectLines, CharactersNextToTheVersionCodesAreOrdinaryUnknownLines) {
  OpenProjectWithOneItem(9.0);
  for (int code : {176, 185, 218, 221, 235, 239, 253}) QueueAdd(Ch(code) + "x");
  Run();
  EXPECT_EQ(ItemList->Count(), 1);
  EXPECT_EQ(d.BadCmdList.size(), 7u);
  EXPECT_TRUE(messages.Dialogs().empty());
}

// ---- Item headers and the lines after them ----

TEST_F(ProjectLines, EachKindLetterMakesItsKindInEitherCase) {
  const std::pair<const char*, TItemTypes> kinds[] = {{"L", LoadsOnly}, {"S", StlBeam}, {"T", TimBeam},
                                                       {"B", ABeam},     {"A", Stanch},  {"P", TPost},
                                                       {"U", UTP},       {"J", PTP},     {"X", OLE}};
  for (const auto& [letter, kind] : kinds) {
    const std::string lower(1, static_cast<char>(letter[0] - 'A' + 'a'));
    QueueAdd(std::string("Item 1=") + letter + " more");
    QueueAdd("ITEM 2=" + lower);
  }
  Run();
  ASSERT_EQ(ItemList->Count(), 18);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(ItemList->ItemAt(i)->What(), kinds[i / 2].second) << i;
  EXPECT_EQ(d.CurrentItemIndex, 17);
  EXPECT_TRUE(d.BadCmdList.empty());
}

// A header of a kind that makes no item must not hand that item's lines to the item read
// before it (they would overwrite its data): the header and its lines are reported, and the
// next good header takes lines again.
TEST_F(ProjectLines, AnUnknownKindMakesNothingAndItsLinesAreReported) {
  QueueAdd("Item 1=L");
  QueueAdd("kv = 1");
  QueueAdd("Item 2=Q");
  QueueAdd("kv = 2");
  QueueAdd("Item 3=");
  QueueAdd("kv = 3");
  QueueAdd("Item 4=L");
  QueueAdd("kv = 4");
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0);
  EXPECT_DOUBLE_EQ(Item(1)->Value, 4.0);
  EXPECT_EQ(d.CurrentItemIndex, 1);
  EXPECT_EQ(d.BadCmdList, (std::vector<std::string>{"Item 2=Q", "kv = 2", "Item 3=", "kv = 3"}));
}

TEST_F(ProjectLines, LinesBeforeAnyItemAreReportedOrTakenByTheProject) {
  QueueAdd("kv = 1");
  QueueAdd(Dec("jt1 [Site address]=12\xac High St"));
  QueueAdd("jl [load entry]=dead/live");
  QueueAdd("/e1");
  QueueAdd("Item 1=L");
  Run();
  EXPECT_EQ(d.BadCmdList, (std::vector<std::string>{"kv = 1"}));
  EXPECT_EQ(ProjectInfo.Field[0], "12; High St");
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 0.0);
}

TEST_F(ProjectLines, ItemsDoNotTakeTheProjectsOwnLines) {
  // The last item sees every line first; the project's "j", "/" and "-" lines still reach
  // the dispatcher.
  QueueAdd("Item 1=L");
  QueueAdd("jl [load entry]=total");
  QueueAdd("/e1");
  QueueAdd("/r 1");
  QueueAdd("/s1");
  QueueAdd("/q1");
  QueueAdd("/e9");
  QueueAdd("-");
  Run();
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_TRUE(Item(0)->Edited());
  EXPECT_EQ(Item(0)->Refreshes, 1);
  EXPECT_EQ(Item(0)->Displays, 1);
  EXPECT_TRUE(host.Called("SetPrjNotSaved:0"));
  EXPECT_TRUE(d.BadCmdList.empty());
}

// ---- The end line ----

TEST_F(ProjectLines, TheEndLineIsTakenWhateverItsCountSays) {
  // The count in the end line is for the reader of the file; the program does not check it.
  for (const char* end : {"- END OF FILE - [42 lines written]", "- END OF FILE - [9999 lines written]", "-"}) {
    SCOPED_TRACE(end);
    QueueClear();
    messages.Clear();
    host.Calls.clear();
    host.NotSaved = true;
    QueueAdd("Item 1=L");
    QueueAdd(end);
    d.ProcessQueuedLine();
    d.ProcessQueuedLine();
    EXPECT_FALSE(host.NotSaved);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"$p1", "$t", "$h", "$$$$b"}));
    EXPECT_TRUE(messages.Log().empty());
    EXPECT_TRUE(d.BadCmdList.empty());
    const std::vector<std::string> order = {"SetPrjNotSaved:0", "LoadEntry:DL"};
    std::vector<std::string> got;
    for (const auto& c : host.Calls)
      if (c == order[0] || c == order[1]) got.push_back(c);
    EXPECT_EQ(got, order);
  }
}

TEST_F(ProjectLines, TheReportOfSkippedLinesComesAfterEverythingElse) {
  const std::string f = Write("skip.txv",
                              "\xf7 Torvex 7 project file created\r\n"
                              "{Version 7.02}\r\n"
                              "\r\n"
                              "\xe0  [project started]=1 Jan 2026 by AB\r\n"
                              "\xe1  [last saved]=2 Jan 2026 by AB\r\n"
                              "zz before item\r\n"
                              "Item 1=L\r\n"
                              "kv = 3\r\n"
                              "qq inside item\r\n"
                              "- END OF FILE - [7 lines written]\r\n");
  ASSERT_TRUE(QueueFile(f, " project file"));
  QueueAdd("zz queued after the file");
  Run();
  ASSERT_TRUE(host.Called("ShowReport"));
  EXPECT_EQ(host.ReportCaption, "Unrecognised commands in project file");
  EXPECT_EQ(host.ReportLines,
            (std::vector<std::string>{"Program: Torvex 7 " + VersionText, "", "Project file: " + f, "",
                                      "The following line(s) were skipped:", "", "zz before item", "qq inside item",
                                      "zz queued after the file"}));
  EXPECT_EQ(ProjectStartedText, "1 Jan 2026 by AB");
  EXPECT_DOUBLE_EQ(Item(0)->Value, 3.0);
}

// ---- Project fields and the project-started text ----

TEST_F(ProjectLines, ProjectFieldsComeBackWithTheirSemicolons) {
  const std::string f = Write("fields.txv",
                              "\xf7 Torvex 7 project file created\r\n"
                              "\xe0  [project started]=3 May 2001 by JB\r\n"
                              "jt1 [Site address]=12\xac High St\r\n"
                              "jt2 [Job no.]=  J\xac\xac 7 \r\n"
                              "jt3 [Client]=\r\n"
                              "jt4 [Engineer]=A. Smith\xac B. Jones\r\n"
                              "jt5 [Nothing]=lost\r\n"
                              "jp [print copies]=5\r\n"
                              "js [project options]=csi\r\n"
                              "jg [chart options]=BM+SF\r\n"
                              "jl [load entry]=total\r\n"
                              "-\r\n");
  ProjectInfo.Field[2] = "old";
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  EXPECT_EQ(ProjectInfo.Field[0], "12; High St");
  EXPECT_EQ(ProjectInfo.Field[1], "J;; 7");  // every field without the blanks at its ends
  EXPECT_EQ(ProjectInfo.Field[2], "");
  EXPECT_EQ(ProjectInfo.Field[3], "A. Smith; B. Jones");
  EXPECT_EQ(ProjectStartedText, "3 May 2001 by JB");
  EXPECT_EQ(ProjectOptions().PrintCopies, 5);
  EXPECT_TRUE(ProjectInfo.ShowSectClass);
  EXPECT_TRUE(ProjectInfo.PrtPrjIncSummary);
  EXPECT_FALSE(ProjectInfo.SummaryNotes);
  EXPECT_FALSE(ProjectInfo.NewBeamAutoOW);
  EXPECT_EQ(ProjectOptions().Advance, 2);
  EXPECT_FALSE(ProjectInfo.PrtLoadDiagram);
  EXPECT_TRUE(ProjectInfo.PrtBMSFDiagram);
  EXPECT_FALSE(ProjectOptions().ChartPrint);
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
  EXPECT_FALSE(host.Called("ShowReport")) << "every line was known";
}

// A print copies line that is no number is said, the field named, and kept as written with no
// copies chosen; the other broken option lines are taken without a word.
TEST_F(ProjectLines, OptionLinesWithBrokenNumbersAreSaidOrIgnored) {
  ProjectOptions().PrintCopies = 0xFF;
  for (const char* line : {"jp [print copies]=x12", "jt [no digit]=a", "jtx=b", "jz anything", "js"}) QueueAdd(line);
  Run();
  EXPECT_EQ(ProjectOptions().PrintCopies, 0);  // a refused line chooses no copies
  EXPECT_EQ(ProjectInfo.Field, (std::array<std::string, 4>{}));
  EXPECT_TRUE(d.BadCmdList.empty());
  // The copies that are no number are refused with the field named, never silently.
  EXPECT_TRUE(messages.Contains("The print copies \"x12\" is not a number"));
}

// ---- Includes ----

TEST_F(ProjectLines, IncludesOfProjectFiles) {
  const std::string part = Write("part.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 7\r\n-\r\n");
  for (const std::string& line : {"*" + part, "**" + part, "* " + part, Dec("\xfe") + part, "$*" + part}) {
    SCOPED_TRACE(line);
    FreeItemList();
    CreateItemList();
    messages.Clear();
    QueueAdd(line);
    Run();
    ASSERT_EQ(ItemList->Count(), 1);
    EXPECT_DOUBLE_EQ(Item(0)->Value, 7.0);
    EXPECT_EQ(host.Name, part);
    EXPECT_TRUE(messages.Dialogs().empty());
  }
}

TEST_F(ProjectLines, AnIncludedProjectFileAddsItsItemsToTheProjectBeingRead) {
  // Its items come after the project's own, numbered on from them; its version line, project
  // lines and end line change nothing of the open project, which keeps its name. (Read
  // whole, the included file's version line cleared the project and gave it the included
  // file's name.)
  const std::string part = Write("part.txv", "\xf7 Torvex 7 project file\r\nja [job]=Other job\r\nItem 1=L\r\n"
                                             "kv = 7\r\nItem 2=L\r\nkv = 8\r\n-\r\n");
  const std::string outer = Write("outer.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1\r\n*" + part +
                                                   "\r\nItem 2=L\r\nkv = 2\r\n-\r\n");
  ASSERT_TRUE(QueueFile(outer, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 4);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0);
  EXPECT_DOUBLE_EQ(Item(1)->Value, 2.0);
  EXPECT_DOUBLE_EQ(Item(2)->Value, 7.0);
  EXPECT_DOUBLE_EQ(Item(3)->Value, 8.0);
  EXPECT_EQ(host.Name, outer);
  // A project whose loads are entered the other way would have its loads misread: it is
  // not read in, and says why.
  const std::string deadLive = Write("deadlive.txv", "\xf7 Torvex 7 project file\r\njl [load entry]=Dead + live\r\n"
                                                     "Item 1=L\r\nkv = 9\r\n-\r\n");
  const std::string second = Write("second.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1\r\n*" + deadLive +
                                                     "\r\n-\r\n");
  messages.Clear();
  ASSERT_TRUE(QueueFile(second, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0);
  EXPECT_EQ(DialogsWith("The project file " + deadLive + " is not read in: " + LoadEntryMismatchText(true, false)), 1);
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
}

TEST_F(ProjectLines, AnIncludedProjectsObjectPagesAreLeftOutWithAMessage) {
  // The object page's store number 5 belongs to part's data file; read into outer it would
  // stand for outer's object 5. Its neighbours still come in, numbered on from outer's item:
  // part's item 1 becomes 2, part's item 3 becomes 3.
  const std::string part = Write("objpart.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 7\r\n"
                                                "Item 2=X (OLE object)\r\nxn [stored object number]=5\r\n"
                                                "Item 3=L\r\nkv = 8\r\n-\r\n");
  const std::string outer = Write("objouter.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1\r\n*" + part +
                                                      "\r\n-\r\n");
  messages.Clear();
  ASSERT_TRUE(QueueFile(outer, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 3);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0);
  EXPECT_DOUBLE_EQ(Item(1)->Value, 7.0);
  EXPECT_DOUBLE_EQ(Item(2)->Value, 8.0);
  for (int i = 0; i < ItemList->Count(); ++i) EXPECT_NE(ItemList->ItemAt(i)->What(), OLE) << i;
  int told = 0;
  for (const auto& dlg : messages.Dialogs())
    told += dlg.message.rfind("The object pages of the project file " + part + " are not read in", 0) == 0;
  EXPECT_EQ(told, 1);
}

TEST_F(ProjectLines, OnlyTheProgramsOwnCommandClosesTheMainWindow) {
  // A line beginning with "x" closes nothing, before an item or inside one (where the item
  // does not know it), read from a file or queued; it is reported as skipped.
  QueueAdd("x");
  QueueAdd("Item 1=L");
  QueueAdd("xq = 1");
  QueueAdd("x");
  Run();
  EXPECT_EQ(d.BadCmdList, (std::vector<std::string>{"x", "xq = 1", "x"}));
  const std::string f = Write("closing.txv", "\xf7 Torvex 7 project file\r\nx\r\nItem 1=L\r\nx\r\nkv = 2\r\n-\r\nx\r\n");
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  EXPECT_EQ(host.CountOf("CloseMainWindow"), 0);
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 2.0);
  // The program's own request.
  QueueAdd("$x");
  Run();
  EXPECT_EQ(host.CountOf("CloseMainWindow"), 1);
}

TEST_F(ProjectLines, IncludesOfMissingFiles) {
  const std::string missing = (dir / "gone.txv").string();
  OpenProjectWithOneItem(9.0);
  QueueAdd("*" + missing);
  QueueAdd("**" + missing);
  QueueAdd(Dec("\xfe") + missing);
  QueueAdd("kv = 4");
  Run();
  EXPECT_EQ(DialogsWith("File " + missing + " not found"), 2) << "\"*\" and the project line report; \"**\" does not";
  EXPECT_DOUBLE_EQ(Item(0)->Value, 4.0) << "the rest is read";
  EXPECT_EQ(host.Name, "/p/open.txv");
}

TEST_F(ProjectLines, AnIncludeOfSomethingElseIsRefusedAndTheRestIsRead) {
  const std::string text = Write("notes.txt", "x\r\n$s\r\nkv = 666\r\n");
  const std::string empty = Write("empty.txv", "");
  const std::string binary = Write("blob.bin", std::string("\x00\x01\x02\xff\x81\r\n\x00kv = 5\n", 16));
  const std::string bom = Write("bom.txv", "\xef\xbb\xbf\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 8\r\n-\r\n");
  OpenProjectWithOneItem(9.0);
  host.NotSaved = true;
  for (const auto& f : {text, empty, binary, bom}) QueueAdd("*" + f);
  QueueAdd("kv = 4");
  Run();
  // Each refusal says why (the reasons in full: OpenFileTest).
  for (const auto& f : {text, empty, binary, bom}) {
    int refused = 0;
    for (const auto& dlg : messages.Dialogs()) refused += dlg.message.rfind(f + " CANNOT BE READ BY TORVEX: ", 0) == 0;
    EXPECT_EQ(refused, 1) << f;
  }
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 4.0);
  EXPECT_EQ(host.Name, "/p/open.txv");
  EXPECT_EQ(host.CountOf("CloseMainWindow"), 0);
  EXPECT_EQ(host.CountOf("FileSave"), 0);
}

TEST_F(ProjectLines, AFileThatIncludesItselfIsReadOnce) {
  const std::string self = (dir / "self.txv").string();
  Write("self.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 2\r\n*" + self + "\r\n-\r\n");
  const std::string a = (dir / "a.txv").string();
  const std::string b = (dir / "b.txv").string();
  Write("a.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 3\r\n**" + b + "\r\n-\r\n");
  Write("b.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 4\r\n\xfe" + a + "\r\n-\r\n");
  // The include as the very last line, with no end line after it.
  const std::string tail = (dir / "tail.txv").string();
  Write("tail.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 5\r\n*" + tail + "\r\n");
  for (const auto& f : {self, tail}) {
    SCOPED_TRACE(f);
    QueueClear();
    messages.Clear();
    ASSERT_TRUE(QueueFile(f, " project file"));
    const int taken = Run(20000);
    EXPECT_LT(taken, 20000) << "reading never ends";
    EXPECT_EQ(QueueCount(), 0u);
    ASSERT_EQ(ItemList->Count(), 1);
    EXPECT_DOUBLE_EQ(Item(0)->Value, f == self ? 2.0 : 5.0);
    EXPECT_EQ(DialogsWith("File " + f + " is already being read: it is not read again"), 1) << [&] {
      std::string all;
      for (const auto& dlg : messages.Dialogs()) all += dlg.message + "\n";
      return all;
    }();
  }
  // a includes b, which names a again: b's items are added to a's, and the include lines of
  // an included project are not followed (a project's items are added, not its frame).
  QueueClear();
  messages.Clear();
  ASSERT_TRUE(QueueFile(a, " project file"));
  EXPECT_LT(Run(20000), 20000) << "reading never ends";
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 3.0);
  EXPECT_DOUBLE_EQ(Item(1)->Value, 4.0);
}

// ---- Files of odd shape ----

TEST_F(ProjectLines, LineEndsOfEitherKind) {
  const std::pair<const char*, const char*> ends[] = {{"CR LF", "\r\n"}, {"CR", "\r"}, {"LF", "\n"}};
  txtest::EachRow(ends, [&](const auto& row_) {
    const auto& [name, eol] = row_;
    SCOPED_TRACE(name);
    const std::string e = eol;
    const std::string f = Write("ends.txv", "\xf7 Torvex 7 project file" + e + "Item 1=L" + e + "kv = 1.5" + e +
                                                "Item 2=T" + e + "kn = Lintel" + e + "-" + e);
    messages.Clear();
    ASSERT_TRUE(QueueFile(f, " project file"));
    Run();
    ASSERT_EQ(ItemList->Count(), 2);
    EXPECT_DOUBLE_EQ(Item(0)->Value, 1.5);
    EXPECT_EQ(Item(1)->Name, "Lintel");
    EXPECT_EQ(Item(1)->What(), TimBeam);
    EXPECT_FALSE(host.Called("ShowReport"));
    EXPECT_TRUE(messages.Dialogs().empty());
  });
}

TEST_F(ProjectLines, ALongLineIsTakenWhole) {
  const std::string name(70000, 'w');
  const std::string f = Write("long.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkn = " + name +
                                              "\r\nkv = 2\r\nzz " + name + "\r\n-\r\n");
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_EQ(Item(0)->Name, name);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 2.0);
  EXPECT_EQ(host.ReportLines.back(), "zz " + name);
}

TEST_F(ProjectLines, ABinaryFileWithAVersionCharacterIsReadLineByLineWithoutHarm) {
  std::string bytes = "\xf7 binary\r\nItem 1=L\r\nkv = 6\r\n";
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += std::string("\r\n\x00\x00\x81\x8d\x8f\x90\x9d\x00\r\n-\r\n", 15);
  const std::string f = Write("blob.txv", bytes);
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 6.0);
  EXPECT_TRUE(host.Called("SetPrjNotSaved:0"));
  EXPECT_TRUE(host.Called("ShowReport"));
  EXPECT_FALSE(Busy());
}

TEST_F(ProjectLines, ALineWithABrokenNumberIsReportedWithTheLineAndTheRestIsRead) {
  const std::string f = Write("broken.txv",
                              "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1.2.3\r\nkn = After\r\nItem 2=L\r\n"
                              "kv = 2\r\n-\r\n");
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_EQ(Item(0)->Name, "After");
  EXPECT_DOUBLE_EQ(Item(1)->Value, 2.0);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  // The item and its field are named, not an internal message.
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Item 1");
  EXPECT_EQ(messages.TaskBoxes()[0].content,
            "The field \"kv\" \"1.2.3\" cannot be read: the item is not worked out until it is put right");
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(host.NotSaved);
}

TEST_F(ProjectLines, AFileCutShortKeepsItsItemsAndSaysSo) {
  const std::string f = Write("cut.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1\r\nItem 2=L\r\nkv = 2");
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_DOUBLE_EQ(Item(1)->Value, 2.0);
  EXPECT_TRUE(messages.Contains("ends without its end line"));
  EXPECT_FALSE(Busy());
  EXPECT_EQ(QueueCount(), 0u);
}

// A project's reading ends as one whether the file reaches its end line or is cut short: the
// item commands the file holds run on the items read, the project holds what the file holds
// (nothing unsaved), the time it was last saved counts from the reading and its pages number
// from one; only the file cut short is told.
struct ProjectEnd {
  const char* what;
  const char* tail;  // what follows the item command
  bool told;
};

class ProjectLinesEnd : public ShellLinesFixture, public ::testing::WithParamInterface<ProjectEnd> {};

TEST_P(ProjectLinesEnd, EndsAsAWholeFileDoes) {
  const std::string f = Write("end.txv", std::string("\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 1\r\nItem 2=L\r\n"
                                                     "kv = 2\r\n/r002") + GetParam().tail);
  host.NotSaved = true;  // the project open before was changed
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_EQ(Item(0)->Refreshes, 0);
  EXPECT_EQ(Item(1)->Refreshes, 1) << "the item command \"/r002\" ran once";
  EXPECT_FALSE(host.NotSaved);
  EXPECT_TRUE(host.Called("SetLastSavedNow"));
  EXPECT_TRUE(host.Called("ResetPageNo"));
  EXPECT_EQ(messages.Contains("ends without its end line"), GetParam().told);
  EXPECT_FALSE(Busy());
}

INSTANTIATE_TEST_SUITE_P(WholeOrCutShort, ProjectLinesEnd,
                         ::testing::Values(ProjectEnd{"end line", "\r\n-\r\n", false}, ProjectEnd{"cut short", "", true},
                                           ProjectEnd{"cut short after a line break", "\r\n", true}),
                         [](const auto& info) {
                           std::string n;
                           for (const char* c = info.param.what; *c != 0; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                           return n;
                         });

}  // namespace
