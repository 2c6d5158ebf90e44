// A report window is placed where it covers no item window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ReportPlacement.h"
#include "support/EachRow.h"

namespace {

TRect R(int l, int t, int w, int h) { return TRect::FromBounds(l, t, w, h); }

void ExpectNoCover(const TReportPlacement& p, const TRect& area) {
  EXPECT_GE(p.Report.Left, area.Left);
  EXPECT_GE(p.Report.Top, area.Top);
  EXPECT_LE(p.Report.Right, area.Right);
  EXPECT_LE(p.Report.Bottom, area.Bottom);
  for (std::size_t i = 0; i < p.Items.size(); ++i) {
    EXPECT_FALSE(RectsOverlap(p.Report, p.Items[i])) << "item window " << i;
    for (std::size_t j = i + 1; j < p.Items.size(); ++j)
      EXPECT_FALSE(RectsOverlap(p.Items[i], p.Items[j])) << "item windows " << i << " and " << j;
  }
}

struct Case {
  const char* name;
  std::vector<TRect> items;
  TRect report;             // where the report goes
  std::vector<TRect> moved;  // the item windows afterwards
};

TEST(ReportPlacement, FreeRoomFirstElseAStripWithTheItemsDrawnUp) {
  const TRect area = R(0, 0, 1000, 600);
  const std::vector<Case> cases = {
      {"no item windows: top left", {}, R(0, 0, 400, 300), {}},
      // one window on the left: the report stands right of it at the top
      {"room on the right", {R(0, 0, 500, 600)}, R(500, 0, 400, 300), {R(0, 0, 500, 600)}},
      // the area is tiled full by two windows side by side: a strip of 200 (a third of
      // 600) at the bottom, the windows drawn up to 0..400
      {"tiled full",
       {R(0, 0, 500, 600), R(500, 0, 500, 600)},
       R(0, 400, 400, 200),
       {R(0, 0, 500, 400), R(500, 0, 500, 400)}},
      // two rows: 0..300 and 300..600 become 0..200 and 200..400
      {"two rows",
       {R(0, 0, 1000, 300), R(0, 300, 1000, 300)},
       R(0, 400, 400, 200),
       {R(0, 0, 1000, 200), R(0, 200, 1000, 200)}},
      // room for the report only at its least height (120): it takes that room
      {"room at least height", {R(0, 0, 1000, 480)}, R(0, 480, 400, 120), {R(0, 0, 1000, 480)}},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.name);
    const TReportPlacement p = PlaceReport(area, c.items, 400, 300, 120);
    EXPECT_EQ(p.Report, c.report);
    ASSERT_EQ(p.Items.size(), c.moved.size());
    for (std::size_t i = 0; i < p.Items.size(); ++i) EXPECT_EQ(p.Items[i], c.moved[i]) << i;
    ExpectNoCover(p, area);
  });
}

TEST(ReportPlacement, AReportWiderOrTallerThanTheAreaIsCutToIt) {
  const TRect area = R(0, 0, 300, 200);
  const TReportPlacement p = PlaceReport(area, {R(0, 0, 300, 200)}, 900, 900, 50);
  EXPECT_EQ(p.Report.Width(), 300);
  ExpectNoCover(p, area);
}

}  // namespace
