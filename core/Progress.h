#pragma once
// Long work tells the user how far it has come and asks, between its steps, whether the
// user has pressed Cancel. The work counts its own steps; the shell shows a progress bar
// with a Cancel button once the work has run for about half a second, and lets the window
// paint between steps. Headless (tests, tools) nothing is shown and nothing is cancelled,
// unless a test installs a reporter of its own.
//
// Work that is cancelled leaves what it works on as it was: it either works on copies and
// keeps them only when whole, or stops before its first change.
#include <functional>
#include <optional>
#include <string>

class IProgress {
 public:
  virtual ~IProgress() = default;
  // A piece of work of `total` steps begins. canCancel false: the work has passed the
  // point where stopping would leave a half-made change, and no Cancel is offered.
  virtual void Begin(const std::string& title, long total, bool canCancel) = 0;
  // `done` of the steps are done; true when the user has asked to cancel (only while Cancel
  // is offered).
  virtual bool Step(long done) = 0;
  // A step that ends a unit of work whose size the work cannot bound beforehand (an item
  // worked out, which may choose a section from the whole catalogue): the window answers
  // before the next unit begins, however little time has passed since it last answered, so
  // that how long the window waits is set by one unit, not by a guess of the time. By
  // default a step like any other.
  virtual bool StepAnswering(long done) { return Step(done); }
  // The work has ended, whole or cancelled.
  virtual void End() = 0;
};

// Installs the reporter (nullptr: the headless one, which shows nothing and never cancels).
// The caller keeps ownership.
void SetProgress(IProgress* progress);
IProgress& Progress();

// One piece of long work: Begin on making, End on leaving, however it is left. Nested work
// (a selection inside a project's opening) reports through the outer piece only: its steps
// are not shown, but a Cancel asked of the outer piece reaches it.
class TProgressSteps {
 public:
  TProgressSteps(const std::string& title, long total, bool canCancel = true);
  ~TProgressSteps();
  TProgressSteps(const TProgressSteps&) = delete;
  TProgressSteps& operator=(const TProgressSteps&) = delete;

  // Counts one more step done; true when the user has asked to cancel.
  bool Next();
  // Next, for a step that ends a unit of work of unbounded size (IProgress::StepAnswering):
  // the window answers before the work goes on. Inside another piece, that piece is asked.
  bool NextAnswering();
  // Next, for work that cannot stop part way without leaving what it works on half-made (a
  // section being chosen): inside a TCancelTaken, a Cancel asked throws TCancelledByUser;
  // outside one the work runs to its end, and a Cancel asked of the work around it is taken
  // once it has ended.
  void NextOrStop();
  // Whether Cancel was asked of this piece or of the piece it runs inside.
  bool Cancelled() const;

 private:
  // Asks the reporter again at the same count (an inner piece's step).
  void Poll(bool answering = false);

  bool outer_;
  // Begun while the reporter handled a step of other work (by an event the window handled).
  bool madeInStep_;
  long done_ = 0;
  bool cancelled_ = false;
};

// A pass over many things (the items of a project, the lines of a file) that is long work only
// when they are many: from `least` things on it is a piece of its own (title, no Cancel) with a
// step for every `per` things; below that it shows nothing and adds no piece.
class TLongPass {
 public:
  TLongPass(const std::string& title, long count, long per = 1, long least = 1000);
  TLongPass(const TLongPass&) = delete;
  TLongPass& operator=(const TLongPass&) = delete;
  // Counts one more thing done.
  void Next();

 private:
  std::optional<TProgressSteps> steps_;
  long per_;
  long pending_ = 0;
};

// Runs a call that waits on something outside the program and cannot be cut into steps (a
// sync of a file to disk) on a thread of its own, as a piece of long work with no Cancel: the
// window paints and timers fire while it waits, and no command may start. Returns what the
// call returned (false when it threw). The call must touch nothing the window may touch
// meanwhile. Where no thread can be made the call is made here.
bool RunAside(const std::string& title, const std::function<bool()>& call);

// Whether a piece of long work is running: the window paints and timers fire between its
// steps, and nothing that changes or writes the project may start inside it.
bool LongWorkRunning();

// Thrown by work that stops on the user's Cancel, for the command that started it to catch
// and drop what it made; never reported as a failure. Every layer between lets it through.
struct TCancelledByUser {};

// Opened by a command that puts back what its work changed when the work throws
// TCancelledByUser (the items kept before Refresh, an Apply or a change of load entry, the
// project kept while another is read). While one is open, a search that runs as a piece of
// its own (a section chosen on an Apply) offers Cancel, and a Cancel reaches the search at
// its next step (TProgressSteps::NextOrStop).
class TCancelTaken {
 public:
  TCancelTaken();
  ~TCancelTaken();
  TCancelTaken(const TCancelTaken&) = delete;
  TCancelTaken& operator=(const TCancelTaken&) = delete;
};
// Whether a TCancelTaken is open.
bool CancelTaken();
