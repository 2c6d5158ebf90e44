#pragma once
// A command over one item that the user may cancel while its work runs (an editor's Apply,
// a design shown or a section checked from the item's sheet). Before the work, the item and
// every later item that uses it are kept as the lines they would be saved with
// (TItemsKeptForCancel::KeepUsersOf), with the project's mark of changes not saved. The work
// runs inside a TCancelTaken (core/Progress.h); when it stops on TCancelledByUser, the kept
// items are made again from their lines as Refresh's Cancel makes them (their sheet windows
// shown again), the project gets its mark back, the project manager is filled again and a
// notice says "<what> cancelled: item N is as it was".
//
// Inside another such command (or any TCancelTaken) the work is part of that command's: it
// runs as it is and a Cancel is left to the command around it.
#include <functional>
#include <string>

// Runs work over item id of the open project; false when the user cancelled it and the
// items were put back.
bool RunPuttingBackOnCancel(int id, const std::string& what, const std::function<void()>& work);
