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
// The items the clipboard's brought-forward references named when it was filled: for each
// item number they hold, the unique id of the item that had the number then (0: none had
// it) and that item's project-manager line. A paste into the same project gives each
// reference the number its item has now, so that what the clipboard holds follows every
// renumbering (Move, Cut, Paste) while it is held; a reference whose item has gone since
// is marked refused and named to the user.
struct TClipboardReference {
  int number = 0;
  int uniqueId = 0;
  std::string line;
};
extern std::vector<TClipboardReference> ItemClipboardReferences;

// A number for the project open now: a new one each time a project's items are cleared
// away (File New, Open, Close), so that a paste can tell another project from its own.
int OpenProjectSerial();
void NextProjectSerial();

// An empty clipboard with an empty description.
void CreateItemClipboard();
void FreeItemClipboard();
// The clipboard's lines, created on first use.
std::vector<std::string>& ItemClipboardLines();
