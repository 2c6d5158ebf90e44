#pragma once
// Drives the line pump from the Qt event loop: a single-shot zero timer is armed when the
// loop is about to wait (and so after anything queued a line), when Busy clears and after
// each line while lines remain; never while Busy is set or a pump runs. Each timer event
// takes one line, so windows repaint and posted messages are delivered between lines.
#include <QObject>
#include <QTimer>
#include <functional>

class TLinePump;

class IdlePump : public QObject {
  Q_OBJECT
 public:
  // afterPass runs after each pass (the main window refits its toolbar there).
  IdlePump(TLinePump& pump, std::function<void()> afterPass, QObject* parent = nullptr);
  ~IdlePump() override;

  // Arms the timer when a pass would take a line.
  void Arm();
  // Whether the timer is armed (for tests).
  bool Armed() const { return timer_.isActive(); }

 private:
  void RunPass();

  TLinePump& pump_;
  std::function<void()> afterPass_;
  QTimer timer_;
};
