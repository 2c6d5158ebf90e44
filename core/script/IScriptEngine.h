#pragma once
// The Pascal script engine as the program uses it: items register their constants and
// variables (IScriptSeam), the beam and the script editor hand it a source with the string
// lists "Output" and "Summary" and run it. The interpreter implements this interface; until
// one is installed, NoScriptEngine answers that no engine is present.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/script/ScriptSeam.h"

// A failure of a script run or of its setup; what() is the engine's message.
class EScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* MsgNoScriptEngine = "No script engine is present";

class IScriptEngine : public IScriptSeam {
 public:
  // False for the stand-in that answers when no interpreter is installed.
  virtual bool Present() const = 0;
  // Makes the standard class library (string lists and the like) known to scripts.
  virtual void AddStandardLibrary() = 0;
  // A string list the script uses as the object `name` (Output.Add(...)); list outlives
  // the run.
  virtual void AddStringListObject(const std::string& name, std::vector<std::string>* list) = 0;
  virtual void SetSource(const std::vector<std::string>& lines) = 0;
  // Runs the source; a failure raises EScriptError.
  virtual void Execute() = 0;
  // Forgets the source text.
  virtual void ClearSource() = 0;
  // Forgets every registered constant, variable and object.
  virtual void ClearState() = 0;
};

// Takes every registration and ignores it; running raises EScriptError(MsgNoScriptEngine).
class NoScriptEngine : public IScriptEngine {
 public:
  bool Present() const override { return false; }
  void AddIntegerConstant(const std::string&, long long) override {}
  void AddFloatConstant(const std::string&, double) override {}
  void AddStringConstant(const std::string&, const std::string&) override {}
  void AddStringVariable(const std::string&, std::string*) override {}
  void AddStandardLibrary() override {}
  void AddStringListObject(const std::string&, std::vector<std::string>*) override {}
  void SetSource(const std::vector<std::string>&) override {}
  void Execute() override;
  void ClearSource() override {}
  void ClearState() override {}
};
