// Checks of the built-in strength classes against BS 5268-2:2002 Table 8 (grade stresses,
// moduli, densities) and Table 24 (load-sharing factor K9), of the E value by number of
// members and of the density fallbacks by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/fakes/RecordingUserMessages.h"
#include "timber/TimberList.h"
#include "support/EachRow.h"

namespace {

const TSpecies& Find(const TTimberList& list, const std::string& name) {
  const int i = list.IndexOf(name);
  EXPECT_GE(i, 0) << name;
  return *list.Items(i < 0 ? 0 : i);
}

}  // namespace

// BS 5268-2:2002 Table 8, dry exposure, compression perpendicular with wane prohibited:
// class: bending, compression parallel, compression perpendicular, shear, Emean, Emin,
// characteristic density, average density.
TEST(StrengthClassList, GradeValuesOfTable8) {
  struct Row {
    const char* name;
    float pb, Acomp, Pcomp, ps;
    int Emean, Emin, charD, meanD;
  };
  const Row rows[] = {
      {"C14", 4.1f, 5.2f, 2.1f, 0.60f, 6800, 4600, 290, 350},
      {"C16", 5.3f, 6.8f, 2.2f, 0.67f, 8800, 5800, 310, 370},
      {"C18", 5.8f, 7.1f, 2.2f, 0.67f, 9100, 6000, 320, 380},
      {"C22", 6.8f, 7.5f, 2.3f, 0.71f, 9700, 6500, 340, 410},
      {"C24", 7.5f, 7.9f, 2.4f, 0.71f, 10800, 7200, 350, 420},
      {"TR26", 10.0f, 8.2f, 2.5f, 1.10f, 11000, 7400, 370, 450},
      {"C27", 10.0f, 8.2f, 2.5f, 1.10f, 12300, 8200, 370, 450},
      {"C30", 11.0f, 8.6f, 2.7f, 1.20f, 12300, 8200, 380, 460},
      {"C35", 12.0f, 8.7f, 2.9f, 1.30f, 13400, 9000, 400, 480},
      {"C40", 13.0f, 8.7f, 3.0f, 1.40f, 14500, 10000, 420, 500},
      {"D30", 9.0f, 8.1f, 2.8f, 1.40f, 9500, 6000, 530, 640},
      {"D35", 11.0f, 8.6f, 3.4f, 1.70f, 10000, 6500, 560, 670},
      {"D40", 12.5f, 12.6f, 3.9f, 2.00f, 10800, 7500, 590, 700},
      {"D50", 16.0f, 15.2f, 4.5f, 2.20f, 15000, 12600, 650, 780},
      {"D60", 18.0f, 18.0f, 5.2f, 2.40f, 18500, 15600, 700, 840},
      {"D70", 23.0f, 23.0f, 6.0f, 2.60f, 21000, 18000, 900, 1080},
  };
  TTimberList list;
  for (const Row& r : rows) {
    TSpecies& s = const_cast<TSpecies&>(Find(list, r.name));
    EXPECT_FLOAT_EQ(s.pb, r.pb) << r.name;
    EXPECT_FLOAT_EQ(s.Acomp, r.Acomp) << r.name;
    EXPECT_FLOAT_EQ(s.Pcomp, r.Pcomp) << r.name;
    EXPECT_FLOAT_EQ(s.ps, r.ps) << r.name;
    EXPECT_EQ(s.Emean, r.Emean) << r.name;
    EXPECT_EQ(s.Emin, r.Emin) << r.name;
    EXPECT_EQ(s.GetCharDensity(), r.charD) << r.name;
    EXPECT_EQ(s.GetMeanDensity(), r.meanD) << r.name;
  }
}

// BS 5268-2:2002 Table 24: K9 for 2, 3, 4 members is 1.14, 1.21, 1.24 for softwoods and
// 1.06, 1.08, 1.10 for hardwoods (D classes, keruing, oak); one member 1.0.
TEST(StrengthClassList, LoadSharingFactorsOfTable24) {
  TTimberList list;
  ASSERT_EQ(list.Count(), 37);
  for (int i = 0; i < list.Count(); ++i) {
    const TSpecies& s = *list.Items(i);
    const bool hardwood =
        s.Spec[0] == 'D' || s.Spec.rfind("Oak", 0) == 0 || s.Spec.rfind("Keruing", 0) == 0;
    EXPECT_FLOAT_EQ(s.K9fact[1], 1.0f) << s.Spec;
    EXPECT_FLOAT_EQ(s.K9fact[2], hardwood ? 1.06f : 1.14f) << s.Spec;
    EXPECT_FLOAT_EQ(s.K9fact[3], hardwood ? 1.08f : 1.21f) << s.Spec;
    EXPECT_FLOAT_EQ(s.K9fact[4], hardwood ? 1.10f : 1.24f) << s.Spec;
  }
}

// E by number of members: 1 -> Emin; 2..4 -> Emin x K9 to the nearest N/mm2; else Emean.
TEST(StrengthClassList, EValueByNumberOfMembers) {
  TTimberList list;
  struct Case {
    const char* name;
    int e1, e2, e3, e4, emean;
  };
  const Case cases[] = {
      // C16: 5800 x 1.14 = 6612, x 1.21 = 7018, x 1.24 = 7192; Emean 8800
      {"C16", 5800, 6612, 7018, 7192, 8800},
      // C24: 7200 x 1.14 = 8208, x 1.21 = 8712, x 1.24 = 8928; Emean 10800
      {"C24", 7200, 8208, 8712, 8928, 10800},
      // C22: 6500 x 1.14 = 7410, x 1.21 = 7865, x 1.24 = 8060
      {"C22", 6500, 7410, 7865, 8060, 9700},
      // D50: 12600 x 1.06 = 13356, x 1.08 = 13608, x 1.1 = 13860
      {"D50", 12600, 13356, 13608, 13860, 15000},
      // Keruing HS: 16100 x 1.06 = 17066, x 1.08 = 17388, x 1.1 = 17710
      {"Keruing HS", 16100, 17066, 17388, 17710, 19300},
      // Oak TH2: 7000 x 1.06 = 7420, x 1.08 = 7560, x 1.1 = 7700
      {"Oak TH2", 7000, 7420, 7560, 7700, 10500},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    const int p = list.IndexOf(c.name);
    ASSERT_GE(p, 0) << c.name;
    EXPECT_EQ(list.GetEvalue(p, 1), c.e1) << c.name;
    EXPECT_EQ(list.GetEvalue(p, 2), c.e2) << c.name;
    EXPECT_EQ(list.GetEvalue(p, 3), c.e3) << c.name;
    EXPECT_EQ(list.GetEvalue(p, 4), c.e4) << c.name;
    EXPECT_EQ(list.GetEvalue(p, 0), c.emean) << c.name;
    EXPECT_EQ(list.GetEvalue(p, 5), c.emean) << c.name;
  });
  EXPECT_EQ(list.GetEvalue(-1, 1), 1);
  EXPECT_EQ(list.GetEvalue(37, 1), 1);
}

// A product ending in a half goes up: 6050 x 1.21 = 7320.5 -> 7321; 5850 x 1.1 = 6435 exact.
TEST(StrengthClassList, EValueHalfGoesUp) {
  TTimberList list;
  list.Clear();
  list.Add(std::make_unique<TSpecies>("X", 5.0f, 2.0f, 6.0f, 0.6f, 6050, 9000, 1.14f, 1.21f, 1.1f, 0, 0));
  list.Add(std::make_unique<TSpecies>("Y", 5.0f, 2.0f, 6.0f, 0.6f, 5850, 9000, 1.14f, 1.21f, 1.1f, 0, 0));
  EXPECT_EQ(list.GetEvalue(0, 3), 7321);
  EXPECT_EQ(list.GetEvalue(1, 4), 6435);
}

// Halves whose factor is stored as a float just below its decimal value still go up:
// 6025 x 1.14 = 6868.5 -> 6869 (the float 1.14 alone gives 6868.4999 and would round down);
// 6025 x 1.06 = 6386.5 -> 6387; 6075 x 1.14 = 6925.5 -> 6926.
TEST(StrengthClassList, EValueHalfGoesUpWithFloatFactors) {
  TTimberList list;
  list.Clear();
  list.Add(std::make_unique<TSpecies>("S", 5.0f, 2.0f, 6.0f, 0.6f, 6025, 9000, 1.14f, 1.21f, 1.24f, 0, 0));
  list.Add(std::make_unique<TSpecies>("H", 5.0f, 2.0f, 6.0f, 0.6f, 6025, 9000, 1.06f, 1.08f, 1.1f, 0, 0));
  list.Add(std::make_unique<TSpecies>("T", 5.0f, 2.0f, 6.0f, 0.6f, 6075, 9000, 1.14f, 1.21f, 1.24f, 0, 0));
  EXPECT_EQ(list.GetEvalue(0, 2), 6869);
  EXPECT_EQ(list.GetEvalue(1, 2), 6387);
  EXPECT_EQ(list.GetEvalue(2, 2), 6926);
  // Products that are whole stay whole: 6025 x 1.24 = 7471, 6025 x 1.08 = 6507.
  EXPECT_EQ(list.GetEvalue(0, 4), 7471);
  EXPECT_EQ(list.GetEvalue(1, 3), 6507);
}

// Density fallbacks for species that carry none: exact class names first, then parts of the
// name (case-sensitive); the name loses its trailing blanks; no hit gives 600 and one warning.
TEST(StrengthClassList, DensityFallbacksByName) {
  struct Case {
    const char* name;
    int charD, meanD;
    const char* storedName;
  };
  const Case cases[] = {
      {"C16  ", 310, 370, "C16"},
      {"C40", 420, 500, "C40"},
      {"D70", 900, 1080, "D70"},
      {"TR26", 370, 450, "TR26"},
      {"Oak TH1 (green)", 569, 680, "Oak TH1 (green)"},
      {"Oak THB", 584, 692, "Oak THB"},
      {"Keruing SS", 650, 780, "Keruing SS"},
      {"Canadian SPF No.2", 310, 370, "Canadian SPF No.2"},
      {"Canadian Hem-Fir Select", 350, 420, "Canadian Hem-Fir Select"},
      {"European Whitewood/Redwood M75", 350, 420, "European Whitewood/Redwood M75"},
      {"European whitewood/redwood SS", 350, 420, "European whitewood/redwood SS"},
      {"European whitewood/redwood GS", 310, 370, "European whitewood/redwood GS"},
  };
  RecordingUserMessages messages;
  for (const Case& c : cases) {
    TSpecies s(c.name, 5.0f, 2.0f, 6.0f, 0.6f, 6000, 9000, 1.14f, 1.21f, 1.24f, 0, 0);
    EXPECT_EQ(s.GetCharDensity(), c.charD) << c.name;
    EXPECT_EQ(s.GetMeanDensity(), c.meanD) << c.name;
    EXPECT_EQ(s.Spec, c.storedName) << c.name;
    EXPECT_EQ(s.FCharDensity, c.charD) << c.name;
  }
  EXPECT_EQ(messages.BoxCount(), 0u);

  for (const char* name : {"TR20", "c24", "GL28h", "C 24"}) {
    messages.Clear();
    TSpecies s(name, 5.0f, 2.0f, 6.0f, 0.6f, 6000, 9000, 1.14f, 1.21f, 1.24f, 0, 0);
    EXPECT_EQ(s.GetCharDensity(), 600) << name;
    EXPECT_EQ(s.GetCharDensity(), 600) << name;
    EXPECT_EQ(s.GetMeanDensity(), 600) << name;
    EXPECT_EQ(messages.BoxCount(), 2u) << name;  // one for each density, once
    EXPECT_TRUE(messages.Contains("A default value of 600kg/m3 will be used")) << name;
    EXPECT_TRUE(messages.Contains(name)) << name;
  }

  // A stored density is never replaced by the fallback.
  TSpecies own("C24", 7.5f, 2.4f, 7.9f, 0.71f, 7200, 10800, 1.14f, 1.21f, 1.24f, 355, 0);
  EXPECT_EQ(own.GetCharDensity(), 355);
  EXPECT_EQ(own.GetMeanDensity(), 420);
}
