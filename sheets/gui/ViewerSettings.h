#pragma once
// The sheet windows' part in the settings: window colours 1..14, "Line spacing" and
// "Blank line". Register once at start-up, before the settings are first read.
void RegisterViewerSettingsClient();
