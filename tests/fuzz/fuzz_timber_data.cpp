// The timber data file reader: any file gives a usable list (the file's species, the glulam
// grades alone, or the built-in table) and the list can be written out again.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/UserMessages.h"
#include "timber/TimberDataFile.h"
#include "timber/TimberList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static HeadlessUserMessages quiet;
  SetUserMessages(&quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto file = txfuzz::ScratchFile(".dta");
  txfuzz::WriteScratch(file, txfuzz::Bytes(data, size));
  std::string name = file.string();
  TTimberList list;
  list.ReadFile(name);
  if (list.Count() == 0) txfuzz::Broken("a reading left the list empty");
  (void)TimberFileLines(list);
  return 0;
}
