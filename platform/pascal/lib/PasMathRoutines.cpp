/*
 * Carries out the script's arithmetic routines on Values. Every real-valued result is checked for
 * infinity and NaN, which become the overflow or invalid-operation errors instead of reaching the
 * script. Trunc and Round reject reals outside the 64-bit range. Random and Randomize share one
 * RandomGenerator per engine, so a run draws one sequence.
 */
#include "platform/pascal/lib/PasMathRoutines.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/pascal/PasEngine.h"
#include "platform/pascal/lib/PasLibSupport.h"

namespace pas::lib {

namespace {

// Rejects an infinite or NaN argument before a routine uses it, so Sin(Inf) raises the
// invalid-operation error rather than giving NaN.
double Finite(double x) {
  if (!std::isfinite(x)) InvalidOp();
  return x;
}

// A real result that overflowed to infinity is the runtime library's overflow error.
Value RealResult(double x) {
  if (std::isinf(x)) Overflow();
  if (std::isnan(x)) InvalidOp();
  return Value::Real(x);
}

std::int64_t ToInt64Checked(double r) {
  // The bounds are -2^63 and 2^63. The upper bound is excluded because 2^63 itself does not fit in
  // int64_t, so the cast below never overflows.
  if (!std::isfinite(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0) InvalidOp();
  return static_cast<std::int64_t>(r);
}

// Wraps a one-argument real function: the argument is checked with Finite and the result with
// RealResult.
NativeRoutine RealFunc(double (*f)(double)) {
  return Func(1, 1, [f](RunContext&, Args& a) { return RealResult(f(Finite(ToReal(a[0])))); });
}

// Two Int arguments give an Int; any other pair is compared as reals and gives a Real. Max(2, 3)
// gives Int 3, while Max(2, 3.5) gives Real 3.5.
Value MaxMin(Args& a, bool max) {
  if (a[0].kind == VKind::Int && a[1].kind == VKind::Int)
    return Value::Int(max ? std::max(a[0].i, a[1].i) : std::min(a[0].i, a[1].i));
  const double x = ToReal(a[0]), y = ToReal(a[1]);
  return Value::Real(max ? (x > y ? x : y) : (x < y ? x : y));
}

}  // namespace

double RandomGenerator::Next() {
  // uint32_t arithmetic wraps modulo 2^32, and dividing by 2^32 keeps the result in [0, 1).
  seed_ = seed_ * 0x08088405u + 1u;
  return static_cast<double>(seed_) / 4294967296.0;
}

std::int64_t RandomGenerator::Next(std::int64_t range) {
  seed_ = seed_ * 0x08088405u + 1u;
  // The seed advances even when the range is below 1, so Random(0) still steps the sequence.
  if (range < 1) return 0;
  // Capping the range below 2^32 keeps seed times range inside 64 bits.
  if (range > 0xFFFFFFFFll) range = 0xFFFFFFFFll;
  // The high 32 bits of seed*range fall in 0..range-1. For example, seed 2^31 with range 10 gives
  // 5.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(seed_) *
                                    static_cast<std::uint64_t>(range)) >> 32);
}

void AddMathRoutines(Engine& engine) {
  engine.RegisterRoutine("Abs", Func(1, 1, [](RunContext&, Args& a) {
    if (a[0].kind == VKind::Int)  // wraps for the most negative value, as the machine does
      return Value::Int(a[0].i < 0 ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(a[0].i)) : a[0].i);
    return Value::Real(std::fabs(ToReal(a[0])));
  }));
  engine.RegisterRoutine("Sqr", Func(1, 1, [](RunContext&, Args& a) {
    if (a[0].kind == VKind::Int)
      return Value::Int(static_cast<std::int64_t>(static_cast<std::uint64_t>(a[0].i) *
                                                  static_cast<std::uint64_t>(a[0].i)));
    const double x = ToReal(a[0]);
    return RealResult(x * x);
  }));
  engine.RegisterRoutine("Sqrt", Func(1, 1, [](RunContext&, Args& a) {
    const double x = Finite(ToReal(a[0]));
    if (x < 0) InvalidOp();
    return Value::Real(std::sqrt(x));
  }));
  engine.RegisterRoutine("Sin", RealFunc([](double x) { return std::sin(x); }));
  engine.RegisterRoutine("Cos", RealFunc([](double x) { return std::cos(x); }));
  engine.RegisterRoutine("Tan", RealFunc([](double x) { return std::tan(x); }));
  engine.RegisterRoutine("ArcTan", RealFunc([](double x) { return std::atan(x); }));
  engine.RegisterRoutine("Exp", RealFunc([](double x) { return std::exp(x); }));
  engine.RegisterRoutine("Ln", Func(1, 1, [](RunContext&, Args& a) {
    const double x = Finite(ToReal(a[0]));
    // Zero gives the division-by-zero error; a negative argument gives the invalid-operation
    // error.
    if (x == 0) ZeroDivide();
    if (x < 0) InvalidOp();
    return Value::Real(std::log(x));
  }));
  engine.RegisterRoutine("Int", RealFunc([](double x) { return std::trunc(x); }));
  engine.RegisterRoutine("Frac", RealFunc([](double x) { return x - std::trunc(x); }));
  engine.RegisterRoutine("Trunc", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Int(ToInt64Checked(std::trunc(ToReal(a[0]))));
  }));
  // The default rounding mode of the machine rounds to nearest, halves to even.
  engine.RegisterRoutine("Round", Func(1, 1, [](RunContext&, Args& a) {
    // nearbyint follows the current rounding mode, so Round(2.5) is 2 and Round(3.5) is 4.
    return Value::Int(ToInt64Checked(std::nearbyint(ToReal(a[0]))));
  }));
  engine.RegisterRoutine("Pi", Func(0, 0, [](RunContext&, Args&) {
    return Value::Real(std::numbers::pi);
  }));
  engine.RegisterRoutine("Max", Func(2, 2, [](RunContext&, Args& a) { return MaxMin(a, true); }));
  engine.RegisterRoutine("Min", Func(2, 2, [](RunContext&, Args& a) { return MaxMin(a, false); }));

  // Starts with seed 0, so each engine gives the same sequence until Randomize is called.
  auto random = std::make_shared<RandomGenerator>();
  engine.RegisterRoutine("Random", Func(0, 1, [random](RunContext&, Args& a) {
    if (a.empty()) return Value::Real(random->Next());
    return Value::Int(random->Next(ToInt(a[0])));
  }));
  engine.RegisterRoutine("Randomize", Proc(0, 0, [random](RunContext&, Args&) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // XORs the high and low halves of the tick count into a 32-bit seed.
    random->Seed(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
    return Value{};
  }));
}

}  // namespace pas::lib
