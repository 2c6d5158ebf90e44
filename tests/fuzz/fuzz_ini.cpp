// The ini file reader: any bytes read, written back and read again give the same sections,
// keys and values in the same order.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/registry/MemIniFile.h"

namespace {

struct Snapshot {
  std::vector<std::string> sections;
  std::vector<std::vector<std::string>> values;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const txp::TMemIniFile& ini) {
  Snapshot s;
  s.sections = ini.ReadSections();
  for (const std::string& name : s.sections) s.values.push_back(ini.ReadSectionValues(name));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the encoding of a file without a mark.
  const txp::IniEncoding plain = (data[0] & 1) ? txp::IniEncoding::Utf8 : txp::IniEncoding::Win1252;
  const std::string_view bytes = txfuzz::Bytes(data + 1, size - 1);

  txp::TMemIniFile first("", plain);
  txp::IniEncoding found = plain;
  first.SetText(txp::DecodeIniBytes(bytes, plain, found));
  const Snapshot read = Take(first);

  // Readers the program uses on every value must not fail on any of them.
  for (std::size_t i = 0; i < read.sections.size(); ++i) {
    for (const std::string& key : first.ReadSection(read.sections[i])) {
      (void)first.ReadInteger(read.sections[i], key, 0);
      (void)first.ReadFloat(read.sections[i], key, 0);
      (void)first.ReadBool(read.sections[i], key, false);
    }
  }

  std::size_t unmappable = 0;
  const std::string written = txp::EncodeIniText(first.GetText(), found, &unmappable);
  if (unmappable > 0) return 0;  // text with no place in the encoding is written as "?"
  txp::TMemIniFile second("", plain);
  txp::IniEncoding again = plain;
  second.SetText(txp::DecodeIniBytes(written, plain, again));
  if (again != found) txfuzz::Broken("a file written back is read in another encoding");
  if (!(Take(second) == read)) txfuzz::Broken("a file written back reads differently");
  return 0;
}
