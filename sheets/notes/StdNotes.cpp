#include "sheets/notes/StdNotes.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "core/UserMessages.h"
#include "core/files/Folders.h"
#include "core/files/UserFileSave.h"
#include "platform/files/AtomicWrite.h"
#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundShape.h"
#include "platform/files/ReadNamedFile.h"
#include "sheets/notes/HandledScripts.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<TNotesLibrary>& Library() {
  static std::unique_ptr<TNotesLibrary> lib;
  return lib;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

// Trailing blanks and control characters go, as every note line is read.
std::string TrimRightControls(std::string s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.pop_back();
  return s;
}

// A note's stream: named by its place in the library ("0", "1", ...), with no leading zero.
bool IsNoteStream(const txp::TCompoundElement& e) {
  return !e.storage && !e.name.empty() && e.name.size() <= 9 &&
         e.name.find_first_not_of("0123456789") == std::string::npos && (e.name.size() == 1 || e.name[0] != '0');
}

// Whether the file holds a note stream: notes that no title names when it has no titles.
bool HasNoteStreams(const txp::TCompoundFile& file) {
  return std::any_of(file.root.children.begin(), file.root.children.end(), IsNoteStream);
}

// The streams of the root storage by name, looked up in one step each: a library of many
// notes is not searched through once for every note.
std::unordered_map<std::string_view, std::size_t> RootStreams(const txp::TCompoundFile& file) {
  std::unordered_map<std::string_view, std::size_t> streams;
  for (std::size_t k = 0; k < file.root.children.size(); ++k)
    if (!file.root.children[k].storage) streams.emplace(file.root.children[k].name, k);
  return streams;
}

// Reads the titles and their notes; the titles whose note stream is not in the file are
// added to missing. True when the titles are whole; false when notes are in the file with
// no titles to name them (the titles stream missing, not a stream, or empty), which a save
// by this program never leaves: the file is damaged and its notes would be lost.
bool ReadLibrary(const txp::TCompoundFile& file, TNotesLibrary& lib, std::vector<std::string>& missing) {
  const txp::TCompoundElement* titles = file.root.Find("Titles");
  if (titles == nullptr || titles->storage) return !HasNoteStreams(file);
  const txp::TDecodedLines t = txp::DecodeTextLines(titles->bytes);
  if (t.lines.empty()) return !HasNoteStreams(file);
  lib.titlesEncoding = t.encoding;
  const std::unordered_map<std::string_view, std::size_t> streams = RootStreams(file);
  for (std::size_t i = 0; i < t.lines.size(); ++i) {
    TNoteText note;
    const auto found = streams.find(std::to_string(i));
    const txp::TCompoundElement* s = found == streams.end() ? nullptr : &file.root.children[found->second];
    if (s != nullptr) {
      txp::TDecodedLines d = txp::DecodeTextLines(s->bytes);
      for (auto& line : d.lines) line = TrimRightControls(std::move(line));
      note.lines = std::move(d.lines);
      note.encoding = d.encoding;
    } else {
      missing.push_back(t.lines[i]);
    }
    lib.Append(t.lines[i], std::move(note));
  }
  return true;
}

bool CreateEmptyFile(const std::string& path) {
  txp::TCompoundFile empty;
  std::string error;
  if (txp::SaveCompound(path, empty, &error)) return true;
  WarningBox("File creation error", "The standard notes file does not exist and could not be created",
             "File: " + path);
  return false;
}

// The file at the notes path, which cannot serve as the library as it stands (why), is kept
// under another name only once the user agrees to what then takes its place (instead): the
// new name, or "" when the file stays (refused: refused is set; or it could not be renamed).
std::string PutAsideAsked(const std::string& path, const std::string& why, const std::string& instead, bool& refused) {
  const int answer = QuestionBox("Standard notes file not replaced",
                                 why + ". Keep it under another name and " + instead + " in its place?",
                                 "File: " + path, "", 0, cbYes | cbNo);
  refused = answer != mrYes;
  return refused ? std::string() : MoveFileAside(path);
}

// At reading: a new library takes the file's place once the user agrees; false when the file
// stays where it is.
bool PutAside(const std::string& path, const std::string& why) {
  bool refused = false;
  const std::string aside = PutAsideAsked(path, why, "start a new standard notes file", refused);
  if (aside.empty()) {
    WarningBox("File read error",
               why + (refused ? ". It has been left as it is" : " and could not be renamed; it has been left as it is"),
               "File: " + path);
    return false;
  }
  WarningBox("File read error", why + ". It has been renamed, and a new standard notes file is made",
             "Renamed to: " + aside);
  return true;
}

}  // namespace

TStdNotesState& StdNotesState() {
  static TStdNotesState state;
  return state;
}

void CreateStdNotes() { Library() = std::make_unique<TNotesLibrary>(); }

void FreeStdNotes() {
  if (Library()) Library()->Clear();
  Library().reset();
}

TNotesLibrary* StdNotes() { return Library().get(); }

int StdNoteCount() { return Library() ? Library()->Count() : 0; }

std::vector<TNoteTitleEntry> ListStdNoteTitles(bool text, bool pascal) {
  if (!Library()) return {};
  return Library()->ListTitles(text, pascal);
}

void GetStdNote(int index, std::string& title, TNoteText& note) {
  if (!Library()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  Library()->Get(index, title, note);
}

int SetStdNote(int index, const std::string& title, const TNoteText& text) {
  if (!Library()) CreateStdNotes();
  return Library()->Set(index, title, text);
}

void DeleteStdNote(int index) {
  if (Library()) Library()->Delete(index);
}

void ImportStdNoteFile(const std::string& title, const std::string& fileName) {
  std::error_code ec;
  if (!fs::is_regular_file(fileName, ec)) return;
  FlashNotice("Importing standard note from", "file " + fileName);
  std::string bytes;
  if (!txp::ReadNamedFile(fileName, bytes)) return;
  txp::TDecodedLines d = txp::DecodeTextLines(bytes);
  if (!Library()) CreateStdNotes();
  Library()->Append(title, TNoteText{std::move(d.lines), d.encoding});
}

std::string MoveFileAside(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = path + ".unreadable" + (n > 1 ? "-" + std::to_string(n) : "");
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    return txp::RenameFile(path, aside, nullptr, true) ? aside : std::string();
  }
  return {};
}

bool LoadStdNotes() {
  if (!Library()) CreateStdNotes();
  TNotesLibrary& lib = *Library();
  TStdNotesState& st = StdNotesState();
  // What the user made and could not save is not read over without their word.
  if (!StdNotesSavedOrGivenUp()) return false;
  lib.Clear();
  const std::string path = st.StdNotesFile;
  txp::TCompoundFile file;
  std::string error;
  bool readFailed = false;
  st.NotesFileUnread = false;
  if (Exists(path) && txp::IsCompoundFile(path)) {
    if (!txp::LoadCompound(path, file, &error)) {
      if (file.root.children.empty()) {
        // The library shown holds none of the file's notes: it is not edited, and no save
        // replaces the file without asking.
        st.NotesFileUnread = true;
        WarningBox("File read error", "The standard notes file exists but could not be opened",
                   "File: " + path + "\n" + error);
        return true;
      }
      readFailed = true;
    }
  } else {
    if (Exists(path) && !PutAside(path, "The file at the standard notes path is not a standard notes file")) {
      // The library shown holds nothing of the file: it is not edited, and no save replaces
      // the file without asking.
      st.NotesFileUnread = true;
      return true;
    }
    if (!CreateEmptyFile(path)) return true;
  }
  std::vector<std::string> missing;
  const bool titlesWhole = ReadLibrary(file, lib, missing);
  if (readFailed) WarningBox("Error", "Error reading standard note file: " + error, "File: " + path);
  // Every save writes a stream for every title and the titles of them all: a title without
  // its note, or notes without titles, is a damaged file, whose notes may still be in it.
  // It is said, and the file is kept aside before the next save.
  st.DamagedNotesFile.clear();
  if (!titlesWhole) {
    st.DamagedNotesFile = path;
    WarningBox("File read error",
               "The standard notes file is damaged: it holds notes but their titles are missing or damaged, so the "
               "library shows none of them. The file will be kept under another name when the library is next saved",
               "File: " + path);
  } else if (!missing.empty()) {
    st.DamagedNotesFile = path;
    std::string titles;
    for (const std::string& t : missing) titles += (titles.empty() ? "" : ", ") + t;
    WarningBox("File read error",
               "The standard notes file is damaged: the notes of " + std::to_string(missing.size()) +
                   " title(s) could not be found and show empty. The file will be kept under another name when "
                   "the library is next saved",
               "File: " + path + "\nTitles: " + titles);
  }
  if (st.UpdateScriptsPending) {
    try {
      ImportSuppliedScripts();
    } catch (const std::exception& e) {
      WarningBox("Error", std::string("Error importing supplied standard note file(s): ") + e.what(),
                 "File: " + st.StdNotesFile);
    }
  }
  return true;
}

bool StdNotesSavedOrGivenUp() {
  TStdNotesState& st = StdNotesState();
  while (st.SavePending) {
    // Saved again to the file it was to go to, even when the settings name another since.
    const std::string file = st.PendingFile.empty() ? st.StdNotesFile : st.PendingFile;
    const int answer = QuestionBox("Standard notes not saved",
                                   "The last change to the standard notes library could not be saved. Try again?",
                                   "File: " + file, "", 0, cbYes | cbNo | cbCancel);
    if (answer == mrNo) {
      st.SavePending = false;
      return true;
    }
    if (answer != mrYes) return false;
    const std::string current = st.StdNotesFile;
    st.StdNotesFile = file;
    try {
      SaveStdNotes();
    } catch (const std::exception& e) {
      WarningBox("File write error", std::string("The standard notes file could not be written: ") + e.what(),
                 "File: " + file);
    }
    st.StdNotesFile = current;
  }
  return true;
}

int MaxStdNotes(const txp::TCompoundFile& kept) {
  // The root, the titles and the elements of the file the library does not use take their
  // places in the directory; the rest is the notes'.
  txp::TCompoundFile others;
  for (const txp::TCompoundElement& e : kept.root.children)
    if (!IsNoteStream(e)) others.root.children.push_back(e);
  others.root.Stream("Titles");
  return static_cast<int>(txp::kMaxCompoundEntries) - static_cast<int>(txp::CompoundElementCount(others.root));
}

namespace {
// The file at the notes path, which cannot serve as the library as it stands (why), is kept
// under another name once the user agrees: the library shown is then written in its place.
// Refused, nothing is written (thrown).
void PutAsideWithConsent(const std::string& path, const std::string& why) {
  bool refused = false;
  const std::string aside = PutAsideAsked(path, why, "write the library shown", refused);
  if (refused)
    throw std::runtime_error("The standard notes file was kept as it is and the library was not saved (" + why + ")");
  if (aside.empty()) throw std::runtime_error("The file " + path + " cannot be read and could not be renamed");
  StdNotesState().DamagedNotesFile.clear();
  WarningBox("File read error", why + ". It has been renamed and a new one is written", "Renamed to: " + aside);
}

// The elements of the file at the notes path to keep beside the library: none when there
// is no file, or when the user agreed to keep a file that cannot serve aside.
txp::TCompoundFile KeptElements(const std::string& path) {
  txp::TCompoundFile file;
  if (!Exists(path)) return file;
  // Another program's change is not written over without the user's word.
  if (!MayWriteBack(path, "Standard notes file changed"))
    throw std::runtime_error("The standard notes file was changed by another program and was not replaced");
  std::string error;
  if (StdNotesState().DamagedNotesFile == path) {
    PutAsideWithConsent(path, "The standard notes file is damaged (notes without titles, or titles without notes)");
  } else if (!txp::IsCompoundFile(path)) {
    PutAsideWithConsent(path, "The file at the standard notes path is not a standard notes file");
  } else if (!txp::LoadCompound(path, file, &error)) {
    PutAsideWithConsent(path, "The standard notes file cannot be read (" + error + ")");
    file = txp::TCompoundFile{};
  }
  return file;
}
}  // namespace

void RemoveNoteStreams(txp::TCompoundElement& root) {
  std::erase_if(root.children, IsNoteStream);
}

void SaveStdNotes() {
  // Pending until the library has been written whole.
  const std::string path = StdNotesState().StdNotesFile;
  StdNotesState().SavePending = true;
  StdNotesState().PendingFile = path;
  if (path.empty()) throw std::runtime_error("No standard notes file is set");
  const TNotesLibrary empty;
  const TNotesLibrary& lib = Library() ? *Library() : empty;
  txp::TCompoundFile file = KeptElements(path);
  // What is written must be read back: a library beyond what the file can list is refused
  // before anything is written.
  if (const int most = MaxStdNotes(file); lib.Count() > most)
    throw std::runtime_error("The library holds " + std::to_string(lib.Count()) +
                             " notes; the standard notes file can keep at most " + std::to_string(most) +
                             ". Delete notes to save it: the file keeps its last saved notes");
  // The note streams of an earlier, longer library are never read: they go, so that they
  // take no place the notes need.
  RemoveNoteStreams(file.root);
  std::vector<std::string> titles;
  for (int i = 0; i < lib.Count(); ++i) titles.push_back(lib.Title(i));
  file.root.Stream("Titles").bytes = txp::EncodeTextLines(titles, lib.titlesEncoding);
  // each note's stream found by name in one step (Stream would search every element)
  std::unordered_map<std::string, std::size_t> byName;
  for (std::size_t k = 0; k < file.root.children.size(); ++k) byName.emplace(file.root.children[k].name, k);
  for (int i = 0; i < lib.Count(); ++i) {
    const std::string name = std::to_string(i);
    const auto found = byName.find(name);
    if (found == byName.end()) {
      file.root.children.push_back(txp::TCompoundElement{name, false, {}, {}, {}});
    } else if (file.root.children[found->second].storage) {
      file.root.children[found->second] = txp::TCompoundElement{name, false, {}, {}, {}};
    }
    txp::TCompoundElement& stream = found == byName.end() ? file.root.children.back() : file.root.children[found->second];
    stream.bytes = txp::EncodeTextLines(lib.Note(i).lines, lib.Note(i).encoding);
  }
  std::string bytes, error;
  if (!txp::BuildCompound(file, bytes, &error)) throw std::runtime_error(error);
  // Saved as every file of the user is: a backup copy of the old library first, then the
  // new one written beside it and renamed over it.
  if (WriteUserFile(path, bytes, &error) != TUserFileWrite::Written)
    throw std::runtime_error(error.empty() ? "The standard notes file is read-only and was not replaced" : error);
  StdNotesState().SavePending = false;
}
