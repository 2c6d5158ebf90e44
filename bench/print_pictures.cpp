// Printing object pages that each show a picture to a PDF file, as Print Project does: 10 and
// 2,000 pages of one 640 x 480 picture and of a 640 x 480 picture each, and 30 pages each of
// its own 25 Mpx picture. Counted
// beside the time: the peak of the process's resident memory during the print, the peak of
// the decoded pictures the budget held, and the PDF file's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemFactory.h"
#include "core/items/ItemList.h"
#include "sheets/gui/ObjectPagePicture.h"
#include "sheets/gui/PictureBudget.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "sheets/pages/ObjectPage.h"
#include "sheets/pages/ObjectStore.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_print_pictures";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

QTemporaryDir& Folder() {
  static QTemporaryDir dir;
  return dir;
}
std::string ProjectFile() { return Folder().filePath(QStringLiteral("Pictures.txv")).toStdString(); }

// The resident memory's high-water mark in kB, and resetting it to the present size.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A picture of a simple pattern (bands and a grid, the number n in a corner) as a PNG file.
QString PatternPng(int w, int h, int n) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    for (int x = 0; x < w; x += w / 16) p.fillRect(x, 0, w / 32, h, QColor(40 + x % 200, 90, 160));
    p.setPen(QPen(Qt::black, std::max(1, w / 640)));
    for (int y = 0; y < h; y += h / 12) p.drawLine(0, y, w, y);
    QFont f;
    f.setPixelSize(h / 10);
    p.setFont(f);
    p.drawText(QRect(0, 0, w / 2, h / 8), Qt::AlignLeft, QString::number(n));
  }
  const QString path = Folder().filePath(QStringLiteral("picture%1x%2_%3.png").arg(w).arg(h).arg(n));
  QImageWriter writer(path, "png");
  writer.write(image);
  return path;
}

// A project of pages object pages, page k showing picture k % files.size(); their sheets.
std::vector<std::vector<std::string>> PicturePages(const std::vector<QString>& files, int pages) {
  SetObjectPageProjectFile(ProjectFile);
  if (ItemList != nullptr) FreeItemList();
  CreateItemList();
  ResetItemCounters();
  RegisterObjectPageItems();
  ResetObjectStoreIds();
  std::vector<std::vector<std::string>> sheets;
  for (int k = 0; k < pages; ++k) {
    auto* page = dynamic_cast<TObjectPage*>(ItemList->CreateItem(OLE));
    if (page == nullptr || !page->InsertFile(files[static_cast<std::size_t>(k) % files.size()].toStdString(), false))
      return {};
    page->Pref.SzMode = TObjectSizeMode::AutoSize;
    TLines lines = page->GetPrintLines(page->DefPrint);
    sheets.push_back(std::vector<std::string>(lines.begin(), lines.end()));
  }
  return sheets;
}

TSheetPrintSetup Setup() {
  TSheetPrintSetup s;
  for (auto& f : s.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
  s.values.fields = {"12 High St", "New office", "Mrs Jones", "J2026/14"};
  s.object = ObjectPagePrint;
  return s;
}

void PrintPictures(benchmark::State& state, const std::vector<QString>& files, int pages) {
  const std::vector<std::vector<std::string>> sheets = PicturePages(files, pages);
  if (sheets.empty()) {
    state.SkipWithError("the pages could not be made");
    return;
  }
  const QString pdf = Folder().filePath(QStringLiteral("pictures.pdf"));
  int printed = 0;
  long peakKb = 0, beforeKb = 0;
  qint64 budgetPeak = 0;
  long long decodes = 0;
  for (auto _ : state) {
    decodes = PictureDecodesMade();
    ForgetDecodedPictures();
    ResetDecodedPicturePeak();
    ResetPeakResident();
    beforeKb = PeakResidentKb();
    std::string error;
    if (!PrintSheetsToPdf(pdf, sheets, {}, Setup(), error, &printed)) state.SkipWithError(error.c_str());
    peakKb = PeakResidentKb();
    budgetPeak = DecodedPicturePeak();
    decodes = PictureDecodesMade() - decodes;
  }
  state.counters["decodes"] = static_cast<double>(decodes);
  state.counters["pages"] = printed;
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024;
  state.counters["rss_rise_MB"] = static_cast<double>(peakKb - beforeKb) / 1024;
  state.counters["budget_peak_MB"] = static_cast<double>(budgetPeak) / (1 << 20);
  state.counters["pdf_MB"] = static_cast<double>(QFile(pdf).size()) / (1 << 20);
  QFile::remove(pdf);
  FreeItemList();
}

void BM_PrintPicturePages(benchmark::State& state) {
  App();
  static const std::vector<QString> one = {PatternPng(640, 480, 1)};
  PrintPictures(state, one, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PrintPicturePages)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each page a 640 x 480 picture of its own.
void BM_PrintOwnPicturePages(benchmark::State& state) {
  App();
  static const std::vector<QString> files = [] {
    std::vector<QString> out;
    for (int n = 0; n < 2000; ++n) out.push_back(PatternPng(640, 480, n));
    return out;
  }();
  const int pages = static_cast<int>(state.range(0));
  PrintPictures(state, std::vector<QString>(files.begin(), files.begin() + pages), pages);
}
BENCHMARK(BM_PrintOwnPicturePages)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// 25 Mpx each (6,124 x 4,082), all different.
void BM_PrintLargePictures(benchmark::State& state) {
  App();
  static const std::vector<QString> files = [] {
    std::vector<QString> out;
    for (int n = 0; n < 30; ++n) out.push_back(PatternPng(6124, 4082, n));
    return out;
  }();
  PrintPictures(state, files, 30);
}
BENCHMARK(BM_PrintLargePictures)->Unit(benchmark::kMillisecond)->Iterations(1);

// One such picture decoded whole, and at the size it prints across an A4 page's text at 600
// pixels to the inch.
void BM_DecodeLargePicture(benchmark::State& state) {
  App();
  QFile file(PatternPng(6124, 4082, 99));
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  const QSize target = state.range(0) != 0 ? QSize(3969, 2646) : QSize();
  for (auto _ : state) {
    ForgetDecodedPictures();
    benchmark::DoNotOptimize(DecodedPicture(bytes, nullptr, target));
  }
}
BENCHMARK(BM_DecodeLargePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
