/*
 * Builds the text lines of a whole project file from one Mersenne Twister seeded once, so the same
 * beam count and seed always give the same lines. Each beam's span, load count, cantilever reach,
 * load durations, values and positions are drawn in a fixed order from that one generator.
 * Changing the order of any draw, or adding one, changes every beam after it. The header's "jl"
 * line sets dead/live entry, and each load carries a D or L duration letter.
 */
#pragma once
// A seeded project of many beams for the end-to-end comparison and the benchmarks: loads-only
// beams with every kind of load, both durations and cantilevers on either side, some
// bringing forward a reaction of the beam before them, every fifth a steel beam checking a
// universal beam and every tenth a timber beam of a given size. Dead + live entry.
#include <random>
#include <string>
#include <vector>

namespace txtest {

namespace detail {
// Hundredths: a seeded value in [lo, hi] and its text with two decimals.
inline int SeededHundredths(std::mt19937& g, int lo, int hi) {
  // There are (hi - lo) * 100 + 1 possible values. For lo = -1 and hi = 5, that is -100 plus g() %
  // 601, so the result lies in -100..500.
  return lo * 100 + static_cast<int>(g() % static_cast<unsigned>((hi - lo) * 100 + 1));
}
inline std::string HundredthsText(int n) {
  // Splits the magnitude into whole and hundredths parts and pads the hundredths to two digits. So
  // -105 gives "-1.05" and 7 gives "0.07".
  const int a = n < 0 ? -n : n;
  std::string s = std::to_string(a / 100) + "." + (a % 100 < 10 ? "0" : "") + std::to_string(a % 100);
  return n < 0 ? "-" + s : s;
}
inline std::string SeededNumber(std::mt19937& g, int lo, int hi) { return HundredthsText(SeededHundredths(g, lo, hi)); }
}  // namespace detail

inline std::vector<std::string> ManyBeamsProject(int beams, unsigned seed = 500) {
  std::mt19937 g(seed);
  std::vector<std::string> v = {"\u00F7 Torvex 7 project file created 14 Dec 2026 090000 by TX [TX4.4]",
                                "{Version 7.02}",
                                "",
                                "{PROJECT DATA}",
                                "",
                                "jl [load entry]=dead/live",
                                "",
                                "{ITEM DATA [" + std::to_string(beams) + " items] }",
                                ""};
  // Steel takes every multiple of 5. Timber takes items ending in 3 that are not steel, such as 3,
  // 13 and 23.
  for (int i = 1; i <= beams; ++i) {
    const bool steel = i % 5 == 0, timber = !steel && i % 10 == 3;
    const std::string kind = steel ? "Steel beam" : timber ? "Timber beam" : "Loads only beam";
    // The span is a whole number of metres from 2 to 7.
    const int span = 2 + static_cast<int>(g() % 6);
    v.push_back("Item " + std::to_string(i) + "=" + kind + ": Beam " + std::to_string(i));
    v.push_back("lz");
    v.push_back("l# [Unique ID]=" + std::to_string(1000 + i));
    v.push_back("lj [location]=Beam " + std::to_string(i));
    v.push_back("L: [span]=" + std::to_string(span) + ".000");
    v.push_back("");
    const int n = 1 + static_cast<int>(g() % 8);
    // Unless the beam is timber, a 1-in-4 draw moves the lowest position to -1 and another moves
    // the highest to span + 1, giving cantilevers on either side. Timber beams skip both draws,
    // because && short-circuits, so they use fewer numbers from the sequence.
    const int lo = !timber && g() % 4 == 0 ? -1 : 0, hi = span + (!timber && g() % 4 == 0 ? 1 : 0);
    int k = 0;
    auto load = [&](char type, char dur, const std::string& w1, const std::string& x1, const std::string& w2,
                    const std::string& x2) {
      // k numbers the loads within one beam and carries on through the brought-forward loads added
      // after the random ones.
      const std::string ld = "ld" + std::to_string(++k);
      v.push_back("");
      v.push_back(ld + type + dur + " [new load]");
      v.push_back(ld + "de [load desc]=load " + std::to_string(k));
      v.push_back(ld + (type == 'V' ? "w1 [start load]=" : "w1 [load]=") + w1);
      // A U load has only w1, and a P load adds x1. An R load has w1, x1 and x2, and a V load has
      // all four fields.
      if (type != 'U') v.push_back(ld + "x1 [start pos]=" + x1);
      if (type == 'V') v.push_back(ld + "w2 [end load]=" + w2);
      if (type == 'R' || type == 'V') v.push_back(ld + "x2 [end pos]=" + x2);
    };
    for (int j = 0; j < n; ++j) {
      const char dur = g() % 2 == 0 ? 'D' : 'L';
      const int a = detail::SeededHundredths(g, lo, hi), b = detail::SeededHundredths(g, lo, hi);
      // Ordering the two positions keeps a load's start from lying after its end.
      const std::string from = detail::HundredthsText(a < b ? a : b), thru = detail::HundredthsText(a < b ? b : a);
      switch (g() % 4) {
        case 0: load('U', dur, detail::SeededNumber(g, 0, 8), "", "", ""); break;
        case 1: load('R', dur, detail::SeededNumber(g, 0, 10), from, "", thru); break;
        case 2: load('V', dur, detail::SeededNumber(g, 0, 6), from, detail::SeededNumber(g, 0, 6), thru); break;
        // A point load's position is drawn within 0..span, so it never sits on a cantilever.
        default: load('P', dur, detail::SeededNumber(g, 0, 25), detail::SeededNumber(g, 0, span), "", ""); break;
      }
    }
    // Every seventh item carries the dead and live parts of the previous item's R2 at mid-span.
    // Item 14, for example, refers to "#13R2D" and "#13R2L".
    if (i > 1 && i % 7 == 0) {
      const std::string ref = "#" + std::to_string(i - 1) + "R2";
      load('P', 'D', ref + "D", "L/2", "", "");
      load('P', 'L', ref + "L", "L/2", "", "");
    }
    v.push_back("lg [options]=");
    v.push_back("");
    if (steel) {
      for (const char* line : {"{steel data}", "", "bg [steel grade]=43", "b1 [members]=1", "bmsn [multi-sec note]=Y",
                               "bu [sections]=BC", "b\u00F2 [min width]=0", "b\u00F3 [max width]=500",
                               "be [span eff len]=0", "bl [span mex def]=L/360", "bf1 [cant eff len]=2.5L",
                               "bf2 [cant eff len]=2.5L", "bm1 [cant max def]=L/180", "bm2 [cant max def]=L/180",
                               "bo [check order]=0", "b? [flag %]=99", "bq [show details]=1", ""})
        v.push_back(line);
      // Steel items are multiples of 5, so items 10 and 20 check the 305 section and items 5 and
      // 15 check the 203.
      v.push_back(i % 2 == 0 ? "bn [check section]=305x165x40 UB" : "bn [check section]=203x133x25 UB");
      v.push_back("b/=");
    } else if (timber) {
      for (const char* line : {"tb [width]=75", "td [depth]=225", "te [E-value]=0", "tg [grade number]=1",
                               "tn [grade]=C24", "tl [span max def]=0.003L", "tm1 [cant max def]=0.006L",
                               "tm2 [cant max def]=0.006L", "tk [k3 value]=1.00", "tllclass [psi]=A", "tw [wet]=0",
                               "tq [details]=1", "t\u00F0 [number of members]=1", "t? [flag %]=99", "", "t/="})
        v.push_back(line);
    }
    v.push_back("lp [print ops]=2");
    v.push_back("lv [recalculate]");
    v.push_back("");
  }
  v.push_back("- END OF FILE -");
  return v;
}

}  // namespace txtest
