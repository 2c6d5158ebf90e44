#include "shell/TimerJobs.h"

#include <algorithm>

#include "core/Progress.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "shell/ProjectNames.h"
#include "shell/ShellFlags.h"
#include "shell/ShellHost.h"

std::string TileHint(const TTileState& state, int itemCount, int tileCount, std::int64_t now) {
  if (itemCount <= 0) return TileAllHint;
  tileCount = std::clamp(tileCount, 1, 50);
  const bool recent = state.ItemsLastTiledTime != 0 && now - state.ItemsLastTiledTime >= 0 &&
                      now - state.ItemsLastTiledTime <= TilePageWindow;
  int start = recent ? state.FirstItemTile + tileCount : 0;
  if (start >= itemCount) start = 0;
  const int end = std::min(start + tileCount, itemCount);
  return "Tile windows for items " + std::to_string(start + 1) + "-" + std::to_string(end);
}

bool AutoSaveDue(const TAutoSaveCheck& c) {
  if (c.AutoSaveMinutes <= 0 || !c.Unsaved || !c.HasFileName) return false;
  if (!c.SheetWindowActive || c.EditorOpen || c.Closing) return false;
  return c.Now - c.LastSaved > static_cast<std::int64_t>(c.AutoSaveMinutes) * 60 * 100;
}

namespace {
bool g_autoSaveHeld = false;
}  // namespace

bool AutoSaveHeld() { return g_autoSaveHeld; }
void SetAutoSaveHeld(bool held) { g_autoSaveHeld = held; }

bool RunAutoSave(IShellHost& host, bool inQueuedLine) {
  if (!host.PrjNotSaved()) return false;
  // A box of the save over a dialog the user is answering would stand in its way.
  if (host.ModalDialogShown() || !AutoSaveMayRunNow(host.PrjFileName(), inQueuedLine)) return false;
  const bool saved = host.FileSave();
  if (!saved) SetAutoSaveHeld(true);
  return saved;
}

bool AutoSaveMayRunNow(const std::string& prjFileName, bool inQueuedLine) {
  if (AutoSaveHeld()) return false;
  // A half-read project written over its file would lose the rest of it for good.
  if (ProjectBeingRead() || QueueHoldsProjectLines()) return false;
  if (!inQueuedLine && Busy()) return false;
  // Long work lets timers fire between its steps: a save then would write what is half made.
  if (LongWorkRunning()) return false;
  // Nothing replaces, on its own, a file the user was never asked about.
  return !SaveReplacesAnotherFile(prjFileName);
}
