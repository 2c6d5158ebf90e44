// The compound-file reader over directory shapes. An input that begins with the compound-file
// signature is read as a file; any other input describes a shape, built by the tests' own
// writer (tests/support/CompoundShapes.h): a flags byte (bit 0: the directory's sector chain
// loops, bit 1: each stream's sector chain loops), a count of streams chained after the
// described elements (two bytes), then ten bytes an element: its kind, its left, right and
// child links (two bytes each, FFFF for none) and its declared size (two bytes shifted left
// by the next byte). At most 1,024 elements are described and 5,000 chained. Rules besides crashes, undefined behaviour, time and memory: a refusal
// says why, and a file read whole holds at most the elements and the nesting the limits allow.
//
// Run with TX_WRITE_SEEDS=<folder> to write the seed shapes there and stop.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../support/CompoundShapes.h"
#include "FuzzSupport.h"
#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundShape.h"

namespace {

constexpr std::size_t kRecord = 10;
constexpr std::size_t kMaxRecords = 1024;
constexpr std::size_t kMaxStreamData = 20000;

std::uint32_t Link(std::string_view b, std::size_t at) {
  const std::uint32_t v = static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
  return v == 0xFFFF ? txtest::kNoLink : v;
}

txtest::Shape Decode(std::string_view b) {
  txtest::Shape s;
  if (b.size() < 3) return s;
  s.directoryChainLoops = (b[0] & 1) != 0;
  s.dataChainLoops = (b[0] & 2) != 0;
  // Past 5,000 more streams only cost time: the limit is 4,096 elements.
  const std::uint32_t chained =
      std::min<std::uint32_t>(static_cast<unsigned char>(b[1]) | static_cast<unsigned char>(b[2]) << 8, 5000);
  for (std::size_t at = 3; at + kRecord <= b.size() && s.entries.size() < kMaxRecords; at += kRecord) {
    txtest::ShapeEntry e;
    e.name = s.entries.empty() ? "Root Entry" : std::to_string(s.entries.size());
    e.type = static_cast<std::uint8_t>(static_cast<unsigned char>(b[at]) % 6);
    e.left = Link(b, at + 1);
    e.right = Link(b, at + 3);
    e.child = Link(b, at + 5);
    const std::uint64_t mantissa = static_cast<unsigned char>(b[at + 7]) | static_cast<unsigned char>(b[at + 8]) << 8;
    const std::uint64_t size = mantissa << (static_cast<unsigned char>(b[at + 9]) % 20);
    e.size = static_cast<std::uint32_t>(size > 0xFFFFFFFFu ? 0xFFFFFFFFu : size);
    if (e.type == 2 && e.size >= 4096) e.data.assign(e.size < kMaxStreamData ? e.size : kMaxStreamData, 'd');
    s.entries.push_back(std::move(e));
  }
  if (s.entries.empty()) return s;
  // The chained streams hang from the last element's right link.
  std::uint32_t* link = &s.entries.back().right;
  for (std::uint32_t i = 0; i < chained; ++i) {
    *link = static_cast<std::uint32_t>(s.entries.size());
    s.entries.push_back(txtest::ShapeStream(static_cast<std::uint32_t>(s.entries.size())));
    link = &s.entries.back().right;
  }
  return s;
}

void Put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

struct Element {
  std::uint8_t type;
  std::uint32_t left = 0xFFFF, right = 0xFFFF, child = 0xFFFF;
  std::uint32_t size = 0;
  std::uint8_t shift = 0;
};

std::string Encode(std::uint8_t flags, std::uint32_t chained, const std::vector<Element>& elements) {
  std::string out;
  Put(out, flags, 1);
  Put(out, chained, 2);
  for (const Element& e : elements) {
    Put(out, e.type, 1);
    Put(out, e.left, 2);
    Put(out, e.right, 2);
    Put(out, e.child, 2);
    Put(out, e.size, 2);
    Put(out, e.shift, 1);
  }
  return out;
}

void WriteSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const Element root{5, 0xFFFF, 0xFFFF, 1};
  const Element stream{2};
  auto chain = [&](int n) {
    std::vector<Element> e{root};
    for (int i = 1; i <= n; ++i) e.push_back({2, 0xFFFF, i < n ? static_cast<std::uint32_t>(i + 1) : 0xFFFF});
    return e;
  };
  std::vector<std::pair<std::string, std::string>> seeds = {
      {"chain-3", Encode(0, 0, chain(3))},
      {"chain-4095", Encode(0, 4094, chain(1))},
      {"chain-4096", Encode(0, 4095, chain(1))},
      {"chain-past-the-limit", Encode(0, 65535, chain(1))},
      {"tree-7", Encode(0, 0, {{5, 0xFFFF, 0xFFFF, 4}, {2}, {2, 1, 3}, {2}, {2, 2, 6}, {2}, {2, 5, 7}, {2}})},
      {"cycle", Encode(0, 0, {root, {2, 0xFFFF, 2}, {2, 0xFFFF, 3}, {2, 0xFFFF, 1}})},
      {"joined", Encode(0, 0, {root, {2, 3, 2}, {2, 0xFFFF, 3}, stream})},
      {"storage-in-storage", Encode(0, 0, {root, {1, 0xFFFF, 0xFFFF, 2}, {1, 0xFFFF, 3, 4}, stream, stream})},
      {"stream-5000", Encode(0, 0, {root, {2, 0xFFFF, 0xFFFF, 0xFFFF, 5000}})},
      {"stream-1GB", Encode(0, 0, {root, {2, 0xFFFF, 0xFFFF, 0xFFFF, 2048, 19}})},
      {"directory-chain-loop", Encode(1, 0, chain(10))},
      {"stream-chain-loop", Encode(2, 0, {root, {2, 0xFFFF, 0xFFFF, 0xFFFF, 9000}})},
      {"raw-chain-5", txtest::BuildShape(txtest::SiblingChain(5))},
      {"raw-tree-20", txtest::BuildShape(txtest::SortedTree(20))},
      {"raw-nested-3", txtest::BuildShape(txtest::NestedStorages(3))},
      {"raw-stream-5000", txtest::BuildShape(txtest::OneStream(std::string(5000, 's'), 5000))},
  };
  // Storages nested past the limit.
  std::vector<Element> nested{root};
  for (std::uint32_t i = 1; i <= 70; ++i) nested.push_back({1, 0xFFFF, 0xFFFF, i + 1});
  nested.push_back(stream);
  seeds.emplace_back("nested-70", Encode(0, 0, nested));
  for (const auto& [name, bytes] : seeds) txfuzz::WriteScratch(folder / name, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* folder = std::getenv("TX_WRITE_SEEDS")) {
    WriteSeeds(folder);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = txfuzz::Bytes(data, size);
  const bool raw = txp::HasCompoundSignature(input);
  const std::string built = raw ? std::string() : txtest::BuildShape(Decode(input));
  const std::string_view bytes = raw ? input : std::string_view(built);

  txp::TCompoundFile file;
  std::string error;
  if (!txp::ParseCompound(bytes, file, &error)) {
    if (error.empty()) txfuzz::Broken("a compound file that fails gives no message");
    return 0;
  }
  // Counted without recursion: every element and how deep its storage lies.
  std::size_t elements = 1;
  std::vector<std::pair<const txp::TCompoundElement*, int>> todo{{&file.root, 0}};
  while (!todo.empty()) {
    const auto [e, depth] = todo.back();
    todo.pop_back();
    if (depth > txp::kMaxCompoundNesting) txfuzz::Broken("a file read whole nests storages past the limit");
    for (const auto& c : e->children) {
      ++elements;
      if (c.storage) todo.emplace_back(&c, depth + 1);
    }
  }
  if (elements > txp::kMaxCompoundEntries) txfuzz::Broken("a file read whole holds more elements than the limit");
  return 0;
}
