// The notes rules of the beam edit dialog that need no window: the format shown, the large
// editors' captions, taking a standard note, the lines of an edited text, and the kept height.
#include "beam/BeamNotesRules.h"

#include <gtest/gtest.h>

#include "beam/BeamEditPlaces.h"

using Lines = std::vector<std::string>;

TEST(BeamNotesRules, FormatAndEditorCaption) {
  struct Case {
    Lines notes;
    const char* format;
  } cases[] = {
      {{}, "Text"},
      {{"Floor joists at 400 centres."}, "Text"},
      {{"// script", "Output.Add('x');"}, "Script"},
  };
  for (const Case& c : cases) EXPECT_EQ(NotesFormatName(c.notes), c.format) << c.notes.size();
  EXPECT_EQ(NotesEditorCaption(true, 7), "Item 7");
  EXPECT_EQ(NotesEditorCaption(false, 7), "Item 7 beam load notes");
}

TEST(BeamNotesRules, EditedTextLinesAndBack) {
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\n\nthree", {"one", "", "three"}},
      {"a;b", {"a;b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(NotesTextLines(c.text), c.lines) << c.text;
  EXPECT_EQ(NotesLinesText({"one", "", "three"}), "one\n\nthree");
  EXPECT_EQ(NotesTextLines(NotesLinesText({"one", "", "three"})), (Lines{"one", "", "three"}));
}

TEST(BeamEditPlaces, HeightIsKeptBetween500And900) {
  struct Case {
    int in, kept;
  } cases[] = {{0, 500}, {499, 500}, {500, 500}, {720, 720}, {900, 900}, {2000, 900}, {-5, 500}};
  for (const Case& c : cases) EXPECT_EQ(BeamEditHeightKept(c.in), c.kept) << c.in;
}
