#pragma once
// A reader of compound files of the tests' own that finds an element as other readers do: by
// searching its storage's tree from the top, comparing names as the format orders them (the
// shorter in UTF-16 units first, then unit by unit after upper-casing each by Unicode's simple
// mapping, surrogates as they are). It reads the header, the sector tables and the directory
// itself and upper-cases with Qt's character tables, apart from the program's code.
#include <QChar>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace txtest {

inline std::u16string Utf16(const std::string& utf8) {
  const QString s = QString::fromStdString(utf8);
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size()));
}

// The simple upper case of a unit. Qt leaves as it is a letter whose full upper case is two
// letters; among those only the Greek letters with the iota below have a simple upper case of
// their own in the character database (U+1F80 "GREEK SMALL LETTER ALPHA WITH PSILI AND
// YPOGEGRAMMENI" upper-cases to U+1F88, and so on), given here.
inline char16_t SimpleUpper(char16_t u) {
  if (QChar::isSurrogate(u)) return u;
  if ((u >= 0x1F80 && u <= 0x1F87) || (u >= 0x1F90 && u <= 0x1F97) || (u >= 0x1FA0 && u <= 0x1FA7))
    return static_cast<char16_t>(u + 8);
  if (u == 0x1FB3 || u == 0x1FC3 || u == 0x1FF3) return static_cast<char16_t>(u + 9);
  return static_cast<char16_t>(QChar::toUpper(static_cast<char32_t>(u)));
}

inline std::u16string UpperKey(std::u16string units) {
  for (char16_t& u : units) u = SimpleUpper(u);
  return units;
}

// <0, 0 or >0 as a sorts before, with or after b.
inline int CompareNames(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const std::u16string ua = UpperKey(a), ub = UpperKey(b);
  return ua < ub ? -1 : ua == ub ? 0 : 1;
}

inline constexpr std::uint32_t kSearchNone = 0xFFFFFFFF;
inline constexpr std::uint32_t kSearchChainEnd = 0xFFFFFFFE;

class SearchReader {
 public:
  struct Entry {
    std::u16string name;
    int type = 0;
    bool red = false;
    std::uint32_t left = kSearchNone, right = kSearchNone, child = kSearchNone, start = kSearchChainEnd;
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
  // kSearchNone when the search ends without it. steps counts the entries looked at.
  std::uint32_t Find(std::uint32_t storage, const std::string& name, std::size_t* steps = nullptr) const {
    const std::u16string key = Utf16(name);
    std::uint32_t at = entries_.at(storage).child;
    while (at != kSearchNone) {
      if (steps != nullptr) ++*steps;
      const int c = CompareNames(key, entries_.at(at).name);
      if (c == 0) return at;
      at = c < 0 ? entries_.at(at).left : entries_.at(at).right;
    }
    return kSearchNone;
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
    if (top != kSearchNone && entries_.at(top).red) return "the top of the tree is red";
    std::string fault;
    std::vector<std::u16string> inOrder;
    BlackHeight(top, false, fault, inOrder);
    for (std::size_t i = 1; i < inOrder.size() && fault.empty(); ++i)
      if (CompareNames(inOrder[i - 1], inOrder[i]) >= 0) fault = "the tree is not in the format's order";
    count = inOrder.size();
    return fault;
  }

 private:
  int BlackHeight(std::uint32_t at, bool parentRed, std::string& fault, std::vector<std::u16string>& inOrder) const {
    if (at == kSearchNone || !fault.empty()) return 1;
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
    for (std::uint32_t at = start, steps = 0; at != kSearchChainEnd && at != kSearchNone; at = table.at(at)) {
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

}  // namespace txtest
