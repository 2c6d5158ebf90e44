// The member's name where it leaves the sheet: the project manager line, the item list of the
// project file, the QA file's description and the window caption are plain text, so the
// sheet markup a glulam name carries must not show in them; the sheet keeps it.
#include "TimberBeamFixture.h"
#include "core/project/ProjectFileWriter.h"
#include "core/project/QAIniWriter.h"
#include "platform/channel/MainChannel.h"

using namespace timbertest;

namespace {

// Every text of the member that is shown or written outside a sheet.
struct PlainTexts {
  std::string mgr, itemList, qaDesc, caption;
};

PlainTexts TextsOf(TBeam& beam, TFlitchBeam& t) {
  const std::string mgr = beam.PrjMgrLine();
  return {mgr, ItemCommentText(mgr), QAItemDesc(mgr), t.GetCaption()};
}

}  // namespace

// GL28h glulam 90 x 360 of 8 laminations 45 thick (C30 laminations), 5.0 m, 5 kN/m: the
// sample's glulam beam. M = 5 x 25/8 = 15.6 kNm, fbc = 15.625e6/(90 x 360^2/6) = 8.04 N/mm2,
// well inside; own weight at 500 kg/m3: 500 x 0.09 x 0.36 = 16.2 kg/m.
TEST_F(TimberBeamTest, GlulamNameIsPlainOutsideTheSheet) {
  TBeam& beam = MakeBeam(5.0f, {{'U', 'T', "5", "", "", ""}}, {"90", "360", "GL28h", 1, 0, false, ggGL28h, 8, 45});
  TFlitchBeam& t = Design();
  ASSERT_FALSE(t.MemberFails());
  ASSERT_FALSE(t.MemberFlagged());

  // The sheet: the markup ends the large style after "Glulam", as before.
  EXPECT_TRUE(HasLine(t.PrintLines,
                      "<e>Use <s>90 x 360 GL28h Glulam<-> (8 x 90 x 45 mm C30 laminations)   <n>16.2 kg/m approx"))
      << Joined(t.PrintLines);
  EXPECT_TRUE(HasLine(t.DispLines, "<s>Use 90 x 360 GL28h Glulam<-> (8 x 90 x 45 mm C30 laminations)"))
      << Joined(t.DispLines);

  const PlainTexts p = TextsOf(beam, t);
  EXPECT_EQ(p.mgr, "  1: Beam: B1 [5.0 m.] 90 x 360 GL28h Glulam (8 x 90 x 45 mm C30 laminations)");
  EXPECT_EQ(p.itemList, "1: Beam: B1 [5.0 m.] 90 x 360 GL28h Glulam (8 x 90 x 45 mm C30 laminations)");
  EXPECT_EQ(p.qaDesc, "Beam: B1 [5.0 m.] 90 x 360 GL28h Glulam (8 x 90 x 45 mm C30 laminations)");
  EXPECT_EQ(p.caption, "1: TIMBER CHECK  [90x360 GL28h Glulam (8x90x45 mm C30 laminations)]");
}

// 2No 47 x 225 C24 with a 10 x 200 plate, M12 bolts 50 off the centre line, 4.0 m, 6 kN/m:
// the sample's flitch beam (it passes, 9.99 mm against 12 mm). Its name has no markup: every
// plain text carries it byte for byte.
TEST_F(TimberBeamTest, FlitchNameIsCarriedUnchanged) {
  TBeam& beam = MakeBeam(4.0f, {{'U', 'T', "6", "", "", ""}}, {"2No 47", "225", "C24", 2});
  TFlitchBeam& t = WithPlate("10", "200");
  main_.SetHandler(wmGetReaction, [](std::intptr_t, std::intptr_t) { return PackSingle(12.0f); });
  Design();
  ASSERT_FALSE(t.MemberFails());
  ASSERT_FALSE(t.MemberFlagged());

  const std::string name = "2No 47 x 225 C24 + 10 x 200 flitch plate";
  ASSERT_EQ(t.Name(), name);
  EXPECT_TRUE(HasLine(t.DispLines, "<s>Use " + name)) << Joined(t.DispLines);
  const PlainTexts p = TextsOf(beam, t);
  EXPECT_EQ(p.mgr, "  1: Beam: B1 [4.0 m.] " + name);
  EXPECT_EQ(p.itemList, "1: Beam: B1 [4.0 m.] " + name);
  EXPECT_EQ(p.qaDesc, "Beam: B1 [4.0 m.] " + name);
  EXPECT_EQ(p.caption, "1: TIMBER CHECK  [2No 47x225 C24 + 10x200 flitch plate]");
}
