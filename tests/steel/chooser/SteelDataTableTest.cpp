// What the section table window shows: the lines of a family of the data file by number and
// order, split into cells, and the caption.
#include <gtest/gtest.h>

#include <string>

#include "core/text/NumberFormat.h"
#include "steel/SectionSketchShape.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelDataTable.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"

namespace {

const std::string kShipped = TX_SOURCE_DIR "/data/UKSteel.dta";

class SteelDataTableTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUserNumberFormat('.', ',');
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    std::string name = kShipped;
    ASSERT_TRUE(ReadSteelFile(name));
  }
  void TearDown() override { ResetSteelCatalogue(); }
};

TEST_F(SteelDataTableTest, FamilyLinesByNumberAndOrder) {
  // Family 1 of the file is UB (107 sections), family 4 UKPFC (16).
  const auto table = TableCells(FamilyTableLines(1, soTable));
  ASSERT_EQ(table.size(), 108u);
  EXPECT_EQ(table[0], (std::vector<std::string>{"Sec", "D", "B", "Wt", "T", "t", "R", "DBF", "rx", "ry", "Ix", "Iy",
                                                "Zx", "CSA"}));
  for (const auto& row : table) EXPECT_EQ(row.size(), 14u);
  // By weight the first UB is the lightest, 127 x 76 x 13: D 127.0, B 76.0, 13.0 kg/m.
  const auto byWeight = TableCells(FamilyTableLines(1, soWeight));
  EXPECT_EQ(byWeight[1][0], "127 x 76 x 13 UB");
  EXPECT_EQ(byWeight[1][1], "127.0");
  EXPECT_EQ(byWeight[1][2], "76.0");
  EXPECT_EQ(FamilyTableLines(4, soDepth).size(), 17u);
  // A number that names no family gives the header alone.
  for (int n : {0, 8, -1}) EXPECT_EQ(FamilyTableLines(n, soTable).size(), 1u) << n;
}

TEST_F(SteelDataTableTest, Caption) {
  EXPECT_EQ(SteelDataCaption("UB", soTable), "STEEL SECTION DATA: UBs  IN TABLE ORDER");
  EXPECT_EQ(SteelDataCaption("UB", soCheck), "STEEL SECTION DATA: UBs  IN TABLE ORDER");
  EXPECT_EQ(SteelDataCaption("CHS", soWeight), "STEEL SECTION DATA: CHSs  IN WEIGHT ORDER");
  EXPECT_EQ(SteelDataCaption("UKC", soDepth), "STEEL SECTION DATA: UKCs  IN DEPTH ORDER");
}

// The glyph of each family, and the flange and web of the small control: a 22 x 44 I-beam
// has m = int(sqrt(44) / 2) = int(3.32) = 3 and f = 2 x 3 div 3 = 2; a 65 x 65 one m = 4, f = 2.
TEST(SectionSketchShapeTest, FamiliesAndSizes) {
  struct Case {
    char code;
    TSteelCrossSectionType shape;
  };
  for (const Case& c : {Case{'A', xsIBeam}, Case{'B', xsIBeam}, Case{'C', xsIBeam}, Case{'E', xsIBeam},
                        Case{'G', xsIBeam}, Case{'J', xsIBeam}, Case{'N', xsChannel}, Case{'P', xsChannel},
                        Case{'R', xsRHS}, Case{'S', xsRHS}, Case{'Y', xsRHS}, Case{'V', xsRHS}, Case{'T', xsCHS},
                        Case{'W', xsCHS}, Case{'?', xsIBeam}})
    EXPECT_EQ(SketchShapeOf(c.code), c.shape) << c.code;
  EXPECT_EQ(SketchFlange(44), 3);
  EXPECT_EQ(SketchWeb(44), 2);
  EXPECT_EQ(SketchFlange(65), 4);
  EXPECT_EQ(SketchWeb(65), 2);
  EXPECT_EQ(SketchFlange(0), 0);
  // The I-beam's two cuts leave a web from W div 2 - f div 2 to W div 2 + f div 2.
  const auto steps = SketchSteps(xsIBeam, 22, 44);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[1].X2, 10);
  EXPECT_EQ(steps[2].X1, 12);
  EXPECT_EQ(steps[1].Y1, 3);
  EXPECT_EQ(steps[1].Y2, 41);
}

}  // namespace
