#pragma once
// The splash screen shown while the program starts. Its contents are a plain painted
// panel with the product name and version; it closes when the main window has shown.
#include <QSplashScreen>

class SplashScreen : public QSplashScreen {
  Q_OBJECT
 public:
  SplashScreen();
  // Whether it is on screen.
  bool Showing() const { return isVisible(); }
};

// The splash of this run (nullptr before it is made and after it closed).
SplashScreen* TheSplash();
void SetTheSplash(SplashScreen* splash);

// Lets the splash stay a moment (five times: pending events, then 200 ms), then closes it
// when it is still showing. Always true. pauseMs is the pause of each step.
bool CloseSplash(int pauseMs = 200);
