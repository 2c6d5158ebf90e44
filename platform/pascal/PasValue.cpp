/*
 * Builds tagged Values, maps type names to TypeKinds and both back to message names, and gives
 * each type its default value. ConvertForAssign checks a value against a declared type, then wraps
 * integers to the type's width and rounds reals to Single or Currency precision. The To* helpers
 * read one kind. On a mismatch, each throws SemanticError naming both types.
 */
#include "platform/pascal/PasValue.h"

#include <cmath>
#include <unordered_map>

#include "platform/pascal/PasError.h"

namespace pas {

// Each factory sets the kind and only the field that kind uses; the other fields keep Value's
// defaults.
Value Value::Int(std::int64_t v) {
  Value x;
  x.kind = VKind::Int;
  x.i = v;
  return x;
}
Value Value::Real(double v) {
  Value x;
  x.kind = VKind::Real;
  x.r = v;
  return x;
}
Value Value::Bool(bool v) {
  Value x;
  x.kind = VKind::Bool;
  // Booleans are stored in i as 0 or 1; ToBool reads them back as i != 0.
  x.i = v ? 1 : 0;
  return x;
}
Value Value::Char(unsigned char c) {
  Value x;
  x.kind = VKind::Char;
  x.i = c;
  return x;
}
Value Value::Str(std::string v) {
  Value x;
  x.kind = VKind::Str;
  x.s = std::move(v);
  return x;
}
Value Value::Object(std::shared_ptr<HostObject> o) {
  Value x;
  // A null object gives VKind::Empty, the same kind as nil.
  x.kind = o ? VKind::Obj : VKind::Empty;
  x.obj = std::move(o);
  return x;
}
Value Value::Class(std::shared_ptr<const HostClass> c) {
  Value x;
  x.kind = VKind::Cls;
  x.cls = std::move(c);
  return x;
}

Value Value::Array(std::vector<Value> elements) {
  Value x;
  x.kind = VKind::Arr;
  // The elements are held in a shared, immutable vector, so copies of the Value refer to the same
  // elements.
  x.items = std::make_shared<const std::vector<Value>>(std::move(elements));
  return x;
}

// Changes only ASCII A to Z; other bytes are left as they are.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Keys are lower case and several names share one kind, e.g. double and extended both map to Real.
// An unknown name gives Any, the same as variant, which IsTypeName tells apart.
TypeKind TypeFromName(const std::string& n) {
  static const std::unordered_map<std::string, TypeKind> kTypes = {
      {"integer", TypeKind::Integer},   {"longint", TypeKind::Integer},
      {"int64", TypeKind::Int64},       {"byte", TypeKind::Byte},
      {"shortint", TypeKind::ShortInt}, {"word", TypeKind::Word},
      {"smallint", TypeKind::SmallInt}, {"cardinal", TypeKind::Cardinal},
      {"longword", TypeKind::Cardinal}, {"real", TypeKind::Real},
      {"double", TypeKind::Real},       {"extended", TypeKind::Real},
      {"single", TypeKind::Single},     {"currency", TypeKind::Currency},
      {"tdatetime", TypeKind::DateTime}, {"datetime", TypeKind::DateTime},
      {"tdate", TypeKind::DateTime},    {"ttime", TypeKind::DateTime},
      {"boolean", TypeKind::Boolean},   {"char", TypeKind::Char},
      {"ansichar", TypeKind::Char},     {"widechar", TypeKind::Char},
      {"string", TypeKind::String},     {"ansistring", TypeKind::String},
      {"widestring", TypeKind::String}, {"unicodestring", TypeKind::String},
      {"shortstring", TypeKind::String}, {"variant", TypeKind::Any},
  };
  auto it = kTypes.find(n);
  return it == kTypes.end() ? TypeKind::Any : it->second;
}

// Real is named Double here, while KindName calls a real value Extended, so messages can mix the
// two names.
std::string TypeName(TypeKind t) {
  switch (t) {
    case TypeKind::Any: return "Variant";
    case TypeKind::Integer: return "Integer";
    case TypeKind::Int64: return "Int64";
    case TypeKind::Byte: return "Byte";
    case TypeKind::ShortInt: return "ShortInt";
    case TypeKind::Word: return "Word";
    case TypeKind::SmallInt: return "SmallInt";
    case TypeKind::Cardinal: return "Cardinal";
    case TypeKind::Real: return "Double";
    case TypeKind::Single: return "Single";
    case TypeKind::Currency: return "Currency";
    case TypeKind::DateTime: return "TDateTime";
    case TypeKind::Boolean: return "Boolean";
    case TypeKind::Char: return "Char";
    case TypeKind::String: return "String";
  }
  return "?";
}

std::string KindName(VKind k) {
  switch (k) {
    case VKind::Empty: return "Nil";
    case VKind::Int: return "Integer";
    case VKind::Real: return "Extended";
    case VKind::Bool: return "Boolean";
    case VKind::Char: return "Char";
    case VKind::Str: return "String";
    case VKind::Obj: return "Object";
    case VKind::Cls: return "Class";
    case VKind::Arr: return "Array";
  }
  return "?";
}

bool IsIntegerType(TypeKind t) {
  return t == TypeKind::Integer || t == TypeKind::Int64 || t == TypeKind::Byte ||
         t == TypeKind::ShortInt || t == TypeKind::Word || t == TypeKind::SmallInt ||
         t == TypeKind::Cardinal;
}

bool IsRealType(TypeKind t) {
  return t == TypeKind::Real || t == TypeKind::Single || t == TypeKind::Currency ||
         t == TypeKind::DateTime;
}

// Any and the remaining kinds get Value{}, the nil value.
Value DefaultValue(TypeKind t) {
  if (IsIntegerType(t)) return Value::Int(0);
  if (IsRealType(t)) return Value::Real(0.0);
  switch (t) {
    case TypeKind::Boolean: return Value::Bool(false);
    case TypeKind::Char: return Value::Char(0);
    case TypeKind::String: return Value::Str("");
    default: return Value{};
  }
}

namespace {

[[noreturn]] void Incompatible(TypeKind t, const Value& v) {
  throw SemanticError("Incompatible types: '" + TypeName(t) + "' and '" + KindName(v.kind) +
                      "'");
}

// Wraps to the type's width. For example, Byte 300 gives 44, ShortInt 200 gives -56, and Integer
// 2147483648 gives -2147483648. Int64 and the other kinds pass through unchanged.
std::int64_t Narrow(TypeKind t, std::int64_t x) {
  switch (t) {
    case TypeKind::Integer: return static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
    case TypeKind::Byte: return static_cast<std::uint8_t>(x);
    case TypeKind::ShortInt: return static_cast<std::int8_t>(static_cast<std::uint8_t>(x));
    case TypeKind::Word: return static_cast<std::uint16_t>(x);
    case TypeKind::SmallInt: return static_cast<std::int16_t>(static_cast<std::uint16_t>(x));
    case TypeKind::Cardinal: return static_cast<std::uint32_t>(x);
    default: return x;
  }
}

}  // namespace

// Any accepts every value unchanged. An Int may go into a real type, but a Real never goes into an
// integer type.
Value ConvertForAssign(TypeKind t, const Value& v) {
  if (t == TypeKind::Any) return v;
  if (IsIntegerType(t)) {
    if (v.kind != VKind::Int) Incompatible(t, v);
    return Value::Int(Narrow(t, v.i));
  }
  if (IsRealType(t)) {
    double x;
    if (v.kind == VKind::Int) x = static_cast<double>(v.i);
    else if (v.kind == VKind::Real) x = v.r;
    else Incompatible(t, v);
    // As the floating-point unit stores them: a value past a Single's range overflows
    // (from 0x1.ffffffp127 on it would round to infinity), one past a Currency's (a
    // 64-bit count of ten-thousandths) is an invalid operation.
    if (t == TypeKind::Single) {
      if (std::isfinite(x) && std::fabs(x) >= 0x1.ffffffp127)
        throw RuntimeError("Floating point overflow", "EOverflow");
      // Rounds to float precision: 0.1 becomes 0.100000001490116119384765625.
      x = static_cast<double>(static_cast<float>(x));
    }
    if (t == TypeKind::Currency) {
      if (std::isfinite(x) && std::fabs(x * 10000.0) >= 9223372036854775808.0)
        throw RuntimeError("Invalid floating point operation", "EInvalidOp");
      // Keeps four decimals using the current rounding mode, by default to nearest even. For
      // example, 1.23456 times 10000 is 12345.6, which rounds to 12346 and gives 1.2346.
      x = std::nearbyint(x * 10000.0) / 10000.0;
    }
    return Value::Real(x);
  }
  switch (t) {
    case TypeKind::Boolean:
      if (v.kind != VKind::Bool) Incompatible(t, v);
      return v;
    case TypeKind::Char:
      if (v.kind == VKind::Char) return v;
      // Only a one-character string converts to Char.
      if (v.kind == VKind::Str && v.s.size() == 1)
        return Value::Char(static_cast<unsigned char>(v.s[0]));
      // Incompatible never returns, so no case falls through into the next.
      Incompatible(t, v);
    case TypeKind::String:
      if (v.kind == VKind::Str) return v;
      if (v.kind == VKind::Char) return Value::Str(std::string(1, static_cast<char>(v.i)));
      Incompatible(t, v);
    default: return v;
  }
}

std::int64_t ToInt(const Value& v) {
  if (v.kind == VKind::Int) return v.i;
  throw SemanticError("Incompatible types: 'Integer' and '" + KindName(v.kind) + "'");
}

// An Int is widened to double, so integer values are accepted wherever a real is read.
double ToReal(const Value& v) {
  if (v.kind == VKind::Int) return static_cast<double>(v.i);
  if (v.kind == VKind::Real) return v.r;
  throw SemanticError("Incompatible types: 'Extended' and '" + KindName(v.kind) + "'");
}

bool ToBool(const Value& v) {
  if (v.kind == VKind::Bool) return v.i != 0;
  throw SemanticError("Incompatible types: 'Boolean' and '" + KindName(v.kind) + "'");
}

std::string ToText(const Value& v) {
  if (v.kind == VKind::Str) return v.s;
  if (v.kind == VKind::Char) return std::string(1, static_cast<char>(v.i));
  throw SemanticError("Incompatible types: 'String' and '" + KindName(v.kind) + "'");
}

}  // namespace pas
