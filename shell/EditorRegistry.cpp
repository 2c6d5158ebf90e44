#include "shell/EditorRegistry.h"

#include <algorithm>

void TEditorRegistry::Add(TEditorKind kind, TViewHandle editor, std::function<void()> close) {
  if (editor == 0) return;
  Remove(editor);
  editors_.push_back(TEntry{kind, editor, std::move(close)});
}

void TEditorRegistry::Remove(TViewHandle editor) {
  editors_.erase(std::remove_if(editors_.begin(), editors_.end(), [&](const TEntry& e) { return e.Handle == editor; }),
                 editors_.end());
}

TViewHandle TEditorRegistry::Find(TEditorKind kind) const {
  for (auto it = editors_.rbegin(); it != editors_.rend(); ++it)
    if (it->Kind == kind) return it->Handle;
  return 0;
}

void TEditorRegistry::Close(TEditorKind kind) {
  const TViewHandle editor = Find(kind);
  if (editor == 0) return;
  std::function<void()> close;
  for (const auto& e : editors_)
    if (e.Handle == editor) close = e.CloseFn;
  // Forgotten first, so that an editor withdrawing itself while it closes finds nothing
  // left to remove, and a failing close leaves no dead entry behind.
  Remove(editor);
  if (close) close();
}

TEditorRegistry& EditorRegistry() {
  static TEditorRegistry registry;
  return registry;
}
