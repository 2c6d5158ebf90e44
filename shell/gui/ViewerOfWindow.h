#pragma once
// The sheet window an MDI child shows.
class QMdiSubWindow;
class TViewer;

// The sheet window inside sub; nullptr for no window or a window of another kind.
TViewer* ViewerOf(QMdiSubWindow* sub);
