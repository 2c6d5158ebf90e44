// Checks of the three catalogue orders (weight, depth, table) where keys tie, and of the
// N-th section of a family along each order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "steel/SteelCatalogue.h"
#include "steel/SteelSettings.h"

namespace {

class CatalogueListOrder : public testing::Test {
 protected:
  void SetUp() override {
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
  }
  void TearDown() override { ResetSteelCatalogue(); }

  // A UB (or any family) with the designation d x w x wt and the values the orders use.
  static TStlSection* Add(char code, const std::string& d, const std::string& w, const std::string& wt, float csa,
                          float depth, float width, float webT, std::uint32_t key) {
    auto* s = new TStlSection();
    s->SetSecCode(code);
    s->NomD = d;
    s->NomW = w;
    s->NomWt = wt;
    s->CSA = csa;
    s->Depth = depth;
    s->Width = width;
    s->WebT = webT;
    s->FlangeT = webT;
    s->SizeIdx = key;
    InsertSection(s);
    if (SecTypesInFile.find(code) == std::string::npos) SecTypesInFile += code;
    return s;
  }

  static std::vector<std::string> Masses(TStlOrder o) {
    std::vector<std::string> v;
    for (TStlSection* s = FirstSection[o]; s != nullptr; s = s->Next[o]) v.push_back(s->NomWt);
    return v;
  }
};

}  // namespace

// Equal areas, read X, Y, Z with X the head: X, Z, Y. Behind a lighter head: Z, Y, X.
TEST_F(CatalogueListOrder, WeightTiesFollowTheInsertionRule) {
  Add('B', "203", "133", "X", 30, 200, 133, 6, 1);
  Add('B', "203", "133", "Y", 30, 201, 133, 6, 2);
  Add('B', "203", "133", "Z", 30, 202, 133, 6, 3);
  EXPECT_EQ(Masses(soWeight), (std::vector<std::string>{"X", "Z", "Y"}));

  ResetSteelCatalogue();
  Add('B', "152", "89", "L", 20, 150, 89, 5, 1);
  Add('B', "203", "133", "X", 30, 200, 133, 6, 2);
  Add('B', "203", "133", "Y", 30, 201, 133, 6, 3);
  Add('B', "203", "133", "Z", 30, 202, 133, 6, 4);
  EXPECT_EQ(Masses(soWeight), (std::vector<std::string>{"L", "Z", "Y", "X"}));
}

// Depth order: depth first, the area breaks a tie; full ties follow the insertion rule.
TEST_F(CatalogueListOrder, DepthTiesAreBrokenByArea) {
  Add('B', "254", "146", "A", 40, 260, 146, 6, 1);
  Add('B', "254", "146", "B", 30, 260, 146, 6, 2);
  Add('B', "203", "203", "C", 50, 203, 203, 8, 3);
  Add('B', "254", "146", "D", 35, 260, 146, 6, 4);
  Add('B', "254", "146", "E", 35, 260, 146, 6, 5);  // ties D completely
  EXPECT_EQ(Masses(soDepth), (std::vector<std::string>{"C", "B", "E", "D", "A"}));
}

// Table order: the key first; equal keys of I sections by the nominal width as text (so
// "89" comes after "133"), then area; equal keys with a hollow section by width, then wall.
TEST_F(CatalogueListOrder, TableTiesByWidthTextThenArea) {
  Add('B', "203", "89", "A", 20, 203, 89, 5, 7);
  Add('B', "203", "133", "B", 30, 203, 133, 6, 7);
  Add('B', "203", "133", "C", 25, 203, 133, 6, 7);
  Add('B', "178", "102", "D", 19, 178, 102, 5, 5);
  EXPECT_EQ(Masses(soTable), (std::vector<std::string>{"D", "C", "B", "A"}));
}

TEST_F(CatalogueListOrder, TableTiesOfHollowSectionsByWidthThenWall) {
  Add('R', "100", "50", "A", 9, 100, 60, 5, 9);
  Add('R', "100", "50", "B", 8, 100, 50, 6, 9);
  Add('R', "100", "50", "C", 7, 100, 50, 4, 9);
  EXPECT_EQ(Masses(soTable), (std::vector<std::string>{"C", "B", "A"}));
}

// The N-th section of a family along each order skips the other families.
TEST_F(CatalogueListOrder, NthSectionCountsOnlyTheFamily) {
  Add('B', "203", "133", "b1", 30, 203, 133, 6, 203133000);
  Add('C', "152", "152", "c1", 29, 152, 152, 6, 152152000);
  Add('B', "152", "89", "b2", 20, 152, 89, 5, 152089000);
  Add('C', "203", "203", "c2", 60, 210, 205, 9, 203203000);
  EXPECT_EQ(NthSection('B', 1, soWeight)->NomWt, "b2");
  EXPECT_EQ(NthSection('B', 2, soWeight)->NomWt, "b1");
  EXPECT_EQ(NthSection('B', 3, soWeight), nullptr);
  EXPECT_EQ(NthSection('C', 1, soCheck)->NomWt, "c1");
  EXPECT_EQ(NthSection('C', 2, soDepth)->NomWt, "c2");
  EXPECT_EQ(NthSection('B', 1, soTable)->NomWt, "b2");
  EXPECT_EQ(NthSection('C', 1, soTable)->NomWt, "c1");
  // A family not in the file is replaced by the file's first family (B here).
  EXPECT_EQ(NthSection('T', 1, soWeight)->NomWt, "b2");
}
