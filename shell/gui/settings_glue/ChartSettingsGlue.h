#pragma once
// Joins the settings to the diagram options (screen and PDF sets), the diagram windows'
// places and the "InvertBMDiag" preference the diagrams draw with.
void RegisterChartSettingsGlue();
void UnregisterChartSettingsGlue();
