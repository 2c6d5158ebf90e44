/*
 * Holds the installed factory and the one shared engine as function-local statics. ScriptEngine
 * makes the shared engine lazily, while MakeScriptEngine builds an unshared one the same way.
 */
#include "core/script/ScriptEngine.h"

#include <utility>

#include "core/model/BaseItem.h"

namespace {

ScriptEngineFactory& Factory() {
  static ScriptEngineFactory factory;
  return factory;
}

std::unique_ptr<IScriptEngine>& Engine() {
  static std::unique_ptr<IScriptEngine> engine;
  return engine;
}

}  // namespace

void NoScriptEngine::Execute() { throw EScriptError(MsgNoScriptEngine); }

void SetScriptEngineFactory(ScriptEngineFactory factory) { Factory() = std::move(factory); }

IScriptEngine& ScriptEngine() {
  std::unique_ptr<IScriptEngine>& engine = Engine();
  if (!engine) {
    if (Factory()) engine = Factory()();
    // The factory may return null, and the fallback keeps the returned reference from ever being
    // null.
    if (!engine) engine = std::make_unique<NoScriptEngine>();
  }
  return *engine;
}

std::unique_ptr<IScriptEngine> MakeScriptEngine() {
  std::unique_ptr<IScriptEngine> engine;
  if (Factory()) engine = Factory()();
  if (!engine) engine = std::make_unique<NoScriptEngine>();
  return engine;
}

bool ScriptEnginePresent() { return ScriptEngine().Present(); }

void FreeScriptEngine() {
  std::unique_ptr<IScriptEngine>& engine = Engine();
  if (!engine) return;
  // The source and the state are cleared before the engine is destroyed.
  engine->ClearSource();
  engine->ClearState();
  engine.reset();
}

void ClearScriptTexts(TBaseItem& item) {
  item.ScriptCaption.clear();
  item.ScriptPrjMgrLine.clear();
}
