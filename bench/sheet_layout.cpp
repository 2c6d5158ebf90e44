// Laying out and painting a 300-line calculation sheet into an image, as a sheet window does
// for each repaint after a change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Progress.h"
#include "core/fonts/StandardFonts.h"
#include "LongNotes.h"
#include "core/model/NotesMerge.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetRenderer.h"
#include "sheets/SheetWidthCache.h"
#include "sheets/U32Text.h"
#include "sheets/gui/QtSheetCanvas.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_sheet_layout";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

// A 300-line sheet in the mix items write: headings, tab lines, values with stops and
// sub- and superscripts, Greek letters, notes that wrap, blank lines.
std::vector<std::u32string> Sheet300() {
  std::vector<std::string> lines;
  for (int block = 0; lines.size() < 300; ++block) {
    lines.push_back("!24,-50,1062");
    lines.push_back("<h>Beam " + std::to_string(block + 1) + ": Steel beam check to BS 449-2");
    lines.push_back("");
    lines.push_back("<s>Loading");
    lines.push_back("Span<!>6.00<!>m");
    lines.push_back("Dead load<!>12.50<!>kN/m");
    lines.push_back("<e>Total load<!><B>93.75<b><!>kN");
    lines.push_back("Second moment of area<!>I<\\>xx</><!>2340 cm<4>");
    lines.push_back("Bending stress<!><*>s<-><\\>bc</> = M/Z<!>165.0 N/mm<2>");
    lines.push_back("Deflection limit<!>span/360<!><U>16.7 mm<u>");
    lines.push_back("<n><@>The beam is restrained laterally by the floor joists at 400 mm centres, so "
                    "the compression flange is taken as fully restrained and no reduction is made.");
    lines.push_back("");
  }
  lines.resize(300);
  std::vector<std::u32string> out;
  for (const auto& l : lines) out.push_back(ToU32(l));
  return out;
}

void BM_SheetLayoutAndPaint300(benchmark::State& state) {
  App();
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  const std::vector<std::u32string> lines = Sheet300();
  TSheetLayoutParams params;
  for (std::size_t i = 0; i < 6; ++i) params.fonts[i] = SheetFonts[i];
  params.clientWidth = 760;
  params.lineSpacePC = 105;
  params.blankLinePC = 30;
  QImage image(760, 6000, QImage::Format_RGB32);
  for (auto _ : state) {
    TArrayTabs tabs{};
    QtSheetMetrics metrics(&image);
    const TSheetLayout layout = LayoutSheet(metrics, lines, params, tabs);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    QtSheetCanvas canvas(painter);
    TSheetRenderer renderer(canvas, params, layout, tabs);
    renderer.Paint(lines, layout.sheetHeight + 100, 0, 0);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_SheetLayoutAndPaint300)->Unit(benchmark::kMillisecond);

// The same sheet laid out alone, as a window does when its lines change.
void BM_SheetLayout300(benchmark::State& state) {
  App();
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  const std::vector<std::u32string> lines = Sheet300();
  TSheetLayoutParams params;
  for (std::size_t i = 0; i < 6; ++i) params.fonts[i] = SheetFonts[i];
  params.clientWidth = 760;
  params.lineSpacePC = 105;
  params.blankLinePC = 30;
  QImage image(760, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    TArrayTabs tabs{};
    QtSheetMetrics metrics(&image);
    const TSheetLayout layout = LayoutSheet(metrics, lines, params, tabs);
    benchmark::DoNotOptimize(layout.sheetHeight);
  }
}
BENCHMARK(BM_SheetLayout300)->Unit(benchmark::kMillisecond);

// One window's height (600 pixels) of the laid-out sheet painted, scrolled to its middle,
// as a window repaints when it is uncovered or scrolled.
void BM_SheetPaintWindow(benchmark::State& state) {
  App();
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
  const std::vector<std::u32string> lines = Sheet300();
  TSheetLayoutParams params;
  for (std::size_t i = 0; i < 6; ++i) params.fonts[i] = SheetFonts[i];
  params.clientWidth = 760;
  params.lineSpacePC = 105;
  params.blankLinePC = 30;
  QImage image(760, 600, QImage::Format_RGB32);
  TArrayTabs tabs{};
  QtSheetMetrics metrics(&image);
  const TSheetLayout layout = LayoutSheet(metrics, lines, params, tabs);
  const int vpos = layout.sheetHeight / 2;
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    QtSheetCanvas canvas(painter);
    TSheetRenderer renderer(canvas, params, layout, tabs);
    renderer.Paint(lines, image.height(), 0, vpos);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_SheetPaintWindow)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A beam's notes of n typed lines of 60 characters with no blank line between them: one
// paragraph that wraps over about n rows, as the beam's sheet shows it.
std::vector<std::u32string> NotesSheet(int n) {
  const std::vector<std::string> notes = TypedNoteLines(n);
  std::vector<std::string> sheet = {"<h>Beam 1: Steel beam check", ""};
  MergeNotes(notes, sheet, false, true);
  std::vector<std::u32string> out;
  for (const auto& l : sheet) out.push_back(ToU32(l));
  return out;
}

TSheetLayoutParams WindowParams() {
  TSheetLayoutParams params;
  for (std::size_t i = 0; i < 6; ++i) params.fonts[i] = SheetFonts[i];
  params.clientWidth = 760;
  params.lineSpacePC = 105;
  params.blankLinePC = 30;
  return params;
}

void UseInstalledFonts() {
  App();
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
}

// Laying out the notes for the first time (no width measured before), as opening a project
// or printing does: the goal is 1,000 lines within 6 times 250.
void BM_NotesLayout(benchmark::State& state) {
  UseInstalledFonts();
  const std::vector<std::u32string> lines = NotesSheet(static_cast<int>(state.range(0)));
  const TSheetLayoutParams params = WindowParams();
  QImage image(760, 600, QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    SheetWidths().Clear();
    state.ResumeTiming();
    TArrayTabs tabs{};
    QtSheetMetrics metrics(&image);
    const TSheetLayout layout = LayoutSheet(metrics, lines, params, tabs);
    benchmark::DoNotOptimize(layout.sheetHeight);
  }
}
BENCHMARK(BM_NotesLayout)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Marks the time of every breath long work takes (its beginning, each step, its end).
class TBreathTimes : public IProgress {
 public:
  TBreathTimes() { SetProgress(this); }
  ~TBreathTimes() override { SetProgress(nullptr); }
  TBreathTimes(const TBreathTimes&) = delete;
  TBreathTimes& operator=(const TBreathTimes&) = delete;
  void Begin(const std::string&, long, bool) override { Breathe(); }
  bool Step(long) override {
    Breathe();
    return false;
  }
  void End() override { Breathe(); }
  // The longest stretch between two breaths, in milliseconds.
  double LongestMs() const {
    double longest = 0;
    for (std::size_t k = 1; k < times_.size(); ++k)
      longest = std::max(longest, std::chrono::duration<double, std::milli>(times_[k] - times_[k - 1]).count());
    return longest;
  }

 private:
  void Breathe() { times_.push_back(std::chrono::steady_clock::now()); }
  std::vector<std::chrono::steady_clock::time_point> times_;
};

// The notes laid out as a window lays them out when it opens, as long work: the longest
// stretch between two steps of its progress (the window paints only there) is reported as
// longest_step_ms, to be held under a tenth of a second.
void BM_NotesLayoutLongestStep(benchmark::State& state) {
  UseInstalledFonts();
  const std::vector<std::u32string> lines = NotesSheet(static_cast<int>(state.range(0)));
  TSheetLayoutParams params = WindowParams();
  params.withProgress = true;
  QImage image(760, 600, QImage::Format_RGB32);
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SheetWidths().Clear();
    state.ResumeTiming();
    TBreathTimes breaths;
    TArrayTabs tabs{};
    QtSheetMetrics metrics(&image);
    const TSheetLayout layout = LayoutSheet(metrics, lines, params, tabs);
    benchmark::DoNotOptimize(layout.sheetHeight);
    longest = std::max(longest, breaths.LongestMs());
  }
  state.counters["longest_step_ms"] = longest;
}
BENCHMARK(BM_NotesLayoutLongestStep)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// One window's height of the laid-out notes painted, scrolled to the middle of the
// paragraph, as a window repaints while the user scrolls.
void BM_NotesPaintWindow(benchmark::State& state) {
  UseInstalledFonts();
  const std::vector<std::u32string> lines = NotesSheet(static_cast<int>(state.range(0)));
  const TSheetLayoutParams params = WindowParams();
  QImage image(760, 600, QImage::Format_RGB32);
  TArrayTabs tabs{};
  QtSheetMetrics metrics(&image);
  const TSheetLayout layout = LayoutSheet(metrics, lines, params, tabs);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setClipRect(image.rect());
    QtSheetCanvas canvas(painter);
    TSheetRenderer renderer(canvas, params, layout, tabs);
    renderer.Paint(lines, image.height(), 0, layout.sheetHeight / 2);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_NotesPaintWindow)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
