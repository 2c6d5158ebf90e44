// The beam's project-file lines and their reader, its XML element and its summary block.
#include <gtest/gtest.h>

#include "../BeamLineRoundTrip.h"

#include <pugixml.hpp>

#include "BeamTestSupport.h"
#include "core/project/XmlNode.h"
#include "core/text/NumberFormat.h"
#include "core/queue/LineQueue.h"
#include "support/EachRow.h"

using namespace beamtest;

namespace {

class BeamFileLines : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProjectMode(false);
    CreateQueue();
  }
  void TearDown() override { FreeQueue(); }

  // Reads the lines as the program does: each line through the queue (which cuts at ";"
  // and drops comments), then handed to the beam; the item line is the dispatcher's.
  // Returns the lines the beam left over.
  static TLines ReadInto(TBeam& b, const TLines& lines) { return beamtest::ReadBeamLines(b, lines); }
  static TLines SaveLines(TBeam& b) { return beamtest::SaveBeamLines(b); }

  FakeMainWindow main;
  RecordingUserMessages messages;
};

}  // namespace

TEST_F(BeamFileLines, LinesInOrder) {
  auto b = MakeBeam(2, "Bay 1; grid A", 4.5f,
                    {{'U', 'T', "roof; felt", "1.5", "", "", ""}, {'P', 'T', "tank", "12", "1.2", "", ""}});
  b->SetUniqueId(1005);
  b->Notes = {"Check; bearing", "", "End`note"};
  b->PrintLoadDiagram = true;
  b->AutoOW = false;
  b->PrtPrjOps = 3;
  const TLines expected = {"Item 2=Loads only beam: Bay 1  grid A",
                           "lz",
                           "l# [Unique ID]=1005",
                           "lj [location]=Bay 1` grid A",
                           "L: [span]=4.500",
                           "",
                           "{*** LOADS ***}",
                           "",
                           "ld1UT [new load]",
                           "ld1de [load desc]=roof` felt",
                           "ld1w1 [load]=1.5",
                           "",
                           "ld2PT [new load]",
                           "ld2de [load desc]=tank",
                           "ld2w1 [load]=12",
                           "ld2x1 [start pos]=1.2",
                           "lg [options]=Loads/",
                           "{load notes}",
                           "l/=Check` bearing",
                           "l/=",
                           "l/=End`note",
                           "",
                           "lp [print ops]=3",
                           "lv [recalculate]"};
  EXPECT_EQ(Joined(SaveLines(*b)), Joined(expected));
}

TEST_F(BeamFileLines, SaveReadSaveGivesTheSameLines) {
  for (bool deadLive : {false, true}) {
    SCOPED_TRACE(deadLive ? "dead + live" : "totals");
    SetProjectMode(deadLive);
    const char d = deadLive ? 'D' : 'T', l = deadLive ? 'L' : 'T';
    auto a = MakeBeam(3, "Grid 4; bay 5", 5.25f,
                      {{'U', d, "slab; screed", "4.2", "", "", ""},
                       {'R', l, "store`room", "3", "1", "", "2.5"},
                       {'V', d, "wall", "2", "0.5", "6", "L"},
                       {'P', l, "post", "L/2", "L/3", "", ""},
                       {'P', d, "cant", "5", "6", "", ""}});
    a->Notes = {"", "  Indented; note", "", "with `grave`"};
    a->PrintBMSFDiagram = true;
    a->AutoOW = true;
    const TLines first = SaveLines(*a);

    TBeam b(LoadsOnly, 3, 130, woLoads);
    const TLines left = ReadInto(b, first);
    EXPECT_TRUE(left.empty()) << Joined(left);
    EXPECT_FALSE(b.IsNew);
    EXPECT_EQ(b.Location, "Grid 4; bay 5");
    EXPECT_EQ(b.Notes.size(), 3u);          // the leading empty note line is not kept
    const TLines second = SaveLines(b);
    EXPECT_EQ(Joined(second), Joined(first));
    EXPECT_EQ(messages.BoxCount(), 0u);
  }
}

// The own-weight load and the dead + live split can take a beam past 50 loads: every load
// is written and read back.
TEST_F(BeamFileLines, SixtyLoadsAreWrittenAndReadBack) {
  std::vector<TypedLoad> loads;
  for (int i = 1; i <= 60; ++i) loads.push_back({'P', 'T', "p" + std::to_string(i), "1", std::to_string(i * 5 / 100) + "." + std::to_string(i * 5 % 100 / 10) + std::to_string(i * 5 % 10), "", ""});
  auto a = MakeBeam(1, "Long", 4, loads);
  const TLines first = SaveLines(*a);
  int headers = 0;
  for (const std::string& s : first)
    if (s.rfind("ld", 0) == 0 && s.find("[new load]") != std::string::npos) ++headers;
  EXPECT_EQ(headers, 60);
  TBeam b(LoadsOnly, 1, 110, woLoads);
  ReadInto(b, first);
  EXPECT_EQ(b.Loads.size(), 60u);
  EXPECT_EQ(Joined(SaveLines(b)), Joined(first));
  // Total: 60 x 1 kN.
  EXPECT_FLOAT_EQ(b.React(1, TBeamAnalysis::AllLoads(), eqNoFactor) + b.React(2, TBeamAnalysis::AllLoads(), eqNoFactor),
                  60.0f);
}

TEST_F(BeamFileLines, LoadNumbers) {
  struct Case {
    std::string line;
    std::size_t loads;  // loads afterwards
    bool refused;
  };
  for (const Case& c : {Case{"ld75PT [new load]", 75, false}, Case{"ld999PT", 999, false}, Case{"ld1000PT", 0, true},
                        Case{"ld123456789PT", 0, true}, Case{"ld0PT", 0, true}, Case{"ldPT", 0, true}}) {
    SCOPED_TRACE(c.line);
    messages.Clear();
    TBeam b(LoadsOnly, 1, 110, woLoads);
    std::string s = c.line;
    b.Process(s);
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(b.Loads.size(), c.loads);
    EXPECT_EQ(messages.Contains("Error reading project file beam data, loads section"), c.refused);
    if (c.refused) {
      ASSERT_EQ(messages.TaskBoxes().size(), 1u);
      EXPECT_EQ(messages.TaskBoxes()[0].content, "The command shown below could not be processed");
      EXPECT_EQ(messages.TaskBoxes()[0].footer, c.line);
    }
  }
}

TEST_F(BeamFileLines, LoadLineFields) {
  TBeam b(LoadsOnly, 1, 110, woLoads);
  for (std::string s : {"ld1UD [new load]", "ld1de [load desc]=a`b", "ld1w1 [load]=2.5", "ld2pl", "ld2x1=1.75",
                        "ld2w1=#1R1"}) {
    b.Process(s);
    EXPECT_TRUE(s.empty());
  }
  ASSERT_EQ(b.Loads.size(), 2u);
  // A beam in total mode takes every load as a total.
  EXPECT_EQ(b.Loads[0]->Typed().TypChar, 'U');
  EXPECT_EQ(b.Loads[0]->Typed().DurChar, 'T');
  EXPECT_EQ(b.Loads[0]->Typed().LdName, "a;b");
  EXPECT_EQ(b.Loads[0]->Typed().Ld1XP, "2.5");
  EXPECT_EQ(b.Loads[1]->Typed().TypChar, 'P');
  EXPECT_EQ(b.Loads[1]->Typed().FromXP, "1.75");
  EXPECT_EQ(b.Loads[1]->Typed().Ld1XP, "#1R1");

  SetProjectMode(true);
  TBeam dl(LoadsOnly, 1, 110, woLoads);
  std::string s = "ld1ul";
  dl.Process(s);
  EXPECT_EQ(dl.Loads[0]->Typed().DurChar, 'L');
}

TEST_F(BeamFileLines, OptionsNotesAndRequeuedLines) {
  TBeam b(LoadsOnly, 1, 110, woLoads);
  struct Case {
    std::string value;
    bool load, bmsf, ow;
  };
  for (const Case& c : {Case{"BM+SF/", false, true, false}, Case{"", false, false, false},
                        Case{"Loads/BM+SF/OW", true, true, true}, Case{"loads/ow", false, false, false}}) {
    std::string s = "lg [options]=" + c.value;
    b.Process(s);
    EXPECT_EQ(b.PrintLoadDiagram, c.load) << c.value;
    EXPECT_EQ(b.PrintBMSFDiagram, c.bmsf) << c.value;
    EXPECT_EQ(b.AutoOW, c.ow) << c.value;
  }
  for (std::string s : {"l/=", "l/=", "l/=first", "l/=", "l/=last"}) b.Process(s);
  EXPECT_EQ(Joined(b.Notes), Joined({"first", "", "last"}));

  std::string lb = "lbx [old]=abc";
  b.Process(lb);
  std::string ll = "ll old line";
  b.Process(ll);
  ASSERT_EQ(QueueCount(), 2u);
  EXPECT_EQ(QueuePop(), "sl old line");
  EXPECT_EQ(QueuePop(), "bbxt=abc");

  // A key the beam does not know is left for the next reader (no design objects here).
  std::string unknown = "lq [other]=1";
  b.Process(unknown);
  EXPECT_EQ(unknown, "lq [other]=1");
  std::string other = "xr=3";
  b.Process(other);
  EXPECT_EQ(other, "xr=3");

  std::string lp = "lp=3";
  b.Process(lp);
  EXPECT_EQ(b.DefPrint, 3);
  EXPECT_EQ(b.PrtPrjOps, 3);
}

// A print option read from a file that the beam's kind has not got (a steel design named for
// a timber beam, as an older sample did) never prints less: it gives way to the kind's full
// print, the options the kind has are kept, and a notice names what was changed.
TEST_F(BeamFileLines, PrintOptionsTheKindHasNotGotGiveWayToItsFullPrint) {
  struct Case {
    TItemTypes kind;
    int read, kept;
    bool notice;
  };
  const Case cases[] = {
      {LoadsOnly, 3, 3, false}, {LoadsOnly, 51, 3, true},  // 51 = 1 + 2 + 16 + 32: loads only has 1 and 2
      {StlBeam, 2, 2, false},   {StlBeam, 12, 12, false},  {StlBeam, 16, 4, true},
      {TimBeam, 16, 16, false}, {TimBeam, 4, 16, true},    {TimBeam, 5, 17, true},  // 1 kept, 4 becomes 16
      {ABeam, 20, 20, false},   {ABeam, 0, 0, false},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    TBeam b(c.kind, 3, 130, woLoads);
    const std::size_t before = messages.Notices().size();
    std::string lp = "lp [print ops]=" + std::to_string(c.read);
    b.Process(lp);
    EXPECT_EQ(b.PrtPrjOps, c.kept) << c.kind << " " << c.read;
    EXPECT_EQ(b.DefPrint, c.kept) << c.kind << " " << c.read;
    const std::vector<RecordedMessage> notices = messages.Notices();
    ASSERT_EQ(notices.size(), before + (c.notice ? 1 : 0)) << c.kind << " " << c.read;
    if (c.notice) {
      EXPECT_NE(notices.back().line1.find("Item 3"), std::string::npos) << notices.back().line1;
      EXPECT_NE(notices.back().line2.find(b.PrintDesc(c.kind == TimBeam ? 16 : c.kind == StlBeam ? 4 : 2)),
                std::string::npos)
          << notices.back().line2;
    }
  });
}

TEST_F(BeamFileLines, XmlElement) {
  auto b = MakeBeam(2, "Bay 2", 4.5f, {{'U', 'T', "roof", "1.5", "", "", ""}, {'P', 'T', "tank", "12", "1.2", "", ""}},
                    StlBeam);
  b->Notes = {"n1", "n2"};
  pugi::xml_document doc;
  pugi::xml_node item = doc.append_child("ITEM_2");
  TXmlNode node(item.internal_object());
  b->AddXMLSaveLines(node);
  std::vector<std::string> names;
  for (const pugi::xml_attribute& a : item.attributes()) names.push_back(std::string(a.name()) + "=" + a.value());
  EXPECT_EQ(Joined(names), Joined({"ItemType=Beam", "Location=Bay 2", "Span=4.500", "Steel=Y", "Timber=N", "Loads=2",
                                   "AutoOW=N", "PrintLoadDiag=N", "PrintBMSFDiag=N", "WebOpenings=0", "Splices=N",
                                   "NoteLines=2", "NoteFormat=Text"}));
  std::vector<std::string> children;
  for (const pugi::xml_node& c : item.children()) children.push_back(c.name());
  // No steel design object exists in this build of the beam, so there is no STEEL element.
  EXPECT_EQ(Joined(children), Joined({"LOAD_1", "LOAD_2", "NOTES"}));
  EXPECT_STREQ(item.child("LOAD_2").attribute("LoadType").value(), "P");
  EXPECT_STREQ(item.child("LOAD_2").attribute("LoadStartPos").value(), "1.2");
  EXPECT_STREQ(item.child("NOTES").attribute("Line_2").value(), "n2");
}

// The XML file is read by other programs: the span goes out with "." whatever the desktop's
// decimal separator (4.5 m with four significant figures is 4.500).
TEST_F(BeamFileLines, XmlSpanIsADotNumberUnderADecimalComma) {
  ScopedNumberFormat comma(',', '.');
  auto b = MakeBeam(2, "Bay 2", 4.5f, {{'U', 'T', "roof", "1,5", "", "", ""}}, StlBeam);
  pugi::xml_document doc;
  pugi::xml_node item = doc.append_child("ITEM_2");
  TXmlNode node(item.internal_object());
  b->AddXMLSaveLines(node);
  EXPECT_STREQ(item.attribute("Span").value(), "4.500");
}

// Summary: 16 kN/m over 5 m gives R1 = R2 = 40 kN (two decimals, R1 not above 100).
TEST_F(BeamFileLines, SummaryBlockIsKeptTogether) {
  auto b = MakeBeam(3, "B3", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->ScriptSummary = {"script line"};
  TLines ts = {"before"};
  b->AddSummaryLines(ts);
  ASSERT_EQ(ts.size(), 4u);
  EXPECT_EQ(ts[1], std::string("\x1F\x03") + "  3:<!>Beam: B3");
  EXPECT_EQ(ts[2], "<!>Span: 5.0 m.  Reactions:  R1: 40.00 kN  R2: 40.00 kN");
  EXPECT_EQ(ts[3], "<!>script line");

  // 48 kN/m over 5 m: R1 = 120 kN, above 100, so one decimal.
  auto big = MakeBeam(4, "B4", 5, {{'U', 'T', "floor", "48", "", "", ""}});
  TLines t2;
  big->AddSummaryLines(t2);
  EXPECT_EQ(t2[1], "<!>Span: 5.0 m.  Reactions:  R1: 120.0 kN  R2: 120.0 kN");
}
