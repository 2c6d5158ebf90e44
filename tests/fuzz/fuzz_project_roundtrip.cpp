// A project opened, saved and opened again shows the same sheets: what the first opening
// shows is what gets printed. Any text is read as a project file (as fuzz_project reads it),
// saved, and the saved file read again in a new item list; every item's sheet and its
// designs' sheets must read line for line as before, except for a warning about what the
// first reading changed, which the first opening alone may show.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ProjectSession.h"
#include "sheets/SheetMarkup.h"
#include "tests/support/ReopenedSheets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  txfuzz::SetUpProgram(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto file = txfuzz::ScratchFile(".txv");
  static const auto saved = txfuzz::ScratchFile("-saved.txv");
  txfuzz::WriteScratch(file, txfuzz::Bytes(data, size));
  txfuzz::OpenProject(file);
  const std::vector<std::string> first = txfuzz::Sheets();
  const std::vector<std::string> warnings = txfuzz::Messages().shown;
  const bool written = txfuzz::SaveProjectAs(saved);
  txfuzz::CloseProject();
  if (!written) return 0;  // nothing was saved: there is nothing to open again
  txfuzz::OpenProject(saved);
  const std::vector<std::string> again = txfuzz::Sheets();
  txfuzz::CloseProject();
  // A warning about what reading changed may stand on a sheet of the first opening only.
  const txtest::TSheetDifference d = txtest::CompareReopenedSheets(
      first, again, warnings, [](const std::string& line) { return NoteLineDisplay(std::string_view(line)); });
  if (!d.same) {
    std::fprintf(stderr, "line %zu\n first: %s\n again: %s\n", d.line, d.first.c_str(), d.again.c_str());
    txfuzz::Broken("a project opened, saved and opened again shows other sheets");
  }
  return 0;
}
