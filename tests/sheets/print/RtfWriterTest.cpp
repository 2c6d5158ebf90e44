// The RTF copy of a sheet, read back by a converter of the system (unrtf).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "UnrtfText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sheets/print/RtfWriter.h"
#include "sheets/U32Text.h"
#include "support/EachRow.h"

namespace {

// One run of text of an RTF body as a reader sees it: +1 raised, -1 lowered, 0 on the line.
struct TRun {
  std::string text;
  int shift = 0;
  bool operator==(const TRun& o) const { return text == o.text && shift == o.shift; }
};

std::ostream& operator<<(std::ostream& os, const TRun& r) { return os << "{" << r.text << ", " << r.shift << "}"; }

// Reads an RTF document as a word processor does, group by group: what each group sets
// (\super, \sub, \nosupersub, \plain) holds to the group's end. The runs of every
// paragraph; the font table is skipped.
std::vector<std::vector<TRun>> RtfParagraphRuns(const std::string& rtf) {
  struct State {
    int shift = 0;
    bool skip = false;
  };
  std::vector<State> stack{State{}};
  std::vector<std::vector<TRun>> paragraphs(1);
  auto put = [&](const std::string& text) {
    if (stack.back().skip) return;
    std::vector<TRun>& runs = paragraphs.back();
    if (!runs.empty() && runs.back().shift == stack.back().shift) runs.back().text += text;
    else runs.push_back({text, stack.back().shift});
  };
  for (std::size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{') {
      stack.push_back(stack.back());
      ++i;
    } else if (c == '}') {
      if (stack.size() > 1) stack.pop_back();
      ++i;
    } else if (c == '\\') {
      ++i;
      if (i < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[i]))) {
        put(std::string(1, rtf[i]));
        ++i;
        continue;
      }
      std::string word;
      while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) word += rtf[i++];
      std::string number;
      while (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) number += rtf[i++];
      if (i < rtf.size() && rtf[i] == ' ') ++i;
      if (word == "super") stack.back().shift = 1;
      else if (word == "sub") stack.back().shift = -1;
      else if (word == "nosupersub" || word == "plain") stack.back().shift = 0;
      else if (word == "fonttbl") stack.back().skip = true;
      else if (word == "tab") put("\t");
      else if (word == "par") paragraphs.emplace_back();
      else if (word == "u") {
        int unit = std::stoi(number);
        if (unit < 0) unit += 65536;
        put(ToUtf8(std::u32string(1, static_cast<char32_t>(unit))));
        if (i < rtf.size() && rtf[i] == '?') ++i;
      }
    } else {
      if (c != '\n' && c != '\r') put(std::string(1, c));
      ++i;
    }
  }
  std::vector<std::vector<TRun>> kept;
  for (auto& p : paragraphs)
    if (!p.empty()) kept.push_back(std::move(p));
  return kept;
}

// Raised and lowered runs are groups of their own, ended where the markup ends them: a
// reader raises and lowers exactly the marked text and nothing after it.
TEST(RtfWriterTest, RaisedAndLoweredRunsEndWhereTheMarkupEndsThem) {
  TRtfSheetParams p;
  for (auto& f : p.fonts) f = TFontSpec{"Arial", 9, false, false, false, 0};
  p.fonts[2].bold = true;
  const struct {
    const char* line;
    std::vector<TRun> runs;
  } cases[] = {
      // a steel section's property line: lowered subscripts, then a raised power
      {"I<\\>x</>=2,340 cm<4>   r<\\>y</>=3.10 cm",
       {{"I", 0}, {"x", -1}, {"=2,340 cm", 0}, {"4", 1}, {"   r", 0}, {"y", -1}, {"=3.10 cm", 0}}},
      // a raised run ended by the lowering tag
      {"10</>8<\\>/EI", {{"10", 0}, {"8", 1}, {"/EI", 0}}},
      // a subscript after a Greek letter and a font change back to normal
      {"<*>s<-><\\>m,adm</> = 7.84 N/mm<2>", {{"\u03C3", 0}, {"m,adm", -1}, {" = 7.84 N/mm", 0}, {"2", 1}}},
      // a font change inside a lowered run stays lowered to the run's end
      {"f<\\>c<e>u</> = 20", {{"f", 0}, {"cu", -1}, {" = 20", 0}}},
      // a run left open at the end of the line ends with the line
      {"a<\\>b", {{"a", 0}, {"b", -1}}},
  };
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.line);
    const std::vector<std::vector<TRun>> paragraphs = RtfParagraphRuns(SheetToRtf({c.line, "next"}, p));
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0], c.runs);
    EXPECT_EQ(paragraphs[1], (std::vector<TRun>{{"next", 0}}));
  });
}

TEST(RtfWriterTest, EveryCharacterOutsideAsciiIsEscaped) {
  const struct {
    std::u32string text;
    const char* rtf;
  } cases[] = {
      {U"plain", "plain"},
      {U"a\\b{c}", "a\\\\b\\{c\\}"},
      {U"\u00B2", "\\u178?"},            // superscript two
      {U"\u20AC", "\\u8364?"},           // euro sign
      {U"\uFB01", "\\u-1279?"},          // above 32767: the signed 16-bit unit (64257 - 65536)
      {U"\U0001D70E", "\\u-10187?\\u-8434?"},  // a surrogate pair: D835 (55349) DF0E (57102)
      {U"a\x01\x7F" U"b", "ab"},         // control characters go
      {U"x\ty", "x\\tab y"},
  };
  for (const auto& c : cases) EXPECT_EQ(RtfEscape(c.text), c.rtf) << ToUtf8(c.text);
}

TEST(RtfWriterTest, LengthsOfTheSettingsInTwips) {
  EXPECT_EQ(RtfTwips(6.75, false), 9720);  // 6.75 in x 1440
  EXPECT_EQ(RtfTwips(2.54, true), 1440);   // 2.54 cm = 1 in
  EXPECT_EQ(RtfTwips(0.05, false), 72);
}

TEST(RtfWriterTest, TheDocumentIsAsciiWithTheFontsWidthAndTabStops) {
  TRtfSheetParams p;
  for (auto& f : p.fonts) f = TFontSpec{"Arial", 9, false, false, false, 0};
  p.fonts[2].bold = true;
  p.layout = TRtfLayout{false, 0.05, 6.75};
  p.charWidTwips = 100.0f;
  const std::vector<std::string> lines = {"!10,-30,1040", "Span<!>5.00 m<!>R1<!>\u00B2", "", "<e>Result"};
  const std::string rtf = SheetToRtf(lines, p);
  for (unsigned char ch : rtf) EXPECT_LT(ch, 128u);
  EXPECT_NE(rtf.find("\\paperw11880"), std::string::npos);  // 9720 + 2 x 1080
  // stops at 10 and 30 (right) and 40 (centred) characters of 100 twips
  EXPECT_NE(rtf.find("\\tx1000\\tqr\\tx3000\\tqc\\tx4000"), std::string::npos);
  EXPECT_NE(rtf.find("\\sl-72\\slmult0"), std::string::npos);  // the blank line, 0.05 in
  EXPECT_NE(rtf.find("\\b Result"), std::string::npos);
}

// The marks the sheet draws go into the RTF in their nearest forms: the overline over a load
// table's totals as the paragraph's top border, a box as a character border round its text,
// the double rule as a double bottom border, the radical's bar as a combining overline on
// every character under it up to the tag that ends it; and the font table holds the six
// sheet fonts.
TEST(RtfWriterTest, DrawnMarksAndTheSheetFontsGoIntoTheRtf) {
  TRtfSheetParams p;
  p.fonts = {TFontSpec{"Arial", 9}, TFontSpec{"Arial", 9, false, true}, TFontSpec{"Arial", 9, true},
             TFontSpec{"Times New Roman", 10, true}, TFontSpec{"Arial", 11, true}, TFontSpec{"Courier New", 8}};
  const std::vector<std::string> lines = {"Total<!><O>12.50<!>3.80<o>", "Result <B>OK<b> here", "<\u00A8>",
                                          "r = <`>100/12<'> = 2.89"};
  const std::string rtf = SheetToRtf(lines, p);
  // the paragraphs: one per line
  const std::vector<std::string> para = [&] {
    std::vector<std::string> out;
    std::size_t from = rtf.find("\\pard");
    while (from != std::string::npos) {
      const std::size_t next = rtf.find("\\pard", from + 1);
      out.push_back(rtf.substr(from, next == std::string::npos ? std::string::npos : next - from));
      from = next;
    }
    return out;
  }();
  ASSERT_EQ(para.size(), 4u);
  EXPECT_NE(para[0].find("\\brdrt\\brdrs"), std::string::npos) << para[0];
  EXPECT_EQ(para[1].find("\\brdrt"), std::string::npos) << para[1];
  EXPECT_NE(para[1].find("{\\chbrdr\\brdrs\\brdrw10\\brsp20 OK}"), std::string::npos) << para[1];
  EXPECT_NE(para[2].find("\\brdrb\\brdrdb"), std::string::npos) << para[2];
  // the root sign, then 1, 0, 0, /, 1, 2 each with U+0305 (773) after it
  EXPECT_NE(para[3].find("\\u8730?1\\u773?0\\u773?0\\u773?/\\u773?1\\u773?2\\u773? = 2.89"), std::string::npos)
      << para[3];
  // a root whose bar no tag ends shows the sign alone, as the sheet draws it: the rest of the
  // line is never barred
  const std::string open = SheetToRtf({"d = <`>(3x9.81x265) = 15.7 mm", "<`>a<'> = <`>b"}, p);
  EXPECT_NE(open.find("\\u8730?(3x9.81x265) = 15.7 mm"), std::string::npos) << open;
  EXPECT_NE(open.find("\\u8730?a\\u773? = \\u8730?b"), std::string::npos) << open;
  // two signs and one end tag: the sheet bars only what follows the second sign (the end
  // tag draws the bar from the last sign), and so does the copy
  const std::string two = SheetToRtf({"x = <`>a + <`>b<'>"}, p);
  EXPECT_NE(two.find("x = \\u8730?a + \\u8730?b\\u773?"), std::string::npos) << two;
  // the font table: \f0 to \f5, the sheet fonts by face and family
  const std::string table = rtf.substr(0, rtf.find("}\n"));
  for (const char* entry : {"{\\f0\\fswiss\\fcharset0 Arial;}", "{\\f1\\fswiss\\fcharset0 Arial;}",
                            "{\\f2\\fswiss\\fcharset0 Arial;}", "{\\f3\\froman\\fcharset0 Times New Roman;}",
                            "{\\f4\\fswiss\\fcharset0 Arial;}", "{\\f5\\fmodern\\fcharset0 Courier New;}"})
    EXPECT_NE(table.find(entry), std::string::npos) << entry << " in " << table;
  // a section line is written in its own font entry
  EXPECT_NE(SheetToRtf({"<s>Beam B1"}, p).find("\\plain\\f3\\fs20\\b Beam B1"), std::string::npos);
}

// The text and the tabs come back out of the RTF.
TEST(RtfWriterTest, AConverterReadsTheTextAndTabsBack) {
  if (std::system("command -v unrtf >/dev/null 2>&1") != 0) GTEST_SKIP() << "unrtf is not installed";
  TRtfSheetParams p;
  for (auto& f : p.fonts) f = TFontSpec{"Arial", 9, false, false, false, 0};
  const std::vector<std::string> lines = {"!10,20", "<s>Beam B1", "Span<!>5.00 m<!>\u00B1 0.5",
                                          std::string("\x1F\x02") + "Kept{1}<!>a\\b", "Last line"};
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tx_rtf_test";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "sheet.rtf";
  std::ofstream(file, std::ios::binary) << SheetToRtf(lines, p);
  const std::string text = txtest::UnrtfPlain(txtest::UnrtfHtml(file));
  EXPECT_NE(text.find("Beam B1\nSpan\t5.00 m\t\u00B1 0.5\nKept{1}\ta\\b\nLast line\n"), std::string::npos) << text;
}

}  // namespace
