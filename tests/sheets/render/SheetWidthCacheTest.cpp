// The cache of measured sheet text widths: a width kept is found again for its font and
// text only, and the cache forgets everything rather than grow past its limit.
#include <gtest/gtest.h>

#include <string>

#include "sheets/SheetWidthCache.h"

TEST(SheetWidthCache, FindsAWidthOnlyForItsFontAndText) {
  TSheetWidthCache cache;
  auto& arial = cache.For("Arial|10@96x96");
  auto& bold = cache.For("Arial|10B@96x96");
  EXPECT_EQ(&cache.For("Arial|10@96x96"), &arial);
  EXPECT_EQ(cache.Find(arial, U"Span"), nullptr);
  cache.Keep(arial, U"Span", 27);
  cache.Keep(bold, U"Span", 30);
  ASSERT_NE(cache.Find(arial, U"Span"), nullptr);
  EXPECT_EQ(*cache.Find(arial, U"Span"), 27);
  EXPECT_EQ(*cache.Find(bold, U"Span"), 30);
  // A prefix or a longer text is another text.
  EXPECT_EQ(cache.Find(arial, U"Spa"), nullptr);
  EXPECT_EQ(cache.Find(arial, U"Span "), nullptr);
  EXPECT_EQ(cache.Count(), 2u);
}

TEST(SheetWidthCache, ForgetsEverythingAtItsLimitAndGoesOn) {
  TSheetWidthCache cache(3);
  auto& a = cache.For("a");
  auto& b = cache.For("b");
  cache.Keep(a, U"1", 1);
  cache.Keep(a, U"2", 2);
  cache.Keep(b, U"3", 3);
  EXPECT_EQ(cache.Count(), 3u);
  cache.Keep(b, U"4", 4);
  EXPECT_EQ(cache.Find(a, U"1"), nullptr);
  EXPECT_EQ(cache.Find(b, U"3"), nullptr);
  ASSERT_NE(cache.Find(b, U"4"), nullptr);
  EXPECT_EQ(*cache.Find(b, U"4"), 4);
  EXPECT_EQ(cache.Count(), 1u);
  // The same objects serve the fonts after the clearing.
  EXPECT_EQ(&cache.For("a"), &a);
}
