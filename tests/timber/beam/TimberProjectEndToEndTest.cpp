// End to end: a project holding a timber beam whose depth is to be designed, opened by the
// program's line queue and dispatcher in project_probe, designed, and saved back.
//
// Hand working: C24 single member 47 wide, 3.0 m span, 1.5 kN/m (total loads, no own
// weight): M = 1.5 x 9/8 = 1.6875 kNm, V = 2.25 kN; limit 0.003 x 3000 = 9 mm.
//   175 deep fails: I = 47 x 175^3/12 = 2099 cm4, EI = 2099 x 7200 x 1e-5 = 151.1 kNm2,
//   bending deflection 5 x 1.5 x 3^4/(384 x 151.1) = 10.47 mm > 9.
//   195 deep passes: Z = 47 x 195^2/6000 = 297.86 cm3, fbc = 1687.5/297.86 = 5.67 N/mm2
//   <= 7.5 x (300/195)^0.11 = 7.86; Av = 2.25 x 3000/(2 x 47 x 195) = 0.368 <= 0.71;
//   I = 2904 cm4, EI = 209.1, bending 7.57 + shear 1.92e7 x 1.6875/(47 x 195 x 7200) = 0.49
//   = 8.06 mm <= 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

namespace fs = std::filesystem;

using txtest::Has;
using txtest::ReadText;
using txtest::RunProbe;

namespace {

// The joist of the hand working above, its span deflection limit as given.
std::vector<std::string> Joist(const std::string& spanLimit) {
  return {
      "\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
      "{Version 7.02}",
      "",
      "\u00e0  [project started]=1 Dec 2026 by TX",
      "\u00e1  [last saved]=1 Dec 2026 by TX",
      "",
      "jl [load entry]=total",
      "",
      "Item 1=Timber beam: Joist",
      "lz",
      "l# [Unique ID]=2001",
      "lj [location]=Joist",
      "L: [span]=3.000",
      "ld1UT [new load]",
      "ld1de [load desc]=floor",
      "ld1w1 [load]=1.5",
      "lg [options]=",
      "",
      "tb [width]=47",
      "td [depth]=?",
      "te [E-value]=0",
      "tg [grade number]=1",
      "tn [grade]=C24",
      "tl [span max def]=" + spanLimit,
      "tm1 [cant max def]=0.006L",
      "tm2 [cant max def]=0.006L",
      "tk [k3 value]=1.00",
      "tllclass [psi]=A",
      "tw [wet]=0",
      "tq [details]=1",
      "t\u00f0 [number of members]=1",
      "t? [flag %]=99",
      "",
      "t/=",
      "lp [print ops]=4",
      "lv [recalculate]",
      "- END OF FILE -"};
}

}  // namespace

TEST(TimberProjectEndToEnd, DepthIsDesignedCheckedAndSaved) {
  const fs::path dir = txtest::MakeTempDir("timber");
  const std::vector<std::string> lines = Joist("0.003L");
  {
    std::ofstream f(dir / "Joist.txv", std::ios::binary);
    f << txp::EncodeWin1252(txp::JoinTextLines(lines));
  }
  ASSERT_EQ(RunProbe(dir / "Joist.txv", dir / "out"), 0) << ReadText(dir / "out.stderr");

  // The checking values of the timber design are in the item's QA section.
  std::string qa;
  for (const auto& e : fs::directory_iterator(dir / "out"))
    if (e.path().extension() == ".ini") qa = ReadText(e.path());
  EXPECT_TRUE(Has(qa, "Timber fbc=5.67")) << qa;
  EXPECT_TRUE(Has(qa, "Timber fs=0.368")) << qa;
  EXPECT_TRUE(Has(qa, "Timber ps=0.710")) << qa;

  // The saved project holds the designed depth and reads back to the same design.
  const std::vector<std::string> saved =
      txp::SplitTextLines(txp::DecodeWin1252(ReadText(dir / "out" / "Joist.txv")));
  EXPECT_NE(std::find(saved.begin(), saved.end(), "td [depth]=? 195"), saved.end());
  EXPECT_NE(std::find(saved.begin(), saved.end(), "tn [grade]=C24"), saved.end());
  EXPECT_NE(std::find(saved.begin(), saved.end(), "tb1t [bearing type]=0 [none]"), saved.end());

  // The timber sheet, where the probe writes it.
  if (fs::exists(dir / "out" / "item1.timber.txt")) {
    const std::string sheet = ReadText(dir / "out" / "item1.timber.txt");
    EXPECT_TRUE(Has(sheet, "Use 47 x 195 C24")) << sheet;
  }
}

// A checked timber beam with a bearing plate at R1 and an unreinforced padstone at R2, read
// by project_probe, designed and saved. Hand working as in TimberBearingsTest: 75 x 225 C24,
// 3.0 m, 3.0 kN/m total, factor 1.5: R = 4.50 kN, 6.75 kN factored; under the timber
// 4500/(75 x 100) = 0.600 N/mm2 <= 2.40; plate 75 x 100, f = 0.90 N/mm2, projection 37.5 mm,
// t = sqrt(3 x 0.90 x 37.5^2/275) = 3.72 -> 5 mm; padstone 440 x 100, projection 220 mm ->
// 225 mm high unreinforced, f = 6750/44000 = 0.15 N/mm2.
TEST(TimberProjectEndToEnd, BearingsAreDesignedShownAndSaved) {
  const fs::path dir = txtest::MakeTempDir("timberbearings");
  const std::vector<std::string> lines = {
      "\u00f7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
      "{Version 7.02}",
      "",
      "\u00e0  [project started]=1 Dec 2026 by TX",
      "\u00e1  [last saved]=1 Dec 2026 by TX",
      "",
      "jl [load entry]=total",
      "",
      "Item 1=Timber beam: Trimmer",
      "lz",
      "l# [Unique ID]=2002",
      "lj [location]=Trimmer",
      "L: [span]=3.000",
      "ld1UT [new load]",
      "ld1de [load desc]=floor",
      "ld1w1 [load]=3.0",
      "lg [options]=",
      "",
      "tb [width]=75",
      "td [depth]=225",
      "te [E-value]=0",
      "tg [grade number]=1",
      "tn [grade]=C24",
      "tl [span max def]=0.003L",
      "tm1 [cant max def]=0.006L",
      "tm2 [cant max def]=0.006L",
      "tk [k3 value]=1.00",
      "tllclass [psi]=A",
      "tw [wet]=0",
      "tq [details]=1",
      "t\u00f0 [number of members]=1",
      "t? [flag %]=99",
      "",
      "t/=",
      "",
      "{bearing R1}",
      "",
      "tb1t [bearing type]=3 [bearing plate]",
      "tb1m [masonry desc]=",
      "tb1s [masonry strength]=1.000",
      "tb1w [width]=100",
      "tb1l [length]=0",
      "tb1p [plate thickness]=0",
      "tb1f [load factor]=1.50",
      "tb1/=",
      "",
      "{bearing R2}",
      "",
      "tb2t [bearing type]=2 [padstone]",
      "tb2m [masonry desc]=",
      "tb2s [masonry strength]=1.000",
      "tb2w [width]=100",
      "tb2l [length]=440",
      "tb2p [pad ht]=0",
      "tb2u [unreinf]=1",
      "tb2f [load factor]=1.50",
      "tb2/=",
      "lp [print ops]=4",
      "lv [recalculate]",
      "- END OF FILE -"};
  {
    std::ofstream f(dir / "Trimmer.txv", std::ios::binary);
    f << txp::EncodeWin1252(txp::JoinTextLines(lines));
  }
  ASSERT_EQ(RunProbe(dir / "Trimmer.txv", dir / "out"), 0) << ReadText(dir / "out.stderr");

  const std::string sheet = ReadText(dir / "out" / "item1.timber.txt");
  for (const char* want : {"R1: 75 x 100 mm bearing plate", "5 mm m.s. bearing plate, size 75 x 100 mm",
                           "Factored stress under plate = 0.90 N/mm", "R2: 440 x 100 x 225h mm padstone",
                           "Factored stress under padstone = 0.15 N/mm"})
    EXPECT_TRUE(Has(sheet, want)) << want << "\n" << sheet;
  const std::string print = ReadText(dir / "out" / "item1.timber.print.txt");
  EXPECT_TRUE(Has(print, "Stress on underside of timber at bearing = 4.50 x 1000/(75 x 100) = 0.600 N/mm")) << print;
  EXPECT_TRUE(Has(print, "Required plate thickness")) << print;

  std::string qa;
  for (const auto& e : fs::directory_iterator(dir / "out"))
    if (e.path().extension() == ".ini") qa = ReadText(e.path());
  EXPECT_TRUE(Has(qa, "Timber fbc=5.33")) << qa;

  // The sizes the design gave the bearings are saved.
  const std::vector<std::string> saved =
      txp::SplitTextLines(txp::DecodeWin1252(ReadText(dir / "out" / "Trimmer.txv")));
  for (const char* want : {"tb1t [bearing type]=3 [bearing plate]", "tb1l [length]=75", "tb1p [plate thickness]=5",
                           "tb2t [bearing type]=2 [padstone]", "tb2l [length]=440", "tb2p [pad ht]=225",
                           "tb2u [unreinf]=1", "tb2f [load factor]=1.50"})
    EXPECT_NE(std::find(saved.begin(), saved.end(), want), saved.end()) << want;
}

// A span deflection limit that gives no limit ("0"), or that cannot be read ("L/360W", where
// the letter W was dropped and L/360 taken; "2x", taken as 0), is worked as the standard
// 0.003L, and the sheet says so with the reason; the item and the saved file keep the text the
// user typed. The design is that of 0.003L typed (the hand working above: 195 deep, 8.06 mm
// <= 9 mm), line for line but for the note.
TEST(TimberProjectEndToEnd, ALimitThatGivesNoneIsWorkedAsTheStandardOneAndKeptAsTyped) {
  auto probe = [](const std::string& limit, const std::string& name) {
    const fs::path dir = txtest::MakeTempDir(name);
    txtest::WriteProject(dir / "Joist.txv", Joist(limit));
    RunProbe(dir / "Joist.txv", dir / "out");
    return dir / "out";
  };
  const fs::path standard = probe("0.003L", "timberlimit");
  struct Case {
    const char* typed;
    const char* note;  // a part of the sheet's note
  };
  for (const Case& c : {Case{"0", "The span deflection limit \"0\" gives no limit: 0.003L is used"},
                        Case{"L/360W", "The span deflection limit \"L/360W\" cannot be read"},
                        Case{"2x", "The span deflection limit \"2x\" cannot be read"}}) {
    SCOPED_TRACE(c.typed);
    const fs::path typed = probe(c.typed, std::string("timberlimit_") + (c.typed[0] == '0' ? "0" : c.typed[0] == 'L' ? "w" : "x"));
    for (const char* sheet : {"item1.timber.txt", "item1.timber.print.txt"}) {
      SCOPED_TRACE(sheet);
      int held = 0;
      EXPECT_EQ(txtest::LinesWithout(ReadText(typed / sheet), c.note, held), txp::SplitTextLines(ReadText(standard / sheet)));
      EXPECT_EQ(held, 1) << ReadText(typed / sheet);
    }
    EXPECT_TRUE(Has(ReadText(typed / "item1.timber.print.txt"), "<= 0.003L")) << ReadText(typed / "item1.timber.print.txt");
    const std::vector<std::string> saved = txp::SplitTextLines(txp::DecodeWin1252(ReadText(typed / "Joist.txv")));
    EXPECT_NE(std::find(saved.begin(), saved.end(), std::string("tl [span max def]=") + c.typed), saved.end());
    EXPECT_NE(std::find(saved.begin(), saved.end(), "td [depth]=? 195"), saved.end());
  }
}
