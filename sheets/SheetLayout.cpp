#include "sheets/SheetLayout.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>

#include "core/Progress.h"
#include "core/text/NumberFormat.h"
#include "sheets/SheetMarkup.h"
#include "sheets/SheetRenderer.h"
#include "sheets/TabLines.h"

namespace {

// The progress of a long sheet's layout: a step for every LayoutStepCharacters of text laid
// out (the rows of a wrapped paragraph as they are cut), for a sheet that holds at least that
// much text; nothing for a shorter one.
class TLayoutProgress {
 public:
  TLayoutProgress(const std::vector<std::u32string>& lines, bool wanted) {
    if (!wanted) return;
    std::size_t total = 0;
    for (const std::u32string& line : lines) total += line.size();
    if (total < LayoutStepCharacters) return;
    steps_.emplace("Laying out a long sheet", static_cast<long>(total / LayoutStepCharacters + 1), false);
  }
  void Count(std::size_t characters) {
    if (!steps_) return;
    pending_ += characters;
    for (; pending_ >= LayoutStepCharacters; pending_ -= LayoutStepCharacters) steps_->Next();
  }
  std::function<void(std::size_t)> Ticker() {
    if (!steps_) return {};
    return [this](std::size_t characters) { Count(characters); };
  }

 private:
  std::optional<TProgressSteps> steps_;
  std::size_t pending_ = 0;
};

bool HasWrapTag(std::u32string_view t) {
  return t.find(U"<@>") != std::u32string_view::npos || t.find(U"\r\n") != std::u32string_view::npos;
}

bool SameStops(const TArrayTabs& a, const TArrayTabs& b) {
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].TabX != b[k].TabX || a[k].TabAlign != b[k].TabAlign) return false;
  return true;
}

// Notes the stops in force before line (when they differ from those before the line above).
void KeepStops(TSheetLayout& layout, std::size_t line, const TArrayTabs& tabs) {
  if (layout.stopsFrom.empty() || !SameStops(layout.stopsFrom.back().second, tabs)) layout.stopsFrom.emplace_back(line, tabs);
}

// A line whose stop tags define stops for the lines after it.
bool DefinesStops(std::u32string_view t) {
  return t.find(U"<<>") != std::u32string_view::npos || t.find(U"<>>") != std::u32string_view::npos;
}

// The rows of a prepared line, drawn by the painter's own code on a canvas that only
// measures, with the running stops: the stops its tags define go on to the lines after it,
// as they do when the line is painted.
TLineRows MeasureLine(ISheetMetrics& metrics, const TSheetLayoutParams& params, const TSheetLayout& layout,
                      TArrayTabs& tabs, const TPreparedLine& prepared, TLayoutProgress* progress = nullptr) {
  TMeasuringCanvas canvas(metrics);
  TSheetRenderer renderer(canvas, params, layout, tabs);
  if (progress != nullptr) renderer.SetRowTicker(progress->Ticker());
  return renderer.DrawLine(prepared.text, 0, 0);
}

// Rows of a wrap line, counted by drawing it as the paint does, so that the layout and the
// paint cut the same rows; a blank line's height for a line whose plain text, a leading
// carriage return dropped, is empty (showsNothing).
int WrapLineHeight(ISheetMetrics& metrics, const TSheetLayoutParams& params, const TSheetLayout& layout,
                   TArrayTabs& tabs, const TPreparedLine& prepared, bool showsNothing,
                   TLayoutProgress* progress = nullptr) {
  if (prepared.action != TPaintLineAction::Draw) return showsNothing ? layout.blankLinePix : 0;
  const TLineRows rows = MeasureLine(metrics, params, layout, tabs, prepared, progress);
  if (showsNothing) return layout.blankLinePix;
  return rows.Count() * layout.lineSpacePix;
}

// The height of a line drawn without wrapping: one row, and on paper the rows its text goes
// on to when it is wider than the page.
int UnwrappedLineHeight(ISheetMetrics& metrics, const TSheetLayoutParams& params, const TSheetLayout& layout,
                        TArrayTabs& tabs, const std::u32string& line) {
  if (!params.foldLongLines && !DefinesStops(line)) return layout.lineSpacePix;
  const TPreparedLine prepared = PrepareSheetLine(line);
  if (prepared.action != TPaintLineAction::Draw) return layout.lineSpacePix;
  const TLineRows rows = MeasureLine(metrics, params, layout, tabs, prepared);
  return (1 + (params.foldLongLines ? rows.rows : 0)) * layout.lineSpacePix;
}

// A long wrapped line's prepared form kept for the paints (the line laid out last).
void KeepPrepared(TSheetLayout& layout, std::size_t sourceSize, TPreparedLine prepared) {
  if (sourceSize < KeptPreparedCharacters || layout.baselines.empty()) return;
  layout.keptPrepared.push_back({layout.baselines.size() - 1, sourceSize, std::move(prepared)});
}

void LayoutSheetLines(ISheetMetrics& metrics, const std::vector<std::u32string>& lines,
                      const TSheetLayoutParams& params, TArrayTabs& tabs, TSheetLayout& L) {
  TLayoutProgress progress(lines, params.withProgress);
  TStopsDrawnIn drawnIn;
  int y = L.tmHeight + 2;
  for (const std::u32string& line : lines) {
    KeepStops(L, L.baselines.size(), tabs);
    L.baselines.push_back(y);
    // looked at in place: a paragraph is never copied whole but to be kept
    std::u32string_view t = line;
    if (!t.empty() && t[0] == lcHidden) continue;
    if (!t.empty() && t[0] == lcPlain) t.remove_prefix(1);
    if (t.size() == 2 && (t[0] == lcFormFeed || t[0] == lcKeep)) t = {};
    if (t.empty()) {
      y += L.blankLinePix;
      continue;
    }
    const TTabLineKind kind = SheetTabLineKind(t);
    if (kind != TTabLineKind::None) {
      const TTabDecode decoded = DecodeSheetStops(t, params, L.charWidPix, tabs, drawnIn);
      if (decoded.fieldsIgnored > 0) {
        // shown as text, so that the faulty line can be seen
        y += L.lineSpacePix;
        L.longestLine = std::max(L.longestLine, static_cast<int>(t.size()));
      } else if (kind == TTabLineKind::List) {
        L.longestLine = std::max(L.longestLine, ListTabLineWidth(t));
      } else if (kind == TTabLineKind::Ruler) {
        L.longestLine = std::max(L.longestLine, static_cast<int>(t.size()));
      }
      continue;
    }
    if (t[0] >= 21 && t[0] <= 25) continue;
    if (!HasWrapTag(t)) {
      y += UnwrappedLineHeight(metrics, params, L, tabs, line);
      progress.Count(line.size());
      L.longestLine = std::max(L.longestLine, static_cast<int>(NoteLineDisplay(t).size()));
      continue;
    }
    TPreparedLine prepared = PrepareSheetLine(line);
    y += WrapLineHeight(metrics, params, L, tabs, prepared, NoteLineShowsNothing(t), &progress);
    KeepPrepared(L, line.size(), std::move(prepared));
  }
  L.sheetHeight = y - L.blankLinePix;
  L.sheetWidth = static_cast<int>(DelphiRound(L.longestLine * static_cast<double>(L.charWidPix)));
}

void LayoutPaneLines(ISheetMetrics& metrics, const std::vector<std::u32string>& lines,
                     const TSheetLayoutParams& params, TArrayTabs& tabs, TSheetLayout& L) {
  int y = L.tmHeight;
  for (const std::u32string& line : lines) {
    KeepStops(L, L.baselines.size(), tabs);
    L.baselines.push_back(y);
    std::u32string_view t = line;
    if (t.size() == 2 && (t[0] == lcFormFeed || t[0] == lcKeep)) t = {};
    if (t.empty()) {
      y += L.blankLinePix;
      continue;
    }
    if (IsTabDefLine(t)) {
      const TTabDecode decoded = DecodePaneTabLine(t, static_cast<int>(L.charWidPix), tabs);
      if (decoded.fieldsIgnored > 0) {
        y += L.lineSpacePix;
        L.longestLine = std::max(L.longestLine, static_cast<int>(t.size()));
      }
      continue;
    }
    if (t.find(U"<@>") == std::u32string::npos) {
      // the stops its tags define hold for the lines after it
      if (DefinesStops(t))
        if (const TPreparedLine p = PreparePaneLine(t); p.action == TPaintLineAction::Draw)
          MeasureLine(metrics, params, L, tabs, p);
      y += L.lineSpacePix;
      L.longestLine = std::max(L.longestLine, static_cast<int>(PaneLineDisplay(t).size()));
      continue;
    }
    TPreparedLine prepared = PreparePaneLine(t);
    y += WrapLineHeight(metrics, params, L, tabs, prepared, PaneLineShowsNothing(t));
    KeepPrepared(L, line.size(), std::move(prepared));
  }
  L.sheetHeight = std::max(y, params.minHeight);
  L.sheetWidth = std::max(L.longestLine * static_cast<int>(L.charWidPix), params.minWidth);
}

// The stops the tab lines of the sheet leave, decoded in order from tabs: a paint starts
// from the stops the last layout left, so the lines before the first tab line are laid out
// and painted with them.
void DecodeEveryTabLine(const std::vector<std::u32string>& lines, const TSheetLayoutParams& params, float charWidPix,
                        TArrayTabs& tabs) {
  TStopsDrawnIn drawnIn;
  for (const std::u32string& line : lines) {
    std::u32string_view t = line;
    if (params.dialect == TSheetDialect::Pane) {
      if (IsTabDefLine(t)) DecodePaneTabLine(t, static_cast<int>(charWidPix), tabs);
      continue;
    }
    if (!t.empty() && t[0] == lcHidden) continue;
    if (!t.empty() && t[0] == lcPlain) t.remove_prefix(1);
    if (SheetTabLineKind(t) != TTabLineKind::None) DecodeSheetStops(t, params, charWidPix, tabs, drawnIn);
  }
}

}  // namespace

TTabDecode DecodeSheetStops(std::u32string_view line, const TSheetLayoutParams& params, float charWidPix,
                            TArrayTabs& tabs, TStopsDrawnIn& drawnIn) {
  const TTabDecode decoded = DecodeSheetTabLine(line, charWidPix, tabs);
  if (params.foldLongLines && params.dialect == TSheetDialect::Sheet)
    DrawStopsIn(tabs, decoded, params.clientWidth - params.leftMargin,
                static_cast<int>(DelphiRound(LeastDrawnInColumnChars * static_cast<double>(charWidPix))), drawnIn);
  return decoded;
}

const TArrayTabs* StopsBeforeLine(const TSheetLayout& layout, std::size_t line) {
  const auto& from = layout.stopsFrom;
  auto after = std::upper_bound(from.begin(), from.end(), line,
                                [](std::size_t l, const std::pair<std::size_t, TArrayTabs>& e) { return l < e.first; });
  if (after == from.begin()) return nullptr;
  return &std::prev(after)->second;
}

const TPreparedLine* KeptPreparedLine(const TSheetLayout& layout, std::size_t index, std::size_t sourceSize) {
  const auto& kept = layout.keptPrepared;
  const auto at = std::lower_bound(kept.begin(), kept.end(), index,
                                   [](const TKeptPreparedLine& k, std::size_t i) { return k.line < i; });
  if (at == kept.end() || at->line != index || at->sourceSize != sourceSize) return nullptr;
  return &at->prepared;
}

TSheetLayout LayoutSheet(ISheetMetrics& metrics, const std::vector<std::u32string>& lines,
                         const TSheetLayoutParams& params, TArrayTabs& tabs) {
  TSheetLayout L;
  const bool pane = params.dialect == TSheetDialect::Pane;
  try {
    metrics.SetFont(params.fonts[0]);
    const TSheetTextMetrics tm = metrics.TextMetrics();
    const int pitch = tm.tmHeight + std::max(0, tm.tmExternalLeading);
    L.tmHeight = tm.tmHeight;
    L.tmAveCharWidth = tm.tmAveCharWidth;
    L.lineSpacePix = pitch * params.lineSpacePC / 100;
    L.blankLinePix = pitch * params.blankLinePC / 100;
    if (pane) {
      L.charWidPix = static_cast<float>(std::max(tm.tmAveCharWidth, metrics.TextWidth(U"0")));
      L.centerTabPix = static_cast<int>(L.charWidPix) * 1000;
    } else {
      const int w = 2 * metrics.TextWidth(U"12345") + 2 * metrics.TextWidth(U"etaoi") + metrics.TextWidth(U"nshrl");
      L.charWidPix = static_cast<float>(w) / 25.0f;
      L.centerTabPix = static_cast<int>(DelphiRound(static_cast<double>(L.charWidPix) * 1000));
    }
  } catch (const std::exception& e) {
    if (pane) {
      L.problems.push_back({"Error", std::string("ViewPane error calculating block size: ") + e.what(), ""});
    } else {
      L.problems.push_back({"Error reading font data",
                            std::string("The font data appears to be corrupted. Error: ") + e.what(),
                            "Font: " + params.fonts[0].name});
    }
  }
  try {
    DecodeEveryTabLine(lines, params, L.charWidPix, tabs);
    if (pane) {
      LayoutPaneLines(metrics, lines, params, tabs, L);
    } else {
      LayoutSheetLines(metrics, lines, params, tabs, L);
    }
  } catch (const std::exception& e) {
    const std::string prefix = pane ? "ViewPane error setting scroll bar range: " : "Error calculating scroll bar range: ";
    L.problems.push_back({"Error", prefix + e.what(), ""});
  }
  // lines after a failure still get a baseline
  while (L.baselines.size() < lines.size()) L.baselines.push_back(L.baselines.empty() ? 0 : L.baselines.back());
  L.tabsAfter = tabs;
  return L;
}
