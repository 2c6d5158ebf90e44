/*
 * Plain functions with no shared state: RTF values converted between inches and centimetres,
 * sample sizes stepped by key, and colour selectors filled from the 18-entry default table.
 */
#include "shell/FontsDialogRules.h"

#include <cmath>

double RtfValueInUnit(double value, bool toMetric) {
  // Example: 6.5 inches gives 16.51, times 10 rounds to 165, so 16.5 cm.
  if (toMetric) return std::round(value * 2.54 * 10.0) / 10.0;
  return std::round(value / 2.54 * 100.0) / 100.0;
}

int SteppedSampleSize(int size, int delta) {
  if (delta > 0) return size + 1;
  if (delta < 0 && size > 4) return size - 1;
  return size;
}

TColor SelectorDefaultColour(int tag, const TDefaultColourTable& defaults) {
  if (tag >= 1 && tag <= 9) return defaults[static_cast<std::size_t>(tag - 1)];
  if (tag == 10) return clLime;
  // Tag n reads table index n-1, so tag 11 takes defaults[10].
  if (tag == 11 || tag == 12) return defaults[static_cast<std::size_t>(tag - 1)];
  return clWhite;
}

void RestoreDefaultColours(TColourSelection& colours, const TDefaultColourTable& defaults) {
  for (int n = 1; n <= 9; ++n) colours[static_cast<std::size_t>(n)] = defaults[static_cast<std::size_t>(n - 1)];
  colours[NoticeColourNo] = defaults[9];
  colours[11] = defaults[10];
  colours[12] = defaults[11];
  // Table indices 16 and 17 are entries 17 and 18; selection index 16 is not touched.
  colours[13] = defaults[16];
  colours[14] = defaults[17];
}
