// A beam read from project lines that are damaged, odd or from a fuller build: design lines
// with no design object to read them, spans and load positions that are no real geometry,
// a span with a fourth decimal, and load texts holding characters of more than one byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../BeamLineRoundTrip.h"
#include "BeamTestSupport.h"
#include "beam/item/BeamDesignObjects.h"
#include "core/text/TextHelpers.h"

using namespace beamtest;

namespace {

class BeamReadFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProjectMode(false);
    CreateQueue();
    SetStlBeamMaker({});
    SetTimBeamMaker({});
  }
  void TearDown() override { FreeQueue(); }

  std::unique_ptr<TBeam> Read(TItemTypes kind, const TLines& lines, TLines* left = nullptr) {
    auto b = std::make_unique<TBeam>(kind, 1, 110, woLoads);
    const TLines rest = ReadBeamLines(*b, lines);
    if (left) *left = rest;
    return b;
  }

  static bool SheetHas(const TBeam& b, const std::string& part) {
    for (const std::string& l : b.DispLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  FakeMainWindow main;
  RecordingUserMessages messages;
};

const TLines kSteelLines = {"bg [steel grade]=50",       "b1 [members]=1",   "bmsn [multi-sec note]=N",
                            "bl [span mex def]=L/360",   "bn [check section]=203x133x25 UB",
                            "bb1t [bearing type]=0 [none]", "bb1/="};
const TLines kTimberLines = {"tb [width]=75", "td [depth]=200", "tllclass [psi]=A", "tf [is flitch beam]",
                             "fb [plate width]=10", "t/="};

// (print option 2, the loads, is one every beam kind has)
TLines BeamLines(const std::string& kindText, const TLines& design) {
  TLines lines = {"Item 1=" + kindText + "Roof", "lz", "l# [Unique ID]=1001", "lj [location]=Roof",
                  "L: [span]=4.000", "", "{*** LOADS ***}", "", "ld1UT [new load]", "ld1de [load desc]=roof",
                  "ld1w1 [load]=2", "", "lg [options]="};
  lines.insert(lines.end(), design.begin(), design.end());
  lines.insert(lines.end(), {"{load notes}", "", "lp [print ops]=2", "lv [recalculate]"});
  return lines;
}

}  // namespace

// ---- Design lines with no design object ----

// With no steel or timber design object in this build, a beam's design lines are kept as
// read and written back in their place: opening and saving loses none of them.
TEST_F(BeamReadFaults, DesignLinesWithNoDesignObjectAreKeptAndWrittenBack) {
  struct Case {
    TItemTypes kind;
    const char* kindText;
    TLines design;
  };
  TLines both = kSteelLines;
  both.insert(both.end(), kTimberLines.begin(), kTimberLines.end());
  for (const Case& c : {Case{StlBeam, "Steel beam: ", kSteelLines}, Case{TimBeam, "Timber beam: ", kTimberLines},
                        Case{ABeam, "Beam steel/timber: ", both}}) {
    SCOPED_TRACE(c.kindText);
    const TLines lines = BeamLines(c.kindText, c.design);
    TLines left;
    auto b = Read(c.kind, lines, &left);
    EXPECT_TRUE(left.empty()) << Joined(left);
    EXPECT_EQ(b->Stl(), nullptr);
    TLines saved = SaveBeamLines(*b);
    // The lines as written: those read, without the comment and blank lines the reader drops.
    TLines expected;
    for (const std::string& l : lines)
      if (!l.empty() && l[0] != '{') expected.push_back(l);
    TLines got;
    for (const std::string& l : saved)
      if (!l.empty() && l[0] != '{') got.push_back(l);
    EXPECT_EQ(Joined(got), Joined(expected));
  }
}

TEST_F(BeamReadFaults, ALoadsOnlyBeamDoesNotTakeDesignLines) {
  TLines left;
  Read(LoadsOnly, BeamLines("Loads only beam: ", {"bg [steel grade]=50", "tb [width]=75"}), &left);
  EXPECT_EQ(Joined(left), Joined({"bg [steel grade]=50", "tb [width]=75"}));
}

TEST_F(BeamReadFaults, ANewBeamBlockForgetsTheKeptLinesOfTheOldOne) {
  auto b = Read(StlBeam, BeamLines("Steel beam: ", {"bg [steel grade]=50"}));
  ReadBeamLines(*b, BeamLines("Steel beam: ", {"bg [steel grade]=43"}));
  const std::string saved = Joined(SaveBeamLines(*b));
  EXPECT_NE(saved.find("bg [steel grade]=43"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("bg [steel grade]=50"), std::string::npos) << saved;
}

// ---- Span and positions that are no real geometry ----

TEST_F(BeamReadFaults, ASpanOrLoadThatIsNoRealGeometryIsNotAnalysedAndSaysWhy) {
  struct Case {
    const char* span;
    const char* type;
    const char* pos;
    const char* fault;  // a part of the reason
  };
  for (const Case& c : {Case{"-5", "U", "", "below 0"}, Case{"-0.5", "U", "", "below 0"},
                        Case{"150", "U", "", "beyond the longest span"},
                        Case{"12345678901", "U", "", "beyond the longest span"},
                        Case{"10000000000000000000000000000000000000000", "U", "", "is not a length"},
                        // Texts that are no number at all: not read as a span of 0.
                        Case{"abc", "U", "", "The span \"abc\" is not a length"},
                        Case{"nan", "U", "", "The span \"nan\" is not a length"},
                        Case{"", "U", "", "The span is not entered"},
                        Case{"5", "P", "250", "Load 1 (w) lies more than 100 m. beyond a support"},
                        Case{"5", "P", "-120", "Load 1 (w) lies more than 100 m. beyond a support"},
                        // Longer than a position holds: refused whole, never cut to 10^13.
                        Case{"5", "P", "1000000000000000000000000000000000000000",
                             "Load 1: Start x1 \"1000000000000000000000000000000000000000\" is longer than the 14 "
                             "characters it may hold"},
                        Case{"5", "U", "", "Load 1 (w) has a value beyond any load"}}) {
    SCOPED_TRACE(std::string(c.span) + " " + c.pos);
    messages.Clear();
    // The last case's value is 10^50 kN, beyond what a Single holds.
    const bool hugeLoad = std::string(c.fault).find("value") != std::string::npos;
    TLines lines = {"lz", std::string("L: [span]=") + c.span, std::string("ld1") + c.type + "T",
                    "ld1de [load desc]=w",
                    hugeLoad ? "ld1w1 [load]=10^50" : "ld1w1 [load]=10"};
    if (*c.pos) lines.push_back(std::string("ld1x1 [start pos]=") + c.pos);
    lines.push_back("lv [recalculate]");
    auto b = Read(LoadsOnly, lines);
    EXPECT_NE(b->GeometryFault().find(c.fault), std::string::npos) << b->GeometryFault();
    EXPECT_TRUE(SheetHas(*b, "NOT ANALYSED")) << Joined(b->DispLines);
    EXPECT_FALSE(SheetHas(*b, "Maximum")) << Joined(b->DispLines);
    EXPECT_FALSE(SheetHas(*b, "Span:")) << Joined(b->DispLines);
    EXPECT_EQ(b->React(1, TBeamAnalysis::AllLoads(), eqNoFactor), 0.0f);
    EXPECT_EQ(b->React(2, TBeamAnalysis::AllLoads(), eqNoFactor), 0.0f);
    ASSERT_EQ(messages.TaskBoxes().size(), 1u) << "told once";
    EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Item 1: beam not analysed");
    // Asked again, the beam does not tell again.
    b->SetEdited(true);
    b->RedoAll();
    EXPECT_EQ(messages.TaskBoxes().size(), 1u);
  }
}

// A load value or position the shared rule of typed fields refuses is never analysed as a
// number nobody typed ("0.02W" was 0.02 kN, "2x" 0): the beam is not analysed, the reason
// names the field and the text, and the text is written back as read. A text the rule reads
// is analysed: 2 x 5 = 10 kN at mid-span of 5 m gives R1 = R2 = 5 kN.
TEST_F(BeamReadFaults, ALoadTextTheRuleRefusesIsNotAnalysedAndNamed) {
  struct Case {
    const char* key;    // the field's line
    const char* typed;
    const char* field;  // its name in the reason
  };
  for (const Case& c : {Case{"ld1w1 [load]=", "0.02W", "Loading w1"}, Case{"ld1w1 [load]=", "0.02 W", "Loading w1"},
                        Case{"ld1w1 [load]=", "2x", "Loading w1"}, Case{"ld1w1 [load]=", "1.2.3", "Loading w1"},
                        Case{"ld1x1 [start pos]=", "2.5W", "Start x1"}, Case{"ld1x1 [start pos]=", "2x", "Start x1"}}) {
    SCOPED_TRACE(std::string(c.key) + c.typed);
    messages.Clear();
    const bool value = std::string(c.field) == "Loading w1";
    auto b = Read(LoadsOnly, {"lz", "L: [span]=5", "ld1PT", "ld1de [load desc]=w",
                              std::string("ld1w1 [load]=") + (value ? c.typed : "10"),
                              std::string("ld1x1 [start pos]=") + (value ? "2.5" : c.typed), "lv [recalculate]"});
    EXPECT_NE(b->GeometryFault().find(std::string(c.field) + " \"" + c.typed + "\" cannot be read"), std::string::npos)
        << b->GeometryFault();
    EXPECT_TRUE(SheetHas(*b, "NOT ANALYSED")) << Joined(b->DispLines);
    EXPECT_EQ(b->React(1, TBeamAnalysis::AllLoads(), eqNoFactor), 0.0f);
    const std::string saved = Joined(SaveBeamLines(*b));
    EXPECT_NE(saved.find(std::string(c.key) + c.typed), std::string::npos) << saved;
  }
  auto b = Read(LoadsOnly, {"lz", "L: [span]=5", "ld1PT", "ld1de [load desc]=w", "ld1w1 [load]=2 x 5",
                            "ld1x1 [start pos]=L/2", "lv [recalculate]"});
  EXPECT_EQ(b->GeometryFault(), "");
  EXPECT_NEAR(b->React(1, TBeamAnalysis::AllLoads(), eqNoFactor), 5.0f, 1e-4f);
  EXPECT_NEAR(b->React(2, TBeamAnalysis::AllLoads(), eqNoFactor), 5.0f, 1e-4f);
}

// What was read is what is written back: the user's data are not lost to the check.
TEST_F(BeamReadFaults, ANegativeSpanIsWrittenBackAsRead) {
  auto b = Read(LoadsOnly, {"lz", "L: [span]=-5", "ld1UT", "ld1w1 [load]=10", "lv"});
  const std::string saved = Joined(SaveBeamLines(*b));
  EXPECT_NE(saved.find("L: [span]=-5.000"), std::string::npos) << saved;
}

// A span that is no number, or none at all, is written back as it was read, to be refused
// again when the project is next read, never as a span of 0 nor as a text nobody wrote ("?").
TEST_F(BeamReadFaults, ASpanThatIsNoNumberIsWrittenBackAsRead) {
  for (const std::string span : {"abc", "", "+"}) {
    SCOPED_TRACE("\"" + span + "\"");
    auto b = Read(LoadsOnly, {"lz", "L: [span]=" + span, "ld1UT", "ld1w1 [load]=10", "lv"});
    const TLines saved = SaveBeamLines(*b);
    EXPECT_NE(std::find(saved.begin(), saved.end(), "L: [span]=" + span), saved.end()) << Joined(saved);
    EXPECT_NE(b->GeometryFault().find(span.empty() ? "The span is not entered" : "The span \"" + span + "\""),
              std::string::npos)
        << b->GeometryFault();
    TLines reopened = saved;
    reopened.push_back("lv");
    auto again = Read(LoadsOnly, reopened);
    EXPECT_EQ(again->GeometryFault(), b->GeometryFault());
  }
}

// Corrected, the beam is analysed again. 10 kN/m on 5 m: R1 = R2 = 25 kN.
TEST_F(BeamReadFaults, ACorrectedSpanIsAnalysedAgain) {
  auto b = Read(LoadsOnly, {"lz", "L: [span]=-5", "ld1UT", "ld1w1 [load]=10", "lv"});
  ReadBeamLines(*b, {"L: [span]=5", "lv"});
  EXPECT_EQ(b->GeometryFault(), "");
  EXPECT_NEAR(b->React(1, TBeamAnalysis::AllLoads(), eqNoFactor), 25.0f, 1e-4f);
  EXPECT_NEAR(b->React(2, TBeamAnalysis::AllLoads(), eqNoFactor), 25.0f, 1e-4f);
}

// A span of 0 is the plain cantilever it means: 10 kN at 2 m on it is carried by the one
// support (R1 + R2 = 10 kN, the two being one point) with a moment of 10 x 2 = 20 kNm there.
TEST_F(BeamReadFaults, ASpanOfNoughtStaysACantilever) {
  auto b = Read(LoadsOnly, {"lz", "L: [span]=0", "ld1PT", "ld1w1 [load]=10", "ld1x1 [start pos]=2", "lv"});
  EXPECT_EQ(b->GeometryFault(), "");
  EXPECT_TRUE(b->IsR2Cant);
  EXPECT_NEAR(b->R2CantLen(), 2.0f, 1e-6f);
  EXPECT_NEAR(b->React(1, TBeamAnalysis::AllLoads(), eqNoFactor) + b->React(2, TBeamAnalysis::AllLoads(), eqNoFactor),
              10.0f, 1e-4f);
  EXPECT_NEAR(std::fabs(b->MaxBMcantR2[loMax].value), 20.0f, 1e-3f);
  EXPECT_TRUE(messages.TaskBoxes().empty());
}

// ---- A span with a fourth decimal ----

// "4.0006" is stored and analysed as the 4.001 m the file keeps: a UDL "0 to L" ends on
// the support (no phantom right cantilever), and the project reopened gives the same sheet.
// 2 kN/m on 4.001 m: R1 = R2 = 4.001 kN.
TEST_F(BeamReadFaults, ASpanIsAnalysedAsItIsStored) {
  auto b = Read(LoadsOnly, {"lz", "lj [location]=Roof", "L: [span]=4.0006", "ld1UT", "ld1w1 [load]=2", "lv"});
  EXPECT_FLOAT_EQ(b->Span(), 4.001f);
  EXPECT_FALSE(b->IsR2Cant);
  EXPECT_FALSE(b->IsR1Cant);
  EXPECT_NEAR(b->React(1, TBeamAnalysis::AllLoads(), eqNoFactor), 4.001f, 1e-4f);
  const TLines saved = SaveBeamLines(*b);
  EXPECT_NE(Joined(saved).find("L: [span]=4.001\n"), std::string::npos);
  auto again = std::make_unique<TBeam>(LoadsOnly, 1, 110, woLoads);
  ReadBeamLines(*again, saved);
  EXPECT_EQ(Joined(again->DispLines), Joined(b->DispLines));
}

// ---- Texts of characters of more than one byte ----

// A position is cut to 14 characters, not bytes: "L-½-½-½-½-½" on 4 m is "4-½-½-½-½-½"
// (11 characters, 16 bytes) = 4 - 2.5 = 1.5 m. 10 kN there: R1 = 10 x 2.5 / 4 = 6.25 kN,
// R2 = 10 x 1.5 / 4 = 3.75 kN.
TEST_F(BeamReadFaults, PositionTextsAreCutByCharacters) {
  auto b = Read(LoadsOnly, {"lz", "L: [span]=4", "ld1PT", "ld1w1 [load]=10",
                            "ld1x1 [start pos]=L-\u00bd-\u00bd-\u00bd-\u00bd-\u00bd", "lv"});
  ASSERT_EQ(b->Loads.size(), 1u);
  EXPECT_NEAR(b->Loads[0]->From(), 1.5f, 1e-6f);
  EXPECT_NEAR(b->React(1, TBeamAnalysis::AllLoads(), eqNoFactor), 6.25f, 1e-4f);
  EXPECT_NEAR(b->React(2, TBeamAnalysis::AllLoads(), eqNoFactor), 3.75f, 1e-4f);
}

// A refused reference is marked "?" and cut to 20 characters; the cut never falls inside a
// character, so the text stays whole and is written back as it reads.
TEST_F(BeamReadFaults, AMarkedReferenceIsCutByCharacters) {
  const std::string ref = "#12345R1\u00bd\u00bd\u00bd\u00bd\u00bd\u00bd";  // 14 characters, 20 bytes
  auto b = Read(LoadsOnly, {"lz", "L: [span]=4", "ld1PT", "ld1w1 [load]=" + ref, "ld1x1 [start pos]=2", "lv"});
  ASSERT_EQ(b->Loads.size(), 1u);
  const std::string w1 = b->Loads[0]->Typed().Ld1XP;
  EXPECT_EQ(w1, "?" + ref);
  EXPECT_EQ(Utf8Length(w1), 15);
}
