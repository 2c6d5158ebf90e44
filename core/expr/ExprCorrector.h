#pragma once
// The seam through which the evaluator asks the user to correct an expression. The program
// installs the correction dialog (core/gui/EvalErrDlg.h); tests install a fake. With none
// installed nobody is asked: the evaluation gives 0 and reports its error to the caller.
#include <optional>
#include <string>

class IExprCorrector {
 public:
  virtual ~IExprCorrector() = default;
  // Shows message (it may hold <B>...</B>) and text, and returns the text as the user left
  // it (at most maxLen characters when maxLen > 0), or nothing when no correction can be
  // had.
  virtual std::optional<std::string> Correct(const std::string& message, const std::string& text,
                                             int maxLen) = 0;
};

// Installs the corrector (nullptr: none). The caller keeps ownership.
void SetExprCorrector(IExprCorrector* corrector);
IExprCorrector* ExprCorrector();

// Installs a corrector for the life of the object and puts the previous one back.
class ScopedExprCorrector {
 public:
  explicit ScopedExprCorrector(IExprCorrector* corrector);
  ~ScopedExprCorrector();
  ScopedExprCorrector(const ScopedExprCorrector&) = delete;
  ScopedExprCorrector& operator=(const ScopedExprCorrector&) = delete;

 private:
  IExprCorrector* saved_;
};
