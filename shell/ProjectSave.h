#pragma once
// The writing part of File Save and Save As, once the name is known: the project file (its
// old file kept as the backup, or sent to the trash, by TItemList::SaveTo) and, when the
// setting asks for it, the QA ini file beside it. The windows add the dialogs and the
// project's name and unsaved mark.
#include <string>

// Writes the open project to fn; when writeQAIni is set and the project was written, the QA
// ini file (core/project/QAIniWriter.h) is written beside it unless one is there already.
// A failure is reported to the user; the result says whether the project file was written.
bool SaveProjectFile(const std::string& fn, bool writeQAIni);
