#pragma once
// Problems met while laying out or painting a sheet. Painting never opens a box: the
// renderer collects what went wrong and the window reports it after the paint, each
// distinct problem once.
#include <set>
#include <string>
#include <vector>

struct TSheetProblem {
  std::string heading;  // "FormPaint error", "Error" ...
  std::string message;
  std::string detail;

  bool operator<(const TSheetProblem& o) const {
    return heading != o.heading ? heading < o.heading : message != o.message ? message < o.message : detail < o.detail;
  }
  bool operator==(const TSheetProblem&) const = default;
};

using TSheetProblems = std::vector<TSheetProblem>;

// Reports each distinct problem once in the warning task box; Forget starts again (for new
// lines).
class TSheetProblemReporter {
 public:
  // Shows the problems not shown before; how many were shown.
  int Report(const TSheetProblems& problems);
  void Forget() { shown_.clear(); }

 private:
  std::set<TSheetProblem> shown_;
};
