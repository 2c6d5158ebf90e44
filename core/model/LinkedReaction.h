#pragma once
// The brought-forward reference of a load value: "#" + item number + "R" + reaction number
// (1 or 2), then "D" (dead part) or "L" (live part) in a dead + live project. The reaction
// is asked of the main window. An invalid reference is marked with "?" in front and is 0.
#include <string>

float LinkedReaction(std::string& xp);

// The item number a reference names ("#12R1D" names 12): the text between "#" and the first
// "R" read as a whole number; -1 when it is none (or the text is no reference).
int ReferencedItemNo(const std::string& xp);

// An item brings forward only from an earlier item: a reference naming the item itself or a
// later one is refused by every item kind. Empty when item ownerId may take xp, else what the
// user is told ("Item 7 cannot bring forward a load from itself"). ownerId 0 (the default
// data of a new member) takes any item.
std::string ReferenceOrderFault(const std::string& xp, int ownerId);
