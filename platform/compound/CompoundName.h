#pragma once
// Element names as a compound file compares them: in UTF-16 code units, the shorter name
// first, then unit by unit after each unit is upper-cased by Unicode's simple (one unit to
// one unit) mapping; surrogates are left as they are. Two names with the same key are one
// name to every reader, whatever their case, and a storage's tree of elements is ordered by
// the keys.
#include <string>
#include <string_view>

namespace txp {

// A unit upper-cased by the simple mapping (Unicode 15.0, the basic plane).
char16_t CompoundUpper(char16_t unit);

// The name's key: its UTF-16 units, each upper-cased.
std::u16string CompoundNameKey(std::string_view utf8Name);

// Whether the name of key a is listed before the name of key b.
bool CompoundKeyBefore(const std::u16string& a, const std::u16string& b);

}  // namespace txp
