// The end bearings of a steel beam worked through the beam and its steel design: the
// sheet lines, the checking values, the summary, the project lines written, read back and
// written again, and the order of the XML elements.
//
// Hand working. Dead + live project, span 4 m, dead 4 kN/m, live 6 kN/m, one
// 203 x 133 x 25 UB (B = 133.2, t = 5.7, T = 7.8, r = 7.6 mm).
//   Reactions at each end: dead 4 x 4/2 = 8 kN, live 6 x 4/2 = 12 kN;
//   factored 1.4 x 8 + 1.6 x 12 = 11.2 + 19.2 = 30.40 kN.
//   Stiff bearing length b1 = t + 1.6r + 2T = 5.7 + 12.16 + 15.6 = 33.46 mm ("33.5").
//   Supported width 1 x 133.2 -> smallest length 134 mm.
// R1: unreinforced padstone 440 long x 215 wide x 150 high on masonry of 0.5 N/mm2.
//   Required length 30400/(215 x 0.5) = 282.8 -> 283 mm, below 440: 440 stays.
//   Projection p = (440 - 33.46)/2 = 203.27 mm, above the 150 mm height: the height needed
//   unreinforced is 203.27 ("203.3"), rounded up to 25 mm steps: 225 mm; the sheet notes
//   the minimum height as 204 mm.
//   Stress under it 30400/(440 x 215) = 0.321 -> "0.32" N/mm2.
// R2: bearing plate 100 mm wide, no length or thickness given, masonry of 1.0 N/mm2.
//   Length: at least 134; required 30400/(100 x 1.0) = 304 mm -> the plate size above it,
//   350 mm (from 230 mm on, steps of 50).
//   p = (350 - 33.46)/2 = 158.27 mm; f = 30400/(350 x 100) = 0.869 -> "0.87" N/mm2;
//   M = f p^2/2 = 0.86857 x 158.27^2/2 = 10878.6 Nmm per mm.
//   t = sqrt(6M/py): with py 275 (up to 16 mm) 15.41 mm -> standard 20 mm, which has
//   py 265 (16 to 40 mm): t = sqrt(6 x 10878.6/265) = 15.69 mm, 20 mm kept ("use 20mm").
//   Bending stress at 20 mm: 6 x 10878.6/(20 x 20) = 163.2 N/mm2 (py 265).
#include <pugixml.hpp>

#include <algorithm>

#include "SteelBeamFixture.h"
#include "core/project/XmlNode.h"

using namespace steeltest;

namespace {

class SteelBearingsTest : public SteelBeamTest {
 protected:
  TStlBeam& OnPadstoneAndPlate() {
    TStlBeam& s = Beam(4, {{'U', 'D', "4", "", "", ""}, {'U', 'L', "6", "", "", ""}},
                       Section('B', "203", "133", "25"), true);
    TBearings& b = *s.Bearings;
    b.BTyp = {brPadstone, brPlate};
    b.Stress = {0.5f, 1.0f};
    b.BearLen = {440, 0};
    b.BearWid = {215, 100};
    b.BearHt = {150, 0};
    b.UnreinfPS = {true, false};
    return s;
  }
  static TLines Saved(TStlBeam& s) {
    TLines ts;
    s.AddSaveLines(ts);
    return ts;
  }
  static void ReadInto(TStlBeam& s, const TLines& lines) {
    for (std::string l : lines) {
      if (l.empty() || l[0] == '{') continue;
      s.Process(l);
      EXPECT_TRUE(l.empty()) << "not taken: " << l;
    }
  }
  // The lines from the "Bearings" heading on, up to the next line starting with stop.
  static TLines BearingBlock(const TLines& lines, const std::string& first) {
    TLines out;
    bool in = false;
    for (const std::string& l : lines) {
      if (!in && l.find(first) != std::string::npos) in = true;
      if (in) out.push_back(l);
    }
    return out;
  }
};

}  // namespace

TEST_F(SteelBearingsTest, PadstoneAndPlateWorkedThroughTheBeam) {
  TStlBeam& s = OnPadstoneAndPlate();
  ASSERT_NE(s.ThisStl, nullptr);
  ASSERT_TRUE(s.Calc(true));
  const TBearings& b = *s.Bearings;

  EXPECT_NEAR(b.UFReact[0], 20.0f, 1e-4f);
  EXPECT_NEAR(b.FactReact[0], 30.4f, 1e-4f);
  EXPECT_NEAR(b.FactReact[1], 30.4f, 1e-4f);
  EXPECT_EQ(b.MinLen, 134);
  EXPECT_EQ(b.ReqdLen[0], 283);
  EXPECT_EQ(b.BearLen[0], 440);
  EXPECT_EQ(b.BearHt[0], 225);
  EXPECT_NEAR(b.ReqdThk[0], 203.27f, 0.01f);
  EXPECT_EQ(b.BearLen[1], 350);
  EXPECT_EQ(b.BearHt[1], 20);
  EXPECT_NEAR(b.ReqdThk[1], 15.694f, 0.002f);

  // The checking values follow the steel's own, in the step after the bearings.
  const TLines& qa = s.QALines;
  auto at = [&qa](const std::string& l) { return std::find(qa.begin(), qa.end(), l) - qa.begin(); };
  const auto one = at("Bearing 1=2,440,215,203.3,225");
  const auto two = at("Bearing 2=3,350,100,15.69,20");
  EXPECT_LT(one, static_cast<std::ptrdiff_t>(qa.size())) << Joined(qa);
  EXPECT_EQ(two, one + 1) << Joined(qa);
  EXPECT_LT(at("Steel section=203x133x25 UB"), one);

  // The full sheet: the bearings block after the steel checks, before nothing else.
  const TLines print = BearingBlock(s.PrintLines, "<h>Bearings");
  const TLines expected = {
      "\x1F\x05<h>Bearings<->    <I>(bearing plate sizing to BS5950-1:2000)",
      "",
      "203 x 133 x 25 UB stiff bearing length, b<\\>1</> = t + 1.6r + 2T = 33.5 mm",
      "",
      "\x1F\x05<e>R1: 440 x 215 x 225h mm padstone",
      "<n>(minimum padstone height if unreinforced: 204 mm)",
      "",
      "Factored reaction = 8.00 x 1.4 + 12.00 x 1.6 = 30.40 kN",
      "Local design strength of masonry (factored) = 0.500 N/mm<2> (User-entered value)",
      "",
      "Factored stress under padstone = 30.40 x 1000/440 x 215 = 0.32 N/mm<2>",
      "",
      "",
      "\x1F\x08<e>R2: 350 x 100 mm bearing plate",
      "",
      "Factored reaction = 8.00 x 1.4 + 12.00 x 1.6 = 30.40 kN",
      "",
      "\x1F\x03" "20 mm m.s. bearing plate, size 350 x 100 mm",
      "Local design strength of masonry (factored) = 1.00 N/mm<2> (User-entered value)",
      "Bearing plate projection beyond stiff bearing length = (350-33.5)/2 = 158.3mm",
      "\x1F\x03" "Factored stress under plate = 30.40 x 1000/350 x 100 = 0.87 N/mm<2>",
      "Required plate thickness = <`>(3x0.87x158x158/265) = 15.7 mm: use 20mm",
      "Factored bending stress in plate = 0.8686x158.3x(158.3/2)/(20x20/6) = 163.2 N/mm<2> (p<\\>y</>=265 N/mm<2>)",
  };
  EXPECT_EQ(print, expected) << Joined(print);

  // The short sheet carries the block too.
  EXPECT_TRUE(HasLine(s.DispLines, "<e>Bearings"));
  EXPECT_TRUE(HasLine(s.DispLines, "Factored stress under padstone = 0.32 N/mm<2>"));
  EXPECT_TRUE(HasLine(s.DispLines, "Factored stress under plate = 0.87 N/mm<2>"));

  // Summary of the item.
  TLines summary;
  s.AddSummaryLines(summary);
  const TLines expectedSummary = {"<!>Use " + s.ExtSectName(), "<!>Bearing R1: 440 x 215 x 225h mm padstone",
                                  "<!>Bearing R2: 20 mm m.s. bearing plate, size 350 x 100 mm"};
  EXPECT_EQ(summary, expectedSummary);
  EXPECT_EQ(s.BearingSummaryLine(2), "20 mm m.s. bearing plate, size 350 x 100 mm");
  EXPECT_EQ(s.BearingSummaryLine(3), "");
}

TEST_F(SteelBearingsTest, ProjectLinesComeBackTheSame) {
  TStlBeam& a = OnPadstoneAndPlate();
  a.Bearings->Details[0] = {"Padstone on inner leaf; grout"};
  a.Bearings->IncAddLoad[1] = true;
  a.Bearings->AddLoadDesc[1] = "Wall over; first floor";
  a.Bearings->AddLoadDeadXP[1] = "2.5";
  a.Bearings->AddLoadLiveXP[1] = "1";
  a.Chk = true;
  ASSERT_TRUE(a.Calc(true));
  const TLines first = Saved(a);
  // The bearing lines as the steel design always wrote them: the sized end's values after
  // the check has set them.
  const TLines r1 = {"",
                     "{bearing R1}",
                     "",
                     "bb1t [bearing type]=2 [padstone]",
                     "bb1m [masonry desc]=",
                     "bb1s [masonry strength]=0.5000",
                     "bb1w [width]=215",
                     "bb1l [length]=440",
                     "bb1p [pad ht]=225",
                     "bb1u [unreinf]=1",
                     "bb1f [load factor]=1.55",
                     "{bearing 1 notes}",
                     "bb1/=Padstone on inner leaf` grout"};
  auto from = std::find(first.begin(), first.end(), "{bearing R1}");
  ASSERT_NE(from, first.end());
  EXPECT_EQ(TLines(from - 1, from - 1 + static_cast<std::ptrdiff_t>(r1.size())), r1) << Joined(first);
  EXPECT_TRUE(HasLine(first, "bb2t [bearing type]=3 [bearing plate]"));
  // ";" would cut the line in two when the file is read: it goes as "`".
  EXPECT_TRUE(HasLine(first, "bb2+ [add desc]=Wall over` first floor"));
  EXPECT_TRUE(HasLine(first, "bb2+dead [add dead]=2.5"));
  // R2 carries 30.40 + 1.4 x 2.5 + 1.6 x 1 = 35.50 kN: 35500/(100 x 1.0) = 355 mm -> 400 mm;
  // p = (400 - 33.46)/2 = 183.27, f = 0.8875, M = 14904.6: t = 18.03 (py 275) -> 20 mm,
  // sqrt(6 x 14904.6/265) = 18.37 -> 20 mm kept.
  EXPECT_TRUE(HasLine(first, "bb2l [length]=400"));
  EXPECT_TRUE(HasLine(first, "bb2p [plate thickness]=20"));
  EXPECT_TRUE(HasLine(first, "bb2/="));

  TStlBeam& b = Beam(4, {{'U', 'D', "4", "", "", ""}, {'U', 'L', "6", "", "", ""}}, nullptr, true);
  ReadInto(b, first);
  EXPECT_EQ(Saved(b), first);
  EXPECT_EQ(b.Bearings->Details[0], a.Bearings->Details[0]);
  EXPECT_TRUE(b.Bearings->IncAddLoad[1]);
  EXPECT_EQ(b.Bearings->AddLoadDesc[1], "Wall over; first floor");
  // Checked again, the read design gives the same bearings.
  ASSERT_TRUE(b.Calc(true));
  EXPECT_EQ(b.Bearings->SummaryLine, a.Bearings->SummaryLine);
  EXPECT_EQ(Saved(b), first);
}

TEST_F(SteelBearingsTest, ShortOrUnknownBearingLinesAreDropped) {
  // A bearing line too short to hold a key, or with a key the bearings do not know, is
  // taken off the queue (it belongs to no one else) and changes nothing.
  for (const char* line : {"bb", "bb1", "bb1z [what]=3"}) {
    SCOPED_TRACE(line);
    TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
    const TLines before = Saved(s);
    std::string l = line;
    s.Process(l);
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(Saved(s), before);
  }
  // The old beam key "lb" comes through the queue as a bearing type line.
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  std::string l = "bb2t=3";
  s.Process(l);
  EXPECT_EQ(s.Bearings->BTyp[1], brPlate);
}

TEST_F(SteelBearingsTest, XmlBearingElementsFollowTheSteelAttributes) {
  TStlBeam& s = OnPadstoneAndPlate();
  s.Data->Notes = {"Paint"};
  ASSERT_TRUE(s.Calc(true));
  pugi::xml_document doc;
  TXmlNode steel(doc.append_child("ITEM").append_child("STEEL").internal_object());
  s.AddXMLSaveLines(steel);
  const pugi::xml_node node = doc.child("ITEM").child("STEEL");
  std::vector<std::string> children;
  for (const pugi::xml_node c : node.children()) children.push_back(c.name());
  EXPECT_EQ(children, (std::vector<std::string>{"BEARING_R1", "BEARING_R2", "NOTES"}));
  EXPECT_STREQ(node.last_attribute().name(), "NoteLines");
  const pugi::xml_node r1 = node.child("BEARING_R1");
  EXPECT_STREQ(r1.attribute("Type").value(), "Padstone");
  EXPECT_STREQ(r1.attribute("Length").value(), "440");
  EXPECT_STREQ(r1.attribute("PadstoneHt").value(), "225");
  EXPECT_STREQ(r1.attribute("MasonryStrength").value(), "0.500");
  const pugi::xml_node r2 = node.child("BEARING_R2");
  EXPECT_STREQ(r2.attribute("Type").value(), "Bearing plate");
  EXPECT_STREQ(r2.attribute("PlateThk").value(), "20");
  EXPECT_STREQ(node.child("NOTES").attribute("Line_1").value(), "Paint");
}

TEST_F(SteelBearingsTest, IdenticalEndsPrintR2AsR1) {
  // Both ends the padstone of R1 above on the same masonry: the symmetrical beam gives the
  // same 30.40 kN at each, so R2 is not worked again and the masonry is described once,
  // before the ends.
  TStlBeam& s = OnPadstoneAndPlate();
  TBearings& b = *s.Bearings;
  b.BTyp = {brPadstone, brPadstone};
  b.Stress = {0.5f, 0.5f};
  b.BearLen = {440, 440};
  b.BearWid = {215, 215};
  b.BearHt = {150, 150};
  b.UnreinfPS = {true, true};
  ASSERT_TRUE(s.Calc(true));
  const TLines print = BearingBlock(s.PrintLines, "<h>Bearings");
  ASSERT_FALSE(print.empty());
  EXPECT_EQ(print.back(), "<e>R2 as R1") << Joined(print);
  EXPECT_EQ(std::count(print.begin(), print.end(),
                       "Local design strength of masonry (factored) = 0.500 N/mm<2> (User-entered value)"),
            1);
  EXPECT_FALSE(HasLine(print, "<e>R2:"));
  EXPECT_EQ(s.DispLines.empty() ? "" : s.DispLines.back(), "<e>R2 as R1");
  TLines summary;
  s.AddSummaryLines(summary);
  EXPECT_TRUE(HasLine(summary, "<!>Bearing R1: 440 x 215 x 225h mm padstone"));
  EXPECT_TRUE(HasLine(summary, "<!>Bearing R2: As R1"));
  EXPECT_EQ(QAValue(s.QALines, "Bearing 2="), 2.0);
}

TEST_F(SteelBearingsTest, CopyAndRenumberCarryTheBearings) {
  TStlBeam& a = OnPadstoneAndPlate();
  a.Bearings->IncAddLoad[0] = true;
  a.Bearings->AddLoadLiveXP[0] = "#3R2";
  TStlBeam& c = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  c.Bearings->Id = 7;
  c.CopyFrom(a);
  EXPECT_EQ(c.Bearings->Id, 7);
  EXPECT_EQ(c.Bearings->BTyp, a.Bearings->BTyp);
  EXPECT_EQ(c.Bearings->BearLen[0], 440);
  EXPECT_EQ(c.Bearings->AddLoadLiveXP[0], "#3R2");
  EXPECT_NE(c.Bearings, a.Bearings);  // its own bearings, not the other's
  EXPECT_TRUE(c.Renumber(3, 4));
  EXPECT_EQ(c.Bearings->AddLoadLiveXP[0], "#4R2");
  EXPECT_EQ(a.Bearings->AddLoadLiveXP[0], "#3R2");
}
