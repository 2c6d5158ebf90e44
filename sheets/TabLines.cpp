/*
 * Turns the three forms of tab-definition line into pixel stops and fits them to paper.
 * DecodeSheetTabLine picks the form through SheetTabLineKind, DecodePaneTabLine accepts lists
 * alone, and both list paths share ListFields and FillFromList. DrawStopsIn runs on decoded stops
 * and carries a narrowing from one tab line to the next through TStopsDrawnIn.
 */
#include "sheets/TabLines.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "platform/codec/Win1252.h"
#include "sheets/SheetMarkup.h"
#include "sheets/U32Text.h"

namespace {

// A tab stop stands at most this many characters along: a sheet line is far shorter, and a
// larger number typed in a notes line must not overflow the pixel positions.
constexpr long long kFarthestTabChars = 1000;

// Negative counts clamp to 0, so callers pass the magnitude after the sign has chosen the
// alignment.
long long TabChars(long long n) { return std::clamp(n, 0LL, kFarthestTabChars); }

// Splits what follows the leading character at commas; a line with no comma still gives one field,
// so the result is never empty.
std::vector<int> ListFields(std::u32string_view line) {
  std::vector<int> fields;
  std::u32string_view rest = line.substr(1);
  for (;;) {
    const std::size_t comma = rest.find(U',');
    const std::u32string_view field = rest.substr(0, comma);
    fields.push_back(StrToIntOrZero(ToUtf8(field)));
    if (comma == std::u32string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return fields;
}

template <typename ToPix>
TTabDecode FillFromList(std::u32string_view line, TArrayTabs& tabs, ToPix toPix) {
  TTabDecode result;
  if (line.find_first_not_of(U' ', 1) == std::u32string_view::npos) return result;  // "!" and blanks
  const std::vector<int> fields = ListFields(line);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Fields 0..MaxTabStop fill stops; the rest are only counted, never written.
    if (i > static_cast<std::size_t>(MaxTabStop)) {
      result.fieldsIgnored = static_cast<int>(fields.size() - i);
      break;
    }
    const long long n = fields[i];
    TTabInfo& stop = tabs[i];
    result.stops = static_cast<int>(i) + 1;
    // Example: 1055 is centred at 55 characters, -40 right-aligned at 40, and 28 left-aligned at
    // 28.
    if (n >= 1001) {
      stop.TabAlign = TabCenter;
      stop.TabX = toPix(static_cast<int>(TabChars(n - 1000)));
    } else if (n < 0) {
      stop.TabAlign = TabRight;
      stop.TabX = toPix(static_cast<int>(TabChars(-n)));
    } else {
      stop.TabAlign = TabLeft;
      stop.TabX = toPix(static_cast<int>(TabChars(n)));
    }
  }
  return result;
}

}  // namespace

TTabLineKind SheetTabLineKind(std::u32string_view line) {
  if (line.empty()) return TTabLineKind::None;
  if (line[0] == U'!') return IsTabDefLine(line) ? TTabLineKind::List : TTabLineKind::None;
  if (line[0] == U'#') return TTabLineKind::Ruler;
  if (line[0] == lcCompactTabs) return TTabLineKind::Compact;
  return TTabLineKind::None;
}

TTabDecode DecodeSheetTabLine(std::u32string_view line, float charWidPix, TArrayTabs& tabs) {
  for (TTabInfo& t : tabs) t.TabX = 0;
  TTabDecode result;
  // The reset above runs first, so a one-character line leaves every TabX at 0 and counts no
  // stops.
  if (line.size() <= 1) return result;
  auto toPix = [charWidPix](int chars) {
    return static_cast<int>(DelphiRound(static_cast<double>(chars) * static_cast<double>(charWidPix)));
  };
  switch (SheetTabLineKind(line)) {
    case TTabLineKind::List:
      return FillFromList(line, tabs, toPix);
    case TTabLineKind::Ruler: {
      std::size_t stop = 0;
      for (std::size_t i = 1; i < line.size() && stop < tabs.size(); ++i) {
        // the "#" stands in column 0, so the character at index i is i characters along
        if (line[i] == U'<' || line[i] == U'>') {
          // A '<' gives a right-aligned stop and a '>' a left-aligned one, at the character's
          // index: in "#  >", stop 0 is left-aligned 3 characters along.
          tabs[stop].TabAlign = line[i] == U'<' ? TabRight : TabLeft;
          tabs[stop].TabX = toPix(static_cast<int>(i));
          ++stop;
        }
      }
      result.stops = static_cast<int>(stop);
      return result;
    }
    case TTabLineKind::Compact:
      for (std::size_t i = 1; i < line.size() && i <= 20; ++i) {
        // the codes are the characters' Windows-1252 byte values
        int c = txp::Win1252ByteOf(line[i]);
        // A character with no Windows-1252 byte but below 256 uses its code point.
        if (c < 0 && line[i] < 256) c = static_cast<int>(line[i]);
        TTabInfo& t = tabs[i - 1];
        // Example: code 42 is left-aligned at 10 characters and 140 right-aligned at 12; a code
        // under 32 leaves its stop at 0, but stops still counts it when a later code is set.
        if (c >= 32 && c <= 128) {
          t.TabAlign = TabLeft;
          t.TabX = toPix(c - 32);
          result.stops = static_cast<int>(i);
        } else if (c >= 129 && c <= 255) {
          t.TabAlign = TabRight;
          t.TabX = toPix(c - 128);
          result.stops = static_cast<int>(i);
        }
      }
      return result;
    case TTabLineKind::None:
      break;
  }
  return result;
}

void DrawStopsIn(TArrayTabs& tabs, const TTabDecode& decoded, int room, int least, TStopsDrawnIn& drawnIn) {
  const int n = std::min(decoded.stops, static_cast<int>(tabs.size()));
  const auto at = [&tabs](int i) -> TTabInfo& { return tabs[static_cast<std::size_t>(i)]; };
  // the farthest stop a field ends at (right-aligned) or is centred on
  int far = INT_MIN;
  bool leftStops = false;
  for (int i = 0; i < n; ++i) {
    if (at(i).TabAlign == TabLeft) {
      leftStops = true;
    } else {
      far = std::max(far, at(i).TabX);
    }
  }
  // With no right-aligned or centred stop far stays INT_MIN, so nothing moves and the carried move
  // is dropped.
  if (far <= room) {
    drawnIn = {};
    return;
  }
  // Example: left stops at 100 and 300, a right stop at 500, room 400, least 50: the column
  // 100..300 is widest, by = min(100, 150) = 100, stops at or past 300 become 200 and 400, and
  // drawnIn = {300, 100}.
  if (leftStops) {
    drawnIn = {};
    // the widest column from a left-aligned stop to the stop after it
    int widest = -1, width = 0;
    for (int i = 0; i + 1 < n; ++i)
      if (at(i).TabAlign == TabLeft && at(i + 1).TabX - at(i).TabX > width) {
        widest = i;
        width = at(i + 1).TabX - at(i).TabX;
      }
    // drawnIn is already cleared here, so the lines below this table do not move either.
    if (widest < 0 || width <= least) return;
    const int by = std::min(far - room, width - least);
    const int from = at(widest + 1).TabX;
    for (int i = widest + 1; i < n; ++i)
      if (at(i).TabX >= from) at(i).TabX -= by;
    drawnIn = {from, by};
    return;
  }
  // A line without left-aligned stops reuses the table's move unchanged, so its totals line up
  // with the narrowed columns.
  if (drawnIn.by <= 0) return;
  for (int i = 0; i < n; ++i)
    if (at(i).TabX >= drawnIn.from) at(i).TabX -= drawnIn.by;
}

TTabDecode DecodePaneTabLine(std::u32string_view line, int charWidPix, TArrayTabs& tabs) {
  // Unlike the sheet setter, a line that is not a list returns before the reset, so the earlier
  // stops stay in force.
  if (line.size() < 2 || !IsTabDefLine(line)) return {};
  for (TTabInfo& t : tabs) t.TabX = 0;
  return FillFromList(line, tabs, [charWidPix](int chars) { return chars * charWidPix; });
}

int ListTabLineWidth(std::u32string_view line) {
  if (line.empty()) return 0;
  const std::vector<int> fields = ListFields(line);
  // a centred stop n stands at n - 1000 characters, not at n
  const long long last = fields.back();
  // Example: "!28,-40" gives 40.
  return static_cast<int>(TabChars(last >= 1001 ? last - 1000 : (last < 0 ? -last : last)));
}
