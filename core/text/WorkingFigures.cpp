#include "core/text/WorkingFigures.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text/TextHelpers.h"

namespace {

// A value as printed with d decimals, read back.
double AsPrinted(double v, int d) {
  const std::string s = LocalToDotNumber(FloatToStrDec(d, false, v));
  double x = v;
  std::from_chars(s.data(), s.data() + s.size(), x);
  return x;
}

// The decimals of a value written to figures significant figures (SigFig3Str, SigFig4Str).
int FiguresDecimals(double X, int figures) {
  const double a = std::fabs(X);
  int d = figures;  // below 1
  for (double edge = 1.0; d > 0 && a >= edge; edge *= 10.0) --d;
  return d;
}

}  // namespace

std::string FixedAbove(double X, double Limit, int Decimals) {
  int d = std::max(0, Decimals);
  while (X > Limit && d < 6 && !(AsPrinted(X, d) > Limit)) ++d;
  return FloatToStrDec(d, false, X);
}

std::vector<int> WorkingDecimals(const std::vector<TWorkingFactor>& factors,
                                 const std::function<double(const std::vector<double>&)>& work, double result,
                                 int resultDecimals) {
  constexpr int kMore = 4;  // places a factor may take beyond its own
  const std::size_t n = factors.size();
  std::vector<int> base;
  std::vector<bool> rounded;
  for (const TWorkingFactor& f : factors) {
    base.push_back(std::max(0, f.decimals));
    rounded.push_back(AsPrinted(f.value, base.back()) != f.value);
  }
  const std::string printed = FloatToStrDec(resultDecimals, false, result);
  auto works = [&](const std::vector<int>& d) {
    std::vector<double> shown;
    for (std::size_t i = 0; i < n; ++i) shown.push_back(AsPrinted(factors[i].value, d[i]));
    return FloatToStrDec(resultDecimals, false, work(shown)) == printed;
  };
  // The fewest places added in all, and of those the first found (earlier factors first).
  std::vector<int> extra(n, 0);
  for (int total = 0; total <= kMore * static_cast<int>(n); ++total) {
    std::vector<int> found;
    // Every way of sharing total places among the rounded factors, at most kMore each.
    std::function<bool(std::size_t, int)> share = [&](std::size_t i, int left) {
      if (i == n) {
        if (left != 0) return false;
        std::vector<int> d = base;
        for (std::size_t k = 0; k < n; ++k) d[k] += extra[k];
        if (!works(d)) return false;
        found = d;
        return true;
      }
      const int most = rounded[i] ? std::min(kMore, left) : 0;
      for (int e = most; e >= 0; --e) {
        extra[i] = e;
        if (share(i + 1, left - e)) return true;
      }
      extra[i] = 0;
      return false;
    };
    if (share(0, total)) return found;
  }
  std::vector<int> d = base;
  for (std::size_t i = 0; i < n; ++i)
    if (rounded[i]) d[i] += kMore;
  return d;
}

int SigFig4Places(double X) { return X == 0 ? 3 : FiguresDecimals(X, 4); }

int SigFig34Decimals(double X) {
  const double a = std::fabs(X);
  return a >= 100 && a < 250 ? FiguresDecimals(X, 4) : DecimalsFor(X);
}
