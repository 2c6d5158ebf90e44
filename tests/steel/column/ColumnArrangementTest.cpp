// The column check under every live-load arrangement: each load carries its dead part, its
// live part present or absent. A live load on one face only (the opposite face relieved of
// its live load) can give a larger net moment and sum of stress ratios than every live load
// present; the check takes the worst.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ColumnFixture.h"
#include "EachRow.h"
#include "LiveLoadArrangements.h"
#include "steel/AllowableStresses.h"
#include "steel/StlSection.h"

namespace coltest {
namespace {

// The printed sum of stress ratios of the short sheet ("Sum of stress ratios = 0.931 ...").
double PrintedSum(const TLines& lines) {
  const std::string key = "Sum of stress ratios = ";
  for (const std::string& l : lines)
    if (l.rfind(key, 0) == 0) {
      // Read in the "." form whatever the desktop's locale.
      double v = std::nan("");
      std::from_chars(l.data() + key.size(), l.data() + l.size(), v);
      return v;
    }
  return std::nan("");
}

// The number after the last " = " of the first line that starts with key, NaN when no line
// does: the factored load of the base plate line ("Factored load on base = 1.4 x .. + 1.6 x
// .. = F kN") and the sum of the tension and bending rule ("... = 51.4/165 + 0.807 = 1.118
// <e>FAIL<->").
double NumberAfterLastEquals(const TLines& lines, const std::string& key) {
  for (const std::string& l : lines)
    if (l.rfind(key, 0) == 0) {
      const std::size_t eq = l.rfind(" = ");
      double v = std::nan("");
      std::from_chars(l.data() + eq + 3, l.data() + l.size(), v);
      return v;
    }
  return std::nan("");
}
double PrintedBaseLoad(const TLines& lines) { return NumberAfterLastEquals(lines, "Factored load on base = "); }
double PrintedTensionSum(const TLines& lines) {
  return NumberAfterLastEquals(lines, "f<\\>t</>/p<\\>t</> + f<\\>bt</>/p<\\>bt</> = ");
}

}  // namespace

// 152x152x23 UC S275, 3.0 m, Le = 1.0L (A = 29.2 cm2, ry = 3.70 cm, Zx = 164 cm3,
// D = 152.4 mm, T = 6.8 mm):
//   face 1 "Beam A": dead 30 + live 100 kN at 150 mm; face 2 "Beam B": dead 30 + live 80 kN
//   at 150 mm. Lever arm 76.2 + 150 = 226.2 mm either side.
//   lambda_y = 300/3.70 = 81.08: pc = 108 - 0.08 x 1 = 107.92 (Table 17a, 81 -> 108,
//     82 -> 107); Pc = 29.2 x 107.92/10 = 315.1 kN.
//   pbc,x (no user moment: Table 4a) at L/ry 81.08, D/T = 152.4/6.8 = 22.41:
//     L/ry 80: D/T 20 166, 25 162; L/ry 85: 162, 158.
//     at 81.08: 166 - 4 x 0.216 = 165.14 and 162 - 0.86 = 161.14; D/T 22.41: 165.14 - 4 x
//     0.482 = 163.21 N/mm2.
//   Every live load present: F = 240 kN, Mx = (130 - 110) x 0.2262 = 4.524 kNm:
//     240/315.1 = 0.762; 4524/164 = 27.59 N/mm2, 27.59/163.21 = 0.169; sum 0.931 OK.
//   Beam B dead load only: F = 130 + 30 = 160 kN, Mx = (130 - 30) x 0.2262 = 22.62 kNm:
//     160/315.1 = 0.508; 22620/164 = 137.9 N/mm2, 137.9/163.21 = 0.845; sum 1.353 FAIL.
//   Beam A dead load only: F = 140, Mx = -18.10: 0.444 + 0.676 = 1.120. Dead only: 0.190.
//   So the column fails, the worst with the live load of face 1 alone.
TEST_F(ColumnTest, TheLiveLoadOnOneFaceAloneGoverns) {
  auto c = Column("152x152x23 UC", 3.0f, true);
  TStnLoad* a = AddLoad(*c, '1', "30", "100", "150");
  a->fData.LdName = "Beam A";
  TStnLoad* b = AddLoad(*c, '2', "30", "80", "150");
  b->fData.LdName = "Beam B";
  EXPECT_FALSE(c->Calc(true));
  EXPECT_NEAR(c->MomentX, 4.524, 0.001);  // the load table: every live load present
  EXPECT_DOUBLE_EQ(c->TotLoad, 240.0);
  EXPECT_NEAR(c->GovLoad, 160.0, 1e-9);
  EXPECT_NEAR(c->GovNetMomentX, 22.62, 0.001);
  EXPECT_NEAR(c->StressRatio[1], 0.508, 0.0005);
  EXPECT_NEAR(c->StressRatio[2], 0.845, 0.0005);
  EXPECT_NEAR(c->SumStress, 1.353, 0.0005);
  EXPECT_EQ(c->GovNote, "(dead load only on face 2)");
  EXPECT_TRUE(HasLine(c->DispLines, "Sum of stress ratios = 1.353 (dead load only on face 2)<->  <e>FAIL<->"))
      << Joined(c->DispLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "Summary:<!> = 160.0/315 =")) << Joined(c->PrintLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "<!> = 22.6 x 1000/164.0 =")) << Joined(c->PrintLines);
  EXPECT_TRUE(HasPart(c->PrintLines, "<e>FAIL<->  (dead load only on face 2)<h> ")) << Joined(c->PrintLines);
  // the three ratios and their sum are kept on one page: a block kept together from the
  // first ratio's line reaches the sum's
  const auto& lines = c->PrintLines;
  const auto summary = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.find("Summary:<!>") != std::string::npos; });
  ASSERT_NE(summary, lines.end());
  ASSERT_GE(summary->size(), 2u);
  EXPECT_EQ((*summary)[0], '\x1F');
  const std::size_t kept = static_cast<unsigned char>((*summary)[1]);
  ASSERT_LE(static_cast<std::size_t>(summary - lines.begin()) + kept, lines.size());
  EXPECT_NE(summary[static_cast<std::ptrdiff_t>(kept) - 1].find("Sum of stress ratios"), std::string::npos)
      << Joined(c->PrintLines);
  EXPECT_TRUE(c->MemberFails());
  // The base plate keeps the largest axial load: 1.4 x 60 + 1.6 x 180 = 372 kN.
  EXPECT_TRUE(HasPart(c->PrintLines, "Factored load on base = 1.4 x 60.0 + 1.6 x 180.0 = 372.0 kN"))
      << Joined(c->PrintLines);
}

// Where every live load present governs, nothing changes: no note, the totals of the table.
// The loads of EccentricLoadsAboutBothAxes (100 kN on face 1, 200 axial, 40 on face 3, all
// pushing one way) split into dead and live parts: 0.866 as worked there.
TEST_F(ColumnTest, EveryLiveLoadPresentGovernsWithoutANote) {
  auto c = Column("203x203x46 UC", 3.5f);
  AddLoad(*c, '1', "60", "40", "100");
  AddLoad(*c, 'A', "120", "80");
  AddLoad(*c, '3', "25", "15", "100");
  EXPECT_TRUE(c->Calc(true));
  EXPECT_EQ(c->GovNote, "");
  EXPECT_DOUBLE_EQ(c->GovLoad, c->TotLoad);
  EXPECT_FLOAT_EQ(c->GovNetMomentX, c->NetMomentX);
  EXPECT_TRUE(HasLine(c->DispLines, "Sum of stress ratios = 0.866<->  OK")) << Joined(c->DispLines);
}

// An upward live load is left out wherever it relieves: 152x152x23 UC S275, 3.0 m (as above:
// Pc = 315.1 kN, pbc,x = 163.21 N/mm2, Zx = 164 cm3), axial "Roof" dead 150 + live -60 kN (an
// uplift), face 1 dead 20 + live 10 kN at 100 mm (lever arm 76.2 + 100 = 176.2 mm):
//   check: the uplift absent, the face's live load present: F = 150 + 30 = 180 kN,
//     Mx = 30 x 0.1762 = 5.286 kNm: 180/315.1 = 0.571; 5286/164 = 32.23 N/mm2, /163.21 = 0.197;
//     sum 0.769 (every live load present: 120/315.1 + 0.197 = 0.578).
//   base plate: 1.4 x 170 + 1.6 x 10 = 254 kN (every live load present would give 1.4 x 170 +
//     1.6 x -50 = 158 kN). Area 254 000/(0.6 x 20) = 21 167 mm2. D 152.4, B 152.2, t 5.8,
//     T 6.8: b = 2 x 152.4 + 4 x 152.2 - 2 x 5.8 = 902.0; c = 2 x 152.2 x 6.8 + 152.4 x 5.8
//     - 2 x 6.8 x 5.8 - 21 167 = -18 292; r = sqrt(902.0^2 + 16 x 18 292) = 1051.8;
//     K = (1051.8 - 902.0)/8 = 18.72 mm; minimum plate 152.4 + 37.45 = 189.85 -> 190 by
//     152.2 + 37.45 = 189.65 -> 190; thickness 18.72 x sqrt(1.8 x 20/275) = 6.77 mm (py 275)
//     -> 7 mm.
TEST_F(ColumnTest, AnUpliftIsLeftOutOfTheCheckAndTheBasePlate) {
  auto c = Column("152x152x23 UC", 3.0f, true);
  TStnLoad* roof = AddLoad(*c, 'A', "150", "0-60");
  roof->fData.LdName = "Roof";
  AddLoad(*c, '1', "20", "10", "100");
  EXPECT_TRUE(c->Calc(true));
  EXPECT_NEAR(c->GovLoad, 180.0, 1e-6);
  EXPECT_NEAR(c->GovNetMomentX, 5.286, 0.001);
  EXPECT_NEAR(c->SumStress, 0.769, 0.0005);
  EXPECT_EQ(c->GovNote, "(dead load only on axial load \"Roof\")");
  EXPECT_TRUE(HasPart(c->PrintLines,
                      "Factored load on base = 1.4 x 170.0 + 1.6 x 10.0 = 254.0 kN  (dead load only on axial load "
                      "\"Roof\")"))
      << Joined(c->PrintLines);
  EXPECT_EQ(c->Data->MinBaseD, 190);
  EXPECT_EQ(c->Data->MinBaseB, 190);
  EXPECT_NEAR(c->Data->MinBaseT, 7.0, 1e-9);
  // The moments the sheet shows are the arrangement's.
  EXPECT_TRUE(HasPart(c->DispLines, "Moments:  M<\\>x</> = 5.29 kNm")) << Joined(c->DispLines);
}

// A column loaded on its axis alone takes the uplift out as well: 152x152x23 UC, 3.0 m,
// dead 320 kN and live -20 kN: the dead load alone, 320 kN > Pc = 315.1 kN, fails (with the
// uplift present, 300 kN would pass).
TEST_F(ColumnTest, AnAxialColumnIsCheckedWithoutItsUplift) {
  auto c = Column("152x152x23 UC", 3.0f);
  AddLoad(*c, 'A', "320", "0-20");
  EXPECT_FALSE(c->Calc(true));
  EXPECT_TRUE(HasPart(c->DispLines, "Axial load = 320.0 kN  (dead load only)")) << Joined(c->DispLines);
  EXPECT_TRUE(HasPart(c->DispLines, "<e>FAIL<->")) << Joined(c->DispLines);
}

// A user moment the column cannot read is refused with a message and kept as typed: "0.02W"
// (W, the axial load, is a post's symbol; the letter would be dropped and 0.02 kNm taken) and
// "3*" (read as 0 before, without a word).
TEST_F(ColumnTest, AUserMomentThatCannotBeReadIsRefusedAndKept) {
  for (const std::string typed : {"0.02W", "3*"}) {
    auto c = Column("203x203x46 UC", 3.0f);
    AddLoad(*c, 'A', "100", "50");
    c->Data->UserAddMxxXP = typed;
    messages.shown.clear();
    EXPECT_FALSE(c->Calc(true)) << typed;
    EXPECT_EQ(c->Data->UserAddMxxXP, typed);
    EXPECT_TRUE(HasPart(c->DispLines, "The user moment about the x-x axis \"" + typed + "\" cannot be read"))
        << Joined(c->DispLines);
    ASSERT_FALSE(messages.shown.empty()) << typed;
    EXPECT_NE(messages.shown.back().find("cannot be read"), std::string::npos) << messages.shown.back();
  }
}

// Seeded random columns: I sections, 1 to 7 loads at random places (axial, faces 1 to 4),
// dead and live parts (a few live parts negative, axial ones too), offsets, user moments (Table 3 or 4 about
// the major axis then depends on the arrangement) and moments shared with a length above.
// The test works out every on/off arrangement of every live load by its own sums (lever arms
// from the section's dimensions, the moments' sum, the share, the choice of table, the three
// ratios), reading only pc and pbc from the tables. The printed sum is the worst found to
// its printed precision, never below it, and the verdict agrees; a column loaded on its axis
// alone passes exactly when the largest axial load of any arrangement is within Pc; the base
// plate is sized for the largest factored load of any arrangement.
TEST_F(ColumnTest, TheSumIsTheWorstOfEveryLiveLoadArrangementOnRandomColumns) {
  const char* sections[] = {"152x152x23 UC", "203x203x46 UC", "254x254x73 UC", "203x133x25 UB", "305x165x40 UB",
                            "356x171x51 UB"};
  txtest::Lcg rnd{20261215};
  int cases = 0, notEveryLive = 0, axialOnly = 0, inTension = 0;
  for (int n = 0; n < 300; ++n) {
    const std::string name = sections[rnd.Int(0, 5)];
    const float length = static_cast<float>(rnd.Int(25, 50)) / 10;
    auto c = Column(name, length, true);
    const TStlSection& s = *c->Data->Sect;
    std::vector<txtest::ArrangedLoad> loads = txtest::RandomLoads(rnd, rnd.Int(1, 7), 60, 0, 150, 20);
    // Now and then an uplift on the axis (a dead load upward, with an upward live part at
    // times), so that some arrangements put the column in net tension.
    if (rnd.Next() < 0.3)
      loads.push_back({'A', -static_cast<double>(rnd.Int(50, 400)), -static_cast<double>(rnd.Int(0, 1) * rnd.Int(0, 150)),
                       0});
    // The check sorts the loads by key; the test's sums do not depend on the order.
    for (const auto& l : loads) AddLoad(*c, l.key, l.DeadText(), l.LiveText(), l.OffsetText());
    const double ax = rnd.Next() < 0.3 ? rnd.Int(1, 30) : 0.0;
    const double ay = rnd.Next() < 0.2 ? rnd.Int(1, 5) : 0.0;
    if (ax != 0) c->Data->UserAddMxxXP = std::to_string(static_cast<int>(ax));
    if (ay != 0) c->Data->UserAddMyyXP = std::to_string(static_cast<int>(ay));
    const bool above = rnd.Next() < 0.25;
    if (above) {
      c->Data->ExtendsAbove = true;
      c->Data->LengthAbove = static_cast<float>(rnd.Int(10, 40)) / 10;
    }
    const bool passes = c->Calc(true);
    if (c->SR > 180) continue;
    // The test's own working. The base plate: the largest factored load of any arrangement.
    const std::uint32_t all = (1U << loads.size()) - 1;
    double plate = -1e300;
    for (std::uint32_t mask = 0; mask <= all; ++mask) {
      double dead = 0, live = 0;
      for (std::size_t i = 0; i < loads.size(); ++i) {
        dead += loads[i].dead;
        if (((mask >> i) & 1U) != 0) live += loads[i].live;
      }
      plate = std::max(plate, 1.4 * dead + 1.6 * live);
    }
    if (plate > 0) {
      const double printed = PrintedBaseLoad(c->PrintLines);
      EXPECT_NEAR(printed, plate, plate > 500 ? 0.5 : 0.05) << name << " case " << n << "\n" << Joined(c->PrintLines);
    } else {
      // Lifted under every arrangement: no plate is sized for a negative load.
      EXPECT_TRUE(HasPart(c->PrintLines, "Net uplift on the base")) << name << " case " << n << "\n"
                                                                     << Joined(c->PrintLines);
    }
    const double ry0 = 100.0 * length / s.Ryy, rx0 = 100.0 * length / s.Rxx;
    const double Pc0 = s.CSA * GetPc(S275, static_cast<float>(std::max(rx0, ry0))) / 10.0;
    if (!txtest::AnyEccentric(loads) && ax == 0 && ay == 0) {
      // Loaded on its axis: the largest axial load of any arrangement against Pc.
      // In net tension, the tension rule with no moment: the largest tension against pt.
      double P = -1e300, Pmin = 1e300;
      for (std::uint32_t mask = 0; mask <= all; ++mask) {
        P = std::max(P, txtest::TotalsOf(loads, mask, 0, 0).P);
        Pmin = std::min(Pmin, txtest::TotalsOf(loads, mask, 0, 0).P);
      }
      const double ft = Pmin < 0 ? -Pmin * 10 / (s.CSA * 165) : 0.0;
      if (std::fabs(P - Pc0) > 0.01 * Pc0 && std::fabs(ft - 1) > 0.01) {
        EXPECT_EQ(passes, P <= Pc0 && ft <= 1) << name << " case " << n;
      }
      ++axialOnly;
      continue;
    }
    double share = 1;
    if (above && txtest::AnyEccentric(loads)) {
      share = c->Data->LengthAbove / (c->Data->LengthAbove + length);
      if (share >= 0.4 && share <= 0.6) share = 0.5;
    }
    const double ry = 100.0 * length / s.Ryy;
    const double rx = 100.0 * length / s.Rxx;
    const double Pc = s.CSA * GetPc(S275, static_cast<float>(std::max(rx, ry))) / 10.0;
    double p3 = s.GetPbc(ry, S275, Table3), p4 = s.GetPbc(ry, S275, Table4), py = s.GetPbc(0, S275, Table3);
    if (s.FlangeT > 40) {
      p3 = std::min(p3, 165.0);
      p4 = std::min(p4, 165.0);
      py = std::min(py, 165.0);
    }
    // Each arrangement decides its own table about the major axis (Table 3 when the user moment
    // is at least half the net moment), and a net tension never relieves the sum: it is
    // checked by the rule for axial tension with bending (clause 14; S275 up to 40 mm:
    // pt = 165, pbt = 180 N/mm2), worked here for every arrangement in tension.
    double worst = -1, everyLive = 0, tension = -1;
    for (std::uint32_t mask = 0; mask <= all; ++mask) {
      const auto [P, Mx, My] = txtest::TotalsOf(loads, mask, s.Depth / 2, s.WebT / 2);
      const double netX = (std::fabs(Mx) + ax) * share, netY = (std::fabs(My) + ay) * share;
      const double pbcx = ax >= 0.5 * netX ? p3 : p4;
      const double sum = std::max(0.0, P) / Pc + netX * 1000 / (s.Zxx * pbcx) + netY * 1000 / (s.Zy() * py);
      worst = std::max(worst, sum);
      if (mask == all) everyLive = sum;
      if (P < 0)
        tension = std::max(tension, -P * 10 / (s.CSA * 165) + netX * 1000 / (s.Zxx * 180) + netY * 1000 / (s.Zy() * 180));
    }
    if (tension >= 0) ++inTension;
    const bool worstIsEveryLive = everyLive >= worst - 1e-9;
    ++cases;
    if (!worstIsEveryLive) ++notEveryLive;
    const double printed = PrintedSum(c->DispLines);
    const std::string what = name + " case " + std::to_string(n) + "\n" + Joined(c->DispLines);
    EXPECT_GE(printed, worst - 0.0006) << what;
    EXPECT_LE(printed, worst + 0.0006) << what;
    // The tension rule's printed sum is the worst of the arrangements in tension.
    const double printedTension = PrintedTensionSum(c->DispLines);
    if (tension >= 0) {
      EXPECT_GE(printedTension, tension - 0.0006) << what;
      EXPECT_LE(printedTension, tension + 0.0006) << what;
    } else {
      EXPECT_TRUE(std::isnan(printedTension)) << what;
    }
    const double governs = std::max(worst, tension);
    if (std::fabs(governs - 1) > 0.002) {
      EXPECT_EQ(passes, governs <= 1) << what;
    }
    if (worst - everyLive > 1e-4 || worstIsEveryLive) {
      EXPECT_EQ(c->GovNote.empty(), worstIsEveryLive) << what;
    }
  }
  // The table must hold both kinds, or it proves nothing.
  EXPECT_GT(cases, 150);
  EXPECT_GT(notEveryLive, 30);
  EXPECT_GT(axialOnly, 5);
  EXPECT_GT(inTension, 30);
}

// Past the live loads that are walked a column takes bounds on the safe side: the major-axis
// table forced for every arrangement, and the largest tension with the largest moments. Every
// line whose figure comes from a bound says so, not only the line with the note; with every
// arrangement walked no line does. (A test seam lowers the walk so that three loads reach it.)
// 152x152x23 UC, 3.0 m; user moment Mx 1 kNm, so both tables are in play; face 1 dead 10 +
// live 40 kN and face 2 dead 10 + live 30 kN at 100 mm; axial dead -100 + live -60 kN, so some
// arrangements are in net tension.
TEST_F(ColumnTest, EveryLineOfABoundSaysSo) {
  // The lines that show a figure of the table's bound or of the tension's.
  const std::vector<std::string> kBoundLines = {
      "Major axis bending strength", "/P<\\>bc,x</>F", "Sum of stress ratios", "Net moments", "Net axial tension",
      "Axial tension with bending (clause 14)", "f<\\>t</>/p<\\>t</> + f<\\>bt</>/p<\\>bt</>"};
  struct Case {
    std::size_t walked;
    bool bound;
  };
  const Case cases[] = {{0, true}, {kMaxEnumeratedLiveLoads, false}};
  txtest::EachRow(cases, [&](const Case& k) {
    SCOPED_TRACE(k.walked);
    auto c = Column("152x152x23 UC", 3.0f, true);
    c->Data->UserAddMxxXP = "1";
    AddLoad(*c, '1', "10", "40", "100");
    AddLoad(*c, '2', "10", "30", "100");
    AddLoad(*c, 'A', "0-100", "0-60");
    c->fMaxWalked = k.walked;
    c->Calc(true);
    ASSERT_EQ(c->GovTableBound, k.bound) << Joined(c->PrintLines);
    ASSERT_EQ(c->TensionBound, k.bound) << Joined(c->PrintLines);
    int seen = 0;
    for (const TLines* lines : {&c->PrintLines, &c->DispLines})
      for (const std::string& l : *lines) {
        const bool shows = std::any_of(kBoundLines.begin(), kBoundLines.end(),
                                       [&](const std::string& part) { return l.find(part) != std::string::npos; });
        // The minor axis takes no table of the bound: its lines keep their own figures.
        if (!shows || l.find("bc,y") != std::string::npos) continue;
        ++seen;
        EXPECT_EQ(l.find("safe-side bound") != std::string::npos, k.bound) << l;
      }
    EXPECT_GE(seen, 9) << Joined(c->PrintLines) << Joined(c->DispLines);
  });
}

}  // namespace coltest
