// Names and sizes as a compound file's directory gives them. A file holding names the writer
// refuses (two of one name whatever their case, an empty name, one of 32 characters) is
// refused on reading with the writer's own sentence, so no project is opened in a form it
// can never be saved in and no element of two is dropped at the next save. A name's length
// field is taken as written and a field that does not match its name is refused; a stream is
// read to its declared size and no further; sizes in a file of 4096-byte sectors are 64 bits.
#include "platform/compound/CompoundFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CompoundShapes.h"
#include "CompoundTrees.h"

using namespace txp;
using txtest::Shape;

namespace {

std::uint32_t Le32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
  return v;
}

void Put(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.at(at + static_cast<std::size_t>(i)) = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Where directory entry k lies: the directory's sectors follow one another in the files
// built here, from the one the header names.
std::size_t EntryAt(const std::string& bytes, std::size_t k) {
  const unsigned shift = static_cast<unsigned char>(bytes[0x1E]);
  return ((std::size_t{Le32(bytes, 0x30)} + 1) << shift) + k * 128;
}

// The root holding streams of these names, one after another.
Shape Streams(const std::vector<std::string>& names) {
  Shape s = txtest::SiblingChain(static_cast<std::uint32_t>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) s.entries[i + 1].name = names[i];
  return s;
}

// The root holding streams "1" and "2", with entry 2's name field as given: units written
// over its 64 bytes and the length field.
std::string WithNameField(const std::u16string& units, std::uint32_t length) {
  std::string b = txtest::BuildShape(Streams({"1", "2"}));
  const std::size_t at = EntryAt(b, 2);
  for (std::size_t i = 0; i < 32; ++i) Put(b, at + 2 * i, i < units.size() ? units[i] : 0, 2);
  Put(b, at + 64, length, 2);
  return b;
}

// The writer's refusal of a tree: the sentence a file holding the tree must be refused with.
std::string WritersSentence(const std::vector<std::string>& names, const std::string& storage = "") {
  TCompoundFile f;
  TCompoundElement* at = &f.root;
  if (!storage.empty()) {
    f.root.children.push_back({storage, true, {}, {}, {}});
    at = &f.root.children.back();
  }
  for (const std::string& n : names) at->children.push_back({n, false, "x", {}, {}});
  std::string bytes, error;
  EXPECT_FALSE(BuildCompound(f, bytes, &error)) << "the writer took the names";
  EXPECT_FALSE(error.empty());
  return error;
}

struct NameCase {
  const char* what;
  std::function<std::string()> bytes;
  std::function<std::string()> sentence;  // the whole message the read gives
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

const std::string kBadLength = "The compound file is damaged: an element's name length does not match its name";

const NameCase kNameCases[] = {
    {"two streams named 1", [] { return txtest::BuildShape(Streams({"1", "1"})); },
     [] { return WritersSentence({"1", "1"}); }},
    {"a and A", [] { return txtest::BuildShape(Streams({"a", "A"})); }, [] { return WritersSentence({"A", "a"}); }},
    {"Titles and TITLES beside other names", [] { return txtest::BuildShape(Streams({"0", "Titles", "1", "TITLES"})); },
     [] { return WritersSentence({"Titles", "TITLES"}); }},
    {"x and X in a storage",
     [] {
       Shape s = txtest::SiblingChain(1);
       s.entries[1] = {"Pool", 1, txtest::kNoLink, txtest::kNoLink, 2, 0, {}};
       s.entries.push_back({"x", 2, txtest::kNoLink, 3, txtest::kNoLink, 0, {}});
       s.entries.push_back({"X", 2, txtest::kNoLink, txtest::kNoLink, txtest::kNoLink, 0, {}});
       return txtest::BuildShape(s);
     },
     [] { return WritersSentence({"x", "X"}, "Pool"); }},
    {"an empty name", [] { return txtest::BuildShape(Streams({"1", ""})); }, [] { return WritersSentence({"1", ""}); }},
    {"an empty name, length 0", [] { return WithNameField(u"", 0); }, [] { return WritersSentence({""}); }},
    {"32 characters filling the field, length 64", [] { return WithNameField(std::u16string(32, u'n'), 64); },
     [] { return WritersSentence({std::string(32, 'n')}); }},
    {"32 characters, length 66", [] { return WithNameField(std::u16string(32, u'n'), 66); },
     [] { return WritersSentence({std::string(32, 'n')}); }},
    {"an odd length", [] { return WithNameField(u"ab", 5); }, [] { return kBadLength; }},
    {"a length past the field", [] { return WithNameField(u"ab", 68); }, [] { return kBadLength; }},
    {"a length longer than the name", [] { return WithNameField(u"ab", 10); }, [] { return kBadLength; }},
    {"a length shorter than the name", [] { return WithNameField(u"abcd", 6); }, [] { return kBadLength; }},
    {"a null character inside the name", [] { return WithNameField(std::u16string(u"a\0b", 3), 8); },
     [] { return kBadLength; }},
};

class CompoundNamesRead : public ::testing::TestWithParam<NameCase> {};


}  // namespace

TEST_P(CompoundNamesRead, IsRefusedWithTheSentenceTheWriterUses) {
  const NameCase& c = GetParam();
  TCompoundFile file;
  std::string error;
  EXPECT_FALSE(ParseCompound(c.bytes(), file, &error));
  EXPECT_EQ(error, c.sentence());
}

INSTANTIATE_TEST_SUITE_P(Names, CompoundNamesRead, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return txtest::CaseTestName(info.param.what); });

// Names are counted in UTF-16 units, as the file holds them: 31 of them fit whatever their
// UTF-8 length, 32 do not (a character past the basic plane takes two); names equal whatever
// their case are one name to the writer.
TEST(CompoundNames, TheWriterCountsUnitsAndIgnoresCase) {
  const std::string e31 = [] {
    std::string s;
    for (int i = 0; i < 31; ++i) s += "é";
    return s;
  }();
  const std::string smile16 = [] {
    std::string s;
    for (int i = 0; i < 16; ++i) s += "\U0001F600";
    return s;
  }();
  for (const int version : {3, 4}) {
    TCompoundFile f;
    f.version = version;
    f.root.Stream(e31).bytes = "thirty-one";
    f.root.Stream(smile16.substr(0, 15 * 4)).bytes = "thirty";
    f.root.Stream("ÿ").bytes = "lower";
    f.root.Stream("Ÿ1").bytes = "upper";
    std::string bytes, error;
    ASSERT_TRUE(BuildCompound(f, bytes, &error)) << error;
    TCompoundFile back;
    ASSERT_TRUE(ParseCompound(bytes, back, &error)) << error;
    ASSERT_NE(back.root.Find(e31), nullptr);
    EXPECT_EQ(back.root.Find(e31)->bytes, "thirty-one");
    EXPECT_EQ(back.root.children.size(), 4u);
  }
  struct Refused {
    std::vector<std::string> names;
    std::string sentence;
  };
  const Refused refused[] = {
      {{smile16}, "The element name \"" + smile16 + "\" is longer than 31 characters"},
      {{e31 + "e"}, "The element name \"" + e31 + "e\" is longer than 31 characters"},
      {{"Ÿ", "ÿ"}, "Two elements are named \"ÿ\" and \"Ÿ\", which a compound file takes for one name whatever their case"},
      {{"ωmega", "Ωmega"},
       "Two elements are named \"Ωmega\" and \"ωmega\", which a compound file takes for one name whatever their case"},
  };
  for (const Refused& r : refused) EXPECT_EQ(WritersSentence(r.names), r.sentence);
}

// A small stream is read from the small-sector stream up to that stream's declared size: the
// small-sector stream here declares 100 bytes in two small sectors of 64, and a stream whose
// bytes reach past the 100th is refused, one that ends at it is read.
TEST(CompoundSizes, ASmallStreamEndsWithinTheSmallSectorStream) {
  for (const std::uint32_t size : {36u, 37u, 60u}) {
    Shape s = txtest::SiblingChain(1);
    std::string mini(128, '\0');
    for (std::size_t i = 0; i < mini.size(); ++i) mini[i] = static_cast<char>('A' + i % 26);
    s.entries[0].data = mini;
    s.entries[0].size = 100;
    s.miniFat = {txtest::kChainEnd, txtest::kChainEnd};
    s.entries[1].start = 1;
    s.entries[1].size = size;
    TCompoundFile file;
    std::string error;
    const bool read = ParseCompound(txtest::BuildShape(s), file, &error);
    if (size <= 36) {
      ASSERT_TRUE(read) << error;
      EXPECT_EQ(file.root.children.at(0).bytes, mini.substr(64, size));
    } else {
      EXPECT_FALSE(read) << size << " bytes from byte 64 read past the 100 declared";
      EXPECT_EQ(error, "The compound file is damaged: a stream could not be read to its end");
    }
  }
}

// A stream's size is 64 bits in a file of 4096-byte sectors: a high word of 1 declares more
// than 4 GB and the file is refused. With 512-byte sectors the high word is left out, as some
// writers leave garbage there, and the stream is read at its low word's size.
TEST(CompoundSizes, TheHighWordCountsWith4096ByteSectors) {
  for (const int version : {3, 4}) {
    TCompoundFile f;
    f.version = version;
    f.root.Stream("1").bytes = "ten bytes.";
    std::string bytes, error;
    ASSERT_TRUE(BuildCompound(f, bytes, &error)) << error;
    Put(bytes, EntryAt(bytes, 1) + 124, 1, 4);
    TCompoundFile back;
    const bool read = ParseCompound(bytes, back, &error);
    if (version == 3) {
      ASSERT_TRUE(read) << error;
      EXPECT_EQ(back.root.Find("1")->bytes, "ten bytes.");
    } else {
      EXPECT_FALSE(read);
      EXPECT_NE(error.find("holds a stream of 4097 MB"), std::string::npos) << error;
    }
  }
}
