#include "platform/compound/CompoundShape.h"

#include <vector>

namespace txp {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
// Links at or above this name no element (libgsf reads them so).
constexpr std::uint32_t kNoElement = 0xFFFFFFFA;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kHeaderFatSlots = 109;
constexpr unsigned kMiniShift = 6;
constexpr std::uint32_t kMiniCutoff = 4096;

enum : std::uint8_t { kStorage = 1, kStream = 2, kRoot = 5 };

std::uint32_t U32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// A directory element's declared size: 64 bits with 4096-byte sectors; with 512-byte sectors
// the high word is left out, as some writers leave garbage there.
std::uint64_t DeclaredSize(std::string_view e, unsigned shift) {
  return U32(e, 120) | (shift == 12 ? std::uint64_t{U32(e, 124)} << 32 : 0);
}

std::string Megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

// A table of next-sector links and which of its sectors a chain already holds.
struct Table {
  std::vector<std::uint32_t> next;
  std::vector<bool> held;
  std::vector<std::uint8_t> ends;  // empty streams' chains: 1 on the chain walked, 2 known to end
};

class ShapeReader {
 public:
  ShapeReader(std::string_view bytes, TCompoundWalk* walk) : b_(bytes), walk_(walk) {}

  std::string Problem() {
    if (b_.size() > kMaxCompoundFileBytes)
      return "The compound file is larger than " + Megabytes(kMaxCompoundFileBytes);
    if (b_.size() < 512) return "The compound file is damaged: its header is cut short";
    shift_ = U16(b_, 0x1E);
    if (shift_ != 9 && shift_ != 12) return "The compound file is damaged: its sector size is not 512 or 4096 bytes";
    if (U16(b_, 0x20) != kMiniShift || U32(b_, 0x38) != kMiniCutoff)
      return "The compound file is damaged: its small-sector size or cutoff is not the standard one";
    sector_ = std::size_t{1} << shift_;
    sectors_ = b_.size() / sector_ == 0 ? 0 : b_.size() / sector_ - 1;
    if (std::string p = ReadFat(); !p.empty()) return p;
    std::vector<std::uint32_t> dir;
    if (!Chain(fat_, U32(b_, 0x30), &dir, nullptr))
      return "The compound file is damaged: its directory's " + chainFault_;
    if (dir.empty()) return "The compound file is damaged: it has no directory";
    if (std::string p = ReadMiniFat(); !p.empty()) return p;
    std::string problem = WalkDirectory(dir);
    if (problem.empty() && walk_ != nullptr) {
      walk_->fat = std::move(fat_.next);
      walk_->miniFat = std::move(mini_.next);
      walk_->shift = shift_;
    }
    return problem;
  }

 private:
  std::string_view Sector(std::uint32_t n) const { return b_.substr((std::size_t{n} + 1) << shift_, sector_); }

  // The sectors of the sector table: up to 109 named in the header, the rest in a chain of
  // table-index sectors, each of which ends with the link to the next.
  std::string ReadFat() {
    const std::uint32_t count = U32(b_, 0x2C);
    if (count > sectors_) return "The compound file is damaged: its sector table is larger than the file";
    const std::size_t perIndex = sector_ / 4 - 1;
    const std::size_t beyondHeader = count > kHeaderFatSlots ? count - kHeaderFatSlots : 0;
    const std::size_t indexSectors = (beyondHeader + perIndex - 1) / perIndex;
    if (U32(b_, 0x48) != indexSectors)
      return "The compound file is damaged: its count of table-index sectors does not match its sector table";
    fat_.held.assign(sectors_, false);
    std::vector<std::uint32_t> fatSectors;
    for (std::size_t i = 0; i < count && i < kHeaderFatSlots; ++i) fatSectors.push_back(U32(b_, 0x4C + 4 * i));
    std::uint32_t index = U32(b_, 0x44);
    for (std::size_t k = 0; k < indexSectors; ++k) {
      if (index >= sectors_ || fat_.held[index])
        return "The compound file is damaged: its chain of table-index sectors runs outside the file or loops";
      fat_.held[index] = true;
      const std::string_view s = Sector(index);
      for (std::size_t i = 0; i < perIndex && fatSectors.size() < count; ++i) fatSectors.push_back(U32(s, 4 * i));
      index = U32(s, 4 * perIndex);
    }
    fat_.next.reserve(sectors_);
    for (const std::uint32_t f : fatSectors) {
      // libgsf's writer of 4096-byte sectors may name one table sector more than the file
      // needs, past its end: a sector not needed for the file's own sectors is passed over.
      if (fat_.next.size() >= sectors_) break;
      if (f >= sectors_ || fat_.held[f])
        return "The compound file is damaged: a sector of its sector table lies outside the file or twice in it";
      fat_.held[f] = true;
      const std::string_view s = Sector(f);
      for (std::size_t i = 0; i < sector_ / 4 && fat_.next.size() < sectors_; ++i) fat_.next.push_back(U32(s, 4 * i));
    }
    if (fat_.next.size() < sectors_) fat_.next.resize(sectors_, kEndOfChain);
    return {};
  }

  // The small-sector table, read through its chain in the sector table.
  std::string ReadMiniFat() {
    std::vector<std::uint32_t> sectors;
    if (!Chain(fat_, U32(b_, 0x3C), &sectors, nullptr))
      return "The compound file is damaged: its small-sector table's " + chainFault_;
    for (const std::uint32_t n : sectors) {
      const std::string_view s = Sector(n);
      // No small sector can lie past the file's size in small sectors.
      for (std::size_t i = 0; i < sector_ / 4 && mini_.next.size() < (b_.size() >> kMiniShift); ++i)
        mini_.next.push_back(U32(s, 4 * i));
    }
    mini_.held.assign(mini_.next.size(), false);
    return {};
  }

  // Follows a chain from start to its end mark: false (chainFault_ says why) when it leaves
  // the table or comes back to a sector some chain already holds (a loop, or two chains
  // sharing a sector). Every step takes a sector for good, so all the chains of a file
  // together take at most one step a sector.
  bool Chain(Table& t, std::uint32_t start, std::vector<std::uint32_t>* sectors, std::size_t* length) {
    std::size_t n = 0;
    for (std::uint32_t at = start; at != kEndOfChain; at = t.next[at]) {
      if (at >= t.next.size()) {
        chainFault_ = "chain of sectors runs outside the file";
        return false;
      }
      if (t.held[at]) {
        chainFault_ = "chain of sectors loops or shares a sector with another";
        return false;
      }
      t.held[at] = true;
      if (sectors != nullptr) sectors->push_back(at);
      ++n;
    }
    if (length != nullptr) *length = n;
    return true;
  }

  // An empty stream reads no sector, yet libgsf follows its chain all the same, and some
  // writers start it at sector 0, inside another stream's chain. It passes when its chain
  // ends, at its own end mark or by joining a chain already known to end; each sector is
  // stepped on once over all the empty streams of a file.
  std::string EmptyChainEnds(Table& t, std::uint32_t start) {
    if (t.ends.size() != t.next.size()) t.ends.assign(t.next.size(), 0);
    std::vector<std::uint32_t> path;
    std::uint32_t at = start;
    for (; at != kEndOfChain; at = t.next[at]) {
      if (at >= t.next.size()) {
        chainFault_ = "chain of sectors runs outside the file";
        break;
      }
      if (t.held[at] || t.ends[at] == 2) break;
      if (t.ends[at] == 1) {
        chainFault_ = "chain of sectors loops";
        break;
      }
      t.ends[at] = 1;
      path.push_back(at);
    }
    const bool ends = at == kEndOfChain || (at < t.next.size() && (t.held[at] || t.ends[at] == 2));
    for (const std::uint32_t n : path) t.ends[n] = ends ? 2 : 0;
    return ends ? std::string() : "The compound file is damaged: an empty stream's " + chainFault_;
  }

  struct Visit {
    std::uint32_t entry;
    bool underRoot;  // reached through a storage's child link (libgsf gives it a parent)
    int nesting;
    int parent;      // its storage's index among the elements walked
  };

  // Notes an element reached from the root (libgsf lists no other) for the reader: its index
  // among the elements kept, or kUnlisted.
  static constexpr int kUnlisted = -2;
  int Keep(const Visit& v, std::string_view e, std::uint8_t type, std::string& problem) {
    if (walk_ == nullptr || (v.entry != 0 && (!v.underRoot || v.parent == kUnlisted))) return kUnlisted;
    TCompoundWalk::Element k;
    k.parent = v.entry == 0 ? -1 : v.parent;
    k.type = type;
    if (v.entry != 0 && !Name(e, k.name)) {
      problem = "The compound file is damaged: an element's name length does not match its name";
      return kUnlisted;
    }
    for (std::size_t i = 0; i < k.classId.size(); ++i) k.classId[i] = static_cast<std::uint8_t>(e[80 + i]);
    k.start = U32(e, 116);
    k.size = static_cast<std::uint32_t>(DeclaredSize(e, shift_));
    walk_->elements.push_back(std::move(k));
    return static_cast<int>(walk_->elements.size()) - 1;
  }

  // The name as its length field gives it: that many bytes, the last two a null character
  // and none before them. A name filling all 64 bytes of its field (the length 64 with no
  // null at its end, or 66) is taken whole, for the reader to refuse as too long; any other
  // length is false.
  static bool Name(std::string_view e, std::string& name) {
    const std::size_t length = U16(e, 64);
    if (length % 2 != 0 || length > 66) return false;
    std::size_t units = length == 0 ? 0 : length / 2 - 1;
    if (length == 66 || (length == 64 && U16(e, 62) != 0)) {
      units = 32;
    } else if (length > 0 && U16(e, 2 * units) != 0) {
      return false;
    }
    for (std::size_t i = 0; i < units; ++i)
      if (U16(e, 2 * i) == 0) return false;
    name.assign(e.substr(0, 2 * units));
    return true;
  }

  // Reads the directory from element 0 over the links libgsf follows (both siblings and,
  // for a storage, the child), without recursion: each element at most once.
  std::string WalkDirectory(const std::vector<std::uint32_t>& dir) {
    const std::size_t perSector = sector_ / kEntrySize;
    const std::size_t entries = dir.size() * perSector;
    std::vector<bool> seen(entries, false);
    std::vector<Visit> todo{{0, false, 0, -1}};
    std::size_t count = 0;
    while (!todo.empty()) {
      const Visit v = todo.back();
      todo.pop_back();
      if (v.entry >= kNoElement) continue;
      if (v.entry >= entries) return "The compound file is damaged: its directory links to an element it does not hold";
      if (seen[v.entry])
        return "The compound file is damaged: its directory's links loop or lead twice to one element";
      seen[v.entry] = true;
      if (++count > kMaxCompoundEntries)
        return "The compound file's directory lists more than " + std::to_string(kMaxCompoundEntries) + " elements";
      const std::string_view e = Sector(dir[v.entry / perSector]).substr((v.entry % perSector) * kEntrySize, kEntrySize);
      const auto type = static_cast<std::uint8_t>(e[66]);
      if (v.entry == 0 ? type != kRoot : type != kStorage && type != kStream)
        return "The compound file is damaged: its directory links to an element of no known kind";
      if (type == kStorage && v.nesting > kMaxCompoundNesting)
        return "The compound file's storages are nested more than " + std::to_string(kMaxCompoundNesting) + " deep";
      if (type != kStorage) {
        const std::uint64_t size = DeclaredSize(e, shift_);
        if (std::string p = CheckStream(v.entry == 0, v.underRoot, size, U32(e, 116)); !p.empty()) return p;
      }
      std::string badName;
      const int self = Keep(v, e, type, badName);
      if (!badName.empty()) return badName;
      todo.push_back({U32(e, 68), v.underRoot, v.nesting, v.parent});
      todo.push_back({U32(e, 72), v.underRoot, v.nesting, v.parent});
      if (type != kStream) {
        todo.push_back({U32(e, 76), true, v.nesting + 1, self});
      } else if (U32(e, 76) < kNoElement) {
        return "The compound file is damaged: a stream of its directory has elements inside";
      }
    }
    return {};
  }

  // A stream's declared size against the limits and its chain: big sectors for the root (the
  // small-sector stream) and for streams of 4096 bytes or more, small sectors below.
  std::string CheckStream(bool root, bool underRoot, std::uint64_t size, std::uint32_t start) {
    if (size > kMaxCompoundStreamBytes && !root)
      return "The compound file holds a stream of " + Megabytes(size) + ", more than the " +
             Megabytes(kMaxCompoundStreamBytes) + " an object may hold";
    if (size > b_.size()) return "The compound file is damaged: a stream declares more bytes than the file holds";
    const bool small = underRoot && size < kMiniCutoff;
    if (size == 0 && !root) return EmptyChainEnds(small ? mini_ : fat_, start);
    if (root) {
      // Small sectors past the end of the small-sector stream cannot be read: the table is
      // cut to the sectors that stream holds, so a chain reaching past them is refused.
      const std::size_t held = (std::size_t{size} + (1u << kMiniShift) - 1) >> kMiniShift;
      if (held < mini_.next.size()) {
        mini_.next.resize(held);
        mini_.held.resize(held);
      }
    }
    std::size_t length = 0;
    if (!Chain(small ? mini_ : fat_, start, nullptr, &length))
      return "The compound file is damaged: a stream's " + chainFault_;
    const std::size_t unit = small ? std::size_t{1} << kMiniShift : sector_;
    const std::size_t needed = (size + unit - 1) / unit;
    if (length < needed) return "The compound file is damaged: a stream holds fewer sectors than its size needs";
    if (small && length > kMiniCutoff >> kMiniShift)
      return "The compound file is damaged: a small stream's chain is longer than a small stream can be";
    return {};
  }

  std::string_view b_;
  TCompoundWalk* walk_;
  unsigned shift_ = 9;
  std::size_t sector_ = 512;
  std::size_t sectors_ = 0;
  Table fat_;
  Table mini_;
  std::string chainFault_;
};

}  // namespace

std::string CompoundShapeProblem(std::string_view bytes, TCompoundWalk* walk) {
  return ShapeReader(bytes, walk).Problem();
}

}  // namespace txp
