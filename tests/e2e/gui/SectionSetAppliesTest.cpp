// A section given to a steel beam through the main window's message channel (as the section
// chooser's and another program's requests arrive) is applied as an editor's Apply is: the
// beam and the post that takes its reaction are worked out again, their windows drawn again,
// and the project saved and opened afresh shows the same sheets.
//   Item 1, a steel beam of 4 m with its own weight, 10 kN/m dead and 5 kN/m live; item 2, a
//   C24 100 x 100 post taking its R1 (#1R1D, #1R1L). Own weight = mass x 9.81 / 1000, taken up
//   to the next 0.05 kN/m:
//     203x133x25 UB: 0.245 -> 0.25 kN/m, R1 = 20 + 0.50 + 10 = 30.50 kN on the post;
//     457x191x98 UB: 0.961 -> 1.00 kN/m, R1 = 20 + 2.00 + 10 = 32.00 kN, 32 000 / (100 x 100) = 3.20 N/mm².
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemSession.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"
#include "platform/channel/MessageParams.h"
#include "steel/SteelCatalogue.h"

namespace {

std::string SteelBeamAndPost() {
  const std::vector<std::string> lines = {
      "\xF7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]", "{Version 7.02}", "",
      "jl [load entry]=dead/live", "", "Item 1=Steel beam: Beam S", "lz", "l# [Unique ID]=1001",
      "lj [location]=Beam S", "L: [span]=4.000", "", "ld1UD [new load]", "ld1de [load desc]=dead",
      "ld1w1 [load]=10", "ld2UL [new load]", "ld2de [load desc]=live", "ld2w1 [load]=5", "lg [options]=OW",
      "bg [steel grade]=43", "b1 [members]=1", "bu [sections]=B", "be [span eff len]=0", "bl [span mex def]=L/360",
      "bo [check order]=0", "b? [flag %]=99", "bq [show details]=1", "bn [check section]=203x133x25 UB", "b/=",
      "lp [print ops]=2", "lv [recalculate]", "", "Item 2=Post or stud", "t# [Unique ID]=1002",
      "tj [location]=Post P", "tl [length]=2.400", "tln [load name]=from S", "tld [dead]=#1R1D",
      "tll [live]=#1R1L", "tlo [offset]=", "tlp [position]=A", "tb [width]=100", "td [depth]=100", "tw [wet]=0",
      "tn [grade]=C24", "tk [k3 value]=1.00", "tx [le xx]=1.0L", "ty [le yy]=1.0L", "tq [details]=1",
      "tp [print ops]=128", "t/=", "t!", "", "- END OF FILE -"};
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

}  // namespace

class SectionSetApplies : public ItemSession {
 protected:
  void SetUp() override {
    ItemSession::SetUp();
    if (HasFatalFailure()) return;
    file_ = (Folder() / "Section.txv").string();
    txtest::WriteFileBytes(file_, SteelBeamAndPost());
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    ASSERT_NO_FATAL_FAILURE(Open());
  }

  void Open() {
    Win().OpenFile(file_);
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 2; })) << ItemCount();
    txtest::Settle();
  }

  std::string PostWindow() { return Text(Sheet("2: TIMBER POST")); }

  std::string file_;
};

TEST_F(SectionSetApplies, ASectionSentToABeamWorksOutTheItemsThatUseIt) {
  ASSERT_NE(PostWindow().find("30.50"), std::string::npos) << PostWindow();
  TStlSection* heavier = SectionByName("457x191x98 UB");
  ASSERT_NE(heavier, nullptr);
  SendToMain(wmSetSection, 1, txp::ToParam(heavier));
  ASSERT_TRUE(txtest::SpinUntil(Idle));
  txtest::Settle();
  const std::string window = PostWindow();
  EXPECT_NE(window.find("32.00"), std::string::npos) << "the post's window is stale:\n" << window;
  EXPECT_NE(window.find("3.20"), std::string::npos) << window;
  EXPECT_TRUE(Win().PrjNotSaved());

  Trigger("acFileSave");
  ASSERT_FALSE(Win().PrjNotSaved());
  const std::string saved = txtest::ReadFileBytes(file_);
  EXPECT_NE(saved.find("bn [check section]=457x191x98 UB"), std::string::npos);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(PostWindow(), window) << "the window differs from the saved file's";
  EXPECT_EQ(ProgramComplaints(), "");
}
