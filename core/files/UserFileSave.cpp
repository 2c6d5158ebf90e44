#include "core/files/UserFileSave.h"

#include "core/UserMessages.h"
#include "core/files/Backup.h"
#include "core/project/SafeFileWrite.h"
#include "platform/files/AtomicWrite.h"

bool SaveUserFile(const std::string& fileName, std::string_view bytes, const TSaveFailureText& failure) {
  if (fileName.empty()) return false;
  // The read-only question and the old file's copy; a refusal has been told already.
  if (!BackupOldFile(fileName)) return false;
  std::string error;
  if (WriteFileReplacing(fileName, bytes, &error)) return true;
  WarningBox(failure.heading, failure.text, "File: " + fileName, error);
  return false;
}

bool CopyFileWhole(const std::string& source, const std::string& target, std::string* error) {
  std::string bytes;
  if (!txp::ReadWholeFile(source, bytes)) {
    if (error) *error = "The file " + source + " could not be read";
    return false;
  }
  return WriteFileReplacing(target, bytes, error);
}
