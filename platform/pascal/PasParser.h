#pragma once
// Parser of the Pascal script language to a syntax tree.
//
// A script is either a program (optional `program` and `uses`, declarations, a main
// `begin ... end.`) or, as notes scripts are written, declarations and statements at the
// top level in any order, separated by semicolons; the top-level statements form the
// main block in the order written.

#include <memory>
#include <string_view>

#include "platform/pascal/PasAst.h"

namespace pas {

// Throws ScriptError (message " at position line,column") for a syntax error, and for an
// `external` declaration other than the one MessageBox declaration, which is dropped so
// that calls reach the host's own MessageBox routine.
std::shared_ptr<const Program> ParseProgram(std::string_view source);

}  // namespace pas
