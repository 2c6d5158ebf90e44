#pragma once
// Values and declared types of the Pascal script interpreter.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pas {

class HostObject;
class HostClass;

// Arr is an array constructor `[a, b, c]` passed to a host routine or method (an open
// array, as Format takes its arguments); scripts cannot store one.
enum class VKind : std::uint8_t { Empty, Int, Real, Bool, Char, Str, Obj, Cls, Arr };

// One script value. Integers are held in 64 bits and narrowed when stored in a variable
// of a smaller declared type; a Char holds one byte in `i`.
struct Value {
  VKind kind = VKind::Empty;
  std::int64_t i = 0;
  double r = 0.0;
  std::string s;
  std::shared_ptr<HostObject> obj;
  std::shared_ptr<const HostClass> cls;
  std::shared_ptr<const std::vector<Value>> items;

  static Value Int(std::int64_t v);
  static Value Real(double v);
  static Value Bool(bool v);
  static Value Char(unsigned char c);
  static Value Str(std::string v);
  static Value Object(std::shared_ptr<HostObject> o);
  static Value Class(std::shared_ptr<const HostClass> c);
  static Value Array(std::vector<Value> elements);
  static Value Nil() { return Value{}; }

  bool IsNumber() const { return kind == VKind::Int || kind == VKind::Real; }
  bool IsText() const { return kind == VKind::Str || kind == VKind::Char; }
  bool IsOrdinal() const {
    return kind == VKind::Int || kind == VKind::Char || kind == VKind::Bool;
  }
};

// Declared types. Any is an untyped variable or one of a host class type.
enum class TypeKind : std::uint8_t {
  Any, Integer, Int64, Byte, ShortInt, Word, SmallInt, Cardinal,
  Real, Single, Currency, DateTime, Boolean, Char, String
};

// The type named by a lower-case type identifier; Any for a name it does not know (a
// class name, resolved when values are stored).
TypeKind TypeFromName(const std::string& lowerName);
std::string TypeName(TypeKind t);
std::string KindName(VKind k);
Value DefaultValue(TypeKind t);
bool IsIntegerType(TypeKind t);
bool IsRealType(TypeKind t);

// Pascal's assignment compatibility: integer to real, char to string, a one-character
// string to char; integers are narrowed to their type's width, Single rounded to float,
// Currency to four decimals. Throws SemanticError for incompatible types.
Value ConvertForAssign(TypeKind t, const Value& v);

// Reading helpers; each throws SemanticError naming the types when the value does not fit.
std::int64_t ToInt(const Value& v);
double ToReal(const Value& v);
bool ToBool(const Value& v);
std::string ToText(const Value& v);

// Case folding of identifiers (ASCII).
std::string Lower(std::string s);

}  // namespace pas
