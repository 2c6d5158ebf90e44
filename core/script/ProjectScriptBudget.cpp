/*
 * Keeps one process-wide tally of steps and output bytes for scripts run while boxes are gathered.
 * A TProjectScriptRun is built before each run and cuts the run's limits to what the tally leaves.
 * The caller checks Spent, charges the run afterwards, and the destructor restores the limits.
 * ResetProjectScriptBudget zeroes the tally.
 */
#include "core/script/ProjectScriptBudget.h"

#include <algorithm>

#include "core/BoxGathering.h"
#include "core/text/TextHelpers.h"
#include "platform/pascal/PasError.h"

namespace {

struct TUsed {
  long long steps = 0;
  std::size_t output = 0;
};

TUsed& Used() {
  static TUsed used;
  return used;
}

}  // namespace

void ResetProjectScriptBudget() { Used() = {}; }

std::string ProjectBudgetText() {
  // Shifting right by 20 turns bytes into whole megabytes, for example 1,048,576 >> 20 = 1.
  return "the scripts of this project have used up what they may use together while it opens or is worked out "
         "again (" +
         FloatToStrDec(0, true, static_cast<double>(kProjectScriptOutput >> 20)) + " MB of output, " +
         FloatToStrDec(0, true, static_cast<double>(kProjectScriptSteps)) + " steps)";
}

TProjectScriptRun::TProjectScriptRun(pas::Limits& limits) : limits_(limits), own_(limits) {
  active_ = GatheringBoxes();
  // Outside gathering the limits stay untouched, Spent stays false and Charge does nothing.
  if (!active_) return;
  const TUsed& used = Used();
  const long long stepsLeft = std::max(0LL, kProjectScriptSteps - used.steps);
  // Output is unsigned, so the subtraction is guarded to keep it from wrapping below zero.
  const std::size_t outputLeft = used.output < kProjectScriptOutput ? kProjectScriptOutput - used.output : 0;
  spent_ = stepsLeft == 0 || outputLeft == 0;
  // A cut is recorded only when the budget is tighter than the run's own limit. For example,
  // 19,500,000 steps used leaves 500,000, so a maxSteps of 1,000,000 is cut to 500,000.
  stepsCut_ = stepsLeft < own_.maxSteps;
  outputCut_ = outputLeft < own_.maxOutput;
  limits_.maxSteps = std::min(own_.maxSteps, stepsLeft);
  limits_.maxOutput = std::min(own_.maxOutput, outputLeft);
}

TProjectScriptRun::~TProjectScriptRun() {
  limits_.maxSteps = own_.maxSteps;
  limits_.maxOutput = own_.maxOutput;
}

void TProjectScriptRun::Charge(long long steps, std::size_t outputBytes) {
  if (!active_) return;
  TUsed& used = Used();
  used.steps += std::max(0LL, steps);
  used.output += outputBytes;
}

std::string TProjectScriptRun::Explain(const std::string& error) const {
  const bool byBudget = (stepsCut_ && error.find(pas::kStepLimitText) != std::string::npos) ||
                        (outputCut_ && error.find(pas::kOutputLimitText) != std::string::npos);
  return byBudget ? error + ": " + ProjectBudgetText() : error;
}
