#pragma once
// The small dialogs of starting and closing: the disclaimer (about box with Accept and
// Quit, shell/gui/AboutBox.cpp) declared here; the initials, the start dialog, the new-project hint and the "Exit?" prompt
// in their own files, included for the start-up's callers.
#include <string>

#include "shell/gui/ExitPrompt.h"
#include "shell/gui/InitialsDlg.h"
#include "shell/gui/StartTaskDialog.h"

class QWidget;

// The about box; with closeOnly just a Close button. 1 for Accept or Close, 2 for Quit.
int ShowAboutBox(QWidget* parent, bool closeOnly);
