/*
 * Gives the base operations their editor behaviour through EditorRegistry and keeps one installed
 * pointer, falling back to a static do-nothing instance.
 */
#include "shell/MainWindowOps.h"

#include "shell/EditorRegistry.h"

namespace {
IMainWindowOps headless;
IMainWindowOps* installed = nullptr;
}  // namespace

void IMainWindowOps::CloseEditors() {
  for (TEditorKind kind : {TEditorKind::BeamEditor, TEditorKind::PostEditor, TEditorKind::ColumnEditor,
                           TEditorKind::SteelCheck, TEditorKind::TextEditor})
    EditorRegistry().Close(kind);
}

bool IMainWindowOps::EditorsClosed() {
  // Closing can leave an editor open, for example one the user kept, so the result is checked
  // afterwards.
  CloseEditors();
  return !EditorOpen();
}

bool IMainWindowOps::EditorOpen() const { return EditorRegistry().AnyOpen(); }

TViewHandle IMainWindowOps::OpenEditorForm() const { return EditorRegistry().Last(); }

IMainWindowOps& MainWindowOps() { return installed != nullptr ? *installed : headless; }

void SetMainWindowOps(IMainWindowOps* ops) { installed = ops; }
