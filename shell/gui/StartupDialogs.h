#pragma once
// The small dialogs of starting and closing: the disclaimer (about box with Accept and
// Quit), the initials, the start dialog and the "Exit?" prompt. These are plain stand-ins
// until their own windows are built; each keeps the interface the start-up uses.
#include <string>

class QWidget;

// The about box; with closeOnly just a Close button. 1 for Accept or Close, 2 for Quit.
int ShowAboutBox(QWidget* parent, bool closeOnly);
// The initials dialog: the entered initials (at most 4 characters, "?" removed) and the
// user status 0..2. False when cancelled (nothing changes).
bool EditInitials(QWidget* parent, std::string& initials, int& status);
// "Start here": open a saved project, start a new one, reload reloadName (when given) or
// close. The choice is posted to the main window.
void ShowStartDialog(QWidget* parent, const std::string& reloadName, bool& showAgain);
// "Exit?" with Yes, No and "Don't ask me again": the modal result (6 Yes, 7 No); on Yes
// askFlag := not "Don't ask me again".
int AskExit(QWidget* parent, const std::string& caption, bool& askFlag);
