#pragma once
// An item of the project that a window works on while it stays open, found again by
// identity: the same object, still in the item list, with the same unique id. Item numbers
// change when items are deleted or moved, so a number alone could name another item later.
class TBaseItem;

class THeldItem {
 public:
  // The item numbered ItemNo now; holds nothing when there is none.
  explicit THeldItem(int ItemNo);
  // The item, or null once it has left the project.
  TBaseItem* Get() const;

 private:
  const TBaseItem* fItem = nullptr;
  int fUniqueId = 0;
};
