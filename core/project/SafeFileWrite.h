#pragma once
// Writing a file so that a failed write never leaves a half-written file behind: the bytes
// go to a temporary file beside the target (platform/registry/AtomicWrite.h), which is renamed
// over the target only when it is complete. A failure leaves the old file as it was.
#include <string>
#include <string_view>

// Writes bytes to fn; false with *error (when given) set on any failure. A symbolic link is
// followed (the file it names is replaced). An old file keeps its permissions, read-only
// included. A file of many bytes is written as long work, a step for every few megabytes
// (core/Progress.h).
bool WriteFileReplacing(const std::string& fn, std::string_view bytes, std::string* error = nullptr);
// Copies the old file fn to its backup name (core/files/Backup.h); true when there was no
// old file or the copy was made. The copy is written beside the backup and renamed over it
// when complete, so a failed or killed copy leaves the previous backup as it was.
bool CopyToBackup(const std::string& fn, std::string* error = nullptr);
// Puts a copy of the old file fn into the trash (the old file stays until the new one
// replaces it); true when there was no old file or the copy was made.
bool CopyToTrashBeforeReplacing(const std::string& fn, std::string* error = nullptr);
// Removes the temporary files that a save of fn, or of its backup, left behind when it was
// killed before its rename. The number removed.
int RemoveLeftoverTempFiles(const std::string& fn);
