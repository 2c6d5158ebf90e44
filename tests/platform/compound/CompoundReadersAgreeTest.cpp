// The program reads and writes compound files with its own code. libgsf's reader, written
// apart from it, reads the same bytes here: over trees of many shapes (names of every length
// and case, streams either side of the small-sector cutoff and of a sector's size, storages
// inside storages, class ids, storages of thousands of elements, both sector sizes) written
// by the program and by the tests' own writer of directory shapes, both readers give the same
// elements in the same order with the same bytes, and the program's reading gives back the
// tree it wrote.
#include "platform/compound/CompoundFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "CompoundShapes.h"
#include "CompoundTrees.h"

using namespace txp;

namespace {

// libgsf's reading of a storage, element by element in the order it lists them.
bool GsfRead(GsfInfile* infile, TCompoundElement& into) {
  if (GSF_IS_INFILE_MSOLE(infile)) gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(infile), into.classId.data());
  for (int i = 0; i < gsf_infile_num_children(infile); ++i) {
    GsfInput* child = gsf_infile_child_by_index(infile, i);
    if (child == nullptr) return false;
    TCompoundElement e;
    e.name = gsf_input_name(child) != nullptr ? gsf_input_name(child) : "";
    bool ok = true;
    if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
      e.storage = true;
      ok = GsfRead(GSF_INFILE(child), e);
    } else {
      const gsf_off_t size = gsf_input_size(child);
      e.bytes.resize(static_cast<std::size_t>(size));
      ok = size == 0 || gsf_input_read(child, static_cast<std::size_t>(size),
                                       reinterpret_cast<guint8*>(e.bytes.data())) != nullptr;
    }
    g_object_unref(child);
    into.children.push_back(std::move(e));
    if (!ok) return false;
  }
  return true;
}

bool GsfParse(const std::string& bytes, TCompoundFile& out) {
  static const bool ready = (gsf_init(), true);
  (void)ready;
  GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()),
                                         static_cast<gsf_off_t>(bytes.size()), FALSE);
  GError* err = nullptr;
  GsfInfile* infile = gsf_infile_msole_new(input, &err);
  g_object_unref(input);
  if (err != nullptr) g_error_free(err);
  if (infile == nullptr) return false;
  const bool ok = GsfRead(infile, out.root);
  g_object_unref(infile);
  return ok;
}

// libgsf's writing of a storage: the form of every file an earlier version of the program wrote.
bool GsfWriteStorage(GsfOutfile* outfile, const TCompoundElement& storage) {
  static const TClassId none{};
  if (storage.classId != none && GSF_IS_OUTFILE_MSOLE(outfile))
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(outfile), storage.classId.data());
  for (const TCompoundElement& c : storage.children) {
    GsfOutput* child = gsf_outfile_new_child(outfile, c.name.c_str(), c.storage ? TRUE : FALSE);
    if (child == nullptr) return false;
    const bool ok = c.storage ? GsfWriteStorage(GSF_OUTFILE(child), c)
                              : c.bytes.empty() || gsf_output_write(child, c.bytes.size(),
                                                                    reinterpret_cast<const guint8*>(c.bytes.data()));
    gsf_output_close(child);
    g_object_unref(child);
    if (!ok) return false;
  }
  return true;
}

std::string GsfWrite(const TCompoundFile& file) {
  static const bool ready = (gsf_init(), true);
  (void)ready;
  GsfOutput* sink = gsf_output_memory_new();
  GsfOutfile* outfile = gsf_outfile_msole_new_full(sink, file.version == 4 ? 4096 : 512, 64);
  std::string bytes;
  if (GsfWriteStorage(outfile, file.root) && gsf_output_close(GSF_OUTPUT(outfile)))
    bytes.assign(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink))),
                 static_cast<std::size_t>(gsf_output_size(sink)));
  g_object_unref(outfile);
  g_object_unref(sink);
  return bytes;
}

// Both trees alike, element by element in order; where names the first differs.
void ExpectAlike(const TCompoundElement& ours, const TCompoundElement& gsf, const std::string& where) {
  ASSERT_EQ(ours.storage, gsf.storage) << where;
  EXPECT_TRUE(ours.bytes == gsf.bytes) << where << ": " << ours.bytes.size() << " and " << gsf.bytes.size() << " bytes";
  if (!ours.storage) return;
  EXPECT_EQ(ours.classId, gsf.classId) << where;
  ASSERT_EQ(ours.children.size(), gsf.children.size()) << where;
  for (std::size_t i = 0; i < ours.children.size(); ++i) {
    ASSERT_EQ(ours.children[i].name, gsf.children[i].name) << where << " element " << i;
    ExpectAlike(ours.children[i], gsf.children[i], where + "/" + ours.children[i].name);
  }
}

// The program reads the file as libgsf does, and as it was written when the tree written is
// known.
void ExpectReadersAgree(const std::string& bytes, const std::string& what, const TCompoundFile* written = nullptr) {
  TCompoundFile ours, gsf;
  std::string error;
  ASSERT_TRUE(ParseCompound(bytes, ours, &error)) << what << ": " << error;
  if (written != nullptr) txtest::ExpectAsWritten(ours.root, written->root, what);
  ASSERT_TRUE(GsfParse(bytes, gsf)) << what << ": libgsf could not read it";
  ExpectAlike(ours.root, gsf.root, what);
}

// A random tree: names unique in their storage whatever their case, sizes about the
// cutoffs, storages to three deep.
class TreeMaker {
 public:
  explicit TreeMaker(unsigned seed) : rng_(seed) {}

  void Fill(TCompoundElement& storage, int depth, int elements) {
    std::set<std::string> taken;
    for (int i = 0; i < elements; ++i) {
      TCompoundElement e;
      do e.name = Name(); while (!taken.insert(Upper(e.name)).second);
      e.storage = depth < 3 && Pick(6) == 0;
      if (e.storage) {
        for (auto& b : e.classId) b = static_cast<std::uint8_t>(Pick(256));
        Fill(e, depth + 1, static_cast<int>(Pick(8)));
      } else {
        e.bytes = Bytes();
      }
      storage.children.push_back(std::move(e));
    }
  }

 private:
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }

  std::string Name() {
    static const std::string kLetters = "abcXYZ019 _-\x01\x05" "Ole";
    std::string s(1 + Pick(Pick(4) == 0 ? 31 : 6), ' ');
    for (char& c : s) c = kLetters[Pick(kLetters.size())];
    return s;
  }

  std::string Bytes() {
    static const std::size_t kSizes[] = {0, 1, 63, 64, 65, 511, 512, 513, 4095, 4096, 4097, 8192, 10000};
    const std::size_t n = Pick(4) == 0 ? Pick(20000) : kSizes[Pick(std::size(kSizes))];
    std::string b(n, '\0');
    for (char& c : b) c = static_cast<char>(Pick(256));
    return b;
  }

  std::mt19937 rng_;
};

// A random tree of the seed's, of either sector size.
TCompoundFile RandomFile(unsigned seed) {
  TCompoundFile f;
  f.version = seed % 3 == 0 ? 4 : 3;
  for (auto& b : f.root.classId) b = static_cast<std::uint8_t>(seed * 7);
  TreeMaker(seed).Fill(f.root, 0, static_cast<int>(seed % 5 == 0 ? 300 : seed % 20));
  return f;
}

void ExpectProgramsFileReadBack(unsigned seed) {
  const TCompoundFile f = RandomFile(seed);
  std::string bytes, error;
  ASSERT_TRUE(BuildCompound(f, bytes, &error)) << "seed " << seed << ": " << error;
  ExpectReadersAgree(bytes, "seed " + std::to_string(seed), &f);
}

void ExpectLibgsfsFileRead(unsigned seed) {
  const TCompoundFile f = RandomFile(seed);
  const std::string bytes = GsfWrite(f);
  ASSERT_FALSE(bytes.empty()) << "seed " << seed;
  const std::string what = "libgsf's file, seed " + std::to_string(seed);
  if (f.version == 3) {
    ExpectReadersAgree(bytes, what, &f);
    return;
  }
  TCompoundFile ours;
  std::string error;
  ASSERT_TRUE(ParseCompound(bytes, ours, &error)) << what << ": " << error;
  txtest::ExpectAsWritten(ours.root, f.root, what);
}

}  // namespace

TEST(CompoundReadersAgree, OnFilesTheProgramWrites) {
  for (unsigned seed = 1; seed <= 40; ++seed) ExpectProgramsFileReadBack(seed);
}

// A notes library's shape: thousands of streams in the root, many of them in small sectors.
TEST(CompoundReadersAgree, OnAStorageOfThousandsOfStreams) {
  for (const int version : {3, 4}) {
    TCompoundFile f;
    f.version = version;
    for (int i = 0; i < 4000; ++i) f.root.Stream(std::to_string(i)).bytes = std::string(10 + i % 5000, 'a' + i % 26);
    f.root.Stream("Titles").bytes = "titles";
    std::string bytes, error;
    ASSERT_TRUE(BuildCompound(f, bytes, &error)) << error;
    ExpectReadersAgree(bytes, "4000 streams, version " + std::to_string(version), &f);
  }
}

// Shapes other writers make: a balanced tree of siblings, storages nested deep, a stream in
// big sectors, and the root's siblings (which no storage lists).
TEST(CompoundReadersAgree, OnShapesOfOtherWriters) {
  txtest::Shape rootSiblings = txtest::SiblingChain(3);
  rootSiblings.entries[0].right = 3;
  rootSiblings.entries[2].right = txtest::kNoLink;
  const std::pair<const char*, txtest::Shape> shapes[] = {
      {"a sorted tree of 1000 streams", txtest::SortedTree(1000)},
      {"storages nested 64 deep", txtest::NestedStorages(64)},
      {"a stream of 5000 bytes", txtest::OneStream(std::string(5000, 'y'), 5000)},
      {"a stream beside the root", rootSiblings},
  };
  for (const auto& [name, shape] : shapes) {
    SCOPED_TRACE(name);
    ExpectReadersAgree(txtest::BuildShape(shape), name);
  }
}

// A file whose sector table takes more sectors than the header names (109): the rest are named
// by index sectors, as an object page holding a large picture makes it.
TEST(CompoundReadersAgree, OnAFileWhoseSectorTableNeedsIndexSectors) {
  TCompoundFile f;
  std::string big(30u << 20, '\0');
  for (std::size_t i = 0; i < big.size(); i += 4093) big[i] = static_cast<char>(i / 4093);
  f.root.Stream("picture").bytes = big;
  f.root.Stream("small").bytes = "a few bytes";
  TCompoundElement pool{"ObjectPool", true, {}, {}, {}};
  pool.Stream("second").bytes = std::string(9u << 20, 'p');
  f.root.children.push_back(pool);
  for (const int version : {3, 4}) {
    f.version = version;
    std::string bytes, error;
    ASSERT_TRUE(BuildCompound(f, bytes, &error)) << error;
    // 39 MB in 512-byte sectors: about 310 table sectors, three index sectors.
    if (version == 3) {
      ASSERT_GT(bytes.size(), 39u << 20);
      EXPECT_GE(static_cast<unsigned char>(bytes[0x48]), 2) << "index sectors";
    }
    ExpectReadersAgree(bytes, "39 MB, version " + std::to_string(version), &f);
  }
}

// Files libgsf wrote, as every library and object data file of earlier versions was written, are
// read by the program as written and as libgsf reads them (512-byte sectors; libgsf's own reader
// refuses some of the 4096-byte files its writer makes, which the program reads as written).
TEST(CompoundReadersAgree, OnFilesLibgsfWrote) {
  for (unsigned seed = 101; seed <= 130; ++seed) ExpectLibgsfsFileRead(seed);
}
