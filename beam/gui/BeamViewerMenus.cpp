#include "beam/gui/BeamViewerMenus.h"

#include "beam/item/BeamMenus.h"
#include "sheets/gui/Viewer.h"

bool ApplyBeamViewerMenus(TViewer& viewer, TWinOps closeOp, TItemTypes kind) {
  std::vector<TBeamMenuLine> menu, popup;
  if (closeOp == woLoads) {
    viewer.SetMenuName("&Loads");
    menu = BeamLoadsMenuLines(kind);
    popup = BeamLoadsPopupLines(kind);
  } else if (closeOp == woStlA || closeOp == woTimA) {
    viewer.SetMenuName("&Analysis");
    menu = BeamAnalysisMenuLines(kind);
    popup = BeamAnalysisPopupLines(kind);
  } else {
    return false;
  }
  // The fixed items first (anything added before goes); the beam's lines after them.
  viewer.RebuildMenu();
  for (const TBeamMenuLine& l : menu) viewer.AddMenuLine(l.Caption, l.Shortcut, "", 0, l.Command, l.Image);
  for (const TBeamMenuLine& l : popup) viewer.AddPopupLine(l.Caption, l.Command, l.Image);
  return true;
}
