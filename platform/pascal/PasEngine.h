#pragma once
// The script engine a host uses: set the source (parsed at once, or a syntax tree shared
// with other engines), register what the script may use, execute. Every Execute starts
// from a clean state: the script's globals are set up afresh and the output list emptied;
// the registrations stay until ClearBindings.
//
// The engine gives a script no file, process, network or external-routine access: it can
// reach only what the host registers. Every run is bounded by Limits.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pascal/PasAst.h"
#include "platform/pascal/PasBindings.h"
#include "platform/pascal/PasHost.h"

namespace pas {

class Engine {
 public:
  // Parses the source; throws ScriptError for a syntax error (the engine then has no
  // program).
  void SetSource(std::string_view text);
  void SetSourceLines(const std::vector<std::string>& lines);
  void SetProgram(std::shared_ptr<const Program> program) { program_ = std::move(program); }
  const std::shared_ptr<const Program>& GetProgram() const { return program_; }

  void RegisterConstant(const std::string& name, Value v);
  void RegisterVariable(const std::string& name, TypeKind type, std::function<Value()> get,
                        std::function<void(const Value&)> set);
  // A String variable read and written straight from the host's string.
  void BindString(const std::string& name, std::string& target);
  void RegisterObject(const std::string& name, std::shared_ptr<HostObject> obj);
  void RegisterClass(std::shared_ptr<const HostClass> cls);
  void RegisterRoutine(const std::string& name, NativeRoutine routine);
  void ClearBindings() { bindings_ = Bindings{}; }

  Limits& RunLimits() { return limits_; }

  // Runs the program; throws ScriptError (text "... at position line,column"). Output
  // made before a failure stays in Output().
  void Execute();
  const std::vector<std::string>& Output() const { return output_; }
  long long StepsUsed() const { return steps_; }
  // Bytes of output the last Execute counted against Limits::maxOutput.
  std::size_t OutputBytesUsed() const { return outputBytes_; }

 private:
  std::shared_ptr<const Program> program_;
  Bindings bindings_;
  Limits limits_;
  std::vector<std::string> output_;
  long long steps_ = 0;
  std::size_t outputBytes_ = 0;
};

}  // namespace pas
