// The beam's calculation sheet (display and print lines) and QA lines for four shapes and
// both load-entry modes. Every number is worked out by hand in the comments; EI times a
// deflection is in kNm3 (the sheet's "x 10<8>/EI" with E in N/mm2 and I in cm4).
//
// Deflections were checked by double integration of the moment diagram, EI v'' = M with
// v = 0 at both supports (the analysis uses 40 trapezoid strips, so its figures can differ
// from the exact ones in the fourth figure: the sheet shows three, and the QA values of
// deflections are compared within 0.1 % below).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "BeamTestSupport.h"
#include "DotNumber.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

using namespace beamtest;

namespace {

const std::string kTab = "!2,4,15,26,34,45,-60,-68";  // the default widths, with a span
const std::string kHead =
    "<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>R1comp<!>R2comp";

// Compares QA lines: the item type and the lengths as text; the results as numbers within
// 0.1 % of the hand-worked value (a result that is exactly 10 by hand may come out of the
// single-precision analysis as 9.99999, which four figures write "-10.000").
void ExpectQA(const TLines& actual, const std::vector<std::pair<std::string, std::string>>& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << Joined(actual);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [key, value] = expected[i];
    const std::string prefix = key + "=";
    ASSERT_EQ(actual[i].rfind(prefix, 0), 0u) << actual[i];
    const std::string got = actual[i].substr(prefix.size());
    if (key != "ItemType" && key != "Span" && key != "CSpan" && value != "0.000") {
      const double want = txtest::LeadingNumber(value);
      EXPECT_NEAR(txtest::LeadingNumber(got), want, std::fabs(want) * 1e-3) << key;
    } else {
      EXPECT_EQ(got, value) << key;
    }
  }
}

class BeamSheet : public ::testing::Test {
 protected:
  FakeMainWindow main;
  RecordingUserMessages messages;
};

}  // namespace

// The QA file is read by other programs: "." and no thousands separator whatever the
// desktop's separators. 21 kN/m over 8 m (total loads): M = 21 x 64/8 = 168 kNm, V = 84 kN,
// EI d = 5 x 21 x 8^4/384 = 1120 kNm3 at mid-span (four figures: 1120).
TEST_F(BeamSheet, QAValuesAreDotNumbersWhateverTheDesktop) {
  SetProjectMode(false);
  for (const char* sep : {",.", ".,"}) {
    ScopedNumberFormat format(sep[0], sep[1]);
    auto b = MakeBeam(1, "B1", 8, {{'U', 'T', "floor", "21", "", "", ""}});
    SCOPED_TRACE(sep);
    const TLines& qa = b->QALines;
    for (const char* line : {"Span=8.000", "MaxBM span=168.0", "MaxSF span=-84.00", "SpanDefAll=1120"})
      EXPECT_NE(std::find(qa.begin(), qa.end(), line), qa.end()) << line << "\n" << Joined(qa);
  }
}

// Span only, total loads: 16 kN/m over 5 m.
//   R1 = R2 = 16 x 5 / 2 = 40 kN; total 80 kN.
//   M max = w L^2 / 8 = 16 x 25 / 8 = 50 kNm at 2.50 m  -> R25(50) = "50.0".
//   The largest shear is 40 kN at the supports; the analysis keeps the first station of
//   largest size, the one at R2, where it is -40 -> "-40.0 kN at R2".
//   EI d = 5 w L^4 / 384 = 5 x 16 x 625 / 384 = 130.21 kNm3 at mid-span -> "130".
TEST_F(BeamSheet, TotalSpanOnly) {
  SetProjectMode(false);
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  const TLines disp = {"!-68",
                       "<e>Beam<->: <e>B1<-><!><e>Span: 5.0 m.",
                       kTab,
                       "",
                       kTab,
                       kHead,
                       kTab,
                       "U<!>T<!>floor<!>16<!>0<!> <!>L<!>40.00<!>40.00",
                       "<!><!><!><!><!><!><!><O>40.00<o><!><O>40.00<o>",
                       "!-67",  // (60 + 9 x 68) div 10
                       "<!><e>Total load: 80.00 kN",
                       "Maximum B.M. = 50.0 kNm at 2.50 m. from R1",
                       "Maximum S.F. = -40.0 kN at R2",
                       "Total deflection = 130 x 10<8>/EI at 2.50 m. from R1"};
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));
  const TLines print = {"!-68",
                        "",
                        "<e>Beam<->: <e>B1<-><!><e>Span: 5.0 m.",
                        kTab,
                        "",
                        kTab,
                        "<I>" + kHead,
                        kTab,
                        "U<!>T<!>floor<!>16<!>0<!> <!>L<!>40.00<!>40.00",
                        "<!><!><!><!><!><!><!><O>40.00<o><!><O>40.00<o>",
                        "!-67",
                        "",
                        "<!><e>Total load: 80.00 kN",
                        "",
                        "<I><c>Load types: U: UDL   T: Total    (positions in m. from R1)",
                        "",
                        "",
                        "Maximum B.M. = 50.0 kNm at 2.50 m. from R1",
                        "",
                        "Maximum S.F. = -40.0 kN at R2",
                        "",
                        "Total deflection = 130 x 10<8>/EI at 2.50 m. from R1 <n>(E in N/mm<2>, I in cm<4>)"};
  EXPECT_EQ(Joined(b->PrintLines), Joined(print));
  ExpectQA(b->QALines, {{"ItemType", "Loads only beam"},
                        {"Span", "5.000"},
                        {"MaxBM span", "50.00"},
                        {"MaxSF span", "-40.00"},
                        {"SpanDefDead", "0.000"},
                        {"SpanDefLLSpan", "0.000"},
                        {"SpanDefLLCant", "0.000"},
                        {"SpanDefAll", "130.21"}});
}

// Span only, dead + live: dead 10 kN/m over 4 m, live point load of -24 kN (upward) at 1 m.
//   Dead: R1 = R2 = 20. Live: R2 = -24 x 1 / 4 = -6, R1 = -18. All: R1 = 2, R2 = 14.
//   Moments: dead alone (live on the cantilevers only, of which there are none) gives
//   10 x 16 / 8 = 20 kNm at 2 m, more than with the uplift (at most 9.8 kNm at 2.6 m).
//   Shear: with all loads at most 16 kN just right of the uplift at 1 m
//   (2 - 10 x 1 + 24); with dead only 20 kN at the supports, read at R2. The envelope is
//   20 kN, and the position printed is that of the same envelope entry: "at R2" (not the
//   1 m of the all-loads pattern).
//   Live deflection: point load P at a = 1 m from R1 on L = 4: largest EI d =
//   P a (L^2 - a^2)^1.5 / (9 sqrt3 L) = -24 x 15^1.5 / 62.35 = -22.36, at
//   sqrt((L^2 - a^2) / 3) = 2.24 m from R2, i.e. 1.76 m from R1 -> "-22.4" (the analysis
//   reads it at its station 1.77 m).
//   Dead: 5 x 10 x 256 / 384 = 33.33. All loads: largest 11.86 at 2.34 m -> "11.9"
//   (read at the station 2.33 m of the analysis).
TEST_F(BeamSheet, DeadLiveSpanOnlyShearPositionIsTheEnvelopes) {
  SetProjectMode(true);
  auto b = MakeBeam(2, "B2", 4, {{'U', 'D', "dead", "10", "", "", ""}, {'P', 'L', "lift", "-24", "1", "", ""}});
  const TLines disp = {"!-68",
                       "<e>Beam<->: <e>B2<-><!><e>Span: 4.0 m.",
                       kTab,
                       "",
                       kTab,
                       kHead,
                       kTab,
                       "U<!>D<!>dead<!>10<!>0<!> <!>L<!>20.00<!>20.00",
                       "P<!>L<!>lift<!>-24<!>1<!> <!><!>-18.00<!>-6.00",
                       "!-51,-60,-68",
                       "<!>Total load: 16.00 kN<!><e><O>2.00<o><!><e><O>14.00<o>",
                       "<I><!>Dead:<!>20.00<!>20.00",
                       "<I><!>Live:<!>-18.00<!>-6.00",
                       "Maximum B.M. = 20.00 kNm at 2.00 m. from R1",
                       "Maximum S.F. = 20.00 kN at R2",
                       "Live load deflection = -22.4 x 10<8>/EI at 1.77 m. from R1 <n>(E in N/mm<2>, I in cm<4>)",
                       "Total deflection = 11.9 x 10<8>/EI at 2.33 m. from R1"};
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));
  // Print: the legend between empty lines, every result line after an empty line.
  const TLines& p = b->PrintLines;
  ASSERT_GE(p.size(), 8u);
  const TLines tail(p.end() - 11, p.end());
  const TLines expectTail = {"",
                             "<I><c>Load types: U: UDL  P: PL   D: Dead;  L: Live    (positions in m. from R1)",
                             "",
                             "",
                             "Maximum B.M. = 20.00 kNm at 2.00 m. from R1",
                             "",
                             "Maximum S.F. = 20.00 kN at R2",
                             "",
                             disp[15],
                             "",
                             disp[16]};
  EXPECT_EQ(Joined(tail), Joined(expectTail));
  ExpectQA(b->QALines, {{"ItemType", "Loads only beam"},
                        {"Span", "4.000"},
                        {"MaxBM span", "20.00"},
                        {"MaxSF span", "20.00"},
                        {"SpanDefDead", "33.333"},
                        {"SpanDefLLSpan", "-22.36"},
                        {"SpanDefLLCant", "0.000"},
                        {"SpanDefAll", "11.85"}});
}

// Span with both cantilevers, total loads: span 4 m; 7 kN/m over the span; 4 kN/m on the
// left cantilever from -1 to 0; 14 kN at 5 m on the right cantilever.
//   R2 = (28 x 2 + 4 x (-0.5) + 14 x 5) / 4 = 124 / 4 = 31; R1 = 46 - 31 = 15.
//   Span moment M(x) = -4 (x + 0.5) + 15 x - 3.5 x^2 = 11 x - 2 - 3.5 x^2: M(0) = -2,
//   M(4) = 44 - 2 - 56 = -14 (largest; sagging at most 6.64 at 1.57 m).
//   Cantilever moments: -2 (LH, R25 "-2.00"), -14 x 1 = -14 (RH, R250 "-14.0").
//   Span shear 15 - 4 = 11 just right of R1, 11 - 28 = -17 just left of R2 -> "-17.00".
//   Cantilever shears: -4 at R1, +14 at R2.
//   EI v = -x^2 + 11/6 x^3 - 7/24 x^4 + C x (v upward) with v(4) = 0 gives C = -20/3.
//   The largest span deflection is 7.653 at 1.685 m (7.652 at the analysis station
//   1.70 m) -> "7.65". Tips: the slope -20/3 at R1 lifts the left tip by 6.667 and its
//   own load bends it down by w a^4 / 8 = 0.5: -6.17; the slope at R2,
//   -8 + 88 - 74.667 - 6.667 = -1.333, lowers the right tip by 1.333 and its load by
//   P a^3 / 3 = 14 / 3 = 4.667: 6.00.
TEST_F(BeamSheet, TotalSpanWithCantilevers) {
  SetProjectMode(false);
  auto b = MakeBeam(3, "B3", 4,
                    {{'U', 'T', "udl", "7", "", "", ""}, {'R', 'T', "cant", "4", "-1", "", "0"},
                     {'P', 'T', "tip", "14", "5", "", ""}});
  const std::string defTail = " x 10<8>/EI  <n>(E in N/mm<2>, I in cm<4>)";
  const TLines disp = {"!-68",
                       "<e>Beam<->: <e>B3<-><!><e>Span: 4.0 m.",
                       "<!><e> + LH Cantilever: 1.0 m. + RH Cantilever: 1.0 m.",
                       kTab,
                       "",
                       kTab,
                       kHead,
                       kTab,
                       "U<!>T<!>udl<!>7<!>0<!> <!>L<!>14.00<!>14.00",
                       // 4 kN at -0.5 m: R2 = 4 x -0.5 / 4 = -0.5, R1 = 4.5.
                       "R<!>T<!>cant<!>4<!>-1<!> <!>0<!>4.50<!>-0.50",
                       // 14 kN at 5 m: R2 = 14 x 5 / 4 = 17.5, R1 = -3.5.
                       "P<!>T<!>tip<!>14<!>5<!> <!><!>-3.50<!>17.50",
                       "<!><!><!><!><!><!><!><O>15.00<o><!><O>31.00<o>",
                       "!-67",
                       "<!><e>Total load: 46.00 kN",
                       "!-24,25",
                       "<!>Maximum B.M. (span)<!>= -14.00 kNm at R2",
                       "<!>(LH cantilever)<!>= -2.00 kNm",
                       "<!>(RH cantilever)<!>= -14.0 kNm",
                       "<!>Maximum S.F. (span)<!>= -17.00 kN at R2",
                       "<!>(LH cantilever)<!>= -4.00 kN at R1",
                       "<!>(RH cantilever)<!>= 14.00 kN at R2",
                       "<!>Maximum deflection (span)<!>= 7.65 x 10<8>/EI at 1.70 m. from R1",
                       "<!>(LH cantilever)<!>= -6.17" + defTail,
                       "<!>(RH cantilever)<!>= 6.00" + defTail};
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));
  // Print: the lines marked "print spaced" get an empty line before them.
  const TLines& p = b->PrintLines;
  const TLines expectTail = {"!-24,25", "", disp[15], disp[16], disp[17], "",       disp[18], "",
                             disp[19],  "", disp[20], "",       disp[21], disp[22], disp[23]};
  const TLines tail(p.end() - static_cast<long>(expectTail.size()), p.end());
  EXPECT_EQ(Joined(tail), Joined(expectTail));
  ExpectQA(b->QALines, {{"ItemType", "Loads only beam"},
                        {"Span", "4.000"},
                        {"MaxBM span", "-14.00"},
                        {"MaxSF span", "-17.00"},
                        {"SpanDefDead", "0.000"},
                        {"SpanDefLLSpan", "0.000"},
                        {"SpanDefLLCant", "0.000"},
                        {"SpanDefAll", "7.652"},
                        {"CSpan", "1.000"},
                        {"MaxBM cant", "-14.00"},
                        {"MaxSF cant", "14.00"},
                        {"CantDefDead", "0.000"},
                        {"CantDefLLSpan", "0.000"},
                        {"CantDefLLCant", "0.000"}});
}

// Span with both cantilevers, dead + live: span 4 m; dead 5 kN/m over the span and 4 kN/m
// on the left cantilever (-1 to 0); live 2 kN/m over the span and 10 kN at 5 m.
//   Reactions: dead R1 = 10 + 4.5 = 14.5, R2 = 10 - 0.5 = 9.5; live R1 = 4 - 2.5 = 1.5,
//   R2 = 4 + 12.5 = 16.5; all 16 and 26, total 42.
//   Span shear just right of R1 (R1 less the 4 kN of the left cantilever) and just left of
//   R2 (that less the span load):
//     LL on span:  R1 = 18.5: 14.5 and 14.5 - 28 = -13.5 -> 14.50 at 0.00
//     LL on cant:  R1 = 12:    8   and 8 - 20 = -12     -> -12.00 at 4.00
//     all:         R1 = 16:   12   and 12 - 28 = -16    -> -16.00 at 4.00 (envelope)
//   Left cantilever shear -4 in every pattern (all emphasised); right cantilever shear 0,
//   10, 10 (the last two emphasised).
//   Span moment, LL on span: M = 14.5 x - 2 - 3.5 x^2, largest 13.02 at 2.07 m (envelope);
//   LL on cant: -10 at R2 (10 kN x 1 m); all: -10 at R2.
//   Cantilever moments: -2 at R1 in every pattern; 0, -10, -10 at R2.
//   Deflections by double integration, read at mid-span and the tips (EI d):
//     dead 14.67 / -10.17 / -12.00; LL span 6.67 / -5.33 / -5.33;
//     LL cant -10.00 / 6.67 / 16.67; all 11.33 / -8.83 / -0.67.
//   (Dead at mid-span: 5 w L^4 / 384 = 16.67 less the end moment 2 kNm: M L^2 / 16 = 2.)
//   The QA file's span deflections are the beam's own, those of the table at mid-span (the
//   largest along the span, which a design checks, are the design's to record).
TEST_F(BeamSheet, DeadLiveSpanWithCantilevers) {
  SetProjectMode(true);
  auto b = MakeBeam(5, "B5", 4,
                    {{'U', 'D', "udl", "5", "", "", ""}, {'R', 'D', "cant", "4", "-1", "", "0"},
                     {'P', 'L', "tip", "10", "5", "", ""}, {'U', 'L', "live", "2", "", "", ""}});
  const TLines block = {
      "",
      "!-39,-60,-82",
      "<I>Load case:    Dead load(s) +<!>LL on span<!>LL on cant(s)<!>LL on span+cant(s)",
      "!-30,31,-41,-53,-62,-73,-82",
      "Max S.F. (span)<!>14.50<-><!>kN<!>at 0.00<!>-12.00<-><!>at 4.00<!><e>-16.00<-><!>at 4.00",
      "Max S.F. (LH cantilever)<!><e>-4.00<-><!><!>0.00<!><e>-4.00<-><!>0.00<!><e>-4.00<-><!>0.00",
      "Max S.F. (RH cantilever)<!>0.00<-><!><!>4.00<!><e>10.00<-><!>4.00<!><e>10.00<-><!>4.00",
      "Max B.M. (span)<!><e>13.02<-><!>kNm<!>2.07<-><!>-10.00<-><!>4.00<!>-10.00<-><!>4.00",
      "Max B.M. (LH cantilever)<!><e>-2.00<-><!><!>0.00<!><e>-2.00<-><!>0.00<!><e>-2.00<-><!>0.00",
      "Max B.M. (RH cantilever)<!>0.00<-><!><!>4.00<!><e>-10.00<-><!>4.00<!><e>-10.00<-><!>4.00",
      "",
      "!1028,1040,1055,1069,-72",
      "Deflections (mm)<I><!>Dead<!>LL span only<!>LL cant(s) only<!>All loads",
      "!-30,-44,-58,-72",
      "Mid-span:<!>14.67<!><e>6.67<-><!>-10.00<!>11.33",
      "LH cantilever end:<!>-10.17<!>-5.33<!><e>6.67<-><!>-8.83",
      "RH cantilever end:<!>-12.00<!>-5.33<!><e>16.67<-><!>-0.67",
      "!25",
      "<!><n>(Deflections x 10<8>/EI, E in N/mm<2>, I in cm<4>)"};
  const TLines& d = b->DispLines;
  ASSERT_GT(d.size(), block.size());
  EXPECT_EQ(Joined(TLines(d.end() - static_cast<long>(block.size()), d.end())), Joined(block));
  // The load table: loads in analysis order (U, U, R, P) and the dead and live totals.
  const TLines table = {"U<!>D<!>udl<!>5<!>0<!> <!>L<!>10.00<!>10.00",
                        "U<!>L<!>live<!>2<!>0<!> <!>L<!>4.00<!>4.00",
                        "R<!>D<!>cant<!>4<!>-1<!> <!>0<!>4.50<!>-0.50",
                        "P<!>L<!>tip<!>10<!>5<!> <!><!>-2.50<!>12.50",
                        "!-51,-60,-68",
                        "<!>Total load: 42.00 kN<!><e><O>16.00<o><!><e><O>26.00<o>",
                        "<I><!>Dead:<!>14.50<!>9.50",
                        "<I><!>Live:<!>1.50<!>16.50"};
  EXPECT_EQ(Joined(TLines(d.begin() + 8, d.begin() + 16)), Joined(table));
  // Print: the deflection heading after an extra empty line.
  const TLines& p = b->PrintLines;
  const auto at = std::find(p.begin(), p.end(), block[12]);
  ASSERT_NE(at, p.end());
  EXPECT_EQ(*(at - 1), "");
  EXPECT_EQ(*(at - 2), block[11]);
  // QA: the right cantilever values (R2 tip: dead -12.00, LL span -5.33, LL cant 16.67).
  ExpectQA(b->QALines, {{"ItemType", "Loads only beam"},
                        {"Span", "4.000"},
                        {"MaxBM span", "13.02"},
                        {"MaxSF span", "-16.00"},
                        {"SpanDefDead", "14.666"},
                        {"SpanDefLLSpan", "6.666"},
                        {"SpanDefLLCant", "-10.00"},
                        {"SpanDefAll", "11.33"},
                        {"CSpan", "1.000"},
                        {"MaxBM cant", "-10.00"},
                        {"MaxSF cant", "10.00"},
                        {"CantDefDead", "-12.00"},
                        {"CantDefLLSpan", "-5.333"},
                        {"CantDefLLCant", "16.667"}});
}

// A plain cantilever (no span), total loads: 10 kN at 2 m.
//   Moment at the root -10 x 2 = -20 kNm -> R250 "-20.0"; shear 10 kN; tip deflection
//   P a^3 / 3 = 10 x 8 / 3 = 26.67 -> "26.7". The column "Total kN" replaces R1comp and
//   R2comp and the tab lines keep -60 twice.
TEST_F(BeamSheet, TotalPlainCantilever) {
  SetProjectMode(false);
  auto b = MakeBeam(4, "C4", 0, {{'P', 'T', "end", "10", "2", "", ""}});
  const std::string tab = "!2,4,15,26,34,45,-60,-60";
  const TLines disp = {"!-60",
                       "<e>Cantilever: C4<-><!><e>Length: 2.0 m.",
                       tab,
                       "",
                       tab,
                       "<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>Total kN",
                       tab,
                       "P<!>T<!>end<!>10<!>2<!> <!><!>10.00",
                       "<!><!><!><!><!><!><!><O>10.00<o>",
                       "!-60",
                       "<!><e>Total load: 10.00 kN",
                       "Maximum B.M. (RH cantilever) = -20.0 kNm",
                       "Maximum S.F. = 10.0 kN at R1",
                       "Maximum deflection = 26.7 x 10<8>/EI  <n>(E in N/mm<2>, I in cm<4>)"};
  EXPECT_EQ(Joined(b->DispLines), Joined(disp));
  const TLines& p = b->PrintLines;
  const TLines tail(p.end() - 5, p.end());
  EXPECT_EQ(Joined(tail), Joined({disp[11], "", disp[12], "", disp[13]}));
  ExpectQA(b->QALines, {{"ItemType", "Loads only beam"},
                        {"Span", "0.000"},
                        {"MaxBM span", "-20.00"},
                        {"MaxSF span", "10.00"},
                        {"SpanDefDead", "0.000"},
                        {"SpanDefLLSpan", "0.000"},
                        {"SpanDefLLCant", "0.000"},
                        {"SpanDefAll", "0.000"},
                        {"CSpan", "2.000"},
                        {"MaxBM cant", "-20.00"},
                        {"MaxSF cant", "10.00"},
                        {"CantDefDead", "0.000"},
                        {"CantDefLLSpan", "0.000"},
                        {"CantDefLLCant", "0.000"}});
}

TEST_F(BeamSheet, LongNameWidensItsColumnAndTheTabLine) {
  SetProjectMode(false);
  // "first floor joists" is 18 characters: its width in the row texts is 19, so the name
  // column becomes 20 and every stop after it moves by 9.
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "first floor joists", "16", "", "", ""}});
  EXPECT_EQ(b->DispLines[2], "!2,4,24,35,43,54,-69,-77");
  EXPECT_EQ(b->DispLines[0], "!-77");
}

// A long location widens the columns one by one from the last: H = location + "5.000 m."
// is 64 characters, so the widths (sum 65) must reach 78; 13 are added, W9 down to W1 and
// then W9 to W6: 3, 3, 12, 12, 9, 13, 8, 9, 9 -> stops 3, 6, 18, 30, 39, 52,
// -(52 + 8 + 9 + 2) = -71 and -(71 + 9 + 1) = -81.
TEST_F(BeamSheet, LongLocationWidensTheColumnsFromTheLast) {
  SetProjectMode(false);
  const std::string loc = "A very long location name for this beam, on grid line 12";
  ASSERT_EQ(loc.size(), 56u);
  auto b = MakeBeam(1, loc, 5, {});
  EXPECT_EQ(b->DispLines[2], "!3,6,18,30,39,52,-71,-81");
  EXPECT_EQ(b->DispLines[0], "!-81");
}

TEST_F(BeamSheet, BeamWithoutLoadsInDeadLiveModeHasZeroTotals) {
  SetProjectMode(true);
  auto b = MakeBeam(1, "Empty", 3, {});
  const TLines& d = b->DispLines;
  ASSERT_GE(d.size(), 10u);
  EXPECT_EQ(d[5], kHead);
  EXPECT_EQ(d[6], "!-51,-60,-68");
  EXPECT_EQ(d[7], "<!>Total load: 0.00 kN<!><e><O>0.00<o><!><e><O>0.00<o>");
  EXPECT_EQ(d[8], "<I><!>Dead:<!>0.00<!>0.00");
  EXPECT_EQ(d[9], "<I><!>Live:<!>0.00<!>0.00");
}

TEST_F(BeamSheet, DiagramMarkerFollowsThePrintOptions) {
  SetProjectMode(false);
  struct Case {
    bool load, bmsf;
    char marker;  // 0: none
  };
  for (const Case c : {Case{true, true, 18}, Case{true, false, 16}, Case{false, true, 17}, Case{false, false, 0}}) {
    auto b = MakeBeam(7, "B7", 5, {{'U', 'T', "floor", "16", "", "", ""}});
    b->PrintLoadDiagram = c.load;
    b->PrintBMSFDiagram = c.bmsf;
    b->RedoAll();
    int markers = 0;
    for (const std::string& l : b->PrintLines)
      if (!l.empty() && (l[0] == 16 || l[0] == 17 || l[0] == 18)) {
        ++markers;
        EXPECT_EQ(l, std::string(1, c.marker) + "7");
      }
    EXPECT_EQ(markers, c.marker ? 1 : 0);
    for (const std::string& l : b->DispLines) EXPECT_FALSE(!l.empty() && (l[0] == 16 || l[0] == 17 || l[0] == 18));
  }
}

TEST_F(BeamSheet, PlainNotesFollowTheResultsAfterAnEmptyLine) {
  SetProjectMode(false);
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->Notes = {"Joists at 400 centres."};
  b->RedoAll();
  const TLines& d = b->DispLines;
  ASSERT_GE(d.size(), 3u);
  EXPECT_EQ(d[d.size() - 3], "");
  EXPECT_EQ(d[d.size() - 2], "");
  EXPECT_NE(d.back().find("Joists at 400 centres."), std::string::npos);
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(BeamSheet, ScriptWithoutEngineIsReportedAndFramed) {
  SetProjectMode(false);
  auto b = MakeBeam(1, "B1", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->Notes = {"Output.Add('x');"};
  b->RedoAll();
  EXPECT_TRUE(messages.Contains("RunScript execute error: "));
  const TLines& d = b->DispLines;
  bool framed = false;
  for (std::size_t i = 0; i + 1 < d.size(); ++i)
    if (d[i].find("<r>Script generated output follows") != std::string::npos &&
        d[i + 1].find("<r>End of script generated output") != std::string::npos)
      framed = true;
  EXPECT_TRUE(framed) << Joined(d);
}
