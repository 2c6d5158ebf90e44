// Reading a project: any text goes through the line queue and the shell's dispatcher as an
// opened project file does, with the program's own items, and the project is saved again.
#include <cstdint>
#include <filesystem>
#include <string>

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
  (void)txfuzz::SaveProjectAs(saved);
  txfuzz::CloseProject();
  return 0;
}
