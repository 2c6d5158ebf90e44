#pragma once
// Runs a script on an engine with the basic routines and returns its output lines joined
// with "|", or "ERROR: " + the error text.

#include <string>

#include "platform/pascal/PasBasicRoutines.h"
#include "platform/pascal/PasEngine.h"
#include "platform/pascal/PasError.h"

namespace pastest {

inline std::string Joined(const pas::Engine& e) {
  std::string s;
  for (std::size_t i = 0; i < e.Output().size(); ++i) {
    if (i) s += '|';
    s += e.Output()[i];
  }
  return s;
}

inline std::string Run(pas::Engine& e, const std::string& source) {
  try {
    e.SetSource(source);
    e.Execute();
  } catch (const pas::ScriptError& err) {
    return std::string("ERROR: ") + err.what();
  }
  return Joined(e);
}

inline std::string Run(const std::string& source) {
  pas::Engine e;
  pas::AddBasicRoutines(e);
  return Run(e, source);
}

}  // namespace pastest
