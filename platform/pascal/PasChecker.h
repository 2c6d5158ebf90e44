#pragma once
// Checks before a run that every name a script uses is declared, by the script, by the
// host or by the system, so that a misspelt name in a branch that rarely runs is
// reported at once, as a compiler would.

#include "platform/pascal/PasAst.h"
#include "platform/pascal/PasBindings.h"

namespace pas {

// Throws ScriptError "Undeclared identifier: 'Name'" at the first unknown name.
void CheckNames(const Program& program, const Bindings& bindings);

}  // namespace pas
