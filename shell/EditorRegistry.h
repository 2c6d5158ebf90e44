#pragma once
// The open item editors, by kind, in the order they were opened. An editor registers
// itself when it is made and withdraws when it goes; the main window finds the last editor
// of a kind (wmFindBeamEditor ...), closes it (wmCloseBeamEditor ...), and asks whether any
// editor is open before it changes the item list.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ViewHost.h"
#include "core/items/ItemRenumbering.h"
#include "platform/channel/MessageIds.h"

enum class TEditorKind { BeamEditor, PostEditor, ColumnEditor, SteelCheck, TextEditor };

class TEditorRegistry {
 public:
  // Registers an open editor; close releases it (it withdraws itself as it goes, or is
  // withdrawn here after close returns).
  void Add(TEditorKind kind, TViewHandle editor, std::function<void()> close);
  void Remove(TViewHandle editor);
  // Lets the main window reach a registered editor about its item: itemOf answers the
  // number of the item it edits, send delivers one of its messages to it.
  using TEditorSend = std::function<void(TMessageId msg, std::intptr_t wParam, std::intptr_t lParam)>;
  void SetItemLink(TViewHandle editor, std::function<int()> itemOf, TEditorSend send);
  // After the item list was renumbered: every editor on an item is sent wmItemIdChanged with
  // its item's number now (lParam: the renumbering, a const TRenumbering*), so that it stays
  // on its own item and the brought-forward references in its unapplied edits follow.
  void FollowRenumbering(const TRenumbering& moved);
  // The editor of the kind opened last, or 0.
  TViewHandle Find(TEditorKind kind) const;
  // Closes the editor of the kind opened last and forgets it; nothing when there is none.
  void Close(TEditorKind kind);
  // Any editor open; the one opened last (0 when none).
  bool AnyOpen() const { return !editors_.empty(); }
  // Whether editor is registered.
  bool Holds(TViewHandle editor) const {
    for (const auto& e : editors_)
      if (e.Handle == editor) return true;
    return false;
  }
  TViewHandle Last() const { return editors_.empty() ? 0 : editors_.back().Handle; }
  void Clear() { editors_.clear(); }

 private:
  struct TEntry {
    TEditorKind Kind;
    TViewHandle Handle;
    std::function<void()> CloseFn;
    std::function<int()> ItemOf;
    TEditorSend Send;
  };
  std::vector<TEntry> editors_;
};

// The registry of the program's editors.
TEditorRegistry& EditorRegistry();
