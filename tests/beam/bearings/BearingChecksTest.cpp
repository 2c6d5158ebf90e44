// The bearing checks worked by hand: a padstone, a steel plate and a timber bearing, at
// each end, in dead + live and in total-load projects. The other end has no bearing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BearingTestSupport.h"
#include "beam/masonry/MasonryStrength.h"
#include "fakes/RecordingUserMessages.h"

using namespace bearingtest;

namespace {

struct CheckCase {
  const char* name;
  TBeamType owner;
  int end;  // 0 = R1, 1 = R2
  TBearingKind kind;
  std::function<TBearingInputs()> inputs;
  std::function<void(TBearings&)> setUp;
  int reqdLen, bearLen, bearHt;
  float reqdThk;
  const char* summary;
  bool ok;
  std::vector<std::string> printLines;  // in this order among the print lines
};

std::vector<CheckCase> Cases() {
  return {
      // Steel, dead + live, R1: D 20, L 10 -> 1.4 x 20 + 1.6 x 10 = 44 kN. On 0.7 N/mm2
      // masonry, 100 wide: 44000 / (100 x 0.7) = 628.6 -> 629 mm, plate size 650.
      // Stress 44000 / (650 x 100) = 0.677.
      {"steel padstone R1 dead+live", btSteel, 0, brPadstone,
       [] {
         TBearingInputs in = SteelInputs(true);
         in.Dead = {20, 0};
         in.Live = {10, 0};
         return in;
       },
       [](TBearings&) {}, 629, 650, 0, 0.0f, "650 x 100 mm padstone", true,
       {"\x1F\x05<h>Bearings<->  ",
        "254 x 146 x 31 UB stiff bearing length, b<\\>1</> = t + 1.6r + 2T = 30 mm",
        "\x1F\x05<e>R1: 650 x 100 mm padstone",
        "Factored reaction = 20.00 x 1.4 + 10.00 x 1.6 = 44.00 kN",
        "Local design strength of masonry (factored) = 0.700 N/mm<2> (User-entered value)",
        "Factored stress under padstone = 44.00 x 1000/650 x 100 = 0.68 N/mm<2>", "<e>R2: None"}},
      // Steel, total loads, R2: 20 kN x 1.5 = 30 kN; a 300 x 100 padstone on 0.7 N/mm2 needs
      // 30000 / 70 = 428.6 -> 429, size 450. Unreinforced: projection (450 - 30) / 2 = 210,
      // height 25 x ceil(210 / 25) = 225.
      {"steel padstone R2 total, unreinforced", btSteel, 1, brPadstone,
       [] {
         TBearingInputs in = SteelInputs(false);
         in.Total = {0, 20};
         return in;
       },
       [](TBearings& b) {
         b.Factor = 1.5f;
         b.BearLen[1] = 300;
         b.UnreinfPS[1] = true;
       },
       429, 450, 225, 210.0f, "450 x 100 x 225h mm padstone", true,
       {"Factor reactions by 1.50  (user selected value)", "<e>R1: None",
        "\x1F\x05<e>R2: 450 x 100 x 225h mm padstone", "<n>(minimum padstone height if unreinforced: 210 mm)",
        "Factored reaction = 20.00 x 1.50 = 30.00 kN",
        "Factored stress under padstone = 30.00 x 1000/450 x 100 = 0.67 N/mm<2>"}},
      // Steel, total loads, R2: 40 kN x 1.5 = 60 kN on mortar (iii) brick of 7 N/mm2,
      // 2.86 / 3.5 = 0.8171 N/mm2, 150 wide: 60000 / (150 x 0.8171) = 489.5 -> 490, size
      // 500. f = 60000 / (500 x 150) = 0.80; p = (500 - 30) / 2 = 235;
      // t = sqrt(3 x 0.8 x 235^2 / 275) = 21.95 -> 25 mm, py(25) = 265;
      // sqrt(3 x 0.8 x 235^2 / 265) = 22.36 <= 25; fb = 0.8 x 235^2 / 2 x 6 / 25^2 = 212.1.
      {"steel plate R2 total, masonry reference", btSteel, 1, brPlate,
       [] {
         TBearingInputs in = SteelInputs(false);
         in.Total = {0, 40};
         return in;
       },
       [](TBearings& b) {
         b.Factor = 1.5f;
         b.MasRef[1] = "20000_7.00_000";
         b.Stress[1] = LocalDesignStrength(b.MasRef[1]);
         b.BearWid[1] = 150;
       },
       490, 500, 25, 22.364f, "25 mm m.s. bearing plate, size 500 x 150 mm", true,
       {"\x1F\x05<h>Bearings<->    <I>(bearing plate sizing to BS5950-1:2000)",
        "\x1F\x08<e>R2: 500 x 150 mm bearing plate", "Factored reaction = 40.00 x 1.50 = 60.00 kN",
        "\x1F\x03" "25 mm m.s. bearing plate, size 500 x 150 mm", "!10",
        "Masonry: <!>7N/mm<2> brick, class (iii) mortar, normal const/normal mfr",
        "<!>Local design strength (factored) = 2.86/3.5 = 0.82N/mm<2> (BS5628-1:2005 Table 2a)",
        "Bearing plate projection beyond stiff bearing length = (500-30)/2 = 235mm",
        "\x1F\x03" "Factored stress under plate = 60.00 x 1000/500 x 150 = 0.80 N/mm<2>",
        "Required plate thickness = <`>(3x0.80x235x235/265) = 22.4 mm: use 25mm",
        "Factored bending stress in plate = 0.80x235x(235/2)/(25x25/6) = 212.1 N/mm<2> (p<\\>y</>=265 N/mm<2>)"}},
      // Steel, dead + live, R1, two 203 x 133 UBs (B 133.2, b1 26.8): overall b1 26.8 +
      // 133.2 = 160. D 30, L 20 -> 42 + 32 = 74 kN; 74000 / 70 = 1057.1 -> 1058, size 1100.
      // f = 74000 / 110000 = 0.6727; p = (1100 - 160) / 2 = 470; 3 f p^2 = 445822;
      // /275 -> 40.26 -> 50 mm, py(50) = 255; /255 -> 41.81 <= 50; fb = 445822 / 2500 = 178.3.
      {"steel plate R1 dead+live, two sections", btSteel, 0, brPlate,
       [] {
         TBearingInputs in = SteelInputs(true, 2);
         in.SectionWidth = 133.2f;
         in.Section->LongName = "203 x 133 x 25 UB";
         in.Section->SBL = 26.8f;
         in.Section->Width = 133.2f;
         in.Dead = {30, 0};
         in.Live = {20, 0};
         return in;
       },
       [](TBearings&) {}, 1058, 1100, 50, 41.813f, "50 mm m.s. bearing plate, size 1100 x 100 mm", true,
       {"203 x 133 x 25 UB stiff bearing length, b<\\>1</> = t + 1.6r + 2T = 26.8 mm; O/A b<\\>1</> taken as 160 mm",
        "\x1F\x08<e>R1: 1100 x 100 mm bearing plate", "Factored reaction = 30.00 x 1.4 + 20.00 x 1.6 = 74.00 kN",
        "Local design strength of masonry (factored) = 0.700 N/mm<2> (User-entered value)",
        "Bearing plate projection beyond stiff bearing length = (1100-160)/2 = 470mm",
        "Required plate thickness = <`>(3x0.673x470x470/255) = 41.8 mm: use 50mm",
        "Factored bending stress in plate = 0.6727x470x(470/2)/(50x50/6) = 178.3 N/mm<2> (p<\\>y</>=255 N/mm<2>)",
        "<e>R2: None"}},
      // Timber, dead + live, R1: D 6, L 4. Under the 75 mm timber on a 120 wide plate:
      // 10000 / (75 x 120) = 1.11 <= 2.40. Factored 8.4 + 6.4 = 14.8 kN; 14800 / (120 x 0.7)
      // = 176.2 -> 177, size 200; no stiff bearing: p = 100; f = 14800 / 24000 = 0.617;
      // t = sqrt(3 x 0.617 x 100^2 / 275) = 8.20 -> 10 mm; fb = 0.617 x 100^2 / 2 x 6 / 100 = 185.
      {"timber plate R1 dead+live", btTimber, 0, brPlate,
       [] {
         TBearingInputs in = TimberInputs(true, 2.4f);
         in.Dead = {6, 0};
         in.Live = {4, 0};
         return in;
       },
       [](TBearings& b) { b.BearWid[0] = 120; }, 177, 200, 10, 8.202f,
       "10 mm m.s. bearing plate, size 200 x 120 mm", true,
       {"\x1F\x08<e>R1: 200 x 120 mm bearing plate",
        "Stress on underside of timber at bearing = 10.00 x 1000/(75 x 120) = 1.11 N/mm<2>",
        "Permissible stress = C24 2.4 x K3 1.0 = 2.40 N/mm<2> OK",
        "Factored reaction = 6.00 x 1.4 + 4.00 x 1.6 = 14.80 kN", "Bearing plate projection = 200/2 = 100mm",
        "Required plate thickness = <`>(3x0.617x100x100/275) = 8.20 mm: use 10mm",
        "Factored bending stress in plate = 0.6167x100x(100/2)/(10x10/6) = 185.0 N/mm<2> (p<\\>y</>=275 N/mm<2>)"}},
      // Timber, total loads, R2: 12 kN unfactored under 75 x 100: 12000 / 7500 = 1.60 >
      // 1.50, which fails. Factored 12 x 1.5 = 18 kN on 1.2 N/mm2: 18000 / 120 = 150.
      {"timber padstone R2 total, stress fails", btTimber, 1, brPadstone,
       [] {
         TBearingInputs in = TimberInputs(false, 1.5f);
         in.Total = {0, 12};
         return in;
       },
       [](TBearings& b) {
         b.Factor = 1.5f;
         b.Stress[1] = 1.2f;
       },
       150, 150, 0, 0.0f, "150 x 100 mm padstone", false,
       {"<e>R1: None", "\x1F\x05<e>R2: 150 x 100 mm padstone",
        "Stress on underside of timber at bearing = 12.00 x 1000/(75 x 100) = 1.60 N/mm<2>",
        "Permissible stress = C24 2.4 x K3 1.0 = 1.50 N/mm<2> <e>FAIL<->",
        "Factored reaction = 12.00 x 1.50 = 18.00 kN",
        "Local design strength of masonry (factored) = 1.20 N/mm<2> (User-entered value)",
        "Factored stress under padstone = 18.00 x 1000/150 x 100 = 1.20 N/mm<2>"}},
  };
}

}  // namespace

TEST(BearingChecks, WorkedByHand) {
  RecordingUserMessages messages;
  for (const CheckCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TBearings b(c.owner);
    b.Id = 4;
    b.BTyp[c.end] = c.kind;
    c.setUp(b);
    b.Redo(c.inputs());
    const int i = c.end;
    EXPECT_EQ(b.ReqdLen[i], c.reqdLen);
    EXPECT_EQ(b.BearLen[i], c.bearLen);
    EXPECT_EQ(b.BearHt[i], c.bearHt);
    EXPECT_NEAR(b.ReqdThk[i], c.reqdThk, 0.01);
    EXPECT_EQ(b.SummaryLine[i], c.summary);
    EXPECT_EQ(b.SummaryLine[1 - i], "Not specified");
    EXPECT_EQ(b.OK(), c.ok);
    // The expected lines appear in this order.
    auto at = b.PrintLines.begin();
    for (const std::string& line : c.printLines) {
      const auto found = std::find(at, b.PrintLines.end(), line);
      EXPECT_NE(found, b.PrintLines.end()) << "missing or out of order: " << line << "\n" << Joined(b.PrintLines);
      if (found != b.PrintLines.end()) at = found + 1;
    }
    EXPECT_EQ(messages.BoxCount(), 0u);
  }
}

TEST(BearingChecks, DisplayLinesCarryTheResults) {
  // The steel plate of two sections above, on screen: the summary, the stress under the
  // plate and the bending stress, without the working.
  TBearings b(btSteel);
  b.BTyp[0] = brPlate;
  TBearingInputs in = SteelInputs(true, 2);
  in.SectionWidth = 133.2f;
  in.Section->SBL = 26.8f;
  in.Section->Width = 133.2f;
  in.Dead = {30, 0};
  in.Live = {20, 0};
  b.Redo(in);
  const TLines expected = {"",
                           "<e>Bearings",
                           "",
                           "\x1F\x08<e>R1: 1100 x 100 mm bearing plate",
                           "Factored reaction = 30.00 x 1.4 + 20.00 x 1.6 = 74.00 kN",
                           "",
                           "50 mm m.s. bearing plate, size 1100 x 100 mm",
                           "Factored stress under plate = 0.67 N/mm<2>",
                           "Factored bending stress in plate = 0.6727x470x(470/2)/(50x50/6) = 178.3 N/mm<2> "
                           "(p<\\>y</>=255 N/mm<2>)",
                           "",
                           "<e>R2: None"};
  EXPECT_EQ(b.DispLines, expected);
}

TEST(BearingChecks, UserThicknessesOfAPlate) {
  // The timber plate above needs 8.20 mm: a given 10 mm stays and ": use 10mm" is still
  // written; 4 mm is always replaced (by 10, the first standard size above 8.20); 30 mm
  // stays (py 265 from 16 mm up: sqrt(3 x 0.617 x 100^2 / 265) = 8.36 <= 30).
  const std::tuple<int, int, const char*> cases[] = {
      {10, 10, "Required plate thickness = <`>(3x0.617x100x100/275) = 8.20 mm: use 10mm"},
      {4, 10, "Required plate thickness = <`>(3x0.617x100x100/275) = 8.20 mm: use 10mm"},
      {30, 30, "Required plate thickness = <`>(3x0.617x100x100/265) = 8.36 mm: use 30mm"},
  };
  for (const auto& [given, used, line] : cases) {
    TBearings b(btTimber);
    b.BTyp[0] = brPlate;
    b.BearWid[0] = 120;
    b.BearHt[0] = given;
    TBearingInputs in = TimberInputs(true, 2.4f);
    in.Dead = {6, 0};
    in.Live = {4, 0};
    b.Redo(in);
    EXPECT_EQ(b.BearHt[0], used) << given;
    EXPECT_TRUE(HasLine(b.PrintLines, line)) << given << "\n" << Joined(b.PrintLines);
  }
}

TEST(BearingChecks, PadstoneHeightGivenIsKeptWhenEnough) {
  // Projection (450 - 30) / 2 = 210: a given 225 mm stays, 150 mm rises to 225.
  for (const auto& [given, used] : {std::pair{225, 225}, std::pair{150, 225}, std::pair{300, 300}}) {
    TBearings b(btSteel);
    b.BTyp[0] = brPadstone;
    b.UnreinfPS[0] = true;
    b.BearHt[0] = given;
    TBearingInputs in = SteelInputs(false);
    b.Factor = 1.5f;
    in.Total = {20, 0};
    b.Redo(in);
    EXPECT_EQ(b.BearHt[0], used) << given;
    EXPECT_TRUE(HasLine(b.PrintLines, "<n>(minimum padstone height if unreinforced: 210 mm)"));
  }
}

TEST(BearingChecks, PadstoneSizedExactlyToTheStrengthPasses) {
  // Total loads, factor 1.5, R1 87.548828125 kN on masonry of 2.62646484375 N/mm2 (5379/2048),
  // a padstone 100 wide: T = 1.5 x 87.548828125 = 131.3232421875 kN; the length needed is
  // 131 323.2421875/(100 x 2.62646484375) = 500 mm exactly, a plate size, so 500 x 100; the
  // stress under it is 131 323.2421875/50 000 = 2.62646484375 N/mm2, the strength itself.
  // Worked in single precision the quotient lands one float step above the strength: the
  // padstone must still pass, and say no more than its stress.
  TBearings b(btSteel);
  b.BTyp[0] = brPadstone;
  b.Factor = 1.5f;
  b.Stress[0] = 2.62646484375f;
  TBearingInputs in = SteelInputs(false);
  in.Total = {87.548828125f, 0};
  b.Redo(in);
  EXPECT_EQ(b.ReqdLen[0], 500);
  EXPECT_EQ(b.BearLen[0], 500);
  const float f = 131.3232421875f * 1000.0f / (500.0f * 100.0f);
  EXPECT_GT(f, b.Stress[0]) << "the case no longer meets the float step it is here for";
  EXPECT_TRUE(b.OK()) << Joined(b.PrintLines);
  EXPECT_EQ(CountContaining(b.PrintLines, "FAIL"), 0) << Joined(b.PrintLines);
  EXPECT_TRUE(HasLine(b.DispLines, "Factored stress under padstone = 2.63 N/mm<2>")) << Joined(b.DispLines);
}

// A load that needs exactly a whole length at a strength not exact in binary is sized to
// that length, not a step longer: 1.5 x 28 = 42.00 kN on a bearing 200 wide.
//   Padstone on 0.35 N/mm2: 42 000/(200 x 0.35) = 600 mm, a plate size; the stress under it
//   42 000/(600 x 200) = 0.35 N/mm2 passes.
//   Plate on 0.7 N/mm2: 42 000/(200 x 0.7) = 300 mm, likewise.
struct ExactSizeCase {
  const char* name;
  TBearingKind kind;
  float strength;
  int length;
};
class BearingSizedExactly : public testing::TestWithParam<ExactSizeCase> {};

TEST_P(BearingSizedExactly, TakesTheWholeLengthTheLoadNeeds) {
  const ExactSizeCase& c = GetParam();
  TBearings b(btSteel);
  b.BTyp[0] = c.kind;
  b.Factor = 1.5f;
  b.Stress[0] = c.strength;
  b.BearWid[0] = 200;
  TBearingInputs in = SteelInputs(false);
  in.Total = {28.0f, 0};
  b.Redo(in);
  EXPECT_EQ(b.ReqdLen[0], c.length) << Joined(b.PrintLines);
  EXPECT_EQ(b.BearLen[0], c.length) << Joined(b.PrintLines);
  EXPECT_TRUE(b.OK()) << Joined(b.PrintLines);
}

INSTANTIATE_TEST_SUITE_P(BearingChecks, BearingSizedExactly,
                         testing::Values(ExactSizeCase{"padstone", brPadstone, 0.35f, 600},
                                         ExactSizeCase{"plate", brPlate, 0.7f, 300}),
                         [](const testing::TestParamInfo<ExactSizeCase>& i) { return std::string(i.param.name); });

// An additional load whose text cannot be read (a project file's "0.02W", read as 0.02 kN
// before; "2x", read as 0) counts nothing and the end is not passed, the sheet saying why;
// the text stays as typed. A text that reads is counted: 2 x 5 = 10 kN live, factored
// 1.6 x 10 = 16 kN, on a factored reaction of 1.4 x 30 + 1.6 x 20 = 74 kN: 90 kN.
TEST(BearingChecks, AnAdditionalLoadThatCannotBeReadIsNotPassed) {
  RecordingUserMessages messages;
  for (const char* typed : {"0.02W", "0.02 W", "2x", "1.2.3"}) {
    SCOPED_TRACE(typed);
    TBearings b(btSteel);
    b.BTyp[0] = brPlate;
    b.IncAddLoad[0] = true;
    b.AddLoadDeadXP[0] = "0";
    b.AddLoadLiveXP[0] = typed;
    TBearingInputs in = SteelInputs(true);
    in.Dead = {30, 0};
    in.Live = {20, 0};
    b.Redo(in);
    EXPECT_FALSE(b.OK());
    EXPECT_EQ(CountContaining(b.PrintLines, std::string("The additional live load at R1 \"") + typed + "\" cannot be read"), 1)
        << Joined(b.PrintLines);
    EXPECT_EQ(b.AddLoadLiveXP[0], typed);
    EXPECT_FLOAT_EQ(b.AddLoadLive[0], 0.0f);
  }
  TBearings b(btSteel);
  b.BTyp[0] = brPlate;
  b.IncAddLoad[0] = true;
  b.AddLoadDeadXP[0] = "0";
  b.AddLoadLiveXP[0] = "2 x 5";
  TBearingInputs in = SteelInputs(true);
  in.Dead = {30, 0};
  in.Live = {20, 0};
  b.Redo(in);
  EXPECT_FLOAT_EQ(b.AddLoadLive[0], 10.0f);
  EXPECT_TRUE(HasLine(b.PrintLines, "Total factored load on bearing = 74.00 + 16.00 = 90.00 kN")) << Joined(b.PrintLines);
  EXPECT_EQ(CountContaining(b.PrintLines, "cannot be read"), 0);
}
