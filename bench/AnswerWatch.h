#pragma once
// How long the window's thread leaves the user unanswered, as the user sees it: a thread of
// its own posts an event to the window's thread every few milliseconds and the window's
// thread notes when it handles each one. The longest wait of an event between its posting and
// its handling is the longest stretch in which the window answered nothing (no paint, no
// timer, no message), however the work in between reported its progress. Nothing in the
// program is asked: the events go through the event loop exactly as a paint request or a
// message from the system does.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

class TAnswerWatch : public QObject {
 public:
  using TClock = std::chrono::steady_clock;

  // everyMs: how often an event is posted.
  explicit TAnswerWatch(int everyMs = 2) : everyMs_(everyMs) {}
  ~TAnswerWatch() override { Stop(); }
  TAnswerWatch(const TAnswerWatch&) = delete;
  TAnswerWatch& operator=(const TAnswerWatch&) = delete;

  void Start() {
    Stop();
    {
      const std::lock_guard<std::mutex> hold(lock_);
      waits_.clear();
    }
    latePosting_ = 0;
    running_ = true;
    poster_ = std::thread([this] {
      while (running_) {
        const auto at = TClock::now();
        QCoreApplication::postEvent(this, new TPing(at));
        // The event's wait counts from `at`: a posting held up after it (this thread put
        // aside) would count against the window what the watch itself lost.
        const double late = std::chrono::duration<double>(TClock::now() - at).count();
        if (late > latePosting_.load()) latePosting_ = late;
        std::this_thread::sleep_for(std::chrono::milliseconds(everyMs_));
      }
    });
  }
  // Stops posting; the events still on their way are handled by the caller's next turns of
  // the loop and then counted (Waits after a Settle of the caller's own).
  void Stop() {
    running_ = false;
    if (poster_.joinable()) poster_.join();
  }

  // Each handled event's wait and the time it was posted, in order of handling.
  struct TWait {
    TClock::time_point posted;
    double seconds;
  };
  std::vector<TWait> Waits() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return waits_;
  }

  // The longest time (s) between taking an event's time and its posting: what the watch's own
  // thread may have added to a wait.
  double LatePosting() const { return latePosting_.load(); }

  // The longest wait (s) among the waits given.
  static double Longest(const std::vector<TWait>& waits) {
    double most = 0;
    for (const TWait& w : waits) most = std::max(most, w.seconds);
    return most;
  }
  // How many separate stretches kept the window past `limit` seconds: consecutive events
  // that each waited past the limit belong to one stretch when they waited for the same turn.
  static int StretchesOver(const std::vector<TWait>& waits, double limit) {
    int n = 0;
    TClock::time_point answeredLast{};
    for (const TWait& w : waits) {
      if (w.seconds <= limit) continue;
      const auto answered = w.posted + std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(w.seconds));
      // An event posted during a stretch already counted was answered at that stretch's end.
      if (w.posted < answeredLast) continue;
      ++n;
      answeredLast = answered;
    }
    return n;
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() != PingType()) return QObject::event(e);
    const auto now = TClock::now();
    const auto posted = static_cast<TPing*>(e)->posted;
    const std::lock_guard<std::mutex> hold(lock_);
    waits_.push_back({posted, std::chrono::duration<double>(now - posted).count()});
    return true;
  }

 private:
  static QEvent::Type PingType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  struct TPing : QEvent {
    explicit TPing(TClock::time_point at) : QEvent(PingType()), posted(at) {}
    TClock::time_point posted;
  };

  int everyMs_;
  std::atomic<bool> running_{false};
  std::atomic<double> latePosting_{0};
  std::thread poster_;
  mutable std::mutex lock_;
  std::vector<TWait> waits_;
};
