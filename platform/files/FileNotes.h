#pragma once
// What the program last read or wrote of a file it may write back: the file's size and a
// digest of its bytes, kept by the file's canonical name. A whole read through
// ReadNamedFile (or a start read that reached the file's end) notes the file; a write through
// WriteFileAtomic notes what it wrote when the file was noted. Before a file is written back
// the writer asks whether another program has changed it since (FileChangedSinceNoted), so
// that nothing another program wrote into it is replaced without the user's word.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace txp {

struct TFileNote {
  bool noted = false;
  std::size_t size = 0;
  std::size_t digest = 0;
  bool operator==(const TFileNote&) const = default;
};

// The note of bytes as a file's contents.
TFileNote NoteOfBytes(std::string_view bytes);

// The note of a file's contents taken piece by piece as they are read or written: the same
// note as NoteOfBytes of the pieces joined.
class TNoteTaker {
 public:
  void Add(std::string_view piece);
  TFileNote Note() const { return {true, size_, digest_}; }

 private:
  std::size_t size_ = 0;
  std::size_t digest_ = 14695981039346656037u;
};

// Notes bytes as what path holds now.
void NoteFileContents(const std::filesystem::path& path, std::string_view bytes);
void NoteFileContents(const std::filesystem::path& path, const TFileNote& note);
// Notes bytes as what path holds now, only when path is noted already.
void RenoteFileContents(const std::filesystem::path& path, std::string_view bytes);
void RenoteFileContents(const std::filesystem::path& path, const TFileNote& note);
// path's note (noted false when there is none).
TFileNote FileNoteOf(const std::filesystem::path& path);
void ForgetFileNote(const std::filesystem::path& path);
// Whether path is noted and holds other bytes now than were noted. A file that is gone, or
// that cannot be read now, counts as unchanged (its write says what is wrong).
bool FileChangedSinceNoted(const std::filesystem::path& path);
// Whether bytes differ from the note (false without a note).
bool ChangedFromNote(const TFileNote& note, std::string_view bytes);

}  // namespace txp
