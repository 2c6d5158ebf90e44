#pragma once
// The one script engine of the program: made on first use by the installed factory (the
// Pascal interpreter's, see InstallPascalScriptEngine in core/script/PascalScriptEngine.h),
// or NoScriptEngine when none is installed, and shared by every script run.
#include <functional>
#include <memory>

#include "core/script/IScriptEngine.h"

class TBaseItem;

using ScriptEngineFactory = std::function<std::unique_ptr<IScriptEngine>()>;

// Installs the factory used when the engine is next made (empty: NoScriptEngine). An
// engine that already exists is kept until FreeScriptEngine.
void SetScriptEngineFactory(ScriptEngineFactory factory);

// The engine: made on the first call, the same one afterwards.
IScriptEngine& ScriptEngine();

// A new engine of its own for a caller that must not share the program's engine (a preview
// run while another run may be set up): made by the installed factory, NoScriptEngine when
// none is installed.
std::unique_ptr<IScriptEngine> MakeScriptEngine();

// Whether the engine (made if need be) is a real one.
bool ScriptEnginePresent();

// Program end: the source text and the state are cleared and the engine is freed. The next
// ScriptEngine call makes a new one.
void FreeScriptEngine();

// Empties the item's script texts, the variables WindowTitle (ScriptCaption) and PrjMgrLine
// (ScriptPrjMgrLine). Run before every notes step, so that a script that no longer sets one
// of them, or notes that are no longer a script, leave no stale caption or project-manager
// text.
void ClearScriptTexts(TBaseItem& item);
