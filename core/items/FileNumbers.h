#pragma once
// The numbers a project file gave its items in their headers ("Item 3=..."), against the
// numbers the items took as they were read (1, 2, 3 ... in the order of the file). The
// brought-forward references in the file were written by the file's numbers: where a
// damaged file repeats or leaves out an item section, the two differ, and a reference
// would silently take another item's reaction. Once the file is read, every reference
// follows its item to the number it took, and a repeated item is reported.
#include <string>
#include <utility>
#include <vector>

class TBaseItem;

class TFileNumbers {
 public:
  // A project file begins: nothing noted.
  void Clear() { items_.clear(); }
  // The item made by header line ("Item 3=T ..."); a header without a number is not noted.
  void Note(TBaseItem* item, const std::string& header);
  // The file has been read: references written by the file's numbers are rewritten to the
  // numbers the items took (all at once), and items that share a header number or a
  // unique id are reported. A number the file gave to more than one item is left as it is:
  // the report names the items, so that the user checks what refers to them.
  void Follow();

 private:
  std::vector<std::pair<TBaseItem*, int>> items_;  // (item, number in its header)
};
