#pragma once
// Text files of the program's own formats (project files) as another editor may have left
// them: Windows-1252, the program's own encoding, or UTF-8 with or without its byte-order
// mark. UTF-16 is told apart so that it can be refused with its reason.
#include <string>
#include <string_view>

namespace txp {

enum class TFileTextForm { Win1252, Utf8, Utf8Bom, Utf16 };

struct TFileText {
  std::string text;  // UTF-8, without a mark; empty for UTF-16
  TFileTextForm form = TFileTextForm::Win1252;
};

// Whether the bytes are well-formed UTF-8 (no overlong form, surrogate or code point past
// U+10FFFF).
bool IsWellFormedUtf8(std::string_view bytes);

// Decodes a text file: behind a UTF-16 mark (either byte order), nothing (form Utf16);
// behind a UTF-8 mark, UTF-8 when the rest is well-formed; without a mark, UTF-8 when the
// bytes are well-formed UTF-8 holding at least one character past ASCII (Windows-1252 text with such characters is
// almost never well-formed UTF-8: its version character alone, 0xEC to 0xFC followed by an
// ASCII character, is not); anything else is Windows-1252, mark and all, as ever.
TFileText DecodeAnsiOrUtf8(std::string_view bytes);

}  // namespace txp
