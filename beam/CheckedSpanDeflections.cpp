/*
 * Picks the span deflections a design checks: for a beam with a cantilever, the largest along the
 * span over the patterns that can govern; otherwise the beam's own two cases.
 */
#include "beam/CheckedSpanDeflections.h"

#include <cmath>

namespace {

// On equal sizes the first argument is kept.
TValPos Larger(TValPos a, TValPos b) { return std::fabs(b.value) > std::fabs(a.value) ? b : a; }

}  // namespace

TCheckedSpanDeflections CheckedSpanDeflections(TBeamAnalysis& beam) {
  TCheckedSpanDeflections d{beam.SpanDefLLSpan, beam.SpanDefAll};
  // A cantilever alone, or a beam without a cantilever, keeps the cases d was built from.
  if (!beam.IsBeam || !(beam.IsR1Cant || beam.IsR2Cant)) return d;
  if (beam.DeadLive()) {
    d.live = Larger(beam.MaxSpanDeflection({duLive}, loSpanOnly), beam.MaxSpanDeflection({duLive}, loCantOnly));
    TValPos tl = beam.MaxSpanDeflection({duDead, duLive}, loAll);
    tl = Larger(tl, beam.MaxSpanDeflection({duDead, duLive}, loSpanOnly));
    d.total = Larger(tl, beam.MaxSpanDeflection({duDead, duLive}, loCantOnly));
  } else {
    d.total = beam.MaxSpanDeflection(TBeamAnalysis::AllLoads(), loAll);
  }
  return d;
}
