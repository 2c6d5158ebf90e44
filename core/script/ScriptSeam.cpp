/*
 * Stores a non-owning pointer that is null until SetScriptSeam is called.
 */
#include "core/script/ScriptSeam.h"

namespace {
IScriptSeam* gEngine = nullptr;
}

void SetScriptSeam(IScriptSeam* engine) { gEngine = engine; }
IScriptSeam* ScriptSeam() { return gEngine; }
