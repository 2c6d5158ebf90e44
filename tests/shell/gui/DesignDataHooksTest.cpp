// The hooks by which the main window's item-data answers reach the steel catalogue, filled
// as the program fills them, over the shipped steel data file.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/DesignDataHooks.h"
#include "shell/gui/DesignDataHooksSetup.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"

namespace {

class DesignDataHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSteelCatalogue();
    std::string file = TX_SOURCE_DIR "/data/UKSteel.dta";
    ASSERT_TRUE(ReadSteelFile(file));
    ASSERT_GE(SecTypesInFile.size(), 2u);
    InstallDesignDataHooks();
  }
  void TearDown() override {
    DesignDataHooks() = TDesignDataHooks{};
    ResetSteelCatalogue();
  }
  TDesignDataHooks& hooks = DesignDataHooks();
};

TEST_F(DesignDataHooksTest, FamiliesCheckListsAndTablesOfTheDataFile) {
  const char first = SecTypesInFile[0];
  const char second = SecTypesInFile[1];
  EXPECT_EQ(hooks.FamilyName(1, false, true), SecTypeDesc(first));
  EXPECT_EQ(hooks.FamilyName(2, false, false), SecTypeAbbrev(second));
  EXPECT_EQ(hooks.FamilyName(static_cast<int>(SecTypesInFile.size()) + 1, false, true), "");
  const std::string savedSecs = SteelSettingVars.SteelSecs;
  SteelSettingVars.SteelSecs = std::string(1, second);
  EXPECT_EQ(hooks.FamilyName(1, true, true), SecTypeDesc(second));
  EXPECT_EQ(hooks.FamilyName(2, true, true), "");
  SteelSettingVars.SteelSecs = savedSecs;

  // Every section of the family, each once, in each order.
  for (TStlOrder order : {soTable, soDepth, soWeight}) {
    std::vector<std::string> names;
    hooks.FillCheckList(second, order, names);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  }
  // A family the file lacks lists nothing (not the file's first family).
  std::vector<std::string> none;
  hooks.FillCheckList('#', soWeight, none);
  EXPECT_TRUE(none.empty());

  const std::vector<std::string> table = hooks.SteelTableLines(1, soDepth);
  ASSERT_GE(table.size(), 2u);
  EXPECT_EQ(table[0], "Sec,D,B,Wt,T,t,R,DBF,rx,ry,Ix,Iy,Zx,CSA");
  EXPECT_TRUE(hooks.SteelTableLines(99, soDepth).empty());

  const TStlSection* section = NthSection(first, 1, soWeight);
  ASSERT_NE(section, nullptr);
  EXPECT_FLOAT_EQ(hooks.SectionWidth(*section), section->Width);
  EXPECT_EQ(hooks.SectionName(*section), section->Name());
}

}  // namespace
