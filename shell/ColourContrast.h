#pragma once
// How far apart two colours read: the contrast ratio of their relative luminances (sRGB),
// and colours chosen to keep text and toolbar badges at a least contrast on a theme's
// ground. Colours are 0xRRGGBB.

// The least contrast kept by text and badges against their ground (3 : 1), with a little
// to spare for the anti-aliased edges and the toolbar's shading.
inline constexpr double kLeastContrast = 3.0;
inline constexpr double kContrastToKeep = 3.3;
// Greyed text is drawn in thin anti-aliased strokes that never reach their full colour on
// screen: its colour keeps 4.5 : 1 so that what shows keeps 3 : 1.
inline constexpr double kGreyedTextContrast = 4.5;

// Relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(unsigned rgb);
// (L1 + 0.05) / (L2 + 0.05), L1 the lighter: 1 for equal colours, 21 for black on white.
double ContrastRatio(unsigned a, unsigned b);
// a and b mixed: t = 0 gives a, t = 1 gives b.
unsigned MixColour(unsigned a, unsigned b, double t);

// The colour of a badge of colour hue on ground: hue itself when it stands out from the
// ground by at least ratio, else hue lightened (dark ground) or darkened (light ground)
// until it does.
unsigned BadgeOn(unsigned hue, unsigned ground, double ratio = kContrastToKeep);
// The glyph on a badge of colour tile: white or near black, whichever reads better.
unsigned GlyphOn(unsigned tile);
// Greyed text: the colour half-way from ground to text, taken on towards text until it
// stands out from every ground by at least ratio (text itself when even that does not).
unsigned GreyedOn(unsigned text, const unsigned* grounds, int count, double ratio = kContrastToKeep);
