/*
 * Implements the engine a host drives: source text is parsed into a shared program, and host
 * registrations go into one Bindings under lower-cased names. Execute runs a fresh Interpreter
 * over both and copies its step and output counts back even when the run throws.
 */
#include "platform/pascal/PasEngine.h"

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasInterpreter.h"
#include "platform/pascal/PasParser.h"

namespace pas {

void Engine::SetSource(std::string_view text) {
  // Reset before parsing, so a syntax error leaves the engine with no program rather than the
  // previous one.
  program_.reset();
  program_ = ParseProgram(text);
}

void Engine::SetSourceLines(const std::vector<std::string>& lines) {
  // Every line gets a trailing newline, e.g. {"a", "b"} becomes "a\nb\n".
  std::string text;
  for (const auto& l : lines) {
    text += l;
    text += '\n';
  }
  SetSource(text);
}

void Engine::RegisterConstant(const std::string& name, Value v) {
  // Constants, objects and classes share one map, so a later registration of any of them under the
  // same name, in any case, replaces the earlier one.
  bindings_.constants[Lower(name)] = std::move(v);
}

void Engine::RegisterVariable(const std::string& name, TypeKind type,
                              std::function<Value()> get,
                              std::function<void(const Value&)> set) {
  bindings_.variables[Lower(name)] = HostVariable{type, std::move(get), std::move(set)};
}

void Engine::BindString(const std::string& name, std::string& target) {
  // Both lambdas capture target by reference, so the host's string must outlive every Execute that
  // may read or write it.
  RegisterVariable(
      name, TypeKind::String, [&target] { return Value::Str(target); },
      [&target](const Value& v) { target = v.s; });
}

void Engine::RegisterObject(const std::string& name, std::shared_ptr<HostObject> obj) {
  bindings_.constants[Lower(name)] = Value::Object(std::move(obj));
}

void Engine::RegisterClass(std::shared_ptr<const HostClass> cls) {
  // A class is keyed by its own lower-case name; there is no separate name argument.
  const std::string key = cls->LowerName();
  bindings_.constants[key] = Value::Class(std::move(cls));
}

void Engine::RegisterRoutine(const std::string& name, NativeRoutine routine) {
  bindings_.routines[Lower(name)] = std::move(routine);
}

void Engine::Execute() {
  // Counts and output are cleared before the program check, so a call with no program reports zero
  // steps and bytes.
  output_.clear();
  steps_ = 0;
  outputBytes_ = 0;
  if (!program_) throw ScriptError("No script to run", 1, 1);
  Interpreter run(*program_, bindings_, limits_, output_);
  // The destructor copies the interpreter's counts back whether Run returns or throws.
  struct Count {
    Interpreter& run;
    long long& steps;
    std::size_t& output;
    ~Count() {
      steps = run.StepsUsed();
      output = run.OutputBytesUsed();
    }
  } count{run, steps_, outputBytes_};
  run.Run();
}

}  // namespace pas
