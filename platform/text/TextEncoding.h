#pragma once
// Text files and text streams in the encodings the program meets: Windows-1252 without a
// mark (the usual form), and UTF-8 or UTF-16 (either byte order) behind a byte-order mark.
// In memory every line is UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace txp {

enum class TTextEncoding { Ansi, Utf8Bom, Utf16LE, Utf16BE };

struct TDecodedLines {
  std::vector<std::string> lines;
  TTextEncoding encoding = TTextEncoding::Ansi;
};

// Reads bytes by their byte-order mark (none: Windows-1252) and splits them into lines at
// CR LF, a lone CR or a lone LF; a last line without a line end counts as a line.
TDecodedLines DecodeTextLines(std::string_view bytes);

// Whether every character of the lines has a Windows-1252 form.
bool FitsWin1252(const std::vector<std::string>& lines);

// The encoding the lines are written in: the one asked for, except that Windows-1252 that
// cannot hold every character becomes UTF-8 with its mark, so that nothing is lost.
TTextEncoding EncodingToWrite(const std::vector<std::string>& lines, TTextEncoding wanted);

// Each line followed by CR LF, in EncodingToWrite(lines, wanted), behind its mark when it
// has one. No lines: no bytes at all.
std::string EncodeTextLines(const std::vector<std::string>& lines, TTextEncoding wanted);

}  // namespace txp
