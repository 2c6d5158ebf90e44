// Tokens of the script language.
#include <gtest/gtest.h>

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasLexer.h"

namespace {

using pas::Tok;

// Adjacent quoted pieces and #codes form one Str token. A doubled quote is one quote, #$41 is a
// hex code and '' still yields a Str token. Literals sit at even indexes and pluses at odd ones.
TEST(PasLexer, StringPiecesAndCharacterCodesJoinIntoOneLiteral) {
  const auto t = pas::Tokenize("'a'#13#10'b' + 'it''s' + #$41#66 + ''");
  ASSERT_EQ(t.size(), 8u);  // 4 literals, 3 pluses, end
  EXPECT_EQ(t[0].kind, Tok::Str);
  EXPECT_EQ(t[0].s, "a\r\nb");
  EXPECT_EQ(t[2].s, "it's");
  EXPECT_EQ(t[4].s, "AB");
  EXPECT_EQ(t[6].kind, Tok::Str);
  EXPECT_EQ(t[6].s, "");
  EXPECT_EQ(t[7].kind, Tok::End);
}

TEST(PasLexer, Numbers) {
  // $1F is hex for 31, and 1e3 is a real even without a dot.
  const auto t = pas::Tokenize("42 $1F 3.25 1e3 2.5E-2 1..5 99999999999999999999");
  EXPECT_EQ(t[0].kind, Tok::Int);
  EXPECT_EQ(t[0].i, 42);
  EXPECT_EQ(t[1].kind, Tok::Int);
  EXPECT_EQ(t[1].i, 31);
  EXPECT_EQ(t[2].kind, Tok::Real);
  EXPECT_DOUBLE_EQ(t[2].r, 3.25);
  EXPECT_EQ(t[3].kind, Tok::Real);
  EXPECT_DOUBLE_EQ(t[3].r, 1000.0);
  EXPECT_DOUBLE_EQ(t[4].r, 0.025);
  // "1..5" is a range: integer, "..", integer.
  EXPECT_EQ(t[5].kind, Tok::Int);
  EXPECT_EQ(t[6].text, "..");
  EXPECT_EQ(t[7].kind, Tok::Int);
  EXPECT_EQ(t[7].i, 5);
  // Too large for 64 bits: read as a real constant.
  EXPECT_EQ(t[8].kind, Tok::Real);
}

TEST(PasLexer, IdentifiersCommentsAndPlaces) {
  const auto t = pas::Tokenize("Begin { a\n b } (* c *) // d\n  MyVar:=x");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].lower, "begin");
  EXPECT_TRUE(t[0].reserved);
  EXPECT_EQ(t[1].text, "MyVar");
  EXPECT_EQ(t[1].lower, "myvar");
  EXPECT_FALSE(t[1].reserved);
  EXPECT_EQ(t[1].line, 3);
  EXPECT_EQ(t[1].column, 3);
  EXPECT_EQ(t[2].text, ":=");
  EXPECT_EQ(t[2].column, 8);
}

TEST(PasLexer, UnterminatedParenComment) {
  try {
    // The reported place is where "(*" opens, column 3.
    pas::Tokenize("x (* never closed");
    FAIL();
  } catch (const pas::ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "Unterminated comment at position 1,3");
  }
}

}  // namespace
