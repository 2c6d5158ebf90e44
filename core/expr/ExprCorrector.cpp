/*
 * Holds one global corrector pointer; the scoped class saves it, installs its own, and restores
 * the saved one when destroyed.
 */
#include "core/expr/ExprCorrector.h"

namespace {
IExprCorrector* gCorrector = nullptr;
}

void SetExprCorrector(IExprCorrector* corrector) { gCorrector = corrector; }
IExprCorrector* ExprCorrector() { return gCorrector; }

ScopedExprCorrector::ScopedExprCorrector(IExprCorrector* corrector) : saved_(gCorrector) {
  gCorrector = corrector;
}
ScopedExprCorrector::~ScopedExprCorrector() { gCorrector = saved_; }
