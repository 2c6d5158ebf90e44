// The pages of the beam edit dialog: the caption after "ITEM n: ", the help topic, the view
// brought up, the question about unapplied changes, and the question when a page of a design
// the beam does not have is chosen.
#include <gtest/gtest.h>

#include "beam/BeamEditPages.h"

TEST(BeamEditPages, EachPageHasItsCaptionHelpAndView) {
  const struct {
    int page;
    const char* caption;
    int help;
    int view;
    const char* changed;
  } cases[] = {
      {bpLoads, "ITEM 7: BEAM LOADING", 100020, 0, "Load data has changed"},
      {bpSteel, "ITEM 7: STEEL DESIGN PARAMETERS", 100023, 1, "Steel design data has changed"},
      {bpSteelBearings, "ITEM 7: STEEL BEARING DETAILS", 100025, 1, "Bearing data has changed"},
      {bpTimber, "ITEM 7: TIMBER DESIGN PARAMETERS", 100028, 3, "Timber design data has changed"},
      {bpTimberBearings, "ITEM 7: TIMBER BEARING DETAILS", 100025, 3, "Bearing data has changed"},
      {9, "ITEM 7: BEAM LOADING", 100020, 0, "Load data has changed"},  // no such page: the loads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(BeamEditCaption(7, c.page), c.caption);
    EXPECT_EQ(BeamEditPageInfo(c.page).HelpContext, c.help);
    EXPECT_EQ(BeamEditPageInfo(c.page).View, c.view);
    EXPECT_STREQ(BeamEditPageInfo(c.page).ChangedText, c.changed);
  }
}

TEST(BeamEditPages, TheQuestionNamesTheDesignTheBeamWouldHave) {
  EXPECT_EQ(MakeKindQuestion(bpSteel, false, false), "Make this a steel beam");
  EXPECT_EQ(MakeKindQuestion(bpSteelBearings, false, true), "Make this a steel/timber beam");
  EXPECT_EQ(MakeKindQuestion(bpTimber, false, false), "Make this a timber beam");
  EXPECT_EQ(MakeKindQuestion(bpTimberBearings, true, false), "Make this a steel/timber beam");
  EXPECT_EQ(MakeKindQuestion(bpLoads, true, true), "");
}
