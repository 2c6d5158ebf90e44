/*
 * Tests the message channel to the main window. A send calls the handler at once and returns its
 * result, while a post waits in a queue until it is pumped. Text travels beside a message through
 * a single mailbox. A Single rides in a pointer-sized parameter as its raw 32 bits. The fixture
 * installs a dispatcher as the main window, discards queued posts before and after each test, and
 * empties the mailbox afterwards, so queue counts and mailbox text start from nothing. The last
 * tests check fixed message numbers and the ten-tags-per-item window numbering.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/WindowTags.h"

namespace {

// A main window installed for one test; nothing is left behind in the post queue.
class ChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Posts left over from an earlier test are dropped first, so they cannot reach this test's
    // dispatcher.
    txp::DiscardPostedMessages();
    SetMainWindow(&main_);
  }
  void TearDown() override {
    SetMainWindow(nullptr);
    txp::DiscardPostedMessages();
    // Taking the mailbox text into a throwaway string empties it, so text one test leaves there is
    // not read by the next.
    std::string drop;
    TakeMainText(drop);
  }
  txp::MessageDispatcher main_;
};

TEST(SingleBits, RoundTripKeepsEveryBit) {
  const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 12.5f, -2.25e-3f, 3.4e38f,
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
  for (float v : values) {
    const float back = UnpackSingle(PackSingle(v));
    // The bits are compared, not the values: 0.0f == -0.0f would pass even if the sign were lost.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;
  }
}

TEST(SingleBits, TravelZeroExtended) {
  // -1.0f is 0xBF800000: the parameter keeps the 32 bits and no sign extension.
  EXPECT_EQ(PackSingle(-1.0f), static_cast<std::intptr_t>(0xBF800000u));
  // Zero extension makes the packed -1.0f positive, 0xBF800000 being 3212836864.
  EXPECT_GT(PackSingle(-1.0f), 0);
  EXPECT_EQ(PackSingle(1.0f), 0x3F800000);
  // Only the low 32 bits carry the Single.
  EXPECT_EQ(UnpackSingle(static_cast<std::intptr_t>(0x123456783F800000ll)), 1.0f);
}

TEST_F(ChannelTest, SendCallsTheHandlerAtOnceWithItsParameters) {
  std::intptr_t seenW = 0, seenL = 0;
  main_.SetHandler(wmGetSpan, [&](std::intptr_t w, std::intptr_t l) {
    seenW = w;
    seenL = l;
    return PackSingle(4.5f);
  });
  // The handler's packed 4.5f comes back from SendToMain unchanged.
  EXPECT_EQ(UnpackSingle(SendToMain(wmGetSpan, 7, 0x10203)), 4.5f);
  EXPECT_EQ(seenW, 7);
  EXPECT_EQ(seenL, 0x10203);
}

TEST_F(ChannelTest, MinusOneStaysMinusOne) {
  main_.SetHandler(wmGetR1CantLen, [](std::intptr_t, std::intptr_t) -> std::intptr_t { return -1; });
  // A -1 comes through whole, both as a reply and as lParam.
  EXPECT_EQ(SendToMain(wmGetR1CantLen, 3), -1);
  std::intptr_t seen = 0;
  main_.SetHandler(wmSetPrintOptions, [&](std::intptr_t, std::intptr_t l) { return seen = l; });
  EXPECT_EQ(SendToMain(wmSetPrintOptions, 1, -1), -1);
  EXPECT_EQ(seen, -1);
}

TEST_F(ChannelTest, UnknownNumberAnswersZero) {
  // A message with no handler answers 0, and so does one whose handler was removed with an empty
  // function.
  EXPECT_EQ(SendToMain(wmGetItemKind, 1), 0);
  EXPECT_EQ(SendToMain(wmUnhandledExportHTML), 0);
  main_.SetHandler(wmGetItemKind, [](std::intptr_t, std::intptr_t) { return 3; });
  EXPECT_EQ(SendToMain(wmGetItemKind, 1), 3);
  main_.SetHandler(wmGetItemKind, {});  // removed again
  EXPECT_EQ(SendToMain(wmGetItemKind, 1), 0);
}

TEST(ChannelWithoutMainWindow, SendAnswersZeroAndPostDoesNothing) {
  // This test has no fixture, so it clears the main window and the queue itself.
  SetMainWindow(nullptr);
  txp::DiscardPostedMessages();
  EXPECT_EQ(SendToMain(wmItemAreaWidth), 0);
  PostToMain(wmProjectChanged);
  EXPECT_EQ(txp::PendingPostedMessages(), 0);
  // The text senders tell the caller that there is no main window, and do nothing.
  std::string reply = "old";
  EXPECT_EQ(SendMainQuery(wmAskPrjFilePath, 0, reply), -1);
  EXPECT_EQ(reply, "old");
  PutMainText("kept");
  EXPECT_EQ(SendMainText(wmTellBeamLocation, 4, "Grid line B"), -1);
  std::string taken;
  TakeMainText(taken);
  EXPECT_EQ(taken, "kept");
}

TEST_F(ChannelTest, PostedMessagesArriveInOrderOnlyWhenPumped) {
  std::vector<std::pair<TMessageId, std::intptr_t>> got;
  auto record = [&](TMessageId id) {
    main_.SetHandler(id, [&got, id](std::intptr_t w, std::intptr_t) {
      got.emplace_back(id, w);
      return 0;
    });
  };
  record(wmProjectChanged);
  record(wmPrjMgrUpdate);
  record(wmEditorClosed);

  PostToMain(wmPrjMgrUpdate, 1);
  PostToMain(wmProjectChanged, 2);
  PostToMain(wmPrjMgrUpdate, 3);
  // Posting alone delivers nothing; the three messages wait in the queue.
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(txp::PendingPostedMessages(), 3);

  // A handler that posts: the new message goes behind those already waiting.
  main_.SetHandler(wmEditorClosed, [&](std::intptr_t w, std::intptr_t) {
    got.emplace_back(wmEditorClosed, w);
    PostToMain(wmPrjMgrUpdate, 99);
    return 0;
  });
  PostToMain(wmEditorClosed, 4);
  PostToMain(wmProjectChanged, 5);

  // The count is 6: five posted here plus the one wmEditorClosed's handler posts during the pump,
  // which the same pump delivers after those already waiting.
  EXPECT_EQ(txp::PumpPostedMessages(), 6);
  const std::vector<std::pair<TMessageId, std::intptr_t>> want = {
      {wmPrjMgrUpdate, 1}, {wmProjectChanged, 2}, {wmPrjMgrUpdate, 3},
      {wmEditorClosed, 4}, {wmProjectChanged, 5}, {wmPrjMgrUpdate, 99}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(txp::PendingPostedMessages(), 0);
}

TEST_F(ChannelTest, NotifierHearsWhenTheQueueGainsItsFirstMessage) {
  int notices = 0;
  txp::SetPostNotifier([&] { ++notices; });
  PostToMain(wmProjectChanged);
  PostToMain(wmProjectChanged);
  // The second post finds the queue non-empty, so there is no second notice.
  EXPECT_EQ(notices, 1);
  txp::PumpPostedMessages();
  PostToMain(wmProjectChanged);
  // Pumping emptied the queue, so the next post is a first message again.
  EXPECT_EQ(notices, 2);
  // The notifier is cleared because its lambda captures a local that is gone after this test.
  txp::SetPostNotifier({});
}

TEST_F(ChannelTest, MessagesPostedToAWindowThatIsGoneAreDropped) {
  int delivered = 0;
  main_.SetHandler(wmProjectChanged, [&](std::intptr_t, std::intptr_t) { return ++delivered; });
  {
    txp::MessageDispatcher editor;
    editor.SetHandler(wmSteelCheckDone, [&](std::intptr_t, std::intptr_t) { return ++delivered; });
    editor.Post(wmSteelCheckDone);
    PostToMain(wmProjectChanged);
  }
  // The editor was destroyed before the pump, so its post is dropped and only main's message
  // counts.
  EXPECT_EQ(txp::PumpPostedMessages(), 1);
  EXPECT_EQ(delivered, 1);
}

TEST_F(ChannelTest, TextArgumentTravelsThroughTheMailbox) {
  std::string taken;
  main_.SetHandler(wmTellBeamLocation, [&](std::intptr_t w, std::intptr_t l) -> std::intptr_t {
    // The handler must take the text itself; after that the mailbox is empty.
    TakeMainText(taken);
    return w * 10 + l;
  });
  EXPECT_EQ(SendMainText(wmTellBeamLocation, 4, "Grid line B"), 40);  // lParam is 0
  EXPECT_EQ(taken, "Grid line B");
  EXPECT_EQ(PeekMainText(), "");  // taken out
}

TEST_F(ChannelTest, TextReplyTravelsThroughTheMailbox) {
  main_.SetHandler(wmAskPrjField, [](std::intptr_t w, std::intptr_t) {
    PutMainText("Field " + std::to_string(w));
    return w;
  });
  std::string reply;
  // The handler's PutMainText fills the mailbox, and SendMainQuery moves it into reply.
  EXPECT_EQ(SendMainQuery(wmAskPrjField, 3, reply), 3);
  EXPECT_EQ(reply, "Field 3");
  EXPECT_EQ(PeekMainText(), "");
  // An unhandled query leaves the reply empty.
  EXPECT_EQ(SendMainQuery(wmAskVersionText, 0, reply), 0);
  EXPECT_EQ(reply, "");
}

TEST(MessageIds, NumbersAsTheProtocolFixesThem) {
  struct Case {
    TMessageId id;
    unsigned number;
  };
  const Case cases[] = {
      {wmBringMainToFront, 2055}, {wmCloseBeamEditor, 2062},  {wmCloseTextEditor, 2067},
      {wmCloseWindowsWithTag, 2077}, {wmEditActiveItem, 2079}, {wmFindWindowWithTag, 2097},
      {wmItemAreaHeight, 2129},   {wmItemAreaWidth, 2130},    {wmGetReaction, 2167},
      {wmGetItemKind, 2220},      {wmItemApplied, 2235},      {wmPrintActiveWindow, 2250},
      {wmViewerMenuCommand, 2259}, {wmSetSpan, 2283},          {wmShowSteel, 2299},
      {wmTileAllCmd, 2312},       {wmStoreWindowRect, 2318},
  };
  for (const auto& c : cases) EXPECT_EQ(c.id, c.number);
}

TEST(WindowTags, EachItemOwnsTenTags) {
  // Index i maps to 110 + 10 * i, so index 3 gives 140. Item 120 owns tags 120 to 129, and by this
  // test -127 as well.
  EXPECT_EQ(txp::WinNoOfIndex(0), 110);
  EXPECT_EQ(txp::WinNoOfIndex(3), 140);
  EXPECT_TRUE(txp::ItemOwnsTag(120, 120));
  EXPECT_TRUE(txp::ItemOwnsTag(120, 129));
  EXPECT_TRUE(txp::ItemOwnsTag(120, -127));
  EXPECT_FALSE(txp::ItemOwnsTag(120, 130));
  EXPECT_FALSE(txp::ItemOwnsTag(120, 119));
}

}  // namespace
