#pragma once
// While a project opens or every item is worked out again (the work during which boxes are
// gathered, core/BoxGathering.h), the scripts of all its items share one budget of steps
// and of output: a project of many items, each script inside its own limits, could
// otherwise take minutes and gigabytes together. Each run may use what its own limits
// allow, cut to what the project's budget still holds; once the budget is spent, a script
// is not started at all. Outside that work (a script run from its editor, a single item
// worked out) only the run's own limits hold.
#include <cstddef>
#include <string>

#include "platform/pascal/PasHost.h"

// The project's budget for the scripts of one opening or refresh: a few times what the
// longest script of a building's calculation writes and runs, and a sheet a printer lays
// out in seconds (1 MB of output is some 27,000 lines of 40 characters).
inline constexpr long long kProjectScriptSteps = 20'000'000;
inline constexpr std::size_t kProjectScriptOutput = 1u << 20;

// The text a run stopped or not started by the project's budget ends with, naming the
// budget from the limits above in the desktop's form of numbers.
std::string ProjectBudgetText();

// One script run inside the project's budget: made before the run, it cuts the run's
// limits to what the budget still holds (and puts them back when it goes); Charge counts
// what the run used.
class TProjectScriptRun {
 public:
  explicit TProjectScriptRun(pas::Limits& limits);
  ~TProjectScriptRun();
  TProjectScriptRun(const TProjectScriptRun&) = delete;
  TProjectScriptRun& operator=(const TProjectScriptRun&) = delete;

  // Whether the budget is spent, so that the run must not start.
  bool Spent() const { return spent_; }
  // Counts what the run used against the budget.
  void Charge(long long steps, std::size_t outputBytes);
  // The message of a run that ended with error text: when a limit the budget cut stopped
  // it, the text says that the project's budget did.
  std::string Explain(const std::string& error) const;

 private:
  pas::Limits& limits_;
  pas::Limits own_;
  bool active_ = false;
  bool spent_ = false;
  bool stepsCut_ = false;
  bool outputCut_ = false;
};

// Starts a fresh budget (called when gathering begins and ends).
void ResetProjectScriptBudget();
