#pragma once
// An item's project-manager line as the files hold it.
#include <string>

class TBaseItem;

// The project-manager line of the item for the project file's item list and the QA file's
// descriptions: its numbers with a decimal point whatever the desktop writes (on a desktop
// that writes a decimal comma, a comma between two digits is taken for a decimal one).
std::string FileMgrLine(const TBaseItem& item);
