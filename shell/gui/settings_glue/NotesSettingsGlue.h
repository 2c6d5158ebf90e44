#pragma once
// The standard-notes library and its editors as the settings and the start-up see them.

// Registers the settings client that keeps the editors' places, "Apply closes" and the
// script folder in step with the settings.
void RegisterNotesSettingsGlue();
void UnregisterNotesSettingsGlue();

// Installs the library's loading and saving as the start-up's notes hooks.
void InstallStdNotesLibrary();
