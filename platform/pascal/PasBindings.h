#pragma once
// The names a host registers for the scripts it runs.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/pascal/PasHost.h"
#include "platform/pascal/PasValue.h"

namespace pas {

// A script variable kept by the host: reads call `get`, assignments call `set` with the
// value converted to `type`. Without `set` the variable is read-only.
struct HostVariable {
  TypeKind type = TypeKind::Any;
  std::function<Value()> get;
  std::function<void(const Value&)> set;
};

// Keys are lower-case names. Objects and classes are held as constants.
struct Bindings {
  std::unordered_map<std::string, Value> constants;
  std::unordered_map<std::string, HostVariable> variables;
  std::unordered_map<std::string, NativeRoutine> routines;
};

}  // namespace pas
