// The shape of a compound file is checked before libgsf walks it: each row builds a file of
// one directory or chain shape with the tests' own writer and reads it as the program does.
// A shape libgsf cannot walk safely is refused with a message naming what is wrong; the
// shapes writers make are read whole.
#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundShape.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "CompoundShapes.h"
#include "CompoundTrees.h"
#include "platform/registry/AtomicWrite.h"

using namespace txp;
using txtest::Shape;

namespace {

struct ShapeCase {
  const char* name;
  std::function<Shape()> make;
  const char* refusal;  // a word of the message, "" when the file is read
  std::size_t elements;  // the root's elements when read
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// SiblingChain(n) with one link changed.
Shape ChainWith(std::uint32_t n, std::size_t entry, std::uint32_t txtest::ShapeEntry::*link, std::uint32_t to) {
  Shape s = txtest::SiblingChain(n);
  s.entries[entry].*link = to;
  return s;
}

Shape WithLoop(Shape s, bool directory) {
  (directory ? s.directoryChainLoops : s.dataChainLoops) = true;
  return s;
}

constexpr std::uint32_t kEnd = txtest::kChainEnd;

// A small stream "1" of 100 bytes in small sectors 0 and 1 (or, when the table loops, an
// empty stream with no sectors), and an empty stream "2" whose chain starts at small sector
// emptyStart. Some writers start an empty stream at sector 0; libgsf follows its chain all
// the same.
Shape WithEmptyStream(std::uint32_t emptyStart, std::vector<std::uint32_t> miniFat) {
  Shape s = txtest::SiblingChain(2);
  s.entries[0].data = std::string(128, 'm');
  s.entries[0].size = 128;
  s.miniFat = std::move(miniFat);
  if (s.miniFat[1] == txtest::kChainEnd) {
    s.entries[1].size = 100;
    s.entries[1].start = 0;
  }
  s.entries[2].start = emptyStart;
  return s;
}

const ShapeCase kCases[] = {
    // The root counts as one of the 4096 elements.
    {"a chain of 4095 streams as libgsf writes it", [] { return txtest::SiblingChain(4095); }, "", 4095},
    {"a chain of 4096 streams", [] { return txtest::SiblingChain(4096); }, "more than 4096 elements", 0},
    {"a chain of 100000 streams", [] { return txtest::SiblingChain(100000); }, "more than 4096 elements", 0},
    {"a sorted tree of 1000 streams", [] { return txtest::SortedTree(1000); }, "", 1000},
    {"a sorted tree of 250000 streams", [] { return txtest::SortedTree(250000); }, "more than 4096 elements", 0},
    {"a cycle of three siblings", [] { return ChainWith(3, 3, &txtest::ShapeEntry::right, 1); }, "loop", 0},
    {"a stream its own sibling", [] { return ChainWith(3, 2, &txtest::ShapeEntry::left, 2); }, "loop", 0},
    {"a storage its own child", [] { return ChainWith(3, 0, &txtest::ShapeEntry::child, 0); }, "loop", 0},
    {"one stream reached twice", [] { return ChainWith(3, 1, &txtest::ShapeEntry::left, 3); }, "twice", 0},
    {"a link past the directory", [] { return ChainWith(3, 1, &txtest::ShapeEntry::right, 1000); }, "does not hold",
     0},
    // 2^25 elements of 128 bytes wrap a 32-bit byte offset back to the root's.
    {"a link that wraps to the root", [] { return ChainWith(3, 1, &txtest::ShapeEntry::right, 1u << 25); },
     "does not hold", 0},
    {"a stream with elements inside", [] { return ChainWith(3, 2, &txtest::ShapeEntry::child, 3); }, "inside", 0},
    {"an empty element linked",
     [] {
       Shape s = txtest::SiblingChain(3);
       s.entries[3].type = 0;
       return s;
     },
     "no known kind", 0},
    {"storages nested 64 deep", [] { return txtest::NestedStorages(64); }, "", 1},
    {"storages nested 65 deep", [] { return txtest::NestedStorages(65); }, "nested more than 64", 0},
    {"a stream of 5000 bytes", [] { return txtest::OneStream(std::string(5000, 'y'), 5000); }, "", 1},
    {"a stream declaring 1 GB", [] { return txtest::OneStream("", 1u << 30); }, "1024 MB", 0},
    {"a stream declaring 73 MB", [] { return txtest::OneStream("", 73u << 20); }, "73 MB", 0},
    {"a stream declaring more than the file", [] { return txtest::OneStream("", 1u << 20); }, "more bytes", 0},
    {"a stream's sectors fewer than its size",
     [] {
       // The second stream makes the file longer than the first one's size.
       Shape s = txtest::OneStream(std::string(4096, 'x'), 9000);
       s.entries[1].right = 2;
       s.entries.push_back(txtest::ShapeStream(2));
       s.entries[2].data = std::string(20000, 'w');
       s.entries[2].size = 20000;
       return s;
     },
     "fewer sectors", 0},
    {"an empty stream starting inside another's small sectors", [] { return WithEmptyStream(1, {1, kEnd}); }, "", 2},
    {"an empty stream whose small sectors loop", [] { return WithEmptyStream(0, {1, 0}); }, "loops", 0},
    {"an empty stream starting outside the small sectors", [] { return WithEmptyStream(9, {1, kEnd}); }, "outside",
     0},
    {"a stream's chain of sectors looping",
     [] { return WithLoop(txtest::OneStream(std::string(5000, 'z'), 5000), false); }, "loops", 0},
    {"the directory's chain of sectors looping", [] { return WithLoop(txtest::SiblingChain(10), true); }, "loops", 0},
};

class CompoundShapeTable : public ::testing::TestWithParam<ShapeCase> {};


}  // namespace

TEST_P(CompoundShapeTable, IsReadOrRefusedByItsShape) {
  const ShapeCase& c = GetParam();
  const std::string bytes = txtest::BuildShape(c.make());
  TCompoundFile file;
  std::string error;
  const bool read = ParseCompound(bytes, file, &error);
  if (*c.refusal == '\0') {
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(file.root.children.size(), c.elements);
  } else {
    EXPECT_FALSE(read);
    EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
  }
  // The directory read alone (what a mapped data file is opened with) takes or refuses the
  // file as the whole reading does, with the same sentence, and each stream taken from it is
  // the stream the whole reading gives.
  TCompoundIndex index;
  std::string indexError;
  ASSERT_EQ(IndexCompound(bytes, index, &indexError), read) << indexError;
  EXPECT_EQ(indexError, read ? std::string() : error);
  if (!read) return;
  ASSERT_EQ(index.root.children.size(), file.root.children.size());
  for (const TCompoundElement& whole : file.root.children) {
    const TCompoundElement* listed = index.root.Find(whole.name);
    ASSERT_NE(listed, nullptr) << whole.name;
    if (whole.storage) continue;
    std::string taken;
    ASSERT_TRUE(CompoundStreamBytes(bytes, index, *listed, taken, &indexError)) << indexError;
    EXPECT_TRUE(taken == whole.bytes) << whole.name;
    EXPECT_EQ(CompoundStreamSize(index, *listed), whole.bytes.size()) << whole.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CompoundShapeTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return txtest::CaseTestName(info.param.name); });

// What libgsf writes passes the check: the files the program writes (mini streams, big
// streams, storages, both sector sizes, many streams) and the seed files of the fuzz target.
TEST(CompoundShape, FilesTheProgramWritesPass) {
  for (int version : {3, 4}) {
    for (int streams : {0, 1, 70, 4095}) {
      TCompoundFile f;
      f.version = version;
      for (int i = 1; i <= streams; ++i) f.root.Stream(std::to_string(i)).bytes = std::string(i * 37 % 9000, 'a');
      TCompoundElement sub{"Pool", true, {}, {}, {}};
      sub.Stream("x").bytes = "inner";
      if (streams == 70) f.root.children.push_back(sub);
      std::string bytes, error;
      ASSERT_TRUE(BuildCompound(f, bytes, &error)) << error;
      EXPECT_EQ(CompoundShapeProblem(bytes), "") << "version " << version << ", " << streams << " streams";
    }
  }
  // 4096 streams and the root are one element too many: the writer refuses what the check
  // would refuse on reading.
  TCompoundFile many;
  for (int i = 1; i <= 4096; ++i) many.root.Stream(std::to_string(i));
  std::string bytes, error;
  EXPECT_FALSE(BuildCompound(many, bytes, &error));
  EXPECT_NE(error.find("more than the 4096"), std::string::npos) << error;

  const std::filesystem::path tests = std::filesystem::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path();
  const std::filesystem::path seeds = tests / "fuzz" / "seeds" / "fuzz_compound";
  int seen = 0;
  for (const auto& e : std::filesystem::directory_iterator(seeds)) {
    std::string seed;
    ASSERT_TRUE(ReadWholeFile(e.path().string(), seed));
    EXPECT_EQ(CompoundShapeProblem(seed), "") << e.path();
    ++seen;
  }
  EXPECT_GT(seen, 0);
}
