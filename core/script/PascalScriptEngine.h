#pragma once
// The program's script engine over the Pascal interpreter: registered constants and string
// variables become the interpreter's bindings, host string lists become its string-list
// objects, and the standard library is the program's (dialogs through the user messages,
// Write/WriteLn into the Output list). Every run is bounded by the interpreter's limits, so a
// script that loops for ever stops with "script step limit exceeded" and the host goes on.
#include <memory>
#include <string>
#include <vector>

#include "core/script/IScriptEngine.h"
#include "platform/pascal/PasEngine.h"

class PascalScriptEngine : public IScriptEngine {
 public:
  PascalScriptEngine() = default;

  bool Present() const override { return true; }
  void AddIntegerConstant(const std::string& name, long long value) override;
  void AddFloatConstant(const std::string& name, double value) override;
  void AddStringConstant(const std::string& name, const std::string& value) override;
  // Read and written straight from *target; a null target is refused (EScriptError).
  void AddStringVariable(const std::string& name, std::string* target) override;
  void AddStandardLibrary() override;
  // The list as a TStringList object; the list named "Output" also takes Write and WriteLn.
  // A null list is refused (EScriptError).
  void AddStringListObject(const std::string& name, std::vector<std::string>* list) override;
  // Parses the lines; a syntax error raises EScriptError and leaves no source, and the next
  // Execute reports that error again.
  void SetSource(const std::vector<std::string>& lines) override;
  void Execute() override;
  void ClearSource() override;
  void ClearState() override;

  // The limits every run has (steps, call depth, output, string length).
  pas::Limits& RunLimits() { return engine_.RunLimits(); }
  // Statements run by the last Execute.
  long long StepsUsed() const { return engine_.StepsUsed(); }
  // Lines written by Write/WriteLn while no Output list was registered.
  const std::vector<std::string>& OwnOutput() const { return engine_.Output(); }

 private:
  pas::Engine engine_;
  std::vector<std::string>* writeTarget_ = nullptr;  // the Output list, when registered
  std::string sourceError_;                          // the last syntax error, until new source
};

// A new Pascal engine.
std::unique_ptr<IScriptEngine> MakePascalScriptEngine();

// Makes ScriptEngine() give the Pascal engine: installs the factory (an engine made before
// stays until FreeScriptEngine). The program calls it once while setting up its shared
// state; tests that run real scripts call it in their set-up.
void InstallPascalScriptEngine();
