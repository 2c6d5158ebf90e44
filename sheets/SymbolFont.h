#pragma once
// Text drawn in the "Symbol" face: each character's Windows-1252 code is a position in the
// Symbol font (a -> alpha, s -> sigma, "¬" (0xAC) -> left arrow ...). The fonts here have no
// such face, so the characters are drawn as their Unicode forms instead.
#include <string>
#include <string_view>

inline constexpr const char* SymbolFaceName = "Symbol";

// The Unicode form of one character drawn in the Symbol face (itself when the code has no
// symbol of its own).
char32_t SymbolToUnicode(char32_t c);
std::u32string SymbolTextToUnicode(std::u32string_view text);
