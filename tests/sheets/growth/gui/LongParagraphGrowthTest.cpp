// One long paragraph (a beam's notes merged into its sheet) printed to a PDF file and laid out
// for a window costs in proportion to its text. The cost is told by the bytes the program asks
// of the heap while it works (every allocation of this test program is counted), not by the
// clock: a paragraph copied or rewritten whole for each page it fills asks for the square of
// its length, as eight times the text then asks for sixty-four times the bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/model/NotesMerge.h"
#include "sheets/SheetLayout.h"
#include "sheets/U32Text.h"
#include "sheets/gui/QtSheetCanvas.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "sheets/print/gui/TestPrintSetup.h"
#include "support/PictureFolder.h"

namespace {

std::atomic<unsigned long long> g_bytesAsked{0};

// A block of at least this size is one the C library's heap maps afresh from the system and
// hands back to it when freed (its threshold for that starts here and rises only with the
// blocks freed): every page of such a block costs a fault again on each use, many times what
// writing the page costs. Bytes asked in such blocks are counted apart.
constexpr std::size_t kLargeBlock = 128 * 1024;
std::atomic<unsigned long long> g_largeBytesAsked{0};

void* Take(std::size_t n) {
  g_bytesAsked.fetch_add(n, std::memory_order_relaxed);
  if (n >= kLargeBlock) g_largeBytesAsked.fetch_add(n, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void* TakeAligned(std::size_t n, std::align_val_t a) {
  g_bytesAsked.fetch_add(n, std::memory_order_relaxed);
  if (n >= kLargeBlock) g_largeBytesAsked.fetch_add(n, std::memory_order_relaxed);
  const std::size_t align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Take(n); }
void* operator new[](std::size_t n) { return Take(n); }
void* operator new(std::size_t n, std::align_val_t a) { return TakeAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return TakeAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

// A beam's sheet whose notes are n typed lines, each different, with no blank line between
// them: one paragraph once merged.
std::vector<std::string> SheetWithNotes(int n) {
  std::vector<std::string> notes;
  for (int k = 0; k < n; ++k)
    notes.push_back("Note " + std::to_string(k + 1) + ": the joists bear on the flange, fixed to the detail");
  std::vector<std::string> sheet = {"<h>Beam 1: Steel beam check", ""};
  MergeNotes(notes, sheet, false, true);
  return sheet;
}

struct Cost {
  unsigned long long bytes = 0;
  unsigned long long largeBytes = 0;  // asked in large blocks
  std::size_t characters = 0;         // of the sheet's text
  int pages = 0;
};

Cost PrintedCost(int n) {
  const std::vector<std::string> sheet = SheetWithNotes(n);
  const QString pdf = QDir(txtest::PictureFolder("growth")).filePath(QString("notes_%1.pdf").arg(n));
  std::string error;
  Cost c;
  const unsigned long long before = g_bytesAsked.load();
  EXPECT_TRUE(PrintSheetsToPdf(pdf, {sheet}, {}, TestPrintSetup(), error, &c.pages)) << error;
  c.bytes = g_bytesAsked.load() - before;
  return c;
}

Cost WindowLayoutCost(int n, bool withProgress = false) {
  std::vector<std::u32string> lines;
  for (const std::string& l : SheetWithNotes(n)) lines.push_back(ToU32(l));
  TSheetLayoutParams params;
  for (auto& f : params.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
  params.clientWidth = 760;
  params.withProgress = withProgress;
  QImage image(760, 600, QImage::Format_RGB32);
  QtSheetMetrics metrics(&image);
  TArrayTabs tabs{};
  Cost c;
  for (const std::u32string& l : lines) c.characters += l.size();
  const unsigned long long before = g_bytesAsked.load();
  const unsigned long long largeBefore = g_largeBytesAsked.load();
  const TSheetLayout layout = LayoutSheet(metrics, lines, params, tabs);
  c.bytes = g_bytesAsked.load() - before;
  c.largeBytes = g_largeBytesAsked.load() - largeBefore;
  c.pages = layout.sheetHeight / 600 + 1;
  return c;
}

// Eight times the notes: eight times the pages, and at most twelve times the bytes (the square
// of the length would ask for sixty-four).
TEST(LongParagraphGrowth, PrintingEightTimesTheNotesAsksEightTimesTheMemory) {
  const Cost small = PrintedCost(1000);
  const Cost large = PrintedCost(8000);
  ASSERT_GE(small.pages, 8) << "the paragraph fills several pages";
  EXPECT_GE(large.pages, 7 * small.pages);
  EXPECT_LT(large.bytes, 12 * small.bytes) << "bytes asked: " << small.bytes << " for " << small.pages << " pages, "
                                          << large.bytes << " for " << large.pages << " pages";
}

// A window's layout of four times the notes: at most six times the bytes.
TEST(LongParagraphGrowth, LayingOutFourTimesTheNotesAsksFourTimesTheMemory) {
  const Cost small = WindowLayoutCost(2000);
  const Cost large = WindowLayoutCost(8000);
  EXPECT_LT(large.bytes, 6 * small.bytes) << "bytes asked: " << small.bytes << " and " << large.bytes;
}

// A window's layout of one long paragraph copies it whole once, for the prepared form it keeps
// for the paints, at 1,000 lines as at 4,000: a paragraph of some hundred kilobytes and more
// lives in large blocks, and each further whole copy (the line looked at, its plain text built
// step by step to see whether it shows anything) costs the system's work for every page of it
// on every layout, which made four times the lines cost more than ten times the time. Large
// blocks add up to at most one and a half times the paragraph. The same holds for the layout a
// window runs as long work when it opens the paragraph: the copies all stood before its first
// step, a stretch in which the window cannot paint.
TEST(LongParagraphGrowth, LayingOutAParagraphCopiesItWholeOnceAtMost) {
  struct Case {
    int lines;
    bool withProgress;
  };
  for (const Case k : {Case{1000, false}, Case{4000, false}, Case{4000, true}}) {
    const Cost c = WindowLayoutCost(k.lines, k.withProgress);
    const unsigned long long paragraphBytes = c.characters * sizeof(char32_t);
    ASSERT_GE(paragraphBytes, kLargeBlock) << "the paragraph of " << k.lines << " lines fills large blocks";
    EXPECT_LE(c.largeBytes, paragraphBytes * 3 / 2)
        << k.lines << " lines" << (k.withProgress ? " (as long work)" : "") << ": " << c.largeBytes
        << " bytes asked in large blocks for a paragraph of " << paragraphBytes;
  }
}

}  // namespace
