// The dispatcher of queued lines: the grammar of a line, the "$" commands, reading whole
// project files (good, with unknown lines, with a broken number, cut short) and opening.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/FakeMainWindow.h"
#include "RecordingShellHost.h"
#include "fakes/RecordingUserMessages.h"
#include "TestEnvironment.h"
#include "TestItem.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "platform/codec/Win1252.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ShellFlags.h"
#include "support/EachRow.h"

namespace {
// Project files used by the tests are named relative to the test data folder given by
// TX_TEST_DATA_DIR.
const std::string kData = TX_TEST_DATA_DIR;

class LineDispatcherTest : public ::testing::Test {
 protected:
  // SetUp resets the shell flags, makes and empties the line queue, makes the item list, resets
  // the item counters and registers the test item kinds; TearDown frees the same in reverse.
  void SetUp() override {
    ResetShellFlags();
    CreateQueue();
    QueueClear();
    CreateItemList();
    ResetItemCounters();
    RegisterTestItems();
    ProjectStartedText.clear();
  }
  void TearDown() override {
    FreeItemList();
    FreeQueue();
    ClearItemKinds();
    ResetShellFlags();
  }
  // Runs the queue dry as the idle pump does.
  void Run() {
    // A pump whose step handles one queued line; 100000 passes drain every queue these tests
    // build, including lines queued by other lines.
    TLinePump pump([&] { d.ProcessQueuedLine(); });
    pump.Pump(100000);
  }
  // dynamic_cast gives nullptr for a position holding an item that is not a TTestItem.
  TTestItem* Item(int i) { return dynamic_cast<TTestItem*>(ItemList->ItemAt(i)); }
  // Copies the queued lines in order without taking them, so a test can look at the queue between
  // single steps.
  std::vector<std::string> Queued() const { return {CmdQueue->begin(), CmdQueue->end()}; }

  // Declared before d, so host (and the recorders) are constructed before the dispatcher that is
  // bound to host.
  RecordingUserMessages messages;
  FakeMainWindow main;
  RecordingShellHost host;
  TLineDispatcher d{host};
};

// A header in capitals ("ITEM 2=L") makes an item too; each following line goes to the newest
// item, so CurrentItemIndex ends at 1, the second item.
TEST_F(LineDispatcherTest, ItemHeadersInEitherCaseMakeItemsThatTakeTheFollowingLines) {
  QueueAdd("Item 1=L");
  QueueAdd("kv = 1.5");
  QueueAdd("ITEM 2=L");
  QueueAdd("kv = 2.5");
  QueueAdd("kn = item two {B}");  // braces in a value are kept
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.5);
  EXPECT_DOUBLE_EQ(Item(1)->Value, 2.5);
  EXPECT_EQ(Item(1)->Name, "item two {B}");
  EXPECT_EQ(d.CurrentItemIndex, 1);
  EXPECT_TRUE(d.BadCmdList.empty());
  EXPECT_FALSE(Busy());
}

// The rewriting before dispatch, seen in the lines that nothing takes.
TEST_F(LineDispatcherTest, CommentsCaseAndOldKeysAreRewrittenBeforeDispatch) {
  // Each row pairs a line with the text the dispatcher files in BadCmdList after rewriting, since
  // no item takes "zq". For example, "SPAN = 2" loses its "SP" to "l:" and keeps "AN = 2".
  const std::pair<const char*, const char*> cases[] = {
      {"zq {note} = 1", "zq"},                // a comment and the rest of the line go
      {"zq = 1 {note} 2", "zq = 1 {note} 2"},  // braces in a value are the value's
      {"zq = {open only", "zq = {open only"},  // a brace without its partner stays
      {"\"zq {kept}", "\"zq {kept}"},          // a quoted line keeps its braces
      {"ZQ = 1", "zq = 1"},                   // two capitals are lowered
      {"Zq = 1", "Zq = 1"},                   // one capital is not
      {"SPAN = 2", "l:AN = 2"},               // old "sp" keys
      {"BJ = 3", "lj = 3"},                   // old "bj" keys
  };
  // BadCmdList is emptied before each row, so exactly one entry, that row's line, is checked.
  txtest::EachRow(cases, [&](const auto& row_) {
    const auto& [in, out] = row_;
    d.BadCmdList.clear();
    QueueAdd(in);
    Run();
    ASSERT_EQ(d.BadCmdList.size(), 1u) << in;
    EXPECT_EQ(d.BadCmdList[0], out) << in;
  });
}

// "#kv = 9" is deferred behind "kv = 1", which is already queued, so the item ends at 9 rather
// than 1.
TEST_F(LineDispatcherTest, DeferredLinesRunAfterThoseAlreadyQueued) {
  QueueAdd("Item 1=L");
  QueueAdd("#kv = 9");
  QueueAdd("kv = 1");
  Run();
  EXPECT_DOUBLE_EQ(Item(0)->Value, 9.0);

  // "$$z" is deferred the same way: it lands after "yy first" and is filed with one "$" gone and
  // trailing spaces.
  QueueAdd("$$z");
  QueueAdd("yy first");
  Run();
  EXPECT_EQ(d.BadCmdList, (std::vector<std::string>{"yy first", "$z   "}));
}

// "$v=2" displays item 2 through wmDisplayItemAt; "$=" gives an information dialog and "$w=" a
// warning, each with the text trimmed; the window and configuration commands are counted on the
// host.
TEST_F(LineDispatcherTest, InternalCommands) {
  QueueAdd("$v=2");
  QueueAdd("$=  Hello  ");
  QueueAdd("$w= Careful");
  QueueAdd("$t");
  QueueAdd("$c");
  QueueAdd("$g");
  QueueAdd("$!");
  Run();
  ASSERT_EQ(main.CountOf(wmDisplayItemAt), 1);
  EXPECT_EQ(main.Of(wmDisplayItemAt)[0].wParam, 2);
  ASSERT_EQ(messages.Dialogs().size(), 2u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Hello");
  EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtInformation);
  EXPECT_EQ(messages.Dialogs()[1].message, "Careful");
  EXPECT_EQ(messages.Dialogs()[1].type, TMsgDlgType::mtWarning);
  EXPECT_EQ(host.CountOf("Tile"), 2);
  EXPECT_EQ(host.CountOf("Cascade"), 1);
  EXPECT_EQ(host.CountOf("ConfigSave"), 1);
  EXPECT_TRUE(d.BadCmdList.empty());
}

// Each step takes one "$" off the delayed line and queues it again: "$$$*" becomes "$$*" after one
// step and "*" after two more, leaving a plain include line with no padding.
TEST_F(LineDispatcherTest, ADelayedFileCommandArrivesAsAnIncludeWithoutItsPadding) {
  QueueAdd("$$$*/p/job.txv");
  d.ProcessQueuedLine();
  EXPECT_EQ(Queued(), std::vector<std::string>{"$$*/p/job.txv"});
  d.ProcessQueuedLine();
  d.ProcessQueuedLine();
  EXPECT_EQ(Queued(), std::vector<std::string>{"*/p/job.txv"});
}

// QueueLine takes both commands of the ";"-joined line: "/e1" marks item 1 edited and "/r1"
// refreshes it once. Item 2 is not touched, and "/r7" files nothing as bad.
TEST_F(LineDispatcherTest, ItemCommandsMarkAndRefreshTheNamedItem) {
  QueueAdd("Item 1=L");
  QueueAdd("Item 2=L");
  Run();
  Item(0)->SetEdited(false);
  QueueLine("/e1;/r1");
  QueueAdd("/r7");  // no item 7: nothing
  Run();
  EXPECT_TRUE(Item(0)->Edited());
  EXPECT_EQ(Item(0)->Refreshes, 1);
  EXPECT_EQ(Item(1)->Refreshes, 0);
  EXPECT_TRUE(d.BadCmdList.empty());
}

// A single step on "-" clears NotSaved, queues the four finishing commands in this order and sends
// wmPrjMgrUpdate once.
TEST_F(LineDispatcherTest, TheEndLineMarksTheProjectSavedAndQueuesTheFinishingCommands) {
  host.NotSaved = true;
  QueueAdd("-");
  d.ProcessQueuedLine();
  EXPECT_FALSE(host.NotSaved);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"$p1", "$t", "$h", "$$$$b"}));
  EXPECT_EQ(main.CountOf(wmPrjMgrUpdate), 1);
}

// The text after "=" of the started line becomes ProjectStartedText; the last-saved line is taken
// without being filed as bad.
TEST_F(LineDispatcherTest, OldHeadersAndStartLines) {
  QueueAdd("a project started = 3 May 2001 JB");
  QueueAdd("a last saved = 4 May 2001");
  Run();
  EXPECT_EQ(ProjectStartedText, "3 May 2001 JB");
  EXPECT_TRUE(d.BadCmdList.empty());

  // An old text header becomes a version line of this product: the project is cleared.
  QueueAdd("Item 1=L");
  Run();
  // This old header clears the item made just before it and puts LoadEntry back to leTotal.
  QueueAdd("o Torvex project file created 2001");
  Run();
  EXPECT_EQ(ItemList->Count(), 0);
  EXPECT_EQ(ProjectInfo.LoadEntry, leTotal);
}

// The version character is Windows-1252 code 177 written as UTF-8; the line is refused with a
// message, and the queue is emptied so "Item 2=L" never runs.
TEST_F(LineDispatcherTest, AVersionLineOfAnotherProductKeepsTheOpenProjectAndEmptiesTheQueue) {
  QueueAdd("Item 1=L");
  QueueAdd("kv = 5");
  Run();
  std::string third;
  txp::AppendUtf8(third, txp::UnicodeOfWin1252(177));
  QueueAdd(third + " KJ project");
  QueueAdd("Item 2=L");
  Run();
  EXPECT_EQ(ItemList->Count(), 1) << "nothing of the open project is lost";
  EXPECT_DOUBLE_EQ(Item(0)->Value, 5.0);
  EXPECT_TRUE(messages.Contains("THIS FILE CANNOT BE PROCESSED"));
  EXPECT_EQ(QueueCount(), 0u);
}

// Reading the whole file sets the host's name and clears NotSaved; the skipped lines are shown in
// one report under the program, version and file path.
TEST_F(LineDispatcherTest, AProjectWithUnknownLinesIsReadWholeAndReportsThem) {
  const std::string file = kData + "/unknown_lines.txv";
  ASSERT_TRUE(QueueFile(file, " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 2.5);
  EXPECT_EQ(Item(0)->Name, "First item");
  EXPECT_DOUBLE_EQ(Item(1)->Value, 3.0);
  EXPECT_EQ(ProjectStartedText, "01/02/2026 AB");
  EXPECT_EQ(host.Name, file);
  EXPECT_FALSE(host.NotSaved);
  ASSERT_TRUE(host.Called("ShowReport"));
  EXPECT_EQ(host.ReportCaption, "Unrecognised commands in project file");
  const std::vector<std::string> expected = {"Program: Torvex 7 " + VersionText,
                                             "",
                                             "Project file: " + file,
                                             "",
                                             "The following line(s) were skipped:",
                                             "",
                                             "zz unknown line",
                                             "qq"};
  EXPECT_EQ(host.ReportLines, expected);
  EXPECT_TRUE(d.BadCmdList.empty()) << "the report forgets the lines it showed";
  EXPECT_FALSE(Busy());
}

// The bad value "2,5x" of field "kv" in item 1 is named in one task box, while the other fields
// and item 2 are still read.
TEST_F(LineDispatcherTest, ALineWithABrokenNumberIsReportedAndTheRestIsRead) {
  ASSERT_TRUE(QueueFile(kData + "/broken_number.txv", " project file"));
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_EQ(Item(0)->Name, "Still read");
  EXPECT_DOUBLE_EQ(Item(1)->Value, 4.0);
  const auto boxes = messages.TaskBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The item and its field are named, not an internal message.
  EXPECT_EQ(boxes[0].instruction, "Item 1");
  EXPECT_EQ(boxes[0].content, "The field \"kv\" \"2,5x\" cannot be read: the item is not worked out until it is put right");
  EXPECT_FALSE(Busy());
}

// The file's lines are read first and the end line never comes; the two items read are kept, the
// user is told, and a report is shown.
TEST_F(LineDispatcherTest, AFileCutShortKeepsWhatWasReadAndSaysSo) {
  ASSERT_TRUE(QueueFile(kData + "/truncated.txv", " project file"));
  QueueAdd("zz odd");  // never reached as part of the file: the file's lines come first
  Run();
  ASSERT_EQ(ItemList->Count(), 2);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.25);
  EXPECT_DOUBLE_EQ(Item(1)->Value, 2.0);
  EXPECT_TRUE(messages.Contains("ends without its end line"));
  EXPECT_TRUE(host.Called("ShowReport"));
}

// Both "*" and "**" of a text file that is no project file are refused with a dialog each, so item
// 1 keeps its value of 1 and the file's lines never run.
TEST_F(LineDispatcherTest, AnIncludeOfAFileThatIsNoProjectFileIsRefused) {
  const auto dir = txtest::MakeTempDir("include");
  const std::string notes = kData + "/notes.txt";
  QueueAdd("Item 1=L");
  QueueAdd("kv = 1");
  QueueAdd("*" + notes);
  QueueAdd("**" + notes);
  QueueAdd("**" + (dir / "missing.txv").string());  // a missing file is skipped quietly
  Run();
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0) << "the included file's lines never ran";
  EXPECT_EQ(host.CountOf("CloseMainWindow"), 0) << "its \"x\" line never ran";
  int refused = 0;
  // rfind with position 0 matches only at the start, so this counts the dialogs whose message
  // begins with the refusal for notes.
  for (const auto& dlg : messages.Dialogs()) refused += dlg.message.rfind(notes + " CANNOT BE READ BY TORVEX: ", 0) == 0;
  EXPECT_EQ(refused, 2);
}

// The file is written as raw bytes with a Windows-1252 version character and CRLF line ends, as a
// project file on disk would be.
TEST_F(LineDispatcherTest, AnIncludedProjectFileIsRead) {
  const auto dir = txtest::MakeTempDir("include");
  const auto part = dir / "part.txv";
  txtest::WriteFileBytes(part, "\xf7Torvex 7 project file\r\nItem 1=L\r\nkv = 7\r\n-\r\n");
  QueueAdd("*" + part.string());
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 7.0);
}

// A project whose path holds braces is read whole by every road that names it with a file
// line: the start-up line ("$$$*" + name, from the command line, the reload entry or the
// "Startup file" setting), the include lines and a catalogue link; a comment after a name
// that is no file still goes.
TEST_F(LineDispatcherTest, APathWithBracesIsNotCutAsAComment) {
  // Both the folder and the file name hold braces. Each of the five lines must read the one item
  // with value 7 and raise no box, dialog or bad line.
  const auto dir = txtest::MakeTempDir("braces") / "jobs {2026}";
  std::filesystem::create_directories(dir);
  const auto file = dir / "beam {rev B}.txv";
  txtest::WriteFileBytes(file, "\xf7Torvex 7 project file\r\nItem 1=L\r\nkv = 7\r\n-\r\n");
  for (const std::string& line : {"$$$*" + file.string(), "*" + file.string(), "**" + file.string(),
                                  "$$$*  " + file.string() + "  ", "$ofile://" + file.string()}) {
    SCOPED_TRACE(line);
    // The list, messages and bad lines are cleared before each line, so each road is checked on
    // its own.
    ItemList->ZapItems();
    messages.Clear();
    d.BadCmdList.clear();
    QueueAdd(line);
    Run();
    ASSERT_EQ(ItemList->Count(), 1);
    EXPECT_DOUBLE_EQ(Item(0)->Value, 7.0);
    EXPECT_EQ(messages.BoxCount(), 0u);
    EXPECT_TRUE(messages.Dialogs().empty());
    EXPECT_TRUE(d.BadCmdList.empty());
  }
  // A comment after a file line is still a comment: the name before it is read.
  ItemList->ZapItems();
  const auto plain = txtest::MakeTempDir("braces") / "plain.txv";
  txtest::WriteFileBytes(plain, "\xf7Torvex 7 project file\r\nItem 1=L\r\nkv = 3\r\n-\r\n");
  // The brace group after a real file name is dropped as a comment, and plain.txv is read with
  // value 3.
  QueueAdd("*" + plain.string() + " {the frame}");
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 3.0);
}

// ---- Opening a project ----

TEST_F(LineDispatcherTest, ACatalogueLinkOpensTheLinkedProject) {
  QueueAdd("$ofile://" + kData + "/unknown_lines.txv");
  QueueAdd("$o File mask: <b>*.txv</b>");
  Run();
  EXPECT_EQ(ItemList->Count(), 2);
  EXPECT_EQ(host.Name, kData + "/unknown_lines.txv");
}

// With no steel data, OpenFile refuses with one dialog before anything is queued.
TEST_F(LineDispatcherTest, OpenFileNeedsSteelData) {
  host.SteelEmpty = true;
  d.OpenFile(kData + "/unknown_lines.txv");
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Cannot open file: no steel section data loaded");
  EXPECT_EQ(QueueCount(), 0u);
}

// A refused file leaves the one item, an empty queue and Busy clear.
TEST_F(LineDispatcherTest, OpeningAFileThatIsNoProjectFileKeepsTheOpenProject) {
  QueueAdd("Item 1=L");
  Run();
  d.OpenFile(kData + "/notes.txt");
  EXPECT_EQ(ItemList->Count(), 1);
  EXPECT_TRUE(messages.Contains(kData + "/notes.txt CANNOT BE READ BY TORVEX"));
  EXPECT_EQ(QueueCount(), 0u);
  EXPECT_FALSE(Busy());
}

// OpenFile only queues the file's lines and does not set Busy; the items appear when Run drains
// the queue, and the host's folder ends with "/".
TEST_F(LineDispatcherTest, OpeningAProjectQueuesItAndTheIdleReadFillsTheList) {
  d.OpenFile(kData + "/unknown_lines.txv");
  EXPECT_FALSE(Busy());
  EXPECT_GT(QueueCount(), 0u);
  Run();
  EXPECT_EQ(ItemList->Count(), 2);
  EXPECT_EQ(host.Folder, kData + "/");
}

// Answering Cancel to the save question stops the open: the one item stays and nothing is queued.
TEST_F(LineDispatcherTest, OpeningWithUnsavedChangesAsksAndCancelStops) {
  QueueAdd("Item 1=L");
  Run();
  host.NotSaved = true;
  host.Name = "/p/old.txv";
  messages.QueueAnswer(mrCancel);
  d.OpenFile(kData + "/unknown_lines.txv");
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Save changes?");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Save changes to current project before loading file unknown_lines.txv?");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "Current project: /p/old.txv");
  EXPECT_EQ(ItemList->Count(), 1);
  EXPECT_EQ(QueueCount(), 0u);
}

// Answering Yes saves an empty project under the new name at once, so the name is set and NotSaved
// is clear.
TEST_F(LineDispatcherTest, OpeningAMissingFileOffersToCreateIt) {
  const auto dir = txtest::MakeTempDir("open");
  const std::string fn = (dir / "new.txv").string();
  messages.QueueAnswer(mrYes);
  d.OpenFile(fn);
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "File " + fn + " not found: CREATE?");
  EXPECT_EQ(host.SavedProjects, std::vector<std::string>{fn});
  EXPECT_EQ(host.Name, fn);
  EXPECT_FALSE(host.NotSaved);
  EXPECT_FALSE(Busy());
}

// An empty name asks the host for a file with the project filter and queues nothing.
TEST_F(LineDispatcherTest, OpeningWithoutANameAsksWithTheProjectFilter) {
  d.OpenFile("");
  EXPECT_TRUE(host.Called("AskOpen:Open Project File:Project files (*.TXV;*.PRJ)|*.TXV;*.PRJ|All files|*.*"));
  EXPECT_EQ(QueueCount(), 0u);
}
}  // namespace
