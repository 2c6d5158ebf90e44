/*
 * Converts text between UTF-8 and UTF-32 one character at a time through the txp codec, and
 * replaces substrings in UTF-32 text.
 */
#include "sheets/U32Text.h"

#include "platform/codec/Win1252.h"

std::u32string ToU32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) out.push_back(txp::NextUtf8(utf8, pos));
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) txp::AppendUtf8(out, c);
  return out;
}

void ReplaceAllU32(std::u32string& text, std::u32string_view find, std::u32string_view repl) {
  std::size_t p = text.find(find);
  // An empty find leaves text unchanged. Each search resumes past the last match, so "aa" in "aaa"
  // is replaced once.
  if (find.empty() || p == std::u32string::npos) return;
  std::u32string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (; p != std::u32string::npos; p = text.find(find, from)) {
    out.append(text, from, p - from);
    out.append(repl);
    from = p + find.size();
  }
  out.append(text, from);
  text.swap(out);
}
