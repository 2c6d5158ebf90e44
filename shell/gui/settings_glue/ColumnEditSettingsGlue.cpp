/*
 * Keeps the column edit dialog's left, top and height in step with the settings' stanchion-edit
 * places through a "column edit" client. No width is carried, and the tab-theme flag flows only
 * from the settings to the dialog.
 */
#include "shell/gui/settings_glue/ColumnEditSettingsGlue.h"

#include "core/settings/SettingsClients.h"
#include "shell/settings/SettingsVars.h"
#include "steel/column/ColumnEditPlaces.h"

namespace {

void Collect() {
  const TColumnEditPlaces& c = ColumnEditPlaces();
  TWindowPlaces& p = AppSettings.Places;
  p.StanchionEditLeft = c.Left;
  p.StanchionEditTop = c.Top;
  p.StanchionEditHeight = c.Height;
}

void Apply() {
  TColumnEditPlaces& c = ColumnEditPlaces();
  const TWindowPlaces& p = AppSettings.Places;
  c.Left = p.StanchionEditLeft;
  c.Top = p.StanchionEditTop;
  c.Height = p.StanchionEditHeight;
  c.TabsUseTheme = AppSettings.TabsUseTheme;
}

}  // namespace

void RegisterColumnEditSettingsGlue() { RegisterSettingsClient({"column edit", Collect, Apply}); }
