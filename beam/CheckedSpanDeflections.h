#pragma once
// The span deflections that the designs check and the QA file records: the largest along the
// span of the patterns that give them.
#include "beam/BeamAnalysis.h"

struct TCheckedSpanDeflections {
  TValPos live;   // the live load alone (dead + live entry)
  TValPos total;  // every load
};

// In a dead + live beam with a span and a cantilever, live load on the span or on the
// cantilevers can give the largest deflection, and not at mid-span (where the beam's own
// cases SpanDefLLSpan and SpanDefAll are read): the live value is the larger of the two live
// patterns and the total the largest of dead with each live pattern, each along the whole
// span. A total-load beam with a cantilever takes its total likewise along the span. Any
// other beam has its own cases, which are already the largest along the span.
TCheckedSpanDeflections CheckedSpanDeflections(TBeamAnalysis& beam);
