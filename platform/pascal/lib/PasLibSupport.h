#pragma once
// Small helpers shared by the library's routine files: building NativeRoutine records and
// raising the runtime library's conversion and math errors.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasHost.h"
#include "platform/pascal/PasValue.h"

namespace pas::lib {

using Args = std::vector<Value>;
using Body = std::function<Value(RunContext&, Args&)>;

// A function taking minArgs..maxArgs arguments (maxArgs -1: any number).
inline NativeRoutine Func(int minArgs, int maxArgs, Body body, std::vector<bool> varParams = {}) {
  NativeRoutine r;
  r.minArgs = minArgs;
  r.maxArgs = maxArgs;
  r.isFunction = true;
  r.varParams = std::move(varParams);
  r.fn = std::move(body);
  return r;
}

// A procedure: the same, giving no value.
inline NativeRoutine Proc(int minArgs, int maxArgs, Body body, std::vector<bool> varParams = {}) {
  NativeRoutine r = Func(minArgs, maxArgs, std::move(body), std::move(varParams));
  r.isFunction = false;
  return r;
}

inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Whether s holds word at position at, letters compared without regard to case.
inline bool StartsNoCase(std::string_view s, std::size_t at, std::string_view word) {
  if (word.empty() || at > s.size() || s.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (AsciiUpper(s[at + k]) != AsciiUpper(word[k])) return false;
  return true;
}

[[noreturn]] inline void ConvertError(const std::string& message) {
  throw RuntimeError(message, "EConvertError");
}
[[noreturn]] inline void InvalidOp() {
  throw RuntimeError("Invalid floating point operation", "EInvalidOp");
}
[[noreturn]] inline void ZeroDivide() {
  throw RuntimeError("Floating point division by zero", "EZeroDivide");
}
[[noreturn]] inline void Overflow() {
  throw RuntimeError("Floating point overflow", "EOverflow");
}

}  // namespace pas::lib
