#pragma once
// Names every script knows without the host: True, False, MaxInt, the standard exception
// classes, and the type names usable as typecasts.

#include <string>
#include <unordered_map>

#include "platform/pascal/PasValue.h"

namespace pas {

const std::unordered_map<std::string, Value>& SystemConstants();
bool IsTypeName(const std::string& lowerName);

}  // namespace pas
