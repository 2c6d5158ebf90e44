#pragma once
// Lexer of the Pascal script language: case-insensitive identifiers, the comment forms
// { }, (* *) and //, strings with doubled quotes and #nn / #$hh characters joined into
// one literal ('a'#13#10'b'), integer, real and $hex numbers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pas {

enum class Tok : std::uint8_t { Ident, Int, Real, Str, Sym, End };

struct Token {
  Tok kind = Tok::End;
  std::string text;   // as written (symbols: the symbol itself)
  std::string lower;  // identifiers: lower-case form
  std::int64_t i = 0;
  double r = 0.0;
  std::string s;      // string literal contents
  bool reserved = false;
  int line = 1;
  int column = 1;
};

// Splits the source into tokens, ending with one Tok::End. Throws ScriptError for an
// unterminated string or comment or a character that does not belong to the language.
std::vector<Token> Tokenize(std::string_view source);

bool IsReservedWord(const std::string& lower);

}  // namespace pas
