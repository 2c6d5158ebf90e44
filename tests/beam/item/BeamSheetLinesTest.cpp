// The beam's calculation sheet and QA lines for beams worked out by hand, line by line.
//
// Working (E I times deflection in kNm3, positive downward; M sagging positive):
//
// Beam A, 5 m span: UDL 4 kN/m and 10 kN at 1 m (totals).
//   R2 = 4 x 5 x 2.5 / 5 + 10 x 1 / 5 = 10 + 2 = 12; R1 = 20 + 10 - 12 = 18; total 30.
//   Load shares: UDL 10 / 10; point load 10 x 4 / 5 = 8 at R1, 2 at R2.
//   V = 18 - 4x left of the point load, 8 - 4x right of it: V(1-) = 14, V(1+) = 4, zero at
//   x = 2.
//   M(2) = 18 x 2 - 2 x 4 - 10 x 1 = 18 kNm, the largest, at 2.00 m (4 figures: 10..25).
//   Largest shear 18 kN just right of R1 (V(5) = 18 - 20 - 10 = -12): read at 0.00001 m,
//   which is not 0, so the position text is " at 0.00 m. from R1".
//   Deflection, E I v'' = -M with v(0) = v(5) = 0 (Macaulay):
//     UDL alone: 5 w L^4 / 384 = 5 x 4 x 625 / 384 = 32.552 at mid-span.
//     Point load alone: P a (L^2 - a^2)^1.5 / (9 sqrt3 L) = 10 x 24^1.5 / 77.94 = 15.085 at
//       sqrt((L^2 - a^2) / 3) = 2.828 m from R2, i.e. 2.172 m from R1.
//     Both: largest 47.431 at 2.400 m.
//   The analysis reads a maximum at the station (L/120 = 0.04167 m apart) next to the change
//   of sign of the slope, the nearer of the two: point load alone station 52 (2.1667 m,
//   15.085 there), both loads station 58 (2.4167 m, 47.429 there).
//   -> "15.1 ... at 2.17 m. from R1", "47.4 ... at 2.42 m. from R1".
//
// Beam C, 4 m span, right cantilever 1.5 m: UDL 3 kN/m over the span, 80 kN at 5.5 m.
//   R2 = 3 x 4 x 2 / 4 + 80 x 5.5 / 4 = 6 + 110 = 116; R1 = 12 + 80 - 116 = -24; total 92.
//   Point load shares: R2 110, R1 80 - 110 = -30.
//   Span moment M = -24 x - 1.5 x^2: largest -120 at R2 (R25: "-120"); cantilever root
//   -80 x 1.5 = -120 (R250, 4 figures from 100: "-120.0").
//   Span shear -24 - 12 = -36 at R2; cantilever shear +80 at R2.
//   Span deflection (hogging only, upward): largest -113.481 at 2.338 m; station 70
//   (2.3333 m) holds -113.480 -> R250 "-113.5".
//   Tip: hogging end moment rotates R2 by M L / 3 = 120 x 4 / 3 = 160 (tip down 240), the
//   UDL by w L^3 / 24 = 8 the other way (tip up 12), the cantilever itself P c^3 / 3 =
//   80 x 3.375 / 3 = 90: 240 - 12 + 90 = 318 -> R250 "318".
//
// Beam D, plain cantilever 2 m (dead + live): dead 5 kN at 2 m, live 2 kN/m from 0 to 2.
//   Root moment, dead + live on the cantilever: -5 x 2 - 2 x 2 x 1 = -14 -> R25 "-14.00".
//   Shear 5 + 4 = 9 (less 2 x 0.00001 where it is read) -> "9.00".
//   Tip: live w c^4 / 8 = 2 x 16 / 8 = 4 -> "4.00"; dead P c^3 / 3 = 5 x 8 / 3 = 13.333;
//   all 17.333 -> R25 "17.33".
#include <gtest/gtest.h>

#include <cmath>

#include "DotNumber.h"
#include "BeamSheetSupport.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"

using namespace beamsheet;

namespace {

const std::string kTab = "!2,4,15,26,34,45,-60,-68";
const std::string kHead = "<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>R1comp<!>R2comp";
const std::string kEI = " <n>(E in N/mm<2>, I in cm<4>)";
const std::string kTail = " x 10<8>/EI  <n>(E in N/mm<2>, I in cm<4>)";

class BeamSheetLines : public ::testing::Test {
 protected:
  FakeMainWindow main;
  RecordingUserMessages messages;
};

// A QA result: written with four figures and within tol of the hand value.
void ExpectQANumber(const TLines& qa, const std::string& key, double want, double tol) {
  const std::string got = QAValue(qa, key);
  ASSERT_NE(got, "<missing>") << key;
  EXPECT_NEAR(txtest::LeadingNumber(got), want, tol) << key << "=" << got;
  EXPECT_EQ(Figures(got), 4) << key << "=" << got;
}

}  // namespace

TEST_F(BeamSheetLines, TotalModeSpanWithUdlAndPointLoad) {
  SetMode(false);
  auto b = Analysed(1, "A1", 5, {{'U', 'T', "floor", "4", "", "", ""}, {'P', 'T', "post", "10", "1", "", ""}});
  const std::string bm = "Maximum B.M. = 18.00 kNm at 2.00 m. from R1";
  const std::string sf = "Maximum S.F. = 18.00 kN at 0.00 m. from R1";
  const std::string def = "Total deflection = 47.4 x 10<8>/EI at 2.42 m. from R1";
  const TLines disp = {"!-68",
                       "<e>Beam<->: <e>A1<-><!><e>Span: 5.0 m.",
                       kTab,
                       "",
                       kTab,
                       kHead,
                       kTab,
                       "U<!>T<!>floor<!>4<!>0<!> <!>L<!>10.00<!>10.00",
                       "P<!>T<!>post<!>10<!>1<!> <!><!>8.00<!>2.00",
                       "<!><!><!><!><!><!><!><O>18.00<o><!><O>12.00<o>",
                       "!-67",  // (60 + 9 x 68) div 10
                       "<!><e>Total load: 30.00 kN",
                       bm,
                       sf,
                       def};
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));
  const TLines print = {"!-68",
                        "",
                        "<e>Beam<->: <e>A1<-><!><e>Span: 5.0 m.",
                        kTab,
                        "",
                        kTab,
                        "<I>" + kHead,
                        kTab,
                        "U<!>T<!>floor<!>4<!>0<!> <!>L<!>10.00<!>10.00",
                        "P<!>T<!>post<!>10<!>1<!> <!><!>8.00<!>2.00",
                        "<!><!><!><!><!><!><!><O>18.00<o><!><O>12.00<o>",
                        "!-67",
                        "",
                        "<!><e>Total load: 30.00 kN",
                        "",
                        "<I><c>Load types: U: UDL  P: PL   T: Total    (positions in m. from R1)",
                        "",
                        "",
                        bm,
                        "",
                        sf,
                        "",
                        def + kEI};
  EXPECT_EQ(Joined(b->PrintLines), Joined(print));

  const TLines& qa = b->QALines;
  EXPECT_EQ(Joined(QAKeys(qa)), Joined({"ItemType", "Span", "MaxBM span", "MaxSF span", "SpanDefDead", "SpanDefLLSpan",
                                        "SpanDefLLCant", "SpanDefAll"}));
  EXPECT_EQ(QAValue(qa, "ItemType"), "Loads only beam");
  EXPECT_EQ(QAValue(qa, "Span"), "5.000");
  EXPECT_EQ(QAValue(qa, "MaxBM span"), "18.00");
  EXPECT_EQ(QAValue(qa, "MaxSF span"), "18.00");
  EXPECT_EQ(QAValue(qa, "SpanDefDead"), "0.000");  // total mode: only the all-loads case
  EXPECT_EQ(QAValue(qa, "SpanDefLLSpan"), "0.000");
  EXPECT_EQ(QAValue(qa, "SpanDefLLCant"), "0.000");
  ExpectQANumber(qa, "SpanDefAll", 47.429, 0.01);
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// Beam A in dead + live: the UDL dead, the point load live, its name long enough (10
// characters, 11 in the load texts) to widen the name column to 12: stops 2, 4, 16, 27, 35,
// 46, -(46 + 6 + 7 + 2) = -61, -(61 + 7 + 1) = -69.
//   Dead reactions 10 / 10, live 8 / 2. The envelope is the all-loads pattern (the dead-
//   only pattern is smaller), so every maximum is that of beam A; the shear's position is
//   that of the live-on-span pattern, the same 0.00001 m.
//   Live deflection (point load alone) 15.085 at 2.17 m; total 47.4 at 2.42 m; dead alone
//   32.552 (QA only).
TEST_F(BeamSheetLines, DeadLiveSpanWithUdlAndPointLoad) {
  SetMode(true);
  auto b = Analysed(2, "A2", 5, {{'U', 'D', "floor", "4", "", "", ""}, {'P', 'L', "post; temp", "10", "1", "", ""}});
  const std::string T = "!2,4,16,27,35,46,-61,-69";
  const std::vector<std::string> results = {
      "Maximum B.M. = 18.00 kNm at 2.00 m. from R1", "Maximum S.F. = 18.00 kN at 0.00 m. from R1",
      "Live load deflection = 15.1 x 10<8>/EI at 2.17 m. from R1" + kEI,
      "Total deflection = 47.4 x 10<8>/EI at 2.42 m. from R1"};
  const TLines table = {T,
                        kHead,
                        T,
                        "U<!>D<!>floor<!>4<!>0<!> <!>L<!>10.00<!>10.00",
                        "P<!>L<!>post; temp<!>10<!>1<!> <!><!>8.00<!>2.00",
                        "!-52,-61,-69",  // F[n-1] + 9, F[n-1], F[n]
                        "<!>Total load: 30.00 kN<!><e><O>18.00<o><!><e><O>12.00<o>",
                        "<I><!>Dead:<!>10.00<!>10.00",
                        "<I><!>Live:<!>8.00<!>2.00"};
  TLines disp = {"!-69", "<e>Beam<->: <e>A2<-><!><e>Span: 5.0 m.", T, ""};
  disp.insert(disp.end(), table.begin(), table.end());
  disp.insert(disp.end(), results.begin(), results.end());
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));

  TLines print = {"!-69", "", "<e>Beam<->: <e>A2<-><!><e>Span: 5.0 m.", T, ""};
  print.insert(print.end(), table.begin(), table.end());
  print[6] = "<I>" + kHead;
  print.insert(print.end(), {"", "<I><c>Load types: U: UDL  P: PL   D: Dead;  L: Live    (positions in m. from R1)", ""});
  for (const std::string& r : results) print.insert(print.end(), {"", r});
  EXPECT_EQ(Joined(b->PrintLines), Joined(print));

  const TLines& qa = b->QALines;
  EXPECT_EQ(QAValue(qa, "MaxBM span"), "18.00");
  EXPECT_EQ(QAValue(qa, "MaxSF span"), "18.00");
  ExpectQANumber(qa, "SpanDefDead", 32.552, 0.01);
  ExpectQANumber(qa, "SpanDefLLSpan", 15.085, 0.006);  // 15.0849 at its station: "15.08"
  EXPECT_EQ(QAValue(qa, "SpanDefLLCant"), "0.000");  // no cantilever carries live load
  ExpectQANumber(qa, "SpanDefAll", 47.429, 0.01);
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(BeamSheetLines, TotalModeSpanWithRightCantilever) {
  SetMode(false);
  auto b = Analysed(3, "C3", 4, {{'U', 'T', "udl", "3", "", "", ""}, {'P', 'T', "tip", "80", "5.5", "", ""}});
  const TLines disp = {"!-68",
                       "<e>Beam<->: <e>C3<-><!><e>Span: 4.0 m.",
                       "<!><e> + RH Cantilever: 1.5 m.",
                       kTab,
                       "",
                       kTab,
                       kHead,
                       kTab,
                       "U<!>T<!>udl<!>3<!>0<!> <!>L<!>6.00<!>6.00",
                       "P<!>T<!>tip<!>80<!>5.5<!> <!><!>-30.00<!>110.00",
                       "<!><!><!><!><!><!><!><O>-24.00<o><!><O>116.00<o>",
                       "!-67",
                       "<!><e>Total load: 92.00 kN",
                       // R1: 3 x 4/2 - 80 x 1.5/4 = 6 - 30 = -24 kN, upward.
                       "",
                       "<e>R1 can act upward: the support must hold the beam down for 24.00 kN<->",
                       "!-24,25",
                       "<!>Maximum B.M. (span)<!>= -120 kNm at R2",
                       "<!>(RH cantilever)<!>= -120.0 kNm",
                       "<!>Maximum S.F. (span)<!>= -36.0 kN at R2",
                       "<!>(RH cantilever)<!>= 80.0 kN at R2",
                       "<!>Maximum deflection (span)<!>= -113.5 x 10<8>/EI at 2.33 m. from R1",
                       "<!>(RH cantilever)<!>= 318" + kTail};
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));
  const TLines print = {"!-68",
                        "",
                        disp[1],
                        disp[2],
                        kTab,
                        "",
                        kTab,
                        "<I>" + kHead,
                        kTab,
                        disp[8],
                        disp[9],
                        disp[10],
                        "!-67",
                        "",
                        disp[12],
                        "",
                        disp[14],
                        "",
                        "<I><c>Load types: U: UDL  P: PL   T: Total    (positions in m. from R1)",
                        "",
                        "!-24,25",
                        "",
                        disp[16],
                        disp[17],
                        "",
                        disp[18],
                        "",
                        disp[19],
                        "",
                        disp[20],
                        disp[21]};
  EXPECT_EQ(Joined(b->PrintLines), Joined(print));

  const TLines& qa = b->QALines;
  EXPECT_EQ(Joined(QAKeys(qa)),
            Joined({"ItemType", "Span", "MaxBM span", "MaxSF span", "SpanDefDead", "SpanDefLLSpan", "SpanDefLLCant",
                    "SpanDefAll", "CSpan", "MaxBM cant", "MaxSF cant", "CantDefDead", "CantDefLLSpan", "CantDefLLCant"}));
  EXPECT_EQ(QAValue(qa, "Span"), "4.000");
  EXPECT_EQ(QAValue(qa, "MaxBM span"), "-120.0");
  EXPECT_EQ(QAValue(qa, "MaxSF span"), "-36.00");
  ExpectQANumber(qa, "SpanDefAll", -113.48, 0.04);
  EXPECT_EQ(QAValue(qa, "CSpan"), "1.500");
  EXPECT_EQ(QAValue(qa, "MaxBM cant"), "-120.0");
  EXPECT_EQ(QAValue(qa, "MaxSF cant"), "80.00");
  // Total mode computes no dead or live tip values: they must not be left over from an
  // earlier run in dead + live mode.
  EXPECT_EQ(QAValue(qa, "CantDefDead"), "0.000");
  EXPECT_EQ(QAValue(qa, "CantDefLLSpan"), "0.000");
  EXPECT_EQ(QAValue(qa, "CantDefLLCant"), "0.000");
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(BeamSheetLines, DeadLivePlainCantilever) {
  SetMode(true);
  auto b = Analysed(4, "C4", 0, {{'P', 'D', "post", "5", "2", "", ""}, {'R', 'L', "live", "2", "0", "", "2"}});
  const std::string T = "!2,4,15,26,34,45,-60,-60";  // no span: the last stop is not moved
  const std::string head = "<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>Total kN";
  const TLines table = {T,
                        head,
                        T,
                        "R<!>L<!>live<!>2<!>0<!> <!>2<!>4.00",  // part UDLs before point loads
                        "P<!>D<!>post<!>5<!>2<!> <!><!>5.00",
                        "!-51,-60,-60",
                        "<!>Total load: 9.00 kN<!><e><O>9.00<o>",
                        "<I><!>Dead:<!>5.00",
                        "<I><!>Live:<!>4.00"};
  const std::string h = "Deflection (mm) <I>(x 10<8>/EI: E in N/mm<2>, I in cm<4>)";
  const std::string bm = "Maximum B.M. (R2 cantilever) = -14.00 kNm";
  const std::string sf = "Maximum S.F. = 9.00 kN";
  const std::string ll = "Live load deflection at RH cantilever end = 4.00";
  const std::string tl = "Total load deflection at RH cantilever end = 17.33";
  TLines disp = {"!-60", "<e>Cantilever: C4<-><!><e>Length: 2.0 m.", T, ""};
  disp.insert(disp.end(), table.begin(), table.end());
  disp.insert(disp.end(), {bm, sf, "", h, "", ll, tl});
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));
  TLines print = {"!-60", "", "<e>Cantilever: C4<-><!><e>Length: 2.0 m.", T, ""};
  print.insert(print.end(), table.begin(), table.end());
  print[6] = "<I>" + head;
  print.insert(print.end(),
               {"", "<I><c>Load types: R: Part UDL  P: PL   D: Dead;  L: Live    (positions in m. from R1)", ""});
  print.insert(print.end(), {bm, sf, "", h, ll, tl});
  EXPECT_EQ(Joined(b->PrintLines), Joined(print));

  const TLines& qa = b->QALines;
  EXPECT_EQ(QAValue(qa, "Span"), "0.000");
  EXPECT_EQ(QAValue(qa, "MaxBM span"), "-14.00");
  EXPECT_EQ(QAValue(qa, "MaxSF span"), "9.000");
  EXPECT_EQ(QAValue(qa, "CSpan"), "2.000");
  EXPECT_EQ(QAValue(qa, "MaxBM cant"), "-14.00");
  EXPECT_EQ(QAValue(qa, "MaxSF cant"), "9.000");
  ExpectQANumber(qa, "CantDefDead", 13.333, 0.005);
  EXPECT_EQ(QAValue(qa, "CantDefLLSpan"), "0.000");  // no span to carry live load
  ExpectQANumber(qa, "CantDefLLCant", 4.0, 0.002);
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// The tip values of dead + live mode are not computed in total mode: after a switch from
// dead + live to totals the QA lines must not carry the old ones.
TEST_F(BeamSheetLines, TotalModeQaHoldsNoStaleCantileverValues) {
  SetMode(true);
  auto b = Analysed(5, "C5", 4, {{'U', 'D', "udl", "3", "", "", ""}, {'P', 'L', "tip", "80", "5.5", "", ""}});
  EXPECT_NE(QAValue(b->QALines, "CantDefLLCant"), "0.000");
  SetMode(false);
  b->SetDeadLive(false);
  b->RedoAll();
  EXPECT_EQ(QAValue(b->QALines, "CantDefDead"), "0.000");
  EXPECT_EQ(QAValue(b->QALines, "CantDefLLSpan"), "0.000");
  EXPECT_EQ(QAValue(b->QALines, "CantDefLLCant"), "0.000");
  // And the sheet is beam C's.
  auto c = Analysed(3, "C5", 4, {{'U', 'T', "udl", "3", "", "", ""}, {'P', 'T', "tip", "80", "5.5", "", ""}});
  EXPECT_EQ(Joined(b->DispLines), Joined(c->DispLines));
}

// Span 3.76 m (a span whose last sampling station, 120 x (3.76 / 120) in single precision,
// lies just beyond R2), UDL 1 kN/m over the span, 50 kN on a 1 m right cantilever.
//   Point load shares: R2 = 50 x 4.76 / 3.76 = 63.298, R1 = -13.298.
//   R1 = 1.88 - 13.298 = -11.418; the span shear just left of R2 is -11.418 - 3.76 =
//   -15.178 ("-15.18", R25); the cantilever shear is +50.
// Read beyond R2 (as 48 of the spans 0.01 to 20 m in 0.01 m steps would be), the last
// station took the cantilever's shear as the span's: "Maximum S.F. (span) = 50.0 kN at R2".
TEST_F(BeamSheetLines, SpanShearIsNotTakenFromTheCantilever) {
  SetMode(false);
  auto b = Analysed(8, "S8", 3.76f, {{'U', 'T', "udl", "1", "", "", ""}, {'P', 'T', "tip", "50", "4.76", "", ""}});
  EXPECT_NEAR(b->MaxSFspan[loMax].value, -15.178, 0.002);
  EXPECT_EQ(QAValue(b->QALines, "MaxSF span"), "-15.18");
  EXPECT_EQ(QAValue(b->QALines, "MaxSF cant"), "50.00");
}
