// Brought-forward references "#" item "R" reaction ["D" | "L"] in both load-entry modes:
// the value asked of the main window, the text left in the expression, and every form that
// must be refused (marked "?" and worth 0).
#include <gtest/gtest.h>

#include <string>

#include "core/model/DesignData.h"
#include "core/model/Enums.h"
#include "core/model/LinkedReaction.h"
#include "support/fakes/FakeMainWindow.h"
#include "support/EachRow.h"

namespace {

// The fake project: item 2 a steel beam whose reaction r is 10 r kN dead and r kN live;
// item 7 a steel column, 20 kN dead and 5 kN live at either end; items 3, 5 and 6 a
// project text page, an OLE page and a user text page; any other number missing (Nul).
class LinkedReactionRules : public ::testing::Test {
 protected:
  void SetUp() override {
    main.SetHandler(wmGetItemKind, [](std::intptr_t id, std::intptr_t) -> std::intptr_t {
      switch (id) {
        case 2: return StlBeam;
        case 3: return PTP;
        case 5: return OLE;
        case 6: return UTP;
        case 7: return Stanch;
        default: return Nul;
      }
    });
    main.SetHandler(wmGetReaction, [](std::intptr_t id, std::intptr_t l) {
      const int r = static_cast<int>(l & 0xFF);
      const bool dead = ((l >> 8) & 0xFF) == 1;
      const bool live = ((l >> 16) & 0xFF) == 1;
      const float d = id == 2 ? 10.0f * r : (id == 7 ? 20.0f : 0.0f);
      const float lv = id == 2 ? 1.0f * r : (id == 7 ? 5.0f : 0.0f);
      return PackSingle((dead ? d : 0.0f) + (live ? lv : 0.0f));
    });
  }
  void TearDown() override { ProjectInfo = TPRJInfo{}; }
  FakeMainWindow main;
};

struct RefCase {
  const char* in;
  float value;
  const char* out;  // the expression text afterwards
};

void RunCases(FakeMainWindow& main, TLoadEntry mode, const RefCase* begin, const RefCase* end) {
  ProjectInfo.LoadEntry = mode;
  for (const RefCase* c = begin; c != end; ++c) {
    std::string xp = c->in;
    main.ClearLog();
    const float v = LinkedReaction(xp);
    EXPECT_FLOAT_EQ(v, c->value) << "\"" << c->in << "\"";
    EXPECT_EQ(xp, c->out) << "\"" << c->in << "\"";
    // An invalid reference never asks for a reaction.
    if (c->out[0] == '?') {
      EXPECT_EQ(main.CountOf(wmGetReaction), 0) << c->in;
    }
  }
}

TEST_F(LinkedReactionRules, TotalLoadProject) {
  const RefCase cases[] = {
      {"#2R1", 11.0f, "#2R1"},      // total of reaction 1: 10 dead + 1 live
      {"#2R2", 22.0f, "#2R2"},
      {"#7R2", 25.0f, "#7R2"},      // a column brings forward too
      {"#02R1", 11.0f, "#02R1"},    // "02" is the integer 2
      {"#2R1D", 11.0f, "#2R1"},     // "D" and all behind it dropped; total asked
      {"#2R1 ", 11.0f, "#2R1 "},    // blanks at the end are no text
      // Any other text behind the reaction number makes the whole text no reference: it is
      // refused, never read as the reference with the rest dropped.
      {"#2R2Dx", 0.0f, "?#2R2Dx"},
      {"#2R12", 0.0f, "?#2R12"},
      {"#2R1d", 0.0f, "?#2R1d"},
      {"#2R1R2", 0.0f, "?#2R1R2"},
      {"#2R1+5", 0.0f, "?#2R1+5"},
      {"#2R1L", 0.0f, "?#2R1L"},    // no live part in a total-load project
      {"#2r1", 0.0f, "?#2r1"},      // only an upper-case R is searched
      {"#2R3", 0.0f, "?#2R3"},
      {"#2R0", 0.0f, "?#2R0"},
      {"#2R", 0.0f, "?#2R"},
      {"#R1", 0.0f, "?#R1"},
      {"2R1", 0.0f, "?2R1"},
      {" #2R1", 0.0f, "? #2R1"},
      {"", 0.0f, "?"},
      {"#-2R1", 0.0f, "?#-2R1"},    // negative item number
      {"#xR1", 0.0f, "?#xR1"},
      {"#2.5R1", 0.0f, "?#2.5R1"},
      {"#2 R1", 0.0f, "?#2 R1"},
      {"#3R1", 0.0f, "?#3R1"},      // a project text page
      {"#5R1", 0.0f, "?#5R1"},      // an OLE page
      {"#6R1", 0.0f, "?#6R1"},      // a user text page
      {"#9R1", 0.0f, "?#9R1"},      // a missing item
      {"#0R1", 0.0f, "?#0R1"},
  };
  RunCases(main, leTotal, std::begin(cases), std::end(cases));
}

TEST_F(LinkedReactionRules, DeadPlusLiveProject) {
  const RefCase cases[] = {
      {"#2R1D", 10.0f, "#2R1D"},
      {"#2R1L", 1.0f, "#2R1L"},
      {"#2R2D", 20.0f, "#2R2D"},
      {"#2R2L", 2.0f, "#2R2L"},
      {"#7R1L", 5.0f, "#7R1L"},
      {"#2R1", 0.0f, "?#2R1"},      // fewer than two characters after "R"
      {"#2R1d", 0.0f, "?#2R1d"},    // only upper-case D and L name a part
      {"#2R1l", 0.0f, "?#2R1l"},
      {"#2R1 ", 0.0f, "?#2R1 "},
      {"#2R1Dx2", 0.0f, "?#2R1Dx2"},  // text after the part: refused whole
      {"#2R1D+5", 0.0f, "?#2R1D+5"},
      {"#2R1D*2", 0.0f, "?#2R1D*2"},
      {"#2R1DL2", 0.0f, "?#2R1DL2"},
      {"#2R1L-2", 0.0f, "?#2R1L-2"},
      {"#2R1X", 0.0f, "?#2R1X"},
      {"#2R3D", 0.0f, "?#2R3D"},
      {"#2r1D", 0.0f, "?#2r1D"},
      {"#3R1D", 0.0f, "?#3R1D"},
  };
  RunCases(main, leDeadLive, std::begin(cases), std::end(cases));
}

TEST_F(LinkedReactionRules, TheRequestCarriesItemReactionAndPartsUnfactored) {
  struct Case {
    TLoadEntry mode;
    const char* xp;
    std::intptr_t lParam;  // byte 0 reaction, byte 1 dead, byte 2 live, byte 3 factored
  };
  const Case cases[] = {{leTotal, "#2R1", 0x010101},
                        {leTotal, "#2R2D", 0x010102},
                        {leDeadLive, "#2R2D", 0x000102},
                        {leDeadLive, "#2R1L", 0x010001}};
  txtest::EachRow(cases, [&](const Case& c) {
    ProjectInfo.LoadEntry = c.mode;
    main.ClearLog();
    std::string xp = c.xp;
    LinkedReaction(xp);
    const auto sent = main.Of(wmGetReaction);
    ASSERT_EQ(sent.size(), 1u) << c.xp;
    EXPECT_EQ(sent[0].wParam, 2) << c.xp;
    EXPECT_EQ(sent[0].lParam, c.lParam) << c.xp;
  });
}

}  // namespace
