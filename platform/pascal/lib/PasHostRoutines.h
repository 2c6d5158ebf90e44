#pragma once
// Routines that reach the host: Write and WriteLn (lines of the host's Output list),
// ShowMessage, InputQuery and MessageBox (through LibraryHooks), and the file routines
// ReadLn, Read, Reset, Rewrite, Append, AssignFile and CloseFile, which scripts may not use:
// calling one stops the script with an error naming it.

#include "platform/pascal/lib/PasLibrary.h"

namespace pas::lib {

inline constexpr const char* kNoFileAccessText = "File access is not allowed in scripts";

void AddHostRoutines(Engine& engine, const LibraryOptions& options);

}  // namespace pas::lib
