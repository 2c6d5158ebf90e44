#pragma once
// The one way every file the user owns is saved (text page files, scripts, catalogue pages,
// exported headings, object copies, settings files copied to a new place): the old file's
// read-only question and its copy (BackupOldFile), then the new bytes written to a
// temporary file in the same folder, flushed and synced, renamed over the old one and the
// folder synced (platform/files/AtomicWrite.h). A full disk, a file-size limit or an I/O
// error at any moment leaves the old file whole under its name, and the user is told.
#include <string>
#include <string_view>
#include <vector>

// What a failed save tells the user: the warning box's heading and text; the file name and
// the cause follow below them.
struct TSaveFailureText {
  std::string heading;
  std::string text;
};

// The question before a file the program read or wrote is written back after another
// program changed it (platform/files/FileNotes.h): "<name> has been changed by another
// program since it was opened. Replace it?" under heading, Yes and No. True on Yes.
inline constexpr const char* ChangedOnDiskText = " has been changed by another program since it was opened. Replace it?";
bool AskReplaceChangedFile(const std::string& fileName, const std::string& heading);
// Whether fileName may be written back: it is unchanged since the program last read or
// wrote it, or the user said Yes to AskReplaceChangedFile.
bool MayWriteBack(const std::string& fileName, const std::string& heading = "File changed");

// Saves bytes as fileName. True when written; false after the user refused to replace a
// file another program changed (MayWriteBack) or refused the read-only question, and after a warning box (failure's heading and text, the file name and the
// cause) when the old file could not be kept or the new one not written.
bool SaveUserFile(const std::string& fileName, std::string_view bytes, const TSaveFailureText& failure);

// What SaveUserFile does, without the failure box, for callers that tell the failure their
// own way: Written, Refused (the user's No to replacing a changed file or to the read-only
// question) or Failed with
// *error saying why (the backup copy or the new file); on Failed the old file is whole.
enum class TUserFileWrite { Written, Refused, Failed };
TUserFileWrite WriteUserFile(const std::string& fileName, std::string_view bytes, std::string* error);
// The same, of a file made of pieces written one after another.
TUserFileWrite WriteUserFile(const std::string& fileName, const std::vector<std::string_view>& pieces,
                             std::string* error);

// Copies source over target as SaveUserFile saves it (target's backup copy first, target
// whole until the copy replaces it). True when copied; false after a warning box (failure's
// heading and text, and the cause) when source cannot be read or target not written, or
// after the user's No to replacing a read-only target.
bool CopyUserFile(const std::string& source, const std::string& target, const TSaveFailureText& failure);

// Copies source to target whole: the copy is written beside target and renamed over it
// only when complete, so a failed copy leaves no file, or the old target, under its name.
// False with *error (when given) set when source cannot be read or target not written.
bool CopyFileWhole(const std::string& source, const std::string& target, std::string* error = nullptr);
