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

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CompoundTrees.h"

using namespace txp;

namespace {

// ---- The test's own order of names ----------------------------------------------------

std::u16string Utf16(const std::string& utf8) {
  const QString s = QString::fromStdString(utf8);
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

// The simple upper case of a unit. Qt leaves as it is a letter whose full upper case is two
// letters; among those only the Greek letters with the iota below have a simple upper case of
// their own in the character database (U+1F80 "GREEK SMALL LETTER ALPHA WITH PSILI AND
// YPOGEGRAMMENI" upper-cases to U+1F88, and so on), given here.
char16_t SimpleUpper(char16_t u) {
  if (QChar::isSurrogate(u)) return u;
  if ((u >= 0x1F80 && u <= 0x1F87) || (u >= 0x1F90 && u <= 0x1F97) || (u >= 0x1FA0 && u <= 0x1FA7))
    return static_cast<char16_t>(u + 8);
  if (u == 0x1FB3 || u == 0x1FC3 || u == 0x1FF3) return static_cast<char16_t>(u + 9);
  return static_cast<char16_t>(QChar::toUpper(static_cast<char32_t>(u)));
}

std::u16string UpperKey(std::u16string units) {
  for (char16_t& u : units) u = SimpleUpper(u);
  return units;
}

// <0, 0 or >0 as a sorts before, with or after b.
int Compare(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const std::u16string ua = UpperKey(a), ub = UpperKey(b);
  return ua < ub ? -1 : ua == ub ? 0 : 1;
}

// ---- The test's own reader -------------------------------------------------------------

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kEnd = 0xFFFFFFFE;

class SearchReader {
 public:
  struct Entry {
    std::u16string name;
    int type = 0;
    bool red = false;
    std::uint32_t left = kNone, right = kNone, child = kNone, start = kEnd;
    std::uint64_t size = 0;
  };

  explicit SearchReader(const std::string& bytes) : b_(bytes) {
    shift_ = U16(0x1E);
    sector_ = std::size_t{1} << shift_;
    std::vector<std::uint32_t> tableSectors;
    for (std::size_t i = 0; i < 109 && i < U32(0x2C); ++i) tableSectors.push_back(U32(0x4C + 4 * i));
    for (std::uint32_t x = U32(0x44), k = 0; k < U32(0x48); ++k) {
      for (std::size_t i = 0; i + 1 < sector_ / 4 && tableSectors.size() < U32(0x2C); ++i)
        tableSectors.push_back(U32(Offset(x) + 4 * i));
      x = U32(Offset(x) + sector_ - 4);
    }
    for (const std::uint32_t t : tableSectors)
      for (std::size_t i = 0; i < sector_ / 4; ++i) fat_.push_back(U32(Offset(t) + 4 * i));
    const std::string dir = Chain(fat_, U32(0x30), shift_, [&](std::uint32_t s) { return Offset(s); });
    for (std::size_t at = 0; at + 128 <= dir.size(); at += 128) {
      Entry e;
      const std::size_t length = static_cast<unsigned char>(dir[at + 64]) | static_cast<unsigned char>(dir[at + 65]) << 8;
      for (std::size_t i = 0; i + 2 < length; i += 2)
        e.name += static_cast<char16_t>(static_cast<unsigned char>(dir[at + i]) | static_cast<unsigned char>(dir[at + i + 1]) << 8);
      e.type = static_cast<unsigned char>(dir[at + 66]);
      e.red = dir[at + 67] == 0;
      e.left = Le32(dir, at + 68);
      e.right = Le32(dir, at + 72);
      e.child = Le32(dir, at + 76);
      e.start = Le32(dir, at + 116);
      e.size = Le32(dir, at + 120) | (shift_ == 12 ? std::uint64_t{Le32(dir, at + 124)} << 32 : 0);
      entries_.push_back(e);
    }
    const std::string miniTable = Chain(fat_, U32(0x3C), shift_, [&](std::uint32_t s) { return Offset(s); });
    for (std::size_t i = 0; i + 4 <= miniTable.size(); i += 4) miniFat_.push_back(Le32(miniTable, i));
    mini_ = Chain(fat_, entries_.at(0).start, shift_, [&](std::uint32_t s) { return Offset(s); });
    mini_.resize(static_cast<std::size_t>(entries_.at(0).size));
  }

  const Entry& At(std::uint32_t i) const { return entries_.at(i); }

  // The element of that name among storage's elements, searched from the top of its tree;
  // kNone when the search ends without it. steps counts the entries looked at.
  std::uint32_t Find(std::uint32_t storage, const std::string& name, std::size_t* steps = nullptr) const {
    const std::u16string key = Utf16(name);
    std::uint32_t at = entries_.at(storage).child;
    while (at != kNone) {
      if (steps != nullptr) ++*steps;
      const int c = Compare(key, entries_.at(at).name);
      if (c == 0) return at;
      at = c < 0 ? entries_.at(at).left : entries_.at(at).right;
    }
    return kNone;
  }

  // A stream's bytes, up to its declared size.
  std::string Bytes(std::uint32_t i) const {
    const Entry& e = entries_.at(i);
    if (e.size == 0) return {};
    std::string out = e.size < 4096 ? Chain(miniFat_, e.start, 6, [&](std::uint32_t s) { return std::size_t{s} << 6; }, &mini_)
                                    : Chain(fat_, e.start, shift_, [&](std::uint32_t s) { return Offset(s); });
    out.resize(static_cast<std::size_t>(e.size));
    return out;
  }

  // The storage's tree checked as a red-black tree in the format's order: the top black, no
  // red entry with a red child, as many black entries on every path down, each entry after
  // all on its left and before all on its right. "" when it holds, else what is wrong.
  std::string TreeFault(std::uint32_t storage, std::size_t& count) const {
    const std::uint32_t top = entries_.at(storage).child;
    if (top != kNone && entries_.at(top).red) return "the top of the tree is red";
    std::string fault;
    std::vector<std::u16string> inOrder;
    BlackHeight(top, false, fault, inOrder);
    for (std::size_t i = 1; i < inOrder.size() && fault.empty(); ++i)
      if (Compare(inOrder[i - 1], inOrder[i]) >= 0) fault = "the tree is not in the format's order";
    count = inOrder.size();
    return fault;
  }

 private:
  int BlackHeight(std::uint32_t at, bool parentRed, std::string& fault, std::vector<std::u16string>& inOrder) const {
    if (at == kNone || !fault.empty()) return 1;
    if (inOrder.size() > entries_.size()) {
      fault = "the tree loops";
      return 0;
    }
    const Entry& e = entries_.at(at);
    if (parentRed && e.red) fault = "a red entry has a red child";
    const int left = BlackHeight(e.left, e.red, fault, inOrder);
    inOrder.push_back(e.name);
    const int right = BlackHeight(e.right, e.red, fault, inOrder);
    if (left != right && fault.empty()) fault = "paths down the tree meet different numbers of black entries";
    return left + (e.red ? 0 : 1);
  }

  std::size_t Offset(std::uint32_t sector) const { return (std::size_t{sector} + 1) << shift_; }
  std::uint32_t U32(std::size_t at) const { return Le32(b_, at); }
  std::uint32_t U16(std::size_t at) const {
    return static_cast<unsigned char>(b_[at]) | static_cast<unsigned char>(b_[at + 1]) << 8;
  }
  static std::uint32_t Le32(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s.at(at)) | static_cast<unsigned char>(s.at(at + 1)) << 8 |
                                      static_cast<unsigned char>(s.at(at + 2)) << 16 |
                                      static_cast<std::uint32_t>(static_cast<unsigned char>(s.at(at + 3))) << 24);
  }

  template <typename OffsetOf>
  std::string Chain(const std::vector<std::uint32_t>& table, std::uint32_t start, unsigned shift, OffsetOf offsetOf,
                    const std::string* in = nullptr) const {
    const std::string& from = in != nullptr ? *in : b_;
    std::string out;
    for (std::uint32_t at = start, steps = 0; at != kEnd && at != kNone; at = table.at(at)) {
      if (++steps > table.size()) throw std::runtime_error("a chain loops");
      out += from.substr(offsetOf(at), std::size_t{1} << shift);
    }
    return out;
  }

  const std::string& b_;
  unsigned shift_ = 9;
  std::size_t sector_ = 512;
  std::vector<std::uint32_t> fat_, miniFat_;
  std::vector<Entry> entries_;
  std::string mini_;
};

// ---- Random trees ----------------------------------------------------------------------

// Characters of many scripts and cases, those whose upper case is odd among them (the dotless
// i, the long s, the micro sign, the sharp s with no upper case of one unit, a title-case
// digraph), and characters past the basic plane, which take two units and are never
// upper-cased (Deseret has cases of its own).
const char* const kCharacters[] = {
    "a", "A", "b", "B", "z", "Z", "0", "9", " ", "_", "-", ".", "\x01", "\x05",
    "é", "É", "ß", "ÿ", "Ÿ", "ı", "I", "i", "ſ", "s", "S", "µ", "Μ", "μ", "ǅ", "ǆ", "Ǆ",
    "α", "Α", "ω", "Ω", "ς", "σ", "Σ", "ж", "Ж", "ё", "Ё", "ա", "Ա", "ა", "Ა", "ⓐ", "Ⓐ", "ａ", "Ａ",
    "中", "文", "한", "あ", "ア", "א", "ب", "€", "ꙁ", "Ꙁ",
    "\U0001F600", "\U00010428", "\U00010400", "\U0001D400",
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
    ASSERT_NE(at, kNone) << where << ": \"" << w.name << "\" is not found by searching from the root";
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
