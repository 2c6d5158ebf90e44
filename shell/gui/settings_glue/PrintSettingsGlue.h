#pragma once
// The page heading template and the page and printer settings take part in reading and
// saving the settings: the heading section hooks, and the printer section hooks (the printer
// fonts, the printed diagram options, the RTF values and "Chart print" with them).
void RegisterPrintSettingsGlue();
void UnregisterPrintSettingsGlue();
