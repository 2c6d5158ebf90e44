#pragma once
// The program's list of shared state, in the order the main window creates it: the item
// list (with the steel catalogue heads and the timber list), the settings clients and the
// settings defaults, the line queue, the item clipboard, the sheet-window globals, the
// version texts, the default design data and the script engine. Later subsystems add their
// pairs (chart options, heading cells, standard notes, default column and post data) to the
// same list as they come.
#include <functional>

class QWidget;

void RegisterStartupSharedState();

// Installs the item list's services of the steel and timber subsystems where nobody has
// installed them yet.
void InstallDesignHooks();

// The model's services that must be in place before a project is read: the beam item kinds,
// the sheet markup, the Pascal script engine, the design hooks, the providers of the
// project writers (initials, field captions, print copies, chart printing, Advance option)
// and the folders of the steel data file. The program and the test driver both call it.
void InstallProgramModel();

// The services that need the main window: the expression correction dialog (over the
// window mainWindow gives; none in an unattended run, where nothing modal is shown and a
// bad expression is reported instead) and the print-project window (a sheet window tagged
// 17 in the main window's MDI area).
void InstallProgramWindows(std::function<QWidget*()> mainWindow, bool unattended);
