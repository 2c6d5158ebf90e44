#pragma once
// The program's list of shared state, in the order the main window creates it: the item
// list (with the steel catalogue heads and the timber list), the settings defaults, the
// line queue, the item clipboard, the sheet-window globals, the version texts and the
// default design data. Later subsystems add their pairs (chart options, heading cells,
// standard notes, default column and post data) to the same list as they come.
void RegisterStartupSharedState();

// Installs the item list's services of the steel and timber subsystems where nobody has
// installed them yet.
void InstallDesignHooks();
