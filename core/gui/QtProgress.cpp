#include "core/gui/QtProgress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "core/gui/QtConvert.h"

QtProgress::QtProgress(MainWindowProvider mainWindow, ElapsedMs elapsedMs)
    : mainWindow_(std::move(mainWindow)), elapsedMs_(std::move(elapsedMs)) {
  timer_.start();
  paintedAt_ = Elapsed();
}

QtProgress::~QtProgress() { delete dialog_; }

long QtProgress::Elapsed() const { return elapsedMs_ ? elapsedMs_() : static_cast<long>(timer_.elapsed()); }

void QtProgress::Begin(const std::string& title, long total, bool canCancel) {
  delete dialog_;
  title_ = Q(title);
  total_ = std::max(total, 0L);
  done_ = 0;
  canCancel_ = canCancel;
  running_ = true;
  // The window's last answer is kept from the piece before: pieces of work that follow one
  // another, each shorter than kPaintEveryMs, still let the window answer between them.
  beganAt_ = Elapsed();
}

void QtProgress::Show() {
  QWidget* owner = mainWindow_ ? mainWindow_() : nullptr;
  auto* dialog = new QProgressDialog(owner);
  dialog->setWindowTitle(QStringLiteral("Please wait"));
  dialog->setLabelText(title_);
  if (!canCancel_) dialog->setCancelButton(nullptr);
  // The bar counts up to INT_MAX; a longer count is shown in proportion.
  dialog->setRange(0, static_cast<int>(std::min<long>(total_, INT_MAX)));
  dialog->setMinimumDuration(0);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  // Nothing else of the program takes clicks or keys while the work runs.
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setMinimumWidth(360);
  dialog_ = dialog;
  dialog->show();
}

bool QtProgress::Step(long done) { return StepOf(done, false); }

bool QtProgress::StepAnswering(long done) { return StepOf(done, true); }

bool QtProgress::StepOf(long done, bool answer) {
  if (!running_) return false;
  done_ = done;
  const long now = Elapsed();
  if (dialog_ == nullptr && now - beganAt_ >= kShowAfterMs) Show();
  if (dialog_ != nullptr) dialog_->setValue(static_cast<int>(std::min<long>(std::min(done_, total_), INT_MAX)));
  if (answer || now - paintedAt_ >= kPaintEveryMs || (dialog_ != nullptr && done_ == total_)) {
    paintedAt_ = now;
    // Before the dialog shows, the user's input waits: no command may start inside the work.
    QApplication::processEvents(dialog_ != nullptr ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  return canCancel_ && dialog_ != nullptr && dialog_->wasCanceled();
}

void QtProgress::End() {
  running_ = false;
  delete dialog_;
}
