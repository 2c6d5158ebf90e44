/*
 * Pump calls the stored line handler once per queued line, up to maxLines, while nothing is busy
 * and non-blank lines remain; running_ blocks re-entry, and Ready reports whether a pass would
 * take a line.
 */
#include "shell/LinePump.h"

#include <utility>

#include "core/queue/LineQueue.h"
#include "shell/ShellFlags.h"

TLinePump::TLinePump(TProcessLine processQueuedLine) : process_(std::move(processQueuedLine)) {}

bool TLinePump::Ready() const { return !running_ && !Busy() && CmdQueue != nullptr && QueueSkipBlanks() > 0; }

int TLinePump::Pump(int maxLines) {
  if (running_ || !process_) return 0;
  // Clears running_ on every way out, even when process_ throws, so a later Pump is not refused.
  struct TRunning {
    bool& flag;
    explicit TRunning(bool& f) : flag(f) { flag = true; }
    ~TRunning() { flag = false; }
  } running(running_);
  int taken = 0;
  while (taken < maxLines && !Busy() && CmdQueue != nullptr && QueueSkipBlanks() > 0) {
    process_();
    ++taken;
  }
  return taken;
}
