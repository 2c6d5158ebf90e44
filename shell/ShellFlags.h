#pragma once
// The process-wide flags of the shell. Message handlers, the timer and the line pump test
// them: no line is taken from the queue while Busy is set, activation does nothing while
// ShuttingDown or StartAbandoned is set, and the frame does nothing while a theme changes.
#include <functional>

// Whether a line or a long command is running; the line pump waits while it is set.
bool Busy();
// Sets or clears Busy. Clearing it tells the busy-cleared listener (the shell arms its
// line pump there), so queued lines are taken as soon as the loop is idle again.
void SetBusy(bool value);
// The listener told each time Busy goes from set to clear (empty: none).
void SetBusyClearedListener(std::function<void()> listener);

// Sets Busy for the life of the scope and, unless Busy was already set when the scope
// began, clears it on every way out, exceptions included. Busy is one flag, not a count.
class TBusyScope {
 public:
  TBusyScope();
  ~TBusyScope();
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  bool wasBusy_;
};

// Set when the close query lets the window close, or when the start is abandoned.
extern bool ShuttingDown;
// Set when the disclaimer is declined or another copy is already running.
extern bool StartAbandoned;
// Set at the start of the once-only part of the first activation.
extern bool FirstActivationDone;
// The answer of the disclaimer box.
extern bool DisclaimerAccepted;
// Set when the toolbar captions must be fitted again at the next idle pass.
extern bool RefitToolbarCaptions;
// Set while a visual style is being applied.
extern bool ChangingTheme;

// Every flag back to its value at load (for tests).
void ResetShellFlags();
