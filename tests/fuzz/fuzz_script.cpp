// The script interpreter: any source is parsed and run with the program's library under a
// small step budget; it either runs or stops with a script error, never more. Run with
// -timeout=2: under that budget every run ends in milliseconds, so an input that takes
// seconds is work the interpreter does not charge.
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "core/UserMessages.h"
#include "core/script/PascalLibraryBinding.h"
#include "platform/pascal/PasEngine.h"
#include "platform/pascal/PasError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static HeadlessUserMessages quiet;
  SetUserMessages(&quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pas::Engine engine;
  pas::Limits& limits = engine.RunLimits();
  // Small enough that a run takes milliseconds under the sanitizers.
  limits.maxSteps = 20'000;
  limits.maxOutput = 64u << 10;
  limits.maxString = 64u << 10;
  limits.maxMemory = 1u << 20;
  limits.maxDepth = 50;
  try {
    engine.SetSource(txfuzz::Bytes(data, size));
  } catch (const pas::ScriptError&) {
    return 0;
  }
  AddProgramScriptLibrary(engine);
  try {
    engine.Execute();
  } catch (const pas::ScriptError&) {
  }
  return 0;
}
