#pragma once
// Gives a sheet window the menu and popup lines of a beam window (beam/item/BeamMenus.h).
// The view host calls it when it creates a window for a beam: the loads sheet (close
// option woLoads) or a steel or timber analysis (woStlA, woTimA).
#include "core/model/Enums.h"

class TViewer;

// True when the close option is one of a beam's windows and the lines were given.
bool ApplyBeamViewerMenus(TViewer& viewer, TWinOps closeOp, TItemTypes kind);
