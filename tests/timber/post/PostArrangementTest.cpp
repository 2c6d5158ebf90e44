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

#include "EachRow.h"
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

// The test's own Annex B / clause 2.11.6 working of a post of b x d mm, length L m,
// Le = 1.0L both ways, one member, long term, dry, from the grade's stresses alone:
// slenderness about the critical axis, sigma_e, K12, K7 and the combined sum of an axial
// load P (kN) and net moments |mx|, |my| (kNm); at or above the Euler load (F <= 0) the sum
// is infinite (the member fails outright).
struct PostWorking {
  double b, d, lambda, K12 = 1, se = 0, pcAdm, pmx, pmy, Zx, Zy;
  // K3: the load-duration factor of the arrangement (1 long term).
  PostWorking(const TSpecies& g, double bIn, double dIn, double L, double K3 = 1) : b(bIn), d(dIn) {
    const double h = L / d > L / b ? d : b;
    lambda = L * 1000 / (h / std::sqrt(12.0));
    if (lambda >= 5) {
      se = M_PI * M_PI * g.Emin / (lambda * lambda);
      const double X = se / (3 * g.Acomp * K3);
      const double A = (1 + 0.005 * lambda) * X + 0.5;
      K12 = A - std::sqrt(A * A - 2 * X);
    }
    auto K7 = [](double x) { return x < 73 ? 1.17 : x < 300 ? std::pow(300 / x, 0.11) : 1.0; };
    pcAdm = g.Acomp * K3 * K12;
    pmx = g.pb * K3 * K7(d);
    pmy = g.pb * K3 * K7(b);
    Zx = b * d * d / 6000.0;
    Zy = d * b * b / 6000.0;
  }
  // A net tension (P < 0) is no axial load here: it never relieves.
  double Sum(double P, double mx, double my) const {
    const double sca = std::max(0.0, P) * 1000 / (b * d);
    const double F = se > 0 ? 1 - 1.5 * sca * K12 / se : 1;
    return F <= 0 ? std::numeric_limits<double>::infinity()
                  : sca / pcAdm + mx * 1000 / Zx / (pmx * F) + my * 1000 / Zy / (pmy * F);
  }
};

// A random post: grade C16 or C24, one of the widths and depths given, 1.0 to 3.0 m.
PostInput RandomPost(txtest::Lcg& rnd, const std::vector<int>& widths, const std::vector<int>& depths, int& b, int& d) {
  PostInput s;
  s.grade = rnd.Int(0, 1) == 0 ? "C16" : "C24";
  b = widths[static_cast<std::size_t>(rnd.Int(0, static_cast<int>(widths.size()) - 1))];
  d = depths[static_cast<std::size_t>(rnd.Int(0, static_cast<int>(depths.size()) - 1))];
  s.b = std::to_string(b);
  s.d = std::to_string(d);
  s.length = static_cast<float>(rnd.Int(10, 30)) / 10;
  return s;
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
//
// With the walk limited to one live load (a test seam), the two face loads take the bound.
// Worked more closely: lambda = 83.138, sigma_e = 10.2810, X = 0.433797, A = 1.114123, K12 = 0.502832, sigma_c,adm = 3.97237;
// K7 = 2^0.11 = 1.079228, sigma_m,adm = 8.09421.
//   Largest axial load: every live part (all positive) present, 37 kN: sigma_c,a = 2.4667,
//   rc = 2.4667/3.97237 = 0.621; F = 1 - 1.5 x 2.4667 x 0.502832/10.2810 = 0.81904.
//   Largest |Mx|: face 1 with its live load, face 2 dead only: (20 - 5) x 0.125 = 1.875 kNm,
//   sigma_m,a = 1875/375 = 5.000; rx = 5.000/(0.81904 x 8.09421) = 0.754.
//   Bound 0.621 + 0.754 = 1.375 > 1: FAIL, at or above the worst arrangement's 1.123.
TEST_F(PostTest, TheLiveLoadOnOneFaceAloneGoverns) {
  struct Row {
    std::size_t maxWalked;
    double ratio;
    const char* compression;
    const char* combined;
  } rows[] = {
      {kMaxEnumeratedLiveLoads, 1.123, "Ratios: <>>Compression: 1.67/3.97 = 0.420",
       "Compression + bending stress ratio = 0.420 + 0.704 = 1.123 > 1.0  <e>FAIL<->  (dead load only on face 2)"},
      {1, 1.375, "Ratios: <>>Compression: 2.47/3.97 = 0.621",
       "Compression + bending stress ratio = 0.621 + 0.754 = 1.375 > 1.0  <e>FAIL<->  (safe-side bound: live loads "
       "taken apart where each adds to compression and to each moment)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.maxWalked);
    PostInput s;
    s.d = "150";
    s.length = 2.4f;
    s.loads = {{'1', "Beam A", "5", "15", "50"}, {'2', "Beam B", "5", "12", "50"}};
    MakePost(s, true).fMaxWalked = row.maxWalked;
    TTimbPost& p = Design();
    EXPECT_FALSE(p.MemberOK()) << Joined(p.PrintLines);
    EXPECT_NEAR(QA(p.QALines, "Load"), 37.0, 0.05);  // the load table: every live load present
    // The QA moment is the governing arrangement's, as the sheet's (face 2 dead only).
    EXPECT_NEAR(QA(p.QALines, "BM"), 1.88, 0.001);
    EXPECT_NEAR(QA(p.QALines, "fc"), 2.47, 0.005);
    EXPECT_NEAR(QA(p.QALines, "fbc"), 5.00, 0.005);  // the largest moment in both
    EXPECT_NEAR(QA(p.QALines, "Ratio"), row.ratio, 0.0005);
    EXPECT_TRUE(Contains(p.PrintLines, "Moment = 1.88 kNm")) << Joined(p.PrintLines);
    EXPECT_TRUE(Contains(p.PrintLines, row.compression)) << Joined(p.PrintLines);
    EXPECT_TRUE(Contains(p.DispLines, row.combined)) << Joined(p.DispLines);
    EXPECT_TRUE(p.MemberFails());
  }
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
  txtest::Lcg rnd{1215};
  int cases = 0, notEveryLive = 0, inTension = 0, longTermGoverns = 0;
  for (int n = 0; n < 300; ++n) {
    int b = 0, d = 0;
    PostInput s = RandomPost(rnd, {47, 63, 75, 100, 150}, {100, 150, 200, 225}, b, d);
    std::vector<txtest::ArrangedLoad> loads = txtest::RandomLoads(rnd, rnd.Int(1, 7), 8, 1, 15, 10);
    // Now and then an uplift on the axis, so that some arrangements put the post in tension.
    if (rnd.Next() < 0.25) loads.push_back({'A', -static_cast<double>(rnd.Int(5, 40)), -static_cast<double>(rnd.Int(0, 8)), 0});
    for (std::size_t i = 0; i < loads.size(); ++i)
      s.loads.push_back({loads[i].key, "L" + std::to_string(i), loads[i].DeadText(), loads[i].LiveText(),
                         loads[i].OffsetText()});
    const int addKind = rnd.Int(0, 5);  // 0: W/100 about x-x, 1: 0.2 about y-y, else none
    if (addKind == 0) s.addX = "W/100";
    if (addKind == 1) s.addY = "0.2";
    // Long or medium term: the arrangements with a live load present take its factor, the one
    // with none present the long-term factor 1.
    s.k3 = rnd.Int(0, 1);
    const double k3 = 1 + 0.25 * s.k3;
    MakePost(s, true);
    TTimbPost& p = Design();
    // The test's own working.
    const TSpecies& g = *TimberList->Items(TimberList->IndexOf(s.grade));
    const std::uint32_t all = (1U << loads.size()) - 1;
    const PostWorking longTerm(g, b, d, s.length), chosen(g, b, d, s.length, k3);
    auto liveIn = [&](std::uint32_t mask) {
      for (std::size_t i = 0; i < loads.size(); ++i)
        if (((mask >> i) & 1U) != 0 && loads[i].live != 0) return true;
      return false;
    };
    {
      // Compression: the worst ratio of any arrangement, each at its own duration (the printed
      // stresses have three figures each: a part in 100 or so of the ratio).
      double worstC = -1;
      for (std::uint32_t mask = 0; mask <= all; ++mask) {
        const PostWorking& k = liveIn(mask) ? chosen : longTerm;
        worstC = std::max(worstC, std::max(0.0, txtest::TotalsOf(loads, mask, 0, 0).P) * 1000 / (b * d) / k.pcAdm);
      }
      const double fcPrinted = QA(p.QALines, "fc"), pcPrinted = QA(p.QALines, "pc");
      if (!std::isnan(fcPrinted) && worstC > 0.01) {
        EXPECT_NEAR(fcPrinted / pcPrinted, worstC, 1.1e-2 * worstC + 1e-3) << "case " << n << "\n" << Joined(p.PrintLines);
      }
    }
    // Tension with bending, for every arrangement in net tension (C16 and C24: 3.2 and 4.5
    // N/mm2 parallel to the grain; K14 of the greater dimension).
    double tension = -1;
    {
      const double gt = s.grade == "C16" ? 3.2 : 4.5;
      const double h = std::max(b, d), K14 = h <= 72 ? 1.17 : std::pow(300 / h, 0.11);
      for (std::uint32_t mask = 0; mask <= all; ++mask) {
        const auto [P, Mx, My] = txtest::TotalsOf(loads, mask, d / 2.0, b / 2.0);
        if (!(P < 0)) continue;
        const PostWorking& k = liveIn(mask) ? chosen : longTerm;
        const double kk = liveIn(mask) ? k3 : 1.0;
        const double mx = std::fabs(Mx) + (addKind == 0 ? std::fabs(P / 100) : 0.0);
        const double my = std::fabs(My) + (addKind == 1 ? 0.2 : 0.0);
        tension = std::max(tension, -P * 1000 / (b * d) / (gt * kk * K14) + mx * 1000 / k.Zx / k.pmx + my * 1000 / k.Zy / k.pmy);
      }
      const double printed = QA(p.QALines, "TensionRatio");
      if (tension >= 0) {
        ++inTension;
        EXPECT_NEAR(printed, tension, 0.0006 + 2e-6 * tension) << "case " << n << "\n" << Joined(p.PrintLines);
        if (tension > 1.0005) {
          EXPECT_TRUE(p.MemberFails()) << "case " << n;
        }
      } else {
        EXPECT_TRUE(std::isnan(printed)) << "case " << n;
      }
    }
    if (!txtest::AnyEccentric(loads)) continue;
    const double lambda = longTerm.lambda;
    double worst = -1, everyLive = 0, bendX = 0;
    bool worstLongTerm = false;
    for (std::uint32_t mask = 0; mask <= all; ++mask) {
      const auto [P, Mx, My] = txtest::TotalsOf(loads, mask, d / 2.0, b / 2.0);
      const double mx = std::fabs(Mx) + (addKind == 0 ? std::fabs(P / 100) : 0.0);
      const double my = std::fabs(My) + (addKind == 1 ? 0.2 : 0.0);
      const PostWorking& k = liveIn(mask) ? chosen : longTerm;
      const double sum = k.Sum(P, mx, my);
      if (sum > worst) worstLongTerm = !liveIn(mask);
      worst = std::max(worst, sum);
      if (mask == all) everyLive = sum;
      bendX = std::max(bendX, mx * 1000 / k.Zx / k.pmx);
    }
    ++cases;
    if (worst - everyLive > 1e-4) ++notEveryLive;
    if (s.k3 != 0 && worstLongTerm) ++longTermGoverns;
    // The x-x bending block takes its own worst arrangement (a moment in W follows the
    // combined check's): its printed stress over its permissible one, three figures each.
    if (addKind != 0 && bendX > 0.01) {
      EXPECT_NEAR(QA(p.QALines, "fbc") / QA(p.QALines, "pbc"), bendX, 1.1e-2 * bendX + 1e-3)
          << "case " << n << "\n" << Joined(p.PrintLines);
    }
    const std::string what = "case " + std::to_string(n) + "\n" + Joined(p.PrintLines);
    if (std::isinf(worst)) {
      EXPECT_TRUE(p.MemberFails()) << what;
      continue;
    }
    // Where the sheet stops (the compression ratio alone above 1: "no further check made"), the
    // member fails and no combined sum is a checking value.
    if (Joined(p.PrintLines).find("no further check made") != std::string::npos) {
      EXPECT_TRUE(std::isnan(QA(p.QALines, "Ratio"))) << what;
      EXPECT_TRUE(p.MemberFails()) << what;
      continue;
    }
    const double printed = QA(p.QALines, "Ratio");
    // Three decimals printed; the program's float working differs from the test's double by
    // a few parts in a million of the sum where F is near 0 and the sum large.
    EXPECT_GE(printed, worst - 0.0006 - 2e-6 * worst) << what;
    EXPECT_LE(printed, worst + 0.0006 + 2e-6 * worst) << what;
    const double governs = std::max(worst, tension);
    if (std::fabs(governs - 1) > 0.002 && lambda <= 180) {
      // The combined check decides unless compression or bending alone fails, which makes
      // the sum exceed 1 as well; the tension rule besides.
      EXPECT_EQ(p.MemberOK(), governs <= 1) << what;
    }
  }
  EXPECT_GT(cases, 150);
  EXPECT_GT(notEveryLive, 30);
  EXPECT_GT(inTension, 20);
  EXPECT_GT(longTermGoverns, 5);
}

// Past the number of live loads whose arrangements are walked, the combined check takes a
// bound: seeded random posts with more face loads than that, each worked by the test over
// every on/off arrangement of every live part (a walk of its own, one part changed a step,
// on running sums of P, Mx and My). Rows: 22 to 23 face loads at the program's own limit,
// and 5 to 9 loads with the limit lowered to 3 (so the bound is reached cheaply, many
// times). The printed sum is never below the worst arrangement (the safe side), it is the
// test's own bound (the sum at the largest P, the largest |Mx| and the largest |My| of any
// arrangement, each found by the walk), the bending stresses are the largest of any
// arrangement, a sum above the worst arrangement's says it is a bound, and a post that
// passes passes under every arrangement.
struct BoundRow {
  int minFace, maxFace;
  std::size_t maxWalked;
  int posts;
};

class PostBoundTest : public PostTest, public ::testing::WithParamInterface<BoundRow> {};

TEST_P(PostBoundTest, TheCombinedRatioIsASafeBoundOfEveryArrangement) {
  const BoundRow row = GetParam();
  txtest::Lcg rnd{20261215U + static_cast<unsigned>(row.maxWalked)};
  int bounded = 0, passing = 0;
  for (int n = 0; n < row.posts; ++n) {
    int b = 0, d = 0;
    PostInput s = RandomPost(rnd, {75, 100, 150}, {100, 150, 200, 225}, b, d);
    // Face loads (dead 0..2, live 1..4 kN, a few upward or none) and up to one axial load.
    std::vector<txtest::ArrangedLoad> loads = txtest::RandomLoads(rnd, rnd.Int(row.minFace, row.maxFace), 2, 1, 4, 10);
    for (txtest::ArrangedLoad& l : loads)
      if (l.key == 'A') l.key = "1234"[rnd.Int(0, 3)];
    const std::vector<txtest::ArrangedLoad> axial = txtest::RandomLoads(rnd, rnd.Int(0, 1), 10, 1, 20, 0);
    for (txtest::ArrangedLoad l : axial) {
      l.key = 'A';
      loads.push_back(l);
    }
    for (std::size_t i = 0; i < loads.size(); ++i)
      s.loads.push_back({loads[i].key, "L" + std::to_string(i), loads[i].DeadText(), loads[i].LiveText(),
                         loads[i].OffsetText()});
    if (rnd.Int(0, 3) == 0) s.addY = "0.3";
    TTimbPost& p = MakePost(s, true);
    p.fMaxWalked = row.maxWalked;
    Design();
    const PostWorking k(*TimberList->Items(TimberList->IndexOf(s.grade)), b, d, s.length);
    const double addY = s.addY.empty() ? 0.0 : 0.3;
    // The walk: from every live part absent, step t turns over part (lowest set bit of t).
    const std::size_t count = loads.size();
    txtest::ArrangementTotals t = txtest::TotalsOf(loads, 0, d / 2.0, b / 2.0);
    const txtest::ArrangementTotals none = t;
    std::vector<txtest::ArrangementTotals> step(count);
    for (std::size_t i = 0; i < count; ++i) {
      const txtest::ArrangementTotals one = txtest::TotalsOf(loads, 1U << i, d / 2.0, b / 2.0);
      step[i] = {one.P - none.P, one.Mx - none.Mx, one.My - none.My};
    }
    std::vector<char> on(count, 0);
    double worst = -1, Pmax = -1e300, MxMax = 0, MyMax = 0;
    for (std::uint64_t mask = 0; mask < (std::uint64_t{1} << count); ++mask) {
      if (mask != 0) {
        std::size_t i = 0;
        while (((mask >> i) & 1U) == 0) ++i;
        const double sign = on[i] != 0 ? -1.0 : 1.0;
        on[i] = on[i] != 0 ? 0 : 1;
        t.P += sign * step[i].P;
        t.Mx += sign * step[i].Mx;
        t.My += sign * step[i].My;
      }
      worst = std::max(worst, k.Sum(t.P, std::fabs(t.Mx), std::fabs(t.My) + addY));
      Pmax = std::max(Pmax, t.P);
      MxMax = std::max(MxMax, std::fabs(t.Mx));
      MyMax = std::max(MyMax, std::fabs(t.My));
    }
    const double bound = k.Sum(Pmax, MxMax, MyMax + addY);
    // The program walks every arrangement of the face loads with a live part (the axial
    // ones are present where positive) up to its limit, and bounds past it.
    std::size_t switched = 0;
    for (const txtest::ArrangedLoad& l : loads) switched += l.key != 'A' && l.live != 0 ? 1 : 0;
    const bool bounds = switched > row.maxWalked;
    const std::string what = "post " + std::to_string(n) + (bounds ? " bounded" : " walked") + "\n" + Joined(p.PrintLines);
    if (std::isinf(bounds ? bound : worst)) {
      EXPECT_TRUE(p.MemberFails()) << what;
      continue;
    }
    // Where the sheet stops (the compression ratio alone above 1: "no further check made"), the
    // member fails and no combined sum is a checking value.
    if (Joined(p.PrintLines).find("no further check made") != std::string::npos) {
      EXPECT_TRUE(std::isnan(QA(p.QALines, "Ratio"))) << what;
      EXPECT_TRUE(p.MemberFails()) << what;
      if (bounds) ++bounded;
      continue;
    }
    const double printed = QA(p.QALines, "Ratio");
    ASSERT_FALSE(std::isnan(printed)) << what;
    EXPECT_GE(printed, worst - 0.0006 - 2e-6 * worst) << what;
    if (bounds) {
      ++bounded;
      EXPECT_NEAR(printed, bound, 0.0006 + 2e-6 * bound) << what;
      // The bending stresses are each the largest of any arrangement (3 figures printed).
      const double fbc = MxMax * 1000 / k.Zx, fbcy = (MyMax + addY) * 1000 / k.Zy;
      if (MxMax > 0) {
        EXPECT_NEAR(QA(p.QALines, "fbc"), fbc, 0.005 * fbc) << what;
      }
      if (MyMax + addY > 0) {
        EXPECT_NEAR(QA(p.QALines, "fbcy"), fbcy, 0.005 * fbcy) << what;
      }
      // A combined line whose sum no arrangement reaches says it is a bound.
      if (Contains(p.PrintLines, "Compression + bending stress ratio") && printed > worst + 0.001) {
        EXPECT_TRUE(Contains(p.PrintLines, "(safe-side bound: live loads taken apart")) << what;
      }
    } else {
      EXPECT_LE(printed, worst + 0.0006 + 2e-6 * worst) << what;
    }
    if (p.MemberOK()) {
      ++passing;
      EXPECT_LE(worst, 1 + 1e-6) << what;
    }
    if (worst > 1.0005) {
      EXPECT_TRUE(p.MemberFails()) << what;
    }
  }
  EXPECT_GT(bounded, row.posts / 2);
  EXPECT_GT(passing, 0);
}

INSTANTIATE_TEST_SUITE_P(LiveLoads, PostBoundTest,
                         ::testing::Values(BoundRow{22, 23, kMaxEnumeratedLiveLoads, 16}, BoundRow{5, 9, 3, 200}),
                         [](const ::testing::TestParamInfo<BoundRow>& info) {
                           return "FaceLoads" + std::to_string(info.param.minFace) + "To" +
                                  std::to_string(info.param.maxFace) + "Walking" +
                                  std::to_string(info.param.maxWalked);
                         });

// An added moment written in W with more live loads than are walked: the axial load of
// each arrangement changes the moment in a way no bound can follow, so the post is not
// checked and says why (21 live loads on faces 1 and 2, 1 + 2 kN each).
TEST_F(PostTest, AnAddedMomentInWPastTheWalkedLimitIsRefusedWithAMessage) {
  PostInput s;
  s.length = 2.4f;
  s.addX = "W/100";
  for (int i = 0; i < 21; ++i) s.loads.push_back({i % 2 == 0 ? '1' : '2', "B" + std::to_string(i), "1", "2", "20"});
  TTimbPost& p = MakePost(s, true);
  EXPECT_FALSE(p.Calc(true));
  EXPECT_TRUE(Contains(p.PrintLines, "cannot be bounded: enter the added moment in kNm")) << Joined(p.PrintLines);
  EXPECT_EQ(p.GetCaption().rfind("!!! ", 0), 0u) << p.GetCaption();
}

// Past the live loads that are walked the post takes bounds on the safe side: for the
// combined check the largest axial load with the largest moments, and for a post in tension
// the largest tension with the largest moments at the long-term factor. Every line whose
// figure comes from a bound says so, not only the line with the note; with every arrangement
// walked no line does. (The test seam lowers the walk so that three loads reach it.)
// C24 100 x 100, 2.4 m: face 1 dead 5 + live 15 kN and face 2 dead 5 + live 12 kN at 50 mm;
// axial dead -10 + live -20 kN, so an arrangement is in net tension.
TEST_F(PostTest, EveryLineOfABoundSaysSo) {
  const std::vector<std::string> kBoundLines = {
      "Ratios: <>>Compression", "interaction adjustment factor", "Bending x-x:", "Compression + bending stress ratio",
      "Net axial tension", "Permissible tensile stress", "Applied tensile stress", "Tension + bending stress ratio"};
  struct Case {
    std::size_t walked;
    bool bound;
  };
  const Case cases[] = {{1, true}, {kMaxEnumeratedLiveLoads, false}};
  txtest::EachRow(cases, [&](const Case& k) {
    SCOPED_TRACE(k.walked);
    PostInput s;
    s.length = 2.4f;
    s.loads = {{'1', "Beam A", "5", "15", "50"}, {'2', "Beam B", "5", "12", "50"}, {'A', "Uplift", "0-10", "0-20", ""}};
    MakePost(s, true).fMaxWalked = k.walked;
    TTimbPost& p = Design();
    int seen = 0;
    for (const TLines* lines : {&p.PrintLines, &p.DispLines})
      for (const std::string& l : *lines) {
        if (!std::any_of(kBoundLines.begin(), kBoundLines.end(),
                         [&](const std::string& part) { return l.find(part) != std::string::npos; }))
          continue;
        ++seen;
        EXPECT_EQ(l.find("safe-side bound") != std::string::npos, k.bound) << l;
      }
    EXPECT_GE(seen, 9) << Joined(p.PrintLines) << Joined(p.DispLines);
  });
}

}  // namespace posttest
