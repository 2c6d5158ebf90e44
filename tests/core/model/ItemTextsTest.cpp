// Sheet texts of the item tree: failure and flag messages, and user notes merged into the
// calculation sheet.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/model/BaseCalcItem.h"
#include "core/model/BaseItem.h"
#include "core/model/NotesMerge.h"
#include "support/fakes/FakeMainWindow.h"

namespace {

class ItemTexts : public ::testing::Test {
 protected:
  FakeMainWindow main;
};

TEST_F(ItemTexts, FailMessagesForNoneOneTwoAndThreeModes) {
  struct Case {
    std::vector<TFailMode> modes;  // in the order they are added
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{fmShear}, "Member fails in shear"},
      {{fmShear, fmBending}, "Member fails in bending and shear"},  // enumeration order
      {{fmDeflection, fmBending, fmShear}, "Member fails in bending, shear and deflection"},
      {{fmBendShear}, "Member fails in combined bending and shear"},
      {{fmSlenderness, fmBrittle, fmCantDef},
       "Member fails in brittle fracture, deflection (cantilever) and slenderness"},
      {{fmCompression, fmCombined}, "Member fails in compression and combined compression and bending"},
      {{fmFPBending, fmFPBending}, "Member fails in flitch plate bending"},
  };
  for (const Case& c : cases) {
    TBaseCalcItem item(StlBeam, 1, 110, woLoads);
    for (TFailMode m : c.modes) item.AddFailMode(m);
    EXPECT_EQ(item.FailMsg(), c.text);
    EXPECT_EQ(item.MemberFails(), !c.modes.empty());
    EXPECT_EQ(item.MemberOK(), c.modes.empty());
    EXPECT_FALSE(item.MemberFlagged());
  }
}

TEST_F(ItemTexts, FlagMessagesForNoneOneTwoAndThreeModes) {
  struct Case {
    std::vector<TFailMode> modes;
    int pc;
    const char* text;
  };
  const Case cases[] = {
      {{}, 99, ""},
      {{fmDeflection}, 99, "Deflection exceeds 99% of allowable value"},
      {{fmCantDef}, 100, "Deflection (cantilever) exceeds 100% of allowable value"},
      {{fmBrittle}, 80, "Brittle fracture exceeds 80% of allowable value"},
      // one mode whose name holds " and " takes the plural
      {{fmBendShear}, 95, "Combined bending and shear exceed 95% of allowable values"},
      {{fmCombined}, 90, "Combined compression and bending exceed 90% of allowable values"},
      {{fmShear, fmBending}, 90, "Bending and shear exceed 90% of allowable values"},
      {{fmDeflection, fmShear, fmBending}, 90, "Bending, shear and deflection exceed 90% of allowable values"},
  };
  for (const Case& c : cases) {
    TBaseCalcItem item(StlBeam, 1, 110, woLoads);
    for (TFailMode m : c.modes) item.AddFlagMode(m);
    EXPECT_EQ(item.FlagMsg(c.pc), c.text);
    EXPECT_EQ(item.MemberFlagged(), !c.modes.empty());
    EXPECT_EQ(item.FailMsg(), "");
  }
}

TEST_F(ItemTexts, ClearFailModesEmptiesBothSets) {
  TBaseCalcItem item(StlBeam, 1, 110, woLoads);
  item.AddFailMode(fmBending);
  item.AddFlagMode(fmShear);
  item.ClearFailModes();
  EXPECT_TRUE(item.MemberOK());
  EXPECT_FALSE(item.MemberFlagged());
  EXPECT_EQ(item.FailMsg(), "");
  EXPECT_EQ(item.FlagMsg(99), "");
}

std::vector<std::string> Merged(std::vector<std::string> notes, bool indent, bool blank) {
  std::vector<std::string> list;
  MergeNotes(notes, list, indent, blank);
  return list;
}

using Lines = std::vector<std::string>;

TEST_F(ItemTexts, MergeNotesReplacements) {
  struct Case {
    Lines notes;
    Lines merged;  // with blank False and indent False
  };
  const Case cases[] = {
      // single breaks become blanks, an empty line starts a new paragraph; the last piece
      // keeps the blank that stood for its final line break
      {{"a", "b", "", "c"}, {"<n><@>a b", "<n><@>c "}},
      {{"a"}, {"<n><@>a "}},
      // two empty lines: two paragraph marks, an empty line between the paragraphs
      {{"a", "", "", "b"}, {"<n><@>a", "", "<n><@>b "}},
      // three empty lines: the last three line breaks (scanning from the end) make two
      // marks, the first break becomes a blank
      {{"a", "", "", "", "b"}, {"<n><@>a ", "", "<n><@>b "}},
      // a blank at either side of a line break leaves one blank
      {{"a ", "b"}, {"<n><@>a b "}},
      {{"a", " b"}, {"<n><@>a b "}},
      {{"a ", " b"}, {"<n><@>a b "}},
      // trailing empty and blank lines go, the last line is right-trimmed
      {{"a", "", "   ", ""}, {"<n><@>a "}},
      {{"a   "}, {"<n><@>a "}},
      // nothing at all
      {{"", " "}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Merged(c.notes, false, false), c.merged) << testing::PrintToString(c.notes);
}

TEST_F(ItemTexts, MergeNotesPrefixesAndLeadingBlankLine) {
  EXPECT_EQ(Merged({"a", "", "c"}, true, true), (Lines{"", "<]><n><@>a", "<]><n><@>c "}));
  EXPECT_EQ(Merged({"a"}, false, true), (Lines{"", "<n><@>a "}));
  // no notes: no blank line either
  EXPECT_EQ(Merged({"", ""}, true, true), Lines{});
}

TEST_F(ItemTexts, TaggedNotesAreCopiedLineByLine) {
  EXPECT_EQ(Merged({"<b>Bold", "plain  ", "", "x", ""}, false, false), (Lines{"<b>Bold", "plain  ", "", "x"}));
}

TEST_F(ItemTexts, BothLinesAddNotesOnlyIntoSheetsThatHoldLines) {
  TBaseItem item(LoadsOnly, 1, 110, woLoads);
  item.DispLines = {"x"};
  item.BothLinesAddNotes({"a", "b", ""});
  EXPECT_EQ(item.DispLines, (Lines{"x", "", "", "<n><@>a b "}));
  EXPECT_TRUE(item.PrintLines.empty());
}

}  // namespace
