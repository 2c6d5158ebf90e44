// The beam's project-file lines, their reading back, its XML element, its summary lines and
// the load-entry mode switch, for the beams worked out in BeamSheetLinesTest.cpp.
#include <gtest/gtest.h>

#include "../BeamLineRoundTrip.h"

#include <algorithm>
#include <pugixml.hpp>

#include "BeamSheetSupport.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "fakes/FakeMainWindow.h"
#include "fakes/RecordingUserMessages.h"
#include "support/EachRow.h"

using namespace beamsheet;

namespace {

class BeamFileLineValues : public ::testing::Test {
 protected:
  void SetUp() override { CreateQueue(); }
  void TearDown() override { FreeQueue(); }

  // Each line through the queue (it cuts at ";" and drops comment lines), the first two
  // letters lowered as the dispatcher does, then to the beam. The item line is the
  // dispatcher's own. Returns what the beam left.
  static TLines ReadInto(TBeam& b, const TLines& lines) { return beamtest::ReadBeamLines(b, lines); }
  static TLines Save(TBeam& b) { return beamtest::SaveBeamLines(b); }

  FakeMainWindow main;
  RecordingUserMessages messages;
};

// Beam A2 of the sheet-line tests (dead + live, 5 m: dead UDL 4 kN/m, live 10 kN at 1 m named
// "post; temp"), with a ";" in its location and its notes and both diagram options.
std::unique_ptr<TBeam> BeamA2() {
  auto b = Analysed(2, "Bay 2; east", 5,
                    {{'U', 'D', "floor", "4", "", "", ""}, {'P', 'L', "post; temp", "10", "1", "", ""}});
  b->SetUniqueId(77);
  b->Notes = {"Check bearing; 100 wide", "", "End"};
  b->PrintLoadDiagram = true;
  b->PrintBMSFDiagram = true;
  b->RedoAll();
  return b;
}

}  // namespace

TEST_F(BeamFileLineValues, LinesOfADeadLiveBeamAndReadingThemBack) {
  SetMode(true);
  auto a = BeamA2();
  const TLines expected = {"Item 2=Loads only beam: Bay 2  east",
                           "lz",
                           "l# [Unique ID]=77",
                           "lj [location]=Bay 2` east",
                           "L: [span]=5.000",
                           "",
                           "{*** LOADS ***}",
                           "",
                           "ld1UD [new load]",
                           "ld1de [load desc]=floor",
                           "ld1w1 [load]=4",
                           "",
                           "ld2PL [new load]",
                           "ld2de [load desc]=post` temp",
                           "ld2w1 [load]=10",
                           "ld2x1 [start pos]=1",
                           "lg [options]=Loads/BM+SF/",
                           "{load notes}",
                           "l/=Check bearing` 100 wide",
                           "l/=",
                           "l/=End",
                           "",
                           "lp [print ops]=2",
                           "lv [recalculate]"};
  const TLines lines = Save(*a);
  EXPECT_EQ(Joined(lines), Joined(expected));

  TBeam b(LoadsOnly, 2, 120, woLoads);
  const TLines left = ReadInto(b, lines);
  EXPECT_TRUE(left.empty()) << Joined(left);
  EXPECT_EQ(b.Location, "Bay 2; east");
  EXPECT_EQ(b.UniqueId(), 77);
  EXPECT_EQ(Joined(b.Notes), Joined(a->Notes));
  EXPECT_EQ(b.Loads[1]->Typed().LdName, "post; temp");
  EXPECT_EQ(b.Loads[1]->Typed().DurChar, 'L');
  EXPECT_TRUE(b.PrintLoadDiagram && b.PrintBMSFDiagram);
  EXPECT_FALSE(b.AutoOW);
  EXPECT_EQ(b.PrtPrjOps, 2);
  // The same beam: the same sheet, print lines (with the #18 marker) and QA lines.
  EXPECT_EQ(Joined(b.DispLines), Joined(a->DispLines));
  EXPECT_EQ(Joined(b.PrintLines), Joined(a->PrintLines));
  EXPECT_EQ(Joined(b.QALines), Joined(a->QALines));
  int markers = 0;
  for (const std::string& l : b.PrintLines) markers += l == std::string("\x12") + "2";
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(Joined(Save(b)), Joined(expected));
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// Every kind writes its own kind text; the value's first letter is the kind letter.
TEST_F(BeamFileLineValues, ItemLineKindTexts) {
  SetMode(false);
  const std::pair<TItemTypes, std::string> cases[] = {{LoadsOnly, "Item 9=Loads only beam: X"},
                                                      {StlBeam, "Item 9=Steel beam: X"},
                                                      {TimBeam, "Item 9=Timber beam: X"},
                                                      {ABeam, "Item 9=Beam steel/timber: X"}};
  txtest::EachRow(cases, [&](const auto& row_) {
    const auto& [kind, line] = row_;
    auto b = NewBeam(9, "X", 3, {}, kind);
    TLines ts;
    b->AddSaveLines(ts);
    ASSERT_FALSE(ts.empty());
    EXPECT_EQ(ts[0], line);
  });
}

TEST_F(BeamFileLineValues, XmlElement) {
  SetMode(true);
  auto a = BeamA2();
  pugi::xml_document doc;
  pugi::xml_node item = doc.append_child("ITEM_2");
  TXmlNode node(item.internal_object());
  a->AddXMLSaveLines(node);
  std::vector<std::string> attrs;
  for (const pugi::xml_attribute& at : item.attributes()) attrs.push_back(std::string(at.name()) + "=" + at.value());
  EXPECT_EQ(Joined(attrs), Joined({"ItemType=Beam", "Location=Bay 2; east", "Span=5.000", "Steel=N", "Timber=N",
                                   "Loads=2", "AutoOW=N", "PrintLoadDiag=Y", "PrintBMSFDiag=Y", "WebOpenings=0",
                                   "Splices=N", "NoteLines=3", "NoteFormat=Text"}));
  std::vector<std::string> children;
  for (const pugi::xml_node& c : item.children()) {
    std::string s = c.name();
    for (const pugi::xml_attribute& at : c.attributes()) s += std::string(" ") + at.name() + "=" + at.value();
    children.push_back(s);
  }
  EXPECT_EQ(Joined(children),
            Joined({"LOAD_1 LoadType=U LoadClass=G Desc=floor LoadXPw1=4",
                    "LOAD_2 LoadType=P LoadClass=QA Desc=post; temp LoadXPw1=10 LoadStartPos=1",
                    "NOTES Line_1=Check bearing; 100 wide Line_2= Line_3=End"}));
  EXPECT_EQ(messages.BoxCount(), 0u);
}

// Summary: beam A2 has R1 = 18, R2 = 12 (two decimals: R1 is not above 100). Beam C3 has
// a right cantilever of 1.5 m ("1.50" by three figures) and R1 = -24, R2 = 116: the rule
// looks at R1 only, so two decimals although R2 is above 100.
TEST_F(BeamFileLineValues, SummaryLines) {
  SetMode(true);
  auto a = BeamA2();
  TLines ts = {"x"};
  a->AddSummaryLines(ts);
  EXPECT_EQ(Joined(ts), Joined({"x", std::string("\x1F\x02") + "  2:<!>Beam: Bay 2; east",
                                "<!>Span: 5.0 m.  Reactions:  R1: 18.00 kN  R2: 12.00 kN"}));

  SetMode(false);
  auto c = Analysed(3, "C3", 4, {{'U', 'T', "udl", "3", "", "", ""}, {'P', 'T', "tip", "80", "5.5", "", ""}});
  c->ScriptSummary = {"s1", "s2"};
  TLines tc;
  c->AddSummaryLines(tc);
  EXPECT_EQ(Joined(tc),
            Joined({std::string("\x1F\x04") + "  3:<!>Beam: C3",
                    "<!>Span: 4.0 m. + 1.50 m. RH cantilever  Reactions:  R1: -24.00 kN  R2: 116.00 kN", "<!>s1",
                    "<!>s2"}));
  // QA lines of the project: the beam's own (no design objects).
  TLines qa;
  c->AddQALines(qa);
  EXPECT_EQ(Joined(qa), Joined(c->QALines));
}

// Load-entry mode: a total typed as "10" is not a brought-forward reaction, so going to
// dead + live only makes it live (it is not split); a brought-forward "#3R1" is split into
// its dead part followed by its live part, and going back joins them.
TEST_F(BeamFileLineValues, DeadLiveSplitAndJoin) {
  SetMode(false);
  auto b = NewBeam(6, "S6", 4,
                   {{'U', 'T', "floor", "10", "", "", ""}, {'P', 'T', "bf", "#3R1", "2", "", ""},
                    {'P', 'T', "bfL", "#4R2L", "1", "", ""}});
  auto typed = [&b]() {
    std::vector<std::string> s;
    for (TLoad* ld : b->Loads) s.push_back(ld->Typed().Ld1XP + " " + ld->Typed().DurChar + " " + ld->Typed().FromXP);
    return s;
  };
  b->SetDeadLive(true);
  EXPECT_TRUE(b->GetDeadLive());
  EXPECT_EQ(Joined(typed()), Joined({"10 L ", "#3R1D D 2", "#3R1L L 2", "#4R2L L 1"}));
  for (TLoad* ld : b->Loads) EXPECT_EQ(ld->OwnerId(), 6);
  b->SetDeadLive(false);
  EXPECT_FALSE(b->GetDeadLive());
  EXPECT_EQ(Joined(typed()), Joined({"10 T ", "#3R1 T 2", "#4R2L T 1"}));
  EXPECT_TRUE(b->Edited());
}

// Every load kind, both cantilevers, expressions with "L", in both modes: the lines read
// back give the same beam, so the same sheet, print and QA lines, and the same lines again.
TEST_F(BeamFileLineValues, EveryLoadKindReadsBackToTheSameSheet) {
  for (bool deadLive : {false, true}) {
    SCOPED_TRACE(deadLive ? "dead + live" : "totals");
    SetMode(deadLive);
    const char d = deadLive ? 'D' : 'T', l = deadLive ? 'L' : 'T';
    auto a = Analysed(4, "Grid C; 2-3", 4.8f,
                      {{'P', l, "tank", "L/2", "L/3", "", ""},
                       {'V', d, "wall; upper", "2", "-1", "6", "L+0.6"},
                       {'R', l, "store", "3.5", "1", "", "2.5"},
                       {'U', d, "slab", "4.2", "", "", ""}});
    a->Notes = {"Note one; two"};
    a->AutoOW = true;
    a->PrtPrjOps = 3;
    a->RedoAll();
    const TLines lines = Save(*a);
    TBeam b(LoadsOnly, 4, 140, woLoads);
    const TLines left = ReadInto(b, lines);
    EXPECT_TRUE(left.empty()) << Joined(left);
    EXPECT_EQ(Joined(b.DispLines), Joined(a->DispLines));
    EXPECT_EQ(Joined(b.PrintLines), Joined(a->PrintLines));
    EXPECT_EQ(Joined(b.QALines), Joined(a->QALines));
    EXPECT_EQ(Joined(Save(b)), Joined(lines));
    EXPECT_EQ(messages.BoxCount(), 0u) << messages.BoxCount();
  }
}

// With a decimal comma the user types "2,5"; the file holds "." numbers and reading them
// back gives the same beam and sheet (which shows the user's comma).
TEST_F(BeamFileLineValues, DecimalCommaBeamReadsBackToTheSameSheet) {
  SetMode(false);
  SetUserNumberFormat(',', '.');
  auto a = Analysed(5, "Comma", 4.5f, {{'U', 'T', "udl", "2,5", "", "", ""}, {'P', 'T', "pl", "7,5", "1,2", "", ""}});
  const TLines lines = Save(*a);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ld1w1 [load]=2.5"), lines.end()) << Joined(lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ld2x1 [start pos]=1.2"), lines.end()) << Joined(lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "L: [span]=4.500"), lines.end()) << Joined(lines);
  // 2.5 x 4.5 = 11.25 kN, half each; 7.5 kN at 1.2: R2 = 7.5 x 1.2 / 4.5 = 2, R1 = 5.5.
  EXPECT_NE(std::find(a->DispLines.begin(), a->DispLines.end(), "<!><e>Total load: 18,75 kN"), a->DispLines.end())
      << Joined(a->DispLines);
  TBeam b(LoadsOnly, 5, 150, woLoads);
  ReadInto(b, lines);
  EXPECT_EQ(Joined(b.DispLines), Joined(a->DispLines));
  EXPECT_EQ(Joined(b.QALines), Joined(a->QALines));
  EXPECT_EQ(messages.BoxCount(), 0u);
  SetUserNumberFormat('.', ',');
}
