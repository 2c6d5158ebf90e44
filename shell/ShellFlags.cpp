/*
 * Keeps the shell's flags as plain globals. Busy stays private so that SetBusy can tell one
 * listener when it goes from set to clear. TBusyScope and ResetShellFlags work on that same flag.
 */
#include "shell/ShellFlags.h"

#include "shell/ProjectNames.h"
#include "shell/TimerJobs.h"

#include <utility>

namespace {
bool busy = false;
std::function<void()>& BusyClearedListener() {
  static std::function<void()> listener;
  return listener;
}
}  // namespace

bool ShuttingDown = false;
bool StartAbandoned = false;
bool FirstActivationDone = false;
bool DisclaimerAccepted = false;
bool RefitToolbarCaptions = false;
bool ChangingTheme = false;

bool Busy() { return busy; }

void SetBusy(bool value) {
  // Only a set-to-clear change notifies; clearing a flag that is already clear calls nothing.
  const bool cleared = busy && !value;
  busy = value;
  if (cleared && BusyClearedListener()) BusyClearedListener()();
}

void SetBusyClearedListener(std::function<void()> listener) { BusyClearedListener() = std::move(listener); }

TBusyScope::TBusyScope() : wasBusy_(busy) { SetBusy(true); }

TBusyScope::~TBusyScope() {
  if (!wasBusy_) SetBusy(false);
}

void ResetShellFlags() {
  // Writes busy directly, so a reset never runs the listener.
  busy = false;
  ShuttingDown = false;
  StartAbandoned = false;
  FirstActivationDone = false;
  DisclaimerAccepted = false;
  RefitToolbarCaptions = false;
  ChangingTheme = false;
  PrjFileOnDisk().clear();
  SetAutoSaveHeld(false);
}
