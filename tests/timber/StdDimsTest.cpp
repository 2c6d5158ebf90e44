// The standard timber size lists: defaults, the check of a list, reading and editing.
#include <gtest/gtest.h>

#include "support/fakes/RecordingUserMessages.h"
#include "timber/StdDims.h"

// The beam lists begin with the ? marker, which the post lists lack; both kinds share the same
// depths.
TEST(StdDims, DefaultsAndStartingLists) {
  EXPECT_EQ(DefaultBeamStdDims.Widths, "?,38,47,50,63,75,100,2no 47,2no 50");
  EXPECT_EQ(DefaultBeamStdDims.Depths,
            "?,72mm,97mm,100mm,122mm,125mm,147mm,150mm,170mm,175mm,195mm,200mm,220mm,225mm,300mm");
  EXPECT_EQ(DefaultPostStdDims.Widths, "38,47,50,63,75,100");
  EXPECT_EQ(DefaultPostStdDims.Depths,
            "72mm,97mm,100mm,122mm,125mm,147mm,150mm,170mm,175mm,195mm,200mm,220mm,225mm,300mm");
  // The program's current lists hold the defaults before any test changes them.
  EXPECT_EQ(BeamStdDims, DefaultBeamStdDims);
  EXPECT_EQ(PostStdDims, DefaultPostStdDims);
}

TEST(StdDims, CheckStdDimList) {
  struct Case {
    const char* list;
    bool ok;
    const char* bad;  // the entry named when the list fails
  };
  // Leading blanks, a plus sign, leading zeros and a decimal part pass; a zero value, a minus
  // sign, blanks only and a marker after a blank fail. An empty entry from a doubled, leading or
  // trailing comma fails with bad set to the empty text.
  const Case cases[] = {
      {"38,47,50", true, ""},
      {"?,72mm,2no 47", true, ""},
      {"?", true, ""},
      {"? open", true, ""},
      {" 47", true, ""},
      {"+47", true, ""},
      {"047", true, ""},
      {"47.5mm", true, ""},
      {"38,,47", false, ""},
      {",38", false, ""},
      {"38,47,", false, ""},
      {"38,abc,47", false, "abc"},
      {"38,0,47", false, "0"},
      {"38,000", false, "000"},
      {"-5", false, "-5"},
      {"-0", false, "-0"},
      {"- 5", false, "- 5"},
      {" ", false, " "},
      {" ?", false, " ?"},
      {"mm72", false, "mm72"},
      {"38,x,y", false, "x"},  // the first bad entry ends the check
  };
  for (const auto& c : cases) {
    // Starting from stale shows that a failing check overwrites bad; after a passing check bad is
    // not inspected.
    std::string bad = "stale";
    EXPECT_EQ(CheckStdDimList(c.list, bad), c.ok) << '"' << c.list << '"';
    if (!c.ok) {
      EXPECT_EQ(bad, c.bad) << '"' << c.list << '"';
    }
  }
  std::string bad;
  EXPECT_TRUE(CheckStdDimList("", bad));  // nothing to fault; editing refuses it separately
}

TEST(StdDims, EntriesOfAList) {
  EXPECT_EQ(StdDimEntries("?,72mm,2no 47"), (std::vector<std::string>{"?", "72mm", "2no 47"}));
  // Splitting keeps empty entries, including one after a trailing comma, yet an empty list yields
  // no entries at all.
  EXPECT_EQ(StdDimEntries("38,,47,"), (std::vector<std::string>{"38", "", "47", ""}));
  EXPECT_TRUE(StdDimEntries("").empty());
}

TEST(StdDims, AnEmptyListReadsAsTheDefaultList) {
  // Each list falls back on its own: blanks only count as empty, and a non-empty list is kept as
  // read.
  EXPECT_EQ(StdDimsAsRead({"", ""}, DefaultBeamStdDims), DefaultBeamStdDims);
  EXPECT_EQ(StdDimsAsRead({"  ", "100"}, DefaultPostStdDims), (TStdDims{DefaultPostStdDims.Widths, "100"}));
  EXPECT_EQ(StdDimsAsRead({"47", ""}, DefaultPostStdDims), (TStdDims{"47", DefaultPostStdDims.Depths}));
  EXPECT_EQ(StdDimsAsRead({"47", "100"}, DefaultBeamStdDims), (TStdDims{"47", "100"}));
}

TEST(StdDims, EditingReplacesBothListsOnlyWhenBothAreValid) {
  // The recording fake must outlive the edits so their warning dialogs are logged instead of
  // shown.
  RecordingUserMessages messages;
  TStdDims dims = DefaultBeamStdDims;
  EXPECT_TRUE(ApplyStdDimsEdit(dims, "?,47,75", "?,150mm,225mm"));
  EXPECT_EQ(dims, (TStdDims{"?,47,75", "?,150mm,225mm"}));
  EXPECT_EQ(messages.BoxCount(), 0u);

  // Only the widths are bad here, so exactly one warning dialog is logged, naming the entry and
  // the list.
  EXPECT_FALSE(ApplyStdDimsEdit(dims, "47,abc", "150mm"));
  EXPECT_EQ(dims, (TStdDims{"?,47,75", "?,150mm,225mm"}));  // neither list taken
  ASSERT_EQ(messages.Dialogs().size(), 1u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Invalid entry \"abc\" in timber widths");
  EXPECT_EQ(messages.Dialogs()[0].type, TMsgDlgType::mtWarning);
}

TEST(StdDims, BothBadListsAreReportedOneAfterTheOther) {
  RecordingUserMessages messages;
  // Both lists are checked even after the widths fail, giving one dialog per bad list, widths
  // first; the doubled comma in the depths is reported as the empty entry.
  EXPECT_FALSE(StdDimsEditOK("0", "75,,100"));
  ASSERT_EQ(messages.Dialogs().size(), 2u);
  EXPECT_EQ(messages.Dialogs()[0].message, "Invalid entry \"0\" in timber widths");
  EXPECT_EQ(messages.Dialogs()[1].message, "Invalid entry \"\" in timber depths");
}

TEST(StdDims, AnEmptyListIsRefusedWhereItIsEdited) {
  RecordingUserMessages messages;
  TStdDims dims = DefaultPostStdDims;
  // Blank-only depths are refused like an empty list, and each refused edit leaves dims as it was.
  EXPECT_FALSE(ApplyStdDimsEdit(dims, "", "100"));
  EXPECT_FALSE(ApplyStdDimsEdit(dims, "47", "   "));
  EXPECT_EQ(dims, DefaultPostStdDims);
  ASSERT_EQ(messages.Dialogs().size(), 2u);
  EXPECT_NE(messages.Dialogs()[0].message.find("timber widths is empty"), std::string::npos);
  EXPECT_NE(messages.Dialogs()[1].message.find("timber depths is empty"), std::string::npos);
}
