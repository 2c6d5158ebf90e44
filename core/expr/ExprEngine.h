#pragma once
// The evaluation proper of a text that is an expression: the letter-O check, preparation,
// the character checks, tokenizing into the node chain and applying the operators.
#include <string_view>

#include "core/expr/Evaluate.h"

namespace txexpr {

TEvalOutcome ComputeExpression(std::string_view xp);

}  // namespace txexpr
