#include "beam/gui/BeamViewerMenus.h"

#include "beam/item/BeamMenus.h"
#include "sheets/gui/Viewer.h"

bool ApplyBeamViewerMenus(TViewer& viewer, TWinOps closeOp, TItemTypes kind, bool showDetails) {
  TSheetMenus m;
  if (!SheetWindowMenus(closeOp, kind, showDetails, m)) return false;
  viewer.SetMenuName(m.MenuName);
  // The fixed items first (anything added before goes); the window's own lines after them.
  viewer.RebuildMenu();
  for (const TBeamMenuLine& l : m.Menu) viewer.AddMenuLine(l.Caption, l.Shortcut, "", 0, l.Command, l.Image);
  for (const TBeamMenuLine& l : m.Popup) viewer.AddPopupLine(l.Caption, l.Command, l.Image);
  return true;
}
