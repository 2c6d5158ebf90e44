/*
 * Works out the glyph of a section family as a list of painting steps. SketchShapeOf picks the
 * shape from a family code. SketchSteps draws that shape with flange and web thicknesses that grow
 * with the square root of the control height.
 */
#include "steel/SectionSketchShape.h"

#include <cmath>

#include "steel/StlSection.h"

// A scratch section given only the code answers the shape questions; channel is tested first, so
// that order decides wherever the predicates overlap.
TSteelCrossSectionType SketchShapeOf(char Code) {
  TStlSection probe;
  probe.SetSecCode(Code);
  if (probe.IsChannel()) return xsChannel;
  if (probe.IsCHS()) return xsCHS;
  if (probe.IsHollow()) return xsRHS;
  return xsIBeam;
}

// e.g. H = 100: the square root is 10 and half of it is 5, so m = 5 and the web is 2*5/3 = 3.
int SketchFlange(int H) { return H <= 0 ? 0 : static_cast<int>(std::sqrt(static_cast<double>(H)) / 2); }
int SketchWeb(int H) { return 2 * SketchFlange(H) / 3; }

std::vector<TSketchStep> SketchSteps(TSteelCrossSectionType Shape, int W, int H) {
  using S = TSketchStep;
  const int m = SketchFlange(H);
  const int f = SketchWeb(H);
  std::vector<S> steps;
  switch (Shape) {
    case xsIBeam:
      // The whole control in steel, then the two open sides cut away: flanges m thick, a
      // web f wide, root radii from the rounded corners.
      steps.push_back({S::FillRect, 0, 0, W, H, 0, 0, true, 0});
      // The left cut starts at -4f, outside the control, so only its corners next to the web are
      // visible, as root radii; the right cut likewise ends beyond W.
      steps.push_back({S::RoundRect, -4 * f, m, W / 2 - f / 2, H - m, 4 * f, 4 * f, false, 0});
      steps.push_back({S::RoundRect, W / 2 + f / 2, m, W + 4 * f, H - m, 4 * f, 4 * f, false, 0});
      break;
    case xsChannel:
      // A channel opening to the right.
      steps.push_back({S::FillRect, 0, 0, W, H, 0, 0, false, 0});
      steps.push_back({S::FillRect, W / 5, 0, 4 * W / 5, H, 0, 0, true, 0});
      steps.push_back({S::RoundRect, W / 5 + f, m, W + 8 * f, H - m, 4 * f, 4 * f, false, 0});
      steps.push_back({S::FillRect, 4 * W / 5, 0, W, H, 0, 0, false, 0});
      break;
    case xsRHS:
      steps.push_back({S::RoundRect, m, m, W - m, H - m, 5 * m / 4, m, false, m});
      break;
    case xsCHS: {
      // e.g. W = 64, H = 100: d = 4, so the circle spans x 4..60 and y 22..78, centred in the
      // height.
      const int d = W <= 0 ? 0 : static_cast<int>(std::sqrt(static_cast<double>(W)) / 2);
      const int y1 = H / 2 - W / 2 + d;
      steps.push_back({S::Ellipse, d, y1, W - d, y1 + W - 2 * d, 0, 0, false, d});
      break;
    }
  }
  return steps;
}
