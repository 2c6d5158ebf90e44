// The main window's item-data answers: item kinds, reaction requests and the dead + live flag.
#include <gtest/gtest.h>

#include <memory>

#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "core/model/BaseCalcItem.h"
#include "core/model/DesignData.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/ItemDataAnswers.h"
#include "shell/ProjectOptions.h"

namespace {

// A beam whose reactions are fixed figures, recording what it was asked.
class TReactionItem : public TBaseCalcItem {
 public:
  using TBaseCalcItem::TBaseCalcItem;
  // React stores all three arguments so the tests can check how the request was decoded. It
  // answers 12.5 for support 1 and 7.25 for any other support, so the returned figure also shows
  // which support reached the item.
  float React(int reactNo, TWhichLoads loads, TFactored factored) override {
    lastNo = reactNo;
    lastLoads = loads;
    lastFactored = factored;
    return reactNo == 1 ? 12.5f : 7.25f;
  }
  // Ignores its arguments and returns spanOnly, which a test sets above or below React's 12.5 to
  // decide which one the dead + live answer takes.
  float ReactLLSpanOnly(int, TWhichLoads, TFactored) override { return spanOnly; }
  void Disp(bool) override {}
  void Refresh() override {}
  int lastNo = 0;
  TWhichLoads lastLoads;
  TFactored lastFactored = eqNoFactor;
  float spanOnly = 0.0f;
};

class ItemDataAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The maker registered for LoadsOnly builds a TReactionItem, so the item list's CreateItem of
    // that kind yields one; the static_cast of the created item relies on this registration.
    RegisterItemKind(LoadsOnly, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TReactionItem>(k, id, wn, op);
    });
    // The list must exist before CreateItem; the beam made here is item 1, the only item in every
    // test.
    CreateItemList();
    beam = static_cast<TReactionItem*>(ItemList->CreateItem(LoadsOnly));
    // The main window is set and the answers installed on it before any SendToMain, so each
    // message the tests send is answered by the installed handlers.
    SetMainWindow(&main);
    InstallItemDataAnswers(main);
    // ProjectInfo is reset, then put into a totals project (leTotal); the dead + live test
    // switches LoadEntry and sets it back.
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leTotal;
  }
  void TearDown() override {
    // TearDown undoes SetUp's global state (window, list, registered kinds, project info), so the
    // next test's SetUp starts from nothing.
    SetMainWindow(nullptr);
    FreeItemList();
    ClearItemKinds();
    ProjectInfo = TPRJInfo{};
  }
  // Packs the support number and the dead, live and factored flags into one request with
  // ReactionRequest, sends wmGetReaction for the item number, and unpacks the single float from
  // the answer.
  float Reaction(int item, int support, bool dead, bool live, bool factored = false) {
    return UnpackSingle(SendToMain(wmGetReaction, item, ReactionRequest(support, dead, live, factored)));
  }

  RecordingUserMessages messages;
  txp::MessageDispatcher main;
  TReactionItem* beam = nullptr;
};

}  // namespace

TEST_F(ItemDataAnswers, KindsOfItemsAndOfNone) {
  ASSERT_NE(beam, nullptr);
  // Item 1 is the beam from SetUp and answers its kind; 2, 0 and -1 name no item and all answer 0.
  EXPECT_EQ(SendToMain(wmGetItemKind, 1), LoadsOnly);
  EXPECT_EQ(SendToMain(wmGetItemKind, 2), 0);
  EXPECT_EQ(SendToMain(wmGetItemKind, 0), 0);
  EXPECT_EQ(SendToMain(wmGetItemKind, -1), 0);
}

TEST_F(ItemDataAnswers, TheRequestBytesChooseSupportLoadsAndFactoring) {
  // Support 1 with dead and live unfactored: the answer is 12.5, and the item is asked with duNA,
  // duDead and duLive set and eqNoFactor.
  EXPECT_FLOAT_EQ(Reaction(1, 1, true, true), 12.5f);
  EXPECT_EQ(beam->lastNo, 1);
  EXPECT_TRUE(beam->lastLoads.Has(duNA)) << "dead and live together take the totals too";
  EXPECT_TRUE(beam->lastLoads.Has(duDead));
  EXPECT_TRUE(beam->lastLoads.Has(duLive));
  EXPECT_EQ(beam->lastFactored, eqNoFactor);

  // Support 2, dead only, factored: the answer is 7.25, only duDead is set, and factoring arrives
  // as eqFactored.
  EXPECT_FLOAT_EQ(Reaction(1, 2, true, false, true), 7.25f);
  EXPECT_EQ(beam->lastNo, 2);
  EXPECT_TRUE(beam->lastLoads.Has(duDead));
  EXPECT_FALSE(beam->lastLoads.Has(duLive));
  EXPECT_FALSE(beam->lastLoads.Has(duNA));
  EXPECT_EQ(beam->lastFactored, eqFactored);

  Reaction(1, 1, false, true);
  EXPECT_TRUE(beam->lastLoads.Has(duLive));
  EXPECT_FALSE(beam->lastLoads.Has(duDead));
  EXPECT_FALSE(beam->lastLoads.Has(duNA));

  // Item 5 does not exist, so the raw answer is 0 and no item is asked.
  EXPECT_EQ(SendToMain(wmGetReaction, 5, ReactionRequest(1, true, true, false)), 0) << "no such item";
}

// In a dead + live project the larger of the reaction and the span-only live reaction.
TEST_F(ItemDataAnswers, DeadLiveProjectsTakeTheLargerOfReactAndSpanOnly) {
  // With spanOnly at 20, a totals project still answers React's 12.5; once LoadEntry is leDeadLive
  // the answer is max(12.5, 20) = 20, and with spanOnly at 3 it falls back to 12.5.
  beam->spanOnly = 20.0f;
  EXPECT_FLOAT_EQ(Reaction(1, 1, true, true), 12.5f) << "totals: React only";
  ProjectInfo.LoadEntry = leDeadLive;
  EXPECT_EQ(SendToMain(wmIsDeadLive), 1);
  EXPECT_FLOAT_EQ(Reaction(1, 1, true, true), 20.0f);
  beam->spanOnly = 3.0f;
  EXPECT_FLOAT_EQ(Reaction(1, 1, true, true), 12.5f);
  ProjectInfo.LoadEntry = leTotal;
  EXPECT_EQ(SendToMain(wmIsDeadLive), 0);
}

TEST_F(ItemDataAnswers, TheAdvanceOptionIsKeptWithTheProjectOptions) {
  // ProjectOptions() hands back the options object itself, so assigning a fresh TProjectOptions
  // resets them before and after the test.
  ProjectOptions() = TProjectOptions{};
  EXPECT_EQ(SendToMain(wmGetAdvanceOption), 0);
  // The value set by message is read back both by wmGetAdvanceOption and directly from
  // ProjectOptions().Advance.
  SendToMain(wmSetAdvanceOption, 2);
  EXPECT_EQ(SendToMain(wmGetAdvanceOption), 2);
  EXPECT_EQ(ProjectOptions().Advance, 2);
  SendToMain(wmSetAdvanceOption, 7);  // out of range: held to 0..2
  EXPECT_EQ(ProjectOptions().Advance, 2);
  ProjectOptions() = TProjectOptions{};
}
