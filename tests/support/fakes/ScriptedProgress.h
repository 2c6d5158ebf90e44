#pragma once
// A progress reporter for tests: records every piece of long work and presses Cancel at
// the step it was told to (counted from 1 over every step of every piece reported), as a
// user would after so many steps, whatever the machine's speed. It installs itself as the
// program's reporter while it lives.
//
//   ScriptedProgress progress;
//   progress.CancelAtStep(3);
//   RunSomething();
//   EXPECT_TRUE(progress.Cancelled());
#include <string>
#include <vector>

#include "core/Progress.h"

class ScriptedProgress : public IProgress {
 public:
  struct Piece {
    std::string title;
    long total = 0;
    bool canCancel = true;
    long lastDone = 0;  // the last count reported
    long steps = 0;     // how many times the piece reported (a search inside it asks too)
    bool ended = false;
    bool cancelled = false;  // Cancel was pressed while this piece ran
  };

  ScriptedProgress();
  ~ScriptedProgress() override;
  ScriptedProgress(const ScriptedProgress&) = delete;
  ScriptedProgress& operator=(const ScriptedProgress&) = delete;

  // Cancel is pressed at the step-th step (0: never).
  void CancelAtStep(long step) { cancelAt_ = step; }
  // Cancel is pressed when a piece whose title begins with titleStart reports its done-th
  // step (counted within that piece), whatever came before it.
  void CancelInPiece(const std::string& titleStart, long done) {
    cancelPiece_ = titleStart;
    cancelPieceAt_ = done;
  }

  void Begin(const std::string& title, long total, bool canCancel) override;
  bool Step(long done) override;
  void End() override;

  const std::vector<Piece>& Pieces() const { return pieces_; }
  long Steps() const { return steps_; }
  // Whether Cancel was pressed and reported to the work.
  bool Cancelled() const { return cancelled_; }

 private:
  std::vector<Piece> pieces_;
  long steps_ = 0;
  long cancelAt_ = 0;
  std::string cancelPiece_;
  long cancelPieceAt_ = 0;
  bool cancelled_ = false;
};
