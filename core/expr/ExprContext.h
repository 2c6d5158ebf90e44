#pragma once
// What the expression being evaluated belongs to, so that the correction dialog can name
// it: "Item 3, load "floor": Loading w1". A caller sets it around its evaluation; the
// innermost setting holds.
#include <string>

class ScopedExprContext {
 public:
  explicit ScopedExprContext(std::string where);
  ~ScopedExprContext();
  ScopedExprContext(const ScopedExprContext&) = delete;
  ScopedExprContext& operator=(const ScopedExprContext&) = delete;
};

// The innermost context; empty when none is set.
std::string CurrentExprContext();
