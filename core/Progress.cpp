#include "core/Progress.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

class HeadlessProgress : public IProgress {
 public:
  void Begin(const std::string&, long, bool) override {}
  bool Step(long) override { return false; }
  void End() override {}
};

HeadlessProgress g_headless;
IProgress* g_progress = nullptr;
// The piece of work that reports to the reporter, while one runs.
TProgressSteps* g_outer = nullptr;
// How many commands that put back what a Cancel leaves are open.
int g_cancelTaken = 0;
// Whether the reporter is handling a step (the window paints and timers fire meanwhile).
bool g_inStep = false;

// Asks the reporter at a step; what runs meanwhile is known to run inside the step.
bool StepReporter(long done, bool answering = false) {
  struct TInStep {
    bool was = g_inStep;
    TInStep() { g_inStep = true; }
    ~TInStep() { g_inStep = was; }
  } inStep;
  return answering ? Progress().StepAnswering(done) : Progress().Step(done);
}

}  // namespace

void SetProgress(IProgress* progress) { g_progress = progress; }

IProgress& Progress() { return g_progress != nullptr ? *g_progress : g_headless; }

TProgressSteps::TProgressSteps(const std::string& title, long total, bool canCancel)
    : outer_(g_outer == nullptr), madeInStep_(g_inStep) {
  if (!outer_) return;
  g_outer = this;
  Progress().Begin(title, total, canCancel);
}

TProgressSteps::~TProgressSteps() {
  if (!outer_) return;
  g_outer = nullptr;
  Progress().End();
}

bool TProgressSteps::Next() {
  ++done_;
  if (outer_) {
    // Asked after a Cancel too: the window goes on painting while the work winds down.
    if (StepReporter(done_)) cancelled_ = true;
    return cancelled_;
  }
  // The outer piece shows its own count; asking it lets the window paint and Cancel reach
  // this piece.
  if (g_outer != nullptr) g_outer->Poll();
  return Cancelled();
}

bool TProgressSteps::NextAnswering() {
  ++done_;
  if (outer_) {
    if (StepReporter(done_, true)) cancelled_ = true;
    return cancelled_;
  }
  if (g_outer != nullptr) g_outer->Poll(true);
  return Cancelled();
}

void TProgressSteps::NextOrStop() {
  // Work begun by an event the window handled between steps (a paint, a timer) is not the
  // command's own: a throw there would pass through the window's event handling.
  if (Next() && CancelTaken() && !madeInStep_) throw TCancelledByUser{};
}

void TProgressSteps::Poll(bool answering) {
  if (StepReporter(done_, answering)) cancelled_ = true;
}

bool LongWorkRunning() { return g_outer != nullptr; }

bool TProgressSteps::Cancelled() const { return outer_ ? cancelled_ : g_outer != nullptr && g_outer->cancelled_; }

TCancelTaken::TCancelTaken() { ++g_cancelTaken; }

TCancelTaken::~TCancelTaken() { --g_cancelTaken; }

bool CancelTaken() { return g_cancelTaken > 0; }

TLongPass::TLongPass(const std::string& title, long count, long per, long least) : per_(per < 1 ? 1 : per) {
  if (count >= least && count > 0) steps_.emplace(title, count / per_ + 1, false);
}

void TLongPass::Next() {
  if (!steps_ || ++pending_ < per_) return;
  pending_ = 0;
  steps_->Next();
}

bool RunAside(const std::string& title, const std::function<bool()>& call) {
  std::mutex lock;
  std::condition_variable ended;
  bool done = false, result = false;
  const auto guarded = [&call] {
    try {
      return call();
    } catch (...) {
      return false;
    }
  };
  std::thread worker;
  try {
    worker = std::thread([&] {
      const bool r = guarded();
      const std::lock_guard<std::mutex> hold(lock);
      result = r;
      done = true;
      ended.notify_all();
    });
  } catch (const std::system_error&) {
    return guarded();
  }
  {
    // The steps count turns of the wait: the reporter decides when the window paints.
    TProgressSteps steps(title, 0, false);
    std::unique_lock<std::mutex> hold(lock);
    while (!ended.wait_for(hold, std::chrono::milliseconds(10), [&done] { return done; })) {
      hold.unlock();
      steps.Next();
      hold.lock();
    }
  }
  worker.join();
  return result;
}
