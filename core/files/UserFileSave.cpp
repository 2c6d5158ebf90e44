#include "core/files/UserFileSave.h"

#include "core/UserMessages.h"
#include "core/files/Backup.h"
#include "core/project/SafeFileWrite.h"
#include "platform/files/AtomicWrite.h"

TUserFileWrite WriteUserFile(const std::string& fileName, std::string_view bytes, std::string* error) {
  if (fileName.empty()) {
    if (error) *error = "No file name was given";
    return TUserFileWrite::Failed;
  }
  // The read-only question and the old file's copy.
  switch (KeepOldFileCopy(fileName, error)) {
    case TKeepOutcome::Refused:
      return TUserFileWrite::Refused;
    case TKeepOutcome::Failed:
      return TUserFileWrite::Failed;
    case TKeepOutcome::Kept:
      break;
  }
  return WriteFileReplacing(fileName, bytes, error) ? TUserFileWrite::Written : TUserFileWrite::Failed;
}

bool SaveUserFile(const std::string& fileName, std::string_view bytes, const TSaveFailureText& failure) {
  if (fileName.empty()) return false;
  std::string error;
  const TUserFileWrite outcome = WriteUserFile(fileName, bytes, &error);
  if (outcome == TUserFileWrite::Failed) WarningBox(failure.heading, failure.text, "File: " + fileName, error);
  return outcome == TUserFileWrite::Written;
}

bool CopyUserFile(const std::string& source, const std::string& target, const TSaveFailureText& failure) {
  std::string bytes;
  if (!txp::ReadWholeFile(source, bytes)) {
    WarningBox(failure.heading, failure.text, "File: " + target, "The file " + source + " could not be read");
    return false;
  }
  return SaveUserFile(target, bytes, failure);
}

bool CopyFileWhole(const std::string& source, const std::string& target, std::string* error) {
  std::string bytes;
  if (!txp::ReadWholeFile(source, bytes)) {
    if (error) *error = "The file " + source + " could not be read";
    return false;
  }
  return WriteFileReplacing(target, bytes, error);
}
