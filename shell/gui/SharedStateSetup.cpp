#include "shell/gui/SharedStateSetup.h"

#include "core/items/ItemClipboard.h"
#include "core/items/ItemList.h"
#include "core/items/ItemListHooks.h"
#include "core/model/DesignData.h"
#include "core/queue/LineQueue.h"
#include "sheets/ViewerGlobals.h"
#include "shell/SharedStateHooks.h"
#include "shell/settings/ConfigReadSave.h"
#include "steel/SteelCatalogue.h"
#include "timber/TimberList.h"

void InstallDesignHooks() {
  auto& hooks = ItemListHooks();
  if (!hooks.ClearSectionLists) hooks.ClearSectionLists = ClearSectionLists;
  if (!hooks.FreeSectionLists) hooks.FreeSectionLists = FreeSectionLists;
  if (!hooks.CreateTimberList) hooks.CreateTimberList = CreateTimberList;
  if (!hooks.FreeTimberList) hooks.FreeTimberList = FreeTimberList;
  if (!hooks.ListTimberGrades) hooks.ListTimberGrades = ListTimberGrades;
}

void RegisterStartupSharedState() {
  // The item list is freed when the window closes, before the rest.
  AddSharedStateHook({"ItemList", CreateItemList, {}});
  AddSharedStateHook({"Config", InitConfig, {}});
  AddSharedStateHook({"Queue", CreateQueue, FreeQueue});
  AddSharedStateHook({"ItemClipboard", CreateItemClipboard, FreeItemClipboard});
  AddSharedStateHook({"ViewerGlobals", InitViewerGlobals, {}});
  AddSharedStateHook({"VersionInfo", SetVersionInfo, {}});
  AddSharedStateHook({"DefaultData", CreateDefaultData, FreeDefaultData});
}
