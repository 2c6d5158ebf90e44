#include "platform/pascal/PasSystem.h"

#include "platform/pascal/PasExceptions.h"

namespace pas {

// Names every script knows unless it or the host declares them again.
const std::unordered_map<std::string, Value>& SystemConstants() {
  static const std::unordered_map<std::string, Value> kConsts = [] {
    std::unordered_map<std::string, Value> m;
    m["true"] = Value::Bool(true);
    m["false"] = Value::Bool(false);
    m["maxint"] = Value::Int(2147483647);
    for (const auto& c : StandardExceptionClasses()) m[c->LowerName()] = Value::Class(c);
    return m;
  }();
  return kConsts;
}

bool IsTypeName(const std::string& lower) {
  return TypeFromName(lower) != TypeKind::Any || lower == "variant";
}

}  // namespace pas
