// Expressions: operators with Pascal's typing, comparisons, sets and concatenation.
#include <cmath>
#include <new>

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasExceptions.h"
#include "platform/pascal/PasInterpreter.h"

namespace pas {

namespace {

// 64-bit arithmetic that wraps instead of overflowing.
std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
  // Converting to unsigned makes overflow wrap modulo 2^64, and the cast back gives the
  // two's-complement result, e.g. INT64_MAX + 1 becomes INT64_MIN.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t WrapSub(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t WrapMul(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// A real result as the machine's floating-point unit gives it with its exceptions
// unmasked: a result too large is an overflow, one that is not a number an invalid
// operation; neither goes on silently into the script's figures.
Value RealResult(double x) {
  // NaN is tested first. inf - inf gives NaN and raises EInvalidOp, while 1e308 * 10 gives
  // infinity and raises EOverflow.
  if (std::isnan(x)) throw RuntimeError("Invalid floating point operation", "EInvalidOp");
  if (std::isinf(x)) throw RuntimeError("Floating point overflow", "EOverflow");
  return Value::Real(x);
}

[[noreturn]] void NotApplicable() {
  throw SemanticError("Operator not applicable to this operand type");
}

}  // namespace

Value Interpreter::Eval(const Node& n) {
  CheckStack(n);
  // The stack is checked before evaluating. The result is charged by ChargeValue only after
  // EvalInner returns without throwing.
  Value v = AtNode(n, [&] { return EvalInner(n); });
  ChargeValue(n, v);
  return v;
}

Value Interpreter::EvalInner(const Node& n) {
  switch (n.kind) {
    case NK::Literal: return n.lit;
    case NK::Name: return EvalName(n);
    case NK::Call: return EvalCall(n);
    case NK::Member: return EvalMember(n);
    case NK::Index: return EvalIndex(n);
    case NK::Unary: return EvalUnary(n);
    case NK::Binary: return EvalBinary(n);
    // Set constructors are read directly by EvalIn and never pass through Eval.
    case NK::SetCons: throw SemanticError("A set can only stand after 'in'");
    default: throw SemanticError("Expression expected");
  }
}

Value Interpreter::EvalUnary(const Node& n) {
  const Value v = Eval(*n.kids[0]);
  switch (n.op) {
    case Op::Not:
      // On a boolean, not is logical; on an integer, it is bitwise, so not 0 is -1.
      if (v.kind == VKind::Bool) return Value::Bool(v.i == 0);
      if (v.kind == VKind::Int) return Value::Int(~v.i);
      NotApplicable();
    case Op::Neg:
      // Negation wraps, so -INT64_MIN stays INT64_MIN.
      if (v.kind == VKind::Int) return Value::Int(WrapSub(0, v.i));
      if (v.kind == VKind::Real) return Value::Real(-v.r);
      NotApplicable();
    case Op::Pos:
      if (v.IsNumber()) return v;
      NotApplicable();
    default: NotApplicable();
  }
}

Value Interpreter::Concat(const Value& a, const Value& b) {
  std::string s = ToText(a);
  const std::string t = ToText(b);
  // The combined length is checked before appending, so an over-long string is never built.
  if (s.size() + t.size() > limits_.maxString) throw SemanticError(kStringLimitText);
  s += t;
  return Value::Str(std::move(s));
}

// <0, 0, >0. Objects and nil compare only for equality.
int Interpreter::Compare(const Value& a, const Value& b, bool equalityOnly) {
  if (a.IsNumber() && b.IsNumber()) {
    // Two integers compare exactly; a mix of integer and real compares as doubles.
    if (a.kind == VKind::Int && b.kind == VKind::Int) return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
    const double x = ToReal(a), y = ToReal(b);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (a.IsText() && b.IsText()) {
    // Two chars compare by code; a char with a string, or two strings, compare as texts.
    if (a.kind == VKind::Char && b.kind == VKind::Char) return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
    ChargeWork(a.s.size() + b.s.size());  // both texts copied and compared
    const int c = ToText(a).compare(ToText(b));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  if (a.kind == VKind::Bool && b.kind == VKind::Bool) return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
  // Objects, classes and Empty values can only be tested for equality, by identity. The result is
  // 0 or 1 and never negative, so any ordering of them falls through to the error.
  const bool objA = a.kind == VKind::Obj || a.kind == VKind::Empty || a.kind == VKind::Cls;
  const bool objB = b.kind == VKind::Obj || b.kind == VKind::Empty || b.kind == VKind::Cls;
  if (objA && objB && equalityOnly) {
    const void* pa = a.kind == VKind::Cls ? static_cast<const void*>(a.cls.get()) : a.obj.get();
    const void* pb = b.kind == VKind::Cls ? static_cast<const void*>(b.cls.get()) : b.obj.get();
    return pa == pb ? 0 : 1;
  }
  throw SemanticError("Incompatible types: '" + KindName(a.kind) + "' and '" + KindName(b.kind) +
                      "'");
}

bool Interpreter::EvalIn(const Node& n) {
  const Value v = Eval(*n.kids[0]);
  const Node& set = *n.kids[1];
  // The right side must be a written set. Elements are evaluated in order, and the first match
  // returns without evaluating the rest.
  if (set.kind != NK::SetCons) throw SemanticError("Set expected after 'in'");
  if (!v.IsOrdinal()) throw SemanticError("Ordinal type required");
  for (const auto& e : set.kids) {
    if (e->kind == NK::Range) {
      const Value lo = Eval(*e->kids[0]), hi = Eval(*e->kids[1]);
      if (!lo.IsOrdinal() || !hi.IsOrdinal()) throw SemanticError("Ordinal type required");
      // Ranges are inclusive: 5 in [1..5] is true, and a range with lo above hi matches nothing.
      if (Compare(v, lo, false) >= 0 && Compare(v, hi, false) <= 0) return true;
    } else {
      const Value x = Eval(*e);
      if (!x.IsOrdinal()) throw SemanticError("Ordinal type required");
      if (Compare(v, x, false) == 0) return true;
    }
  }
  return false;
}

Value Interpreter::EvalBinary(const Node& n) {
  const Op op = n.op;
  if (op == Op::In) return Value::Bool(EvalIn(n));
  const Value a = Eval(*n.kids[0]);
  // The left value counts against the memory limit until waiting goes out of scope.
  HeldBytes waiting(*this);  // a waits while the right side runs
  waiting.Add(a);
  // Only a boolean left side short-circuits; integer and/or fall through to the bitwise cases. A
  // boolean right side goes through ToBool.
  if ((op == Op::And || op == Op::Or) && a.kind == VKind::Bool) {
    // Boolean and/or stop as soon as the left side decides.
    if (op == Op::And && a.i == 0) return Value::Bool(false);
    if (op == Op::Or && a.i != 0) return Value::Bool(true);
    return Value::Bool(ToBool(Eval(*n.kids[1])));
  }
  const Value b = Eval(*n.kids[1]);
  const bool ints = a.kind == VKind::Int && b.kind == VKind::Int;
  const bool nums = a.IsNumber() && b.IsNumber();
  switch (op) {
    case Op::Add:
      if (ints) return Value::Int(WrapAdd(a.i, b.i));
      if (nums) return RealResult(ToReal(a) + ToReal(b));
      // Two texts concatenate, so 'a' + 'b' gives the string 'ab'.
      if (a.IsText() && b.IsText()) return Concat(a, b);
      break;
    case Op::Sub:
      if (ints) return Value::Int(WrapSub(a.i, b.i));
      if (nums) return RealResult(ToReal(a) - ToReal(b));
      break;
    case Op::Mul:
      if (ints) return Value::Int(WrapMul(a.i, b.i));
      if (nums) return RealResult(ToReal(a) * ToReal(b));
      break;
    case Op::Divide:
      if (nums) {
        const double y = ToReal(b);
        // 0/0 or NaN/0 raises EInvalidOp; any other number over zero, negative ones included,
        // raises EZeroDivide.
        if (y == 0.0) {
          if (ToReal(a) == 0.0 || std::isnan(ToReal(a)))
            throw RuntimeError("Invalid floating point operation", "EInvalidOp");
          throw RuntimeError("Floating point division by zero", "EZeroDivide");
        }
        return RealResult(ToReal(a) / y);
      }
      break;
    case Op::IntDiv:
    case Op::Mod:
      if (ints) {
        if (b.i == 0) throw RuntimeError("Division by zero", "EDivByZero");
        // INT64_MIN div -1 overflows in C++, so -1 is handled by wrapping negation; any mod -1 is
        // 0.
        if (b.i == -1) return Value::Int(op == Op::IntDiv ? WrapSub(0, a.i) : 0);
        // C++ truncates toward zero: -7 div 2 is -3 and -7 mod 2 is -1.
        return Value::Int(op == Op::IntDiv ? a.i / b.i : a.i % b.i);
      }
      break;
    case Op::And:
      if (ints) return Value::Int(a.i & b.i);
      break;
    case Op::Or:
      if (ints) return Value::Int(a.i | b.i);
      break;
    case Op::Xor:
      if (ints) return Value::Int(a.i ^ b.i);
      if (a.kind == VKind::Bool && b.kind == VKind::Bool) return Value::Bool(a.i != b.i);
      break;
    case Op::Shl:
    case Op::Shr:
      if (ints) {
        const auto x = static_cast<std::uint64_t>(a.i);
        // The count is masked to 0..63, so 1 shl 64 is 1. Shr is logical on the unsigned value, so
        // -1 shr 60 is 15.
        const unsigned s = static_cast<unsigned>(b.i) & 63u;
        return Value::Int(static_cast<std::int64_t>(op == Op::Shl ? x << s : x >> s));
      }
      break;
    // Equality admits objects and classes; the ordering tests below reject them.
    case Op::Eq: return Value::Bool(Compare(a, b, true) == 0);
    case Op::Ne: return Value::Bool(Compare(a, b, true) != 0);
    case Op::Lt: return Value::Bool(Compare(a, b, false) < 0);
    case Op::Le: return Value::Bool(Compare(a, b, false) <= 0);
    case Op::Gt: return Value::Bool(Compare(a, b, false) > 0);
    case Op::Ge: return Value::Bool(Compare(a, b, false) >= 0);
    default: break;
  }
  // Operands that go together but not with this operator ('a' - 'b', 1.5 div 2).
  if (a.kind == b.kind || (nums) || (a.IsText() && b.IsText())) NotApplicable();
  throw SemanticError("Incompatible types: '" + KindName(a.kind) + "' and '" + KindName(b.kind) +
                      "'");
}

}  // namespace pas
