#pragma once
// Joins the settings to the column edit dialog's kept place and height and to the "Tabs use
// theme" preference its page tabs follow.
void RegisterColumnEditSettingsGlue();
