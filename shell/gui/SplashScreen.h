#pragma once
// The splash screen shown while the program starts: the product logo, a large "*" that
// becomes a red "7" once the splash has been on screen for a few ticks, and a bottom panel
// with the version. It closes when the main window has shown.
#include <QSplashScreen>

#include "shell/SplashTicks.h"

class QTimer;

class SplashScreen : public QSplashScreen {
  Q_OBJECT
 public:
  // runTimer false leaves the ticks to the caller (Tick), as tests do.
  explicit SplashScreen(bool runTimer = true);
  // Whether it is showing: set when shown, cleared when it is asked to close.
  bool Showing() const { return showing_; }
  // The large label's text: "*" at first, "7" after the third tick on screen.
  QString BigText() const { return bigText_; }
  // One tick of the 10 ms timer.
  void Tick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Show7();

  TSplashTicks ticks_;
  QTimer* timer_ = nullptr;
  QString bigText_ = QStringLiteral("*");
  bool showing_ = false;
};

// The splash of this run (nullptr before it is made and after it closed).
SplashScreen* TheSplash();
void SetTheSplash(SplashScreen* splash);

// Lets the splash stay a moment (five times: pending events, then 200 ms), then closes it
// when it is still showing. Always true. pauseMs is the pause of each step.
bool CloseSplash(int pauseMs = 200);
