// The steel section data reader: any file is read into the catalogue or refused with a
// message; the catalogue's tables are then made from what was read.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/UserMessages.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static HeadlessUserMessages quiet;
  SetUserMessages(&quiet);
  SetSteelFileFolders({"", ""});  // no fallback file: only the input is read
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto file = txfuzz::ScratchFile(".dta");
  txfuzz::WriteScratch(file, txfuzz::Bytes(data, size));
  ResetSteelCatalogue();
  std::string name = file.string();
  if (ReadSteelFile(name)) {
    for (char code : SecTypesInFile)
      for (int list = 1; list <= 3; ++list) (void)SecTableLines(code, list);
  }
  ResetSteelCatalogue();
  return 0;
}
