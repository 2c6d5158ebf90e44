// The beam with a steel design object behind the contract (a fake here): made when the
// kind first needs it, kept across kind changes, written and read with the beam's lines,
// and shown in the project-manager line.
#include <gtest/gtest.h>

#include "BeamTestSupport.h"
#include "beam/item/BeamDesignObjects.h"
#include "core/ViewHost.h"

using namespace beamtest;

namespace {

// Counts AutoSelect and Disp calls and records the table chosen. It saves one "ss [section]=" line
// and takes back only lines beginning with "ss"; it empties such a line to show it was consumed
// and leaves all other lines untouched.
class FakeSteel : public TAbstractStlBeam {
 public:
  FakeSteel(int id, int wn) : TAbstractStlBeam(Nul, id, wn, woStlBm) {}
  bool Calc(bool) override { return true; }
  void AutoSelect() override { ++autoSelects; }
  std::string BearingSummaryLine(int) override { return {}; }
  bool Check() override { return true; }
  std::string StlGradeName() override { return "S355"; }
  int NoOfSecs() override { return 1; }
  void SetTable3() override { table = 3; }
  void SetTable4() override { table = 4; }
  std::string ShortSectName() override { return "UB"; }
  std::string ExtSectName() override { return "<b>203x133x25 UB<b>"; }
  void Disp(bool) override { ++shows; }
  void AddSaveLines(TLines& ts) override { ts.push_back("ss [section]=" + section); }
  // rfind with position 0 tests for the "ss" prefix. The section is everything after the first
  // '=', so "ss [section]=203x133x25 UB" gives "203x133x25 UB".
  void Process(std::string& lcm) override {
    if (lcm.rfind("ss", 0) == 0) {
      section = lcm.substr(lcm.find('=') + 1);
      lcm.clear();
    }
  }
  int autoSelects = 0, shows = 0, table = 0;
  std::string section = "none";
};

// Keeps the tag and caption of each sheet request, in order, and replies with handle 1 every time.
class RecordingViewHost : public IViewHost {
 public:
  TViewHandle ShowSheet(const TSheetShowRequest& r) override {
    tags.push_back(r.Tag);
    captions.push_back(r.Caption);
    return 1;
  }
  std::vector<int> tags;
  std::vector<std::string> captions;
};

class BeamDesignObject : public ::testing::Test {
 protected:
  // Project mode is switched off, and the maker records in made the last FakeSteel it built.
  // TearDown removes the maker and the view host so no other test sees them.
  void SetUp() override {
    SetProjectMode(false);
    // The beam argument is not used; only the item and window numbers reach the fake.
    SetStlBeamMaker([this](TBaseBeam&, int id, int wn) {
      auto s = std::make_unique<FakeSteel>(id, wn);
      made = s.get();
      return s;
    });
    SetViewHost(&host);
  }
  void TearDown() override {
    SetStlBeamMaker({});
    SetViewHost(nullptr);
  }
  FakeMainWindow main;
  RecordingUserMessages messages;
  RecordingViewHost host;
  FakeSteel* made = nullptr;
};

}  // namespace

// First, a LoadsOnly beam makes its steel object only when Stl is asked for it. made is then
// cleared, so the later assertion shows that SetWhat itself made the object. Switching to
// LoadsOnly closes the tagged windows and shows the beam's sheet again; switching back must leave
// made unchanged.
TEST_F(BeamDesignObject, KindChangeMakesTheSteelOnceAndKeepsIt) {
  auto b = MakeBeam(2, "B2", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  EXPECT_EQ(b->Stl(), made);  // LoadsOnly: made on first use by Stl only
  b.reset();
  made = nullptr;
  b = MakeBeam(2, "B2", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->SetWhat(StlBeam);
  ASSERT_NE(made, nullptr);
  FakeSteel* steel = made;
  EXPECT_EQ(steel->Loads, b.get());
  EXPECT_EQ(steel->WinNo, b->WinNo + 1);
  EXPECT_EQ(steel->table, 3);  // a UDL is not a concentrated load
  EXPECT_GE(steel->autoSelects, 1);
  EXPECT_EQ(b->PrtPrjOps, 4);
  EXPECT_TRUE(b->CanShowStl());

  b->SetWhat(LoadsOnly);
  EXPECT_EQ(b->PrtPrjOps, 2);
  EXPECT_GE(main.CountOf(wmCloseWindowsWithTag), 1);
  ASSERT_FALSE(host.tags.empty());
  EXPECT_EQ(host.tags.back(), b->WinNo);
  b->SetWhat(StlBeam);
  EXPECT_EQ(made, steel);  // the same design object, with its data
}

// The steel line must sit between the options line and the load notes. When the lines are read
// back, blank lines, lines starting with "{" and the item line are skipped; every other line must
// be consumed by the beam.
TEST_F(BeamDesignObject, SteelLinesAreWrittenAndReadWithTheBeam) {
  auto a = MakeBeam(2, "B2", 5, {{'U', 'T', "floor", "16", "", "", ""}}, StlBeam);
  ASSERT_NE(a->Stl(), nullptr);
  static_cast<FakeSteel*>(a->Stl())->section = "203x133x25 UB";
  TLines lines;
  a->AddSaveLines(lines);
  const auto at = std::find(lines.begin(), lines.end(), "ss [section]=203x133x25 UB");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at - 1), "lg [options]=");
  EXPECT_EQ(*(at + 1), "{load notes}");

  TBeam b(StlBeam, 2, 120, woLoads);
  for (std::string s : lines) {
    if (s.empty() || s[0] == '{' || s.rfind("Item", 0) == 0) continue;
    b.Process(s);
    EXPECT_TRUE(s.empty()) << s;
  }
  ASSERT_NE(b.Stl(), nullptr);
  EXPECT_EQ(static_cast<FakeSteel*>(b.Stl())->section, "203x133x25 UB");
}

// The section name appears only while ThisStl is non-null. A flag mode prefixes the line with "?",
// and a fail mode replaces that with "!!!". ThisStl is reset at the end because it points at no
// real section.
TEST_F(BeamDesignObject, ProjectManagerLineShowsTheSectionAndFailure) {
  auto b = MakeBeam(2, "B2", 5, {{'U', 'T', "floor", "16", "", "", ""}}, StlBeam);
  TAbstractStlBeam* s = b->Stl();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(b->PrjMgrLine(), "  2: Beam: B2 [5.0 m.] ");
  s->ThisStl = reinterpret_cast<TStlSection*>(s);  // any section: only its presence is read
  EXPECT_EQ(b->PrjMgrLine(), "  2: Beam: B2 [5.0 m.] 203x133x25 UB");
  s->AddFlagMode(fmDeflection);
  EXPECT_EQ(b->PrjMgrLine(), "?   2: Beam: B2 [5.0 m.] 203x133x25 UB");
  s->AddFailMode(fmBending);
  EXPECT_EQ(b->PrjMgrLine(), "!!!   2: Beam: B2 [5.0 m.] 203x133x25 UB");
  s->ThisStl = nullptr;
}

// Disp(true) asks the view host for the loads sheet, tagged with the beam's window number.
TEST_F(BeamDesignObject, LoadsSheetIsShownThroughTheViewHost) {
  auto b = MakeBeam(6, "B6", 5, {{'U', 'T', "floor", "16", "", "", ""}});
  b->Disp(true);
  ASSERT_FALSE(host.tags.empty());
  EXPECT_EQ(host.tags.back(), b->WinNo);
  EXPECT_EQ(host.captions.back(), "ITEM 6: BEAM LOADS");
}
