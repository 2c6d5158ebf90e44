#pragma once
// Keeping what a file held before the program replaces it in place. The file itself stays
// where it is, whole, until the new one is complete and renamed over it (WriteFileAtomic of
// platform/files/AtomicWrite.h), so a full disk or a kill at any moment leaves the old
// file or the new one under its name, never a gap or half a file.
#include <string>

// Before an existing file is replaced in place: BackupOldFile (core/files/Backup.h), under
// the name the timber data file's keeper is known by. True when the file may now be
// replaced (also when there is no file); false after a No, and after a warning box when
// the copy could not be made.
bool KeepCopyOfOldFile(const std::string& fileName);
