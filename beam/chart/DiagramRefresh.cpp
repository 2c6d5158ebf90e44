/*
 * Keeps one refresh callback for the whole process; notifying without one installed does nothing.
 */
#include "beam/chart/DiagramRefresh.h"

namespace {
TDiagramRefreshHook& Hook() {
  static TDiagramRefreshHook hook;
  return hook;
}
}  // namespace

void SetDiagramRefreshHook(TDiagramRefreshHook hook) { Hook() = std::move(hook); }

void NoteDiagramsChanged(int winNo) {
  if (Hook()) Hook()(winNo);
}
