#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundShape.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/registry/AtomicWrite.h"

using namespace txp;
namespace fs = std::filesystem;

namespace {

TCompoundFile Sample(int version) {
  TCompoundFile f;
  f.version = version;
  f.root.classId = TClassId{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  f.root.Stream("Titles").bytes = "First\r\nSecond\r\n";
  f.root.Stream("0").bytes = std::string("binary\0\xFF\x80 bytes", 15);
  // Bigger than the small-block cutoff (4096), so it lives in big blocks.
  f.root.Stream("1").bytes = std::string(10000, 'x') + "end";
  f.root.Stream("empty");
  TCompoundElement sub{"ObjectPool", true, {}, {}, {}};
  sub.classId = TClassId{0xAA, 0xBB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x42};
  sub.Stream("\x01Ole").bytes = "ole header";
  TCompoundElement inner{"Inner", true, {}, {}, {}};
  inner.Stream("Deep").bytes = "deep data";
  sub.children.push_back(inner);
  f.root.children.push_back(sub);
  return f;
}

void ExpectSameTree(const TCompoundElement& a, const TCompoundElement& b) {
  EXPECT_EQ(a.storage, b.storage) << a.name;
  EXPECT_EQ(a.bytes, b.bytes) << a.name;
  if (a.storage) {
    EXPECT_EQ(a.classId, b.classId) << a.name;
    ASSERT_EQ(a.children.size(), b.children.size()) << a.name;
    for (const auto& c : a.children) {
      const TCompoundElement* other = b.Find(c.name);
      ASSERT_NE(other, nullptr) << c.name;
      ExpectSameTree(c, *other);
    }
  }
}

class CompoundFileTest : public ::testing::TestWithParam<int> {};

}  // namespace

// Writing, reading and writing again gives the same file byte for byte, keeps every stream's
// bytes, the class ids, and an unknown sub-storage with its own storage inside.
TEST_P(CompoundFileTest, RoundTripsByteForByte) {
  const TCompoundFile f = Sample(GetParam());
  std::string first, error;
  ASSERT_TRUE(BuildCompound(f, first, &error)) << error;
  ASSERT_TRUE(HasCompoundSignature(first));
  TCompoundFile back;
  ASSERT_TRUE(ParseCompound(first, back, &error)) << error;
  EXPECT_EQ(back.version, GetParam());
  ExpectSameTree(f.root, back.root);
  std::string second;
  ASSERT_TRUE(BuildCompound(back, second, &error)) << error;
  EXPECT_TRUE(first == second) << "sizes " << first.size() << " and " << second.size();
}

INSTANTIATE_TEST_SUITE_P(Versions, CompoundFileTest, ::testing::Values(3, 4));

// The header of a version 4 file names major version 4 and 4096-byte sectors (shift 12);
// version 3 names 3 and 512-byte sectors (shift 9).
TEST(CompoundHeader, VersionAndSectorSize) {
  for (int v : {3, 4}) {
    std::string bytes;
    ASSERT_TRUE(BuildCompound(Sample(v), bytes));
    ASSERT_GE(bytes.size(), 0x20u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0x1A]), v);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0x1E]), v == 4 ? 12 : 9);
    if (v == 4) {
      EXPECT_EQ(bytes.size() % 4096, 0u);
    }
  }
}

TEST(CompoundSave, WritesThroughATemporaryFileAndKeepsTheOldOneOnFailure) {
  const fs::path dir = fs::temp_directory_path() / "tx_compound_save";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "lib.txkm").string();
  std::string error;
  ASSERT_TRUE(SaveCompound(path, Sample(3), &error)) << error;
  ASSERT_TRUE(IsCompoundFile(path));
  std::string before;
  ASSERT_TRUE(ReadWholeFile(path, before));

  // A name longer than 31 characters is refused before anything is written.
  TCompoundFile bad = Sample(3);
  bad.root.Stream(std::string(32, 'n')).bytes = "x";
  EXPECT_FALSE(SaveCompound(path, bad, &error));
  EXPECT_NE(error.find("longer than 31"), std::string::npos) << error;
  // Two elements of one name are refused too.
  TCompoundFile twice = Sample(3);
  twice.root.children.push_back(twice.root.children.front());
  EXPECT_FALSE(SaveCompound(path, twice, &error));

  std::string after;
  ASSERT_TRUE(ReadWholeFile(path, after));
  EXPECT_EQ(before, after);
  // Nothing is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);

  TCompoundFile loaded;
  ASSERT_TRUE(LoadCompound(path, loaded, &error)) << error;
  ExpectSameTree(Sample(3).root, loaded.root);
  fs::remove_all(dir);
}

// Damaged and hostile bytes give a message and never crash; what is not compound is
// recognised as such.
TEST(CompoundLoad, DamagedFilesGiveAMessage) {
  std::string good;
  ASSERT_TRUE(BuildCompound(Sample(3), good));
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string badFat = good;
  for (std::size_t i = 0x4C; i < 0x200 && i < badFat.size(); ++i) badFat[i] = '\xFE';
  std::string badDir = good;
  badDir[0x30] = '\x7F';  // first directory sector far past the end
  const Case cases[] = {
      {"text", "just some text\r\n"},
      {"empty", ""},
      {"signature only", good.substr(0, 8)},
      {"header only", good.substr(0, 512)},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"sector table garbage", badFat},
      {"directory out of range", badDir},
  };
  for (const auto& c : cases) {
    TCompoundFile out;
    std::string error;
    EXPECT_FALSE(ParseCompound(c.bytes, out, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  EXPECT_FALSE(HasCompoundSignature("PK\x03\x04"));
  EXPECT_FALSE(IsCompoundFile("/nonexistent/file.txkm"));
}

TEST(CompoundElement, StreamFindAndRemove) {
  TCompoundElement root{"Root Entry", true, {}, {}, {}};
  root.Stream("a").bytes = "1";
  root.Stream("a").bytes += "2";
  EXPECT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.Find("a")->bytes, "12");
  EXPECT_EQ(root.Find("b"), nullptr);
  EXPECT_TRUE(root.Remove("a"));
  EXPECT_FALSE(root.Remove("a"));
}

// A compound file's names are one name whatever their case, by Unicode's simple upper-case
// mapping of each UTF-16 unit: an element another program wrote as "TITLES" is the program's
// "Titles". The file is written here with names in one case and looked up in another; what
// each lookup finds is worked out by hand from the mapping (the oracle, not the program's
// table): "ǆ" and "ǅ" go up to "Ǆ", "ς" and "σ" to "Σ", "ı" and "i" to "I", "ſ" to "S"; "ß"
// has no simple capital (never "SS", nor "ẞ"), and "İ" is its own.
TEST(CompoundElement, NamesAreFoundWhateverTheirCase) {
  const char* const written[] = {"TITLES", "Été", "ǅx", "ς", "ı", "ſum", "ß", "İ", "\x01CompObj"};
  struct Lookup {
    const char* name;
    const char* finds;  // the element's name as written; nullptr: none
  };
  const Lookup lookups[] = {
      {"Titles", "TITLES"}, {"titles", "TITLES"}, {"TiTlEs", "TITLES"}, {"TITLES", "TITLES"},
      {"Title", nullptr},   {"TITLESS", nullptr}, {"ÉTÉ", "Été"},       {"été", "Été"},
      {"ete", nullptr},     {"Ǆx", "ǅx"},         {"ǆX", "ǅx"},         {"Σ", "ς"},
      {"σ", "ς"},           {"I", "ı"},           {"i", "ı"},           {"SUM", "ſum"},
      {"sum", "ſum"},       {"SS", nullptr},      {"ẞ", nullptr},       {"ß", "ß"},
      {"İ", "İ"},           {"\x01COMPOBJ", "\x01CompObj"},
  };
  for (const int version : {3, 4}) {
    TCompoundFile f;
    f.version = version;
    for (const char* name : written) f.root.Stream(name).bytes = std::string("bytes of ") + name;
    std::string bytes, error;
    ASSERT_TRUE(BuildCompound(f, bytes, &error)) << error;
    TCompoundFile back;
    ASSERT_TRUE(ParseCompound(bytes, back, &error)) << error;
    for (const Lookup& l : lookups) {
      SCOPED_TRACE(std::string(l.name) + ", sectors of version " + std::to_string(version));
      const TCompoundElement* e = back.root.Find(l.name);
      if (l.finds == nullptr) {
        EXPECT_EQ(e, nullptr) << "found \"" << e->name << "\"";
        continue;
      }
      ASSERT_NE(e, nullptr) << "not found";
      EXPECT_EQ(e->name, l.finds);
      EXPECT_EQ(e->bytes, std::string("bytes of ") + l.finds);
    }

    // A stream written again under another case is the one stream, keeping its name, and the
    // file saves; one removed under another case is gone.
    back.root.Stream("Titles").bytes = "A\r\nB\r\n";
    EXPECT_EQ(back.root.children.size(), std::size(written));
    EXPECT_EQ(back.root.Find("TITLES")->bytes, "A\r\nB\r\n");
    EXPECT_TRUE(back.root.Remove("été"));
    EXPECT_EQ(back.root.Find("Été"), nullptr);
    ASSERT_TRUE(BuildCompound(back, bytes, &error)) << error;
    TCompoundFile again;
    ASSERT_TRUE(ParseCompound(bytes, again, &error)) << error;
    ASSERT_NE(again.root.Find("Titles"), nullptr);
    EXPECT_EQ(again.root.Find("Titles")->name, "TITLES");
    EXPECT_EQ(again.root.children.size(), std::size(written) - 1);
  }
}

// What the writer builds, the reader takes back: one limit for both. A root of 4095 streams
// (4096 elements with the root) is built and read back whole; one stream more is refused
// before a byte is built, with the limit named. Storages nested past the reader's depth are
// refused too.
TEST(CompoundBuild, TheWriterHoldsTheReadersLimits) {
  TCompoundFile file;
  for (int i = 0; i < 4095; ++i) file.root.Stream(std::to_string(i)).bytes = "n";
  std::string bytes, error;
  ASSERT_TRUE(BuildCompound(file, bytes, &error)) << error;
  TCompoundFile back;
  ASSERT_TRUE(ParseCompound(bytes, back, &error)) << error;
  EXPECT_EQ(back.root.children.size(), 4095u);

  file.root.Stream("4095").bytes = "n";
  bytes.clear();
  EXPECT_FALSE(BuildCompound(file, bytes, &error));
  EXPECT_NE(error.find("4097 elements, more than the 4096"), std::string::npos) << error;
  EXPECT_TRUE(bytes.empty());

  TCompoundFile deep;
  TCompoundElement* at = &deep.root;
  for (int depth = 0; depth < 66; ++depth) {
    at->children.push_back({"s", true, {}, {}, {}});
    at = &at->children.back();
  }
  EXPECT_FALSE(BuildCompound(deep, bytes, &error));
  EXPECT_NE(error.find("nested more than 64"), std::string::npos) << error;
}
