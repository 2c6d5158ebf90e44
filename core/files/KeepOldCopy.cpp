/*
 * Forwards to BackupOldFile and returns its answer unchanged.
 */
#include "core/files/KeepOldCopy.h"

#include "core/files/Backup.h"

bool KeepCopyOfOldFile(const std::string& fileName) { return BackupOldFile(fileName); }
