#pragma once
// Small rules about project file names shared by opening, saving and closing.
#include <cstddef>
#include <string>

// Whether saving must ask for a name: the name is empty or holds "NONAME" in any case.
bool NeedsSaveAs(const std::string& fileName);
// The open dialog's filter for the project-file extensions ("TXV;PRJ"), in the form
// "Project files (*.TXV;*.PRJ)|*.TXV;*.PRJ|All files|*.*".
std::string OpenDialogFilter(const std::string& extensions);
// The name after the last "/" (extension kept).
std::string FilePart(const std::string& path);
// The folder part with a trailing "/" ("" for a bare name).
std::string FolderWithSlash(const std::string& path);

// The name by which two spellings of one file compare equal (its canonical path).
std::string SameFileKey(const std::string& name);

// The file the open project was read from or last saved to; "" for a new or closed project.
std::string& PrjFileOnDisk();
// PrjFileOnDisk() becomes fileName, and what the file holds now is noted: called just after
// the project was read from it or written to it.
void NotePrjFileOnDisk(const std::string& fileName);
// NotePrjFileOnDisk just after the program wrote the file: the note the write took of what it
// wrote (platform/files/FileNotes.h) stands for reading the file again, when there is one.
void NotePrjFileWritten(const std::string& fileName);
// What the project's file held when it was last read or written: its canonical name, size
// and a digest of its bytes.
struct TNotedContents {
  std::string key;
  std::size_t size = 0;
  std::size_t digest = 0;
};
// PrjFileOnDisk() with what was noted of it, kept while another project is read and put
// back when that reading is cancelled.
struct TPrjFileNote {
  std::string fileName;
  TNotedContents contents;
};
TPrjFileNote KeepPrjFileNote();
void PutBackPrjFileNote(const TPrjFileNote& note);
// Whether fileName is the open project's own file and another program has changed it since
// this program read it or last wrote it (its contents differ from those noted). A file that
// is gone, or that is not the project's own, counts as unchanged.
bool PrjFileChangedOnDisk(const std::string& fileName);
// Whether saving the open project under fileName would replace a file that is not its
// own: the file exists and the project was neither read from nor saved to it.
bool SaveReplacesAnotherFile(const std::string& fileName);
