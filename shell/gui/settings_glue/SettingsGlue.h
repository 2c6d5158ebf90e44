#pragma once
// Joins the settings (shell/settings) to the parts of the program that keep their own copies
// of settings values: the steel design's choices, the standard timber sizes, the sheet
// window colours and spacing, the shared dialog font and the installed printers.
//
// Call RegisterSettingsGlue once at start-up, before the settings are first read.
void RegisterSettingsGlue();
void UnregisterSettingsGlue();
