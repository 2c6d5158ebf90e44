#pragma once
// Sheet lines are UTF-8 in memory; the markup works on characters, so lines are taken apart
// as UTF-32 while they are laid out and drawn.
#include <string>
#include <string_view>

std::u32string ToU32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
