#include "fakes/ScriptedProgress.h"

ScriptedProgress::ScriptedProgress() { SetProgress(this); }

ScriptedProgress::~ScriptedProgress() { SetProgress(nullptr); }

void ScriptedProgress::Begin(const std::string& title, long total, bool canCancel) {
  pieces_.push_back({title, total, canCancel, 0, 0, false, false});
}

bool ScriptedProgress::Step(long done) {
  ++steps_;
  if (pieces_.empty()) return false;
  Piece& piece = pieces_.back();
  piece.lastDone = done;
  ++piece.steps;
  // Pressed once, at that step, of the piece that offers Cancel then (a piece without one
  // takes the press as nothing, as a dialog without the button would).
  const bool atStep = cancelAt_ > 0 && steps_ == cancelAt_;
  const bool inPiece = cancelPieceAt_ > 0 && done == cancelPieceAt_ && piece.title.rfind(cancelPiece_, 0) == 0;
  if (piece.canCancel && (atStep || inPiece)) piece.cancelled = cancelled_ = true;
  return piece.cancelled;
}

void ScriptedProgress::End() {
  if (!pieces_.empty()) pieces_.back().ended = true;
}
