#pragma once
// The brought-forward reference of a load value: "#" + item number + "R" + reaction number
// (1 or 2), then "D" (dead part) or "L" (live part) in a dead + live project. The reaction
// is asked of the main window. An invalid reference is marked with "?" in front and is 0.
#include <string>

float LinkedReaction(std::string& xp);
