// Colours held apart by the contrast ratio of their relative luminances (WCAG 2).
#include <gtest/gtest.h>

#include "shell/ColourContrast.h"
#include "shell/Themes.h"

// Black on white is 21 : 1; mid grey 0x777777 on white about 4.48 : 1 (luminance 0.184:
// 1.05/0.234); equal colours 1 : 1.
TEST(ColourContrast, RatioOfKnownPairs) {
  EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);
  EXPECT_NEAR(ContrastRatio(0x2D2D30, 0x2D2D30), 1.0, 1e-12);
  EXPECT_EQ(MixColour(0x000000, 0xFFFFFF, 0.5), 0x808080u);
}

// A badge that stands out keeps its colour; one that does not is lightened on a dark ground
// and darkened on a light one until it reaches the ratio; its letter then reads on it.
TEST(ColourContrast, BadgesStandOutFromEveryThemesGround) {
  EXPECT_EQ(BadgeOn(0xB03A2E, 0xFFFFFF), 0xB03A2Eu);
  const unsigned dark = BadgeOn(0x3A3A3A, 0x2D2D30);  // the old Print badge on Obsidian
  EXPECT_NE(dark, 0x3A3A3Au);
  EXPECT_GE(ContrastRatio(dark, 0x2D2D30), kContrastToKeep);
  EXPECT_GT(RelativeLuminance(dark), RelativeLuminance(0x3A3A3A));
  for (int i = 0; i < WindowsTheme; ++i) {
    SCOPED_TRACE(ThemeStyleName(i));
    const unsigned ground = ThemeColours(i)->Window;
    for (unsigned hue : {0x3A3A3Au, 0x2A5A7Au, 0xB03A2Eu, 0xA07420u, 0x4E8A4Eu}) {
      const unsigned tile = BadgeOn(hue, ground);
      EXPECT_GE(ContrastRatio(tile, ground), kContrastToKeep) << std::hex << hue;
      EXPECT_GE(ContrastRatio(GlyphOn(tile), tile), kContrastToKeep) << std::hex << hue;
    }
  }
}

// Greyed text lies between its ground and the text, at least 3.3 : 1 from every ground: the
// half-way colour where that is enough, nearer the text where it is not.
TEST(ColourContrast, GreyedTextStaysLegible) {
  const unsigned white[] = {0xFFFFFF};
  // Half-way from white to black is 0x808080, 3.95 : 1 on white: kept.
  EXPECT_EQ(GreyedOn(0x000000, white, 1), 0x808080u);
  // Half-way from white to 0x606060 is 0xB0B0B0, about 2.1 : 1: taken on towards the text.
  const unsigned g = GreyedOn(0x606060, white, 1);
  EXPECT_GE(ContrastRatio(g, 0xFFFFFF), kContrastToKeep);
  EXPECT_LT(ContrastRatio(g, 0xFFFFFF), ContrastRatio(0x606060, 0xFFFFFF));
  // Text that does not stand out itself stays as it is.
  EXPECT_EQ(GreyedOn(0xEEEEEE, white, 1), 0xEEEEEEu);
  const unsigned two[] = {0x3F3F46, 0x2D2D30};
  EXPECT_GE(ContrastRatio(GreyedOn(0xF1F1F1, two, 2), 0x2D2D30), kContrastToKeep);
}
