#pragma once
// The open item editors, by kind, in the order they were opened. An editor registers
// itself when it is made and withdraws when it goes; the main window finds the last editor
// of a kind (wmFindBeamEditor ...), closes it (wmCloseBeamEditor ...), and asks whether any
// editor is open before it changes the item list.
#include <functional>
#include <vector>

#include "core/ViewHost.h"

enum class TEditorKind { BeamEditor, PostEditor, ColumnEditor, SteelCheck, TextEditor };

class TEditorRegistry {
 public:
  // Registers an open editor; close releases it (it withdraws itself as it goes, or is
  // withdrawn here after close returns).
  void Add(TEditorKind kind, TViewHandle editor, std::function<void()> close);
  void Remove(TViewHandle editor);
  // The editor of the kind opened last, or 0.
  TViewHandle Find(TEditorKind kind) const;
  // Closes the editor of the kind opened last and forgets it; nothing when there is none.
  void Close(TEditorKind kind);
  // Any editor open; the one opened last (0 when none).
  bool AnyOpen() const { return !editors_.empty(); }
  TViewHandle Last() const { return editors_.empty() ? 0 : editors_.back().Handle; }
  void Clear() { editors_.clear(); }

 private:
  struct TEntry {
    TEditorKind Kind;
    TViewHandle Handle;
    std::function<void()> CloseFn;
  };
  std::vector<TEntry> editors_;
};

// The registry of the program's editors.
TEditorRegistry& EditorRegistry();
