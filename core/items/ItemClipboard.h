#pragma once
// The internal clipboard of one copied item: its project-file lines, its description (what
// the project manager shows for it) and its kind.
#include <string>
#include <vector>

#include "core/model/Enums.h"

extern std::vector<std::string>* ItemClipboard;
extern std::string ItemClipboardDesc;
extern TItemTypes ItemClipboardKind;

// An empty clipboard with an empty description.
void CreateItemClipboard();
void FreeItemClipboard();
// The clipboard's lines, created on first use.
std::vector<std::string>& ItemClipboardLines();
