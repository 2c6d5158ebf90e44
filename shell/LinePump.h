#pragma once
// The idle-time consumer of the line queue: while the queue has lines and Busy is clear,
// it takes one line and hands it to the dispatcher. The shell calls Pump from its event
// loop; tests call it directly. A pump started while another is running (a modal dialog
// or a "process pending messages" inside a line) does nothing, so lines never nest.
#include <functional>

class TLinePump {
 public:
  using TProcessLine = std::function<void()>;
  explicit TLinePump(TProcessLine processQueuedLine);

  // Takes lines while there are any, Busy is clear and fewer than maxLines were taken;
  // returns the number taken. An exception from the dispatcher clears the running mark
  // and goes on to the caller.
  int Pump(int maxLines);
  // Whether a pump now would take a line: lines waiting, Busy clear, no pump running.
  bool Ready() const;
  bool Running() const { return running_; }

 private:
  TProcessLine process_;
  bool running_ = false;
};
