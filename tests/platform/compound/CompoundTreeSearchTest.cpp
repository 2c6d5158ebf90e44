// Other readers find an element of a compound file by searching its storage's tree from the
// top, comparing names as the format orders them: the shorter in UTF-16 units first, then unit
// by unit after upper-casing each by Unicode's simple mapping (surrogates as they are). The
// reader here is the test's own: it reads the header, the sector tables and the directory
// itself, upper-cases with Qt's character tables, and finds every element written by its
// name from the root, never by listing a storage. Random trees of names of every length, case
// and script, up to 4,096 elements, both sector sizes, are written by the program and read
// by this reader and by the program's; each storage's tree is checked to be a red-black tree
// in that order.
#include "platform/compound/CompoundFile.h"
#include "platform/compound/CompoundName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CompoundSearch.h"
#include "CompoundTrees.h"

using namespace txp;
using txtest::SearchReader;
using txtest::SimpleUpper;
using txtest::UpperKey;
using txtest::Utf16;

namespace {

// ---- Random trees ----------------------------------------------------------------------

// Characters of many scripts and cases, those whose upper case is odd among them (the dotless
// i, the long s, the micro sign, the sharp s with no upper case of one unit, a title-case
// digraph, Greek letters with the iota below), and characters past the basic plane, which
// take two units and are never upper-cased (Deseret has cases of its own).
const char* const kCharacters[] = {
    "a", "A", "b", "B", "z", "Z", "0", "9", " ", "_", "-", ".", "\x01", "\x05",
    "é", "É", "ß", "ÿ", "Ÿ", "ı", "I", "i", "ſ", "s", "S", "µ", "Μ", "μ", "ǅ", "ǆ", "Ǆ",
    "α", "Α", "ω", "Ω", "ς", "σ", "Σ", "ж", "Ж", "ё", "Ё", "ա", "Ա", "ა", "Ა", "ⓐ", "Ⓐ", "ａ", "Ａ",
    "中", "文", "한", "あ", "ア", "א", "ب", "€", "ꙁ", "Ꙁ",
    "ᾳ", "ᾼ", "ᾀ", "ᾈ", "\U0001F600", "\U00010428", "\U00010400", "\U0001D400",
};

class RandomTree {
 public:
  explicit RandomTree(unsigned seed) : rng_(seed) {}

  // Fills storage with up to elements elements (counting the storages' own), names unique in
  // each storage by the test's order; left counts the elements the file may still take.
  void Fill(TCompoundElement& storage, int depth, std::size_t elements, std::size_t& left) {
    std::set<std::u16string> taken;
    for (std::size_t i = 0; i < elements && left > 0; ++i) {
      TCompoundElement e;
      do e.name = Name(); while (!taken.insert(UpperKey(Utf16(e.name))).second);
      --left;
      e.storage = depth < 3 && Pick(8) == 0;
      if (e.storage) {
        for (auto& b : e.classId) b = static_cast<std::uint8_t>(Pick(256));
        Fill(e, depth + 1, Pick(Pick(6) == 0 ? 400 : 12), left);
      } else {
        e.bytes = Bytes();
      }
      storage.children.push_back(std::move(e));
    }
  }

  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

 private:
  // A name of 1 to 31 units: short ones often, so that names of one length meet.
  std::string Name() {
    const std::size_t units = 1 + (Pick(3) == 0 ? Pick(31) : Pick(4));
    std::string s;
    std::size_t used = 0;
    while (used < units) {
      const std::string c = kCharacters[Pick(std::size(kCharacters))];
      const std::size_t n = Utf16(c).size();
      if (used + n > units) continue;
      s += c;
      used += n;
    }
    return s;
  }

  std::string Bytes() {
    static const std::size_t kSizes[] = {0, 1, 63, 64, 65, 4095, 4096, 4097, 5000};
    std::string b(kSizes[Pick(std::size(kSizes))], '\0');
    for (char& c : b) c = static_cast<char>(Pick(256));
    return b;
  }

  std::mt19937 rng_;
};

// Every element written is found by the search from the root with the bytes written, every
// storage's tree holds as many entries as it has elements, and each is a red-black tree.
void ExpectFoundBySearch(const SearchReader& reader, std::uint32_t storage, const TCompoundElement& written,
                         const std::string& where, std::size_t& longestSearch) {
  std::size_t count = 0;
  const std::string fault = reader.TreeFault(storage, count);
  EXPECT_EQ(fault, "") << where;
  EXPECT_EQ(count, written.children.size()) << where << ": entries in the tree";
  for (const TCompoundElement& w : written.children) {
    std::size_t steps = 0;
    const std::uint32_t at = reader.Find(storage, w.name, &steps);
    longestSearch = std::max(longestSearch, steps);
    ASSERT_NE(at, txtest::kSearchNone) << where << ": \"" << w.name << "\" is not found by searching from the root";
    ASSERT_EQ(reader.At(at).type, w.storage ? 1 : 2) << where << "/" << w.name;
    if (w.storage) {
      ExpectFoundBySearch(reader, at, w, where + "/" + w.name, longestSearch);
    } else {
      EXPECT_TRUE(reader.Bytes(at) == w.bytes) << where << "/" << w.name;
    }
  }
}

void ExpectReadBothWays(const TCompoundFile& f, const std::string& what) {
  std::string bytes, error;
  ASSERT_TRUE(BuildCompound(f, bytes, &error)) << what << ": " << error;
  TCompoundFile back;
  ASSERT_TRUE(ParseCompound(bytes, back, &error)) << what << ": " << error;
  txtest::ExpectAsWritten(back.root, f.root, what);
  const SearchReader reader(bytes);
  std::size_t longest = 0;
  ExpectFoundBySearch(reader, 0, f.root, what, longest);
  // A balanced tree of n entries is searched in at most 2 log2(n + 1) steps.
  EXPECT_LE(longest, 2 * 13u) << what;
}

}  // namespace

// Random trees, small and large, of both sector sizes.
TEST(CompoundTreeSearch, RandomTreesAreFoundByTheFormatsSearch) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    RandomTree maker(seed);
    TCompoundFile f;
    f.version = seed % 2 == 0 ? 4 : 3;
    std::size_t left = seed % 10 == 0 ? 4095 : 1 + maker.Pick(seed % 3 == 0 ? 1500 : 60);
    maker.Fill(f.root, 0, seed % 10 == 0 ? 4095 : left, left);
    ExpectReadBothWays(f, "seed " + std::to_string(seed) + ", version " + std::to_string(f.version));
  }
}

// A notes library's shape at its limit: 4,095 streams in the root, named by number, with the
// titles beside them; each storage size from 1 to 40 for the shapes of small trees.
TEST(CompoundTreeSearch, ALibraryOfFullSizeAndEverySmallStorage) {
  for (const int version : {3, 4}) {
    TCompoundFile f;
    f.version = version;
    for (int i = 0; i < 4094; ++i) f.root.Stream(std::to_string(i)).bytes = "note " + std::to_string(i);
    f.root.Stream("Titles").bytes = "titles";
    ExpectReadBothWays(f, "library, version " + std::to_string(version));
  }
  for (int n = 1; n <= 40; ++n) {
    TCompoundFile f;
    for (int i = 0; i < n; ++i) f.root.Stream("s" + std::to_string(i)).bytes = std::to_string(i);
    ExpectReadBothWays(f, std::to_string(n) + " streams");
  }
}

// The cases the order turns on, each pair written together and found: a name of fewer UTF-16
// units is listed first though its UTF-8 is longer, and case is told apart past ASCII.
TEST(CompoundTreeSearch, NamesOrderedByUnitsAndUpperCase) {
  const std::vector<std::vector<std::string>> storages = {
      {"é", "ab"},                 // one unit (two UTF-8 bytes) before two
      {"中文", "abc"},             // two units (six bytes) before three
      {"\U0001F600", "abc"},      // a surrogate pair: two units
      {"ä", "Z"},                  // Ä after Z
      {"ı", "J", "H"},             // the dotless i upper-cases to I
      {"ſ", "T", "R"},             // the long s upper-cases to S
      {"ω", "Ψ", "ϊ"},
  };
  for (const int version : {3, 4})
    for (const auto& names : storages) {
      TCompoundFile f;
      f.version = version;
      std::string what;
      for (const std::string& n : names) {
        f.root.Stream(n).bytes = n;
        what += n + " ";
      }
      ExpectReadBothWays(f, what);
    }
}

// The simple upper case of every unit of the basic plane is the character database's
// (surrogates are left as they are), so the program's order is the one other readers search by.
TEST(CompoundTreeSearch, UpperCaseOfEveryUnitIsUnicodes) {
  std::size_t differing = 0;
  for (char32_t u = 0; u < 0x10000; ++u) {
    if (QChar::isSurrogate(u)) continue;
    const std::u16string ours = CompoundNameKey(QString(QChar(static_cast<char16_t>(u))).toStdString());
    const char16_t theirs = SimpleUpper(static_cast<char16_t>(u));
    if (ours.size() != 1 || ours[0] != theirs) {
      if (++differing <= 10)
        ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(u) << ": " << (ours.empty() ? 0u : static_cast<unsigned>(ours[0]))
                      << " where Unicode has " << static_cast<unsigned>(theirs);
    }
  }
  EXPECT_EQ(differing, 0u);
}
