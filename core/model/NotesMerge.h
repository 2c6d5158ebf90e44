#pragma once
// Merging a user's notes into calculation-sheet lines: plain notes become word-wrapped
// paragraphs in the note font; notes that carry sheet-markup tags are copied line by line.
#include <string>
#include <vector>

// From the last line upwards: each line is right-trimmed and empty lines are deleted, up to
// the first line that is not empty (which stays, trimmed).
void TrimTrailingBlankLines(std::vector<std::string>& notes);

// Adds notes to list. Plain notes: lines joined, single line breaks become blanks, each
// empty line starts a new paragraph (an extra empty line stands for each further one); each
// paragraph is added as prefix + text with prefix "<]>" when indent, then "<n><@>". With
// blank an empty line goes first. Failures are reported in a warning box.
void MergeNotes(const std::vector<std::string>& notes, std::vector<std::string>& list, bool indent, bool blank);

// Whether any line holds a sheet-markup tag. The sheet-markup module installs its own test;
// until then a built-in test of the tag alphabet is used.
using TNoteTagListTest = bool (*)(const std::vector<std::string>& lines);
void SetNoteTagListTest(TNoteTagListTest test);
bool NotesHaveTags(const std::vector<std::string>& lines);
