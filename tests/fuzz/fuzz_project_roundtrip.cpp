// A project opened, saved and opened again shows the same sheets: what the first opening
// shows is what gets printed. Any text is read as a project file (as fuzz_project reads it),
// saved, and the saved file read again in a new item list; every item's sheet and its
// designs' sheets must read line for line as before.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ProjectSession.h"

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
  const bool written = txfuzz::SaveProjectAs(saved);
  txfuzz::CloseProject();
  if (!written) return 0;  // nothing was saved: there is nothing to open again
  txfuzz::OpenProject(saved);
  const std::vector<std::string> again = txfuzz::Sheets();
  txfuzz::CloseProject();
  if (again != first) {
    for (std::size_t i = 0; i < first.size() || i < again.size(); ++i) {
      const std::string a = i < first.size() ? first[i] : "(none)", b = i < again.size() ? again[i] : "(none)";
      if (a != b) {
        std::fprintf(stderr, "line %zu\n first: %s\n again: %s\n", i + 1, a.c_str(), b.c_str());
        break;
      }
    }
    txfuzz::Broken("a project opened, saved and opened again shows other sheets");
  }
  return 0;
}
