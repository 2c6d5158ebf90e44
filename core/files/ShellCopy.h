#pragma once
// Copying and moving files the way the desktop shell did, without its progress window.
// Two names are the same file when they name it exactly or when both exist and are one
// file (the file system tells "a.txv" from "A.txv").
#include <string>

// Copies the file source to dest (into dest when dest is a folder), making missing folders
// and replacing an existing dest; the copy takes dest's name only when whole
// (CopyFileWhole, core/files/UserFileSave.h). False when a name is empty, source is missing
// or the copy fails (after a warning box; a folder is not copied); true without copying
// when both name the same file.
// The progress title is kept for a desktop that shows one.
bool ShellCopy(const std::string& source, const std::string& dest, const std::string& progressTitle,
               unsigned flags = 0);
// Copies only when the names differ, source exists and dest does not; whether a copy was made.
bool CopyIfMissing(const std::string& title, const std::string& source, const std::string& dest);

// Whether two names are one file: exactly equal, or both existing and the same file.
bool SameFile(const std::string& a, const std::string& b);
