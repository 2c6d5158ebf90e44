#include "sheets/SheetRenderer.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <utility>
#include <vector>

#include "core/text/NumberFormat.h"
#include "sheets/SheetMarkup.h"
#include "sheets/TabLines.h"
#include "sheets/U32Text.h"

namespace {

constexpr TColor kHighlightNavy = 0x800000;
constexpr TColor kHighlightAqua = 0xFFFF00;
// The fewest characters a column's room may hold for a text too wide for it to wrap within it;
// in less, the text runs on and what follows it moves aside (or on to the next row).
constexpr int kLeastCellChars = 8;

int Round(double x) { return static_cast<int>(DelphiRound(x)); }

bool HoldsHiddenCode(std::u32string_view t) {
  return std::any_of(t.begin(), t.end(), [](char32_t c) { return c >= 21 && c <= 25; });
}

// A list line with more fields than there are stops.
bool TooManyStops(std::u32string_view t) { return std::count(t.begin(), t.end(), U',') > MaxTabStop; }

}  // namespace

namespace {

// The largest count k (0 when none) for which fits(k) holds, where fits grows false as k
// grows and avail(k) is the smaller of k and the number of things there are, found by
// looking no further than the k-th. The search starts at guess and steps away from it by
// 1, 2, 4 ... before halving, so that it measures texts no more than about twice as long as
// the answer however much text follows: a long paragraph costs in proportion to its length.
template <class Avail, class Fits>
std::size_t MostThatFit(std::size_t guess, Avail avail, Fits fits) {
  std::size_t k = avail(std::max<std::size_t>(guess, 1));
  if (k == 0) return 0;
  std::size_t lo = 0;  // fits (or 0)
  std::size_t hi = 0;  // the answer is at most hi
  if (fits(k)) {
    lo = k;
    for (std::size_t step = 1;; step *= 2) {
      const std::size_t next = avail(lo + step);
      if (next == lo) return lo;  // everything fits
      if (!fits(next)) {
        hi = next - 1;
        break;
      }
      lo = next;
    }
  } else {
    std::size_t bad = k;
    for (std::size_t step = 1;; step *= 2) {
      const std::size_t next = bad > step ? bad - step : 0;
      if (next == 0 || fits(next)) {
        lo = next;
        hi = bad - 1;
        break;
      }
      bad = next;
    }
  }
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

// The number of characters of width charWidth that room holds, as a first guess.
std::size_t CharsInRoom(int room, double charWidth) {
  if (room <= 0) return 1;
  return charWidth >= 1.0 ? static_cast<std::size_t>(room / charWidth) : static_cast<std::size_t>(room);
}

// The most leading characters of text whose width is at most room (0 when none fits);
// guess is where the search starts.
std::size_t FittingChars(ISheetMetrics& metrics, std::u32string_view text, int room, std::size_t guess) {
  return MostThatFit(
      guess, [&](std::size_t k) { return std::min(k, text.size()); },
      [&](std::size_t k) { return metrics.TextWidth(text.substr(0, k)) <= room; });
}

// The ends of the words of a text (leading blanks belong to the first word), found as far
// as they are asked for.
class TWordEnds {
 public:
  explicit TWordEnds(std::u32string_view text) : text_(text) {}
  // The smaller of k and the number of words.
  std::size_t Avail(std::size_t k) {
    while (ends_.size() < k && Scan()) {
    }
    return std::min(k, ends_.size());
  }
  // The end of word k (1-based; k <= Avail(k)).
  std::size_t End(std::size_t k) const { return ends_[k - 1]; }
  // The number of words that end within the first chars characters (at least 1 when there
  // is a word).
  std::size_t WithinChars(std::size_t chars) {
    std::size_t k = Avail(1);
    while (k > 0 && Avail(k + 1) > k && End(k + 1) <= chars) ++k;
    return k;
  }

 private:
  bool Scan() {
    while (scan_ < text_.size() && text_[scan_] == U' ') ++scan_;
    if (scan_ == text_.size()) return false;
    while (scan_ < text_.size() && text_[scan_] != U' ') ++scan_;
    ends_.push_back(scan_);
    return true;
  }
  std::u32string_view text_;
  std::size_t scan_ = 0;
  std::vector<std::size_t> ends_;
};

}  // namespace

TPreparedLine PrepareSheetLine(std::u32string_view line) {
  TPreparedLine p;
  std::u32string t(line);
  ReplaceAllU32(t, U"\r\n", U"<@>");
  if (!t.empty() && t[0] == lcHidden) return p;
  if (!t.empty() && t[0] == lcPlain) t.erase(0, 1);
  ReplaceAllU32(t, U"<~>", U"");
  const TTabLineKind kind = SheetTabLineKind(t);
  if (kind != TTabLineKind::None) {
    p.action = kind == TTabLineKind::List && TooManyStops(t) ? TPaintLineAction::TabsAndText : TPaintLineAction::Tabs;
    p.text = std::move(t);
    return p;
  }
  if (!t.empty() && (t[0] == lcFormFeed || t[0] == lcKeep)) t.erase(0, std::min<std::size_t>(2, t.size()));
  if (t.empty() || HoldsHiddenCode(t)) return p;
  p.action = TPaintLineAction::Draw;
  p.text = std::move(t);
  return p;
}

TPreparedLine PreparePaneLine(std::u32string_view line) {
  TPreparedLine p;
  std::u32string t(line);
  if (!t.empty() && (t[0] == U'#' || IsTabDefLine(t))) {
    p.action = t[0] == U'!' && TooManyStops(t) ? TPaintLineAction::TabsAndText : TPaintLineAction::Tabs;
    p.text = std::move(t);
    return p;
  }
  if (!t.empty() && (t[0] == lcFormFeed || t[0] == lcKeep)) t.erase(0, std::min<std::size_t>(2, t.size()));
  if (t.empty() || (t[0] >= 16 && t[0] <= 23)) return p;
  p.action = TPaintLineAction::Draw;
  p.text = std::move(t);
  return p;
}

std::u32string_view CutRow(ISheetMetrics& metrics, std::u32string_view text, std::size_t& pos, int fitWidth,
                           double charWidth) {
  const std::u32string_view rest = text.substr(std::min(pos, text.size()));
  TWordEnds words(rest);
  if (words.Avail(1) == 0) return {};
  const std::size_t guessChars = CharsInRoom(fitWidth, charWidth);
  // The widths grow with the number of words, so the most words that fit are searched for.
  // A first word wider than the row is broken at the last character that fits (at least
  // one goes), as a line that is not wrapped is: nothing runs past the row's end.
  std::size_t take = 0;
  if (metrics.TextWidth(rest.substr(0, words.End(1))) > fitWidth) {
    const std::u32string_view first = rest.substr(0, words.End(1));
    const std::size_t lead = first.find_first_not_of(U' ');
    take = std::max(FittingChars(metrics, first, fitWidth, guessChars), lead + 1);
  } else {
    const std::size_t best = MostThatFit(
        words.WithinChars(guessChars), [&](std::size_t k) { return words.Avail(k); },
        [&](std::size_t k) { return k <= 1 || metrics.TextWidth(rest.substr(0, words.End(k))) <= fitWidth; });
    take = words.End(std::max<std::size_t>(best, 1));
  }
  std::size_t next = take;
  while (next < rest.size() && rest[next] == U' ') ++next;
  pos += next;
  return rest.substr(0, take);
}

enum class TAlign { Left, Right, Centre };

struct TSheetRenderer::State {
  int x0 = 0;
  int penX = 0;
  int y = 0;
  int tabIndex = 0;
  int indent = 0;
  bool wrap = false;
  bool raised = false;
  bool lowered = false;
  TAlign align = TAlign::Left;
  bool centring = false;
  TFontSpec font;
  int h = 0;
  int a = 0;
  int d = 0;
  int underX = 0, underY = 0;
  int overX = 0, overY = 0;
  bool overPending = false;
  int boxLeft = 0, boxTop = 0, boxBottom = 0;
  int saveSize = 0, saveY = 0;
  int radicalX = 0, radicalY = 0;
  TLineRows rows;
  bool beyond = false;  // wrapping stopped below the band of rows drawn
  // The spans of the texts drawn on the row, the rightmost end among them, and whether the
  // pen has just gone to a tab stop: text at a stop that would run into text drawn before it
  // goes a space's width past the rightmost, since stops count whole characters and letters
  // can be wider than the character width. Text sent back into clear room stays put.
  std::vector<std::pair<int, int>> ink;
  int inkRight = INT_MIN;
  bool atStop = false;
  // The width of the small raised digits that follow the segment being drawn with no blank
  // between ("cm<3>"): on paper they go to the next row with the word they end.
  int glued = 0;
  // On paper, where the column of the segment being drawn ends: a gap before the figure that
  // follows it at a right-aligned stop (INT_MAX: no such figure follows). A text too wide for
  // its column wraps within it, and the rows below the row that its wrapped text takes.
  int columnEnd = INT_MAX;
  int cellRows = 0;
};

TSheetRenderer::TSheetRenderer(ISheetCanvas& canvas, const TSheetLayoutParams& params, const TSheetLayout& layout,
                               TArrayTabs& tabs)
    : canvas_(canvas), params_(params), layout_(layout), tabs_(tabs) {}

void TSheetRenderer::Problem(const std::string& message, const std::string& detail) {
  problems_.push_back({"FormPaint error", message, detail});
}

void TSheetRenderer::Paint(const std::vector<std::u32string>& lines, int clientHeight, int hpos, int vpos) {
  tabs_ = layout_.tabsAfter;
  canvas_.SetTextBackground(false, params_.windowColour);
  const std::size_t n = std::min(lines.size(), layout_.baselines.size());
  std::size_t first = 0;
  const bool pane = Pane();
  if (pane) {
    vpos = 0;
    hpos = 0;
  }
  if (!pane && !band_) {
    // a window draws the rows it shows: a paragraph's rows below it are not cut at all
    band_ = true;
    bandTop_ = 0;
    bandBottom_ = clientHeight;
  }
  if (!pane && vpos > 0) {
    while (first < n && layout_.baselines[first] < vpos - layout_.lineSpacePix) {
      TPreparedLine own;
      const TPreparedLine& p = Prepared(first, lines[first], own);
      if (p.action == TPaintLineAction::Tabs || p.action == TPaintLineAction::TabsAndText) DecodeTabs(p.text);
      ++first;
    }
  }
  for (std::size_t i = first; i < n; ++i) {
    const int y = layout_.baselines[i] - vpos;
    if (!pane && y >= clientHeight + layout_.lineSpacePix) break;
    UseLayoutStops(i);
    PaintLine(i, lines[i], y, hpos);
  }
}

void TSheetRenderer::PaintRange(const std::vector<std::u32string>& lines, std::size_t first, std::size_t end, int hpos,
                                int vpos, TTabsBefore* resume) {
  tabs_ = layout_.tabsAfter;
  std::size_t from = 0;
  if (resume != nullptr && resume->known && resume->line <= first) {
    tabs_ = resume->tabs;
    from = resume->line;
  }
  canvas_.SetTextBackground(false, params_.windowColour);
  const std::size_t n = std::min({lines.size(), layout_.baselines.size(), end});
  // the stops the tab lines before the range define: walked from the start of the sheet,
  // or from the page before, never again for every page (a long sheet would cost the
  // square of its lines)
  for (std::size_t i = from; i < first && i < n; ++i) {
    TPreparedLine own;
    const TPreparedLine& p = Prepared(i, lines[i], own);
    if (p.action == TPaintLineAction::Tabs || p.action == TPaintLineAction::TabsAndText) DecodeTabs(p.text);
  }
  if (resume != nullptr) {
    resume->known = true;
    resume->line = std::max(from, std::min(first, n));
    resume->tabs = tabs_;
  }
  vpos_ = vpos;
  for (std::size_t i = first; i < n; ++i) {
    line_ = i;
    UseLayoutStops(i);
    PaintLine(i, lines[i], layout_.baselines[i] - vpos, hpos);
  }
}

void TSheetRenderer::UseLayoutStops(std::size_t line) {
  if (const TArrayTabs* stops = StopsBeforeLine(layout_, line)) tabs_ = *stops;
}

TPreparedLine TSheetRenderer::Prepare(const std::u32string& line) const {
  return Pane() ? PreparePaneLine(line) : PrepareSheetLine(line);
}

const TPreparedLine& TSheetRenderer::Prepared(std::size_t index, const std::u32string& line, TPreparedLine& own) const {
  if (const TPreparedLine* kept = KeptPreparedLine(layout_, index, line.size())) return *kept;
  own = Prepare(line);
  return own;
}

void TSheetRenderer::DecodeTabs(const std::u32string& text) {
  if (Pane()) {
    DecodePaneTabLine(text, static_cast<int>(layout_.charWidPix), tabs_);
  } else {
    DecodeSheetStops(text, params_, layout_.charWidPix, tabs_, drawnIn_);
  }
}

void TSheetRenderer::PaintLine(std::size_t index, const std::u32string& line, int y, int hpos) {
  try {
    TPreparedLine own;
    const TPreparedLine& p = Prepared(index, line, own);
    switch (p.action) {
      case TPaintLineAction::Skip:
        break;
      case TPaintLineAction::Tabs:
        DecodeTabs(p.text);
        break;
      case TPaintLineAction::TabsAndText:
        DecodeTabs(p.text);
        Problem("Error: a tab line holds more than 21 stops; the stops after the 21st are ignored", ToUtf8(p.text));
        DrawLine(p.text, y, hpos);
        break;
      case TPaintLineAction::Draw:
        DrawLine(p.text, y, hpos);
        break;
    }
  } catch (const std::exception& e) {
    Problem(std::string("Error: ") + e.what(), "");
  }
}

void TSheetRenderer::SetFont(State& s) { canvas_.SetFont(s.font); }

void TSheetRenderer::Measure(State& s) {
  s.h = canvas_.TextHeight();
  s.a = Pane() ? s.h * 4 / 5 : Round(s.h * 75 / 100.0);
  s.d = s.h / 5;
}

TLineRows TSheetRenderer::DrawLine(std::u32string_view text, int y, int hpos) {
  State s;
  s.x0 = Pane() ? params_.leftMargin : params_.leftMargin - hpos;
  s.penX = s.x0;
  s.y = y;
  s.font = params_.fonts[0];
  SetFont(s);
  canvas_.SetTextBackground(false, params_.windowColour);
  Measure(s);
  auto find = [this, text](std::size_t from) { return Pane() ? FindPaneTag(text, from) : FindNoteTag(text, from); };
  auto tag = [this, &s](char32_t c) {
    try {
      ApplyTag(s, c);
    } catch (const std::exception& e) {
      Problem("HandleTag " + ToUtf8(std::u32string(1, c)) + " error", e.what());
    }
  };
  std::size_t pos = 0;
  while (find(pos) == pos) {
    tag(text[pos + 1]);
    pos += 3;
  }
  for (;;) {
    const std::size_t t = find(pos);
    const bool tail = t == std::u32string_view::npos;
    const std::u32string_view seg = tail ? text.substr(pos) : text.substr(pos, t - pos);
    try {
      if (s.wrap) {
        WrapSegment(s, seg, pos, tail);
      } else {
        s.glued = tail ? 0 : GluedDigitsWidth(text, t, seg);
        s.columnEnd = tail ? INT_MAX : ColumnEnd(s, text, t);
        DrawSegment(s, seg);
        s.glued = 0;
        s.columnEnd = INT_MAX;
      }
    } catch (const std::exception& e) {
      if (s.wrap) {
        if (tail) {
          Problem("Longline tail error", e.what());
        } else {
          Problem(std::string("LongLine error ") + e.what(), "");
          s.wrap = false;
        }
      } else {
        Problem(tail ? "Text line tail error" : "Text line error", e.what());
      }
    }
    if (tail || s.beyond) break;
    tag(text[t + 1]);
    pos = t + 3;
  }
  // the line is as tall as its tallest cell
  s.rows.rows += s.cellRows;
  DrawPendingOverline(s);
  canvas_.SetTextBackground(false, params_.windowColour);
  return s.rows;
}

int TSheetRenderer::GluedDigitsWidth(std::u32string_view text, std::size_t tag, std::u32string_view seg) {
  if (!params_.foldLongLines || Pane() || seg.empty() || seg.back() == U' ') return 0;
  int width = 0;
  for (std::size_t at = tag; at != std::u32string_view::npos && FindNoteTag(text, at) == at; at += 3) {
    const char32_t c = text[at + 1];
    if (c < U'2' || c > U'9') break;
    width += canvas_.TextWidth(std::u32string(1, c));
  }
  return width;
}

void TSheetRenderer::DrawSegment(State& s, std::u32string_view seg) {
  Measure(s);
  const int w = seg.empty() ? 0 : canvas_.TextWidth(seg);
  if (s.centring) {
    if (Pane()) {
      const int total = std::min(params_.clientWidth, layout_.longestLine * static_cast<int>(layout_.charWidPix));
      s.penX = (total - w) / 2;
    } else {
      const int total = std::min(params_.clientWidth, Round(layout_.longestLine * static_cast<double>(layout_.charWidPix)));
      s.penX = s.x0 + (total - w) / 2;
    }
  }
  int left = s.align == TAlign::Right ? s.penX - w : s.align == TAlign::Centre ? s.penX - w / 2 : s.penX;
  if (!seg.empty() && params_.foldLongLines && !Pane() && left < s.x0) {
    // on paper a field aligned on a stop too far left for it starts at the margin, not
    // off the paper
    const int shift = s.x0 - left;
    if (s.overX == s.penX) s.overX += shift;
    if (s.underX == s.penX) s.underX += shift;
    s.penX += shift;
    left += shift;
    s.atStop = true;
  }
  if (!seg.empty() && s.atStop && !s.ink.empty()) {
    // on paper two blanks, so that table columns do not read as the words of one heading
    const int gap = canvas_.TextWidth(U" ") * (params_.foldLongLines ? 2 : 1);
    const bool runsIn = std::any_of(s.ink.begin(), s.ink.end(), [&](const std::pair<int, int>& span) {
      return left < span.second + gap && left + w > span.first - gap;
    });
    if (runsIn) {
      const int shift = s.inkRight + gap - left;
      // marks started at the stop (overline, underline) move with the text
      if (s.overX == s.penX) s.overX += shift;
      if (s.underX == s.penX) s.underX += shift;
      s.penX += shift;
      left += shift;
    }
  }
  if (!seg.empty() && s.columnEnd != INT_MAX && s.align == TAlign::Left && !s.centring && !s.raised && !s.lowered &&
      left + w > s.columnEnd && s.columnEnd - left >= Round(kLeastCellChars * static_cast<double>(layout_.charWidPix))) {
    WrapInColumn(s, seg, left, s.columnEnd - left);
    return;
  }
  if (!seg.empty() && params_.foldLongLines && !Pane() && left + w + s.glued > FoldRight(s)) {
    FoldSegment(s, seg, left);
    return;
  }
  if (!seg.empty()) {
    if (RowInBand(s)) canvas_.DrawText(left, s.y, seg);
    s.rows.open = true;
    s.ink.emplace_back(left, left + w);
    s.inkRight = std::max(s.inkRight, left + w);
    s.atStop = false;
  }
  s.penX += s.align == TAlign::Right ? -w : w;
}

// On paper, where the column of the text before tag ends: two blanks before the first text that
// follows on the row, when it is a figure at a right-aligned stop; INT_MAX when text of the
// same field follows, or a tag that is neither a stop nor a font's or a mark's, or nothing.
// Its width is measured in the font the tags before it give.
int TSheetRenderer::ColumnEnd(const State& s, std::u32string_view text, std::size_t tag) {
  if (!params_.foldLongLines || Pane()) return INT_MAX;
  int stop = s.tabIndex;
  int taken = -1;  // the stop of the field that follows
  TFontSpec font = s.font;
  std::size_t at = tag;
  for (;;) {
    const std::size_t next = FindNoteTag(text, at);
    if (next != at) {
      const std::u32string_view field = text.substr(at, next == std::u32string_view::npos ? next : next - at);
      if (field.find_first_not_of(U' ') != std::u32string_view::npos) {
        if (taken < 0 || tabs_[static_cast<std::size_t>(taken)].TabAlign != TabRight) return INT_MAX;
        canvas_.SetFont(font);
        const int width = canvas_.TextWidth(field);
        const int gap = 2 * canvas_.TextWidth(U" ");
        canvas_.SetFont(s.font);
        return s.x0 + tabs_[static_cast<std::size_t>(taken)].TabX - width - gap;
      }
      if (next == std::u32string_view::npos) return INT_MAX;
      at = next;
    }
    switch (const char32_t c = text[at + 1]) {
      case U'!':
        taken = std::min(stop, MaxTabStop);
        stop = taken + 1;
        break;
      case U'n':
      case U'e':
      case U's':
      case U'h':
      case U'r':
        font = params_.fonts[static_cast<std::size_t>(c == U'n' ? 1 : c == U'e' ? 2 : c == U's' ? 3 : c == U'h' ? 4 : 5)];
        break;
      case U'I':
      case U'i':
        font.italic = c == U'I';
        break;
      case U'O':
      case U'o':
      case U'U':
      case U'u':
      case U'B':
      case U'b':
      case U'P':
        break;
      default:
        return INT_MAX;
    }
    at += 3;
  }
}

// A text wider than its column (State::columnEnd): its rows cut to the column's room, each
// drawn at the column's left below the one before; the line goes on on its first row, and is
// as tall as its tallest cell.
void TSheetRenderer::WrapInColumn(State& s, std::u32string_view seg, int left, int room) {
  const int pitch = layout_.lineSpacePix;
  const int y = s.y;
  std::size_t pos = 0;
  int rows = 0, widest = 0;
  while (seg.find_first_not_of(U' ', pos) != std::u32string_view::npos) {
    if (band_ && s.y > bandBottom_ + BandMargin()) break;
    const std::u32string_view cut = CutRow(canvas_, seg, pos, room, layout_.charWidPix);
    if (RowInBand(s)) canvas_.DrawText(left, s.y, cut);
    widest = std::max(widest, canvas_.TextWidth(cut));
    ++rows;
    s.y += pitch;
  }
  s.y = y;
  s.cellRows = std::max(s.cellRows, rows - 1);
  s.rows.open = true;
  s.ink.emplace_back(left, left + widest);
  s.inkRight = std::max(s.inkRight, left + widest);
  s.atStop = false;
  s.penX = left + widest;
}

// On paper a small digit that would stand past the right edge (at a stop beyond it) goes on to
// the next row at the fold indent, as text folded there does (on the row itself when nothing is
// drawn on it yet, from the margin); one right-aligned left of the margin starts at it.
void TSheetRenderer::KeepPowerOnPaper(State& s, int width) {
  const int left = s.align == TAlign::Right ? s.penX - width : s.penX;
  if (left < s.x0) {
    s.penX += s.x0 - left;
    return;
  }
  if (left + width <= FoldRight(s)) return;
  s.align = TAlign::Left;
  if (!s.rows.open) {
    s.penX = s.x0;
    return;
  }
  FoldRow(s);
  s.penX = s.x0 + Round(3 * static_cast<double>(layout_.charWidPix));
}

int TSheetRenderer::FoldRight(const State& s) const { return s.x0 + params_.clientWidth - params_.leftMargin; }

// A segment that would run past the right edge: what fits is drawn, broken after the last
// blank that fits; the rest goes on on the next rows at the fold indent. A word with no
// blank to break at goes whole to the next row, or, when it is wider than a row, is broken
// at the last character that fits.
void TSheetRenderer::FoldSegment(State& s, std::u32string_view seg, int left) {
  const int right = FoldRight(s);
  const int rowStart = s.x0 + Round(3 * static_cast<double>(layout_.charWidPix));
  std::u32string_view rest = seg;
  // centred or right-aligned text wider than the row starts at the margin
  int x = std::max(left, s.x0);
  // text drawn from here on runs left to right
  s.align = TAlign::Left;
  while (!rest.empty()) {
    std::size_t take = FittingChars(canvas_, rest, right - x, CharsInRoom(right - x, layout_.charWidPix));
    // the last word goes on with the digits glued to it when they would not fit after it
    if (take == rest.size() && s.glued > 0 && x + canvas_.TextWidth(rest) + s.glued > right) take = rest.size() - 1;
    if (take < rest.size()) {
      const std::size_t blank = rest.rfind(U' ', take);
      if (blank != std::u32string_view::npos) {
        take = blank;
      } else if (x > rowStart) {
        take = 0;
      } else {
        take = std::max<std::size_t>(take, 1);
      }
    }
    if (take > 0) {
      const std::u32string_view piece = rest.substr(0, take);
      const int pw = canvas_.TextWidth(piece);
      if (RowInBand(s)) canvas_.DrawText(x, s.y, piece);
      s.rows.open = true;
      s.ink.emplace_back(x, x + pw);
      s.inkRight = std::max(s.inkRight, x + pw);
      s.atStop = false;
      x += pw;
      rest.remove_prefix(take);
    }
    const std::size_t text = rest.find_first_not_of(U' ');
    if (text == std::u32string_view::npos) {
      x += canvas_.TextWidth(rest);
      break;
    }
    rest.remove_prefix(text);
    s.penX = x;
    FoldRow(s);
    x = rowStart;
    s.penX = x;
    if (band_ && s.y > bandBottom_ + BandMargin()) {
      s.beyond = true;
      return;
    }
  }
  s.penX = x;
}

// Moves the line on to the next row at the fold indent; marks begun on the row above go on
// from the row's start.
void TSheetRenderer::FoldRow(State& s) {
  const int rowStart = s.x0 + Round(3 * static_cast<double>(layout_.charWidPix));
  // below the rows of a cell wrapped within its column
  const int moves = 1 + s.cellRows;
  s.cellRows = 0;
  const int pitch = layout_.lineSpacePix * moves;
  if (s.overPending) {
    canvas_.DrawLine(s.penX, s.overY, s.overX, s.overY);
    s.overX = rowStart;
  }
  s.y += pitch;
  s.saveY += pitch;
  s.overY += pitch;
  s.underY += pitch;
  s.underX = rowStart;
  s.boxLeft = rowStart - canvas_.TextWidth(U" ");
  s.boxTop += pitch;
  s.boxBottom += pitch;
  s.radicalY += pitch;
  s.rows.rows += moves;
  s.rows.open = false;
  s.ink.clear();
  s.inkRight = INT_MIN;
}

// With a page's band (SetRowBand: a page of a line that may go on over pages), the text of a row is drawn on the
// page whose band holds the row's baseline only: the ink of a row on the page before or after
// (a lowered run reaching below the cut, a raised one above it) would be cut by the page's
// clip, yet its text would stand in the page's text to be found and copied.
bool TSheetRenderer::RowInBand(const State& s) const {
  if (!pageBand_) return true;
  const int base = s.raised || s.lowered ? s.saveY : s.y;
  return base >= bandTop_ && base <= bandBottom_;
}

void TSheetRenderer::SetRowBand(int top, int bottom, TRowsResume* resume) {
  band_ = true;
  pageBand_ = true;
  bandTop_ = top;
  bandBottom_ = bottom;
  resume_ = resume;
}

// Takes up the rows of a wrapped text where the page before left them, when they are
// wholly above this page's band: pos, y and the rows move on past them.
int TSheetRenderer::ResumeRows(State& s, std::size_t segStart, std::size_t& pos) const {
  if (!band_ || resume_ == nullptr || !resume_->known || resume_->line != line_ || resume_->segment != segStart)
    return 0;
  const int pitch = layout_.lineSpacePix;
  const int y = s.y + resume_->rows * pitch;
  if (resume_->rows <= 0 || y != resume_->sheetY - vpos_ || y > bandTop_ - BandMargin()) return 0;
  pos = resume_->pos;
  s.y = y;
  s.rows.rows += resume_->rows;
  s.rows.open = false;
  s.ink.clear();
  s.inkRight = INT_MIN;
  return resume_->rows;
}

void TSheetRenderer::WrapSegment(State& s, std::u32string_view seg, std::size_t segStart, bool tail) {
  const int fullFit = params_.clientWidth - params_.leftMargin;
  int fit = 0;
  if (Pane()) {
    fit = tail ? params_.clientWidth - params_.leftMargin - params_.rightMargin : params_.clientWidth;
  } else {
    fit = params_.clientWidth - (params_.leftMargin + s.indent);
  }
  if (s.cellRows > 0) {
    // a paragraph goes on below the rows of a cell wrapped within its column
    const int below = s.cellRows * layout_.lineSpacePix;
    s.rows.rows += s.cellRows;
    s.cellRows = 0;
    s.y += below;
    s.saveY += below;
    s.ink.clear();
    s.inkRight = INT_MIN;
  }
  std::size_t pos = 0;
  int row = ResumeRows(s, segStart, pos);
  if (row > 0 && !tail && !Pane()) {
    s.indent = 0;
    s.penX = s.x0;
    fit = fullFit;
  }
  while (seg.find_first_not_of(U' ', pos) != std::u32string_view::npos) {
    if (band_ && s.y > bandBottom_ + BandMargin()) {
      s.beyond = true;
      break;
    }
    // the last row start well above the band's foot is where the next page goes on
    if (band_ && resume_ != nullptr && s.y <= bandBottom_ - BandMargin()) {
      resume_->known = true;
      resume_->line = line_;
      resume_->segment = segStart;
      resume_->rows = row;
      resume_->pos = pos;
      resume_->sheetY = s.y + vpos_;
    }
    const std::size_t rowStart = pos;
    const std::u32string_view cut = CutRow(canvas_, seg, pos, fit, layout_.charWidPix);
    if (ticker_) ticker_(pos - rowStart);
    const int x = Pane() ? s.penX : s.penX + s.indent;
    if (RowInBand(s)) canvas_.DrawText(x, s.y, cut);
    s.y += layout_.lineSpacePix;
    ++s.rows.rows;
    ++row;
    s.rows.open = false;
    s.ink.clear();
    s.inkRight = INT_MIN;
    if (!tail && !Pane()) {
      s.indent = 0;
      s.penX = s.x0;
      fit = fullFit;
    }
  }
  if (!tail) s.wrap = false;
}

void TSheetRenderer::DrawPendingOverline(State& s) {
  if (!s.overPending) return;
  canvas_.DrawLine(s.penX, s.overY, s.overX, s.overY);
  s.overPending = false;
}

void TSheetRenderer::BackToNormal(State& s) {
  s.font = params_.fonts[0];
  SetFont(s);
  canvas_.SetTextBackground(false, params_.windowColour);
  s.centring = false;
}

// Each kind of tag is tried in turn; a tag none of them takes ("-", "g") goes back to normal.
void TSheetRenderer::ApplyTag(State& s, char32_t tag) {
  if (ApplyFontTag(s, tag) || ApplyLineTag(s, tag) || ApplyRaisedTag(s, tag) || ApplyStopTag(s, tag) ||
      ApplyDrawnTag(s, tag))
    return;
  if (!Pane()) DrawPendingOverline(s);
  BackToNormal(s);
}

// The fonts: the five numbered fonts, italic, the highlight and the symbol font (with an
// overline to come for "$").
bool TSheetRenderer::ApplyFontTag(State& s, char32_t tag) {
  const bool pane = Pane();
  switch (tag) {
    case U'n':
    case U'e':
    case U's':
    case U'h':
    case U'r': {
      if (!pane) {
        DrawPendingOverline(s);
        // a highlight ends where another font starts: its bar would stand behind text in
        // the colours of a plain sheet
        canvas_.SetTextBackground(false, params_.windowColour);
      }
      const int index = tag == U'n' ? 1 : tag == U'e' ? 2 : tag == U's' ? 3 : tag == U'h' ? 4 : 5;
      s.font = params_.fonts[static_cast<std::size_t>(index)];
      SetFont(s);
      return true;
    }
    case U'I':
    case U'i':
      s.font.italic = tag == U'I';
      SetFont(s);
      return true;
    case U'P': {
      const bool light = IsLightColor(params_.formColour);
      s.font.colour = light ? kHighlightAqua : kHighlightNavy;
      SetFont(s);
      canvas_.SetTextBackground(true, light ? kHighlightNavy : kHighlightAqua);
      return true;
    }
    case U'*':
    case U'$':
      s.font.name = "Symbol";
      SetFont(s);
      if (tag == U'$') {
        s.overX = s.penX;
        s.overY = s.y - s.a;
        s.overPending = true;
      }
      return true;
    default:
      return false;
  }
}

// Underline, overline and box: each starts where its capital tag stands and is drawn at
// its lower-case tag.
bool TSheetRenderer::ApplyLineTag(State& s, char32_t tag) {
  const bool pane = Pane();
  const bool right = s.align == TAlign::Right;
  switch (tag) {
    case U'U':
      s.underX = s.penX;
      s.underY = s.y + s.d;
      return true;
    case U'u':
      canvas_.DrawLine(s.penX, s.underY, s.underX, s.underY);
      return true;
    case U'O':
      s.overX = s.penX;
      s.overY = s.y - s.a;
      s.overPending = !pane;
      return true;
    case U'o':
      canvas_.DrawLine(s.penX, s.overY, s.overX, s.overY);
      s.overPending = false;
      return true;
    case U'B': {
      const int space = canvas_.TextWidth(U" ");
      s.boxLeft = right ? s.penX + space : s.penX - space;
      s.boxTop = s.y - s.a;
      s.boxBottom = s.y + s.d;
      s.underX = s.penX;
      s.underY = s.y + s.d;
      return true;
    }
    case U'b': {
      const int space = canvas_.TextWidth(U" ");
      const int edge = right ? s.penX - space : s.penX + space;
      canvas_.FrameRect(std::min(s.boxLeft, edge), s.boxTop, std::max(s.boxLeft, edge), s.boxBottom + 1);
      canvas_.SetTextBackground(false, params_.windowColour);
      return true;
    }
    default:
      return false;
  }
}

// Text raised or lowered in a smaller size, and a digit drawn small as a power.
bool TSheetRenderer::ApplyRaisedTag(State& s, char32_t tag) {
  const bool pane = Pane();
  const bool right = s.align == TAlign::Right;
  switch (tag) {
    case U'/':
    case U'\\': {
      const bool ending = tag == U'/' ? s.lowered : s.raised;
      if (ending) {
        s.font.size = s.saveSize;
        s.y = s.saveY;
        s.lowered = false;
        s.raised = false;
        SetFont(s);
        s.penX += (pane || !right) ? 1 : -1;
      } else {
        const int th = canvas_.TextHeight();
        s.saveSize = s.font.size;
        s.saveY = s.y;
        if (tag == U'/') {
          s.y -= th / 3;
          s.raised = true;
        } else {
          s.y += th / 6;
          s.lowered = true;
        }
        s.font.size = Round(s.font.size * 2 / 3.0);
        SetFont(s);
      }
      return true;
    }
    case U'2':
    case U'3':
    case U'4':
    case U'5':
    case U'6':
    case U'7':
    case U'8':
    case U'9': {
      const std::u32string digit(1, tag);
      const int th = canvas_.TextHeight();
      const int fullWidth = canvas_.TextWidth(digit);
      const TFontSpec saved = s.font;
      const int dy = pane ? th / 3 : Round(th * 3 / 10.0);
      s.font.size = pane ? saved.size * 2 / 3 : Round(saved.size * 6 / 10.0);
      SetFont(s);
      const int smallWidth = canvas_.TextWidth(digit);
      if (!pane && params_.foldLongLines) KeepPowerOnPaper(s, smallWidth);
      if (RowInBand(s)) canvas_.DrawText(s.align == TAlign::Right ? s.penX - smallWidth : s.penX, s.y - dy, digit);
      s.rows.open = true;
      s.font = saved;
      SetFont(s);
      s.penX += s.align == TAlign::Right ? -fullWidth : fullWidth;
      return true;
    }
    default:
      return false;
  }
}

// Tab stops taken and set, the indent, wrapping and centring.
bool TSheetRenderer::ApplyStopTag(State& s, char32_t tag) {
  const bool pane = Pane();
  switch (tag) {
    case U'!': {
      s.tabIndex = std::min(s.tabIndex, MaxTabStop);
      const TTabInfo& stop = tabs_[static_cast<std::size_t>(s.tabIndex)];
      s.penX = s.x0 + stop.TabX;
      s.centring = false;
      s.align = stop.TabAlign == TabRight ? TAlign::Right : stop.TabAlign == TabCenter ? TAlign::Centre : TAlign::Left;
      ++s.tabIndex;
      s.atStop = true;
      return true;
    }
    case U'#': {
      s.tabIndex = std::min(s.tabIndex, MaxTabStop);
      s.penX = s.x0 + tabs_[static_cast<std::size_t>(s.tabIndex)].TabX -
               Round(8 * static_cast<double>(layout_.charWidPix));
      s.align = TAlign::Right;
      s.centring = false;
      s.atStop = true;
      return true;
    }
    case U'<':
    case U'>': {
      // a stop past the last one redefines the last, as "<!>" stays on it
      s.tabIndex = std::min(s.tabIndex, MaxTabStop);
      TTabInfo& stop = tabs_[static_cast<std::size_t>(s.tabIndex)];
      stop.TabX = s.penX - s.x0;
      stop.TabAlign = tag == U'<' ? TabRight : TabLeft;
      ++s.tabIndex;
      return true;
    }
    case U']':
      if (pane) {
        s.penX = s.x0 + tabs_[0].TabX;
      } else {
        s.indent = tabs_[0].TabX;
      }
      return true;
    case U'@':
      s.wrap = true;
      return true;
    case U'c':
      s.centring = true;
      s.align = TAlign::Left;
      return true;
    default:
      return false;
  }
}

// What is drawn rather than written: the root sign and its bar, and the dashed rules.
bool TSheetRenderer::ApplyDrawnTag(State& s, char32_t tag) {
  const bool pane = Pane();
  switch (tag) {
    case U'`':
    case lcNotSign: {
      const int h = canvas_.TextHeight();
      const int x = s.penX;
      const int y = s.y;
      // The sign: a short stroke down to the baseline, the long stroke up to the bar's
      // height, and the start of the bar; no tick rises from the baseline before it.
      const int pts[4][2] = {{x, y - h / 4}, {x + h / 5, y}, {x + h / 2, y - 3 * h / 4}, {x + 5 * h / 8, y - 3 * h / 4}};
      for (int i = 0; i < 3; ++i) canvas_.DrawLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
      s.radicalX = pts[3][0];
      s.radicalY = pts[3][1];
      s.penX += 5 * h / 9;
      return true;
    }
    case U'\'':
      if (pane) {
        BackToNormal(s);
      } else {
        canvas_.DrawLine(s.radicalX, s.radicalY, s.penX, s.radicalY);
      }
      return true;
    case lcDiaeresis:
      canvas_.DrawLine(0, s.y, params_.clientWidth, s.y, TSheetPen::DashDot);
      canvas_.DrawLine(0, s.y + 1, params_.clientWidth, s.y + 1, TSheetPen::DashDotDot);
      s.y += 1 + layout_.blankLinePix;
      return true;
    case lcEnDash:
      if (pane) {
        canvas_.DrawLine(0, s.y, params_.clientWidth, s.y, TSheetPen::DashDot);
        s.y += layout_.blankLinePix;
        return true;
      }
      DrawPendingOverline(s);
      BackToNormal(s);
      return true;
    default:
      return false;
  }
}
