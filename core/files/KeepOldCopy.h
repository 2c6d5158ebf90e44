#pragma once
// Keeping what a file held before the program replaces it in place. The file itself stays
// where it is, whole, until the new one is complete and renamed over it (WriteFileAtomic of
// platform/registry/AtomicWrite.h), so a full disk or a kill at any moment leaves the old
// file or the new one under its name, never a gap or half a file.
#include <string>

// Before an existing file is replaced in place: with "Make backups" on, a copy of it
// becomes its backup (BackupFileName; the copy is written beside and renamed, so the
// previous backup stays whole until the new one is); off, a copy goes to the trash. A
// read-only file is replaced only after the read-only question. True when the file may now
// be replaced (also when there is no file); false, after a warning box, when the copy could
// not be made, and after a No.
bool KeepCopyOfOldFile(const std::string& fileName);
