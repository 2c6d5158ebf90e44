#pragma once
// The evaluation proper of a text that is an expression: the letter-O check, preparation,
// the character checks, tokenizing into the node chain and applying the operators.
#include <string_view>

#include "core/expr/Evaluate.h"

namespace txexpr {

TEvalOutcome ComputeExpression(std::string_view xp);

// The text without the leading "?" (and the blanks about it) that marks a text and is no
// part of it: "? 195" is "195".
std::string_view DropMarker(std::string_view xp);

}  // namespace txexpr
