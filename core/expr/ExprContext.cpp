/*
 * Each ScopedExprContext pushes its string onto a shared stack and pops it when destroyed, so the
 * top is the innermost setting.
 */
#include "core/expr/ExprContext.h"

#include <utility>
#include <vector>

namespace {
std::vector<std::string>& Stack() {
  static std::vector<std::string> stack;
  return stack;
}
}  // namespace

ScopedExprContext::ScopedExprContext(std::string where) { Stack().push_back(std::move(where)); }

ScopedExprContext::~ScopedExprContext() { Stack().pop_back(); }

std::string CurrentExprContext() { return Stack().empty() ? std::string() : Stack().back(); }
