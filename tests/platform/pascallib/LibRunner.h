#pragma once
// Runs scripts on an engine (with the standard library, or with what a test registers).
// Run() gives the lines the script wrote, joined with "|", or "ERROR: " + the error text when
// the run failed.

#include <string>
#include <vector>

#include "platform/pascal/PasEngine.h"
#include "platform/pascal/PasError.h"
#include "platform/pascal/lib/PasLibrary.h"

namespace pastest {

// An engine and the lines its scripts write; Run gives them joined with "|", or
// "ERROR: " + the error text when the run failed.
class ScriptRunner {
 public:
  std::string Run(const std::string& source) {
    lines.clear();
    try {
      engine.SetSource(source);
      engine.Execute();
    } catch (const pas::ScriptError& e) {
      return std::string("ERROR: ") + e.what();
    }
    return Joined();
  }

  std::string Joined() const {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? "|" : "") + lines[i];
    return s;
  }

  pas::Engine engine;
  std::vector<std::string> lines;
};

// The runner with the standard library registered.
class LibRunner : public ScriptRunner {
 public:
  explicit LibRunner(pas::LibraryOptions options = {}) : options_(std::move(options)) {
    options_.writeTarget = [this] { return &lines; };
    pas::RegisterStandardLibrary(engine, options_);
  }

 private:
  pas::LibraryOptions options_;
};

// A case of a table: a script and the output it must give.
struct ScriptCase {
  const char* script;
  const char* expected;
};

}  // namespace pastest
