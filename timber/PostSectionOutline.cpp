/*
 * Reads a post's width and depth texts as sizes and lays out a rectangle for them, centred in a
 * box. Both sizes are scaled by one factor so the rectangle fits inside the margin. When sized,
 * joint lines divide the width into equal member parts.
 */
#include "timber/PostSectionOutline.h"

#include <algorithm>
#include <cmath>

#include "core/expr/TypedValue.h"
#include "core/model/ItemTypedFields.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"

double PostSizeValue(const std::string& text) {
  const std::string t = TrimChar(' ', text);
  if (t.empty()) return 0;
  const TTypedValue out = ReadTypedValue(t, ItemTypedField(kPostItem, "tb"));
  return out.Ok() && out.value > 0 ? out.value : 0;
}

TPostOutline PostSectionOutline(const std::string& widthText, const std::string& depthText, int members, double boxWidth,
                                double boxHeight, double margin) {
  TPostOutline o;
  const double roomW = std::max(0.0, boxWidth - 2 * margin);
  const double roomH = std::max(0.0, boxHeight - 2 * margin);
  const double b = PostSizeValue(widthText);
  const double d = PostSizeValue(depthText);
  o.sized = b > 0 && d > 0;
  if (o.sized) {
    // The smaller ratio fits both ways: b 100 and d 200 in a 150 x 150 room give scale 0.75, so
    // the rectangle is 75 x 150.
    const double scale = std::min(roomW / b, roomH / d);
    o.width = b * scale;
    o.height = d * scale;
    o.widthText = FloatToStr(b);
    o.depthText = FloatToStr(d);
  } else {
    o.width = o.height = std::min(roomW, roomH);
  }
  o.left = (boxWidth - o.width) / 2;
  o.top = (boxHeight - o.height) / 2;
  // A member count of 0 (load sharing), or any count outside 1 to 4, is drawn as one piece with no
  // joints.
  const int n = members >= 1 && members <= 4 ? members : 1;
  if (o.sized)
    for (int k = 1; k < n; ++k) o.joints.push_back(o.left + o.width * k / n);
  return o;
}
