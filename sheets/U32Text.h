#pragma once
// Sheet lines are UTF-8 in memory; the markup works on characters, so lines are taken apart
// as UTF-32 while they are laid out and drawn.
#include <string>
#include <string_view>

std::u32string ToU32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);

// Every find (not empty) replaced by repl, left to right; a replacement is not searched
// again. The text is built anew once, so the work is in proportion to it.
void ReplaceAllU32(std::u32string& text, std::u32string_view find, std::u32string_view repl);
