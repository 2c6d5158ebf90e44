#pragma once
// How a beam tells its open diagram windows that its loads changed, without knowing the
// windows: the windows' module installs the hook; with none installed nothing happens.
#include <functional>

using TDiagramRefreshHook = std::function<void(int winNo)>;
void SetDiagramRefreshHook(TDiagramRefreshHook hook);
// The diagrams of the item with window number winNo refill and repaint.
void NoteDiagramsChanged(int winNo);
