// The three orders of the catalogue and its lookups, on the fixture file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "RecordingMessages.h"
#include "core/text/NumberFormat.h"

namespace {

using NameList = std::vector<std::string>;

class CatalogueOrderTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    std::string name = TX_TEST_DATA_DIR "/fixture.dta";
    ASSERT_TRUE(ReadSteelFile(name));
  }
};

// Fixture areas (cm2): SHS 28.8, UB25 32, PFC 37.9, CHS 49.7, UB40 51.3, RHS 54.9, RHY 54.9,
// UC44 56.1, UC46 58.7, UB74 94.5, UB85 109. RHY is read after RHS with the same area and
// goes in before it (a new equal section goes before later equals).
TEST_F(CatalogueOrderTest, ByWeight) {
  EXPECT_EQ(ListNames(soWeight),
            (NameList{"100x100x8 SHS", "203x133x25 UB", "200x90x30 PFC", "168.3x10 CHS", "305x165x40 UB",
                   "200x100x10 RHS*", "200x100x10 RHS", "152x152x44 UC", "203x203x46 UC", "406x178x74 UB",
                   "406x178x85 UB"}));
}

// Depths: SHS 100, UC44 166, CHS 168.3, PFC / RHY / RHS 200 (areas 37.9, 54.9, 54.9),
// UB25 / UC46 203.2 (areas 32, 58.7), UB40 303.4, UB74 412.8, UB85 417.2.
TEST_F(CatalogueOrderTest, ByDepth) {
  EXPECT_EQ(ListNames(soDepth),
            (NameList{"100x100x8 SHS", "152x152x44 UC", "168.3x10 CHS", "200x90x30 PFC", "200x100x10 RHS*",
                   "200x100x10 RHS", "203x133x25 UB", "203x203x46 UC", "305x165x40 UB", "406x178x74 UB",
                   "406x178x85 UB"}));
}

// Table keys: 100 100 080, 152 152 136, 168 168 100 (168.3 reads as 168), 200 090 140,
// 200 100 100 twice (hollow: same width and wall, so RHY goes before RHS), 203 133 078,
// 203 203 110, 305 165 101, 406 178 160, 406 178 182.
TEST_F(CatalogueOrderTest, ByTable) {
  EXPECT_EQ(ListNames(soTable),
            (NameList{"100x100x8 SHS", "152x152x44 UC", "168.3x10 CHS", "200x90x30 PFC", "200x100x10 RHS*",
                   "200x100x10 RHS", "203x133x25 UB", "203x203x46 UC", "305x165x40 UB", "406x178x74 UB",
                   "406x178x85 UB"}));
}

TEST_F(CatalogueOrderTest, NthSection) {
  auto name = [](TStlSection* s) { return s ? s->Name() : std::string("(none)"); };
  EXPECT_EQ(name(NthSection('B', 1, soWeight)), "203x133x25 UB");
  EXPECT_EQ(name(NthSection('B', 2, soWeight)), "305x165x40 UB");
  EXPECT_EQ(name(NthSection('B', 4, soWeight)), "406x178x85 UB");
  EXPECT_EQ(name(NthSection('B', 5, soWeight)), "(none)");
  EXPECT_EQ(name(NthSection('B', 1, soCheck)), "203x133x25 UB");  // soCheck walks by weight
  EXPECT_EQ(name(NthSection('C', 1, soWeight)), "152x152x44 UC");
  EXPECT_EQ(name(NthSection('C', 2, soDepth)), "203x203x46 UC");
  EXPECT_EQ(name(NthSection('B', 1, soDepth)), "203x133x25 UB");
  EXPECT_EQ(name(NthSection('T', 1, soTable)), "168.3x10 CHS");
  // A family not in the file: the file's first family (B).
  EXPECT_EQ(name(NthSection('E', 1, soWeight)), "203x133x25 UB");
  EXPECT_EQ(name(NthSection('\0', 2, soWeight)), "305x165x40 UB");
  // A family listed by the file but without a usable line has no sections.
  EXPECT_EQ(name(NthSection('J', 1, soWeight)), "(none)");
  // N = 0: the head of the list.
  EXPECT_EQ(name(NthSection('B', 0, soDepth)), "100x100x8 SHS");
}

TEST_F(CatalogueOrderTest, SectionByNameFollowsTheDesignationSetting) {
  const TStlSection* ub = SectionByName("203x133x25 UB");
  ASSERT_NE(ub, nullptr);
  EXPECT_EQ(SectionByName("203x133x25 UKB"), ub);
  EXPECT_NE(SectionByName("200x90x30 UKPFC"), nullptr);
  EXPECT_EQ(SectionByName("168.3 dia. x10 CHS"), SectionByName("168.3x10 CHS"));
  EXPECT_EQ(SectionByName("203x133x26 UB"), nullptr);
  EXPECT_EQ(SectionByName("203x133x25UB"), nullptr);  // names must match exactly

  SteelSettingVars.Advance = true;
  ZapSectionNames();
  EXPECT_EQ(ub->Name(), "203x133x25 UKB");
  EXPECT_EQ(SectionByName("203x133x25 UB"), ub);
  EXPECT_EQ(SectionByName("203x133x25 UKB"), ub);
  EXPECT_NE(SectionByName("200x90x30 PFC"), nullptr);
  EXPECT_NE(SectionByName("200x90x30 UKPFC"), nullptr);
  EXPECT_NE(SectionByName("152x152x44 UC"), nullptr);
}

TEST_F(CatalogueOrderTest, SubstituteSection) {
  // UBs of the fixture no deeper than 310 mm: 203.2 (32 cm2) and 303.4 (51.3 cm2).
  const TStlSection* s = SubstituteSection();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Name(), "305x165x40 UB");
}

TEST_F(CatalogueOrderTest, SecTableLines) {
  const std::vector<std::string> ub = SecTableLines('B', 1);
  ASSERT_EQ(ub.size(), 5u);
  EXPECT_EQ(ub[0], "Sec,D,B,Wt,T,t,R,DBF,rx,ry,Ix,Iy,Zx,CSA");
  EXPECT_EQ(ub[1], "203 x 133 x 25 UB,203.2,133.2,25.0,7.8,5.7,7.6,172.4,8.56,3.10,2340,308,230,32");
  EXPECT_EQ(ub[4].substr(0, 19), "406 x 178 x 85 UB,4");
  const std::vector<std::string> byDepth = SecTableLines('C', 2);
  ASSERT_EQ(byDepth.size(), 3u);
  EXPECT_EQ(byDepth[1].substr(0, 17), "152 x 152 x 44 UC");
  EXPECT_EQ(SecTableLines('R', 3).size(), 2u);
  EXPECT_EQ(SecTableLines('J', 1).size(), 1u);  // listed, no sections
  EXPECT_EQ(SecTableLines('Q', 1).size(), 1u);  // not in the file
  EXPECT_EQ(SecTableLines('B', 4).size(), 1u);  // no such list
}

TEST_F(CatalogueOrderTest, TableLinesKeepTheirFieldsUnderADecimalComma) {
  ScopedNumberFormat fmt(',', '.');
  const std::vector<std::string> ub = SecTableLines('B', 1);
  ASSERT_GE(ub.size(), 2u);
  EXPECT_EQ(ub[1], "203 x 133 x 25 UB,203.2,133.2,25.0,7.8,5.7,7.6,172.4,8.56,3.10,2340,308,230,32");
}

TEST_F(CatalogueOrderTest, FreeingEmptiesEveryList) {
  EXPECT_EQ(SectionCount(), 11);
  DefaultSection = FirstSection[soWeight];
  FreeSectionLists();
  EXPECT_EQ(SectionCount(), 0);
  EXPECT_EQ(FirstSection[soWeight], nullptr);
  EXPECT_EQ(FirstSection[soDepth], nullptr);
  EXPECT_EQ(FirstSection[soTable], nullptr);
  EXPECT_EQ(DefaultSection, nullptr);
}

class EmptyCatalogueTest : public CatalogueTest {};

TEST_F(EmptyCatalogueTest, LookupsOfAnEmptyCatalogue) {
  RecordingMessages msgs;
  EXPECT_EQ(SectionCount(), 0);
  EXPECT_EQ(NthSection('B', 1, soWeight), nullptr);
  EXPECT_EQ(SectionByName("203x133x25 UB"), nullptr);
  EXPECT_EQ(SecTableLines('B', 1).size(), 1u);
  EXPECT_EQ(SubstituteSection(), nullptr);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].heading, "Error finding 300 deep section");
  EXPECT_EQ(msgs.shown[0].text.rfind("Error: ", 0), 0u);
}

// Sections built by hand for the insertion rule.
TStlSection* Make(const std::string& d, float csa, float depth) {
  auto* s = new TStlSection;
  s->SetSecCode('B');
  s->NomD = d;
  s->NomW = "100";
  s->NomWt = "1";
  s->CSA = csa;
  s->Depth = depth;
  return s;
}

TEST_F(EmptyCatalogueTest, EqualKeysAfterAnEqualHeadAndBeforeLaterEquals) {
  // X, Y, Z of equal area read in that order with X the head: X, Z, Y.
  InsertSection(Make("1", 10, 100));
  InsertSection(Make("2", 10, 100));
  InsertSection(Make("3", 10, 100));
  EXPECT_EQ(ListNames(soWeight), (NameList{"1x100x1 UB", "3x100x1 UB", "2x100x1 UB"}));
  FreeSectionLists();
  // With a lighter section before them: L, Z, Y, X.
  InsertSection(Make("0", 5, 100));
  InsertSection(Make("1", 10, 100));
  InsertSection(Make("2", 10, 100));
  InsertSection(Make("3", 10, 100));
  EXPECT_EQ(ListNames(soWeight), (NameList{"0x100x1 UB", "3x100x1 UB", "2x100x1 UB", "1x100x1 UB"}));
  // A new lightest section becomes the head.
  InsertSection(Make("9", 1, 100));
  EXPECT_EQ(FirstSection[soWeight]->NomD, "9");
}

TEST_F(EmptyCatalogueTest, CompareByTableTieBreaks) {
  TStlSection a, b;
  a.SetSecCode('B');
  b.SetSecCode('B');
  a.SizeIdx = b.SizeIdx = 5;
  a.NomW = "89";
  b.NomW = "133";
  EXPECT_EQ(CompareByTable(a, b), 1);  // texts by character codes: "89" after "133"
  b.NomW = "89";
  a.CSA = 2;
  b.CSA = 3;
  EXPECT_EQ(CompareByTable(a, b), -1);
  b.SetSecCode('R');  // either hollow: width, then wall
  a.Width = 100;
  b.Width = 100;
  a.WebT = 6;
  b.WebT = 5;
  EXPECT_EQ(CompareByTable(a, b), 1);
  a.SizeIdx = 4;
  EXPECT_EQ(CompareByTable(a, b), -1);
  EXPECT_EQ(CompareByDepth(a, a), 0);
}

}  // namespace
