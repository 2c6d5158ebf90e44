/*
 * Gets an existing file ready to be replaced and asks the overwrite questions. Exists and
 * IsReadOnly look at a symbolic link itself, so a dangling link counts as existing and only a
 * regular file counts as read-only. ConfirmReadOnlyOverwrite instead follows the link.
 * KeepOldFileCopy asks the read-only question, then copies the file to its backup name or to the
 * trash according to MakeBackups, and BackupOldFile turns a Failed outcome into a warning box.
 */
#include "core/files/Backup.h"
#include "core/text/TextHelpers.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/UserMessages.h"
#include "core/files/FileNames.h"
#include "core/project/SafeFileWrite.h"
#include "platform/codec/Win1252.h"
#include "platform/folders/Trash.h"

// On by default.
bool MakeBackups = true;

namespace {
namespace fs = std::filesystem;

bool Exists(const std::string& fileName) {
  std::error_code ec;
  // An empty name never exists; symlink_status makes a dangling link count as present.
  return !fileName.empty() && fs::exists(fs::symlink_status(fileName, ec));
}

bool IsReadOnly(const std::string& fileName) {
  struct stat st {};
  return ::lstat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool ClearReadOnly(const std::string& fileName) {
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0) return false;
  // stat follows a link; all permission bits are kept and only the owner's write bit is added.
  return ::chmod(fileName.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

std::string FullPath(const std::string& fileName) {
  std::error_code ec;
  fs::path p = fs::absolute(fileName, ec);
  // The absolute, normalized path; on error the name as given.
  return ec ? fileName : p.lexically_normal().string();
}

}  // namespace

bool AskOverwriteReadOnly(const std::string& path) {
  return WarningDlg("File " + path + " exists" + "\r\n" + "and is marked as read-only" + "\r\n" + " OVERWRITE?",
                    cbYes | cbNo) == mrYes;
}

// Counts Unicode code points, not bytes, so a multibyte character is never split. Example: 60 code
// points give 20, then "...", then the last 26, for 49 in all.
std::string ShortFileDetail(const std::string& fileName) {
  const std::string detail = "File: " + fileName;
  std::vector<char32_t> cps;
  for (std::size_t pos = 0; pos < detail.size();) cps.push_back(txp::NextUtf8(detail, pos));
  if (cps.size() <= 54) return detail;
  std::string out;
  for (std::size_t i = 0; i < 20; ++i) txp::AppendUtf8(out, cps[i]);
  out += "...";
  for (std::size_t i = cps.size() - 26; i < cps.size(); ++i) txp::AppendUtf8(out, cps[i]);
  return out;
}

// Example: "report.txv" gives "report.~xv", "a." gives "a.~", and "a" gives "a.~". "x.~" would map
// to itself, so it becomes "x.~~".
std::string BackupFileName(const std::string& fileName) {
  const std::string ext = FileExtension(fileName);
  std::string backup;
  if (ext.empty())
    backup = fileName + ".~";
  else if (ext == ".")
    backup = fileName + "~";
  else
    backup = fileName.substr(0, fileName.size() - ext.size()) + ".~" + ext.substr(2);
  if (backup == fileName) backup += "~";
  return backup;
}

bool RecycleFile(const std::string& fileName) {
  // A missing file counts as already gone.
  if (!Exists(fileName)) return true;
  std::string error;
  if (txp::MoveToTrash(FullPath(fileName), &error)) return true;
  WarningBox("Delete file error", "An attempt to move the file below to the trash failed: " + error, fileName);
  return false;
}

bool ConfirmReadOnlyOverwrite(const std::string& fileName) {
  // A symbolic link is followed: the file it names is the one replaced.
  struct stat st {};
  // Missing, non-regular or writable files, and an empty name, need no question.
  if (fileName.empty() || ::stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR))
    return true;
  return AskOverwriteReadOnly(FullPath(fileName)) && ClearReadOnly(fileName);
}

TKeepOutcome KeepOldFileCopy(const std::string& fileName, std::string* error) {
  if (!Exists(fileName)) return TKeepOutcome::Kept;
  const std::string path = FullPath(fileName);
  // A read-only file is replaced only with the user's consent, and then may be written.
  if (IsReadOnly(path) && !AskOverwriteReadOnly(path)) return TKeepOutcome::Refused;
  if (IsReadOnly(path) && !ClearReadOnly(path)) {
    if (error) *error = std::string("The file's read-only setting could not be cleared: ") + std::strerror(errno);
    return TKeepOutcome::Failed;
  }
  // The file itself stays whole under its name until its replacement is complete: only a
  // copy goes to the backup name (or to the trash).
  std::string cause;
  // Only a copy is made, so the original stays whole under its name whichever way is chosen.
  if (MakeBackups ? CopyToBackup(path, &cause) : CopyToTrashBeforeReplacing(path, &cause)) return TKeepOutcome::Kept;
  if (error)
    *error = (MakeBackups ? "Its backup copy " + BackupFileName(path) + " could not be written: "
                          : std::string("Its copy could not be put in the trash: ")) +
             cause;
  return TKeepOutcome::Failed;
}

bool BackupOldFile(const std::string& fileName) {
  std::string error;
  switch (KeepOldFileCopy(fileName, &error)) {
    case TKeepOutcome::Kept:
      return true;
    case TKeepOutcome::Refused:
      return false;
    case TKeepOutcome::Failed:
      break;
  }
  // Refused returns false with no box, because the user has already answered No.
  WarningBox("File not saved", "The file below was not saved and is as it was. " + error, fileName);
  return false;
}

bool OkToOverwrite(const std::string& fileName) {
  if (!Exists(fileName)) return true;
  if (IsReadOnly(fileName)) {
    // A read-only file gets its own question; opening it for writing would fail first.
    return AskOverwriteReadOnly(FullPath(fileName)) && ClearReadOnly(fileName);
  }
  // In use: it cannot be opened for writing, or another program holds a lock on it.
  bool inUse = true;
  // O_NONBLOCK keeps the open from waiting; a file that cannot be opened for writing counts as in
  // use.
  const int fd = ::open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    // A non-blocking exclusive lock that fails means another process holds one; closing the
    // descriptor releases the test lock.
    inUse = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
  }
  if (inUse) {
    WarningBox("File access denied", "This file is currently being used by another application/user",
               "File: " + TrimBlanks(fileName));
    return false;
  }
  // The file shown in the question is shortened by ShortFileDetail.
  return QuestionBox("Replace existing file?", "You are about to overwrite an existing file. CONTINUE?",
                     ShortFileDetail(fileName), "", 0, cbYes | cbNo) == mrYes;
}
