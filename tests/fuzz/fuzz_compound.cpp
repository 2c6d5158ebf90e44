// The compound-file reader and the notes' text codec: any bytes either fail with a message or
// read into elements that can be written, and written and read again are the same; any text
// lines read back as they were written.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/compound/CompoundFile.h"
#include "platform/text/TextEncoding.h"

namespace {

bool Same(const txp::TCompoundElement& a, const txp::TCompoundElement& b) {
  if (a.name != b.name || a.storage != b.storage || a.bytes != b.bytes) return false;
  if (!a.storage) return true;
  if (a.classId != b.classId || a.children.size() != b.children.size()) return false;
  for (const auto& c : a.children) {
    const txp::TCompoundElement* other = b.Find(c.name);
    if (other == nullptr || !Same(c, *other)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = txfuzz::Bytes(data, size);

  const txp::TDecodedLines lines = txp::DecodeTextLines(bytes);
  const std::string encoded = txp::EncodeTextLines(lines.lines, lines.encoding);
  if (txp::DecodeTextLines(encoded).lines != lines.lines) txfuzz::Broken("text lines written back read differently");

  txp::TCompoundFile file;
  std::string error;
  if (!txp::ParseCompound(bytes, file, &error)) {
    if (error.empty()) txfuzz::Broken("a compound file that fails gives no message");
    return 0;
  }
  std::string written;
  // What is read can be saved: names the writer refuses are refused on reading.
  if (!txp::BuildCompound(file, written, &error)) txfuzz::Broken("a compound file read cannot be written back");
  txp::TCompoundFile again;
  if (!txp::ParseCompound(written, again, &error)) txfuzz::Broken("a compound file written back cannot be read");
  if (!Same(file.root, again.root)) txfuzz::Broken("a compound file written back reads differently");
  return 0;
}
