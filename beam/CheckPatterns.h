#pragma once
// The load patterns a member check takes, and the moments and shears of each pattern at the
// places along the beam where a check looks: one piece that the steel and timber checks
// read when they look for the worst a member meets.
//
// A beam of total loads has one pattern: every load everywhere. A beam of dead and live
// loads meets four: the live load everywhere, on the span only, on the cantilevers only
// (the three the analysis forms its maxima from), and the dead load alone, which governs
// where a live load acts upward.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "beam/LivePieces.h"

#include "core/model/AbstractBeam.h"
#include "core/model/Enums.h"

struct TCheckPattern {
  TWhichLoads loads;  // the durations it takes
  TLiveOn on;         // where the live loads it takes lie
  const char* name;   // the sheet's words for it ("" for every load everywhere)
};

// The patterns of the beam's load entry, every load everywhere first.
std::vector<TCheckPattern> CheckPatterns(const TAbstractBeam& beam);

// The parts of a beam: the span, the left-hand and the right-hand cantilever.
enum TBeamRegion { brSpan, brLeftCant, brRightCant };

// The moment at xm and the shear at xv of one pattern. Where the shear jumps (at a point
// load, at either end of a distributed load, at a support) it is taken just either side of
// the place, each side within its own part of the beam.
struct TPatternSample {
  int pattern = 0;  // index into the beam's CheckPatterns
  float xm = 0;
  double M = 0;  // kNm, sagging positive
  double V = 0;  // kN
};

// The samples of every pattern along each part of the beam: evenly spaced stations
// (stations per part), the supports and every place where a load starts, ends or acts.
// They do not depend on a section, so a selection works them out once.
//
// A dead + live beam's places are looked at under every arrangement of its live loads as
// well (beam/LivePieces.h): at each place the worst moment, the worst shear and the
// arrangements that can give the worst combination of the two.
struct TArrangedPlace {
  float xm = 0, xv = 0;
  TArranged M, V;
  std::vector<TArrangedPair> corners;  // a = M, b = V
};
//
// The steel beam's bending table follows each arrangement's own loading: Table 4 where the
// arrangement's largest span moment exceeds 1.8 times that of its own total load spread
// uniformly over the span (concentrated loading), Table 3 otherwise. byTable[0] holds the
// largest moment of each part over the arrangements of Table 3, byTable[1] over those of
// Table 4, each with its arrangement; tablesWalked is false when there are more live parts
// than are walked (a check then takes Table 3, the smaller, for every arrangement).
struct TTableWorst {
  bool any = false;  // some arrangement takes this table
  std::array<double, 3> M{};
  std::array<std::vector<char>, 3> on;
};
struct TPatternSamples {
  std::vector<TCheckPattern> patterns;
  std::array<std::vector<TPatternSample>, 3> region;
  std::shared_ptr<const TLivePieces> pieces;  // null without live loads to switch
  std::array<std::vector<TArrangedPlace>, 3> arranged;
  std::array<TTableWorst, 2> byTable;
  bool tablesWalked = false;
  // Table 4 (concentrated loading) for the arrangement whose pieces present are the bits of
  // its index (bit i: piece i), as the walk found it; empty when not walked.
  std::vector<std::uint64_t> concentrated;
  // The table of an arrangement (on[i] != 0: piece i present): 3 or 4, 0 when the arrangements
  // were not walked.
  int TableOf(const std::vector<char>& on) const;
};
// The pieces present in the beam's pattern number k (CheckPatterns' order): every live load,
// on the span only, on the cantilevers only, none.
std::vector<char> PatternPieces(const TPatternSamples& s, int pattern);
TPatternSamples SamplePatterns(TAbstractBeam& beam, int stations = 240);

// The largest moment and shear (by size, with the value's sign and position) of each part
// of the beam over every arrangement of the live loads. They are the analysis's envelope
// unless an upward load makes the dead load alone or a place the analysis does not sample
// worse (the samples of every pattern are then taken as well), or an arrangement that no
// pattern is (a live load on one cantilever but not on the other, one live load present
// and another not) is worse still; the arrangement is then named.
struct TPartWorst {
  TValPos M, V;
  std::string nameM, nameV;  // the arrangement, where one that no pattern is governs
};
// The samples are worked out here unless given.
std::array<TPartWorst, 3> WorstActions(TAbstractBeam& beam, const TPatternSamples* samples = nullptr);
// Whether some load of the beam acts upward (a negative intensity or point load).
bool AnyUpwardLoad(TAbstractBeam& beam);
