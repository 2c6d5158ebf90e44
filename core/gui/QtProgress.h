#pragma once
// The progress of long work in the running program: a progress bar with Cancel over the
// main window, shown once the work has run for about half a second. Between steps the
// window paints and posted messages arrive (at most every kPaintEveryMs, and at every step
// that ends a unit of work of unbounded size); the user's clicks and keys reach only the
// progress dialog, and only once it shows.
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>

#include "core/Progress.h"

class QWidget;

class QtProgress : public IProgress {
 public:
  // mainWindow answers the window the dialog stands over (nullptr: none). elapsedMs answers
  // the milliseconds on a steady clock (unset: one started with the reporter); tests give
  // their own count.
  using MainWindowProvider = std::function<QWidget*()>;
  using ElapsedMs = std::function<long()>;
  explicit QtProgress(MainWindowProvider mainWindow = {}, ElapsedMs elapsedMs = {});
  ~QtProgress() override;
  QtProgress(const QtProgress&) = delete;
  QtProgress& operator=(const QtProgress&) = delete;

  // How long work runs before its dialog shows, and how often at most the window is let
  // paint (milliseconds).
  static constexpr long kShowAfterMs = 500;
  static constexpr long kPaintEveryMs = 40;

  void Begin(const std::string& title, long total, bool canCancel) override;
  bool Step(long done) override;
  // A step after which the window answers whatever the time since it last did.
  bool StepAnswering(long done) override;
  void End() override;

  // The dialog while it shows (for tests).
  QProgressDialog* Dialog() const { return dialog_; }

 private:
  long Elapsed() const;
  void Show();
  // answer: the window answers now, not only once kPaintEveryMs have passed.
  bool StepOf(long done, bool answer);

  MainWindowProvider mainWindow_;
  ElapsedMs elapsedMs_;
  QElapsedTimer timer_;
  QPointer<QProgressDialog> dialog_;
  QString title_;
  long total_ = 0;
  long done_ = 0;
  bool canCancel_ = true;
  bool running_ = false;
  // When the window last answered, over every piece of work; when this piece began.
  long paintedAt_ = 0;
  long beganAt_ = 0;
};
