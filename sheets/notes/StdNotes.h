#pragma once
// The one global standard-notes library, its file and the import of the supplied scripts.
// The library lives from CreateStdNotes (main window made) to FreeStdNotes.
#include <string>
#include <vector>

#include "platform/compound/CompoundFile.h"
#include "sheets/notes/NotesLibrary.h"

struct TStdNotesState {
  std::string StdNotesFile;        // the notes file (setting "Std Notes")
  std::string SiblingNotesFile;    // the sibling product's notes file
  std::string HandledScriptsFile;  // computed once by HandledScriptsFileName
  bool UpdateScriptsPending = false;
  int LibraryPage = 0;
  int LibraryNoteIndex = 0;
  std::string ScriptDir;
  // Where the supplied scripts are; empty: the program folder + "/Scripts".
  std::string SuppliedScriptsFolder;
  // The notes file last read lacked the notes of some of its titles, or held notes without
  // their titles (a damaged file): it is kept under another name before the library is
  // written over it.
  std::string DamagedNotesFile;
  // The library was changed here and its last save failed or was refused: it stays in
  // memory as the user left it, is never read over from a file, and is asked about before
  // the program closes or another file is read (StdNotesSavedOrGivenUp).
  bool SavePending = false;
  // The file the pending library is to be saved to: the notes file when its save failed.
  std::string PendingFile;
  // The notes file last looked at could not be read at all: the library holds none of its
  // notes and is not offered for editing.
  bool NotesFileUnread = false;
};
TStdNotesState& StdNotesState();
// With a library save pending, asks whether to try it again (Yes, until it is written to the
// file it was to be saved to), to give it up (No) or to keep it (Cancel: false).
bool StdNotesSavedOrGivenUp();

void CreateStdNotes();
void FreeStdNotes();
// The library, or nullptr before CreateStdNotes and after FreeStdNotes.
TNotesLibrary* StdNotes();

int StdNoteCount();
std::vector<TNoteTitleEntry> ListStdNoteTitles(bool text, bool pascal);
// Throws std::out_of_range for an index outside the library (or with no library).
void GetStdNote(int index, std::string& title, TNoteText& note);
int SetStdNote(int index, const std::string& title, const TNoteText& text);
void DeleteStdNote(int index);
// Appends the file under title when it exists (a notice says so); nothing otherwise.
void ImportStdNoteFile(const std::string& title, const std::string& fileName);

// Reads the library from the notes file (creating the file when it is missing), then takes
// in new supplied scripts when that is pending. A library whose save is pending is read over
// only once StdNotesSavedOrGivenUp has saved it or the user gave it up; kept, nothing is
// read (false). Problems are told in warning boxes; what was
// read stays. A file at the path that is no compound file is renamed aside, never lost, once
// the user agrees; refused, it stays as it is and the empty library shown is not edited.
bool LoadStdNotes();
// Writes the library to the notes file as every file of the user is saved (a backup copy of
// the old file, then the new one written beside it and renamed over it): a failure (thrown
// as std::runtime_error) leaves the old file as it was. Elements of the file that the
// library does not use are kept.
// The library is refused (thrown, nothing written) when it holds more notes than the file
// can list and be read back with (MaxStdNotes); a file at the path that cannot be read, is
// damaged or is no notes file is kept under another name only when the user agrees
// (refused: thrown, nothing written); one another program changed since it was read is
// replaced only when the user agrees.
void SaveStdNotes();
// The most notes a notes file can keep beside kept's other elements (the root and the
// titles among them): what a compound file's reader takes.
int MaxStdNotes(const txp::TCompoundFile& kept);
// Removes the note streams ("0", "1", ...) from a notes file's root.
void RemoveNoteStreams(txp::TCompoundElement& root);

// The handled-scripts list, made on first use; the path is fixed for the rest of the run.
std::string HandledScriptsFileName();

// Moves a file aside to a free name beside it (path + ".unreadable", then "-2", ...).
// Returns the new name, or "" when it could not be moved.
std::string MoveFileAside(const std::string& path);
