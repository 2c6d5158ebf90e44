// Reading a project that holds items of kinds this build does not make: each is kept as
// read in its place among the items, takes its own lines (never the item before it), leaves
// the project's own lines to the dispatcher, and the user is told once which were kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingShellHost.h"
#include "TestItem.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/items/KeptItem.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "shell/ItemDataAnswers.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/LineDispatcher.h"
#include "shell/LinePump.h"
#include "shell/ProjectOptions.h"
#include "shell/ShellFlags.h"

namespace {

class OptionHost : public RecordingShellHost {
 public:
  void ReadPrjOptionLine(std::string& s) override { ::ReadPrjOptionLine(s); }
};

class KeptItemRead : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetShellFlags();
    CreateQueue();
    QueueClear();
    CreateItemList();
    ResetItemCounters();
    RegisterTestItems();  // only the kind L is made
    ProjectStartedText.clear();
    ProjectInfo = TPRJInfo{};
  }
  void TearDown() override {
    FreeItemList();
    FreeQueue();
    ClearItemKinds();
    ResetShellFlags();
  }
  void Read(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) QueueLine(l);
    TLinePump pump([&] { d.ProcessQueuedLine(); });
    pump.Pump(100000);
  }
  TKeptItem* Kept(int i) { return dynamic_cast<TKeptItem*>(ItemList->ItemAt(i)); }
  TTestItem* Plain(int i) { return dynamic_cast<TTestItem*>(ItemList->ItemAt(i)); }

  RecordingUserMessages messages;
  FakeMainWindow main;
  OptionHost host;
  TLineDispatcher d{host};
};

}  // namespace

TEST_F(KeptItemRead, EveryKindWithoutAMakerIsKeptInItsPlaceWithItsLinesAsRead) {
  Read({"\u00f7 Torvex 7 project file", "Item 1=L", "kv = 1",
        "Item 2=A column: Grid 4", "AZ", "a# [Unique ID]=1002", "aj [location]=Grid {4}", "ald [dead]=#1R1",
        "Item 3=Post or stud", "t# [Unique ID]=1003", "tð [members]=2",
        "Item 4=Job specific text", "\u00ae", "\"  text {kept} with = sign\"", "\u00af", "=1",
        "Item 5=X Object page", "xr=3", "x# [Unique ID]=1005",
        "Item 6=User text page", "ur/some/file.txt",
        "Item 7=L", "kv = 7", "-"});
  ASSERT_EQ(ItemList->Count(), 7);
  EXPECT_DOUBLE_EQ(Plain(0)->Value, 1.0);
  EXPECT_DOUBLE_EQ(Plain(6)->Value, 7.0);
  struct Case {
    int index;
    TItemTypes kind;
    std::vector<std::string> lines;
  };
  for (const Case& c :
       {Case{1, Stanch, {"AZ", "a# [Unique ID]=1002", "aj [location]=Grid {4}", "ald [dead]=#1R1"}},
        Case{2, TPost, {"t# [Unique ID]=1003", "tð [members]=2"}},
        Case{3, PTP, {"\u00ae", "\"  text {kept} with = sign\"", "\u00af", "=1"}},
        Case{4, OLE, {"xr=3", "x# [Unique ID]=1005"}},
        Case{5, UTP, {"ur/some/file.txt"}}}) {
    SCOPED_TRACE(c.index);
    TKeptItem* k = Kept(c.index);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->What(), c.kind);
    EXPECT_EQ(k->Id(), c.index + 1);
    EXPECT_EQ(k->KeptLines(), c.lines);
  }
  // The ids read tie the kept items to their QA and export sections.
  EXPECT_EQ(Kept(1)->UniqueId(), 1002);
  EXPECT_EQ(Kept(4)->UniqueId(), 1005);
  EXPECT_TRUE(d.BadCmdList.empty());
  EXPECT_FALSE(host.Called("ShowReport"));
  // Told once, after the file, naming every kept item.
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  const TaskBoxRequest box = messages.TaskBoxes()[0];
  EXPECT_EQ(box.instruction, "Items kept as read");
  for (const char* line : {"  2: A column: Grid 4 [kept as read]", "  3: Post or stud [kept as read]",
                           "  6: User text page [kept as read]"})
    EXPECT_NE(box.footer.find(line), std::string::npos) << box.footer;
}

TEST_F(KeptItemRead, TheProjectsOwnLinesStillReachTheDispatcher) {
  Read({"\u00f7 Torvex 7 project file", "Item 1=A column: Grid 4", "az", "jl [load entry]=dead/live", "-"});
  ASSERT_NE(Kept(0), nullptr);
  EXPECT_EQ(Kept(0)->KeptLines(), std::vector<std::string>{"az"});
  EXPECT_EQ(ProjectInfo.LoadEntry, leDeadLive);
  EXPECT_TRUE(host.Called("LoadEntry:DL")) << "the end line was read";
  EXPECT_FALSE(d.ReadingProject);
}

TEST_F(KeptItemRead, WrittenBackWithTheHeaderAndIdsInUse) {
  Read({"\u00f7 Torvex 7 project file", "Item 1=L", "Item 2=A column: Grid 4", "a# [Unique ID]=1002",
        "ald [dead]=#1R1", "-"});
  TKeptItem* k = Kept(1);
  ASSERT_NE(k, nullptr);
  TLines saved;
  k->AddSaveLines(saved);
  EXPECT_EQ(saved, (TLines{"Item 2=A column: Grid 4", "a# [Unique ID]=1002", "ald [dead]=#1R1"}));
  // Renumbered (item 1 moved after it), the header and the reference follow; a unique id
  // that clashes is replaced and written as the one in use.
  EXPECT_TRUE(k->UsesId(1));
  EXPECT_FALSE(k->UsesId(11));
  k->Renumber(1, 9);
  k->Renumber(2, 1);
  k->SetUniqueId(1234);
  saved.clear();
  k->AddSaveLines(saved);
  EXPECT_EQ(saved, (TLines{"Item 1=A column: Grid 4", "a# [Unique ID]=1234", "ald [dead]=#9R1"}));
}

// A kept item has no results: asked for its kind (as a load brought forward from it asks
// first), it answers as no item, so the reference is refused instead of carrying 0 kN.
TEST_F(KeptItemRead, AKeptItemOffersNoReactionToBringForward) {
  Read({"\u00f7 Torvex 7 project file", "Item 1=A column: Grid 4", "az", "Item 2=L", "-"});
  EXPECT_EQ(ItemKindAnswer(1), 0);
  EXPECT_EQ(ItemKindAnswer(2), static_cast<std::intptr_t>(LoadsOnly));
}

// A text page linked to a beam ("=" + number, "Ø" + number for a link without loads) keeps
// the link with the beam when items are renumbered, and loses it when the beam is cut.
TEST_F(KeptItemRead, AKeptTextPageFollowsTheBeamItIsLinkedTo) {
  Read({"\u00f7 Torvex 7 project file", "Item 1=L", "Item 2=Job specific text", "\u00ae", "\"text\"", "\u00af",
        "=1", "up [print ops]=256", "Item 3=User text page", "\u00d81", "-"});
  TKeptItem* page = Kept(1);
  TKeptItem* user = Kept(2);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(page->Link, 1);
  EXPECT_EQ(user->Link, 1);
  page->Renumber(1, 5);
  user->Renumber(1, 5);
  TLines saved;
  page->AddSaveLines(saved);
  user->AddSaveLines(saved);
  EXPECT_EQ(saved, (TLines{"Item 2=Job specific text", "\u00ae", "\"text\"", "\u00af", "=5", "up [print ops]=256",
                           "Item 3=User text page", "\u00d85"}));
  page->Link = 0;  // the beam was cut
  saved.clear();
  page->AddSaveLines(saved);
  EXPECT_EQ(saved, (TLines{"Item 2=Job specific text", "\u00ae", "\"text\"", "\u00af", "up [print ops]=256"}));
}
