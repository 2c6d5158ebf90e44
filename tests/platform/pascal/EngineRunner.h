#pragma once
// Runs scripts through the program's script engine (the interpreter with the program's
// library and an Output list), as a recalculation does. Run() gives the Output lines joined
// with "|", or "ERROR: " + the error text when the run failed.

#include <string>
#include <vector>

#include "core/script/IScriptEngine.h"
#include "core/script/PascalScriptEngine.h"
#include "core/text/NumberFormat.h"

namespace pasengine {

class Runner {
 public:
  Runner() {
    SetUserNumberFormat('.', ',');
    engine.AddStandardLibrary();
    engine.AddStringListObject("Output", &output);
  }

  std::string Run(const std::string& source) {
    output.clear();
    try {
      engine.SetSource({source});
      engine.Execute();
    } catch (const EScriptError& e) {
      return std::string("ERROR: ") + e.what();
    }
    return Joined();
  }

  // The value of one expression, written by the script with Output.Add.
  std::string Value(const std::string& expr) { return Run("Output.Add(" + expr + ");"); }

  std::string Joined() const {
    std::string s;
    for (std::size_t i = 0; i < output.size(); ++i) s += (i ? "|" : "") + output[i];
    return s;
  }

  // A normal script runs normally after whatever ran before.
  bool StillWorks() { return Run("Output.Add(IntToStr(6 * 7));") == "42"; }

  PascalScriptEngine engine;
  std::vector<std::string> output;
};

}  // namespace pasengine
