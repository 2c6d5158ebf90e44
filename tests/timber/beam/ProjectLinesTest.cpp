// The timber design's project lines (written and read back), XML attributes, summary lines
// and renumbering; grades, member counts and factors that a project file can hold wrongly.
#include "TimberBeamFixture.h"
#include "core/project/XmlNode.h"
#include "core/text/NumberFormat.h"
#include "platform/channel/MainChannel.h"
#include "timber/TimberList.h"

#include <pugixml.hpp>

using namespace timbertest;

namespace {

// Feeds every line to the design as the beam's reader does (the project reader drops
// empty lines and comments in braces); lines it leaves are returned.
TLines Feed(TFlitchBeam& t, const TLines& lines) {
  TLines left;
  for (std::string l : lines) {
    if (l.empty() || l[0] == '{') continue;
    t.Process(l);
    if (!l.empty()) left.push_back(l);
  }
  return left;
}

}  // namespace

TEST_F(TimberBeamTest, GlulamDesignRoundTrips) {
  MakeBeam(6.0f, {{'U', 'T', "6.0", "", "", ""}}, {"90", "540", "GL28h", 1, 2, true, ggGL28h, 12, 45});
  TFlitchBeam& a = Tim();
  a.Data->Notes = {"Check; bearing by others", "second line"};
  a.Data->SpanMaxDefXP = "0.002L";
  a.Data->LLClass = llOffice;
  a.Data->FlagIf = 95;
  a.Bearings->BTyp[0] = brPadstone;
  a.Bearings->MasRef[0] = "Class A brick";
  a.Bearings->Stress[0] = 2.5f;
  a.Bearings->BearWid[0] = 100;
  a.Bearings->BearLen[0] = 440;
  a.Bearings->BearHt[0] = 150;
  a.Bearings->UnreinfPS[0] = true;
  a.Bearings->IncAddLoad[1] = true;
  a.Bearings->AddLoadDesc[1] = "wall";
  a.Bearings->AddLoadDeadXP[1] = "#3R1";
  a.Bearings->Factor = 1.5f;
  TLines lines;
  a.AddSaveLines(lines);
  const std::string all = Joined(lines);
  SCOPED_TRACE(all);
  for (const char* want : {"tb [width]=90", "td [depth]=540", "tn [grade]=GL28h", "tk [k3 value]=1.50",
                           "tllclass [psi]=B", "tw [wet]=1", "t\xC3\xB0 [number of members]=1", "t? [flag %]=95",
                           "tul [Glulam]=1", "tug [Grade]=GL28h", "tuct [Lam count]=12", "tuthk [Lam thickness]=45",
                           "t/=Check` bearing by others", "tb1t [bearing type]=2 [padstone]",
                           "tb1s [masonry strength]=2.500", "tb1u [unreinf]=1", "tb1f [load factor]=1.50",
                           "tb2+dead [add dead]=#3R1", "tb2/="})
    EXPECT_TRUE(HasLine(lines, want)) << want;

  MakeBeam(6.0f, {{'U', 'T', "6.0", "", "", ""}}, {"?", "?", "C16", 4});
  TFlitchBeam& b = Tim();
  b.Data->Notes.clear();
  EXPECT_TRUE(Feed(b, lines).empty());
  const TTimData& d = *b.Data;
  EXPECT_EQ(d.bXP, "90");
  EXPECT_EQ(d.dXP, "540");
  EXPECT_TRUE(d.IsGlulam);
  EXPECT_EQ(d.GlulamGrade, ggGL28h);
  EXPECT_EQ(d.GradeNo, TimberList->IndexOf("GL28h"));
  EXPECT_EQ(d.GlulamLamCt, 12);
  EXPECT_EQ(d.GlulamLamThk, 45);
  EXPECT_EQ(d.K3value, 2);
  EXPECT_TRUE(d.Wet);
  EXPECT_EQ(d.Members, 1);
  EXPECT_EQ(d.FlagIf, 95);
  EXPECT_EQ(d.LLClass, llOffice);
  EXPECT_EQ(d.SpanMaxDefXP, "0.002L");
  EXPECT_EQ(d.Notes, (std::vector<std::string>{"Check; bearing by others", "second line"}));
  EXPECT_EQ(b.Bearings->BTyp[0], brPadstone);
  EXPECT_EQ(b.Bearings->MasRef[0], "Class A brick");
  EXPECT_FLOAT_EQ(b.Bearings->Stress[0], 2.5f);
  EXPECT_EQ(b.Bearings->BearLen[0], 440);
  EXPECT_EQ(b.Bearings->BearHt[0], 150);
  EXPECT_TRUE(b.Bearings->UnreinfPS[0]);
  EXPECT_TRUE(b.Bearings->IncAddLoad[1]);
  EXPECT_EQ(b.Bearings->AddLoadDeadXP[1], "#3R1");
  EXPECT_FLOAT_EQ(b.Bearings->Factor, 1.5f);
  // Written again, the lines are the same.
  TLines again;
  b.AddSaveLines(again);
  EXPECT_EQ(again, lines);
}

// Numbers in the lines use "." whatever the desktop uses: the masonry strength, K3 and a
// deflection limit under a decimal comma, read back under the same comma.
TEST_F(TimberBeamTest, LineNumbersUseADotInACommaLocale) {
  ScopedNumberFormat comma(',', '.');
  MakeBeam(3.0f, {{'U', 'T', "1,5", "", "", ""}}, {"47", "200", "C24", 1, 1});
  TFlitchBeam& a = Tim();
  a.Data->SpanMaxDefXP = "0,0025L";
  a.Bearings->BTyp[0] = brPlate;
  a.Bearings->Stress[0] = 2.5f;
  TLines lines;
  a.AddSaveLines(lines);
  SCOPED_TRACE(Joined(lines));
  EXPECT_TRUE(HasLine(lines, "tb1s [masonry strength]=2.500"));
  EXPECT_TRUE(HasLine(lines, "tk [k3 value]=1.25"));
  EXPECT_TRUE(HasLine(lines, "tl [span max def]=0.0025L"));
  MakeBeam(3.0f, {{'U', 'T', "1,5", "", "", ""}}, {"47", "200", "C24", 1});
  TFlitchBeam& b = Tim();
  Feed(b, lines);
  EXPECT_FLOAT_EQ(b.Bearings->Stress[0], 2.5f);
  EXPECT_EQ(b.Data->K3value, 1);
  EXPECT_EQ(b.Data->SpanMaxDefXP, "0,0025L");
}

// The QA file is read by other programs: its checking values use "." and no thousands
// separator under a decimal comma too. The sample's joist, C24 47 x 195 over 3.0 m with
// 1.5 kN/m: M = 1.5 x 9/8 = 1.6875 kNm, fbc = 1.6875e6/(47 x 195^2/6) = 5.67 N/mm2,
// pbc = 7.5 x (300/195)^0.11 = 7.86; fs = 3 x 2250/(2 x 47 x 195) = 0.368, ps = 0.710;
// deflection 7.57 bending + 0.491 shear = 8.06 mm.
TEST_F(TimberBeamTest, QAValuesAreDotNumbersUnderADecimalComma) {
  ScopedNumberFormat comma(',', '.');
  MakeBeam(3.0f, {{'U', 'T', "1,5", "", "", ""}}, {"47", "195", "C24", 1});
  Tim().Data->SpanMaxDefXP = "0,003L";
  TFlitchBeam& t = Design();
  ASSERT_TRUE(t.MemberOK()) << Joined(t.PrintLines);
  EXPECT_EQ(t.QALines, (TLines{"Timber fbc=5.67", "Timber pbc=7.86", "Timber fs=0.368", "Timber ps=0.710",
                               "Timber span def=8.06", "Timber span shear def=0.491"}));
}

// The same for the sample's flitch beam, 2No 47 x 225 C24 with a 10 x 200 plate, M12 bolts
// 50 off the centre line, 4.0 m, 6 kN/m (12 kN at each end): the timber's share at E mean
// 963.6/(963.6 + 1366.7) = 0.4135 and the hole factor 1.0662 give fbc = 0.4135 x 1.0662 x
// 12e6/793 125 = 6.67 <= 7.5 x 1.0321 x 1.04 = 8.05; fs = 12 000 x 0.4135 x 3/(2 x 94 x 225)
// = 0.352 <= 0.71 x 1.04 = 0.738; at E min x K9 = 8208 the share is 0.3489: 9.53 bending +
// 0.463 shear = 9.99 mm.
TEST_F(TimberBeamTest, FlitchQAValuesAreDotNumbersUnderADecimalComma) {
  ScopedNumberFormat comma(',', '.');
  MakeBeam(4.0f, {{'U', 'T', "6", "", "", ""}}, {"2No 47", "225", "C24", 2});
  TFlitchBeam& t = Tim();
  t.Data->SpanMaxDefXP = "0,003L";
  t.Data->Flitched = true;
  t.Data->fbXP = "10";
  t.Data->fdXP = "200";
  t.Data->fBoltDiam = 12;
  t.Data->fBoltOffset = 50;
  main_.SetHandler(wmGetReaction, [](std::intptr_t, std::intptr_t) { return PackSingle(12.0f); });
  Design();
  ASSERT_TRUE(t.MemberOK()) << Joined(t.PrintLines);
  EXPECT_EQ(t.QALines, (TLines{"Timber fbc=6.67", "Timber pbc=8.05", "Timber fs=0.352", "Timber ps=0.738",
                               "Timber span def=9.99", "Timber span shear def=0.463"}));
}

// What a project from another machine can hold: a grade the list lacks ("tn": C16, "tug":
// C24, each with the box), a member count out of range (kept, told, checked as a single
// member), a bearing load factor out of range (1.6, told), and "tk" clearing Wet.
TEST_F(TimberBeamTest, BadProjectValuesAreReportedAndMended) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 1});
  TFlitchBeam& t = Tim();
  Feed(t, {"tw [wet]=1", "tk [k3 value]=1.75", "tn [grade]=Larch SS"});
  EXPECT_FALSE(t.Data->Wet);
  EXPECT_EQ(t.Data->K3value, 3);
  EXPECT_EQ(t.Data->GradeNo, TimberList->IndexOf("C16"));
  ASSERT_EQ(messages_.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages_.TaskBoxes()[0].instruction, "Item 1: Timber grade data error");
  EXPECT_EQ(messages_.TaskBoxes()[0].content, "Grade Larch SS not found in timber data file. C16 has been substituted");
  EXPECT_EQ(messages_.TaskBoxes()[0].footer, "Data file: DEFAULT");

  Feed(t, {"tul [Glulam]=1", "tug [Grade]=GL99x"});
  ASSERT_EQ(messages_.TaskBoxes().size(), 2u);
  EXPECT_EQ(messages_.TaskBoxes()[1].content, "Grade GL99x not found in timber data file. C24 has been substituted");
  EXPECT_EQ(t.Data->GradeNo, TimberList->IndexOf("C24"));
  EXPECT_EQ(t.Data->GlulamGrade, ggC24);

  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 1});
  TFlitchBeam& u = Tim();
  messages_.Clear();
  const int members = u.Data->Members;
  Feed(u, {"t\xC3\xB0 [number of members]=7", "tb1f [load factor]=1.2"});
  // A count outside 0 to 4 is refused, the field named, and the count the beam had kept.
  EXPECT_EQ(u.Data->Members, members);
  EXPECT_EQ(u.RefusedFields.Why(), "The number of members \"7\" is not one of 0, 1, 2, 3, 4");
  ASSERT_EQ(messages_.BoxCount(), 1u);
  EXPECT_TRUE(messages_.Contains("Item 1 invalid load factor changed to 1.6"));
  EXPECT_FLOAT_EQ(u.Bearings->Factor, 1.6f);
  TLines saved;
  u.AddSaveLines(saved);
  EXPECT_TRUE(HasLine(saved, "t\xC3\xB0 [number of members]=7"));
}

// A grade number the list does not hold (no grade name line): C16 is used and said so on
// the sheet, the number kept; a GL grade on a solid member becomes C24 with a notice.
TEST_F(TimberBeamTest, GradeNumberOutOfTheListAndGLOnSolid) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 1});
  Tim().Data->GradeNo = 500;
  TFlitchBeam& t = Design();
  EXPECT_EQ(t.Gr->Spec, "C16");
  EXPECT_EQ(t.Data->GradeNo, 500);
  EXPECT_TRUE(HasLine(t.DispLines, "<e>Grade number 500 is not in the timber data: C16 used<->"));

  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "GL28h", 1});
  TFlitchBeam& u = Design();
  EXPECT_EQ(u.Gr->Spec, "C24");
  EXPECT_EQ(u.Data->GradeNo, TimberList->IndexOf("C24"));
  const auto notices = messages_.Notices();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices[0].line1, "Item 1 GL grades are glulam only");
  EXPECT_EQ(notices[0].line2, "Grade has been changed to C24");
}

// Each writing run leaves one set of checking values.
TEST_F(TimberBeamTest, QALinesAreOneSetPerWritingRun) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 1});
  Design();
  const TLines first = Tim().QALines;
  Tim().SetEdited(true);
  Design();
  EXPECT_EQ(Tim().QALines, first);
  int fbc = 0;
  for (const std::string& l : first) fbc += l.rfind("Timber fbc=", 0) == 0;
  EXPECT_EQ(fbc, 1);
  // Through the beam: its own lines, then the timber's.
  TLines qa;
  beam_->AddQALines(qa);
  EXPECT_TRUE(HasLine(qa, "Timber fbc=5.39"));
}

// A zero breadth: bending fails (no section modulus), the shear section stops at its
// division with the box, the deflection section likewise, and the check goes on.
TEST_F(TimberBeamTest, ArithmeticFaultIsReportedAndTheCheckGoesOn) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 1});
  TFlitchBeam& t = Design();
  messages_.Clear();
  t.b = 0;
  t.Calc(true);
  const auto boxes = messages_.TaskBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].instruction, "Timber beam error");
  EXPECT_EQ(boxes[0].content, "Error calculating shear capacity: Floating point division by zero");
  EXPECT_EQ(boxes[0].footer, "1: B1");
  EXPECT_EQ(boxes[1].content, "Error calculating deflection: Floating point division by zero");
  EXPECT_EQ(t.FailModes, TFailModes{fmBending});
  EXPECT_FLOAT_EQ(t.fbc, 99999.0f);
  EXPECT_TRUE(HasLine(t.DispLines, "<e>Member fails in bending"));
}

TEST_F(TimberBeamTest, XmlSummaryAndRenumbering) {
  MakeBeam(3.0f, {{'U', 'T', "1.5", "", "", ""}}, {"47", "200", "C24", 2});
  TFlitchBeam& t = Design();
  t.Data->Notes = {"note one"};
  t.Bearings->IncAddLoad[0] = true;
  t.Bearings->AddLoadDeadXP[0] = "#3R1+#13R2";
  t.Bearings->AddLoadLiveXP[1] = "2*#3R2";

  pugi::xml_document doc;
  TXmlNode root(doc.append_child("TIMBER").internal_object());
  t.AddXMLSaveLines(root);
  EXPECT_EQ(root.Attribute("Members"), "2");
  EXPECT_EQ(root.Attribute("Width"), "47");
  EXPECT_EQ(root.Attribute("Grade"), "C24");
  EXPECT_EQ(root.Attribute("K3"), "1.00");
  EXPECT_EQ(root.Attribute("Glulam"), "N");
  EXPECT_EQ(root.Attribute("NoteLines"), "1");
  EXPECT_EQ(root.Child("NOTES").Attribute("Line_1"), "note one");
  EXPECT_TRUE(root.Child("BEARING_R1").Valid());
  EXPECT_TRUE(root.Child("BEARING_R2").Valid());

  TLines sum;
  t.AddSummaryLines(sum);
  EXPECT_EQ(sum, (TLines{"<!>Use 47 x 200 C24"}));

  EXPECT_TRUE(t.Renumber(3, 2));
  EXPECT_EQ(t.Bearings->AddLoadDeadXP[0], "#2R1+#13R2");
  EXPECT_EQ(t.Bearings->AddLoadLiveXP[1], "2*#2R2");
  EXPECT_FALSE(t.Renumber(7, 8));
  EXPECT_TRUE(t.Renumber(1, 4));
  EXPECT_EQ(t.Id(), 4);
  EXPECT_EQ(t.Bearings->Id, 4);
  EXPECT_TRUE(t.Edited());
}
