#pragma once
// Gives a sheet window the menu and popup lines of its kind of window (beam/item/BeamMenus.h).
// The view host calls it whenever it shows a window for an item: a beam's loads sheet
// (close option woLoads), a steel or timber analysis (woStlA, woTimA), or the design sheet
// of a steel or timber beam, a steel column or a timber post (woStlBm, woTimBm, woStanch,
// woPost).
#include "core/model/Enums.h"

class TViewer;

// True when the close option is one of the windows with lines of their own and the lines
// were given; showDetails: a design sheet shows its detailed lines.
bool ApplyBeamViewerMenus(TViewer& viewer, TWinOps closeOp, TItemTypes kind, bool showDetails = false);
