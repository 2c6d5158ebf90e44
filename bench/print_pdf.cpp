// Printing a 10-page calculation sheet to a PDF file with the page heading on every page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sheets/gui/print/SheetPrinter.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_print_pdf";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

// Blocks of the mix items write (headings, tab lines, values with stops, sub- and
// superscripts, a wrapping note, blank lines) until the sheet fills ten A4 pages.
std::vector<std::string> TenPageSheet(int blocks) {
  std::vector<std::string> lines;
  for (int block = 0; block < blocks; ++block) {
    lines.push_back("!24,-50,1062");
    lines.push_back("<h>Beam " + std::to_string(block + 1) + ": Steel beam check to BS 449-2");
    lines.push_back("");
    lines.push_back(std::string("\x1F\x04") + "Span<!>5.00 m<!>Load<!>12.5 kN/m");
    lines.push_back("Moment M<\\>max</><!>39.06 kNm<!>f<\\>bc</><!>165 N/mm<2>");
    lines.push_back("Shear F<\\>v</><!>31.25 kN<!>q<\\>v</><!>100 N/mm<2>");
    lines.push_back("Deflection<!>8.4 mm<!>Limit<!>13.9 mm");
    lines.push_back("<n><@>The section is adequate in bending, shear and deflection; the bearing "
                    "at each end is checked below with the web's own strength.");
    lines.push_back("");
  }
  return lines;
}

TSheetPrintSetup Setup() {
  TSheetPrintSetup s;
  for (auto& f : s.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
  s.fonts[4] = TFontSpec{"Arial", 12, true, false, false, 0};
  s.values.fields = {"12 High St", "New office", "Mrs Jones", "J2026/14"};
  return s;
}

void BM_PrintTenPagesToPdf(benchmark::State& state) {
  App();
  const QString file = QDir::temp().filePath(QStringLiteral("tx_bench_print.pdf"));
  // enough blocks for ten pages, found once
  int blocks = 10;
  for (;;) {
    std::string error;
    int pages = 0;
    PrintSheetsToPdf(file, {TenPageSheet(blocks)}, {}, Setup(), error, &pages);
    if (pages >= 10) break;
    blocks += 5;
  }
  const std::vector<std::string> sheet = TenPageSheet(blocks);
  int pages = 0;
  for (auto _ : state) {
    std::string error;
    if (!PrintSheetsToPdf(file, {sheet}, {}, Setup(), error, &pages)) state.SkipWithError(error.c_str());
  }
  state.counters["pages"] = pages;
  QFile::remove(file);
}
BENCHMARK(BM_PrintTenPagesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
