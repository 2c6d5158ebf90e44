// The geometry of the post section picture: one scale for both sizes, the larger fitting the
// room inside the margins, the rectangle centred, members splitting the width evenly.
#include <gtest/gtest.h>

#include "core/text/NumberFormat.h"
#include "timber/PostSectionOutline.h"
#include "support/EachRow.h"

namespace {

struct FitCase {
  const char* width;
  const char* depth;
  int members;
  // Box 120 x 100 with margin 10: room 100 x 80. Worked by hand for each case.
  double left, top, w, h;
  std::vector<double> joints;
};

class PostSectionOutlineTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserNumberFormat('.', ','); }
};

TEST_F(PostSectionOutlineTest, BothSizesShareOneScaleAndTheMembersSplitTheWidth) {
  const FitCase cases[] = {
      // 47 x 150: the depth governs, scale 80/150; width 47 x 80/150 = 25.0667, left (120 - 25.0667)/2.
      {"47", "150", 2, (120 - 47.0 * 80 / 150) / 2, 10, 47.0 * 80 / 150, 80, {60}},
      // 200 x 100: the width governs, scale 100/200 = 0.5; 100 x 50, top (100 - 50)/2 = 25.
      {"200", "100", 4, 10, 25, 100, 50, {35, 60, 85}},
      // 100 x 100, load sharing (one piece): an 80 square centred.
      {"100", "100", 0, 20, 10, 80, 80, {}},
  };
  txtest::EachRow(cases, [&](const FitCase& c) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.depth);
    const TPostOutline o = PostSectionOutline(c.width, c.depth, c.members, 120, 100, 10);
    ASSERT_TRUE(o.sized);
    EXPECT_NEAR(o.left, c.left, 1e-9);
    EXPECT_NEAR(o.top, c.top, 1e-9);
    EXPECT_NEAR(o.width, c.w, 1e-9);
    EXPECT_NEAR(o.height, c.h, 1e-9);
    ASSERT_EQ(o.joints.size(), c.joints.size());
    for (std::size_t k = 0; k < c.joints.size(); ++k) EXPECT_NEAR(o.joints[k], c.joints[k], 1e-9);
    EXPECT_EQ(o.widthText, c.width);
    EXPECT_EQ(o.depthText, c.depth);
  });
}

TEST_F(PostSectionOutlineTest, SizesThatDoNotReadGiveAPlainSquare) {
  EXPECT_NEAR(PostSizeValue(" 2x47 "), 94, 1e-9);
  for (const char* bad : {"", "  ", "0", "-47", "abc"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(PostSizeValue(bad), 0);
    const TPostOutline o = PostSectionOutline(bad, "100", 3, 120, 100, 10);
    EXPECT_FALSE(o.sized);
    EXPECT_NEAR(o.width, 80, 1e-9);
    EXPECT_NEAR(o.height, 80, 1e-9);
    EXPECT_TRUE(o.joints.empty());
    EXPECT_TRUE(o.widthText.empty());
  }
}

}  // namespace
