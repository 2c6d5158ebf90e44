#pragma once
// Installs the desktop's document opener and printer list behind ShellOpen,
// PrinterInstalled and DefaultPrinterName.
void InstallQtShellServices();
