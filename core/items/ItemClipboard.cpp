#include "core/items/ItemClipboard.h"

std::vector<std::string>* ItemClipboard = nullptr;
std::string ItemClipboardDesc;
TItemTypes ItemClipboardKind = Nul;

void CreateItemClipboard() {
  if (!ItemClipboard) ItemClipboard = new std::vector<std::string>();
  ItemClipboard->clear();
  ItemClipboardDesc.clear();
  ItemClipboardKind = Nul;
}

void FreeItemClipboard() {
  delete ItemClipboard;
  ItemClipboard = nullptr;
  ItemClipboardDesc.clear();
  ItemClipboardKind = Nul;
}

std::vector<std::string>& ItemClipboardLines() {
  if (!ItemClipboard) CreateItemClipboard();
  return *ItemClipboard;
}
