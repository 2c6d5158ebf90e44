#pragma once
// The main window's close query: auto-save, history, OLE objects, the "Exit?" prompt, the
// settings save and the question whether to save the project. Plain C++ over the shell
// host and the user messages, so that every road can be run with scripted answers.
#include <functional>

class IShellHost;

// What else is settled before the save question, after the editors: the standard-notes
// library's unsaved change (false: the program stays open). Set by the main window.
void SetCloseQueryLibraryCheck(std::function<bool()> check);

// Whether the main window may close now. Sets ShuttingDown to the answer; when the window
// may close, the timer is stopped and the notices are closed. The editors are closed first,
// before the save question, so that what they apply at closing is asked about with the rest.
bool MainCloseQuery(IShellHost& host);

// The texts of the save question asked when the project has unsaved changes.
inline constexpr const char* SaveChangesHeading = "Do you want to save your changes?";
inline constexpr const char* SaveChangesText =
    "You have made changes to your project since it was last saved. They will be lost unless saved now. SAVE?";
