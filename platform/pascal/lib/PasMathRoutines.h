#pragma once
// Arithmetic routines: Abs, Sqr, Sqrt, Sin, Cos, Tan, ArcTan, Ln, Exp, Int, Frac, Trunc,
// Round (halves to the even neighbour), Pi, Max, Min, Random and Randomize.

#include <cstdint>

#include "platform/pascal/lib/PasLibrary.h"

namespace pas::lib {

void AddMathRoutines(Engine& engine);

// The runtime library's random generator: RandSeed := RandSeed * $08088405 + 1, then the
// seed scaled to the range asked for. A fixed seed gives the same sequence every time.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 0) : seed_(seed) {}
  void Seed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t SeedValue() const { return seed_; }
  double Next();                           // 0 <= x < 1
  std::int64_t Next(std::int64_t range);   // 0 <= n < range; 0 for a range below 1

 private:
  std::uint32_t seed_;
};

}  // namespace pas::lib
