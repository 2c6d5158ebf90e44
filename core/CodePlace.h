// The place in the code that calls a function, taken as a default argument:
// `TCodePlace where = TCodePlace::current()`. It is std::source_location where the standard
// library has it; where it does not (clang with an older libstdc++), the compiler's own
// __builtin_FILE and __builtin_LINE give the same file and line.
#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
using TCodePlace = std::source_location;
#else
#include <cstdint>
class TCodePlace {
 public:
  static constexpr TCodePlace current(const char* file = __builtin_FILE(), std::uint_least32_t line = __builtin_LINE()) noexcept {
    TCodePlace p;
    p.file_ = file;
    p.line_ = line;
    return p;
  }
  constexpr TCodePlace() noexcept = default;
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr std::uint_least32_t line() const noexcept { return line_; }

 private:
  const char* file_ = "";
  std::uint_least32_t line_ = 0;
};
#endif
