/*
 * Reading a project file calls Note for each item, then Follow once the file is whole. Follow
 * keeps only noted items still in the list, maps each header number held by a single item to that
 * item's number, rewrites every noted item's references and link by that map, and reports repeated
 * header numbers and unique ids in one warning; it empties the record whatever it finds.
 */
#include "core/items/FileNumbers.h"

#include <cctype>
#include <map>
#include <set>

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/items/ItemRenumbering.h"
#include "core/model/BaseItem.h"

namespace {

// The number of "Item 3=...", or -1.
int HeaderNumber(const std::string& header) {
  // Skips to the first digit but stops at '=': "Item 12=T" gives 12, "Item=5" gives -1; more than
  // nine digits also give -1, keeping stoi in range.
  std::size_t i = 0;
  while (i < header.size() && !std::isdigit(static_cast<unsigned char>(header[i])) && header[i] != '=') ++i;
  const std::size_t from = i;
  while (i < header.size() && std::isdigit(static_cast<unsigned char>(header[i]))) ++i;
  if (i == from || i - from > 9) return -1;
  return std::stoi(header.substr(from, i - from));
}

// Joins item numbers as "3", "3 and 5" or "3, 5 and 7".
std::string NumberList(const std::vector<TBaseItem*>& items) {
  std::string s;
  for (std::size_t k = 0; k < items.size(); ++k)
    s += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + std::to_string(items[k]->Id());
  return s;
}

}  // namespace

void TFileNumbers::Note(TBaseItem* item, const std::string& header) {
  const int n = HeaderNumber(header);
  if (item != nullptr && n > 0) items_.emplace_back(item, n);
}

void TFileNumbers::Follow() {
  // Only items still in the list (nothing else frees one while a file is read, but a
  // pointer is never followed on trust).
  std::set<const TBaseItem*> present;
  if (ItemList != nullptr)
    for (const auto& item : ItemList->Items()) present.insert(item.get());
  std::erase_if(items_, [&](const auto& noted) { return present.count(noted.first) == 0; });
  std::map<int, std::vector<TBaseItem*>> byFileNumber;
  std::map<int, std::vector<TBaseItem*>> byUniqueId;
  for (const auto& [item, n] : items_) {
    byFileNumber[n].push_back(item);
    byUniqueId[item->UniqueId()].push_back(item);
  }
  // Only a number held by one item moves: a file numbering its items 1, 2, 4, read as 1, 2, 3,
  // gives the single move 4 to 3.
  TRenumbering moved;
  for (const auto& [n, items] : byFileNumber)
    if (items.size() == 1 && items.front()->Id() != n) moved.emplace_back(n, items.front()->Id());

  std::string repeats;
  for (const auto& [n, items] : byFileNumber)
    if (items.size() > 1)
      repeats += "\nItems " + NumberList(items) + " are each item " + std::to_string(n) + " of the file";
  for (const auto& [id, items] : byUniqueId)
    if (items.size() > 1)
      repeats += "\nItems " + NumberList(items) + " have the same unique id " + std::to_string(id);

  if (!moved.empty()) {
    for (const auto& [item, n] : items_) {
      (void)n;
      item->EachReferenceText([&](std::string& text) { text = RenumberReferences(text, moved); });
      item->Link = RenumberedId(moved, item->Link);
    }
  }
  items_.clear();
  if (repeats.empty()) return;
  // substr(1) drops the newline that leads the first repeat.
  WarningBox("Repeated items in the project file",
             "The file holds an item more than once: please check the items below and every item that brings "
             "forward a load from them. Loads brought forward from items after them are taken from the items the "
             "file numbered so.",
             repeats.substr(1));
}
