#include <gtest/gtest.h>

#include "core/model/DesignData.h"
#include "core/model/LinkedReaction.h"
#include "support/fakes/FakeMainWindow.h"

namespace {

// Items of the fake project: 2 a steel beam, 3 a project text page, 4 a timber post; any
// other number is missing (kind Nul). Reaction r of item 2 is 10 r kN dead and r kN live;
// of item 4 20 kN dead and 5 kN live.
class LinkedReactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_.SetHandler(wmGetItemKind, [](std::intptr_t id, std::intptr_t) -> std::intptr_t {
      switch (id) {
        case 2: return StlBeam;
        case 3: return PTP;
        case 4: return TPost;
        default: return Nul;
      }
    });
    main_.SetHandler(wmGetReaction, [](std::intptr_t id, std::intptr_t l) {
      const int reactNo = l & 0xFF;
      const bool dead = ((l >> 8) & 0xFF) == 1;
      const bool live = ((l >> 16) & 0xFF) == 1;
      EXPECT_EQ((l >> 24) & 0xFF, 0);  // never factored
      float deadPart = 0, livePart = 0;
      if (id == 2) {
        deadPart = 10.0f * reactNo;
        livePart = 1.0f * reactNo;
      } else if (id == 4) {
        deadPart = 20.0f;
        livePart = 5.0f;
      }
      return PackSingle((dead ? deadPart : 0.0f) + (live ? livePart : 0.0f));
    });
  }
  void TearDown() override { ProjectInfo = TPRJInfo{}; }
  FakeMainWindow main_;
};

struct RefCase {
  TLoadEntry mode;
  const char* xp;
  float value;
  const char* after;
};

TEST_F(LinkedReactionTest, References) {
  const RefCase cases[] = {
      // Total-load project: "D" and what follows are dropped, both parts asked.
      {leTotal, "#2R1", 11.0f, "#2R1"},
      {leTotal, "#2R1D", 11.0f, "#2R1"},
      // Text after the reference makes it none: it is refused whole, never read as the
      // bare reference with the rest dropped.
      {leTotal, "#2R2Dxyz", 0.0f, "?#2R2Dxyz"},
      {leTotal, "#2R2x", 0.0f, "?#2R2x"},
      {leTotal, "#2R2+5", 0.0f, "?#2R2+5"},
      {leDeadLive, "#2R1Dx2", 0.0f, "?#2R1Dx2"},
      {leDeadLive, "#2R1D+5", 0.0f, "?#2R1D+5"},
      {leDeadLive, "#2R1D*2", 0.0f, "?#2R1D*2"},
      {leDeadLive, "#2R1DL2", 0.0f, "?#2R1DL2"},
      {leDeadLive, "#2R1L ", 1.0f, "#2R1L "},
      {leDeadLive, "#2R12L", 0.0f, "?#2R12L"},
      {leTotal, "#2R1L", 0.0f, "?#2R1L"},
      // Dead + live project: D or L is required.
      {leDeadLive, "#2R1", 0.0f, "?#2R1"},
      {leDeadLive, "#2R1L", 1.0f, "#2R1L"},
      {leDeadLive, "#2R2D", 20.0f, "#2R2D"},
      {leDeadLive, "#2R2X", 0.0f, "?#2R2X"},
      {leDeadLive, "#4R1L", 5.0f, "#4R1L"},
      {leDeadLive, "#4R1D", 20.0f, "#4R1D"},
      // Malformed references.
      {leTotal, "", 0.0f, "?"},
      {leTotal, "2R1", 0.0f, "?2R1"},
      {leTotal, "#R1", 0.0f, "?#R1"},
      {leTotal, "#2", 0.0f, "?#2"},
      {leTotal, "#2R", 0.0f, "?#2R"},
      {leTotal, "#2R3", 0.0f, "?#2R3"},
      {leTotal, "#2r1", 0.0f, "?#2r1"},
      {leTotal, "#-2R1", 0.0f, "?#-2R1"},
      {leTotal, "#2xR1", 0.0f, "?#2xR1"},
      // Items that bring nothing forward: a text page, a missing item.
      {leTotal, "#3R1", 0.0f, "?#3R1"},
      {leTotal, "#9R1", 0.0f, "?#9R1"},
      {leDeadLive, "#9R1D", 0.0f, "?#9R1D"},
  };
  for (const auto& c : cases) {
    ProjectInfo.LoadEntry = c.mode;
    std::string xp = c.xp;
    EXPECT_EQ(LinkedReaction(xp), c.value) << c.xp;
    EXPECT_EQ(xp, c.after) << c.xp;
  }
}

TEST_F(LinkedReactionTest, AsksTheMainWindowWithItemNumberAndReactionBytes) {
  ProjectInfo.LoadEntry = leDeadLive;
  std::string xp = "#2R2L";
  LinkedReaction(xp);
  const auto asked = main_.Of(wmGetReaction);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].wParam, 2);
  EXPECT_EQ(asked[0].lParam, 0x010002);  // reaction 2, live only, unfactored
}

TEST(LinkedReactionHeadless, NoMainWindowMeansInvalid) {
  SetMainWindow(nullptr);
  ProjectInfo.LoadEntry = leTotal;
  std::string xp = "#2R1";
  EXPECT_EQ(LinkedReaction(xp), 0.0f);
  EXPECT_EQ(xp, "?#2R1");  // the kind answers 0 (Nul)
  ProjectInfo = TPRJInfo{};
}

}  // namespace
