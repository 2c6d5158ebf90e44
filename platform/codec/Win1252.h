#pragma once
// The one Windows-1252 codec: every file in the program's own formats is Windows-1252 on
// disk and UTF-8 in memory.
#include <cstddef>
#include <string>
#include <string_view>

namespace txp {

// Bytes read from disk to UTF-8. The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so every
// byte survives a decode and encode unchanged.
std::string DecodeWin1252(std::string_view bytes);

// UTF-8 to bytes for disk. A character with no Windows-1252 form (or a malformed UTF-8
// sequence) is written as "?" and counted in *unmappable when given.
std::string EncodeWin1252(std::string_view utf8, std::size_t* unmappable = nullptr);

// The Windows-1252 byte of one Unicode code point; -1 when it has none.
int Win1252ByteOf(char32_t cp);
// The Unicode code point of one Windows-1252 byte.
char32_t UnicodeOfWin1252(unsigned char b);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);
// Reads one code point at pos, advancing pos; a malformed byte reads as U+FFFD.
char32_t NextUtf8(std::string_view s, std::size_t& pos);

}  // namespace txp
