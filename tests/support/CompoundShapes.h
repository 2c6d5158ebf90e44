#pragma once
// Compound files of any directory shape, written byte by byte as the format lays them out
// (512-byte sectors): the tests' own writer, independent of libgsf and of the program's
// reader, so that shapes no writer makes (chains of 100,000 elements, loops, streams that
// declare a gigabyte) can be made in a test instead of kept as big files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace txtest {

inline constexpr std::uint32_t kNoLink = 0xFFFFFFFF;
inline constexpr std::uint32_t kChainEnd = 0xFFFFFFFE;

struct ShapeEntry {
  std::string name;
  std::uint8_t type = 2;  // 1 storage, 2 stream, 5 root
  std::uint32_t left = kNoLink, right = kNoLink, child = kNoLink;
  std::uint32_t size = 0;  // declared bytes
  std::string data;        // bytes written in big sectors (streams of 4096 bytes or more,
                           // and the root's small-sector stream)
  std::int64_t start = -1;  // the first sector named, in place of its own data's (-1)
};

struct Shape {
  std::vector<ShapeEntry> entries;  // entries[0] is the root
  bool directoryChainLoops = false;  // the directory's last sector leads back to its first
  bool dataChainLoops = false;       // each stream's last data sector leads back to its first
  std::vector<std::uint32_t> miniFat;  // the small-sector table, none when empty
};

namespace shape_detail {

inline void Put16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::size_t Ceil(std::size_t a, std::size_t b) { return (a + b - 1) / b; }

}  // namespace shape_detail

// The file's bytes: header, table-index sectors, table sectors, directory, stream data.
inline std::string BuildShape(const Shape& s) {
  using namespace shape_detail;
  constexpr std::size_t kSector = 512, kLinks = kSector / 4;
  const std::size_t dirSectors = Ceil(s.entries.size(), 4);
  std::string miniFat;
  for (const std::uint32_t link : s.miniFat)
    for (int i = 0; i < 4; ++i) miniFat += static_cast<char>((link >> (8 * i)) & 0xFF);
  if (!miniFat.empty()) miniFat.resize(Ceil(miniFat.size(), kSector) * kSector, '\xFF');
  const std::size_t miniFatSectors = miniFat.size() / kSector;
  std::vector<std::size_t> dataSectors;
  std::size_t data = miniFatSectors;
  for (const ShapeEntry& e : s.entries) {
    dataSectors.push_back(Ceil(e.data.size(), kSector));
    data += dataSectors.back();
  }
  // Table and index sectors count themselves: grow them until they cover every sector.
  std::size_t fat = 1, index = 0;
  for (;;) {
    const std::size_t total = index + fat + dirSectors + data;
    const std::size_t needFat = Ceil(total, kLinks);
    const std::size_t needIndex = needFat > 109 ? Ceil(needFat - 109, kLinks - 1) : 0;
    if (needFat == fat && needIndex == index) break;
    fat = needFat;
    index = needIndex;
  }
  const std::size_t total = index + fat + dirSectors + data;
  std::vector<std::uint32_t> next(fat * kLinks, kNoLink);
  std::uint32_t at = 0;
  for (std::size_t i = 0; i < index; ++i) next[at++] = 0xFFFFFFFC;
  const std::uint32_t firstFat = at;
  for (std::size_t i = 0; i < fat; ++i) next[at++] = 0xFFFFFFFD;
  const std::uint32_t firstDir = at;
  for (std::size_t i = 0; i < dirSectors; ++i, ++at) next[at] = i + 1 < dirSectors ? at + 1 : kChainEnd;
  if (s.directoryChainLoops) next[at - 1] = firstDir;
  const std::uint32_t firstMiniFat = miniFatSectors > 0 ? at : kChainEnd;
  for (std::size_t i = 0; i < miniFatSectors; ++i, ++at) next[at] = i + 1 < miniFatSectors ? at + 1 : kChainEnd;
  std::vector<std::uint32_t> starts;
  for (std::size_t k = 0; k < s.entries.size(); ++k) {
    starts.push_back(dataSectors[k] == 0 ? kChainEnd : at);
    const std::uint32_t first = at;
    for (std::size_t i = 0; i < dataSectors[k]; ++i, ++at) next[at] = i + 1 < dataSectors[k] ? at + 1 : kChainEnd;
    if (s.dataChainLoops && dataSectors[k] > 0) next[at - 1] = first;
  }

  std::string b((total + 1) * kSector, '\0');
  const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>(signature[i]);
  Put16(b, 0x18, 0x3E);
  Put16(b, 0x1A, 3);
  Put16(b, 0x1C, 0xFFFE);
  Put16(b, 0x1E, 9);
  Put16(b, 0x20, 6);
  Put32(b, 0x2C, static_cast<std::uint32_t>(fat));
  Put32(b, 0x30, firstDir);
  Put32(b, 0x38, 4096);
  Put32(b, 0x3C, firstMiniFat);
  Put32(b, 0x40, static_cast<std::uint32_t>(miniFatSectors));
  Put32(b, 0x44, index > 0 ? 0 : kChainEnd);
  Put32(b, 0x48, static_cast<std::uint32_t>(index));
  auto sector = [&](std::size_t n) { return (n + 1) * kSector; };
  if (!miniFat.empty()) b.replace(sector(firstMiniFat), miniFat.size(), miniFat);
  for (std::size_t i = 0; i < 109; ++i)
    Put32(b, 0x4C + 4 * i, i < fat ? static_cast<std::uint32_t>(firstFat + i) : kNoLink);
  for (std::size_t k = 0; k < index; ++k) {
    for (std::size_t i = 0; i < kLinks - 1; ++i) {
      const std::size_t f = 109 + k * (kLinks - 1) + i;
      Put32(b, sector(k) + 4 * i, f < fat ? static_cast<std::uint32_t>(firstFat + f) : kNoLink);
    }
    Put32(b, sector(k) + 4 * (kLinks - 1), k + 1 < index ? static_cast<std::uint32_t>(k + 1) : kChainEnd);
  }
  for (std::size_t i = 0; i < next.size(); ++i) Put32(b, sector(firstFat + i / kLinks) + 4 * (i % kLinks), next[i]);
  for (std::size_t k = 0; k < s.entries.size(); ++k) {
    const ShapeEntry& e = s.entries[k];
    const std::size_t p = sector(firstDir + k / 4) + (k % 4) * 128;
    const std::size_t chars = e.name.size() < 31 ? e.name.size() : 31;
    for (std::size_t i = 0; i < chars; ++i) b[p + 2 * i] = e.name[i];
    Put16(b, p + 64, static_cast<std::uint32_t>(2 * (chars + 1)));
    b[p + 66] = static_cast<char>(e.type);
    b[p + 67] = 1;
    Put32(b, p + 68, e.left);
    Put32(b, p + 72, e.right);
    Put32(b, p + 76, e.child);
    Put32(b, p + 116, e.start >= 0 ? static_cast<std::uint32_t>(e.start) : starts[k]);
    Put32(b, p + 120, e.size);
    if (!e.data.empty()) b.replace(sector(starts[k]), e.data.size(), e.data);
  }
  // Unused directory slots stay zero: empty entries.
  return b;
}

inline ShapeEntry ShapeRoot() { return {"Root Entry", 5, kNoLink, kNoLink, kNoLink, 0, {}}; }

inline ShapeEntry ShapeStream(std::uint32_t n) { return {std::to_string(n), 2, kNoLink, kNoLink, kNoLink, 0, {}}; }

// The root holding n empty streams, each the right sibling of the one before: the shape
// libgsf itself writes.
inline Shape SiblingChain(std::uint32_t n) {
  Shape s;
  s.entries.push_back(ShapeRoot());
  s.entries[0].child = n > 0 ? 1 : kNoLink;
  for (std::uint32_t i = 1; i <= n; ++i) {
    s.entries.push_back(ShapeStream(i));
    if (i < n) s.entries.back().right = i + 1;
  }
  return s;
}

// The root holding n empty streams in a balanced tree of their order (as a sorted tree
// holds them).
inline Shape SortedTree(std::uint32_t n) {
  Shape s;
  s.entries.push_back(ShapeRoot());
  for (std::uint32_t i = 1; i <= n; ++i) s.entries.push_back(ShapeStream(i));
  // Each range [lo, hi] hangs from its middle; an explicit list keeps this free of recursion.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges{{1, n}};
  std::vector<std::uint32_t*> links{&s.entries[0].child};
  while (!ranges.empty()) {
    const auto [lo, hi] = ranges.back();
    std::uint32_t* link = links.back();
    ranges.pop_back();
    links.pop_back();
    if (lo > hi) continue;
    const std::uint32_t mid = lo + (hi - lo) / 2;
    *link = mid;
    ranges.push_back({lo, mid - 1});
    links.push_back(&s.entries[mid].left);
    ranges.push_back({mid + 1, hi});
    links.push_back(&s.entries[mid].right);
  }
  return s;
}

// Storages inside storages, depth of them, the innermost holding one stream.
inline Shape NestedStorages(std::uint32_t depth) {
  Shape s;
  s.entries.push_back(ShapeRoot());
  s.entries[0].child = 1;
  for (std::uint32_t i = 1; i <= depth; ++i) {
    s.entries.push_back({"S" + std::to_string(i), 1, kNoLink, kNoLink, i + 1, 0, {}});
  }
  s.entries.push_back(ShapeStream(1));
  return s;
}

// One stream "1" of bytes held in big sectors, declaring size bytes.
inline Shape OneStream(std::string bytes, std::uint32_t size) {
  Shape s = SiblingChain(1);
  s.entries[1].data = std::move(bytes);
  s.entries[1].size = size;
  return s;
}

}  // namespace txtest
