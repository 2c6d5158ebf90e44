/*
 * Keeps the record of which file the open project came from and what that file held, in two
 * function-local statics. A save uses it to tell whether another program changed the file, or
 * whether the save would replace a different file. NotePrjFileOnDisk reads and digests the file.
 * NotePrjFileWritten uses the note that the write took, when there is one. KeepPrjFileNote and
 * PutBackPrjFileNote save and restore both statics around a cancelled read. Names are compared
 * through SameFileKey, so two spellings of one path match.
 */
#include "shell/ProjectNames.h"
#include "core/text/TextHelpers.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/Progress.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/FileNotes.h"
#include "platform/files/ReadNamedFile.h"

bool NeedsSaveAs(const std::string& fileName) {
  if (fileName.empty()) return true;
  const std::string upper = UpperCaseAscii(fileName);
  // Uppercasing first makes "noname1.txv" match as well.
  return upper.find("NONAME") != std::string::npos;
}

std::string OpenDialogFilter(const std::string& extensions) {
  std::string masks;
  // Each ";" becomes ";*." and a "*." prefix is added: "TXV;PRJ" gives "*.TXV;*.PRJ". An empty
  // list gives "*.".
  for (char c : extensions) {
    if (c == ';')
      masks += ";*.";
    else
      masks += c;
  }
  masks = "*." + masks;
  return "Project files (" + masks + ")|" + masks + "|All files|*.*";
}

std::string FilePart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderWithSlash(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SameFileKey(const std::string& name) {
  if (name.empty()) return {};
  std::error_code ec;
  const auto canonical = std::filesystem::weakly_canonical(name, ec);
  // When weakly_canonical fails, the name itself is the key, and two spellings then match only
  // when they are written alike.
  return ec ? name : canonical.string();
}

std::string& PrjFileOnDisk() {
  static std::string name;
  return name;
}

namespace {
TNotedContents& Noted() {
  static TNotedContents noted;
  return noted;
}

// What the file holds, noted as every file read or written back is (platform/files/
// FileNotes.h); looking does not note it.
bool ContentsOf(const std::string& fileName, TNotedContents& out) {
  // A large file is read as long work, a step for every few pieces.
  std::error_code ec;
  const auto size = std::filesystem::file_size(fileName, ec);
  // The size divided by the piece size, plus one, so an empty file still counts one step; an
  // unreadable size counts none.
  const long pieces = ec ? 0 : static_cast<long>(size / txp::kNamedFileReadPiece) + 1;
  TLongPass pass("Reading " + std::filesystem::path(fileName).filename().string(), pieces, 4, 16);
  const txp::TNamedFileRead read = txp::ReadNamedFileUnnoted(fileName, txp::kMaxNamedFileBytes, [&pass] { pass.Next(); });
  if (!read.ok) return false;
  const txp::TFileNote note = txp::NoteOfBytes(read.bytes);
  // The canonical key lets the note match the file however its name is spelled later.
  out.key = SameFileKey(fileName);
  out.size = note.size;
  out.digest = note.digest;
  return true;
}
}  // namespace

TPrjFileNote KeepPrjFileNote() { return {PrjFileOnDisk(), Noted()}; }

void PutBackPrjFileNote(const TPrjFileNote& note) {
  PrjFileOnDisk() = note.fileName;
  Noted() = note.contents;
}

void NotePrjFileOnDisk(const std::string& fileName) {
  PrjFileOnDisk() = fileName;
  Noted() = {};
  // The note is cleared first, so a file that cannot be read leaves an empty key;
  // PrjFileChangedOnDisk's key check never matches that key, and the file counts as unchanged.
  if (!fileName.empty()) ContentsOf(fileName, Noted());
}

void NotePrjFileWritten(const std::string& fileName) {
  const txp::TFileNote written = txp::FileNoteOf(fileName);
  // Without a name, or without a note from the write, the file is read back instead.
  if (fileName.empty() || !written.noted) return NotePrjFileOnDisk(fileName);
  PrjFileOnDisk() = fileName;
  Noted() = {};
  Noted().key = SameFileKey(fileName);
  Noted().size = written.size;
  Noted().digest = written.digest;
}

bool PrjFileChangedOnDisk(const std::string& fileName) {
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ec)) return false;
  const std::string key = SameFileKey(fileName);
  // Both the remembered file and the note's key must be this file; any mismatch counts as
  // unchanged.
  if (key != SameFileKey(PrjFileOnDisk()) || key != Noted().key) return false;
  // Another size tells a change before a byte is read (a file grown past what is read too).
  const auto size = std::filesystem::file_size(fileName, ec);
  if (!ec && size != Noted().size) return true;
  TNotedContents now;
  // A file that cannot be read now will not be written either; the save says why.
  if (!ContentsOf(fileName, now)) return false;
  return now.size != Noted().size || now.digest != Noted().digest;
}

bool SaveReplacesAnotherFile(const std::string& fileName) {
  std::error_code ec;
  if (fileName.empty() || !std::filesystem::exists(fileName, ec)) return false;
  // Saving back to the project's own file, under any spelling, replaces nothing else. When
  // PrjFileOnDisk is empty, any existing file counts as another one.
  return SameFileKey(fileName) != SameFileKey(PrjFileOnDisk());
}
