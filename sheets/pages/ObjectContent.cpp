/*
 * Reads and writes the compound images that hold an object page's object. ProbeObjectImage parses
 * the image and takes the user type from "\1CompObj". It then reads a "\1Ole10Native" stream
 * through TReader into the file's name and bytes. Without that stream it names the object as
 * foreign and takes a bitmap preview from "\2OlePres000". BuildFileObjectImage writes the two
 * streams in the layout ReadNative and CompObjUserType read, and BitmapFileOfDib turns a preview
 * bitmap into a whole bitmap file.
 */
#include "sheets/pages/ObjectContent.h"

#include <cstdint>
#include <optional>

#include "platform/compound/CompoundFile.h"

namespace {

const char* const kNativeStream = "\x01Ole10Native";
const char* const kCompObjStream = "\x01""CompObj";
// The class id of packaged files, as its 16 bytes are stored.
const txp::TClassId kPackageClassId = {0x0C, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Little-endian, low byte first, as TReader reads it back: Put32 of 0x0A03 appends 03 0A 00 00.
void Put16(std::string& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads fields from the front of a byte string; every read checks that the bytes are there.
class TReader {
 public:
  explicit TReader(std::string_view b) : b_(b) {}
  std::optional<std::uint32_t> U32() {
    // at_ never passes the size, because every advance is checked first, so this subtraction
    // cannot wrap.
    if (b_.size() - at_ < 4) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b_[at_ + static_cast<std::size_t>(i)]);
    at_ += 4;
    return v;
  }
  std::optional<std::uint16_t> U16() {
    if (b_.size() - at_ < 2) return std::nullopt;
    const auto v = static_cast<std::uint16_t>(static_cast<unsigned char>(b_[at_]) | static_cast<unsigned char>(b_[at_ + 1]) << 8);
    at_ += 2;
    return v;
  }
  // A text ended by a zero byte.
  std::optional<std::string> ZString() {
    const std::size_t end = b_.find('\0', at_);
    if (end == std::string_view::npos) return std::nullopt;
    std::string s(b_.substr(at_, end - at_));
    at_ = end + 1;
    return s;
  }
  std::optional<std::string> Bytes(std::uint32_t n) {
    if (b_.size() - at_ < n) return std::nullopt;
    std::string s(b_.substr(at_, n));
    at_ += n;
    return s;
  }
  bool Skip(std::size_t n) {
    if (b_.size() - at_ < n) return false;
    at_ += n;
    return true;
  }
  // A text after its length (which counts the ending zero byte).
  std::optional<std::string> LengthText() {
    const auto n = U32();
    if (!n) return std::nullopt;
    auto s = Bytes(*n);
    if (!s) return std::nullopt;
    while (!s->empty() && s->back() == '\0') s->pop_back();
    return s;
  }

 private:
  std::string_view b_;
  std::size_t at_ = 0;
};

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The user type named by a "\1CompObj" stream, or nullopt when it cannot be read.
std::optional<std::string> CompObjUserType(std::string_view bytes) {
  TReader r(bytes);
  // 28 bytes come before the user type: the three 32-bit values and the 16-byte class id that
  // BuildFileObjectImage writes first.
  if (!r.Skip(28)) return std::nullopt;
  return r.LengthText();
}

bool ReadNative(std::string_view bytes, TObjectContent& c) {
  TReader r(bytes);
  // The fields follow BuildFileObjectImage's layout. The leading size and the 16-bit values are
  // read only to pass over them, and bytes after the data are ignored.
  const auto size = r.U32();
  const auto two = r.U16();
  const auto label = r.ZString();
  const auto path = r.ZString();
  if (!size || !two || !label || !path) return false;
  if (!r.U16() || !r.U16()) return false;
  const auto tempLength = r.U32();
  if (!tempLength || !r.Skip(*tempLength)) return false;
  const auto dataSize = r.U32();
  if (!dataSize) return false;
  auto data = r.Bytes(*dataSize);
  if (!data) return false;
  // An empty label falls back to the path's last part, so no folder reaches fileName.
  c.fileName = !label->empty() ? *label : BaseName(*path);
  c.data = std::move(*data);
  return true;
}

// The device-independent bitmap of a cached picture stream, or "" when it holds another
// kind of picture or cannot be read.
std::string PresentationDib(std::string_view bytes) {
  TReader r(bytes);
  const auto marker = r.U32();
  if (!marker) return {};
  std::uint32_t format = 0;
  // A marker of 0xFFFFFFFF or 0xFFFFFFFE is followed by a numeric format. Any other nonzero marker
  // is the length of a name that is skipped, and 0 means no format; both leave format 0 and so an
  // empty result.
  if (*marker == 0xFFFFFFFFu || *marker == 0xFFFFFFFEu) {
    const auto f = r.U32();
    if (!f) return {};
    format = *f;
  } else if (*marker != 0) {
    if (!r.Skip(*marker)) return {};
  }
  const auto deviceSize = r.U32();
  // The device size counts its own 4 bytes, so a value of 4 skips nothing; a value below 4 is
  // refused so the subtraction cannot wrap.
  if (!deviceSize || *deviceSize < 4 || !r.Skip(*deviceSize - 4)) return {};
  for (int i = 0; i < 6; ++i)  // aspect, lindex, advf, reserved, width, height
    if (!r.U32()) return {};
  const auto size = r.U32();
  if (!size) return {};
  auto data = r.Bytes(*size);
  if (!data || format != 8) return {};
  return *data;
}

// No bounds check: callers must leave 4 bytes from at. BitmapFileOfDib's 40-byte minimum covers
// its reads up to offset 35.
std::uint32_t Get32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace

std::string BitmapFileOfDib(std::string_view dib) {
  if (dib.size() < 40) return {};
  const std::uint32_t headerSize = Get32(dib, 0);
  if (headerSize < 40 || headerSize > dib.size()) return {};
  const std::uint32_t bitCount = static_cast<std::uint32_t>(static_cast<unsigned char>(dib[14])) |
                                 static_cast<std::uint32_t>(static_cast<unsigned char>(dib[15])) << 8;
  const std::uint32_t compression = Get32(dib, 16);
  std::uint32_t colours = Get32(dib, 32);
  // A zero colour count with 8 or fewer bits per pixel means a full palette: 8 bits gives 256
  // entries, while 24 bits keeps 0.
  if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
  if (colours > 256) return {};
  // The pixels start after the 14-byte file header, the DIB header and 4 bytes per palette entry.
  // An 8-bit bitmap with a 40-byte header gives 14 + 40 + 1024 = 1078, and a 24-bit one gives 54.
  std::uint64_t offset = 14ull + headerSize + 4ull * colours;
  if (compression == 3 && headerSize == 40) offset += 12;  // the three colour masks
  if (offset - 14 > dib.size()) return {};
  std::string file = "BM";
  // The file header is "BM", the whole file's size, four zero reserved bytes and the pixels'
  // offset.
  Put32(file, static_cast<std::uint32_t>(14 + dib.size()));
  Put32(file, 0);
  Put32(file, static_cast<std::uint32_t>(offset));
  file.append(dib);
  return file;
}

TObjectContent ProbeObjectImage(std::string_view image) {
  TObjectContent c;
  if (image.empty()) return c;
  txp::TCompoundFile file;
  std::string error;
  if (!txp::HasCompoundSignature(image) || !txp::ParseCompound(image, file, &error)) {
    c.kind = TObjectKind::Unknown;
    c.problem = error.empty() ? "the object is not a compound document" : error;
    return c;
  }
  const txp::TCompoundElement* compObj = file.root.Find(kCompObjStream);
  // Only a stream of that name is read, not a storage; an unreadable one leaves className empty.
  if (compObj != nullptr && !compObj->storage)
    if (auto type = CompObjUserType(compObj->bytes)) c.className = *type;
  const txp::TCompoundElement* native = file.root.Find(kNativeStream);
  if (native != nullptr && !native->storage) {
    // A native stream decides the kind even when CompObj names another type; when it is damaged,
    // the object is Unknown rather than Foreign, and only a Foreign object gets a preview.
    if (ReadNative(native->bytes, c)) {
      c.kind = TObjectKind::File;
      if (c.className.empty()) c.className = "Package";
      return c;
    }
    c.kind = TObjectKind::Unknown;
    c.problem = "the packaged file's data is damaged";
    return c;
  }
  if (c.className.empty()) {
    c.kind = TObjectKind::Unknown;
    c.problem = "the object does not say what it is";
    return c;
  }
  c.kind = TObjectKind::Foreign;
  if (const txp::TCompoundElement* pres = file.root.Find("\x02OlePres000"); pres != nullptr && !pres->storage)
    c.previewDib = PresentationDib(pres->bytes);
  return c;
}

std::string BuildFileObjectImage(const std::string& fileName, std::string_view data, std::string& problem) {
  const std::string name = BaseName(fileName);
  std::string native;
  // The base name serves as label, path and temporary path alike, so no folder is stored.
  // ReadNative reads the 16-bit values 2, 0 and 3 only to pass over them.
  Put16(native, 2);
  native += name;
  native.push_back('\0');
  native += name;
  native.push_back('\0');
  Put16(native, 0);
  Put16(native, 3);
  Put32(native, static_cast<std::uint32_t>(name.size() + 1));
  native += name;
  native.push_back('\0');
  Put32(native, static_cast<std::uint32_t>(data.size()));
  native.append(data);
  std::string stream;
  Put32(stream, static_cast<std::uint32_t>(native.size()));
  stream += native;

  std::string compObj;
  // The type text is written twice around a zero clipboard format. CompObjUserType reads the first
  // copy, after these 12 bytes and the 16-byte class id.
  for (std::uint32_t v : {0xFFFE0001u, 0x00000A03u, 0xFFFFFFFFu}) Put32(compObj, v);
  compObj.append(reinterpret_cast<const char*>(kPackageClassId.data()), kPackageClassId.size());
  const std::string type = "Package";
  Put32(compObj, static_cast<std::uint32_t>(type.size() + 1));
  compObj += type;
  compObj.push_back('\0');
  Put32(compObj, 0);  // no clipboard format
  Put32(compObj, static_cast<std::uint32_t>(type.size() + 1));
  compObj += type;
  compObj.push_back('\0');

  txp::TCompoundFile file;
  file.root.classId = kPackageClassId;
  file.root.Stream(kCompObjStream).bytes = compObj;
  file.root.Stream(kNativeStream).bytes = stream;
  std::string bytes;
  std::string error;
  // On failure the builder's message goes to problem and the empty result tells callers nothing
  // was built.
  if (!txp::BuildCompound(file, bytes, &error)) {
    problem = error;
    return {};
  }
  return bytes;
}
