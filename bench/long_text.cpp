// Work on long texts that must cost in proportion to the text: a beam's notes merged into
// its sheet, one long paragraph printed to a PDF file page by page (its layout in a window:
// bench_sheet_layout's BM_NotesLayout), and the standard-notes library storing one long note,
// reading and saving many notes.
// Each case runs at four sizes or more, so that the table of costs shows how it grows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LongNotes.h"
#include "core/fonts/StandardFonts.h"
#include "core/model/NotesMerge.h"
#include "sheets/gui/print/SheetPrinter.h"
#include "sheets/notes/StdNotes.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_long_text";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

std::vector<std::string> NotesSheet(int n) {
  std::vector<std::string> sheet = {"<h>Beam 1: Steel beam check", ""};
  MergeNotes(TypedNoteLines(n), sheet, false, true);
  return sheet;
}

// Merging a beam's notes into its sheet, as every working out of the beam does.
void BM_MergeNotes(benchmark::State& state) {
  const std::vector<std::string> notes = TypedNoteLines(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::string> sheet;
    MergeNotes(notes, sheet, false, true);
    benchmark::DoNotOptimize(sheet.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeNotes)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

void UseInstalledFonts() {
  App();
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  CreateStdFonts(families);
}

// The beam's sheet with its notes printed to a PDF file.
void BM_PrintLongParagraph(benchmark::State& state) {
  UseInstalledFonts();
  const std::vector<std::string> sheet = NotesSheet(static_cast<int>(state.range(0)));
  TSheetPrintSetup setup;
  for (auto& f : setup.fonts) f = TFontSpec{"Arial", 10, false, false, false, 0};
  const QString file = QDir::temp().filePath(QStringLiteral("tx_bench_long_text.pdf"));
  int pages = 0;
  for (auto _ : state) {
    std::string error;
    if (!PrintSheetsToPdf(file, {sheet}, {}, setup, error, &pages)) state.SkipWithError(error.c_str());
  }
  state.counters["pages"] = pages;
  state.SetComplexityN(state.range(0));
  QFile::remove(file);
}
BENCHMARK(BM_PrintLongParagraph)->RangeMultiplier(2)->Range(1000, 16000)->Unit(benchmark::kMillisecond)->Complexity();

std::string LibraryFile() {
  return (std::filesystem::temp_directory_path() / "tx_bench_long_text.txkm").string();
}

// One note of n lines stored in the library (joined into paragraphs as it is stored).
void BM_StoreOneLongNote(benchmark::State& state) {
  CreateStdNotes();
  const TNoteText note{TypedNoteLines(static_cast<int>(state.range(0))), {}};
  for (auto _ : state) benchmark::DoNotOptimize(SetStdNote(0, "Long note", note));
  FreeStdNotes();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StoreOneLongNote)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

// A library of n notes of ten lines written to its file (a library file keeps at most 4,094
// notes, so the sizes stop below that).
void MakeLibraryFile(int notes) {
  StdNotesState().StdNotesFile = LibraryFile();
  std::filesystem::remove(LibraryFile());
  CreateStdNotes();
  for (int i = 0; i < notes; ++i) SetStdNote(-1, "Note " + std::to_string(i + 1), TNoteText{TypedNoteLines(10), {}});
  SaveStdNotes();
}

void BM_LoadLibrary(benchmark::State& state) {
  MakeLibraryFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LoadStdNotes();
    benchmark::DoNotOptimize(StdNoteCount());
  }
  FreeStdNotes();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadLibrary)->Arg(100)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// The library saved after one note is changed, as the library dialog does.
void BM_SaveLibraryAfterOneChange(benchmark::State& state) {
  MakeLibraryFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SetStdNote(0, "Note 1", TNoteText{TypedNoteLines(11), {}});
    SaveStdNotes();
  }
  FreeStdNotes();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveLibraryAfterOneChange)->Arg(100)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
