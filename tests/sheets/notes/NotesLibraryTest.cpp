/*
 * Tests the in-memory notes library. Set reflows plain notes into paragraphs but keeps tagged
 * notes and scripts line for line. Indices follow fixed append, replace, delete and exchange
 * rules, and ListTitles filters by each note's format while giving whole-library indices.
 */
#include "sheets/notes/NotesLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Lines = std::vector<std::string>;

TEST(NotesLibrary, SetReflowsPlainNotesAndKeepsTaggedOnesLineForLine) {
  struct Case {
    const char* what;
    Lines in, out;
  };
  // Plain lines join with single spaces into one line per paragraph, and a blank line separates
  // paragraphs. A note opening with a tag such as "<e>" or a "//" line is left as it is, inner
  // double spaces included.
  const Case cases[] = {
      {"paragraphs", {"first line", "second line", "", "three   blanks here"},
       {"first line second line", "", "three blanks here"}},
      {"a long run of blanks", {"a        b"}, {"a b"}},
      {"markup tag kept line for line", {"<e>Heading", "text", "", "more"}, {"<e>Heading", "text", "", "more"}},
      {"empty", {}, {}},
      {"a script is kept line for line", {"// check", "x := 1;", "", "Output.Add('a  b');"},
       {"// check", "x := 1;", "", "Output.Add('a  b');"}},
  };
  for (const auto& c : cases) {
    TNotesLibrary lib;
    // Index -1 appends, so in a fresh library the note is always at index 0.
    lib.Set(-1, "t", TNoteText{c.in});
    EXPECT_EQ(lib.Note(0).lines, c.out) << c.what;
  }
}

TEST(NotesLibrary, IndicesAppendDeleteAndExchange) {
  TNotesLibrary lib;
  EXPECT_EQ(lib.Set(-1, "A", TNoteText{{"a"}}), 0);
  // An index past the end appends and returns the new index, 1. An index in range replaces that
  // note and returns the same index.
  EXPECT_EQ(lib.Set(5, "B", TNoteText{{"b"}}), 1);
  EXPECT_EQ(lib.Set(0, "A2", TNoteText{{"a2"}}), 0);
  EXPECT_EQ(lib.Count(), 2);
  lib.Exchange(0, 1);
  EXPECT_EQ(lib.Title(0), "B");
  // Deleting at 7 or -1 is ignored, so the count stays 2.
  lib.Delete(7);
  lib.Delete(-1);
  EXPECT_EQ(lib.Count(), 2);
  // After the exchange the order is B, A2, so deleting index 0 leaves A2 first.
  lib.Delete(0);
  EXPECT_EQ(lib.Title(0), "A2");
  std::string title;
  TNoteText note;
  // Unlike Delete, Get throws std::out_of_range for an index outside the library.
  EXPECT_THROW(lib.Get(1, title, note), std::out_of_range);
  EXPECT_THROW(lib.Get(-1, title, note), std::out_of_range);
}

// The filter takes the format of each note as its lines now are; each entry carries the
// note's index in the whole library.
TEST(NotesLibrary, ListTitlesFiltersByFormatWithLibraryIndices) {
  TNotesLibrary lib;
  lib.Append("Plain", TNoteText{{"just text"}});
  lib.Append("Script", TNoteText{{"// a script", "Output.Add('x');"}});
  lib.Append("Plain2", TNoteText{{"more text"}});
  // The second plain note comes second in the list but carries its library index, 2.
  const auto text = lib.ListTitles(true, false);
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[1].title, "Plain2");
  EXPECT_EQ(text[1].index, 2);
  const auto scripts = lib.ListTitles(false, true);
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_EQ(scripts[0].index, 1);
  EXPECT_EQ(lib.ListTitles(true, true).size(), 3u);
  TNotesLibrary plain;
  plain.Append("P", TNoteText{{"x"}});
  // A library without scripts gives an empty list when only scripts are asked for.
  EXPECT_TRUE(plain.ListTitles(false, true).empty());
}
