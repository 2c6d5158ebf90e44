#pragma once
// What the splash screen does at each tick of its 10 ms timer: from the third tick on a
// splash on screen turns its large "*" into the "7" (and its timer stops); a splash that was
// never shown, or has been closed, releases itself at the twentieth tick.
enum class TSplashStep { Wait, Show7, Release };

class TSplashTicks {
 public:
  TSplashStep Tick(bool showing) {
    ++ticks_;
    if (showing && ticks_ >= 3) return TSplashStep::Show7;
    if (!showing && ticks_ >= 20) return TSplashStep::Release;
    return TSplashStep::Wait;
  }
  int Ticks() const { return ticks_; }

 private:
  int ticks_ = 0;
};
