/*
 * Holds the library as an ordered vector of title and note pairs, reached by index with bounds
 * checks. A note's format is detected from its lines on every call. Set reflows plain text before
 * storing it, while Append stores text unchanged. ReflowNote joins lines into paragraphs.
 */
#include "sheets/notes/NotesLibrary.h"

#include <stdexcept>

#include "core/script/IsScript.h"
#include "core/text/TextHelpers.h"
#include "platform/text/TextLines.h"
#include "sheets/SheetMarkup.h"

TNoteFormat TNoteText::Format() const { return IsScript(lines) ? nfPascal : nfText; }

void TNotesLibrary::Clear() {
  notes_.clear();
  titlesEncoding = txp::TTextEncoding::Ansi;
}

std::vector<TNoteTitleEntry> TNotesLibrary::ListTitles(bool text, bool pascal) const {
  std::vector<TNoteTitleEntry> out;
  for (int i = 0; i < Count(); ++i) {
    const TNoteFormat f = notes_[i].second.Format();
    if ((f == nfText && text) || (f == nfPascal && pascal)) out.push_back({notes_[i].first, i});
  }
  return out;
}

void TNotesLibrary::Get(int index, std::string& title, TNoteText& note) const {
  title = Title(index);
  note = Note(index);
}

const std::string& TNotesLibrary::Title(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return notes_[index].first;
}

const TNoteText& TNotesLibrary::Note(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return notes_[index].second;
}

int TNotesLibrary::Set(int index, const std::string& title, TNoteText text) {
  // An out-of-range index, such as 7 in a library of 3, first appends an empty pair and then
  // stores at index 3.
  if (index < 0 || index >= Count()) {
    notes_.emplace_back();
    index = Count() - 1;
  }
  // A script is code: joining its lines would turn it into one comment line.
  if (text.Format() == nfText) ReflowNote(text.lines);
  notes_[index] = {title, std::move(text)};
  return index;
}

int TNotesLibrary::Append(const std::string& title, TNoteText text) {
  notes_.emplace_back(title, std::move(text));
  return Count() - 1;
}

void TNotesLibrary::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  notes_.erase(notes_.begin() + index);
}

void TNotesLibrary::Exchange(int a, int b) {
  // These calls are made only for their bounds checks: an index out of range throws before the
  // swap touches the vector.
  Title(a);
  Title(b);
  std::swap(notes_[a], notes_[b]);
}

void ReflowNote(std::vector<std::string>& lines) {
  if (ListHasNoteTag(lines)) return;
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  // Two passes are needed because each one halves runs of blanks: four blanks become two, then
  // one.
  text = ReplaceAll("  ", " ", text);
  text = ReplaceAll("  ", " ", text);
  // Paragraph breaks hide behind \x01 while the other line breaks become blanks, then come back,
  // so "a\r\nb\r\n\r\nc" becomes "a b\r\n\r\nc".
  text = ReplaceAll("\r\n\r\n", "\x01", text);
  text = ReplaceAll("\r\n", " ", text);
  text = ReplaceAll("\x01", "\r\n\r\n", text);
  lines = txp::SplitTextLines(text);
}
