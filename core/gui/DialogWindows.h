#pragma once
// Dialogs stay with the main window. Each top-level dialog is made transient for it as it is
// shown, so that the window manager keeps it above the main window and with it. A modal dialog
// that is minimised takes the main window down with it, and it comes back as soon as the
// main window is restored or the program made active again: the program never waits on a
// window the user cannot see while its main window takes no key.
class QWidget;

// Installs the rule once for the application, for mainWindow (the last one installed holds).
void KeepDialogsWithMainWindow(QWidget* mainWindow);
