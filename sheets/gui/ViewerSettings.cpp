/*
 * Registers a settings client that moves the sheet windows' colour table and the two percentages
 * for line spacing and blank lines between the viewer globals and AppSettings. Collect copies the
 * globals into the settings, and Apply copies them back. Only as many colours as the shorter array
 * holds are copied, so neither array is overrun.
 */
#include "sheets/gui/ViewerSettings.h"

#include <algorithm>

#include "sheets/ViewerGlobals.h"
#include "shell/settings/SettingsClients.h"
#include "shell/settings/SettingsVars.h"

void RegisterViewerSettingsClient() {
  TSettingsClient client;
  client.name = "Sheet windows";
  client.Collect = [] {
    const std::size_t n = std::min(AppSettings.WindowColours.size(), WindowColours.size());
    for (std::size_t i = 0; i < n; ++i) AppSettings.WindowColours[i] = WindowColours[i];
    AppSettings.SheetLineSpacePC = SheetLineSpacePC;
    AppSettings.SheetBlankLinePC = SheetBlankLinePC;
  };
  client.Apply = [] {
    const std::size_t n = std::min(AppSettings.WindowColours.size(), WindowColours.size());
    for (std::size_t i = 0; i < n; ++i) WindowColours[i] = AppSettings.WindowColours[i];
    SheetLineSpacePC = AppSettings.SheetLineSpacePC;
    SheetBlankLinePC = AppSettings.SheetBlankLinePC;
  };
  RegisterSettingsClient(std::move(client));
}
