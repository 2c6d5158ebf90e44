#include "core/files/UserFileSave.h"

#include "core/UserMessages.h"
#include "core/files/Backup.h"
#include "core/project/SafeFileWrite.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/FileNotes.h"

#include <functional>

bool AskReplaceChangedFile(const std::string& fileName, const std::string& heading) {
  const std::size_t slash = fileName.rfind('/');
  const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  return WarningBox(heading, name + ChangedOnDiskText, "File: " + fileName, "", 0, cbYes | cbNo) == mrYes;
}

bool MayWriteBack(const std::string& fileName, const std::string& heading) {
  return !txp::FileChangedSinceNoted(fileName) || AskReplaceChangedFile(fileName, heading);
}

namespace {

// WriteUserFile, the new file written by write (true when written whole).
TUserFileWrite WriteUserFileBy(const std::string& fileName, std::string* error, const std::function<bool()>& write) {
  if (fileName.empty()) {
    if (error) *error = "No file name was given";
    return TUserFileWrite::Failed;
  }
  // Another program's change is not written over without the user's word.
  if (!MayWriteBack(fileName)) {
    if (error) *error = "The file was changed by another program and was not replaced";
    return TUserFileWrite::Refused;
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
  return write() ? TUserFileWrite::Written : TUserFileWrite::Failed;
}

}  // namespace

// What the user's file holds once written is this program's: the next write back asks only
// when another program changes it again. The write notes it as the bytes go out, between the
// write's steps, not in one pass over the whole file after it.
TUserFileWrite WriteUserFile(const std::string& fileName, std::string_view bytes, std::string* error) {
  return WriteUserFileBy(fileName, error, [&] { return WriteFileReplacing(fileName, bytes, error, true); });
}

TUserFileWrite WriteUserFile(const std::string& fileName, const std::vector<std::string_view>& pieces,
                             std::string* error) {
  return WriteUserFileBy(fileName, error, [&] { return WriteFileReplacing(fileName, pieces, error, true); });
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
