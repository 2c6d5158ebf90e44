// Project files as another editor may have saved them: Windows-1252 (the program's own
// encoding), UTF-8 with or without its mark, or UTF-16 (told apart, to be refused).
#include <gtest/gtest.h>

#include <string>

#include "platform/codec/AnsiOrUtf8.h"

TEST(DecodeAnsiOrUtf8, TellsTheEncodingsApart) {
  using txp::TFileTextForm;
  struct Case {
    const char* what;
    std::string bytes;
    TFileTextForm form;
    std::string text;
  };
  // "Mill Lane" + NOT SIGN (U+00AC): one byte AC in Windows-1252, C2 AC in UTF-8.
  const Case cases[] = {
      {"Windows-1252 with its version character", "\xF7 Torvex\r\nMill Lane\xAC\r\n", TFileTextForm::Win1252,
       "\xC3\xB7 Torvex\r\nMill Lane\xC2\xAC\r\n"},
      {"plain ASCII", "Item 1\r\n", TFileTextForm::Win1252, "Item 1\r\n"},
      {"UTF-8 without a mark", "\xC3\xB7 Torvex\r\nMill Lane\xC2\xAC\r\n", TFileTextForm::Utf8,
       "\xC3\xB7 Torvex\r\nMill Lane\xC2\xAC\r\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF\xC3\xB7 Torvex\r\n", TFileTextForm::Utf8Bom, "\xC3\xB7 Torvex\r\n"},
      {"UTF-8 with its mark, ASCII only", "\xEF\xBB\xBFItem 1", TFileTextForm::Utf8Bom, "Item 1"},
      {"a UTF-8 mark before Windows-1252 text", "\xEF\xBB\xBF\xF7 Torvex", TFileTextForm::Win1252,
       "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xB7 Torvex"},
      {"UTF-16 little-endian", std::string("\xFF\xFE\xF7\x00", 4), TFileTextForm::Utf16, ""},
      {"UTF-16 big-endian", std::string("\xFE\xFF\x00\xF7", 4), TFileTextForm::Utf16, ""},
      // Windows-1252 that happens to hold a valid-looking pair stays Windows-1252 when any
      // other byte is not UTF-8.
      {"Windows-1252 with \xC3\xA9-like bytes and a lone byte", "caf\xC3\xA9 \xF7", TFileTextForm::Win1252,
       "caf\xC3\x83\xC2\xA9 \xC3\xB7"},
      {"an overlong UTF-8 form is not UTF-8", "\xC0\xAF", TFileTextForm::Win1252, "\xC3\x80\xC2\xAF"},
      {"a surrogate is not UTF-8", "\xED\xA0\x80", TFileTextForm::Win1252, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const txp::TFileText t = txp::DecodeAnsiOrUtf8(c.bytes);
    EXPECT_EQ(t.form, c.form);
    EXPECT_EQ(t.text, c.text);
  }
}

TEST(IsWellFormedUtf8, RefusesWhatIsNotUtf8) {
  EXPECT_TRUE(txp::IsWellFormedUtf8(""));
  EXPECT_TRUE(txp::IsWellFormedUtf8("\xE2\x82\xAC \xF0\x9F\x98\x80"));  // euro sign, an emoji
  EXPECT_FALSE(txp::IsWellFormedUtf8("\xE2\x82"));                      // cut short
  EXPECT_FALSE(txp::IsWellFormedUtf8("\xF4\x90\x80\x80"));              // past U+10FFFF
  EXPECT_FALSE(txp::IsWellFormedUtf8("\xE0\x80\xAF"));                  // overlong
  EXPECT_FALSE(txp::IsWellFormedUtf8("\x80"));
}
