// The "$" commands one by one, as the table of internal commands gives them, and the
// deferral of lines by "#" and "$$".
#include "ShellLinesFixture.h"
#include "core/queue/ProjectReading.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"

namespace {

// Adds nothing to ShellLinesFixture; the dispatcher d, the host, main and messages recorders and
// the queue helpers all come from there.
class InternalCommands : public ShellLinesFixture {};

TEST_F(InternalCommands, CommandsThatDoNothingAreTakenSilently) {
  for (const char* cmd : {"$!", "$+", "$-", "$! anything", "$+x"}) {
    std::string s = cmd;
    // DoInternalCommand takes the line by reference and empties it when it has handled the
    // command; an unknown command comes back padded instead.
    d.DoInternalCommand(s);
    EXPECT_EQ(s, "") << cmd;
  }
  // Nothing is queued, shown, called on the host or posted to the main window, so these commands
  // are taken with no effect at all.
  EXPECT_EQ(QueueCount(), 0u);
  EXPECT_EQ(messages.Log().size(), 0u);
  EXPECT_TRUE(host.Calls.empty());
  EXPECT_TRUE(main.Log().empty());
}

TEST_F(InternalCommands, DollarDollarAndDollarStarQueueTheRestAtTheEnd) {
  QueueAdd("pending");
  // Each command drops its leading "$" and queues the rest behind "pending". So "$$$b" is queued
  // as "$$b", which defers once more when it reaches the head.
  std::string s = "$$$b";
  d.DoInternalCommand(s);
  EXPECT_EQ(s, "");
  s = "$*/p/other.txv";
  d.DoInternalCommand(s);
  EXPECT_EQ(s, "");
  EXPECT_EQ(Queued(), (std::vector<std::string>{"pending", "$$b", "*/p/other.txv"}));
}

TEST_F(InternalCommands, EqualsShowsTheTrimmedTextAlsoWhenEmpty) {
  QueueAdd("$=   Beam 3 checked  ");
  // A bare "$=" still opens an information dialog, with empty text.
  QueueAdd("$=");
  Run();
  ASSERT_EQ(messages.Dialogs().size(), 2u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Beam 3 checked");
  EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtInformation);
  EXPECT_EQ(messages.Dialogs()[1].message, "");
  EXPECT_EQ(messages.Dialogs()[1].type, TMsgDlgType::mtInformation);
  EXPECT_TRUE(d.BadCmdList.empty());
}

TEST_F(InternalCommands, WindowAndHostCommands) {
  // Both flags are set so that "$s" saves and "$p2" reaches the manager. The next test shows that
  // neither acts without them.
  host.NotSaved = true;
  host.ManagerExists = true;
  for (const char* cmd : {"$?", "$c", "$g", "$h", "$m", "$p2", "$s", "$t", "$v=2", "$w= Look out "}) QueueAdd(cmd);
  Run();
  // Some effects arrive as posted messages, so they are delivered here before main's log is
  // counted.
  txp::PumpPostedMessages();
  // "$?": the project manager is shown through the viewer-command message.
  ASSERT_EQ(main.CountOf(wmViewerMenuCommand), 1);
  EXPECT_EQ(main.Of(wmViewerMenuCommand)[0].wParam, 2296);
  // "$c" tiles, then cascades; "$t" tiles.
  const std::vector<std::string> windowCalls = [&] {
    std::vector<std::string> v;
    for (const auto& c : host.Calls)
      if (c == "Tile" || c == "Cascade") v.push_back(c);
    return v;
  }();
  EXPECT_EQ(windowCalls, (std::vector<std::string>{"Tile", "Cascade", "Tile"}));
  // Across the whole batch, each of these host calls happens exactly once.
  EXPECT_EQ(host.CountOf("ConfigSave"), 1);
  EXPECT_EQ(host.CountOf("RebuildReopenMenu"), 1);
  EXPECT_EQ(host.CountOf("Maximise"), 1);
  EXPECT_EQ(host.CountOf("PostToPrjManager:" + std::to_string(wmPrjMgrDblClick)), 1);
  EXPECT_EQ(host.CountOf("FileSave"), 1);
  ASSERT_EQ(main.CountOf(wmDisplayItemAt), 1);
  EXPECT_EQ(main.Of(wmDisplayItemAt)[0].wParam, 2);  // the list index: the third item
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  // "$w=" trims its text as "$=" does, but shows it as a warning.
  EXPECT_EQ(messages.Dialogs()[0].message, "Look out");
  EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtWarning);
  EXPECT_TRUE(d.BadCmdList.empty());
}

TEST_F(InternalCommands, SaveOnlyWithUnsavedChangesAndDoubleClickOnlyWithAManager) {
  QueueAdd("$s");
  QueueAdd("$p2");
  Run();
  EXPECT_EQ(host.CountOf("FileSave"), 0);
  EXPECT_EQ(host.CountOf("PostToPrjManager:" + std::to_string(wmPrjMgrDblClick)), 0);
  EXPECT_TRUE(d.BadCmdList.empty());
}

// The timer's save request never writes part of a project: not while a project is read,
// nor while lines of a project or item, or a file to be read in, wait behind it.
TEST_F(InternalCommands, SaveWaitsUntilNoProjectIsBeingRead) {
  struct Case {
    const char* what;
    bool reading;
    std::vector<std::string> behind;  // lines queued after "$s"
    // The number of FileSave calls expected once the head "$s" is handled.
    int saves;
  };
  const Case cases[] = {
      {"nothing read, nothing waiting", false, {}, 1},
      {"internal commands waiting", false, {"$p1", "$t", "$$$$b"}, 1},
      {"a project being read", true, {}, 0},
      {"item lines waiting", false, {"Item 2=L", "kv = 4"}, 0},
      {"a deferred line waiting", false, {"#kv = 4"}, 0},
      {"a file to be read in", false, {"$$$*/p/job.txv"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case clears the queue and the host calls and sets NotSaved again, so its FileSave count
    // stands alone.
    QueueClear();
    host.Calls.clear();
    host.NotSaved = true;
    SetProjectBeingRead(c.reading);
    QueueAdd("$s");
    for (const std::string& line : c.behind) QueueAdd(line);
    // Only the head "$s" is handled, so the lines behind it are still waiting when the save
    // decides. Internal commands behind it never block the save; item lines, a "#" line or a
    // "$$$*" file read do.
    d.ProcessQueuedLine();
    EXPECT_EQ(host.CountOf("FileSave"), c.saves);
    // The reading flag is reset so the next case starts from no project being read.
    SetProjectBeingRead(false);
  }
  QueueClear();
}

TEST_F(InternalCommands, ACatalogueLinkRebuildsWithTheMaskOrOpensAnExistingFile) {
  const std::string f = Write("linked.txv", "\xf7 Torvex 7 project file\r\nItem 1=L\r\nkv = 3\r\n-\r\n");
  // A mask of blanks only does nothing. The second mask is trimmed to "*.txv" before it reaches
  // the catalogue.
  QueueAdd("$o File mask:   ");
  QueueAdd("$o File mask:  *.txv  ");
  QueueAdd("$ofile://" + (dir / "missing.txv").string());
  Run();
  std::vector<std::string> catalogue;
  for (const auto& c : host.Calls)
    if (c.rfind("Catalogue:", 0) == 0) catalogue.push_back(c);
  EXPECT_EQ(catalogue, std::vector<std::string>{"Catalogue:*.txv"}) << "an empty mask does nothing";
  EXPECT_EQ(ItemList->Count(), 0) << "a link to a missing file does nothing";
  EXPECT_TRUE(messages.Dialogs().empty());
  QueueAdd("$ofile://" + f);
  Run();
  ASSERT_EQ(ItemList->Count(), 1);
  EXPECT_DOUBLE_EQ(Item(0)->Value, 3.0);
  // Opening the linked file reads its item (kv 3) and makes it the host's project name.
  EXPECT_EQ(host.Name, f);
}

TEST_F(InternalCommands, PRefillsTheProjectManagerWithBusyCleared) {
  for (const char* cmd : {"$p1", "$p", "$pq"}) {
    // The log is cleared so that each command's single wmPrjMgrUpdate is counted on its own.
    main.ClearLog();
    SetBusy(true);
    std::string s = cmd;
    d.DoInternalCommand(s);
    EXPECT_EQ(s, "") << cmd;
    EXPECT_FALSE(Busy()) << cmd;
    EXPECT_EQ(main.CountOf(wmPrjMgrUpdate), 1) << cmd;
  }
  SetBusy(false);
}

TEST_F(InternalCommands, AnUnknownCommandComesBackPaddedAndIsReported) {
  for (const char* cmd : {"$z", "$w", "$wx", "$"}) {
    std::string s = cmd;
    d.DoInternalCommand(s);
    // "$w" without "=" is unknown too, as is a lone "$". Each comes back with three blanks
    // appended.
    EXPECT_EQ(s, std::string(cmd) + "   ") << cmd;
  }
  QueueAdd("$$z");
  QueueAdd("later");
  Run();
  // "later" is no command either, so it is reported first. "$$z" goes to the end of the queue and
  // comes back as "$z", which is then reported as unknown.
  EXPECT_EQ(d.BadCmdList, (std::vector<std::string>{"later", "$z   "}))
      << "$$z runs after the line queued behind it, and $z is unknown";
}

TEST_F(InternalCommands, TheReportCommandShowsOnlyWhenThereAreSkippedLines) {
  QueueAdd("$b");
  Run();
  EXPECT_FALSE(host.Called("ShowReport"));
  QueueAdd("zz odd line");
  QueueAdd("$b");
  QueueAdd("$b");
  // The first "$b" shows the report and empties BadCmdList, so the second finds nothing to show.
  Run();
  EXPECT_EQ(host.CountOf("ShowReport"), 1);
  EXPECT_TRUE(d.BadCmdList.empty());
}

TEST_F(InternalCommands, HashDefersALineBehindAllOthers) {
  QueueAdd("#zz last");
  QueueAdd("##zz very last");
  // "#" defers a line once and "##" twice. Line by line, the order becomes first, last, very last.
  QueueAdd("zz first");
  Run();
  EXPECT_EQ(d.BadCmdList, (std::vector<std::string>{"zz first", "zz last", "zz very last"}));
}

TEST_F(InternalCommands, ACommandHiddenInAFileNeverRuns) {
  // Internal commands never come from a file: not directly, not behind a ";", a "#" or a
  // comment, not deferred.
  host.NotSaved = true;
  const std::string f = Write("cmds.txv",
                              "\xf7 Torvex 7 project file\r\n"
                              "$s\r\n"
                              "  $g\r\n"
                              "Item 1=L;$s\r\n"
                              "#$s\r\n"
                              "# $g\r\n"
                              "kv = 1;{x};$g\r\n"
                              "-\r\n");
  ASSERT_TRUE(QueueFile(f, " project file"));
  Run();
  EXPECT_EQ(host.CountOf("FileSave"), 0);
  EXPECT_EQ(host.CountOf("ConfigSave"), 0);
  ASSERT_EQ(ItemList->Count(), 1);
  // The value 1 shows that the part of "kv = 1;{x};$g" before the first ";" was still read.
  EXPECT_DOUBLE_EQ(Item(0)->Value, 1.0);
  EXPECT_GE(DialogsWith("System error 233"), 2);
}

}  // namespace
