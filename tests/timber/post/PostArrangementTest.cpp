// The post check under every live-load arrangement: each load carries its dead part, its
// live part present or absent. A live load on one face only can give a larger net moment,
// a smaller axial load (so a larger interaction factor F is no help) and a larger sum of the
// combined check than every live load present; the check takes the worst.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "LiveLoadArrangements.h"
#include "PostFixture.h"
#include "timber/TimberList.h"

namespace posttest {
namespace {

bool Contains(const TLines& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// C24 100 x 150 post, one member, long term, 2.4 m, Le = 1.0L both ways (pb 7.5, Acomp 7.9,
// Emin 7200 N/mm2):
//   Lex/d = 0.016 < Ley/b = 0.024: y-y critical, r = 100/sqrt(12) = 28.868 mm,
//   lambda = 2400/28.868 = 83.14; sigma_e = pi^2 x 7200/83.14^2 = 10.281;
//   X = 10.281/(3 x 7.9) = 0.43379; A = (1 + 0.005 x 83.14) x 0.43379 + 0.5 = 1.11411;
//   K12 = 1.11411 - sqrt(1.24124 - 0.86758) = 0.5028; sigma_c,adm = 7.9 x 0.5028 = 3.972.
//   Zxx = 100 x 150^2/6000 = 375 cm3; K7 = (300/150)^0.11 = 1.0792;
//   sigma_m,adm = 7.5 x 1.0792 = 8.094 N/mm2.
//   face 1 "Beam A": dead 5 + live 15 kN; face 2 "Beam B": dead 5 + live 12 kN; both 50 mm
//   from the face: lever arm 75 + 50 = 125 mm.
//   Every live load present: 37 kN, Mx = (20 - 17) x 0.125 = 0.375 kNm:
//     sigma_c,a = 2.467, rc = 0.621; sigma_m,a = 1.000; F = 1 - 1.5 x 2.467 x 0.5028/10.281
//     = 0.819; rx = 1.000/(0.819 x 8.094) = 0.151; sum 0.772 OK.
//   Beam B dead load only: 25 kN, Mx = (20 - 5) x 0.125 = 1.875 kNm:
//     sigma_c,a = 1.667, rc = 0.420; sigma_m,a = 1875/375 = 5.000; F = 0.878;
//     rx = 5.000/(0.878 x 8.094) = 0.704; sum 1.123 FAIL.
//   Beam A dead load only: 22 kN, Mx = -1.5: 0.369 + 0.554 = 0.923. Dead only: 0.168.
TEST_F(PostTest, TheLiveLoadOnOneFaceAloneGoverns) {
  PostInput s;
  s.d = "150";
  s.length = 2.4f;
  s.loads = {{'1', "Beam A", "5", "15", "50"}, {'2', "Beam B", "5", "12", "50"}};
  MakePost(s, true);
  TTimbPost& p = Design();
  EXPECT_FALSE(p.MemberOK()) << Joined(p.PrintLines);
  EXPECT_NEAR(QA(p.QALines, "Load"), 37.0, 0.05);  // the load table: every live load present
  EXPECT_NEAR(QA(p.QALines, "BM"), 0.375, 0.001);
  EXPECT_NEAR(QA(p.QALines, "fc"), 2.47, 0.005);
  EXPECT_NEAR(QA(p.QALines, "fbc"), 5.00, 0.005);
  EXPECT_NEAR(QA(p.QALines, "Ratio"), 1.123, 0.0005);
  EXPECT_TRUE(Contains(p.PrintLines, "Moment = 1.88 kNm")) << Joined(p.PrintLines);
  EXPECT_TRUE(Contains(p.PrintLines, "Ratios: <>>Compression: 1.67/3.97 = 0.420")) << Joined(p.PrintLines);
  EXPECT_TRUE(Contains(p.DispLines,
                       "Compression + bending stress ratio = 0.420 + 0.704 = 1.123 > 1.0  <e>FAIL<->  (dead load only on "
                       "face 2)"))
      << Joined(p.DispLines);
  EXPECT_TRUE(p.MemberFails());
}

// An upward live load is left out of the compression check: C24 100 x 100, 2.4 m, Le = 1.0L,
// one member, long term, axial dead 40 kN and live -15 kN (an uplift). As worked in
// TheLiveLoadOnOneFaceAloneGoverns (b = 100 mm, so the same lambda): lambda = 83.14,
// K12 = 0.5028, sigma_c,adm = 7.9 x 0.5028 = 3.97 N/mm2. The uplift absent:
// sigma_c,a = 40 x 1000/(100 x 100) = 4.00 N/mm2 > 3.97: FAIL (with the uplift, 25 kN gives
// 2.50 and would pass).
TEST_F(PostTest, AnUpliftIsLeftOutOfTheCompressionCheck) {
  PostInput s;
  s.length = 2.4f;
  s.loads = {{'A', "Roof", "40", "0-15", ""}};
  MakePost(s, true);
  TTimbPost& p = Design();
  EXPECT_FALSE(p.MemberOK()) << Joined(p.PrintLines);
  EXPECT_NEAR(QA(p.QALines, "fc"), 4.00, 0.005);
  EXPECT_TRUE(Contains(p.PrintLines, "= 40.00 x 1000/10,000 = 4.00 N/mm<2> <e>FAIL<->  (dead load only)"))
      << Joined(p.PrintLines);
}

// Seeded random posts: sections, lengths, grades, 1 to 7 loads (axial, faces 1 to 4) with
// dead and live parts (a few live parts negative) and offsets, added moments (some in terms
// of the axial load W). The test works every on/off arrangement of every live load by its
// own sums and Annex B / clause 2.11.6 working (K12, sigma_e, K7, F, the three ratios, an
// arrangement at or above the Euler load failing outright), reading only the grade stresses
// from the timber list. The printed combined ratio is the worst found to its printed
// precision, never below it, and the verdict agrees; the applied compressive stress is the
// largest of any arrangement (an upward live load absent).
TEST_F(PostTest, TheCombinedRatioIsTheWorstOfEveryLiveLoadArrangementOnRandomPosts) {
  const char* grades[] = {"C16", "C24"};
  const int widths[] = {47, 63, 75, 100, 150};
  const int depths[] = {100, 150, 200, 225};
  txtest::Lcg rnd{1215};
  int cases = 0, notEveryLive = 0;
  for (int n = 0; n < 300; ++n) {
    PostInput s;
    s.grade = grades[rnd.Int(0, 1)];
    const int b = widths[rnd.Int(0, 4)], d = depths[rnd.Int(0, 3)];
    s.b = std::to_string(b);
    s.d = std::to_string(d);
    s.length = static_cast<float>(rnd.Int(10, 30)) / 10;
    const std::vector<txtest::ArrangedLoad> loads = txtest::RandomLoads(rnd, rnd.Int(1, 7), 8, 1, 15, 10);
    for (std::size_t i = 0; i < loads.size(); ++i)
      s.loads.push_back({loads[i].key, "L" + std::to_string(i), loads[i].DeadText(), loads[i].LiveText(),
                         loads[i].OffsetText()});
    const int addKind = rnd.Int(0, 5);  // 0: W/100 about x-x, 1: 0.2 about y-y, else none
    if (addKind == 0) s.addX = "W/100";
    if (addKind == 1) s.addY = "0.2";
    MakePost(s, true);
    TTimbPost& p = Design();
    // The test's own working.
    const TSpecies& g = *TimberList->Items(TimberList->IndexOf(s.grade));
    const std::uint32_t all = (1U << loads.size()) - 1;
    {
      // Compression: the largest applied stress of any arrangement.
      double P = -1e300;
      for (std::uint32_t mask = 0; mask <= all; ++mask) P = std::max(P, txtest::TotalsOf(loads, mask, 0, 0).P);
      const double fc = P * 1000 / (b * d);
      const double fcPrinted = QA(p.QALines, "fc");
      if (!std::isnan(fcPrinted)) {
        EXPECT_NEAR(fcPrinted, fc, std::max(0.006, 0.006 * std::fabs(fc))) << "case " << n;
      }
    }
    if (!txtest::AnyEccentric(loads)) continue;
    const bool xCritical = s.length / d > s.length / b;
    const double h = xCritical ? d : b;
    const double lambda = s.length * 1000 / (h / std::sqrt(12.0));
    double K12 = 1, se = 0;
    if (lambda >= 5) {
      se = M_PI * M_PI * g.Emin / (lambda * lambda);
      const double X = se / (3 * g.Acomp);
      const double A = (1 + 0.005 * lambda) * X + 0.5;
      K12 = A - std::sqrt(A * A - 2 * X);
    }
    auto K7 = [](double x) { return x < 73 ? 1.17 : x < 300 ? std::pow(300 / x, 0.11) : 1.0; };
    const double pcAdm = g.Acomp * K12, pmx = g.pb * K7(d), pmy = g.pb * K7(b);
    const double Zx = b * d * d / 6000.0, Zy = d * b * b / 6000.0;
    double worst = -1, everyLive = 0;
    for (std::uint32_t mask = 0; mask <= all; ++mask) {
      const auto [P, Mx, My] = txtest::TotalsOf(loads, mask, d / 2.0, b / 2.0);
      const double mx = std::fabs(Mx) + (addKind == 0 ? std::fabs(P / 100) : 0.0);
      const double my = std::fabs(My) + (addKind == 1 ? 0.2 : 0.0);
      const double sca = P * 1000 / (b * d);
      const double F = se > 0 ? 1 - 1.5 * sca * K12 / se : 1;
      const double sum = F <= 0 ? std::numeric_limits<double>::infinity()
                                : sca / pcAdm + mx * 1000 / Zx / (pmx * F) + my * 1000 / Zy / (pmy * F);
      worst = std::max(worst, sum);
      if (mask == all) everyLive = sum;
    }
    ++cases;
    if (worst - everyLive > 1e-4) ++notEveryLive;
    const std::string what = "case " + std::to_string(n) + "\n" + Joined(p.PrintLines);
    if (std::isinf(worst)) {
      EXPECT_TRUE(p.MemberFails()) << what;
      continue;
    }
    const double printed = QA(p.QALines, "Ratio");
    EXPECT_GE(printed, worst - 0.0006) << what;
    EXPECT_LE(printed, worst + 0.0006) << what;
    if (std::fabs(worst - 1) > 0.002 && lambda <= 180) {
      // The combined check decides unless compression or bending alone fails, which makes
      // the sum exceed 1 as well.
      EXPECT_EQ(p.MemberOK(), worst <= 1) << what;
    }
  }
  EXPECT_GT(cases, 150);
  EXPECT_GT(notEveryLive, 30);
}

}  // namespace posttest
