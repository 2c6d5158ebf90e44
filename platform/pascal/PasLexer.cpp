/*
 * Turns Pascal source text into a list of tokens that always ends with one End token, each token
 * stamped with the line and column where it starts. Tokenize builds a Lexer over the source, and
 * Run loops: skip blanks and comments, then choose a reader by the first character (identifier,
 * number, quoted string or character code, symbol). Every move through the text goes through
 * Advance, so line and column stay right. Malformed input stops lexing at once with a ScriptError
 * at the offending position.
 */
#include "platform/pascal/PasLexer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_set>

#include "platform/pascal/PasError.h"
#include "platform/text/DotNumbers.h"

namespace pas {

// Matching is exact, so callers pass the already lowercased spelling; ReadIdent does this before
// asking.
bool IsReservedWord(const std::string& lower) {
  static const std::unordered_set<std::string> kWords = {
      "and", "array", "begin", "case", "class", "const", "div", "do", "downto", "else",
      "end", "except", "finally", "for", "function", "if", "in", "is", "mod", "nil",
      "not", "of", "or", "procedure", "program", "raise", "record", "repeat", "shl",
      "shr", "then", "to", "try", "type", "until", "uses", "var", "while", "with", "xor",
      "as", "label", "goto", "unit", "interface", "implementation"};
  return kWords.count(lower) != 0;
}

namespace {

// A real literal as the lexer has cut it out: digits, an optional "." and digits, an
// optional exponent. Read without the C library's locale; too large gives infinity (and a
// text the reader does not take, NaN), which the caller refuses.
double RealLiteral(const std::string& text) {
  // Starts as NaN so that a text the reader refuses stays NaN, which the callers' isfinite check
  // then rejects together with infinity.
  double v = std::numeric_limits<double>::quiet_NaN();
  txp::ReadDotNumber(text, v);
  return v;
}

class Lexer {
 public:
  explicit Lexer(std::string_view src) : src_(src) {}

  std::vector<Token> Run() {
    std::vector<Token> out;
    for (;;) {
      SkipBlanksAndComments();
      Token t;
      t.line = line_;
      t.column = col_;
      if (pos_ >= src_.size()) {
        t.kind = Tok::End;
        out.push_back(std::move(t));
        return out;
      }
      const char c = src_[pos_];
      if (IsIdentStart(c)) {
        ReadIdent(t);
      } else if (IsDigit(c) || (c == '$' && pos_ + 1 < src_.size() && IsHex(src_[pos_ + 1]))) {
        ReadNumber(t);
      } else if (c == '\'' || c == '#') {
        ReadString(t);
      } else {
        ReadSymbol(t);
      }
      out.push_back(std::move(t));
    }
  }

 private:
  static bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }
  // Gives '\0' past the end, so lookahead of one or two bytes never reads outside the source.
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0';
  }
  // Only bytes that do not match 10xxxxxx move the column, so a two-byte UTF-8 letter counts as
  // one column.
  void Advance() {
    if (src_[pos_] == '\n') {
      ++line_;
      col_ = 1;
    } else if ((static_cast<unsigned char>(src_[pos_]) & 0xC0) != 0x80) {
      ++col_;  // columns count characters, not the bytes of a UTF-8 sequence
    }
    ++pos_;
  }
  [[noreturn]] void Fail(const std::string& msg, int line, int col) const {
    throw ScriptError(msg, line, col);
  }

  // Three comment forms are skipped: // up to the line end, { } and (* *); neither brace form
  // nests, and an unclosed one is reported at the position where it opened.
  void SkipBlanksAndComments() {
    while (pos_ < src_.size()) {
      const char c = src_[pos_];
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
        Advance();
      } else if (c == '/' && Peek(1) == '/') {
        while (pos_ < src_.size() && src_[pos_] != '\n') Advance();
      } else if (c == '{') {
        const int l = line_, k = col_;
        while (pos_ < src_.size() && src_[pos_] != '}') Advance();
        if (pos_ >= src_.size()) Fail("Unterminated comment", l, k);
        Advance();
      } else if (c == '(' && Peek(1) == '*') {
        const int l = line_, k = col_;
        Advance();
        Advance();
        while (pos_ < src_.size() && !(src_[pos_] == '*' && Peek(1) == ')')) Advance();
        if (pos_ >= src_.size()) Fail("Unterminated comment", l, k);
        Advance();
        Advance();
      } else {
        return;
      }
    }
  }

  // t.text keeps the source's spelling; only ASCII letters are folded into t.lower, which is what
  // keyword and name matching use.
  void ReadIdent(Token& t) {
    const std::size_t start = pos_;
    while (pos_ < src_.size() && (IsIdentStart(src_[pos_]) || IsDigit(src_[pos_]))) Advance();
    t.kind = Tok::Ident;
    t.text = std::string(src_.substr(start, pos_ - start));
    t.lower = t.text;
    for (char& ch : t.lower)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    t.reserved = IsReservedWord(t.lower);
  }

  void ReadNumber(Token& t) {
    const std::size_t start = pos_;
    if (src_[pos_] == '$') {
      Advance();
      while (pos_ < src_.size() && IsHex(src_[pos_])) Advance();
      t.kind = Tok::Int;
      t.text = std::string(src_.substr(start, pos_ - start));
      // errno is cleared first so that ERANGE can only come from this conversion.
      errno = 0;
      const unsigned long long v = std::strtoull(t.text.c_str() + 1, nullptr, 16);
      if (errno == ERANGE) Fail("Integer constant too large", t.line, t.column);
      t.i = static_cast<std::int64_t>(v);
      return;
    }
    bool real = false;
    while (IsDigit(Peek())) Advance();
    // "1..5" is a range, not the real 1.
    if (Peek() == '.' && IsDigit(Peek(1))) {
      real = true;
      Advance();
      while (IsDigit(Peek())) Advance();
    }
    // An exponent is taken only when a digit follows the 'e' (after an optional sign), so "1e"
    // lexes as the integer 1 followed by the identifier e.
    if ((Peek() == 'e' || Peek() == 'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
      real = true;
      Advance();
      if (Peek() == '+' || Peek() == '-') Advance();
      while (IsDigit(Peek())) Advance();
    }
    t.text = std::string(src_.substr(start, pos_ - start));
    if (real) {
      t.kind = Tok::Real;
      t.r = RealLiteral(t.text);
      if (!std::isfinite(t.r))
        Fail("Overflow in conversion or arithmetic operation", t.line, t.column);
    } else {
      t.kind = Tok::Int;
      errno = 0;
      const long long v = std::strtoll(t.text.c_str(), nullptr, 10);
      // For example 9223372036854775808, one past the largest int64, is read as a real constant
      // instead.
      if (errno == ERANGE) {
        // Too large for an integer: Pascal reads it as a real constant.
        t.kind = Tok::Real;
        t.r = RealLiteral(t.text);
        if (!std::isfinite(t.r))
          Fail("Overflow in conversion or arithmetic operation", t.line, t.column);
      } else {
        t.i = v;
      }
    }
  }

  // Quoted parts and # codes that follow each other directly form one token, so 'ab'#13#10'c'
  // gives a single string; inside quotes a doubled quote stands for one quote.
  void ReadString(Token& t) {
    t.kind = Tok::Str;
    const std::size_t start = pos_;
    for (;;) {
      if (Peek() == '\'') {
        const int l = line_, k = col_;
        Advance();
        for (;;) {
          // A string may not run past the end of its line; the error points at the opening quote.
          if (pos_ >= src_.size() || src_[pos_] == '\n' || src_[pos_] == '\r')
            Fail("Unterminated string", l, k);
          if (src_[pos_] == '\'') {
            if (Peek(1) == '\'') {
              t.s += '\'';
              Advance();
              Advance();
              continue;
            }
            Advance();
            break;
          }
          t.s += src_[pos_];
          Advance();
        }
      } else if (Peek() == '#') {
        const int l = line_, k = col_;
        Advance();
        long code = 0;
        bool any = false;
        if (Peek() == '$') {
          Advance();
          while (IsHex(Peek())) {
            code = code * 16 + std::strtol(std::string(1, Peek()).c_str(), nullptr, 16);
            any = true;
            Advance();
            // The range is checked after every digit, so a long run of digits fails as soon as the
            // code passes 255, before the value can grow large.
            if (code > 255) Fail("Character code out of range", l, k);
          }
        } else {
          while (IsDigit(Peek())) {
            code = code * 10 + (Peek() - '0');
            any = true;
            Advance();
            if (code > 255) Fail("Character code out of range", l, k);
          }
        }
        if (!any) Fail("Character code expected after '#'", l, k);
        t.s += static_cast<char>(code);
      } else {
        break;
      }
    }
    // text holds the raw source of the whole token, quotes and # codes included, while s holds the
    // decoded characters.
    t.text = std::string(src_.substr(start, pos_ - start));
  }

  // The two-character symbols are tried first so that ":=" is not read as ":" followed by "=".
  void ReadSymbol(Token& t) {
    static const char* const kTwo[] = {":=", "<=", ">=", "<>", ".."};
    for (const char* two : kTwo) {
      if (Peek() == two[0] && Peek(1) == two[1]) {
        t.kind = Tok::Sym;
        t.text = two;
        Advance();
        Advance();
        return;
      }
    }
    const char c = Peek();
    static const std::string kOne = "+-*/=<>()[],;:.^@";
    if (kOne.find(c) == std::string::npos) {
      // A byte that is no printable ASCII character (a NUL, a control character, part of
      // a UTF-8 sequence or invalid UTF-8) is named by its code: the message stays whole
      // and valid text.
      const auto b = static_cast<unsigned char>(c);
      // Such a byte is named by its two hex digits, so a control byte or stray UTF-8 byte never
      // lands raw in the message.
      if (b < 0x20 || b >= 0x7F) {
        static const char kHex[] = "0123456789ABCDEF";
        Fail(std::string("Illegal character in input file: '' ($") + kHex[b >> 4] +
                 kHex[b & 15] + ")",
             line_, col_);
      }
      Fail(std::string("Illegal character in input file: '") + c + "'", line_, col_);
    }
    t.kind = Tok::Sym;
    t.text = std::string(1, c);
    Advance();
  }

  std::string_view src_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int col_ = 1;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view source) { return Lexer(source).Run(); }

}  // namespace pas
