#pragma once
// The main window's operations that its message handlers and its menu commands share, and
// what those handlers need to know about its windows. The Qt main window implements them
// (shell/gui/MdiMainWindowOps); tests implement them with a recording fake. Every
// operation has a default that does nothing or answers "none", so the program runs
// headless with nothing installed.
//
// Commands call the shared operations through MainWindowOps():
//   MainWindowOps().CloseEditors();      // before creating, removing, moving or re-reading items
//   MainWindowOps().UpdatePrjManager();  // after the item list changed
#include <cstdint>
#include <string>
#include <vector>

#include "core/ViewHost.h"
#include "core/model/Rect.h"
#include "core/sheettypes/SheetTypes.h"

class TBaseItem;

// The kinds of window an active MDI child can be.
enum class TChildKind { None, Sheet, HtmlPage, OlePage, LoadDiagram, BMSFDiagram, Other };

class IMainWindowOps {
 public:
  virtual ~IMainWindowOps() = default;

  // ---- Shared operations ----
  // Closes the beam, post and column editors, the steel-section check and the text editor,
  // in that order (the open editors registered in EditorRegistry()).
  virtual void CloseEditors();
  // CloseEditors before items are freed or the project is replaced: false when an editor
  // stayed open (the user kept its unapplied changes), and the command then stops, so that
  // no editor is left writing into an item that is gone.
  bool EditorsClosed();
  // Releases every sheet window after detaching it from its item (Busy is set meanwhile).
  virtual void ReleaseViewers() {}
  // Releases every MDI child whose |tag| = |winNo|, last child first; a sheet window in the
  // normal state that shows an item stores its bounds in the item first.
  virtual void CloseWindowsWithTag(int /*winNo*/) {}
  // Whether any item editor or the steel-section check is open.
  virtual bool EditorOpen() const;
  // The editor opened last, or 0.
  virtual TViewHandle OpenEditorForm() const;
  // The project manager window, or 0; UpdatePrjManager has it refill its list and select
  // the last item (nothing when there is none).
  virtual TViewHandle FindPrjManager() const { return 0; }
  virtual void UpdatePrjManager() {}
  // Posts a message to the project manager when it exists.
  virtual void PostToPrjManager(unsigned /*msg*/, std::intptr_t /*wParam*/ = 0) {}
  // What the active MDI child shows; vcUnknown when none or another kind of window.
  virtual TViewerContent ActiveContent() const { return vcUnknown; }
  // Links the text page on display to a beam (the link-text dialog).
  virtual void LinkTextPage() {}
  // The text page on display: turned from project text to user text page or back; a user
  // text page in the active window written to a new file, or given a new file to read.
  virtual void ConvertTextPage() {}
  virtual void SaveTextPageAs() {}
  virtual void ReloadTextPage() {}
  // Has every MDI child lay itself out again and every sheet window repaint.
  virtual void RefreshViewers() {}

  // ---- The main window's state ----
  // The item of the active MDI child, or nullptr.
  virtual TBaseItem* ItemOnDisplay() const { return nullptr; }
  // The rectangle item windows take in expand mode.
  virtual TRect ItemAreaRect() const { return TRect{}; }
  // Whether item windows fill the item area (the project manager's expand button).
  virtual bool ExpandMode() const { return false; }
  virtual void SetExpandMode(bool /*on*/) {}
  // Set while the Edit command runs; wmRedisplayItem is ignored meanwhile.
  virtual bool ChangingForm() const { return false; }
  virtual void SetPrjNotSaved(bool /*value*/) {}
  // Runs the active-form handling (menus and toolbar follow the active window).
  virtual void ActiveFormChanged() {}

  // ---- The active MDI child ----
  virtual TChildKind ActiveChildKind() const { return TChildKind::None; }
  virtual int ActiveChildTag() const { return 0; }
  virtual std::string ActiveChildCaption() const { return {}; }
  // The associated object of the active sheet window (an item, a design object), or nullptr.
  virtual TBaseItem* ActiveSheetObject() const { return nullptr; }
  // Marks the active sheet window as needing its lines again.
  virtual void MarkActiveSheetUpdated() {}
  // Restores the active child when minimised; gives it the focus.
  virtual void RestoreActiveChildIfMinimised() {}
  virtual void FocusActiveChild() {}
  // Sets a maximised active child to the normal state (true when it was maximised);
  // maximises the active child.
  virtual bool RestoreActiveChildFromMaximised() { return false; }
  virtual void MaximiseActiveChild() {}
  // The text copy of the active sheet window that shows no associated object (its lines
  // as stored, before they are put in display form).
  virtual std::string ActiveSheetSourceText() const { return {}; }
  // The tags of every MDI child, in MDI-child order; activating one by its position.
  virtual std::vector<int> ChildTags() const { return {}; }
  virtual void ActivateChild(int /*position*/) {}

  // ---- Desktop ----
  virtual void SetClipboardText(const std::string& /*text*/) {}
};

// The installed main window (a do-nothing one when none is installed). The caller of
// SetMainWindowOps keeps ownership; nullptr uninstalls.
IMainWindowOps& MainWindowOps();
void SetMainWindowOps(IMainWindowOps* ops);
