#pragma once
// Whether a project is being read through the line queue. Automatic saves and writes made
// on a project's behalf wait while it is: what is open is then only part of the file.
#include <string>

// Set by the dispatcher from a project's version line until the project is read whole (its
// end line, or the queue running dry inside it); cleared when the queue is made or freed.
bool ProjectBeingRead();
void SetProjectBeingRead(bool reading);
// Whether an item's lines are being read, a project's or items' read from any file or pasted:
// an item's calculation line then only marks it, and the item is worked out once the lines
// have ended. Only the project mark tells a project read from a paste.
bool LinesBeingRead();
void SetItemLinesBeingRead(bool reading);
// Marks an item's lines as being read while it lives (one line given to an item read from a
// file without a version line, pasted, or made again from its lines).
class TItemLinesRead {
 public:
  TItemLinesRead() { SetItemLinesBeingRead(true); }
  ~TItemLinesRead() { SetItemLinesBeingRead(false); }
  TItemLinesRead(const TItemLinesRead&) = delete;
  TItemLinesRead& operator=(const TItemLinesRead&) = delete;
};
// Whether lines of a project or of an item wait in the queue: any line but an internal
// command, and an internal command that reads a file in ("$*", "$$$*" ...).
bool QueueHoldsProjectLines();
