/*
 * Finds the TViewer an MDI child holds, or nullptr otherwise.
 */
#include "shell/gui/ViewerOfWindow.h"

#include <QMdiSubWindow>

#include "sheets/gui/Viewer.h"

TViewer* ViewerOf(QMdiSubWindow* sub) { return sub != nullptr ? qobject_cast<TViewer*>(sub->widget()) : nullptr; }
