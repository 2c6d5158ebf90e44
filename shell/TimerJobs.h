#pragma once
// The jobs of the main window's half-second timer that need no window: the Tile All
// button's page hint and whether the project is due for an automatic save. Times are
// hundredths of a second of a monotonic clock, so a run over midnight or a change of the
// system clock neither wraps nor stops them.
#include <cstdint>
#include <string>

#include "shell/TileLayout.h"

// The Tile All button's hint before any page has been tiled or when there are no items.
inline constexpr const char* TileAllHint = "Tile all item windows";

// The hint of the Tile All button: the items the next Tile All would show ("Tile windows
// for items 5-8"); with no items the button's own hint.
std::string TileHint(const TTileState& state, int itemCount, int tileCount, std::int64_t now);

struct TAutoSaveCheck {
  int AutoSaveMinutes = 0;        // 0: no automatic saving
  std::int64_t LastSaved = 0;     // when the project was last saved or read
  std::int64_t Now = 0;
  bool Unsaved = false;
  bool HasFileName = false;
  bool SheetWindowActive = false;
  bool EditorOpen = false;
  bool Closing = false;
};

// True when the timer should queue the save command: automatic saving is on, the project
// is unsaved, has a file, was saved more than AutoSaveMinutes ago, a sheet window is active,
// no editor is open and the window is not closing.
bool AutoSaveDue(const TAutoSaveCheck& c);

// Whether an automatic save (the timer's "$s", leaving the program, closing with auto-save
// on) may write the project now: automatic saving is not held after a failure, no project
// is being read, no project or item lines wait in the queue, the main window is not busy,
// and saving under prjFileName would not replace a file that is not the project's own.
// inQueuedLine: the caller is the queued "$s" line, whose own dispatch holds Busy.
bool AutoSaveMayRunNow(const std::string& prjFileName, bool inQueuedLine);

// Set when an automatic save did not save (its own box told the user why): no automatic
// save is tried again until a save succeeds (the last-saved time moves), so the warning
// comes once and never stands in the way of Save As or of leaving the program.
bool AutoSaveHeld();
void SetAutoSaveHeld(bool held);

class IShellHost;
// The automatic save of a project with changes, when it may run now
// (AutoSaveMayRunNow) and no modal dialog is up; a save that does not save holds automatic
// saving. True when the project was written.
bool RunAutoSave(IShellHost& host, bool inQueuedLine);
