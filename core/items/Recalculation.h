#pragma once
// The one step by which an item is worked out again, on every path that recalculates (an
// editor's Apply and the items that bring its results forward, a sheet redisplayed, a
// beam's loads changed, a beam's steel or timber design run): an error the calculation
// raises becomes the failure of the item it was raised in (its sheet says why, the project
// manager marks it "!!!") and a box names that item; the work then goes on. No calculation
// error reaches the event loop.
#include <functional>
#include <string>

class TBaseItem;

// Records the error what as the failure of item and says so in a warning box headed
// "Item n: calculation error" with the item's project-manager line.
void RecordCalculationError(TBaseItem& item, const std::string& what);

// Runs step, the calculation of item; an error it raises is recorded on item as above.
// True when step ran through. The user's Cancel (TCancelledByUser) passes through.
bool WorkOut(TBaseItem& item, const std::function<void()>& step);
