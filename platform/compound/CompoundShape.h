#pragma once
// The shape of a compound file, checked by a bounded walk of our own before its elements are
// read, and the walk the reader then takes them from (CompoundFile.cpp). The rules are those
// of libgsf, the reader most other programs' files are made for: it walks the directory by
// recursing over every link of every element (a chain of 100,000 elements exhausts the
// stack, a loop of two never ends, two links to one element read it twice, and so on), keeps
// each storage's elements in a sorted list (the cost grows with the square of their number)
// and follows sector chains without looking for loops; such files are refused here.
// A file passes when its directory, read from element 0 over the links libgsf follows, is a
// tree of at most kMaxCompoundEntries elements and storages nested at most
// kMaxCompoundNesting deep, and every sector chain libgsf will follow stays in the file,
// ends, shares no sector with another chain and holds the bytes its element declares.
// Nothing here recurses, and the work is bounded by the size of the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txp {

// Elements a directory may list (a data file holds one stream per object page).
inline constexpr std::size_t kMaxCompoundEntries = 4096;
// Storages inside storages.
inline constexpr int kMaxCompoundNesting = 64;
// One stream: an inserted file (at most 64 MB) with the object's own wrapping around it.
inline constexpr std::uint64_t kMaxCompoundStreamBytes = std::uint64_t{72} << 20;
// A whole compound file, and all the streams read from it.
inline constexpr std::uint64_t kMaxCompoundFileBytes = std::uint64_t{512} << 20;

// What the check walked, from which the elements are read (CompoundFile.cpp): every element
// reached from the root through storages' child links, the root first, and the tables of
// next-sector links.
struct TCompoundWalk {
  struct Element {
    int parent = -1;             // the index of its storage here; -1 for the root
    std::uint8_t type = 0;       // 1 storage, 2 stream, 5 the root
    std::string name;            // UTF-16LE bytes, up to its first NUL
    std::array<std::uint8_t, 16> classId{};
    std::uint32_t start = 0, size = 0;
  };
  std::vector<Element> elements;
  std::vector<std::uint32_t> fat, miniFat;
  unsigned shift = 9;
};

// "" when the bytes, which begin with the compound-file signature, have a shape libgsf may
// read; otherwise a sentence for the user saying what is wrong. With walk, a file that
// passes leaves there what was walked.
std::string CompoundShapeProblem(std::string_view bytes, TCompoundWalk* walk = nullptr);

}  // namespace txp
