/*
 * Keeps the copied item's lines, description, kind, origin and references as globals, and the
 * serial that tells the open project from earlier ones.
 */
#include "core/items/ItemClipboard.h"
#include "core/items/ProjectCounters.h"

std::vector<std::string>* ItemClipboard = nullptr;
std::string ItemClipboardDesc;
TItemTypes ItemClipboardKind = Nul;
int ItemClipboardProject = 0;
std::string ItemClipboardFolder;
std::vector<TClipboardReference> ItemClipboardReferences;

namespace {
int gProjectSerial = 1;
}  // namespace

int OpenProjectSerial() { return gProjectSerial; }
void NextProjectSerial() { ++gProjectSerial; }
void SetProjectSerial(int serial) { gProjectSerial = serial; }

// Clears all but the origin project and folder, which the next copy sets; the lines vector is made
// once and kept.
void CreateItemClipboard() {
  if (!ItemClipboard) ItemClipboard = new std::vector<std::string>();
  ItemClipboard->clear();
  ItemClipboardDesc.clear();
  ItemClipboardKind = Nul;
  ItemClipboardReferences.clear();
}

void FreeItemClipboard() {
  delete ItemClipboard;
  ItemClipboard = nullptr;
  ItemClipboardDesc.clear();
  ItemClipboardKind = Nul;
  ItemClipboardReferences.clear();
}

std::vector<std::string>& ItemClipboardLines() {
  if (!ItemClipboard) CreateItemClipboard();
  return *ItemClipboard;
}
