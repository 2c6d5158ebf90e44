// The rows of a wrapped paragraph and of a line folded on paper, against rows worked out
// here by trying every count of words (or characters) from one upward on a canvas whose
// letters have different widths and whose widths do not simply add up; and the text the
// layout measures grows in proportion to the paragraph, not with its square.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "RecordingCanvas.h"
#include "fakes/ScriptedProgress.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetRenderer.h"
#include "sheets/U32Text.h"

namespace {

// Letters 3 to 11 pixels wide by their code; each "fi" pair is a pixel narrower than its
// letters, as a ligature would be (a text is still never narrower than a shorter start of
// it). Counts the characters it is asked to measure.
class UnevenCanvas : public RecordingCanvas {
 public:
  std::size_t measured = 0;
  static int Letter(char32_t c) { return c == U' ' ? 4 : 3 + static_cast<int>(c % 9); }
  int TextWidth(std::u32string_view text) override {
    measured += text.size();
    int w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      w += Letter(text[i]);
      if (i > 0 && text[i - 1] == U'f' && text[i] == U'i') w -= 1;
    }
    return w;
  }
};

// A paragraph of pseudo-random words (1 to 14 letters, now and then a run of blanks, now and
// then one word longer than any row).
std::string Paragraph(std::uint32_t seed, int words) {
  std::uint32_t x = seed * 2654435761u + 1u;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  };
  const std::string letters = "abcdefghijklmnopqrstuvwxyzfiFI0123456789.,=";
  std::string p;
  for (int i = 0; i < words; ++i) {
    if (i > 0) p += next() % 11 == 0 ? "   " : " ";
    const int length = next() % 37 == 0 ? 90 : 1 + static_cast<int>(next() % 14);
    for (int j = 0; j < length; ++j) p += letters[next() % letters.size()];
  }
  return p;
}

int Width(std::u32string_view t) {
  UnevenCanvas c;
  return c.TextWidth(t);
}

// The rows of a wrapped paragraph by trying every count: the most words (leading blanks with
// the first) whose width fits; a first word wider than the row gives the most characters
// that fit, at least its first letter; the blanks after a row go.
std::vector<std::string> WrappedByTrial(const std::u32string& paragraph, int fit) {
  std::vector<std::string> rows;
  std::u32string rest = paragraph;
  while (rest.find_first_not_of(U' ') != std::u32string::npos) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < rest.size(); ++i)
      if (rest[i] != U' ' && (i + 1 == rest.size() || rest[i + 1] == U' ')) ends.push_back(i + 1);
    std::size_t take = 0;
    if (Width(rest.substr(0, ends[0])) > fit) {
      const std::size_t lead = rest.find_first_not_of(U' ');
      take = lead + 1;
      while (take < ends[0] && Width(rest.substr(0, take + 1)) <= fit) ++take;
    } else {
      std::size_t k = 0;
      while (k + 1 < ends.size() && Width(rest.substr(0, ends[k + 1])) <= fit) ++k;
      take = ends[k];
    }
    rows.push_back(ToUtf8(rest.substr(0, take)));
    while (take < rest.size() && rest[take] == U' ') ++take;
    rest.erase(0, take);
  }
  return rows;
}

// The rows of a line folded on paper by trying every count: from the margin, then from the
// fold indent, the most characters that fit, cut back to the last blank among them (a row
// without one keeps the characters, at least one); the blanks after a row go.
std::vector<std::string> FoldedByTrial(const std::u32string& line, int margin, int indent, int right) {
  std::vector<std::string> rows;
  std::u32string rest = line;
  int x = margin;
  while (!rest.empty()) {
    std::size_t take = 0;
    while (take < rest.size() && x + Width(rest.substr(0, take + 1)) <= right) ++take;
    if (take < rest.size()) {
      const std::size_t blank = rest.rfind(U' ', take);
      take = blank != std::u32string::npos ? blank : std::max<std::size_t>(take, 1);
    }
    if (take > 0) rows.push_back(ToUtf8(rest.substr(0, take)));
    rest.erase(0, take);
    const std::size_t text = rest.find_first_not_of(U' ');
    if (text == std::u32string::npos) break;
    rest.erase(0, text);
    x = indent;
  }
  return rows;
}

struct TPainted {
  std::vector<std::string> rows;
  std::size_t measuredByLayout = 0;
};

TPainted LayOutAndPaint(const std::string& line, TSheetDialect dialect, int clientWidth, bool fold) {
  UnevenCanvas canvas;
  TSheetLayoutParams params;
  params.dialect = dialect;
  params.clientWidth = clientWidth;
  params.foldLongLines = fold;
  if (dialect == TSheetDialect::Pane) params.leftMargin = params.rightMargin = 10;
  const std::vector<std::u32string> lines = {ToU32(line)};
  TArrayTabs tabs{};
  const TSheetLayout layout = LayoutSheet(canvas, lines, params, tabs);
  TPainted p;
  p.measuredByLayout = canvas.measured;
  canvas.calls.clear();
  TSheetRenderer renderer(canvas, params, layout, tabs);
  renderer.Paint(lines, 1 << 30, 0, 0);
  for (const std::string& call : canvas.Texts()) {
    const std::size_t open = call.find('\'');
    p.rows.push_back(call.substr(open + 1, call.rfind('\'') - open - 1));
  }
  return p;
}

struct TWrapCase {
  std::uint32_t seed;
  int words;
  int clientWidth;
};

class WrapRows : public testing::TestWithParam<TWrapCase> {};

TEST_P(WrapRows, AreTheMostWordsThatFitEachRow) {
  const TWrapCase& c = GetParam();
  const std::string para = Paragraph(c.seed, c.words);
  // sheet window: a note paragraph wraps to the client width less the left margin (5)
  EXPECT_EQ(LayOutAndPaint("<@>" + para, TSheetDialect::Sheet, c.clientWidth, false).rows,
            WrappedByTrial(ToU32(para), c.clientWidth - SheetLeftMargin));
  // preview pane: a wrapped tail is cut to the client width less both margins (10 + 10)
  EXPECT_EQ(LayOutAndPaint("<@>" + para, TSheetDialect::Pane, c.clientWidth, false).rows,
            WrappedByTrial(ToU32(para), c.clientWidth - 20));
}

TEST_P(WrapRows, OnPaperALongLineFoldsAtTheLastBlankThatFits) {
  const TWrapCase& c = GetParam();
  const std::string line = Paragraph(c.seed + 7, c.words);
  // the average character width of the canvas: (2 x w("12345") + 2 x w("etaoi") +
  // w("nshrl")) / 25 = (2 x 45 + 2 x 41 + 35) / 25 = 8.28, so the fold indent is
  // round(3 x 8.28) = 25 past the margin of 5; the right edge is the client width
  const TPainted painted = LayOutAndPaint(line, TSheetDialect::Sheet, c.clientWidth, true);
  EXPECT_EQ(painted.rows, FoldedByTrial(ToU32(line), 5, 30, c.clientWidth));
}

INSTANTIATE_TEST_SUITE_P(Paragraphs, WrapRows,
                         testing::Values(TWrapCase{1, 40, 400}, TWrapCase{2, 120, 300}, TWrapCase{3, 300, 760},
                                         TWrapCase{4, 200, 120}, TWrapCase{5, 60, 40}, TWrapCase{6, 500, 1000},
                                         TWrapCase{7, 3, 2000}, TWrapCase{8, 1, 60}),
                         [](const testing::TestParamInfo<TWrapCase>& info) {
                           return "seed" + std::to_string(info.param.seed) + "_" + std::to_string(info.param.words) +
                                  "words_" + std::to_string(info.param.clientWidth) + "px";
                         });

// A paragraph four times as long costs about four times the measuring, where measuring the
// rest of the paragraph for every row would cost sixteen times.
TEST(WrapRowsGrowth, MeasuringGrowsInProportionToTheParagraph) {
  for (const bool fold : {false, true}) {
    const std::string prefix = fold ? "" : "<n><@>";
    const std::size_t shortOne =
        LayOutAndPaint(prefix + Paragraph(11, 1000), TSheetDialect::Sheet, 600, fold).measuredByLayout;
    const std::size_t longOne =
        LayOutAndPaint(prefix + Paragraph(11, 4000), TSheetDialect::Sheet, 600, fold).measuredByLayout;
    EXPECT_LT(longOne, 5 * shortOne) << (fold ? "folded on paper" : "wrapped") << ": " << shortOne << " then "
                                     << longOne;
  }
}

// A paragraph printed over many pages: each page is painted by a renderer of its own that
// draws only the rows within its band, taking up the rows where the page before left them.
struct TPagedParagraph {
  std::vector<std::pair<int, std::string>> whole;  // (sheet y, row) painted in one go
  std::vector<std::pair<int, std::string>> paged;  // (sheet y, row) drawn within the pages
  std::size_t measuredByPages = 0;
  std::size_t drawnByPages = 0;
  int pageHeight = 0;
};

std::vector<std::pair<int, std::string>> DrawnRows(const RecordingCanvas& canvas, int shift) {
  std::vector<std::pair<int, std::string>> rows;
  for (const std::string& call : canvas.Texts()) {
    const std::size_t comma = call.find(',');
    const std::size_t open = call.find('\'');
    const int y = std::stoi(call.substr(comma + 1, open - comma - 2));
    rows.emplace_back(y + shift, call.substr(open + 1, call.rfind('\'') - open - 1));
  }
  return rows;
}

TPagedParagraph PrintOverPages(int words) {
  UnevenCanvas canvas;
  TSheetLayoutParams params;
  params.clientWidth = 400;
  params.foldLongLines = true;
  const std::vector<std::u32string> lines = {ToU32("<n><@>" + Paragraph(21, words))};
  TArrayTabs tabs{};
  const TSheetLayout layout = LayoutSheet(canvas, lines, params, tabs);
  TPagedParagraph p;
  {
    canvas.calls.clear();
    TSheetRenderer renderer(canvas, params, layout, tabs);
    renderer.PaintRange(lines, 0, 1, 0, 0);
    p.whole = DrawnRows(canvas, 0);
  }
  p.pageHeight = 30 * layout.lineSpacePix + 7;
  canvas.measured = 0;
  TRowsResume resume;
  for (int top = 0; top < layout.sheetHeight; top += p.pageHeight) {
    canvas.calls.clear();
    TSheetRenderer renderer(canvas, params, layout, tabs);
    renderer.SetRowBand(0, p.pageHeight, &resume);
    renderer.PaintRange(lines, 0, 1, 0, top);
    p.drawnByPages += canvas.Texts().size();
    for (const auto& row : DrawnRows(canvas, top))
      if (row.first >= top && row.first < top + p.pageHeight) p.paged.push_back(row);
  }
  p.measuredByPages = canvas.measured;
  return p;
}

// Every row painted in one go stands, the same, on the page its baseline falls on; and the
// pages together measure and draw in proportion to the paragraph (taking every page's rows
// from the paragraph's start would cost sixteen times as much for four times the text).
TEST(PagedRows, EachPageDrawsItsOwnRowsAndThePagesGrowWithTheParagraph) {
  const TPagedParagraph shortOne = PrintOverPages(1000);
  const TPagedParagraph longOne = PrintOverPages(4000);
  for (const TPagedParagraph* p : {&shortOne, &longOne}) {
    ASSERT_GT(p->whole.size(), 100u);
    EXPECT_EQ(p->paged, p->whole);
  }
  EXPECT_LT(longOne.measuredByPages, 5 * shortOne.measuredByPages)
      << shortOne.measuredByPages << " then " << longOne.measuredByPages;
  EXPECT_LT(longOne.drawnByPages, 5 * shortOne.drawnByPages) << shortOne.drawnByPages << " then " << longOne.drawnByPages;
}

// A long sheet's layout counts a step for every LayoutStepCharacters of its text, wherever the
// text stands (many lines, or one paragraph of many rows): four times the text, four times
// the steps; a sheet of less text than one step, or one laid out inside a paint, counts none.
TEST(LayoutProgress, CountsAStepForEveryStretchOfTextLaidOut) {
  auto stepsFor = [](const std::vector<std::string>& sheet, bool withProgress) {
    UnevenCanvas canvas;
    TSheetLayoutParams params;
    params.clientWidth = 600;
    params.withProgress = withProgress;
    std::vector<std::u32string> lines;
    std::size_t characters = 0;
    for (const std::string& l : sheet) {
      lines.push_back(ToU32(l));
      characters += lines.back().size();
    }
    TArrayTabs tabs{};
    ScriptedProgress progress;
    LayoutSheet(canvas, lines, params, tabs);
    long steps = 0;
    for (const ScriptedProgress::Piece& piece : progress.Pieces()) {
      EXPECT_FALSE(piece.canCancel);
      EXPECT_TRUE(piece.ended);
      steps += piece.steps;
    }
    return std::make_pair(steps, characters / LayoutStepCharacters);
  };
  for (const int words : {12000, 48000}) {
    const std::vector<std::string> paragraph = {"<h>Notes", "", "<n><@>" + Paragraph(5, words)};
    std::vector<std::string> manyLines;
    for (std::size_t at = 0; at < paragraph[2].size(); at += 70) manyLines.push_back(paragraph[2].substr(at, 70));
    const std::vector<std::string>* sheets[] = {&paragraph, &manyLines};
    for (const std::vector<std::string>* sheet : sheets) {
      const auto [steps, stretches] = stepsFor(*sheet, true);
      if (stretches < 4u) {
        ADD_FAILURE() << words << " words: " << stretches << " stretches, too few to count steps by";
        continue;
      }
      EXPECT_GE(steps, static_cast<long>(stretches) - 1) << words << " words";
      EXPECT_LE(steps, static_cast<long>(stretches) + 1) << words << " words";
      EXPECT_EQ(stepsFor(*sheet, false).first, 0) << "laid out inside a paint";
    }
  }
  EXPECT_EQ(stepsFor({"<n><@>" + Paragraph(5, 500)}, true).first, 0) << "a short sheet";
}

}  // namespace
