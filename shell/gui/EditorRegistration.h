#pragma once
// Registering an open editor window in the program's editor registry, so that the main
// window's find and close messages of its kind (wmFindBeamEditor, wmCloseSteelCheck ...)
// and the closing of every editor before the item list changes reach it.
#include "shell/EditorRegistry.h"

class QWidget;

// Registers dlg as the open editor of the kind (nothing for nullptr or when it is already
// the kind's last editor). It withdraws when it is destroyed; closing it through the
// registry closes the window, and a close the user refuses (Cancel on "Text has changed")
// leaves it registered, since it is still open.
void RegisterEditor(TEditorKind kind, QWidget* dlg);
