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
    // Told also when its own number stayed: the references in its edits may have moved.
    told.emplace_back(e.Send, RenumberedId(moved, item));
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
  TEntry kept{};
  for (const auto& e : editors_)
    if (e.Handle == editor) kept = e;
  // Forgotten first, so that an editor withdrawing itself while it closes finds nothing
  // left to remove, and a failing close leaves no dead entry behind.
  Remove(editor);
  if (kept.CloseFn) kept.CloseFn();
  // An editor the user kept open has registered again: it stays linked to its item, so that
  // it still follows a renumbering.
  for (auto& e : editors_)
    if (e.Handle == editor && !e.ItemOf) {
      e.ItemOf = kept.ItemOf;
      e.Send = kept.Send;
    }
}

TEditorRegistry& EditorRegistry() {
  static TEditorRegistry registry;
  return registry;
}
