#include "shell/FontsDialogRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

double RtfValueInUnit(double value, bool toMetric) {
  if (toMetric) return std::round(value * 2.54 * 10.0) / 10.0;
  return std::round(value / 2.54 * 100.0) / 100.0;
}

std::string RtfValueText(double value, bool metric) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, metric ? 1 : 2);
  return std::string(buf, r.ptr);
}

bool ReadRtfValue(const std::string& text, double& value) {
  std::string t = text;
  std::replace(t.begin(), t.end(), ',', '.');
  const auto first = t.find_first_not_of(' ');
  const auto last = t.find_last_not_of(' ');
  if (first == std::string::npos) return false;
  t = t.substr(first, last - first + 1);
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

int SteppedSampleSize(int size, int delta) {
  if (delta > 0) return size + 1;
  if (delta < 0 && size > 4) return size - 1;
  return size;
}

TColor SelectorDefaultColour(int tag, const TDefaultColourTable& defaults) {
  if (tag >= 1 && tag <= 9) return defaults[static_cast<std::size_t>(tag - 1)];
  if (tag == 10) return clLime;
  if (tag == 11 || tag == 12) return defaults[static_cast<std::size_t>(tag - 1)];
  return clWhite;
}

void RestoreDefaultColours(TColourSelection& colours, const TDefaultColourTable& defaults) {
  for (int n = 1; n <= 9; ++n) colours[static_cast<std::size_t>(n)] = defaults[static_cast<std::size_t>(n - 1)];
  colours[NoticeColourNo] = defaults[9];
  colours[11] = defaults[10];
  colours[12] = defaults[11];
  colours[13] = defaults[16];
  colours[14] = defaults[17];
}
