// While a project is read, a box that only tells is shown once of its kind (the place in the
// program that puts it up): the first box, with the count and the list of the others.
// Questions are asked at once; the scripts' boxes of the whole reading count together for
// the question whether they may go on; the expression correction is offered once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BoxGathering.h"
#include "core/UserMessages.h"
#include "support/fakes/RecordingUserMessages.h"

namespace {

class BoxGathering : public ::testing::Test {
 protected:
  void TearDown() override { EndBoxGathering(); }
  RecordingUserMessages messages;
};

void RefuseLine(int i) { WarningDlg("Line " + std::to_string(i) + " is refused"); }
void ItemError(int i) { WarningBox("ITEM " + std::to_string(i), "Invalid load position corrected"); }

TEST_F(BoxGathering, EachKindIsShownOnceWithTheCountAndTheListOfTheRest) {
  BeginBoxGathering();
  for (int i = 1; i <= 10000; ++i) RefuseLine(i);
  for (int i = 1; i <= 40; ++i) ItemError(i);
  // A question is asked at once, and its answer counts.
  messages.QueueAnswer(mrYes);
  EXPECT_EQ(QuestionBox("Go on?", "Shall it?"), mrYes);
  EXPECT_EQ(messages.BoxCount(), 1u);
  EndBoxGathering();
  ASSERT_EQ(messages.BoxCount(), 3u);
  // 10,000 refusals: the first, then 9,999 more of which the first 30 are listed (lines 2
  // to 31) and 9,969 counted.
  const std::vector<MessageDialogRequest> dialogs = messages.Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  const std::string& m = dialogs[0].message;
  EXPECT_EQ(m.rfind("Line 1 is refused\n\n9999 more messages", 0), 0u) << m.substr(0, 200);
  EXPECT_NE(m.find("\nLine 2 is refused\n"), std::string::npos);
  EXPECT_NE(m.find("\nLine 31 is refused\n(and 9969 more)"), std::string::npos) << m.substr(m.size() - 200);
  EXPECT_EQ(m.find("Line 32 is refused"), std::string::npos);
  // 40 item boxes under one heading (the first item's): 39 more, all listed.
  const std::vector<TaskBoxRequest> boxes = messages.TaskBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].instruction, "ITEM 1");
  EXPECT_NE(boxes[1].content.find("39 more messages"), std::string::npos) << boxes[1].content;
}

// A log of what a reading said takes every box gathered, whole and without its detail line,
// where the summary lists only 30, cut to 300 characters and joined to their details.
TEST_F(BoxGathering, TheListenerIsToldOfEveryBoxGatheredWhole) {
  std::vector<std::string> told;
  SetGatheredBoxListener([&told](const std::string& message) { told.push_back(message); });
  const std::string longText(400, 'x');
  WarningBox("Shown at once", "not gathered");  // outside gathering: shown, nothing told
  BeginBoxGathering();
  for (int i = 1; i <= 40; ++i) WarningBox("ITEM", "Box " + std::to_string(i), "detail " + std::to_string(i));
  WarningDlg(longText);
  EXPECT_EQ(QuestionBox("Go on?", "asked at once"), mrNo);
  EndBoxGathering();
  SetGatheredBoxListener(nullptr);
  ASSERT_EQ(told.size(), 41u);
  EXPECT_EQ(told[0], "Box 1");
  EXPECT_EQ(told[39], "Box 40");
  EXPECT_EQ(told[40], longText);
}

TEST_F(BoxGathering, OneBoxOfAKindIsShownAsItWasAskedFor) {
  {
    const TBoxGatheringScope gathering;
    ItemError(7);
    EXPECT_EQ(messages.BoxCount(), 0u);
  }
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "ITEM 7");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Invalid load position corrected");
}

TEST_F(BoxGathering, OutsideAReadingEveryBoxIsShownAtOnce) {
  for (int i = 1; i <= 3; ++i) RefuseLine(i);
  EXPECT_EQ(messages.BoxCount(), 3u);
}

// 60 scripts of 9 boxes each: outside a reading no run reaches 10, so none asks; during a
// reading the 10th box of all asks, and No stops every box after it.
TEST_F(BoxGathering, ScriptBoxesOfAReadingCountTogether) {
  int asked = 0;
  const auto ask = [&asked](int) {
    ++asked;
    return false;
  };
  int shown = 0;
  for (int run = 0; run < 60; ++run)
    for (int box = 0; box < 9; ++box) shown += ScriptMayShowBox(box, 10, ask) ? 1 : 0;
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(shown, 540);
  BeginBoxGathering();
  shown = 0;
  for (int run = 0; run < 60; ++run)
    for (int box = 0; box < 9; ++box) shown += ScriptMayShowBox(box, 10, ask) ? 1 : 0;
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(shown, 10);
}

TEST_F(BoxGathering, AnsweredYesTheScriptsAreAskedAgainAfterTenMore) {
  int asked = 0;
  const auto ask = [&asked](int shown) {
    EXPECT_EQ(shown % 10, 0);
    ++asked;
    return true;
  };
  BeginBoxGathering();
  for (int run = 0; run < 60; ++run)
    for (int box = 0; box < 9; ++box) EXPECT_TRUE(ScriptMayShowBox(box, 10, ask));
  // 540 boxes: asked before the 11th, 21st, ... 531st: 53 times.
  EXPECT_EQ(asked, 53);
}

// Outside a reading one run's own count asks: boxes 0..9 of the run show, the 11th (run
// count 10) asks; Yes lets it and the next nine show, then count 20 asks again; No refuses
// that box alone, the run's next box not being at a multiple of 10 again.
TEST_F(BoxGathering, OutsideAReadingOneRunAsksEveryTenBoxes) {
  std::vector<int> askedAt;
  bool answer = true;
  const auto ask = [&](int shown) {
    askedAt.push_back(shown);
    return answer;
  };
  for (int box = 0; box < 25; ++box) EXPECT_TRUE(ScriptMayShowBox(box, 10, ask)) << box;
  EXPECT_EQ(askedAt, (std::vector<int>{10, 20}));
  answer = false;
  askedAt.clear();
  EXPECT_FALSE(ScriptMayShowBox(10, 10, ask));
  EXPECT_TRUE(ScriptMayShowBox(11, 10, ask));
  EXPECT_EQ(askedAt, (std::vector<int>{10}));
  // No limit: never asks.
  EXPECT_TRUE(ScriptMayShowBox(10, 0, ask));
  EXPECT_EQ(askedAt.size(), 1u);
}

TEST_F(BoxGathering, TheCorrectionIsOfferedOnceInAReading) {
  EXPECT_TRUE(MayOfferCorrection());
  EXPECT_TRUE(MayOfferCorrection());
  BeginBoxGathering();
  EXPECT_TRUE(MayOfferCorrection());
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(MayOfferCorrection());
  EndBoxGathering();
  EXPECT_TRUE(MayOfferCorrection());
}

}  // namespace
