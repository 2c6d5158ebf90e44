#pragma once
// Joins the settings (shell/settings) to the parts of the program that keep their own copies
// of settings values: the steel design's choices, the standard timber sizes, the sheet
// window colours and spacing, the shared dialog font and the installed printers.
//
// Call RegisterSettingsGlue once at start-up, before the settings are first read.
void RegisterSettingsGlue();
void UnregisterSettingsGlue();

// Loads the print-support plugins' libraries (the printer server's client and what it needs)
// on a thread of their own, so that mapping them runs beside the font set-up of the start.
// Nothing is started there: the plugin is made, and the printers asked for, on the window's
// thread when the settings are read, where the print system keeps its per-thread state (its
// password prompt among it). Call Start once the application exists and Finish before
// anything touches the print system.
void StartLoadingPrintPlugins();
void FinishLoadingPrintPlugins();
