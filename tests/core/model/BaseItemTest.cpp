/*
 * Exercises TBaseItem and TBaseCalcItem: ids and kind, window rectangles, unique ids, renumbering,
 * kind letters, and the answers of operations left to concrete items. It also covers window
 * closing and retagging, the sheet line helpers, PDF removal and the values handed to a script
 * engine. Window requests go out as messages to a FakeMainWindow, whose log the tests read, and
 * dialogs land in a RecordingUserMessages; both are fixture members alive through each test. The
 * unique id counter and ProjectInfo are globals that items read, so the fixture resets them before
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "TestEnvironment.h"
#include "core/ViewHost.h"
#include "core/model/BaseCalcItem.h"
#include "core/script/ScriptSeam.h"
#include "support/fakes/FakeMainWindow.h"
#include "support/fakes/RecordingUserMessages.h"

namespace {

class BaseItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every item draws from one counter, so without this reset the ids expected below would depend
    // on earlier tests.
    ResetUniqueIdCounter();
    ProjectInfo = TPRJInfo{};
  }
  void TearDown() override { ResetUniqueIdCounter(); }
  FakeMainWindow main_;
  RecordingUserMessages messages_;
};

TEST_F(BaseItemTest, CreationTakesNumbersKindWindowAndDeadLiveMode) {
  // LoadEntry is read when an item is built: leTotal gives DeadLive false, and leDeadLive gives
  // true.
  ProjectInfo.LoadEntry = leTotal;
  TBaseItem item(StlBeam, 3, 130, woStlBm);
  EXPECT_EQ(item.What(), StlBeam);
  EXPECT_EQ(item.Id(), 3);
  EXPECT_EQ(item.WinNo, 130);
  EXPECT_EQ(item.WinCloseOp, woStlBm);
  EXPECT_FALSE(item.DeadLive());
  EXPECT_EQ(item.PrtPrjOps, 0);
  EXPECT_TRUE(item.DispLines.empty());

  ProjectInfo.LoadEntry = leDeadLive;
  TBaseItem other(LoadsOnly, 1, 110, woLoads);
  EXPECT_TRUE(other.DeadLive());
}

TEST_F(BaseItemTest, WindowRectanglesCascadeBySevens) {
  main_.SetItemArea(800, 600);
  // k = Id mod 7: left k*40, top k*30, size 560 x 420 (fourteen twentieths).
  struct Case {
    int id, left, top;
  };
  // Ids 7 and 14 give k = 0 and sit at the corner, while 8 gives k = 1, the same as id 1.
  const Case cases[] = {{1, 40, 30}, {6, 240, 180}, {7, 0, 0}, {8, 40, 30}, {14, 0, 0}};
  for (const auto& c : cases) {
    TBaseItem item(LoadsOnly, c.id, 100 + 10 * c.id, woLoads);
    EXPECT_EQ(item.WinRect(), TRect::FromBounds(c.left, c.top, 560, 420)) << c.id;
  }
  // An area that does not divide evenly: W div 20 and (14 W) div 20.
  main_.SetItemArea(815, 611);
  // 815 div 20 = 40 and 611 div 20 = 30, so k = 2 starts at 80, 60. 14 * 815 = 11410 and 14 * 611
  // = 8554 give 570 and 427 after div 20.
  TBaseItem item(LoadsOnly, 2, 120, woLoads);
  EXPECT_EQ(item.WinRect(), TRect::FromBounds(80, 60, 570, 427));
}

TEST_F(BaseItemTest, UniqueIdsStartAt1001AndNeverRepeatAReadId) {
  // Ids are given on the first UniqueId call, not at construction: c is built before b reads 5000,
  // yet c gets 5001.
  TBaseItem a(LoadsOnly, 1, 110, woLoads), b(LoadsOnly, 2, 120, woLoads), c(LoadsOnly, 3, 130, woLoads);
  EXPECT_EQ(a.UniqueId(), 1001);
  EXPECT_EQ(a.UniqueId(), 1001);  // given once
  b.SetUniqueId(5000);            // read from a file
  EXPECT_EQ(b.UniqueId(), 5000);
  EXPECT_EQ(c.UniqueId(), 5001);
  TBaseItem d(LoadsOnly, 4, 140, woLoads);
  d.SetUniqueId(1200);  // a smaller id read later does not lower the counter
  TBaseItem e(LoadsOnly, 5, 150, woLoads);
  // d's read left the counter at 5001, so e gets 5002.
  EXPECT_EQ(e.UniqueId(), 5002);
}

// An id from a file beyond MaxUniqueId (or not above 0) is not taken: the item gets a fresh
// id and the counter keeps room, so a file holding 2147483647 cannot make it overflow.
TEST_F(BaseItemTest, AHugeUniqueIdReadIsReplacedAndTheCounterNeverOverflows) {
  struct Case {
    int read;
    int id;  // what the item then has
  };
  // Too large, zero and negative reads all give the item the fresh 1001. MaxUniqueId itself is
  // kept, and the next item's MaxUniqueId + 1 still checks as positive.
  for (const Case& c : {Case{2147483647, 1001}, Case{MaxUniqueId + 1, 1001}, Case{0, 1001}, Case{-5, 1001},
                        Case{MaxUniqueId, MaxUniqueId}}) {
    SCOPED_TRACE(c.read);
    // Reset for each row so every row's first fresh id is 1001.
    ResetUniqueIdCounter();
    TBaseItem item(LoadsOnly, 1, 110, woLoads);
    item.SetUniqueId(c.read);
    EXPECT_EQ(item.UniqueId(), c.id);
    TBaseItem next(LoadsOnly, 2, 120, woLoads);
    EXPECT_EQ(next.UniqueId(), c.id + 1);
    EXPECT_GT(next.UniqueId(), 0);
  }
}

TEST_F(BaseItemTest, RenumberMovesTheItemAndItsLink) {
  TBaseItem item(PTP, 3, 130, woText);
  item.Link = 2;
  // Renumbering to the same number returns false and marks nothing edited.
  EXPECT_FALSE(item.Renumber(3, 3));
  EXPECT_FALSE(item.Edited());

  EXPECT_TRUE(item.Renumber(2, 5));  // only the link
  EXPECT_EQ(item.Link, 5);
  EXPECT_EQ(item.Id(), 3);
  EXPECT_FALSE(item.Edited());

  // Moving the item's own Id marks it edited, whereas moving only Link did not.
  EXPECT_TRUE(item.Renumber(3, 4));  // the item itself
  EXPECT_EQ(item.Id(), 4);
  EXPECT_TRUE(item.Edited());
  EXPECT_EQ(item.Link, 5);

  // A renumber that touches neither Id nor Link still returns true, so true here does not mean
  // anything changed.
  EXPECT_TRUE(item.Renumber(9, 10));  // nothing of it: still True
  EXPECT_EQ(item.Id(), 4);
}

TEST_F(BaseItemTest, UsesIdMarksTheUserEdited) {
  TBaseItem item(PTP, 3, 130, woText);
  item.Link = 2;
  // UsesId is a query that also marks the item edited when the id matches, here through its Link.
  EXPECT_FALSE(item.UsesId(1));
  EXPECT_FALSE(item.Edited());
  EXPECT_TRUE(item.UsesId(2));
  EXPECT_TRUE(item.Edited());
}

TEST_F(BaseItemTest, KindLetters) {
  const std::map<char, TItemTypes> letters = {{'L', LoadsOnly}, {'S', StlBeam}, {'T', TimBeam}, {'B', ABeam},
                                              {'A', Stanch},    {'P', TPost},   {'U', UTP},     {'J', PTP},
                                              {'X', OLE}};
  // Lowercase is tried by shifting each letter from 'A' to 'a'; an unlisted letter or a digit
  // gives Nul.
  for (const auto& [ch, kind] : letters) {
    EXPECT_EQ(ItemTypeFromLetter(ch), kind) << ch;
    EXPECT_EQ(ItemTypeFromLetter(static_cast<char>(ch - 'A' + 'a')), kind) << ch;
  }
  EXPECT_EQ(ItemTypeFromLetter('Q'), Nul);
  EXPECT_EQ(ItemTypeFromLetter('1'), Nul);
}

TEST_F(BaseItemTest, OperationsLeftToConcreteItemsNameThemselves) {
  // Each call reaches a base operation that only shows a dialog naming its class and method.
  // AddCopyLines goes through AddSaveLines, so nine dialogs come out and ts stays empty.
  TBaseCalcItem item(StlBeam, 1, 110, woStlBm);
  TLines ts;
  item.AddSaveLines(ts);
  item.AddSummaryLines(ts);
  item.Disp(true);
  item.Edit();
  item.AddCopyLines(ts);  // through AddSaveLines
  item.StlCheck();
  item.StlDesign();
  item.TimDisp(doDetails);
  item.TimDesign();
  const auto dialogs = messages_.Dialogs();
  // ASSERT, so the indexing up to 8 below stays inside the list.
  ASSERT_EQ(dialogs.size(), 9u);
  const char* plain[] = {"TBaseItem.AddSaveLines", "TBaseItem.AddSummaryLines", "TBaseItem.Disp", "TBaseItem.Edit",
                         "TBaseItem.AddSaveLines"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dialogs[i].message, plain[i]);
  // Only the four beam operations of TBaseCalcItem are checked as warnings.
  const char* warnings[] = {"TBaseCalcItem.StlCheck", "TBaseCalcItem.StlDesign", "TBaseCalcItem.TimDisp",
                            "TBaseCalcItem.TimDesign"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(dialogs[5 + i].message, warnings[i]);
    EXPECT_EQ(dialogs[5 + i].type, TMsgDlgType::mtWarning);
  }
  EXPECT_TRUE(ts.empty());
}

TEST_F(BaseItemTest, BaseAnswers) {
  TBaseCalcItem item(LoadsOnly, 12, 220, woLoads);
  // The caption and the manager line use upper-case ITEM, while ItemName uses mixed case.
  EXPECT_EQ(item.GetCaption(), "ITEM 12");
  EXPECT_EQ(item.PrjMgrLine(), "ITEM 12");
  EXPECT_EQ(item.ItemName(), "Item 12");
  EXPECT_EQ(item.MinVerCh(), U'\u00F7');
  EXPECT_EQ(item.ViewText(), nullptr);
  EXPECT_EQ(item.JPEG(1, TBMPRect{100, 100}), nullptr);
  EXPECT_EQ(item.React(1, TWhichLoads{duDead}, eqNoFactor), 0.0f);
  std::string line = "bx=1";
  // Processing a line marks the item edited; AddQALines then appends QALines after what the list
  // already held.
  item.Process(line);
  EXPECT_TRUE(item.Edited());
  item.QALines = {"a=1", "b=2"};
  TLines qa = {"x=0"};
  item.AddQALines(qa);
  EXPECT_EQ(qa, (TLines{"x=0", "a=1", "b=2"}));
  TBaseItem other(LoadsOnly, 1, 110, woLoads);
  other.DefPrint = 6;
  // CopyFrom takes DefPrint from a plain TBaseItem.
  item.CopyFrom(other);
  EXPECT_EQ(item.DefPrint, 6);
}

TEST_F(BaseItemTest, DeleteAllWindowsClosesItsTenTagsInTurn) {
  // Closing sends one wmCloseWindowsWithTag per tag, from WinNo up to WinNo + 9 in order.
  TBaseItem item(ABeam, 2, 120, woLoads);
  // Cleared so that only the messages from the close below are counted.
  main_.ClearLog();
  item.DeleteAllWindows();
  const auto closes = main_.Of(wmCloseWindowsWithTag);
  ASSERT_EQ(closes.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(closes[i].lParam, 120 + i);

  main_.ClearLog();
  // The non-key close skips offsets 0, 1 and 3, here tags 120, 121 and 123.
  item.DeleteNonKeyWindows();
  std::vector<std::intptr_t> tags;
  for (const auto& m : main_.Of(wmCloseWindowsWithTag)) tags.push_back(m.lParam);
  EXPECT_EQ(tags, (std::vector<std::intptr_t>{122, 124, 125, 126, 127, 128, 129}));
}

TEST_F(BaseItemTest, DestructionClosesTheWindows) {
  { TBaseItem item(ABeam, 2, 120, woLoads); }
  // Exactly ten closes after both building and destruction show that construction sends none of
  // this message.
  EXPECT_EQ(main_.CountOf(wmCloseWindowsWithTag), 10);
}

// Records what the items ask of their windows.
class RecordingViewHost : public HeadlessViewHost {
 public:
  // Installs itself as the view host while it lives and uninstalls on destruction, so the items'
  // caption, tag and viewer calls land in the members below. Other calls keep the headless
  // behaviour.
  RecordingViewHost() { SetViewHost(this); }
  ~RecordingViewHost() override { SetViewHost(nullptr); }
  void SetWindowCaption(TViewHandle w, const std::string& c) override { captions.emplace_back(w, c); }
  void SetWindowTag(TViewHandle w, int t) override { tags.emplace_back(w, t); }
  void SetDefaultViewerRect(const TRect& r) override { viewerRect = r; }
  std::vector<std::pair<TViewHandle, std::string>> captions;
  std::vector<std::pair<TViewHandle, int>> tags;
  TRect viewerRect;
};

TEST_F(BaseItemTest, CaptionAndRetagReachAnOpenSheetWindow) {
  RecordingViewHost views;
  TBaseItem item(LoadsOnly, 4, 140, woLoads);
  item.UpdateCaption();  // no window open: nothing
  EXPECT_TRUE(views.captions.empty());

  // The fake window answers a find for tag 140 with handle 77 and any other tag with 0; the first
  // UpdateCaption showed that 0 counts as no window.
  main_.SetHandler(wmFindWindowWithTag, [](std::intptr_t, std::intptr_t tag) { return tag == 140 ? 77 : 0; });
  item.UpdateCaption();
  ASSERT_EQ(views.captions.size(), 1u);
  EXPECT_EQ(views.captions[0], (std::pair<TViewHandle, std::string>{77, "ITEM 4"}));

  item.RetagWin(-140);  // the same size: nothing
  EXPECT_TRUE(views.tags.empty());
  EXPECT_EQ(item.WinNo, 140);
  // The new tag is sent to the window found by the old tag 140, and WinNo follows it.
  item.RetagWin(150);
  ASSERT_EQ(views.tags.size(), 1u);
  EXPECT_EQ(views.tags[0], (std::pair<TViewHandle, int>{77, 150}));
  EXPECT_EQ(item.WinNo, 150);

  item.SetViewerPos();
  // SetViewerPos hands the item's WinRect to the host as the default viewer rectangle.
  EXPECT_EQ(views.viewerRect, item.WinRect());
}

TEST_F(BaseItemTest, BothLinesHelpers) {
  TBaseItem item(LoadsOnly, 1, 110, woLoads);
  item.BothLinesAddNotes({"early"});  // no sheet lines yet: no notes
  EXPECT_TRUE(item.DispLines.empty());
  item.BothLinesAdd("a");
  item.BothLinesBlankAdd("b");
  EXPECT_EQ(item.DispLines, (TLines{"a", "", "b"}));
  // Each helper writes the same lines to both lists, and the blank variant puts an empty line
  // before its text.
  EXPECT_EQ(item.PrintLines, item.DispLines);
  // Blank and whitespace-only notes get no line of their own.
  item.BothLinesAddNotes({"note", "", "  "});
  // An empty line, then MergeNotes with its own blank line in front.
  const TLines want = {"a", "", "b", "", "", "<n><@>note "};
  EXPECT_EQ(item.DispLines, want);
  EXPECT_EQ(item.PrintLines, want);
}

TEST_F(BaseItemTest, CreatePDFRemovesAReadOnlyFile) {
  const auto dir = txtest::MakeTempDir("items-pdf");
  const auto file = dir / "old.pdf";
  std::ofstream(file) << "x";
  // Leaving only owner read permission makes the removal cope with a write-protected file.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  TBaseItem item(LoadsOnly, 1, 110, woLoads);
  item.CreatePDF(file.string());
  EXPECT_FALSE(std::filesystem::exists(file));
  // A missing target is no error; the test would fail if this threw.
  item.CreatePDF((dir / "missing.pdf").string());  // nothing to do
}

class RecordingScript : public IScriptSeam {
 public:
  // Each member records by name, so the test can compare whole sets.
  void AddIntegerConstant(const std::string& n, long long v) override { ints[n] = v; }
  void AddFloatConstant(const std::string& n, double v) override { floats[n] = v; }
  void AddStringConstant(const std::string& n, const std::string& v) override { strings[n] = v; }
  void AddStringVariable(const std::string& n, std::string* t) override { vars[n] = t; }
  std::map<std::string, long long> ints;
  std::map<std::string, double> floats;
  std::map<std::string, std::string> strings;
  std::map<std::string, std::string*> vars;
};

TEST_F(BaseItemTest, ScriptConstantsAndVariables) {
  TBaseItem item(ABeam, 1, 110, woLoads);
  item.SetScripterVars(nullptr);  // no engine: nothing happens
  RecordingScript engine;
  item.SetScripterVars(&engine);
  EXPECT_EQ(engine.strings["ProductCode"], "TX");
  EXPECT_DOUBLE_EQ(engine.floats["pi"], 3.14159265358979323846);
  const std::map<std::string, long long> want = {{"mrOK", 1}, {"mrCancel", 2}, {"mrYes", 6}, {"mrNo", 7},
                                                 {"mtWarning", 0}, {"mtError", 1}, {"mtInformation", 2},
                                                 {"mtConfirmation", 3}, {"mbYes", 0}, {"mbNo", 1},
                                                 {"mbOK", 2}, {"mbCancel", 3}, {"mbYesNo", 13}};
  // The whole map is compared, so any integer constant added or dropped fails here.
  EXPECT_EQ(engine.ints, want);
  // The variables are bound by pointer, so the engine holds the item's own ScriptCaption and
  // ScriptPrjMgrLine strings.
  EXPECT_EQ(engine.vars["WindowTitle"], &item.ScriptCaption);
  EXPECT_EQ(engine.vars["PrjMgrLine"], &item.ScriptPrjMgrLine);
}

}  // namespace
