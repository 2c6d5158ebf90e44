// The brought-forward choice without its window: which items are offered and the label a
// chosen reaction gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/BroughtForwardLines.h"
#include "core/model/Enums.h"
#include "core/text/NumberFormat.h"
#include "fakes/FakeMainWindow.h"

TEST(BroughtForwardCaption, LabelsOfBeamsColumnsAndPosts) {
  struct Case {
    std::string line;
    int reaction;
    std::string want;
  };
  const std::vector<Case> cases = {
      // The part before the last "[" from "Beam:" on, cut after its last blank.
      {"  1: Beam: B1 [5.000 m.]", 1, "Beam: B1 : R1"},
      // No blank within 23 characters: a 22-character cut, over 20 so "Beam:" becomes "Bm:".
      {"  3: Beam:Grid-line-A-to-B-long [6.000 m.]", 2, "Bm:Grid-line-A-to-B-: R2"},
      // A long location: cut at the last blank within 23 characters.
      {"  2: Beam: Grid line 7 between A and B [4.500 m.]", 1, "Beam: Grid line 7 : R1"},
      // A column over 24 characters: "Column:" becomes "Col:"; no reaction suffix.
      {"  4: Column: C1 254x254x73 UC [3.000 m.]", 2, "Col: C1 254x254x73 UC "},
      {"  5: Timber post/stud: P1 [2.400 m.]", 1, "Post/stud: P1 "},
      {"  6: Text page", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string got = BroughtForwardCaption(c.line, c.reaction);
    EXPECT_EQ(got, c.want);
    EXPECT_LE(got.size(), 24u);
  }
}

TEST(BroughtForwardItems, OnlyItemsBeforeTheEditedOneAreOffered) {
  FakeMainWindow main;
  // A main window that lists every item (as it does when none has the number asked).
  main.SetHandler(wmFillLoadItemsBefore, [](std::intptr_t, std::intptr_t l) -> std::intptr_t {
    auto* lines = reinterpret_cast<txp::TMsgStringList*>(l);
    lines->clear();
    for (int id = 1; id <= 4; ++id) lines->push_back({"  " + std::to_string(id) + ": Beam: B", id});
    return 0;
  });
  const txp::TMsgStringList before3 = LoadItemsBefore(3);
  ASSERT_EQ(before3.size(), 2u);
  EXPECT_EQ(before3[0].Object, 1);
  EXPECT_EQ(before3[1].Object, 2);
  EXPECT_TRUE(LoadItemsBefore(1).empty());  // the first item of a project
  ASSERT_EQ(main.Of(wmFillLoadItemsBefore).size(), 2u);
  EXPECT_EQ(main.Of(wmFillLoadItemsBefore)[0].wParam, 3);
}

TEST(BroughtForwardItems, ReactionChoiceAndPositionSteps) {
  for (int kind : {LoadsOnly, StlBeam, TimBeam, ABeam}) EXPECT_TRUE(ReactionChoiceApplies(kind));
  for (int kind : {Stanch, TPost, OLE, Nul}) EXPECT_FALSE(ReactionChoiceApplies(kind));
  ScopedNumberFormat format('.', ',');
  EXPECT_EQ(StepPositionText("0", 0.1, 1), "0.1");
  EXPECT_EQ(StepPositionText("2.5", 1.0, 2), "3.50");
  // A text that is no number as a whole is not stepped (never from its leading digits).
  EXPECT_EQ(StepPositionText("abc", -1.0, 2), "abc");
  EXPECT_EQ(StepPositionText("2.5x", 1.0, 2), "2.5x");
}
