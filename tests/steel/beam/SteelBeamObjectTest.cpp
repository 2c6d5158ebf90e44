// The steel design object as the beam and the main window see it: names and caption, the
// sheet window through the view host, summary lines, a beam without span, an empty
// catalogue, and the bearings of a circular hollow section.
#include "SteelBeamFixture.h"
#include "core/ViewHost.h"
#include "steel/SteelFileReader.h"

using namespace steeltest;

namespace {

class RecordingViewHost : public IViewHost {
 public:
  TViewHandle ShowSheet(const TSheetShowRequest& r) override {
    ++shows;
    tag = r.Tag;
    caption = r.Caption;
    lines = *r.Lines;
    closeOp = r.CloseOp;
    return 1;
  }
  int shows = 0, tag = 0;
  std::string caption;
  TLines lines;
  TWinOps closeOp = woUnknown;
};

class SteelObjectTest : public SteelBeamTest {
 protected:
  void SetUp() override {
    SteelBeamTest::SetUp();
    SetViewHost(&host);
  }
  void TearDown() override {
    SetViewHost(nullptr);
    SteelBeamTest::TearDown();
  }
  RecordingViewHost host;
};

}  // namespace

TEST_F(SteelObjectTest, NamesCarryTheCountOfSections) {
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
  struct Case {
    int multi;
    const char* word;
    const char* shortName;
  };
  for (const Case& c : {Case{0, "No", "203x133x25 UB"}, Case{1, "No", "2No 203x133x25 UB"},
                        Case{2, "No", "3No 203x133x25 UB"}, Case{1, "_off", "2 off 203x133x25 UB"}}) {
    SteelSettingVars.MultSectDesc = c.word;
    s.Data->Multi = c.multi;
    EXPECT_EQ(s.ShortSectName(), c.shortName);
    EXPECT_EQ(s.NoOfSecs(), c.multi + 1);
    EXPECT_FLOAT_EQ(s.OWkgm(), (c.multi + 1) * 25.0f);  // kg/m per section from the file: 25
  }
  s.ThisStl = nullptr;
  EXPECT_EQ(s.ExtSectName(), "SECTION NOT FOUND");
  EXPECT_FLOAT_EQ(s.OWkgm(), 0.0f);
  s.Data->UseWhat = "BC";
  EXPECT_EQ(s.ConsiderSecs(), "UB, UC");
}

TEST_F(SteelObjectTest, SheetWindowShowsTheBeamThenTheSteelLines) {
  TStlBeam& s = Beam(4, {{'U', 'T', "12", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Data->ShowDetails = false;
  s.Disp(true);
  ASSERT_EQ(host.shows, 1);
  EXPECT_EQ(host.tag, 111);  // the beam's window number 110 + 1
  EXPECT_EQ(host.closeOp, woStlBm);
  EXPECT_EQ(host.caption, "!!! 1: STEEL CHECK [203 x 133 x 25 UB S275]");
  ASSERT_NE(s.Loads, nullptr);
  // The beam's own lines, one blank line, then the steel display lines.
  const TLines& beam = s.Loads->DispLines;
  ASSERT_EQ(host.lines.size(), beam.size() + 1 + s.DispLines.size());
  EXPECT_EQ(TLines(host.lines.begin(), host.lines.begin() + static_cast<std::ptrdiff_t>(beam.size())), beam);
  EXPECT_EQ(host.lines[beam.size()], "");
  EXPECT_EQ(host.lines.back(), "<e>Member fails in bending");
  s.Data->ShowDetails = true;
  s.Disp(false);
  EXPECT_EQ(host.lines.size(), beam.size() + 1 + s.PrintLines.size());
}

TEST_F(SteelObjectTest, FlagMessageHeadsTheWindow) {
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Data->FlagIf = 80;  // bending at 84 %
  s.Disp(true);
  ASSERT_GE(host.lines.size(), 2u);
  EXPECT_EQ(host.lines[0], "<n>Bending exceeds 80% of allowable value");
  EXPECT_EQ(host.lines[1], "");
  EXPECT_EQ(host.caption.rfind("??? ", 0), 0u);
}

TEST_F(SteelObjectTest, SummaryLines) {
  TStlBeam& s = Beam(4, {{'U', 'T', "12", "", "", ""}}, Section('B', "203", "133", "25"));
  s.Data->SpanEffLXP = "1.0L";
  s.Calc(true);
  s.Bearings->SummaryLine[1] = "215 x 440 x 150 padstone";
  TLines ts;
  s.AddSummaryLines(ts);
  const TLines expected = {"<!>Use " + s.ExtSectName(), "<!>Bearing R2: 215 x 440 x 150 padstone", "",
                           "<!><e>Member fails in bending"};
  EXPECT_EQ(ts, expected);
}

TEST_F(SteelObjectTest, NoSpanNoSearch) {
  TStlBeam& s = Beam(0, {}, Section('B', "203", "133", "25"));
  s.Disp(true);
  ASSERT_EQ(host.shows, 1);
  EXPECT_EQ(host.lines.back(), "Beam loads and/or span not yet entered");
  EXPECT_EQ(messages.BoxCount(), 0u);
}

TEST_F(SteelObjectTest, EmptyCatalogueSaysSoOnce) {
  TStlBeam& s = Beam(4, {{'U', 'T', "10", "", "", ""}}, nullptr);
  ResetSteelCatalogue();
  s.Disp(true);
  s.Disp(true);
  EXPECT_EQ(host.shows, 2);
  EXPECT_TRUE(HasLine(host.lines, "No steel sections are loaded"));
  EXPECT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(s.ExtSectName(), "SECTION NOT FOUND");
  std::string name = kShipped;
  ASSERT_TRUE(ReadSteelFile(name));  // the other tests of the suite need it back
}

TEST_F(SteelObjectTest, CircularHollowSectionsTakeNoPadstone) {
  TStlSection* chs = FirstSection[soWeight];
  while (chs != nullptr && !chs->IsCHS()) chs = chs->Next[soWeight];
  ASSERT_NE(chs, nullptr);
  TStlBeam& s = Beam(2, {{'U', 'T', "1", "", "", ""}}, chs);
  s.Data->Grade = S355;
  // R1 has the user's note, which stays; R2 has none and gets one that says what became of
  // its plate, so that it stays a bearing (a user-defined end without notes is none).
  s.Bearings->BTyp = {brPadstone, brPlate};
  s.Bearings->Details = {TLines{"Seat on cleat"}, TLines{}};
  s.Calc(true);
  EXPECT_EQ(s.Bearings->BTyp[0], brUser);
  EXPECT_EQ(s.Bearings->BTyp[1], brUser);
  EXPECT_EQ(s.Bearings->Details[0], TLines{"Seat on cleat"});
  const TLines plateNote = {"Bearing plate not used: a circular hollow section cannot be designed on one"};
  EXPECT_EQ(s.Bearings->Details[1], plateNote);
  EXPECT_TRUE(HasLine(s.DispLines, "<e>R1: User-entered"));
  EXPECT_TRUE(HasLine(s.DispLines, "<e>R2: User-entered"));
  EXPECT_FALSE(HasLine(s.PrintLines, "mm padstone"));
  EXPECT_FALSE(HasLine(s.PrintLines, "mm bearing plate"));
  TLines saved;
  s.AddSaveLines(saved);
  EXPECT_TRUE(HasLine(saved, "bb2t [bearing type]=1 [user-defined]"));
  EXPECT_TRUE(HasLine(saved, "bb2/=Bearing plate not used"));
  EXPECT_TRUE(HasLine(s.PrintLines, "Web buckling and crushing have not been checked"));
  EXPECT_EQ(s.TableName(), "Table 2");
}
