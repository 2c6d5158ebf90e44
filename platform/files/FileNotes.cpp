/*
 * Keeps one process-wide map from a file's canonical name to the size and 64-bit FNV-1a digest of
 * the bytes last read or written, guarded by a single mutex. Each public call turns the path into
 * a key with KeyOf, then reads or changes the map under the lock. An empty path is ignored, and
 * FileNoteOf returns an unnoted note for it. FileChangedSinceNoted checks the stored note against
 * the file on disk, by size first and then by digest.
 */
#include "platform/files/FileNotes.h"

#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>

#include "platform/files/ReadNamedFile.h"

namespace txp {

namespace {

// When weakly_canonical fails, the key falls back to the path as given, so two spellings of one
// file may then hold separate notes.
std::string KeyOf(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? path.string() : canonical.string();
}

struct TNotes {
  std::mutex lock;
  std::unordered_map<std::string, TFileNote> byKey;
};

TNotes& Notes() {
  static TNotes notes;
  return notes;
}

}  // namespace

// FNV-1a of 64 bits (of the size_t's width), so that a file's digest can be taken in pieces.
void TNoteTaker::Add(std::string_view piece) {
  static_assert(sizeof(std::size_t) == 8, "the digest is of 64 bits");
  // The digest goes on from where the last piece left it, so adding "ab" and then "c" gives the
  // same note as adding "abc".
  for (const unsigned char c : piece) digest_ = (digest_ ^ c) * 1099511628211u;
  size_ += piece.size();
}

TFileNote NoteOfBytes(std::string_view bytes) {
  TNoteTaker taker;
  taker.Add(bytes);
  return taker.Note();
}

void NoteFileContents(const std::filesystem::path& path, std::string_view bytes) {
  NoteFileContents(path, NoteOfBytes(bytes));
}

void NoteFileContents(const std::filesystem::path& path, const TFileNote& note) {
  if (path.empty()) return;
  const std::string key = KeyOf(path);
  const std::lock_guard<std::mutex> guard(Notes().lock);
  // operator[] inserts or overwrites, so noting a file again replaces its earlier note.
  Notes().byKey[key] = note;
}

void RenoteFileContents(const std::filesystem::path& path, std::string_view bytes) {
  RenoteFileContents(path, NoteOfBytes(bytes));
}

void RenoteFileContents(const std::filesystem::path& path, const TFileNote& note) {
  if (path.empty()) return;
  const std::string key = KeyOf(path);
  const std::lock_guard<std::mutex> guard(Notes().lock);
  const auto it = Notes().byKey.find(key);
  if (it != Notes().byKey.end()) it->second = note;
}

TFileNote FileNoteOf(const std::filesystem::path& path) {
  if (path.empty()) return {};
  const std::string key = KeyOf(path);
  const std::lock_guard<std::mutex> guard(Notes().lock);
  const auto it = Notes().byKey.find(key);
  return it == Notes().byKey.end() ? TFileNote{} : it->second;
}

void ForgetFileNote(const std::filesystem::path& path) {
  if (path.empty()) return;
  const std::string key = KeyOf(path);
  const std::lock_guard<std::mutex> guard(Notes().lock);
  Notes().byKey.erase(key);
}

bool ChangedFromNote(const TFileNote& note, std::string_view bytes) {
  return note.noted && !(NoteOfBytes(bytes) == note);
}

bool FileChangedSinceNoted(const std::filesystem::path& path) {
  const TFileNote note = FileNoteOf(path);
  if (!note.noted) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  // Another size tells a change before a byte is read.
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size != note.size) return true;
  // The read is unnoted, so checking a file does not overwrite its note. A failed read counts as
  // unchanged.
  const TNamedFileRead now = ReadNamedFileUnnoted(path);
  return now.ok && ChangedFromNote(note, now.bytes);
}

}  // namespace txp
