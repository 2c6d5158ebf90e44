#pragma once
// The standard-notes library: named texts (plain notes and Pascal scripts) that engineers
// write once and copy into the notes of items. Titles may repeat; the order is the user's.
#include <string>
#include <utility>
#include <vector>

#include "platform/text/TextEncoding.h"

#include "core/sheettypes/SheetTypes.h"  // TNoteFormat

// One note: its lines and the encoding it is written back in.
struct TNoteText {
  std::vector<std::string> lines;
  txp::TTextEncoding encoding = txp::TTextEncoding::Ansi;
  // Worked out from the lines on every call, so every change of them re-detects it.
  TNoteFormat Format() const;
  friend bool operator==(const TNoteText&, const TNoteText&) = default;
};

struct TNoteTitleEntry {
  std::string title;
  int index = 0;  // the note's place in the whole library
};

class TNotesLibrary {
 public:
  int Count() const { return static_cast<int>(notes_.size()); }
  void Clear();

  // Every title whose note has one of the formats, in library order, with its index.
  std::vector<TNoteTitleEntry> ListTitles(bool text, bool pascal) const;
  // Title and a copy of note index; an index outside 0..Count()-1 throws std::out_of_range.
  void Get(int index, std::string& title, TNoteText& note) const;
  const std::string& Title(int index) const;
  const TNoteText& Note(int index) const;
  // Stores a note: a negative index or one past the end appends. A text without sheet
  // markup tags is reflowed (see ReflowNote) before it is stored; a script never is.
  // Returns the index used.
  int Set(int index, const std::string& title, TNoteText text);
  // Appends as it stands (no reflow), as an imported file is taken.
  int Append(const std::string& title, TNoteText text);
  // Removes note index; nothing when it is past the end (or negative).
  void Delete(int index);
  // Exchanges two notes (both indices must be in range).
  void Exchange(int a, int b);

  // The encoding the titles stream was read in (written back in it).
  txp::TTextEncoding titlesEncoding = txp::TTextEncoding::Ansi;

 private:
  std::vector<std::pair<std::string, TNoteText>> notes_;
};

// Each paragraph becomes one line with single blanks, paragraphs stay apart by one empty
// line. Lines holding a sheet-markup tag keep the whole text line for line.
void ReflowNote(std::vector<std::string>& lines);
