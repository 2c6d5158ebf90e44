#pragma once
// Commands over the project's items that the user may cancel while their work runs (an
// editor's Apply, a design shown or a section checked from the item's sheet, the project
// manager's moves). Before the work, the items it may change are kept as the lines they
// would be saved with (TItemsKeptForCancel), with the project's mark of changes not saved.
// When the work stops on the user's Cancel, the kept items are made again from their lines
// as Refresh's Cancel makes them (their sheet windows shown again), the project gets its mark
// back, the project manager is filled again and a notice says what is as it was.
#include <functional>
#include <string>

#include "core/items/ItemsKeptForCancel.h"

// What such a command keeps: the items (Kept(), filled by the work before it changes
// anything) and, on making, the project's mark of changes not saved.
class TPutBackOnCancel {
 public:
  TPutBackOnCancel();
  TItemsKeptForCancel& Kept() { return kept_; }
  // The work was cancelled, with the items in their places and under their numbers again:
  // the items kept made again, the project's mark as it was, the project manager filled
  // again with the window in front before in front again, and a notice of line1 and line2.
  void PutBack(const std::string& line1,
               const std::string& line2 = "Every item keeps its place, its number and its results");

 private:
  void ActivateAsBefore() const;

  TItemsKeptForCancel kept_;
  bool notSaved_ = false;
  // The window in front on making: its tag, and for an item's window the item's place and
  // the tag's offset from the item's window number.
  int activeTag_ = 0;
  int activeIndex_ = -1;
  int activeOffset_ = 0;
};

// Runs work over item id of the open project, the item and every later item that uses it
// kept (TItemsKeptForCancel::KeepUsersOf) and the work run inside a TCancelTaken
// (core/Progress.h); false when the work stopped on TCancelledByUser and the items were put
// back, with the notice "<what> cancelled: item N is as it was".
//
// Inside another such command (or any TCancelTaken) the work is part of that command's: it
// runs as it is and a Cancel is left to the command around it.
bool RunPuttingBackOnCancel(int id, const std::string& what, const std::function<void()>& work);
