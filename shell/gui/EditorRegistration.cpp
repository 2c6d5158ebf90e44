#include "shell/gui/EditorRegistration.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

void RegisterEditor(TEditorKind kind, QWidget* dlg) {
  if (dlg == nullptr) return;
  const auto handle = reinterpret_cast<TViewHandle>(dlg);
  if (EditorRegistry().Find(kind) == handle) return;
  QPointer<QWidget> guard(dlg);
  EditorRegistry().Add(kind, handle, [guard, kind] {
    if (!guard) return;
    guard->close();
    // Still on the screen: the user kept it open, so it stays an open editor.
    if (guard && guard->isVisible()) RegisterEditor(kind, guard.data());
  });
  QObject::connect(dlg, &QObject::destroyed, [handle] { EditorRegistry().Remove(handle); });
}
