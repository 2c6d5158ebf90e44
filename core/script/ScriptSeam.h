#pragma once
// What an item needs of the script engine to register its constants and variables; the
// engine that runs a script hands itself to the items it asks to register.
#include <string>

class IScriptSeam {
 public:
  virtual ~IScriptSeam() = default;
  virtual void AddIntegerConstant(const std::string& name, long long value) = 0;
  virtual void AddFloatConstant(const std::string& name, double value) = 0;
  virtual void AddStringConstant(const std::string& name, const std::string& value) = 0;
  // A string variable the script reads and writes; target outlives the script run.
  virtual void AddStringVariable(const std::string& name, std::string* target) = 0;
};
