#pragma once
// The internal clipboard of one copied item: its project-file lines, its description (what
// the project manager shows for it) and its kind.
#include <string>
#include <vector>

#include "core/model/Enums.h"

extern std::vector<std::string>* ItemClipboard;
extern std::string ItemClipboardDesc;
extern TItemTypes ItemClipboardKind;
// The project the clipboard's item was copied from (OpenProjectSerial at the copy), and
// that project's folder ("" when it had none).
extern int ItemClipboardProject;
extern std::string ItemClipboardFolder;

// A number for the project open now: a new one each time a project's items are cleared
// away (File New, Open, Close), so that a paste can tell another project from its own.
int OpenProjectSerial();
void NextProjectSerial();

// An empty clipboard with an empty description.
void CreateItemClipboard();
void FreeItemClipboard();
// The clipboard's lines, created on first use.
std::vector<std::string>& ItemClipboardLines();
