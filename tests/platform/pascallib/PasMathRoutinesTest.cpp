// Arithmetic routines: Round halves to the even neighbour, Trunc and Int cut towards zero,
// the math errors are the runtime library's catchable exceptions, and Random follows the
// runtime library's generator.
#include <gtest/gtest.h>

#include "LibRunner.h"
#include "platform/pascal/lib/PasMathRoutines.h"

namespace {

using pastest::ScriptCase;

class MathRoutines : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(MathRoutines, GiveTheRuntimeLibraryResult) {
  pastest::LibRunner run;
  EXPECT_EQ(run.Run(GetParam().script), GetParam().expected) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MathRoutines,
    ::testing::Values(
        // Halves go to the even neighbour; other values to the nearest.
        ScriptCase{"WriteLn(Round(0.5), Round(1.5), Round(2.5), Round(-2.5), Round(-3.5), Round(2.5000001))",
                   "022-2-43"},
        ScriptCase{"WriteLn(Round(2.4999), ' ', Round(-0.5), ' ', Round(7))", "2 0 7"},
        ScriptCase{"WriteLn(Trunc(2.9), Trunc(-2.9), ' ', Int(-2.9), ' ', Frac(-2.5))", "2-2 -2 -0.5"},
        ScriptCase{"WriteLn(Abs(-3), ' ', Abs(-2.5), ' ', Sqr(-4), ' ', Sqr(1.5))", "3 2.5 16 2.25"},
        ScriptCase{"WriteLn(Sqrt(6.25), ' ', Exp(0), ' ', Ln(1), ' ', Sin(0), ' ', Cos(0))", "2.5 1 0 0 1"},
        // tan(pi/4) = 1, 4 arctan(1) = pi, both to 15 significant digits.
        ScriptCase{"WriteLn(Round(Tan(Pi / 4) * 1e12), ' ', 4 * ArcTan(1) = Pi)", "1000000000000 TRUE"},
        ScriptCase{"WriteLn(Pi)", "3.14159265358979"},
        ScriptCase{"WriteLn(Max(3, 7), ' ', Min(3, 7), ' ', Max(2, 2.5), ' ', Min(-1.5, 4))", "7 3 2.5 -1.5"},
        ScriptCase{"try WriteLn(Sqrt(-1)) except on E: EInvalidOp do WriteLn(E.Message) end",
                   "Invalid floating point operation"},
        ScriptCase{"try WriteLn(Ln(0)) except on E: EZeroDivide do WriteLn(E.Message) end",
                   "Floating point division by zero"},
        ScriptCase{"try WriteLn(Ln(-1)) except on E: EMathError do WriteLn(E.ClassName) end", "EInvalidOp"},
        ScriptCase{"try WriteLn(Exp(1000)) except on E: EOverflow do WriteLn(E.Message) end",
                   "Floating point overflow"},
        ScriptCase{"try WriteLn(Round(1e19)) except on E: EInvalidOp do WriteLn('too big') end", "too big"},
        ScriptCase{"try WriteLn(Trunc(-1e19)) except on E: EInvalidOp do WriteLn('too big') end", "too big"}));

TEST(Random, FollowsTheRuntimeLibrarysGeneratorFromSeedZero) {
  // RandSeed := RandSeed * $08088405 + 1 (mod 2^32) from 0; Random(100) is the seed times 100
  // shifted right 32 bits. Worked out separately: seeds 1, 134775814, ... give the sequence
  // below, the one the original runtime library gives for RandSeed = 0.
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("var i: Integer; s: string; for i := 1 to 10 do s := s + IntToStr(Random(100)) + ' '; "
                    "WriteLn(s)"),
            "0 3 86 20 27 67 31 16 37 42 ");
}

TEST(Random, RealsLieInTheUnitIntervalAndRandomizeReseeds) {
  pas::lib::RandomGenerator g(0);
  EXPECT_DOUBLE_EQ(g.Next(), 1.0 / 4294967296.0);  // seed 1
  g.Seed(0xFFFFFFFFu);
  for (int k = 0; k < 1000; ++k) {
    const double x = g.Next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    const auto n = g.Next(6);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 6);
  }
  EXPECT_EQ(g.Next(0), 0);
  EXPECT_EQ(g.Next(-5), 0);
  pastest::LibRunner run;
  EXPECT_EQ(run.Run("Randomize; WriteLn((Random >= 0) and (Random < 1))"), "TRUE");
}

}  // namespace
