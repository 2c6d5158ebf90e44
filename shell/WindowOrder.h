#pragma once
// The order in which Next and Previous walk the MDI children: by window number (the
// absolute value of each child's tag), so that an item's windows follow the item's place.
#include <vector>

namespace txp {
class MessageDispatcher;
}

// The position in tags (the children's tags in MDI-child order) of the child to activate
// after the child tagged current: the next (forward) or previous one in window-number
// order; a number no child has counts as standing before the first. -1 when there are no
// children.
int NextWindowPosition(const std::vector<int>& tags, int current, bool forward);

// Installs wmNextWindow and wmActiveWindowTag.
void InstallWindowOrderMessages(txp::MessageDispatcher& main);
