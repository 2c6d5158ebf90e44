#pragma once
// Getting an old file out of the way before it is overwritten: backups, the overwrite
// questions, forced delete and the trash. "Read-only" is a file without the owner's write
// permission; hidden files have no meaning here.
#include <string>

// Setting "Make backups": the old file becomes a backup (on) or goes to the trash (off).
extern bool MakeBackups;

// The backup name: the extension's first character becomes "~" (report.txv ->
// report.~xv); a name ending in "." gets "~"; a name without extension gets ".~"; when
// that is the file's own name, one more "~".
std::string BackupFileName(const std::string& fileName);

// Prepares an existing file for being replaced in place: a read-only file needs the
// read-only question (Yes makes it writable); then, with "Make backups" on, a copy of it
// becomes its backup (the previous backup stays whole until the new copy is), off, a copy
// goes to the trash. The file itself stays where it is, whole, until its replacement is
// renamed over it (core/files/UserFileSave.h). True when the file may now be replaced (also
// when there is none); false after a No, and after the warning box "File not saved" (with
// the cause) when no copy was made.
bool BackupOldFile(const std::string& fileName);
// The same without a box: Refused after the user's No to the read-only question, Failed
// with *error saying why (the backup copy, or the trash copy, could not be made).
enum class TKeepOutcome { Kept, Refused, Failed };
TKeepOutcome KeepOldFileCopy(const std::string& fileName, std::string* error);
// The question before a read-only file (full path) is replaced; true for Yes.
bool AskOverwriteReadOnly(const std::string& path);
// Asks before a file is overwritten; true to go on.
bool OkToOverwrite(const std::string& fileName);
// A file without the owner's write permission is replaced only with the user's consent: the
// read-only question, and on Yes the permission is given back. True when the file may be
// replaced (a file that is missing or writable needs no question).
bool ConfirmReadOnlyOverwrite(const std::string& fileName);
// Moves the file to the trash; true when it is gone (or never was).
bool RecycleFile(const std::string& fileName);

// "File: " + name, shortened to its first 20 and last 26 characters around "..." when
// longer than 54 characters.
std::string ShortFileDetail(const std::string& fileName);
