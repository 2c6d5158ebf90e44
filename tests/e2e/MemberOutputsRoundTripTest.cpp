// What one member shows in each of its outputs, each a one-item project opened by
// project_probe as the program opens it: the sheet lines, the QA values, the XML export and
// the saved project agree with each other and with hand working, and the saved project
// opened again gives the same sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeCase.h"

using namespace txtest::probecase;

namespace {

// A glulam member of the grade, lamination thickness and width given, its depth designed.
std::vector<std::string> GlulamDepthDesigned(const std::string& width, const std::string& grade, int gradeNo,
                                             bool wet, int laminationThk) {
  return Join({TimberLines(width, "?", grade, gradeNo, wet, 1),
               {"tul [Glulam]=1", "tug [Grade]=" + grade, "tuct [Lam count]=3",
                "tuthk [Lam thickness]=" + std::to_string(laminationThk)}});
}

// The steel data of a beam checked as the section given, in the grade given ("43" S275, "50"
// S355), with no lateral buckling (Le 0).
std::vector<std::string> SteelChecked(const std::string& section, const std::string& grade) {
  return {"bg [steel grade]=" + grade,
          "b1 [members]=1",
          "bu [sections]=B",
          "bò [min width]=0",
          "bó [max width]=500",
          "be [span eff len]=0",
          "bl [span mex def]=L/360",
          "bf1 [cant eff len]=0",
          "bf2 [cant eff len]=0",
          "bm1 [cant max def]=L/180",
          "bm2 [cant max def]=L/180",
          "bo [check order]=0",
          "b? [flag %]=99",
          "bq [show details]=1",
          "bn [check section]=" + section};
}

// A column of the length given with one axial load, effective lengths 1.0L, no base plate.
std::vector<std::string> AxialColumn(const std::string& section, const std::string& length, const std::string& dead) {
  return {"Item 1=A column: Edge", "az", "a# [Unique ID]=3001", "aj [location]=Edge", "au [use section types]=C",
          "ag [steel grade]=43", "aln [load name]=roof", "ald [dead]=" + dead, "all [live]=0", "alo [offset]=N/A",
          "alp [position]=A", "alb [length]=" + length, "aex [eff length x]=1.0L", "aey [eff length y]=1.0L",
          "aq [show details]=Y", "ao [check]=0", "an [user size]=" + section, "ab [base]=0", "a/=",
          "a? [flag %]=99", "ac [recalc now]"};
}

}  // namespace

// A glulam depth search tries whole numbers of laminations only, and the depth it gives is
// that count times the thickness on the sheet, in the QA values, the XML and the saved file.
//   GL24h (C24 laminations: bending 7.5, shear 0.71, E mean 10 800) 115 wide, 45 mm
//   laminations, service class 3 (K2: bending 0.8, shear 0.9, E 0.8), K3 1.00; span 2.0 m,
//   dead 6 + live 8 kN/m: M = 14 x 2^2/8 = 7.0 kNm, V = 14 kN.
//   3 laminations, 135 mm: K15 1.0, K7 (300/135)^0.11 = 1.0918: 7.5 x 0.8 x 1.0918 = 6.55
//     < 7.0e6/(115 x 135^2/6 = 349 313) = 20.04: fails.
//   4 laminations, 180 mm: K15 1.26, K7 1.0578: 6 x 1.0578 x 1.26 = 8.00 < 7.0e6/621 000 =
//     11.27: fails (the old search printed 220 mm with these 4 laminations: 41 % over).
//   5 laminations, 225 mm: K15 1.34, K7 (300/225)^0.11 = 1.0322: 6 x 1.0322 x 1.34 = 8.30
//     >= 7.0e6/970 313 = 7.21 OK; shear 0.71 x 0.9 x 2.34 = 1.50 >= 3 x 14 000/(2 x 115 x
//     225) = 0.81 OK; E = 10 800 x 0.8 x 1.07 = 9 245, I = 115 x 225^3/12 = 10 916 cm4, EI
//     = 1 009.2 kNm2: bending 5 x 14 x 2^4/384/1 009.2 = 2.89 mm + shear 1.92e7 x 7.0/(115
//     x 225 x 9 245) = 0.56 mm = 3.45 <= 0.003 x 2 000 = 6 mm OK.
//   The K7 line keeps its power in plain text: (300/225)^0.11.
TEST(MemberOutputsRoundTrip, GlulamDepthSearchGivesWholeLaminations) {
  RunCase({"glulam 115 wide, wet", true,
           Join({BeamHead("Timber beam", "2.000"), UDL(1, 'D', "6"), UDL(2, 'L', "8"), kBeamTail,
                 GlulamDepthDesigned("115", "GL24h", 32, true, 45), kRecalc}),
           {{"item1.timber.txt", "Use 115 x 225 GL24h Glulam (5 x 115 x 45 mm C24 laminations)"},
            {"item1.timber.print.txt", "(depth factor) = (300/225)^0.11 = 1.03"},
            {"qa:Timber fbc=", "7.21\n"},
            {"saved", "td [depth]=? 225"},
            {"saved", "tuct [Lam count]=5"},
            {"Edge.pvb", "Depth=\"? 225\""},
            {"Edge.pvb", "Laminations=\"5\""}},
           {{"item1.timber.txt", "x 220"}, {"item1.timber.print.txt", "not a whole number"}}},
          {{"item1.timber.txt", "Use 115 x 225 GL24h Glulam (5 x 115 x 45 mm C24 laminations)"},
           {"saved", "td [depth]=? 225"}});
}

// A steel beam with a point load on its span: the web block says that the web under it is
// not checked. 254x102x22 UB S355 (t 5.7, T 6.8, r 7.6), span 2.0 m, 150 kN at 0.2 m: by
// hand the web under the load bears C1 = 2 x (6.8 + 7.6) x 260 x 5.7/1000/0.5774 = 73.9 kN
// with no stiff bearing (C2 = 1.482 kN/mm), so 150 kN needs (150 - 73.9)/1.482 = 52 mm of
// stiff bearing or a stiffener. A uniform load gives no such line.
TEST(MemberOutputsRoundTrip, PointLoadOnTheSpanLeavesTheWebUnchecked) {
  RunCase({"point load on the span", false,
           Join({BeamHead("Steel beam", "2.000"), PointLoad(1, 'T', "150", "0.2"), kBeamTail,
                 SteelChecked("254x102x22 UB", "50"), kRecalc}),
           {{"item1.steel.print.txt", "Web buckling and crushing under point loads have not been checked:"},
            {"item1.steel.print.txt", "stiff bearing or stiffeners to be provided under each point load"}},
           {}});
  RunCase({"uniform load", false,
           Join({BeamHead("Steel beam", "2.000"), UDL(1, 'T', "150"), kBeamTail, SteelChecked("254x102x22 UB", "50"),
                 kRecalc}),
           {{"item1.steel.print.txt", "Check unstiffened web capacity"}},
           {{"item1.steel.print.txt", "under point loads"}}});
}

// A column refused for slenderness prints the figure that refuses it. 152x152x23 UC (rx
// 6.54, ry 3.70 cm), 6.67 m, effective lengths 1.0L: 6.67 x 100/3.70 = 180.27 > 180, which
// reads 180 to no decimals: the sheet writes 180.3.
TEST(MemberOutputsRoundTrip, ColumnSlendernessShowsTheDecimalThatRefusesIt) {
  RunCase({"slenderness 180.27", false, AxialColumn("152x152x23 UC", "6.670", "100"),
           {{"item1.txt", "Column slenderness = 180.3"}, {"item1.txt", "Maximum permissible value (clause 33) = 180"}},
           {{"item1.txt", "Column slenderness = 180\n"}}});
}

// A dead and live beam with a cantilever: the beam's QA values of the span deflection are its
// own, read at mid-span as its sheet's table shows them, and the deflection the design
// checks (the largest along the span) is in the design's own QA keys.
//   Span 4 m, right cantilever 2 m; dead 4 and live 2 kN/m over 0 to 6 m. With w on the
//   span and the cantilever moment Mc at R2, EI y(x) = w x (L^3 - 2 L x^2 + x^3)/24 -
//   Mc x (L^2 - x^2)/(6 L).
//   Live on the span only (w 6, Mc 4 x 2^2/2 = 8): 24 EI y = 256 x - 40 x^3 + 6 x^4, largest
//   where 256 - 120 x^2 + 24 x^3 = 0, x = 1.84 m: 290.6/24 = 12.11 kNm3 (mid-span 12.00).
//   Live everywhere (w 6, Mc 12): 192 x - 36 x^3 + 6 x^4, largest 199.7/24 = 8.32 at 1.69 m
//   (mid-span 8.00, which the QA file held); live on the cantilever only lifts the span.
//   Live alone: on the span only 5 x 2 x 4^4/384 = 6.667 at mid-span; on the cantilever
//   only it lifts by at most 4 x 2.309 x (16 - 5.333)/24 = 4.10.
//   (The analysis's strip integration reads the 8.00 at mid-span as 7.998.)
//   The design: 203x133x25 UB, Ixx 2340 cm4: 12.11 x 1e8/(205000 x 2340) = 2.52 mm total,
//   6.667 x 1e8/(205000 x 2340) = 1.39 mm live.
TEST(MemberOutputsRoundTrip, SpanDeflectionQAValuesKeepTheirMeaning) {
  RunCase({"dead and live with a cantilever", true,
           Join({BeamHead("Steel beam", "4.000"), UDL(1, 'D', "4", "0", "6"), UDL(2, 'L', "2", "0", "6"), kBeamTail,
                 SteelChecked("203x133x25 UB", "43"), kRecalc}),
           {{"qa:SpanDefAll=", "7.99"},
            {"qa:SpanDefLLSpan=", "6.66"},
            {"qa:Steel TL deflection=", "2.52"},
            {"qa:Steel LL deflection=", "1.39"},
            {"item1.steel.print.txt", "Total deflection = 12.1 x 1e8/"}},
           {{"qa:SpanDefAll=", "12.1"}}});
}
