#pragma once
// Joins the settings (shell/settings) to the parts of the program that keep their own copies
// of settings values: the steel design's choices, the standard timber sizes, the sheet
// window colours and spacing, the shared dialog font and the installed printers.
//
// Call RegisterSettingsGlue once at start-up, before the settings are first read.
void RegisterSettingsGlue();
void UnregisterSettingsGlue();

// Starts asking the print system for the installed printers on a thread of its own, so that
// loading its libraries and the round trip to its server run beside the font set-up of the
// start. Call it once the application exists; FinishAskingForPrinters waits for the answer,
// which the first read of the settings then takes instead of asking again. Nothing else may
// touch the print system between the two calls.
void StartAskingForPrinters();
void FinishAskingForPrinters();
