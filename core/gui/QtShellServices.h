#pragma once
// Installs the desktop's document opener and printer list behind ShellOpen,
// PrinterInstalled and DefaultPrinterName.
#include <functional>

class QUrl;

void InstallQtShellServices();

// Hands url to the desktop. The desktop is asked once for local files: when it has no
// opener for them, that is remembered and later files are refused at once (the callers
// then show the file in the program's own window), without asking again for each file.
bool OpenUrlOnDesktop(const QUrl& url);

// Replaces the desktop's opener (empty: Qt's); the memory of a missing opener is cleared.
void SetDesktopUrlOpener(std::function<bool(const QUrl&)> opener);
