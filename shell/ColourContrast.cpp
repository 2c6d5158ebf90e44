/*
 * Rates contrast with the sRGB relative-luminance formula and picks colours by mixing. BadgeOn and
 * GreyedOn step MixColour in twentieths towards a target and return the first mix whose
 * ContrastRatio (for GreyedOn, the least ratio over every ground, found by LeastAgainst) reaches
 * the asked value.
 */
#include "shell/ColourContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Linearises one 0..255 channel: linearly up to the 0.03928 threshold, by the 2.4 power curve
// above it.
double Channel(unsigned v) {
  const double x = v / 255.0;
  return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

// The least contrast of c against any of the grounds.
double LeastAgainst(unsigned c, const unsigned* grounds, int count) {
  // 21 is the highest possible ratio, so with no grounds the answer is 21.
  double least = 21.0;
  for (int i = 0; i < count; ++i) least = std::min(least, ContrastRatio(c, grounds[i]));
  return least;
}

}  // namespace

double RelativeLuminance(unsigned rgb) {
  return 0.2126 * Channel((rgb >> 16) & 0xFF) + 0.7152 * Channel((rgb >> 8) & 0xFF) + 0.0722 * Channel(rgb & 0xFF);
}

double ContrastRatio(unsigned a, unsigned b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

unsigned MixColour(unsigned a, unsigned b, double t) {
  unsigned out = 0;
  for (int shift : {16, 8, 0}) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // Each channel is rounded and clamped: black and white mixed at t = 0.5 give 127.5, rounded to
    // 128, so 0x808080.
    const auto c = static_cast<unsigned>(std::lround(std::clamp(ca + (cb - ca) * t, 0.0, 255.0)));
    out |= c << shift;
  }
  return out;
}

unsigned BadgeOn(unsigned hue, unsigned ground, double ratio) {
  // White stands out from any ground darker than mid grey by more than 4.5, black from any
  // lighter one: the way towards it always arrives.
  const unsigned towards = RelativeLuminance(ground) < 0.18 ? 0xFFFFFF : 0x000000;
  for (int step = 0; step <= 20; ++step) {
    const unsigned c = MixColour(hue, towards, step / 20.0);
    if (ContrastRatio(c, ground) >= ratio) return c;
  }
  return towards;
}

unsigned GlyphOn(unsigned tile) {
  constexpr unsigned kNearBlack = 0x141414;
  return ContrastRatio(0xFFFFFF, tile) >= ContrastRatio(kNearBlack, tile) ? 0xFFFFFF : kNearBlack;
}

unsigned GreyedOn(unsigned text, const unsigned* grounds, int count, double ratio) {
  if (count <= 0) return text;
  for (int step = 10; step <= 20; ++step) {
    const unsigned c = MixColour(grounds[0], text, step / 20.0);
    if (LeastAgainst(c, grounds, count) >= ratio) return c;
  }
  return text;
}
