// The steel section data file shipped with the program: it loads whole, with the expected
// sections per family, and the I sections' stored areas and second moments agree with their
// dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "steel/AllowableStresses.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"

namespace {

const std::string kShipped = TX_SOURCE_DIR "/data/UKSteel.dta";

class ShippedCatalogueTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetSteelCatalogue();
    std::string name = kShipped;
    ASSERT_TRUE(ReadSteelFile(name));
  }
  static void TearDownTestSuite() { ResetSteelCatalogue(); }
};

TEST_F(ShippedCatalogueTest, SectionsPerFamily) {
  // Counted independently from the file:
  //   awk -F, '{gsub(/ /,"")} NF==20 && $4+0>0 && $8+0>0 {c[$1]++} END{for(k in c) print k, c[k]}'
  // UKB 107, UKC 42, RSJ 13, UKPFC 16, CHS 103, SHS 123, RHS 161; 565 in all.
  const std::map<char, int> expected = {{'B', 107}, {'C', 42},  {'J', 13}, {'P', 16},
                                        {'T', 103}, {'S', 123}, {'R', 161}};
  std::map<char, int> counted;
  for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) ++counted[s->SecCode()];
  EXPECT_EQ(counted, expected);
  EXPECT_EQ(SectionCount(), 565);
  EXPECT_EQ(SecTypesInFile, "BCJPTSR");  // file order of the families
}

TEST_F(ShippedCatalogueTest, EveryListHoldsEverySectionInOrder) {
  for (TStlOrder o : {soWeight, soDepth, soTable}) {
    int n = 0;
    for (TStlSection* s = FirstSection[o]; s != nullptr; s = s->Next[o]) {
      ++n;
      if (s->Next[o] == nullptr) continue;
      const int c = o == soWeight  ? CompareByArea(*s, *s->Next[o])
                    : o == soDepth ? CompareByDepth(*s, *s->Next[o])
                                   : CompareByTable(*s, *s->Next[o]);
      EXPECT_LE(c, 0) << s->Name() << " before " << s->Next[o]->Name();
    }
    EXPECT_EQ(n, 565) << "order " << o;
  }
}

TEST_F(ShippedCatalogueTest, NamesAreUniqueAndFoundAgain) {
  std::map<std::string, int> names;
  for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) {
    ++names[s->Name()];
    EXPECT_EQ(SectionByName(s->Name()), s) << s->Name();
  }
  EXPECT_EQ(names.size(), 565u);
}

TEST_F(ShippedCatalogueTest, RolledSectionsLieInsideTheBendingTables) {
  // Every I section and channel can be given a bending stress.
  for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) {
    if (s->IsHollow()) continue;
    EXPECT_TRUE(PbcTableHoldsDT(s->DT)) << s->Name() << " D/T " << s->DT;
  }
}

// Section properties of an I section worked out from its dimensions (mm), in cm2 and cm4.
struct Props {
  double A, Ix, Iy;
};

// Root fillet of radius r in a corner of angle alpha: area and centroid distance from the
// corner lines (for a right angle, c = r (10 - 3 pi) / (12 - 3 pi)), second moment about its
// own centroid (right angle: I corner = r^4 (1 - 5 pi / 16)).
struct Fillet {
  double a, c, io;
};
Fillet RightFillet(double r) {
  const double a = r * r * (1 - M_PI / 4);
  const double c = r * (10 - 3 * M_PI) / (12 - 3 * M_PI);
  return {a, c, std::pow(r, 4) * (1 - 5 * M_PI / 16) - a * c * c};
}

// Parallel flanges (universal beams and columns): two flanges B x T, a web t between them,
// four root fillets.
Props ParallelFlange(double D, double B, double t, double T, double r) {
  const Fillet f = RightFillet(r);
  const double hw = D - 2 * T;
  const double A = 2 * B * T + hw * t + 4 * f.a;
  const double yf = D / 2 - T - f.c;
  const double Ix = (B * std::pow(D, 3) - (B - t) * std::pow(hw, 3)) / 12 + 4 * (f.io + f.a * yf * yf);
  const double xf = t / 2 + f.c;
  const double Iy = (2 * T * std::pow(B, 3) + hw * std::pow(t, 3)) / 12 + 4 * (f.io + f.a * xf * xf);
  return {A / 100, Ix / 1e4, Iy / 1e4};
}

// Joists: flanges tapered at 8 degrees with T the thickness at the middle of the outstand,
// integrated in strips; root fillets against the sloping face (corner of 98 degrees).
Props TaperFlange(double D, double B, double t, double T, double r) {
  const double slope = std::tan(8 * M_PI / 180);
  const double bo = (B - t) / 2;
  const int n = 2000;
  const double dx = bo / n;
  double A = t * D, Ix = t * std::pow(D, 3) / 12, Iy = D * std::pow(t, 3) / 12;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 0.5) * dx;
    const double h = T + (bo / 2 - x) * slope;
    A += 4 * h * dx;
    Ix += 4 * dx * (std::pow(D / 2, 3) - std::pow(D / 2 - h, 3)) / 3;
    Iy += 4 * h * dx * std::pow(t / 2 + x, 2);
  }
  const double alpha = M_PI / 2 + 8 * M_PI / 180;
  const double a = r * r * (1 / std::tan(alpha / 2) - (M_PI - alpha) / 2);
  const double c = RightFillet(r).c;
  const double yroot = D / 2 - (T + bo / 2 * slope);
  A += 4 * a;
  Ix += 4 * a * std::pow(yroot - c, 2);
  Iy += 4 * a * std::pow(t / 2 + c, 2);
  return {A / 100, Ix / 1e4, Iy / 1e4};
}

double Diff(double computed, double stored) { return std::fabs(computed - stored) / stored; }

TEST_F(ShippedCatalogueTest, ISectionPropertiesAgreeWithTheirDimensions) {
  // Every row whose stored A, Ix or Iy differs from the one worked out from D, B, t, T and r
  // by more than 1 % is flagged.
  std::ostringstream flagged;
  int checked = 0;
  for (TStlSection* s = FirstSection[soTable]; s != nullptr; s = s->Next[soTable]) {
    if (!s->IsIBeam()) continue;
    ++checked;
    const bool joist = s->SecCode() == 'J';
    const Props p = joist ? TaperFlange(s->Depth, s->Width, s->WebT, s->FlangeT, s->RootRad)
                          : ParallelFlange(s->Depth, s->Width, s->WebT, s->FlangeT, s->RootRad);
    const double dA = Diff(p.A, s->CSA), dIx = Diff(p.Ix, s->Ixx), dIy = Diff(p.Iy, s->Iyy);
    // Joists: the toe radii of their flanges are not in the file. They take material off the
    // flange tips: up to about 1.5 % of the area and Ix and 5 % of Iy of the smallest joists
    // (76x76x13 RSJ: 16.37 cm2 without them against 16.2 stored, which matches its published
    // mass of 12.7 kg/m). Joists are held to 2 % for A and Ix and 5 % for Iy; rolled sections
    // with parallel flanges, whose outline the file describes fully, to 1 %.
    const double aLimit = joist ? 0.02 : 0.01;
    const double iyLimit = joist ? 0.05 : 0.01;
    if (dA > aLimit || dIx > aLimit || dIy > iyLimit) {
      flagged << s->Name() << ": A " << s->CSA << " (" << p.A << "), Ix " << s->Ixx << " (" << p.Ix << "), Iy "
              << s->Iyy << " (" << p.Iy << ")\n";
    }
  }
  EXPECT_EQ(checked, 107 + 42 + 13);
  EXPECT_EQ(flagged.str(), "") << "rows that disagree with their dimensions";
}

TEST(ShippedCatalogueCheck, WorkedExample203x133x25) {
  // UB 203x133x25: D 203.2, B 133.2, t 5.7, T 7.8, r 7.6. By hand:
  //   flanges 2 x 133.2 x 7.8 = 2077.9; web 187.6 x 5.7 = 1069.3; fillets 4 x 0.2146 x 57.76
  //   = 49.6; A = 3196.8 mm2 = 31.97 cm2 (table: 32.0).
  const Props p = ParallelFlange(203.2, 133.2, 5.7, 7.8, 7.6);
  EXPECT_NEAR(p.A, 31.97, 0.01);
  // Ix: (133.2 x 203.2^3 - 127.5 x 187.6^3) / 12 = 93.13e6 - 70.14e6 = 22.99e6 mm4, fillets add
  // about 0.4e6: 2340 cm4 in the table.
  EXPECT_NEAR(p.Ix, 2340, 2340 * 0.01);
  EXPECT_NEAR(p.Iy, 308, 308 * 0.01);
}

}  // namespace
