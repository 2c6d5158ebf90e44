// Checks of the sections of the shipped steel section data file: stored properties against
// values worked out from the dimensions, derived values (shear area, Zy, stiff bearing,
// D/T and the bending stress read with it), names with and without the Advance designation
// and the look-up by name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "steel/AllowableStresses.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"

namespace {

const std::string kShipped = TX_SOURCE_DIR "/data/UKSteel.dta";

class SectionProperties : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    std::string name = kShipped;
    ASSERT_TRUE(ReadSteelFile(name));
  }
  static void TearDownTestSuite() {
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
  }
  void TearDown() override {
    SteelSettingVars.Advance = false;
    ZapSectionNames();
  }

  // The section of the weight list with this name (names as built with Advance off).
  static const TStlSection& Get(const std::string& name) {
    for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) {
      if (s->Name() == name) return *s;
    }
    ADD_FAILURE() << "no section " << name;
    static TStlSection none;
    return none;
  }
};

// Area and second moments of a rolled I section from D, B, t, T and the root radius r:
// two flanges and the web as rectangles, plus four root fillets of area (1 - pi/4) r^2 whose
// centroids lie (10 - 3 pi) / (12 - 3 pi) r = 0.2234 r from the corner of web and flange.
struct IProps {
  double A, Ix, Iy;  // cm2, cm4, cm4
};
IProps FromDimensions(double D, double B, double t, double T, double r) {
  const double pi = std::acos(-1.0);
  const double af = (1.0 - pi / 4.0) * r * r;
  const double e = r * (10.0 - 3.0 * pi) / (12.0 - 3.0 * pi);
  const double A = 2 * B * T + (D - 2 * T) * t + 4 * af;
  const double Ix = (B * D * D * D - (B - t) * std::pow(D - 2 * T, 3)) / 12.0 + 4 * af * std::pow(D / 2 - T - e, 2);
  const double Iy = (2 * T * B * B * B + (D - 2 * T) * t * t * t) / 12.0 + 4 * af * std::pow(t / 2 + e, 2);
  return {A / 100.0, Ix / 1e4, Iy / 1e4};
}

}  // namespace

// Stored A, Ix, Iy, Zx, rx, ry of real sections agree with their dimensions within 1 %
// (the published tables round to three figures), and Zy = Iy / (B/2) gives the published Zy.
TEST_F(SectionProperties, IAndHSectionPropertiesAgreeWithDimensions) {
  struct Case {
    const char* name;
    double publishedZy;  // cm3, published section tables
  };
  const Case cases[] = {
      {"203x133x25 UB", 46.2}, {"457x191x67 UB", 153}, {"406x178x85 UB", 201},
      {"305x305x97 UC", 479},  {"152x152x44 UC", 110},
  };
  for (const Case& c : cases) {
    const TStlSection& s = Get(c.name);
    const IProps p = FromDimensions(s.Depth, s.Width, s.WebT, s.FlangeT, s.RootRad);
    EXPECT_NEAR(s.CSA, p.A, 0.01 * p.A) << c.name;
    EXPECT_NEAR(s.Ixx, p.Ix, 0.01 * p.Ix) << c.name;
    EXPECT_NEAR(s.Iyy, p.Iy, 0.01 * p.Iy) << c.name;
    const double Zx = p.Ix / (s.Depth / 20.0);  // D/2 in cm
    EXPECT_NEAR(s.Zxx, Zx, 0.01 * Zx) << c.name;
    EXPECT_NEAR(s.Rxx, std::sqrt(p.Ix / p.A), 0.01 * std::sqrt(p.Ix / p.A)) << c.name;
    EXPECT_NEAR(s.Ryy, std::sqrt(p.Iy / p.A), 0.01 * std::sqrt(p.Iy / p.A)) << c.name;
    EXPECT_NEAR(s.Zy(), c.publishedZy, 0.005 * c.publishedZy) << c.name;
    EXPECT_NEAR(s.Zy(), 10.0 * s.Iyy / (s.Width / 2.0), 1e-3) << c.name;
  }
}

// Hollow sections from their dimensions (BS EN 10210-2 corners: outer radius 1.5 t, inner t).
//   168.3x10 CHS: A = pi/4 (168.3^2 - 148.3^2) = 4973 mm2; I = pi/64 (168.3^4 - 148.3^4)
//     = 1564 cm4; Z = I / (D/2) = 185.9 cm3.
//   100x100x5 SHS: A = 2t(B + D - 2t) - (4 - pi)(7.5^2 - 5^2) = 1900 - 26.8 = 1873 mm2.
//   200x100x10 RHS: A = 2 x 10 x 280 - (4 - pi)(15^2 - 10^2) = 5600 - 107.3 = 5493 mm2.
TEST_F(SectionProperties, HollowSectionPropertiesAgreeWithDimensions) {
  const TStlSection& chs = Get("168.3x10 CHS");
  EXPECT_NEAR(chs.CSA, 49.73, 0.01 * 49.73);
  EXPECT_NEAR(chs.Ixx, 1564.0, 0.01 * 1564.0);
  EXPECT_NEAR(chs.Iyy, chs.Ixx, 1e-3);
  EXPECT_NEAR(chs.Zxx, 185.9, 0.01 * 185.9);
  EXPECT_NEAR(Get("100x100x5 SHS").CSA, 18.73, 0.01 * 18.73);
  EXPECT_NEAR(Get("200x100x10 RHS").CSA, 54.93, 0.01 * 54.93);
}

// 203x133x25 UB (D 203.2, B 133.2, t 5.7, T 7.8, r 7.6):
//   shear area D x t = 203.2 x 5.7 = 1158.24 mm2 (BS 449-2 average web shear);
//   stiff bearing 2T + t + 1.6 r = 15.6 + 5.7 + 12.16 = 33.46 mm;
//   D/T = 26.0513; pbc S275 Table 3 at L/ry 100: row 100 holds 129 (D/T 25) and 125 (D/T 30),
//   fc = 1.0513 / 5 = 0.21026, pbc = 129 - 4 x 0.21026 = 128.159.
TEST_F(SectionProperties, UniversalBeamDerivedValues) {
  const TStlSection& s = Get("203x133x25 UB");
  EXPECT_NEAR(s.ShearArea(), 1158.24, 0.01);
  EXPECT_NEAR(s.SBL(), 33.46, 1e-3);
  EXPECT_NEAR(s.DT, 26.0513, 1e-4);
  EXPECT_NEAR(s.GetPbc(100.0, S275, Table3), 128.159, 1e-3);
  EXPECT_EQ(s.LongName(), "203 x 133 x 25 UB");
  EXPECT_TRUE(s.IsIBeam());
  EXPECT_FALSE(s.IsHollow());
}

// 200x90x30 PFC (D 200, B 90, t 7, T 14, r 12, Iy 314, cy 3.12 cm):
//   Zy at the toe = Iy / (B - cy) = 314 / (9.0 - 3.12) = 53.40 cm3 (published 53.4);
//   stiff bearing T + t + 0.8 r = 14 + 7 + 9.6 = 30.6 mm; shear area 200 x 7 = 1400 mm2.
TEST_F(SectionProperties, ChannelDerivedValues) {
  const TStlSection& s = Get("200x90x30 PFC");
  EXPECT_TRUE(s.IsChannel());
  EXPECT_NEAR(s.Zy(), 53.40, 0.01);
  EXPECT_NEAR(s.SBL(), 30.6, 1e-3);
  EXPECT_NEAR(s.ShearArea(), 1400.0, 1e-3);
}

// Hollow sections: shear area half the area (A x 100 x 0.5 mm2), Zy = Zx for SHS and CHS,
// stiff bearing B - 3t for hot-finished RHS/SHS and 0 for CHS, pbc the grade maximum.
TEST_F(SectionProperties, HollowSectionDerivedValues) {
  const TStlSection& shs = Get("100x100x5 SHS");  // A 18.7, Zx 55.9
  EXPECT_NEAR(shs.ShearArea(), 935.0, 1e-3);
  EXPECT_FLOAT_EQ(shs.Zy(), 55.9f);
  EXPECT_NEAR(shs.SBL(), 85.0, 1e-4);  // 100 - 3 x 5

  const TStlSection& rhs = Get("200x100x10 RHS");  // A 54.9, Iy 869
  EXPECT_NEAR(rhs.ShearArea(), 2745.0, 1e-2);
  EXPECT_NEAR(rhs.Zy(), 173.8, 1e-3);  // 869 / (10 / 2)
  EXPECT_NEAR(rhs.SBL(), 70.0, 1e-4);  // 100 - 3 x 10
  EXPECT_DOUBLE_EQ(rhs.GetPbc(250.0, S275, Table3), 180.0);

  const TStlSection& chs = Get("168.3x10 CHS");  // A 49.7, Zx 186
  EXPECT_NEAR(chs.ShearArea(), 2485.0, 1e-2);
  EXPECT_FLOAT_EQ(chs.Zy(), 186.0f);
  EXPECT_EQ(chs.SBL(), 0.0f);
  EXPECT_DOUBLE_EQ(chs.GetPbc(120.0, S355, Table4), 230.0);
}

// Every I section and channel of the file lies within the D/T columns of Tables 3 and 4,
// so a bending check never meets the out-of-table error with the shipped sections.
TEST_F(SectionProperties, EveryRolledSectionHasADTInsideTheBendingTables) {
  int n = 0;
  for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight]) {
    if (s->IsHollow()) continue;
    ++n;
    EXPECT_NEAR(s->DT, s->Depth / s->FlangeT, 1e-4) << s->Name();
    EXPECT_TRUE(PbcTableHoldsDT(s->DT)) << s->Name() << " D/T " << s->DT;
    EXPECT_NO_THROW(s->GetPbc(150.0, S275, Table3)) << s->Name();
  }
  EXPECT_EQ(n, 107 + 42 + 13 + 16);
}

// Names with and without the Advance designation; the Advance marker in the check-list name.
TEST_F(SectionProperties, NamesFollowTheAdvanceDesignation) {
  const TStlSection& ub = Get("406x178x85 UB");
  const TStlSection& ub74 = Get("406x178x74 UB");
  const TStlSection& pfc = Get("200x90x30 PFC");
  const TStlSection& uc = Get("152x152x44 UC");
  const TStlSection& joist = Get("203x152x52 RSJ");
  EXPECT_TRUE(ub.IsAdvance());
  EXPECT_FALSE(ub74.IsAdvance());
  EXPECT_TRUE(uc.IsAdvance());
  EXPECT_EQ(ub.CheckListName(), "406 x 178 x 85 UB #,181.9,417.2");
  EXPECT_EQ(ub74.CheckListName(), "406 x 178 x 74 UB,179.5,412.8");

  SteelSettingVars.Advance = true;
  ZapSectionNames();
  EXPECT_EQ(ub.Name(), "406x178x85 UKB");
  EXPECT_EQ(pfc.Name(), "200x90x30 UKPFC");
  EXPECT_EQ(uc.LongName(), "152 x 152 x 44 UKC");
  EXPECT_EQ(joist.Name(), "203x152x52 RSJ");
  EXPECT_EQ(pfc.GetExtendedName(S275), "200 x 90 x 30 UKPFC<-> S275");

  SteelSettingVars.Advance = false;
  ZapSectionNames();
  EXPECT_EQ(ub.Name(), "406x178x85 UB");
  EXPECT_EQ(pfc.Name(), "200x90x30 PFC");
}

// SectionByName: exact names, the other designation spelling, " dia. " dropped; anything
// else (long names, other case, a wrong mass) is not found.
TEST_F(SectionProperties, SectionByNameInBothDesignations) {
  for (bool advance : {false, true}) {
    SteelSettingVars.Advance = advance;
    ZapSectionNames();
    const TStlSection* ub = SectionByName("203x133x25 UB");
    ASSERT_NE(ub, nullptr) << advance;
    EXPECT_FLOAT_EQ(ub->Depth, 203.2f);
    EXPECT_EQ(SectionByName("203x133x25 UKB"), ub) << advance;
    const TStlSection* pfc = SectionByName("200x90x30 PFC");
    ASSERT_NE(pfc, nullptr) << advance;
    EXPECT_EQ(SectionByName("200x90x30 UKPFC"), pfc) << advance;
    const TStlSection* uc = SectionByName("305x305x97 UC");
    ASSERT_NE(uc, nullptr) << advance;
    EXPECT_EQ(SectionByName("305x305x97 UKC"), uc) << advance;
    const TStlSection* chs = SectionByName("168.3x10 CHS");
    ASSERT_NE(chs, nullptr) << advance;
    EXPECT_EQ(SectionByName("168.3 dia. x10 CHS"), chs) << advance;
    EXPECT_NE(SectionByName("200x100x10 RHS"), nullptr) << advance;

    EXPECT_EQ(SectionByName("203 x 133 x 25 UB"), nullptr) << advance;
    EXPECT_EQ(SectionByName("203x133x25 ub"), nullptr) << advance;
    EXPECT_EQ(SectionByName("203x133x26 UB"), nullptr) << advance;
    EXPECT_EQ(SectionByName(""), nullptr) << advance;
  }
}
