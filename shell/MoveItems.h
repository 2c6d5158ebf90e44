#pragma once
// Moving an item one place up or down the project list (the project manager's Move up and
// Move down). An item never moves above an item whose results it brings forward.
#include <cstdint>

namespace txp {
class MessageDispatcher;
}

// The items at index and index + 1 (down) or index - 1 and index (up) change places and
// every item is worked out again under its new number, with a Cancel that puts the pair
// back and every item as it was (core/items/PutBackOnCancel.h); 1 when moved, 0 when not
// (no such pair, the lower one uses the upper one's data, which the user is told, or the
// user cancelled).
std::intptr_t MoveItemDown(std::intptr_t index);
std::intptr_t MoveItemUp(std::intptr_t index);

void InstallMoveItemMessages(txp::MessageDispatcher& main);
