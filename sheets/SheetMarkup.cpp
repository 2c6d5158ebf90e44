#include "sheets/SheetMarkup.h"

#include <algorithm>
#include <exception>

#include "core/UserMessages.h"
#include "core/model/NotesMerge.h"
#include "core/text/ReplaceFromEnd.h"
#include "sheets/SymbolFont.h"
#include "sheets/U32Text.h"

const std::u32string NoteTagChars = U"neshr!@23456789cOoUuBbIiP-/\\<>\u00AC*]`#$\u2013'\u00A8g";
const std::u32string PaneTagChars = U"neshr!@23456789cOoUuBbIiP-/\\<>\u00AC*]`\u2013'-";

bool IsNoteTagChar(char32_t c) { return NoteTagChars.find(c) != std::u32string::npos; }
bool IsPaneTagChar(char32_t c) { return PaneTagChars.find(c) != std::u32string::npos; }

namespace {

template <typename IsTag>
std::size_t FindTag(std::u32string_view text, std::size_t from, IsTag isTag) {
  if (text.size() < 3) return std::u32string_view::npos;
  for (std::size_t i = from; i + 2 < text.size(); ++i) {
    if (text[i] == U'<' && text[i + 2] == U'>' && isTag(text[i + 1])) return i;
  }
  return std::u32string_view::npos;
}

// "<2>" -> "²", "<3>" -> "³", other "<d>" -> digitPrefix + d.
void ReplaceDigitTags(std::u32string& t, std::u32string_view digitPrefix) {
  const auto digitTag = [&t](std::size_t i) {
    return i + 2 < t.size() && t[i] == U'<' && t[i + 2] == U'>' && t[i + 1] >= U'0' && t[i + 1] <= U'9';
  };
  std::size_t first = 0;
  while (first < t.size() && !digitTag(first)) ++first;
  if (first == t.size()) return;  // nothing to replace: the text is not copied
  std::u32string out;
  out.reserve(t.size());
  out.append(t, 0, first);
  for (std::size_t i = first; i < t.size(); ++i) {
    if (digitTag(i)) {
      const char32_t d = t[i + 1];
      if (d == U'2') {
        out.push_back(U'\u00B2');
      } else if (d == U'3') {
        out.push_back(U'\u00B3');
      } else {
        out.append(digitPrefix);
        out.push_back(d);
      }
      i += 2;
    } else {
      out.push_back(t[i]);
    }
  }
  t.swap(out);
}

// Highlighted text has no plain form: "<P>" and the text up to the next "<" go.
void RemoveHighlights(std::u32string& t) {
  std::u32string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t p = t.find(U"<P>", from);
    const std::size_t next = p == std::u32string::npos ? p : t.find(U'<', p + 3);
    if (next == std::u32string::npos) break;
    out.append(t, from, p - from);
    from = next;
  }
  if (from == 0) return;
  out.append(t, from);
  t.swap(out);
}

// A run raised from the line ("</>" up, "<\>" back down, as in a power) reads with the
// power prefix before it; a run lowered and raised back (a subscript) does not.
void MarkPowers(std::u32string& t, std::u32string_view prefix) {
  if (t.find(U"</>") == std::u32string::npos) return;  // nothing raised: the text is not copied
  std::u32string out;
  out.reserve(t.size());
  int level = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i + 2 < t.size() && t[i] == U'<' && t[i + 2] == U'>' && (t[i + 1] == U'/' || t[i + 1] == U'\\')) {
      if (t[i + 1] == U'/') {
        if (level == 0) out.append(prefix);
        ++level;
      } else {
        --level;
      }
      out.append(t, i, 3);
      i += 2;
    } else {
      out.push_back(t[i]);
    }
  }
  t.swap(out);
}

template <typename IsTag>
void RemoveTagsFromEnd(std::u32string& t, IsTag isTag) {
  t = ReplaceFromEnd(
      std::u32string_view(t), U'<', 3,
      [&isTag](std::u32string_view w) { return w[0] == U'<' && w[2] == U'>' && isTag(w[1]); }, std::u32string_view());
}

// A note or pane line as shown: a line that keeps its text (lcKeep, and for a pane also
// lcFormFeed) loses its two-character marker, a compact-tabs or tab-definition line shows
// nothing; digit tags are replaced (ReplaceDigitTags with digitPrefix), a raised run takes
// the same prefix (MarkPowers, where there is one), highlights and
// "<!>" go, and the line's trailing tags (isTag) are removed.
template <typename IsTag>
std::u32string LineDisplay(std::u32string_view text, bool formFeedKeeps, std::u32string_view digitPrefix,
                           IsTag isTag) {
  std::u32string t(text);
  if (!t.empty() && (t[0] == lcKeep || (formFeedKeeps && t[0] == lcFormFeed))) {
    t.erase(0, 2);
  } else if ((!t.empty() && t[0] == lcCompactTabs) || IsTabDefLine(t)) {
    return {};
  }
  if (t.size() <= 2) return t;
  ReplaceDigitTags(t, digitPrefix);
  if (!digitPrefix.empty()) MarkPowers(t, digitPrefix);
  RemoveHighlights(t);
  ReplaceAllU32(t, U"<!>", U" ");
  RemoveTagsFromEnd(t, isTag);
  return t;
}

// Whether the plain-text form of a line (LineDisplay with the same arguments) shows nothing:
// it is empty, or a carriage return alone. A character that is neither a tag character nor
// a carriage return is never removed by a step of the plain form, so a line with one, no
// line code and no highlight (whose text goes with it) shows something: found by one look
// over the line, where building the plain form of a long paragraph copies it several times.
template <typename IsTag>
bool LineShowsNothing(std::u32string_view text, bool formFeedKeeps, std::u32string_view digitPrefix, IsTag isTag) {
  const bool coded = !text.empty() && (text[0] == lcKeep || text[0] == lcFormFeed || text[0] == lcCompactTabs ||
                                       text[0] == U'!');
  if (!coded && text.size() > 2 && text.find(U"<P>") == std::u32string_view::npos &&
      std::any_of(text.begin(), text.end(),
                  [&isTag](char32_t c) { return c != U'\r' && c != U'<' && c != U'>' && !isTag(c); }))
    return false;
  const std::u32string plain = LineDisplay(text, formFeedKeeps, digitPrefix, isTag);
  return plain.empty() || plain == U"\r";
}

}  // namespace

std::size_t FindNoteTag(std::u32string_view text, std::size_t from) { return FindTag(text, from, IsNoteTagChar); }
std::size_t FindPaneTag(std::u32string_view text, std::size_t from) { return FindTag(text, from, IsPaneTagChar); }

namespace {

using TTagFinder = std::size_t (*)(std::u32string_view, std::size_t);

// The 1-based position of the first tag find finds in text, 0 when there is none.
int FirstTagPos(std::string_view text, TTagFinder find) {
  const std::size_t p = find(ToU32(text), 0);
  return p == std::u32string::npos ? 0 : static_cast<int>(p) + 1;
}

// The letter of the first tag find finds in text, U'\0' when there is none.
char32_t FirstTagLetter(std::string_view text, TTagFinder find) {
  const std::u32string t = ToU32(text);
  const std::size_t p = find(t, 0);
  return p == std::u32string::npos ? U'\0' : t[p + 1];
}

}  // namespace

int FirstNoteTagPos(std::string_view text) { return FirstTagPos(text, FindNoteTag); }
char32_t FirstNoteTag(std::string_view text) { return FirstTagLetter(text, FindNoteTag); }
int FirstPaneTagPos(std::string_view text) { return FirstTagPos(text, FindPaneTag); }
char32_t FirstPaneTag(std::string_view text) { return FirstTagLetter(text, FindPaneTag); }

bool HasNoteTag(std::string_view text) {
  try {
    return FirstNoteTagPos(text) > 0;
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Error while checking for note tags: ") + e.what());
    return false;
  }
}

bool ListHasNoteTag(const std::vector<std::string>& lines) {
  try {
    for (const std::string& line : lines) {
      if (FindNoteTag(ToU32(line)) != std::u32string::npos) return true;
    }
    return false;
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Error while checking for note tags: ") + e.what());
    return false;
  }
}

bool IsTabDefLine(std::u32string_view text) {
  if (text.empty() || text[0] != U'!') return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (!((c >= U'0' && c <= U'9') || c == U' ' || c == U',' || c == U'-')) return false;
  }
  return true;
}

bool IsTabDefLine(std::string_view text) { return IsTabDefLine(ToU32(text)); }

std::u32string NoteLineDisplay(std::u32string_view text) { return LineDisplay(text, false, U"^", IsNoteTagChar); }

std::string NoteLineDisplay(std::string_view text) { return ToUtf8(NoteLineDisplay(ToU32(text))); }

bool NoteLineShowsNothing(std::u32string_view text) { return LineShowsNothing(text, false, U"^", IsNoteTagChar); }

bool PaneLineShowsNothing(std::u32string_view text) { return LineShowsNothing(text, true, U"", IsPaneTagChar); }

std::u32string NoteLineCopyText(std::u32string_view text) {
  // The Symbol face runs from "<*>" or "<$>" to the next tag that sets a font.
  static const std::u32string kFontTags = U"neshr-g\u2013";
  std::u32string t;
  t.reserve(text.size());
  bool symbol = false;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t tag = FindNoteTag(text, pos);
    const std::u32string_view seg = text.substr(pos, tag == std::u32string_view::npos ? std::u32string_view::npos : tag - pos);
    t += symbol ? SymbolTextToUnicode(seg) : std::u32string(seg);
    if (tag == std::u32string_view::npos) break;
    const char32_t c = text[tag + 1];
    if (c == U'*' || c == U'$') symbol = true;
    if (kFontTags.find(c) != std::u32string::npos) symbol = false;
    if (c == U'`' || c == lcNotSign) {
      t += U'\u221A';
    } else if (c == U'P') {
      // a highlight's text is copied; only its marking goes
    } else {
      t += text.substr(tag, 3);
    }
    pos = tag + 3;
  }
  return NoteLineDisplay(t);
}

std::string NoteLineCopyText(std::string_view text) { return ToUtf8(NoteLineCopyText(ToU32(text))); }

std::string SheetCopyText(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += NoteLineCopyText(std::string_view(l)) + "\r\n";
  return s;
}

std::u32string PaneLineDisplay(std::u32string_view text) { return LineDisplay(text, true, U"", IsPaneTagChar); }

std::string PaneLineDisplay(std::string_view text) { return ToUtf8(PaneLineDisplay(ToU32(text))); }

namespace {
bool ListHasNoteTagTest(const std::vector<std::string>& lines) { return ListHasNoteTag(lines); }
}  // namespace

void InstallSheetMarkup() { SetNoteTagListTest(&ListHasNoteTagTest); }
