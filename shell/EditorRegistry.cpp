#include "shell/EditorRegistry.h"

#include <algorithm>

void TEditorRegistry::Add(TEditorKind kind, TViewHandle editor, std::function<void()> close) {
  if (editor == 0) return;
  Remove(editor);
  editors_.push_back(TEntry{kind, editor, std::move(close), {}, {}});
}

void TEditorRegistry::Remove(TViewHandle editor) {
  editors_.erase(std::remove_if(editors_.begin(), editors_.end(), [&](const TEntry& e) { return e.Handle == editor; }),
                 editors_.end());
}

void TEditorRegistry::SetItemLink(TViewHandle editor, std::function<int()> itemOf, TEditorSend send) {
  for (auto& e : editors_)
    if (e.Handle == editor) {
      e.ItemOf = std::move(itemOf);
      e.Send = std::move(send);
    }
}

void TEditorRegistry::FollowRenumbering(const TRenumbering& moved) {
  // Every editor's new number is worked out before any is told, and each is told through a
  // copy of its link: an editor may close or withdraw while it takes its number.
  std::vector<std::pair<TEditorSend, int>> told;
  for (const auto& e : editors_) {
    if (!e.ItemOf || !e.Send) continue;
    const int item = e.ItemOf();
    if (item <= 0) continue;
    const int now = RenumberedId(moved, item);
    if (now != item) told.emplace_back(e.Send, now);
  }
  for (auto& [send, now] : told) send(wmItemIdChanged, now, reinterpret_cast<std::intptr_t>(&moved));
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
