// The end bearings of a timber beam: worked out in the design run and shown on its sheet,
// written to and read from its project lines and XML, copied and renumbered with it, and
// a bearing that overstresses the timber failing the member.
#include <algorithm>

#include <pugixml.hpp>

#include "TimberBeamFixture.h"
#include "core/project/XmlNode.h"
#include "core/text/NumberFormat.h"

using namespace timbertest;

namespace {

// Feeds every line to the design as the beam's reader does (empty lines and comments in
// braces are dropped by the project reader); lines it leaves are returned.
TLines Feed(TFlitchBeam& t, const TLines& lines) {
  TLines left;
  for (std::string l : lines) {
    if (l.empty() || l[0] == '{') continue;
    t.Process(l);
    if (!l.empty()) left.push_back(l);
  }
  return left;
}

// The last n lines of a list (all of it when shorter).
TLines Tail(const TLines& lines, std::size_t n) {
  return TLines(lines.end() - static_cast<std::ptrdiff_t>(std::min(n, lines.size())), lines.end());
}

const std::string KT3 = "\x1F\x03";
const std::string KT5 = "\x1F\x05";
const std::string KT8 = "\x1F\x08";

// The permissible compression line of dry C24 under long-term load, solid timber.
const std::string kPermC24 = "Permissible stress = <*>s<-><\\>c.g.i</>.K<\\>3</> = 2.40 x 1.00 = 2.40 N/mm<2>";

}  // namespace

// 75 x 225 C24, one member, span 3.0 m, 3.0 kN/m total load; bearing load factor 1.5.
// R1 a mild-steel plate, R2 an unreinforced padstone 440 x 100 given without a height,
// masonry strength typed as 1.0 N/mm2 at both ends.
//
// Hand working (BS 5268-2 Table 8, C24: compression perpendicular to grain 2.4 N/mm2; K2,
// K3 and K18 all 1.0, so 2.40 N/mm2 is permissible):
//   reactions R1 = R2 = 3.0 x 3.0/2 = 4.50 kN; factored 4.50 x 1.5 = 6.75 kN
//   stress under the timber: 4500/(75 x 100) = 0.600 N/mm2 <= 2.40 OK at both ends
//   required length: 6750/(100 x 1.0) = 67.5 -> 68 mm; the member width 75 mm governs
// R1 plate 75 x 100: f = 6750/(75 x 100) = 0.90 N/mm2, projection p = 75/2 = 37.5 mm,
//   M = 0.90 x 37.5^2/2 = 632.8 Nmm/mm, py = 275 N/mm2 (S275, t <= 16 mm, BS 5950-1 Table 9)
//   t = sqrt(6 x 632.8/275) = 3.72 mm -> 5 mm (the thinnest standard plate);
//   bending 6 x 632.8/5^2 = 151.9 N/mm2 <= 275
// R2 padstone 440 x 100: projection 220 mm, so unreinforced it needs 220 mm of height ->
//   225 mm (25 mm courses); f = 6750/(440 x 100) = 0.153 N/mm2
TEST_F(TimberBeamTest, PlateAndPadstoneWorkedByHand) {
  MakeBeam(3.0f, {{'U', 'T', "3.0", "", "", ""}}, {"75", "225", "C24", 1});
  TFlitchBeam& t = Tim();
  TBearings& b = *t.Bearings;
  b.Factor = 1.5f;
  b.BTyp = {brPlate, brPadstone};
  b.Stress = {1.0f, 1.0f};
  b.BearWid = {100, 100};
  b.BearLen = {0, 440};
  b.UnreinfPS = {false, true};
  Design();
  ASSERT_FALSE(t.MemberFails()) << Joined(t.PrintLines);

  const TLines print = {"",
                        "",
                        KT5 + "<h>Bearings<->    <I>(bearing plate sizing to BS5950-1:2000)",
                        "",
                        "Factor reactions by 1.50  (user selected value)",
                        "",
                        "Local design strength of masonry (factored) = 1.00 N/mm<2> (User-entered value)",
                        "",
                        KT8 + "<e>R1: 75 x 100 mm bearing plate",
                        "",
                        "Stress on underside of timber at bearing = 4.50 x 1000/(75 x 100) = 0.600 N/mm<2>",
                        kPermC24 + " OK",
                        "",
                        "Factored reaction = 4.50 x 1.50 = 6.75 kN",
                        "",
                        KT3 + "5 mm m.s. bearing plate, size 75 x 100 mm",
                        "Bearing plate projection = 75/2 = 37.5mm",
                        KT3 + "Factored stress under plate = 6.75 x 1000/75 x 100 = 0.90 N/mm<2>",
                        "Required plate thickness = <`>(3x0.90x37.5x37.5/275) = 3.72 mm: use 5mm",
                        "Factored bending stress in plate = 0.90x37.5x(37.5/2)/(5x5/6) = 151.9 N/mm<2> (p<\\>y</>=275 "
                        "N/mm<2>)",
                        "",
                        KT5 + "<e>R2: 440 x 100 x 225h mm padstone",
                        "<n>(minimum padstone height if unreinforced: 220 mm)",
                        "",
                        "Stress on underside of timber at bearing = 4.50 x 1000/(75 x 100) = 0.600 N/mm<2>",
                        kPermC24 + " OK",
                        "",
                        "Factored reaction = 4.50 x 1.50 = 6.75 kN",
                        "",
                        "Factored stress under padstone = 6.75 x 1000/440 x 100 = 0.15 N/mm<2>",
                        ""};
  EXPECT_EQ(Tail(t.PrintLines, print.size()), print) << Joined(t.PrintLines);
  const TLines disp = {"",
                       "<e>Bearings",
                       "",
                       KT8 + "<e>R1: 75 x 100 mm bearing plate",
                       "Factored reaction = 4.50 x 1.50 = 6.75 kN",
                       "",
                       "5 mm m.s. bearing plate, size 75 x 100 mm",
                       "Factored stress under plate = 0.90 N/mm<2>",
                       "Factored bending stress in plate = 0.90x37.5x(37.5/2)/(5x5/6) = 151.9 N/mm<2> (p<\\>y</>=275 "
                       "N/mm<2>)",
                       "",
                       KT5 + "<e>R2: 440 x 100 x 225h mm padstone",
                       "Factored reaction = 4.50 x 1.50 = 6.75 kN",
                       "Factored stress under padstone = 0.15 N/mm<2>"};
  EXPECT_EQ(Tail(t.DispLines, disp.size()), disp) << Joined(t.DispLines);
  EXPECT_NEAR(b.TimStressAct, 0.600, 5e-4);
  EXPECT_EQ(b.BearHt, (std::array<int, 2>{5, 225}));

  // The timber checking values carry no bearing lines, and the item summary none either.
  EXPECT_TRUE(std::none_of(t.QALines.begin(), t.QALines.end(),
                           [](const std::string& l) { return l.rfind("Bearing", 0) == 0; }))
      << Joined(t.QALines);
  EXPECT_NEAR(QA(t.QALines, "Timber fbc"), 5.33, 0.005);  // 3.375 kNm / 632.8 cm3
  TLines summary;
  t.AddSummaryLines(summary);
  EXPECT_EQ(summary, (TLines{"<!>Use 75 x 225 C24"}));

  // Project lines: written after the timber lines, read back into a fresh design to the
  // same bearings, and written again the same.
  TLines lines;
  t.AddSaveLines(lines);
  SCOPED_TRACE(Joined(lines));
  for (const char* want : {"tb1t [bearing type]=3 [bearing plate]", "tb1m [masonry desc]=",
                           "tb1s [masonry strength]=1.000", "tb1w [width]=100", "tb1l [length]=75",
                           "tb1p [plate thickness]=5", "tb1f [load factor]=1.50", "tb1/=",
                           "tb2t [bearing type]=2 [padstone]", "tb2l [length]=440", "tb2p [pad ht]=225",
                           "tb2u [unreinf]=1", "tb2f [load factor]=1.50", "tb2/="})
    EXPECT_TRUE(HasLine(lines, want)) << want;
  EXPECT_LT(std::find(lines.begin(), lines.end(), "t/="), std::find(lines.begin(), lines.end(), "{bearing R1}"));

  // XML: the two bearing elements between the timber attributes and the notes.
  pugi::xml_document doc;
  TXmlNode root(doc.append_child("TIMBER").internal_object());
  t.AddXMLSaveLines(root);
  const TXmlNode r1 = root.Child("BEARING_R1");
  EXPECT_EQ(r1.Attribute("Type"), "Bearing plate");
  EXPECT_EQ(r1.Attribute("CalcMasonryStrength"), "N");
  EXPECT_EQ(r1.Attribute("MasonryStrength"), "1.000");
  EXPECT_EQ(r1.Attribute("Length"), "75");
  EXPECT_EQ(r1.Attribute("PlateThk"), "5");
  const TXmlNode r2 = root.Child("BEARING_R2");
  EXPECT_EQ(r2.Attribute("Type"), "Padstone");
  EXPECT_EQ(r2.Attribute("PadstoneHt"), "225");
  EXPECT_EQ(r2.Attribute("UnreinfPadstone"), "Y");
  std::vector<std::string> order;
  for (pugi::xml_node c = doc.child("TIMBER").first_child(); c; c = c.next_sibling()) order.push_back(c.name());
  EXPECT_EQ(order, (std::vector<std::string>{"BEARING_R1", "BEARING_R2", "NOTES"}));

  // The first beam is freed by the next MakeBeam: its bearings as they stand.
  const auto bTyp = b.BTyp;
  const auto bearLen = b.BearLen;
  const auto bearWid = b.BearWid;
  const auto bearHt = b.BearHt;
  const auto unreinfPS = b.UnreinfPS;
  const auto stress = b.Stress;

  MakeBeam(3.0f, {{'U', 'T', "3.0", "", "", ""}}, {"?", "?", "C16", 4});
  TFlitchBeam& back = Tim();
  EXPECT_TRUE(Feed(back, lines).empty());
  const TBearings& r = *back.Bearings;
  EXPECT_EQ(r.BTyp, bTyp);
  EXPECT_EQ(r.BearLen, bearLen);
  EXPECT_EQ(r.BearWid, bearWid);
  EXPECT_EQ(r.BearHt, bearHt);
  EXPECT_EQ(r.UnreinfPS, unreinfPS);
  EXPECT_EQ(r.Stress, stress);
  EXPECT_FLOAT_EQ(r.Factor, 1.5f);
  TLines again;
  back.AddSaveLines(again);
  EXPECT_EQ(again, lines);
}

// Dead + live loads, two identical padstones: R2 is "as R1".
// 75 x 225 C24, span 3.0 m, 2.0 kN/m dead and 1.5 kN/m live: R dead 3.00 kN, live 2.25 kN;
// factored 3.00 x 1.4 + 2.25 x 1.6 = 7.80 kN; under the timber 5250/(75 x 100) = 0.700 N/mm2;
// under a 440 x 100 padstone 7800/44000 = 0.18 N/mm2.
TEST_F(TimberBeamTest, IdenticalEndsAreWrittenOnce) {
  MakeBeam(3.0f, {{'U', 'D', "2.0", "", "", ""}, {'U', 'L', "1.5", "", "", ""}}, {"75", "225", "C24", 1}, true);
  TFlitchBeam& t = Tim();
  TBearings& b = *t.Bearings;
  b.BTyp = {brPadstone, brPadstone};
  b.Stress = {1.5f, 1.5f};
  b.BearLen = {440, 440};
  b.BearHt = {150, 150};
  Design();
  const TLines disp = {"",
                       "<e>Bearings",
                       "",
                       KT5 + "<e>R1: 440 x 100 x 150h mm padstone",
                       "Factored reaction = 3.00 x 1.4 + 2.25 x 1.6 = 7.80 kN",
                       "Factored stress under padstone = 0.18 N/mm<2>",
                       "<e>R2 as R1"};
  EXPECT_EQ(Tail(t.DispLines, disp.size()), disp) << Joined(t.DispLines);
  EXPECT_TRUE(HasLine(t.PrintLines,
                      "Stress on underside of timber at bearing = 5.25 x 1000/(75 x 100) = 0.700 N/mm<2>"));
  EXPECT_EQ(t.PrintLines.back(), "<e>R2 as R1");
  EXPECT_EQ(b.SummaryLine[1], "As R1");
  EXPECT_FALSE(t.MemberFails());
}

// A timber end that the bearing overstresses in compression perpendicular to the grain
// fails the member, not only its bearing line.
// 75 x 300 C24, span 2.0 m, 10 kN/m total: R = 10 kN (bending 5 kNm / 1125 cm3 = 4.44 and
// shear 1.5 x 10000/(75 x 300) = 0.667 both pass). Under a 50 mm wide padstone the timber
// carries 10000/(75 x 50) = 2.67 N/mm2 > 2.40; under 100 mm, 1.33 N/mm2.
TEST_F(TimberBeamTest, OverstressedBearingFailsTheMember) {
  struct Case {
    const char* what;
    int width;
    bool fails;
  };
  for (const Case& c : {Case{"50 mm padstone", 50, true}, Case{"100 mm padstone", 100, false}}) {
    SCOPED_TRACE(c.what);
    MakeBeam(2.0f, {{'U', 'T', "10", "", "", ""}}, {"75", "300", "C24", 1});
    TFlitchBeam& t = Tim();
    TBearings& b = *t.Bearings;
    b.BTyp = {brPadstone, brNone};
    b.Stress = {2.0f, 0.7f};
    b.BearWid = {c.width, 100};
    b.BearLen = {440, 0};
    Design();
    EXPECT_EQ(t.MemberFails(), c.fails) << Joined(t.PrintLines);
    EXPECT_EQ(b.OK(), !c.fails);
    if (c.fails) {
      EXPECT_TRUE(HasLine(t.PrintLines, "Stress on underside of timber at bearing = 10.00 x 1000/(75 x 50) = 2.67 "
                                        "N/mm<2>"));
      EXPECT_TRUE(HasLine(t.PrintLines, kPermC24 + " <e>FAIL<->"));
      EXPECT_TRUE(HasLine(t.DispLines, "<e>" + t.FailMsg()));
      EXPECT_EQ(t.GetCaption().rfind("!!! ", 0), 0u);
    }
    // R2 without a bearing: its heading alone, and "Not specified" in its summary.
    EXPECT_EQ(t.DispLines.back(), "<e>R2: None");
    EXPECT_EQ(b.SummaryLine[1], "Not specified");
  }
}

// Bearing lines as earlier timber projects hold them read the same: additional loads in the
// file's "." form come back in the user's number format, a line too short for its field is
// taken and ignored, and a note line makes an end without a type user-defined.
TEST_F(TimberBeamTest, EarlierBearingLinesReadTheSame) {
  ScopedNumberFormat comma(',', '.');
  MakeBeam(3.0f, {{'U', 'T', "3", "", "", ""}}, {"75", "225", "C24", 1});
  TFlitchBeam& t = Tim();
  const TLines lines = {"tb1t [bearing type]=0 [none]", "tb1/=Joist hanger` by others",
                        "tb2t [bearing type]=2 [padstone]", "tb2+ [add desc]=wall", "tb2+dead [add dead]=1.5",
                        "tb2+live [add live]=#1R2", "tb2s [masonry strength]=2.500", "tb2p [pad ht]=999",
                        "tb2f [load factor]=1.55", "tb1w"};
  EXPECT_TRUE(Feed(t, lines).empty());
  const TBearings& b = *t.Bearings;
  EXPECT_EQ(b.BTyp, (std::array<TBearingKind, 2>{brUser, brPadstone}));
  EXPECT_EQ(b.Details[0], (TLines{"Joist hanger; by others"}));
  EXPECT_TRUE(b.IncAddLoad[1]);
  EXPECT_EQ(b.AddLoadDesc[1], "wall");
  EXPECT_EQ(b.AddLoadDeadXP[1], "1,5");
  EXPECT_EQ(b.AddLoadLiveXP[1], "#1R2");
  EXPECT_FLOAT_EQ(b.Stress[1], 2.5f);
  EXPECT_EQ(b.BearHt[1], 999);  // a timber bearing takes heights up to 999 mm
  EXPECT_EQ(b.BearWid[0], 100);
  EXPECT_FLOAT_EQ(b.Factor, 1.55f);
  TLines out;
  t.AddSaveLines(out);
  EXPECT_TRUE(HasLine(out, "tb2+dead [add dead]=1.5")) << Joined(out);
}

// A copied timber beam takes the other's design data and bearings under its own number;
// renumbering moves the bearings' number and their brought-forward references.
TEST_F(TimberBeamTest, CopyAndRenumberCarryTheBearings) {
  MakeBeam(3.0f, {{'U', 'T', "3", "", "", ""}}, {"75", "225", "C24", 1});
  TFlitchBeam& a = Tim();
  a.Data->Notes = {"from a"};
  a.Bearings->BTyp = {brPadstone, brUser};
  a.Bearings->BearLen = {440, 0};
  a.Bearings->Details[1] = {"hanger"};
  a.Bearings->IncAddLoad[0] = true;
  a.Bearings->AddLoadDeadXP[0] = "#3R1";
  TFlitchBeam copy(Nul, 9, 0, woTimBm);
  copy.CopyFrom(a);
  EXPECT_EQ(copy.Data->bXP, "75");
  EXPECT_EQ(copy.Data->Notes, (TLines{"from a"}));
  EXPECT_EQ(copy.Bearings->Id, 9);
  EXPECT_EQ(copy.Bearings->BTyp, a.Bearings->BTyp);
  EXPECT_EQ(copy.Bearings->Details[1], (TLines{"hanger"}));
  EXPECT_TRUE(copy.Edited());
  // The two objects do not share their bearings.
  copy.Bearings->BearLen[0] = 600;
  EXPECT_EQ(a.Bearings->BearLen[0], 440);

  EXPECT_TRUE(copy.Renumber(3, 2));
  EXPECT_EQ(copy.Bearings->AddLoadDeadXP[0], "#2R1");
  EXPECT_TRUE(copy.Renumber(9, 5));
  EXPECT_EQ(copy.Bearings->Id, 5);
  EXPECT_EQ(copy.Id(), 5);
}
