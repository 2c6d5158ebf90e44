#include <gtest/gtest.h>

#include "core/model/NotesMerge.h"
#include "support/fakes/RecordingUserMessages.h"

namespace {

using Lines = std::vector<std::string>;

struct MergeCase {
  const char* what;
  Lines notes;
  bool indent, blank;
  Lines want;
};

TEST(MergeNotes, ReplacementsInOrder) {
  const MergeCase cases[] = {
      // Line breaks become blanks; an empty line starts a new paragraph.
      {"two paragraphs", {"a", "b", "", "c"}, false, false, {"<n><@>a b", "<n><@>c "}},
      {"blank line first", {"a", "b", "", "c"}, false, true, {"", "<n><@>a b", "<n><@>c "}},
      {"indented", {"a"}, true, false, {"<]><n><@>a "}},
      // Blanks around a line break collapse into one blank.
      {"blank before break", {"a ", "b"}, false, false, {"<n><@>a b "}},
      {"blank after break", {"a", " b"}, false, false, {"<n><@>a b "}},
      {"blanks both sides", {"a ", " b"}, false, false, {"<n><@>a b "}},
      // Two empty lines: two paragraph marks, so one empty line between.
      {"two empty lines", {"a", "", "", "b"}, false, false, {"<n><@>a", "", "<n><@>b "}},
      // Three empty lines: the three-break run is found from the end, leaving the first
      // break to become a blank.
      {"three empty lines", {"a", "", "", "", "b"}, false, false, {"<n><@>a ", "", "<n><@>b "}},
      // A leading empty line is a single break: a leading blank.
      {"leading empty line", {"", "a"}, false, false, {"<n><@> a "}},
      // Trailing blank lines are trimmed first.
      {"trailing blanks", {"a", "", "  ", ""}, false, false, {"<n><@>a "}},
      // A line of blanks only separates paragraphs like an empty line.
      {"blank-only line", {"a", " ", "b"}, false, false, {"<n><@>a", "<n><@>b "}},
      {"nothing", {"", " "}, false, true, {}},
  };
  for (const auto& c : cases) {
    Lines list;
    MergeNotes(c.notes, list, c.indent, c.blank);
    EXPECT_EQ(list, c.want) << c.what;
  }
}

TEST(MergeNotes, TaggedNotesAreCopiedLineByLine) {
  Lines list = {"x"};
  MergeNotes({"<b>Heading", "", "plain  ", "", ""}, list, true, true);
  EXPECT_EQ(list, (Lines{"x", "<b>Heading", "", "plain"}));
  // A "<" that is no tag keeps the notes plain.
  Lines plain;
  MergeNotes({"a <q> b"}, plain, false, false);
  EXPECT_EQ(plain, (Lines{"<n><@>a <q> b "}));
  // The not sign is a tag character too.
  Lines tagged;
  MergeNotes({"x <\xC2\xAC> y"}, tagged, false, false);
  EXPECT_EQ(tagged, (Lines{"x <\xC2\xAC> y"}));
}

TEST(MergeNotes, ATagTestThatFailsIsReported) {
  RecordingUserMessages messages;
  SetNoteTagListTest([](const Lines&) -> bool { throw std::runtime_error("broken"); });
  Lines list;
  MergeNotes({"a"}, list, false, false);
  SetNoteTagListTest(nullptr);
  EXPECT_TRUE(list.empty());
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Error merging tagged notes: broken");
}

TEST(TrimTrailingBlankLines, StopsAtTheFirstLineWithText) {
  Lines notes = {"  a  ", "", "b  ", " ", ""};
  TrimTrailingBlankLines(notes);
  EXPECT_EQ(notes, (Lines{"  a  ", "", "b"}));
  Lines none = {" ", ""};
  TrimTrailingBlankLines(none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
