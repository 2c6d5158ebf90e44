#pragma once
// Letting the Qt event loop run while a test waits.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace txtest {

// Spins the event loop for ms milliseconds.
inline void Spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Spins the event loop until done() holds or capMs milliseconds have gone; whether it holds.
// The cap only keeps a broken test from hanging: a test waits for what it expects, so a slow
// or loaded machine makes it slower, never wrong.
template <class Done>
bool SpinUntil(Done done, int capMs = 60000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < capMs) Spin(10);
  return done();
}

// Spins the event loop until w is hidden or ms milliseconds have gone; whether it is hidden.
inline bool WaitUntilHidden(QWidget& w, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (w.isVisible() && clock.elapsed() < ms) Spin(20);
  return !w.isVisible();
}

}  // namespace txtest
