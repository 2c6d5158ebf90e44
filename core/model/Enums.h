#pragma once
// The enumerations every part of the model shares: item kinds, windows, load durations,
// live-load patterns, failure modes and the small sets built on them. Values keep their
// order from 0, since several are written to project files as numbers.
#include <cstdint>
#include <initializer_list>
#include <string>

// A set of enumeration values held as bits (value n is bit n). Enough for any of the
// enumerations below (all have fewer than 32 values).
template <typename E>
class TEnumSet {
 public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<E> values) {
    for (E v : values) Include(v);
  }
  static constexpr TEnumSet FromBits(std::uint32_t bits) {
    TEnumSet s;
    s.bits_ = bits;
    return s;
  }
  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr bool Has(E v) const { return (bits_ & Bit(v)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TEnumSet& Include(E v) {
    bits_ |= Bit(v);
    return *this;
  }
  constexpr TEnumSet& Exclude(E v) {
    bits_ &= ~Bit(v);
    return *this;
  }
  constexpr void Clear() { bits_ = 0; }
  friend constexpr TEnumSet operator+(TEnumSet a, TEnumSet b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr TEnumSet operator-(TEnumSet a, TEnumSet b) { return FromBits(a.bits_ & ~b.bits_); }
  friend constexpr TEnumSet operator*(TEnumSet a, TEnumSet b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr bool operator==(TEnumSet a, TEnumSet b) { return a.bits_ == b.bits_; }

 private:
  static constexpr std::uint32_t Bit(E v) { return std::uint32_t{1} << static_cast<unsigned>(v); }
  std::uint32_t bits_ = 0;
};

// Item kinds.
enum TItemTypes { Nul, LoadsOnly, StlBeam, TimBeam, ABeam, Stanch, TPost, UTP, PTP, OLE };

// Live-load classes of timber floors and roofs.
enum TLLClass { llDomestic, llOffice, llAssembly, llShop, llStorage, llTraffic1, llTraffic2, llRoof, llSnow };

// BS 449-2 table used for the bending stresses of a steel beam.
enum TStlTable { Table3, Table4 };

// Glulam and solid strength classes offered for glulam members.
enum TGlulamGrade { ggC16, ggC24, ggC30, ggGL24c, ggGL24h, ggGL28c, ggGL28h, ggGL32c, ggGL32h };
inline constexpr int GlulamGradeCount = 9;
inline constexpr const char* GlulamGradeNames[GlulamGradeCount] = {
    "C16", "C24", "C30", "GL24c", "GL24h", "GL28c", "GL28h", "GL32c", "GL32h"};

// The way a member fails (or is flagged).
enum TFailMode {
  fmBending,
  fmBuckling,
  fmShear,
  fmBendShear,
  fmBrittle,
  fmDeflection,
  fmCantDef,
  fmCompression,
  fmCombined,
  fmFPBending,
  fmSlenderness,
  // A column's or post's net axial tension checked with its bending (the tension rule).
  fmTension
};
using TFailModes = TEnumSet<TFailMode>;

// Segments of a beam: the span and the two cantilevers.
enum TSeg { sgSpan, sgCantR1, sgCantR2 };

// The windows of an item (close options).
enum TWinOps {
  woUnknown,
  woLoads,
  woStlBm,
  woStlA,
  woTimBm,
  woTimA,
  woStanch,
  woPost,
  woText,
  woHole,
  woConn,
  woOLE,
  woSplice
};

// Project-wide way loads are typed: total loads or dead and live parts.
enum TLoadEntry { leTotal, leDeadLive };

// Load durations.
enum TDuration { duNA, duDead, duLive };
using TWhichLoads = TEnumSet<TDuration>;

// Live-load patterns of a beam with cantilevers.
enum TLiveOn { loMax, loSpanOnly, loCantOnly, loAll };

// How an item's sheet is shown.
enum TDispOps { doDefault, doSummary, doDetails, doOpp };

// Whether load values are asked factored.
enum TFactored { eqNoFactor, eqFactored };

// Steel grade of a member.
enum TStlGrade { S275, S355 };

// Order in which steel sections are tried: check the chosen one, lightest, shallowest,
// table order.
enum TStlOrder { soCheck, soWeight, soDepth, soTable };
