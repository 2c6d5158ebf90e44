/*
 * Turns a user's note lines into sheet lines. Trailing blank lines are trimmed first. Notes in
 * which the tag test finds markup are appended line by line as they stand. Plain notes are joined
 * into one string, their line breaks turned into paragraph marks or blanks, and split into
 * paragraphs that each get the note prefix. The tag test is a function pointer that stays the
 * built-in one until SetNoteTagListTest installs another, and passing null restores it. A failure
 * in either branch is shown in a warning box, and list keeps whatever was already added.
 */
#include "core/model/NotesMerge.h"

#include <exception>
#include <string_view>

#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"

namespace {

// The characters that make "<" c ">" a tag (UTF-8 text; three of them are not ASCII).
constexpr std::string_view kTagChars[] = {
    "n", "e", "s", "h", "r", "!", "@", "2", "3", "4", "5", "6", "7", "8", "9", "c", "O", "o", "U", "u",
    "B", "b", "I", "i", "P", "-", "/", "\\", "<", ">", "\xC2\xAC", "*", "]", "`", "#", "$", "\xE2\x80\x93",
    "'", "\xC2\xA8", "g"};

// A tag is "<", one entry of kTagChars, then ">"; the close < size check keeps the ">" inside s.
// For "a<n>b" at i = 1 with c = "n", close is 3, s[3] is '>', so the result is true.
bool LineHasTag(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    for (std::string_view c : kTagChars) {
      const std::size_t close = i + 1 + c.size();
      if (close < s.size() && s.compare(i + 1, c.size(), c) == 0 && s[close] == '>') return true;
    }
  }
  return false;
}

bool BuiltInTagTest(const std::vector<std::string>& lines) {
  for (const auto& line : lines)
    if (LineHasTag(line)) return true;
  return false;
}

TNoteTagListTest gTagTest = &BuiltInTagTest;

std::string RightTrimmed(const std::string& s) {
  std::size_t end = s.size();
  while (end > 0 && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  return s.substr(0, end);
}

// Marks paragraph breaks in the joined text as a single character, which none of the "\r\n"
// replacements below can touch.
constexpr char kParagraph = '\x0E';

}  // namespace

void SetNoteTagListTest(TNoteTagListTest test) { gTagTest = test != nullptr ? test : &BuiltInTagTest; }

bool NotesHaveTags(const std::vector<std::string>& lines) { return gTagTest(lines); }

void TrimTrailingBlankLines(std::vector<std::string>& notes) {
  while (!notes.empty()) {
    std::string& last = notes.back();
    last = RightTrimmed(last);
    if (!last.empty()) break;
    notes.pop_back();
  }
}

void MergeNotes(const std::vector<std::string>& notesIn, std::vector<std::string>& list, bool indent, bool blank) {
  // A copy, so trimming never alters the caller's notes.
  std::vector<std::string> notes = notesIn;
  TrimTrailingBlankLines(notes);
  if (notes.empty()) return;

  bool tagged = false;
  try {
    tagged = NotesHaveTags(notes);
    if (tagged) {
      list.insert(list.end(), notes.begin(), notes.end());
      return;
    }
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Error merging tagged notes: ") + e.what());
    return;
  }

  try {
    // A line of blanks only counts as an empty line, so that it separates paragraphs
    // rather than leaving a bare line feed inside a merged line.
    std::string s;
    for (const auto& line : notes) {
      s += RightTrimmed(line).empty() ? std::string() : line;
      s += "\r\n";
    }
    s = ReplaceAll("\n \r", "\n ", s);
    // The triple goes first: "a", "", "", "c" gives "a\r\n\r\n\r\nc", whose triple becomes two
    // marks and so an empty paragraph. If the pair went first, the same text would end with only
    // one mark.
    s = ReplaceAll("\r\n\r\n\r\n", std::string(2, kParagraph), s);
    s = ReplaceAll("\r\n\r\n", std::string(1, kParagraph), s);
    // A break beside a blank folds into that blank, so "a \r\n b" gives "a b" with no double
    // blank. The last rule turns each remaining single break into one blank.
    s = ReplaceAll(" \r\n ", " ", s);
    s = ReplaceAll(" \r\n", " ", s);
    s = ReplaceAll("\r\n ", " ", s);
    s = ReplaceAll("\r\n", " ", s);

    if (blank) list.emplace_back();
    const std::string prefix = std::string(indent ? "<]>" : "") + "<n><@>";
    std::size_t start = 0;
    // Each mark ends one paragraph. Two marks in a row give an empty paragraph, which is added as
    // an empty line without the prefix.
    for (std::size_t mark = s.find(kParagraph); mark != std::string::npos; mark = s.find(kParagraph, start)) {
      const std::string para = s.substr(start, mark - start);
      list.push_back(para.empty() ? std::string() : prefix + para);
      start = mark + 1;
    }
    // The text after the last mark. Since every line ended with "\r\n", it usually ends in a
    // blank, as in "c ".
    if (start < s.size()) list.push_back(prefix + s.substr(start));
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Error merging notes: ") + e.what());
  }
}
