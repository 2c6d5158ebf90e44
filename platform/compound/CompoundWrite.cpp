#include "platform/compound/CompoundWrite.h"
#include "platform/codec/Utf16.h"
#include "platform/compound/CompoundName.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace txp {

namespace {

constexpr std::uint32_t kEnd = 0xFFFFFFFE;      // end of a chain
constexpr std::uint32_t kFree = 0xFFFFFFFF;     // a free sector, or no element
constexpr std::uint32_t kTableSector = 0xFFFFFFFD;
constexpr std::uint32_t kIndexSector = 0xFFFFFFFC;
constexpr std::size_t kMini = 64;
constexpr std::size_t kCutoff = 4096;
constexpr std::size_t kEntry = 128;
constexpr std::size_t kHeaderSlots = 109;

void Put16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Entry {
  const TCompoundElement* element;
  std::uint32_t left = kFree, right = kFree, child = kFree, start = kEnd, size = 0;
  bool red = false;
};

// Hangs n entries from first on, listed in order, as a balanced tree: each range of them
// from its middle entry. Every path from the top to a missing link then passes levels - 1
// or levels entries, levels being the height of the tree; the entries of the last level are
// red where it is not full and the rest black, so every path meets as many black entries
// and no red entry has a red child. Returns the top's index.
std::uint32_t HangBalanced(std::vector<Entry>& entries, std::uint32_t first, std::uint32_t n) {
  std::uint32_t full = 0;  // levels filled whole: the largest with 2^full - 1 <= n
  while ((std::uint64_t{2} << full) - 1 <= n) ++full;
  struct Range {
    std::uint32_t lo, count, depth;
    std::uint32_t* link;
  };
  std::uint32_t top = kFree;
  std::vector<Range> todo{{first, n, 0, &top}};
  while (!todo.empty()) {
    const Range r = todo.back();
    todo.pop_back();
    if (r.count == 0) continue;
    const std::uint32_t mid = r.lo + r.count / 2;
    *r.link = mid;
    entries[mid].red = r.depth >= full;
    todo.push_back({r.lo, r.count / 2, r.depth + 1, &entries[mid].left});
    todo.push_back({mid + 1, r.count - r.count / 2 - 1, r.depth + 1, &entries[mid].right});
  }
  return top;
}

// Every element in a storage-by-storage walk, the root first, each storage's elements in
// the order a directory lists them and hung from its child link as a balanced tree.
std::vector<Entry> Entries(const TCompoundElement& root) {
  std::vector<Entry> entries{{&root}};
  std::vector<std::pair<std::u16string, const TCompoundElement*>> order;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TCompoundElement& e = *entries[i].element;
    if (!e.storage || e.children.empty()) continue;
    order.clear();
    for (const TCompoundElement& c : e.children) order.emplace_back(CompoundNameKey(c.name), &c);
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return CompoundKeyBefore(a.first, b.first); });
    const auto first = static_cast<std::uint32_t>(entries.size());
    for (const auto& o : order) entries.push_back({o.second});
    entries[i].child = HangBalanced(entries, first, static_cast<std::uint32_t>(order.size()));
  }
  return entries;
}

class Layout {
 public:
  explicit Layout(const TCompoundFile& file) : shift_(file.version == 4 ? 12 : 9), sector_(std::size_t{1} << shift_) {
    entries_ = Entries(file.root);
  }

  std::string Bytes() {
    PlaceStreams();
    const std::size_t miniFatSectors = Sectors(miniFat_.size() * 4);
    const std::size_t dirSectors = Sectors(entries_.size() * kEntry);
    const std::uint32_t miniStreamStart = Count();
    Chain(Sectors(mini_.size()));
    const std::uint32_t miniFatStart = Count();
    Chain(miniFatSectors);
    const std::uint32_t dirStart = Count();
    Chain(dirSectors);
    entries_[0].start = mini_.empty() ? kEnd : miniStreamStart;
    entries_[0].size = static_cast<std::uint32_t>(mini_.size());
    // The sector table covers itself and its index sectors: grown until it does.
    const std::size_t links = sector_ / 4;
    std::size_t tables = 0, indexes = 0;
    for (;;) {
      const std::size_t t = (fat_.size() + tables + indexes + links - 1) / links;
      const std::size_t x = t > kHeaderSlots ? (t - kHeaderSlots + links - 2) / (links - 1) : 0;
      if (t == tables && x == indexes) break;
      tables = t;
      indexes = x;
    }
    const std::uint32_t tableStart = Count();
    fat_.insert(fat_.end(), tables, kTableSector);
    const std::uint32_t indexStart = Count();
    fat_.insert(fat_.end(), indexes, kIndexSector);
    fat_.resize(tables * links, kFree);

    std::string out(sector_ * (1 + tableStart + tables + indexes), '\0');
    Header(out, tables, tableStart, indexes, indexStart, miniFatStart, miniFatSectors, dirStart, dirSectors);
    for (const Entry& e : entries_)
      if (!e.element->storage && e.size >= kCutoff) Put(out, e.start, e.element->bytes);
    Put(out, miniStreamStart, mini_);
    std::string table(miniFatSectors * sector_, '\xFF');
    for (std::size_t i = 0; i < miniFat_.size(); ++i) Put32(table, 4 * i, miniFat_[i]);
    Put(out, miniFatStart, table);
    Put(out, dirStart, Directory(dirSectors));
    table.assign(tables * sector_, '\0');
    for (std::size_t i = 0; i < fat_.size(); ++i) Put32(table, 4 * i, fat_[i]);
    Put(out, tableStart, table);
    Put(out, indexStart, Index(tables, tableStart, indexes, indexStart));
    return out;
  }

 private:
  std::size_t Sectors(std::size_t bytes) const { return (bytes + sector_ - 1) / sector_; }
  std::uint32_t Count() const { return static_cast<std::uint32_t>(fat_.size()); }

  // n sectors linked one after another at the end of the table.
  void Chain(std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) fat_.push_back(k + 1 < n ? Count() + 1 : kEnd);
  }

  // Big streams take whole sectors; small ones take 64-byte pieces of the small-sector stream.
  void PlaceStreams() {
    for (Entry& e : entries_) {
      if (e.element->storage) continue;
      const std::string& b = e.element->bytes;
      e.size = static_cast<std::uint32_t>(b.size());
      if (b.empty()) continue;
      if (b.size() >= kCutoff) {
        e.start = Count();
        Chain(Sectors(b.size()));
        continue;
      }
      e.start = static_cast<std::uint32_t>(miniFat_.size());
      const std::size_t n = (b.size() + kMini - 1) / kMini;
      for (std::size_t k = 0; k < n; ++k)
        miniFat_.push_back(k + 1 < n ? static_cast<std::uint32_t>(miniFat_.size()) + 1 : kEnd);
      mini_ += b;
      mini_.resize(miniFat_.size() * kMini, '\0');
    }
  }

  void Put(std::string& out, std::uint32_t sector, const std::string& bytes) const {
    std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>((std::size_t{sector} + 1) << shift_));
  }

  std::string Directory(std::size_t sectors) const {
    std::string d(sectors * sector_, '\0');
    for (std::size_t at = 0; at < d.size(); at += kEntry) {
      Put32(d, at + 68, kFree);
      Put32(d, at + 72, kFree);
      Put32(d, at + 76, kFree);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      const std::size_t at = i * kEntry;
      const std::string name = EncodeUtf16(e.element->name, false);
      std::copy(name.begin(), name.end(), d.begin() + static_cast<std::ptrdiff_t>(at));
      Put16(d, at + 64, static_cast<std::uint32_t>(name.size() + 2));
      d[at + 66] = static_cast<char>(i == 0 ? 5 : e.element->storage ? 1 : 2);
      d[at + 67] = e.red ? 0 : 1;
      Put32(d, at + 68, e.left);
      Put32(d, at + 72, e.right);
      Put32(d, at + 76, e.child);
      if (e.element->storage) std::copy(e.element->classId.begin(), e.element->classId.end(), d.begin() + static_cast<std::ptrdiff_t>(at + 80));
      Put32(d, at + 116, e.element->storage && i != 0 ? 0 : e.start);
      Put32(d, at + 120, e.element->storage && i != 0 ? 0 : e.size);
    }
    return d;
  }

  // The index sectors: the table sectors past the header's 109, each sector ending with the
  // link to the next.
  std::string Index(std::size_t tables, std::uint32_t tableStart, std::size_t indexes, std::uint32_t indexStart) const {
    const std::size_t perIndex = sector_ / 4 - 1;
    std::string x(indexes * sector_, '\xFF');
    for (std::size_t t = kHeaderSlots; t < tables; ++t) {
      const std::size_t slot = t - kHeaderSlots;
      Put32(x, (slot / perIndex) * sector_ + 4 * (slot % perIndex), tableStart + static_cast<std::uint32_t>(t));
    }
    for (std::size_t k = 0; k < indexes; ++k)
      Put32(x, k * sector_ + 4 * perIndex, k + 1 < indexes ? indexStart + static_cast<std::uint32_t>(k) + 1 : kEnd);
    return x;
  }

  void Header(std::string& out, std::size_t tables, std::uint32_t tableStart, std::size_t indexes,
              std::uint32_t indexStart, std::uint32_t miniFatStart, std::size_t miniFatSectors, std::uint32_t dirStart,
              std::size_t dirSectors) const {
    static const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(std::begin(kSignature), std::end(kSignature), out.begin());
    Put16(out, 0x18, 0x3E);
    Put16(out, 0x1A, shift_ == 12 ? 4 : 3);
    Put16(out, 0x1C, 0xFFFE);
    Put16(out, 0x1E, shift_);
    Put16(out, 0x20, 6);
    Put32(out, 0x28, shift_ == 12 ? static_cast<std::uint32_t>(dirSectors) : 0);
    Put32(out, 0x2C, static_cast<std::uint32_t>(tables));
    Put32(out, 0x30, dirStart);
    Put32(out, 0x38, kCutoff);
    Put32(out, 0x3C, miniFatSectors > 0 ? miniFatStart : kEnd);
    Put32(out, 0x40, static_cast<std::uint32_t>(miniFatSectors));
    Put32(out, 0x44, indexes > 0 ? indexStart : kEnd);
    Put32(out, 0x48, static_cast<std::uint32_t>(indexes));
    for (std::size_t t = 0; t < kHeaderSlots; ++t)
      Put32(out, 0x4C + 4 * t, t < tables ? tableStart + static_cast<std::uint32_t>(t) : kFree);
  }

  unsigned shift_;
  std::size_t sector_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> fat_, miniFat_;
  std::string mini_;
};

}  // namespace

std::string LayOutCompound(const TCompoundFile& file) { return Layout(file).Bytes(); }

}  // namespace txp
