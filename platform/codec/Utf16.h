#pragma once
// UTF-16 in either byte order, to and from the UTF-8 the program holds in memory. Neither
// function reads or writes a byte-order mark: the caller has decided the order from it.
#include <string>
#include <string_view>

namespace txp {

// Unpaired surrogates and an odd last byte become U+FFFD.
std::string DecodeUtf16(std::string_view bytes, bool bigEndian);

// Characters above U+FFFF become surrogate pairs.
std::string EncodeUtf16(std::string_view utf8, bool bigEndian);

}  // namespace txp
