/*
 * Adapts the Pascal interpreter to the program's script-engine interface by turning constants,
 * string variables and host string lists into interpreter bindings and objects. SetSource parses
 * the lines and keeps any syntax error, so that a later Execute without a program can report it
 * again. Execute runs the parsed program inside the project's shared script budget and charges
 * what the run used, even when the run fails. ClearSource drops the program and its error, and
 * ClearState drops the bindings and the Write target, so each can be reset without the other.
 */
#include "core/script/PascalScriptEngine.h"

#include <exception>
#include <utility>

#include "core/UserMessages.h"
#include "core/script/PascalLibraryBinding.h"
#include "core/script/ProjectScriptBudget.h"
#include "core/script/ScriptEngine.h"
#include "platform/pascal/PasError.h"
#include "platform/pascal/lib/PasLibrary.h"
#include "platform/pascal/lib/PasStringList.h"

void PascalScriptEngine::AddIntegerConstant(const std::string& name, long long value) {
  engine_.RegisterConstant(name, pas::Value::Int(value));
}

void PascalScriptEngine::AddFloatConstant(const std::string& name, double value) {
  engine_.RegisterConstant(name, pas::Value::Real(value));
}

void PascalScriptEngine::AddStringConstant(const std::string& name, const std::string& value) {
  engine_.RegisterConstant(name, pas::Value::Str(value));
}

void PascalScriptEngine::AddStringVariable(const std::string& name, std::string* target) {
  if (target == nullptr) throw EScriptError("No storage for the script variable " + name);
  engine_.BindString(name, *target);
}

void PascalScriptEngine::AddStandardLibrary() {
  // The lambda reads writeTarget_ when it is invoked, not now. An Output list registered after the
  // library therefore still receives Write and WriteLn.
  pas::LibraryOptions options = ProgramScriptLibraryOptions([this] { return writeTarget_; });
  options.hooks.inputQuery = [](const std::string& caption, const std::string& prompt,
                                std::string& value) { return InputQuery(caption, prompt, value); };
  pas::RegisterStandardLibrary(engine_, options);
  AddScriptFormatRoutines(engine_);
}

void PascalScriptEngine::AddStringListObject(const std::string& name, std::vector<std::string>* list) {
  if (list == nullptr) throw EScriptError("No list for the script object " + name);
  engine_.RegisterObject(name, std::make_shared<pas::StringListObject>(list));
  // The name is compared in lower case, so "Output" and "OUTPUT" both become the Write target. The
  // last such list registered wins.
  if (pas::Lower(name) == "output") writeTarget_ = list;
}

void PascalScriptEngine::SetSource(const std::vector<std::string>& lines) {
  sourceError_.clear();
  try {
    engine_.SetSourceLines(lines);
  } catch (const std::exception& e) {
    // Dropping any earlier program means a failed parse leaves none. Execute then finds no program
    // together with the stored error.
    engine_.SetProgram(nullptr);
    sourceError_ = e.what();
    throw EScriptError(sourceError_);
  }
}

void PascalScriptEngine::Execute() {
  // This throws only when there is no program and an error is stored. With no program and no
  // error, engine_.Execute alone decides what happens.
  if (!engine_.GetProgram() && !sourceError_.empty()) throw EScriptError(sourceError_);
  // While a project opens or is worked out again, its scripts share one budget.
  TProjectScriptRun budget(engine_.RunLimits());
  // Nothing is charged when the budget is already spent, because the Charge guard below is not yet
  // constructed.
  if (budget.Spent()) throw EScriptError("Script not run: " + ProjectBudgetText());
  // The destructor runs on a normal return and while an exception propagates, so a failing script
  // is still charged. It is declared after budget, so it charges before budget restores the
  // limits.
  struct Charge {
    TProjectScriptRun& budget;
    const pas::Engine& engine;
    ~Charge() { budget.Charge(engine.StepsUsed(), engine.OutputBytesUsed()); }
  } charge{budget, engine_};
  try {
    engine_.Execute();
  } catch (const std::exception& e) {
    // The error text is reworded only when a limit cut by the budget appears in the message.
    throw EScriptError(budget.Explain(e.what()));
  }
}

void PascalScriptEngine::ClearSource() {
  engine_.SetProgram(nullptr);
  sourceError_.clear();
}

void PascalScriptEngine::ClearState() {
  engine_.ClearBindings();
  writeTarget_ = nullptr;
}

std::unique_ptr<IScriptEngine> MakePascalScriptEngine() { return std::make_unique<PascalScriptEngine>(); }

void InstallPascalScriptEngine() { SetScriptEngineFactory(MakePascalScriptEngine); }
