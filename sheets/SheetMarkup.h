#pragma once
// The sheet markup: tags of three characters "<c>", the plain-text forms of a line, the
// tab-definition test and the word helpers the word wrapping uses. Positions count
// characters (code points), not bytes; the UTF-8 forms take and give UTF-8 text.
#include <string>
#include <string_view>
#include <vector>

// The 40 tag characters of sheet windows and the 37 of the preview pane.
extern const std::u32string NoteTagChars;
extern const std::u32string PaneTagChars;

// Line codes (first characters of a line).
inline constexpr char32_t lcFormFeed = 12;   // #12 + one character
inline constexpr char32_t lcHidden = 29;     // takes no height, never drawn
inline constexpr char32_t lcPlain = 30;      // removed; the rest is an ordinary line
inline constexpr char32_t lcKeep = 31;       // #31 + chr(n): keep n lines together
inline constexpr char32_t lcPageBreakMark = U'\u00FE';  // #31 + "þ": page break
inline constexpr char32_t lcCompactTabs = U'\u20AC';    // "€": compact tab line
inline constexpr char32_t lcEnDash = U'\u2013';
inline constexpr char32_t lcNotSign = U'\u00AC';
inline constexpr char32_t lcDiaeresis = U'\u00A8';

bool IsNoteTagChar(char32_t c);
bool IsPaneTagChar(char32_t c);

// 0-based index of the "<" of the first tag at or after from; npos when none.
std::size_t FindNoteTag(std::u32string_view text, std::size_t from = 0);
std::size_t FindPaneTag(std::u32string_view text, std::size_t from = 0);

// 1-based character position of the first tag, 0 when there is none.
int FirstNoteTagPos(std::string_view text);
// Its tag character, U+0000 when there is none.
char32_t FirstNoteTag(std::string_view text);
int FirstPaneTagPos(std::string_view text);
char32_t FirstPaneTag(std::string_view text);

// Whether a text, or any line of a list, holds a tag.
bool HasNoteTag(std::string_view text);
bool ListHasNoteTag(const std::vector<std::string>& lines);

// "!" followed only by characters of "0123456789 ,-" (also "!" alone).
bool IsTabDefLine(std::u32string_view text);
bool IsTabDefLine(std::string_view text);

// The plain-text form of a line in a sheet window (clipboard, width counts) and in the pane.
std::u32string NoteLineDisplay(std::u32string_view text);
std::string NoteLineDisplay(std::string_view text);
std::u32string PaneLineDisplay(std::u32string_view text);
std::string PaneLineDisplay(std::string_view text);
// Whether that plain-text form is empty or a carriage return alone (a wrapped line then takes
// a blank line's height), found without building it where one look over the line tells.
bool NoteLineShowsNothing(std::u32string_view text);
bool PaneLineShowsNothing(std::u32string_view text);

// The plain-text form of a line for copying: as NoteLineDisplay, with the characters set in
// the Symbol face written as the symbols they show (l as λ, s as σ) and the radical sign as
// "√"; and the copy text of a sheet, each line followed by CR LF.
std::u32string NoteLineCopyText(std::u32string_view text);
std::string NoteLineCopyText(std::string_view text);
std::string SheetCopyText(const std::vector<std::string>& lines);

// Installs ListHasNoteTag as the notes merger's tag test.
void InstallSheetMarkup();
