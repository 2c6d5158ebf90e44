#pragma once
// The analysis of a beam of one span between supports R1 and R2 with an optional cantilever
// beyond each: own weight, load ordering, cantilever lengths, the maxima of moment and shear
// for each live-load pattern and their envelope, the concentrated-load flag, the deflections
// (EI times the deflection, kNm3, downward positive) and the analysis table of a section.
//
// TBeamAnalysis implements the beam contract of core/model/AbstractBeam.h as far as the
// analysis goes; the beam item derives from it and supplies the rest (its sheet, windows,
// file lines, notes and scripts) and hooks its sheet into RedoAll through WriteResults.
// The beam owns the TLoad objects in Loads and frees them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beam/Load.h"
#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"  // complete design types for the owning pointers
#include "core/model/RectSection.h"

// The longest span, and the farthest a load may lie beyond a support, that a beam is
// analysed with (m): a longer one is taken for a damaged or mistyped value.
inline constexpr float MaxBeamLength = 100.0f;

// Span ordinates at x = i*L/20, i = 0..20.
using TArray20Single = std::array<float, 21>;

class TBeamAnalysis : public TBaseBeam {
 public:
  using TBaseBeam::TBaseBeam;
  ~TBeamAnalysis() override;

  // Stores the span, to the nearest mm as the project file holds it (so that a project
  // reopened is analysed on the span it was saved with), and gives it to every load. A span
  // that is no finite number is refused: the beam keeps its span and is not analysed
  // until a span is set (GeometryFault).
  void SetSpan(float x) override;

  // GeometryFault (set by RedoAll): a span that is no number, below 0 or above
  // MaxBeamLength, or a load lying more than MaxBeamLength beyond a support. Such a beam
  // has no results (every maximum, deflection and reaction 0), its sheet says why, and its
  // design objects are not run.
  // A span text that could not be taken as a span (the project file's reader).
  void SetUnreadableSpan(const std::string& text);
  // That text as written (empty for a span line with no text): the project file keeps it
  // rather than a 0. SpanRefused: the span is such a text, not a length.
  const std::string& UnreadableSpan() const { return fUnreadableSpan; }
  bool SpanRefused() const { return fSpanRefused; }

  // ---- Point operations (unfactored; the Factored argument has no effect) ----
  float BMat(float p, TWhichLoads LdTypes, TLiveOn LLOn, TFactored Factored) override;
  float SFat(float p, TWhichLoads LdTypes, TLiveOn LLOn, TFactored Factored) override;
  // Each load's forms worked once for all the pairs; from kSweepFrom loads on, the loads'
  // sums are swept along the places at once (LoadSweep.h), equal to the loads' own sums
  // within float round-off.
  static constexpr std::size_t kSweepFrom = 64;
  void BMandSFat(const float* xm, const float* xv, int n, const TWhichLoads* LdTypes, const TLiveOn* LLOn, int count,
                 float* m, float* v) override;
  float LoadBetween(float a, float b) override;
  // Reaction 1 (R1) or 2 (R2); an edited beam is analysed first.
  float React(int ReactNo, TWhichLoads LdTypes, TFactored Factored) override;
  // The reaction with live loads taken on the span only.
  float ReactLLSpanOnly(int ReactNo, TWhichLoads LdTypes, TFactored Factored) override;
  // The largest and the smallest reaction at support 1 (R1) or 2 (R2) over every
  // arrangement of the live loads, for a beam entered as dead and live loads: the shares of
  // the loads in LdTypes other than live ones in full, and of the live loads, each split at
  // the supports into its cantilever and span parts (TLoad::PartShares), the parts that push
  // on the support (MaxReact) or those that lift it (MinReact). A live load on one
  // cantilever relieves the other support, so neither React nor ReactLLSpanOnly need be the
  // largest. LdTypes {duLive} gives the live part alone, so the dead and the live answers
  // add up to the answer for both. In total mode every load is always applied and both give
  // React. An edited beam is analysed first.
  float MaxReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored) override;
  float MinReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored) override;
  // The live part of a reaction as the beam's live pieces (a live reaction it brings forward
  // as its giver's pieces), each with its share; empty in total mode or without results.
  TLiveShares LiveReactionShares(int ReactNo) override;
  // The live loads with an upward value (w1 or w2 below 0) or an upward piece brought forward.
  std::vector<std::string> UpwardLiveLoads() override;

  // ---- The analysis ----
  void RedoAll() override;
  // The analysis table for a section block (a new list for the caller).
  TLines AnalysisLines(const ABlock& Cb) override;
  // The analysis table of the timber design with its section and shear-deflection lines;
  // empty when the beam has no timber design.
  TLines TimAnalysis() override;
  // The 21 span ordinates (EI times the deflection) of a load case.
  void GetSpanDef20(TWhichLoads LoadCase, TLiveOn LiveOn, TArray20Single& Defs);
  // The largest span deflection (EI times the deflection, kNm3, downward positive) of a
  // load case and live-load pattern, with its position, found by the same strip integration
  // and slope walk as SpanDefAll in total mode. In dead + live mode with a cantilever the
  // sheet's span cases (SpanDefDead .. SpanDefAll) are read at mid-span, which need not be
  // the largest: a design check of the span deflection takes these instead. (0, 0) without
  // a span. An edited beam is analysed first.
  TValPos MaxSpanDeflection(TWhichLoads LdTypes, TLiveOn LLon);

  // Frees every load and empties the list.
  void FreeLoads();

  // The durations of every load, and the live-load patterns computed in a mode.
  static constexpr TWhichLoads AllLoads() { return TWhichLoads{duNA, duDead, duLive}; }

 protected:
  // Steps 12 to 14 of RedoAll: the sheet lines, the loading-diagram lists, the QA lines and
  // the notes or script output. This base clears the sheet, print and QA lines.
  virtual void WriteResults();

  // ---- Steps of RedoAll ----
  void OwnWeightLoad();
  void UpdateOwnWeight(float w);
  void IndexLoadsByType();
  void SortLoadsByType();
  void SupportMaxima();
  void SpanMaxima();
  void PointLoadMaxima();
  void Envelope();
  void HandOverToSteel();
  void HandOverToTimber();

  // ---- Deflections ----
  void SpanDeflection(TWhichLoads LdTypes, TLiveOn LLon, bool AtMid, TValPos& Result);
  // The sheet's span deflections from the run's span moments.
  void SpanDeflections();
  void CantR1Deflections();
  void CantR2Deflections();
  // The tip values of one cantilever in the beam's mode (the three of dead + live mode only
  // in that mode).
  void CantDeflections(bool left, float c, float& dead, float& liveCant, float& liveSpan, float& all);

 private:
  // BMandSFat by one sweep of the loads along the places.
  void SweptBMandSF(const float* xm, const float* xv, int n, const TWhichLoads* LdTypes, const TLiveOn* LLOn,
                    int count, float* m, float* v);
  // The geometry fault of the loads and span as they stand, empty when none.
  std::string FindGeometryFault();
  // Every maximum, deflection and cantilever flag cleared.
  void ClearResults();

  std::string fReportedFault;  // the fault the user was last told of
  std::string fUnreadableSpan;  // the span text refused
  bool fSpanRefused = false;

  // The running largest absolute values of the eight maxima, per pattern.
  enum TRunning { rBMspan, rBMspanU, rSFspan, rSFspanU, rBMcantR1, rSFcantR1, rBMcantR2, rSFcantR2, rCount };
  std::array<std::array<float, rCount>, 4> fRun{};
  bool fRunning = false;  // RedoAll is under way

  // The patterns computed in the beam's mode.
  int PatternCount() const { return DeadLive() ? 3 : 1; }
  TLiveOn Pattern(int i) const { return DeadLive() ? static_cast<TLiveOn>(loSpanOnly + i) : loAll; }
  // Takes (value, pos) into rec when |value| is strictly above the running maximum.
  static void Take(TValPos& rec, float& running, float value, float pos);
  // MaxReact (sign +1) and MinReact (sign -1).
  float PatternReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored, int sign, const char* name);

  // ---- Moments and shears of every load case at once (BeamStations.cpp) ----
  // The load cases a run reads: the three live-load patterns of all loads, and the cases
  // of the deflections. A set of them is a mask of bits 1 << case.
  enum TCase { cSpanOnly, cCantOnly, cAll, cDead, cLiveSpan, cLiveCant, cDeadLive, cCount };
  using TCaseValues = std::array<float, cCount>;
  static TWhichLoads CaseLoads(int c);
  static TLiveOn CaseOn(int c);
  // The classes (below) a case adds up, in the order it adds them.
  static unsigned CaseClasses(int c);
  static int PatternCase(TLiveOn p) { return p - loSpanOnly; }
  // The cases of the live-load patterns, the span deflections and the cantilever tips in
  // the beam's mode.
  unsigned PatternCases() const;
  unsigned SpanDeflectionCases() const;
  unsigned TipCases() const;
  // Every case is a sum of a few classes of loads: the dead loads whole, and the live loads
  // (and the loads of total mode) each whole, in the form the span pattern takes and in the
  // form the cantilever pattern takes. A load is added into its classes once, in load order,
  // and each case is formed from its classes; worked out once a run after the loads are
  // evaluated. With a load that still asks to be evaluated again the sums go through BMat
  // and SFat instead.
  enum TClass { kDeadWhole, kLiveWhole, kLiveSpan, kLiveCant, kTotWhole, kTotSpan, kTotCant, kClassCount };
  struct TRunLoad {
    const TLoad* load = nullptr;
    unsigned classes = 0;                                  // the classes it is added into
    std::array<TLoad::TPart, kClassCount> part{};          // its form in each of them
    unsigned wholeIn = 0, spanIn = 0;  // the classes that take its whole form, its span part
    bool leftOfR1 = false;  // it starts on the left cantilever: left of R1 only such loads act
  };
  // The classes of the cases in cases, of those some load is in.
  unsigned ClassesOf(unsigned cases) const;
  // A case of among whose values are those of case c to the bit (it adds up the same
  // classes), or -1: a case worked already need not be worked again.
  int TwinCase(int c, unsigned among) const;
  // The cases of cases[0..n) that must be worked, each once, into own (their count
  // returned); of[i] names the place in own whose values case i takes.
  int OwnCases(const int* cases, int n, int* own, int* of) const;
  void PrepareRunLoads();
  // The beam's moment at x in each case of mCases and its shear in each of vCases, as
  // BMat and SFat give them (the loads' values added in double, then rounded to float).
  void ValuesAt(float x, unsigned mCases, unsigned vCases, TCaseValues& m, TCaseValues& v);
  void MomentsAt(float x, unsigned cases, TCaseValues& m) { ValuesAt(x, cases, 0, m, m); }
  void ShearsAt(float x, unsigned cases, TCaseValues& v) { ValuesAt(x, 0, cases, v, v); }
  void MomentsAndShearsAt(float x, unsigned cases, TCaseValues& m, TCaseValues& v) { ValuesAt(x, cases, cases, m, v); }
  // The same at n <= kRow positions in ascending order at once: m[case][i] and v[case][i]
  // for xs[i]. A row holds the stations of both cantilevers and of the span with the
  // deflection strips between them, so that each load is worked along it once.
  static constexpr int kStations = 121;
  // The most point loads the span rows take (a beam reads at most 999 loads): the moment row
  // holds the stations and strips and one point a point load, the shear row two a point load.
  static constexpr int kRowPointLoads = 1000;
  static constexpr int kRow = 5 * kStations + 2 * kRowPointLoads;
  using TStationValues = std::array<std::array<float, kStations>, cCount>;
  using TRowValues = std::array<std::array<float, kRow>, cCount>;
  using TClassSums = std::array<std::array<double, kRow>, kClassCount>;
  void ValuesAtStations(const float* xs, int n, unsigned mCases, unsigned vCases, TRowValues& m, TRowValues& v);
  // The same at n <= kRow positions in any order: m[i] and v[i] for xs[i].
  void ValuesAtPoints(const float* xs, int n, unsigned mCases, unsigned vCases, TCaseValues* m, TCaseValues* v);
  // The class sums of one quantity (moment or shear) at the stations, and the cases formed
  // from them. stamp: see TLoad::TSums.
  void ClassSumsAt(const float* xs, int n, unsigned classes, bool shear, TClassSums& sums,
                   std::uint64_t stamp = 0) const;
  // The cases at the stations [from, n).
  void CasesFrom(const TClassSums& sums, int from, int n, unsigned cases, TRowValues& out) const;
  // The cases at the stations src[0..count): outs[case][dst[i]] (dst[i] = i without dst).
  void CasesAt(const TClassSums& sums, const int* src, const int* dst, int count, unsigned cases,
               float* const* outs) const;
  // The stations along a cantilever in ascending order (the left one's from its tip to R1,
  // the right one's from R2 to its tip), at i c/120, i = 0..120.
  void CantileverStations(bool left, float c, float* xs) const;
  // Takes a cantilever's moments from a row in which its stations start at row[from].
  void TakeCantileverMoments(bool left, const TRowValues& row, int from, unsigned cases);
  // The moments along a cantilever from its support to its tip at i c/120, i = 0..120,
  // for the cases given.
  void FillCantileverMoments(bool left, float c, unsigned cases);
  // The moments of one case at the deflection strips, through BMat.
  void SpanMomentsOf(TWhichLoads LdTypes, TLiveOn LLon, std::array<float, 121>& m);
  // The tip deflections of a cantilever from the span and cantilever moments of count
  // cases, worked side by side: out[i] for cases[i].
  void TipDeflections(bool left, float c, const int* cases, int count, float* out) const;
  // EI times the rotation of each support from the span moments of the tip cases (the
  // moment-area of the span about the far support, over L), for TipDeflections.
  void SupportRotations();

  // The moments along one row that holds every point of the span and cantilevers a run
  // reads (both cantilevers' stations, the span's stations with the deflection strips that
  // are not stations, R1, mid-span, the points beside the supports and the point loads),
  // and the shears along another (the span's stations, the points beside the supports,
  // and at and just right of the point loads); each load is worked along each row once.
  // Fills fXs, fStationM[0] and fStationV[0] (the patterns at the span's stations),
  // fSpanM, fCantM, fAtSupports and, for at most kRowPointLoads point loads, fAtPointLoads.
  void SpanRows();
  // The steps of SpanRows (see the .cpp): the moment row laid out, then the moments and the
  // shears taken along it.
  struct TSpanRowPlan;
  struct TCaseTaker;
  // The points of the moment row beside the base (R1, mid-span, beside the supports on the
  // cantilevers, the point loads) and of the shear row (beside the supports inside and
  // outside, at and just right of the point loads).
  enum { eR1, eMid, eC1, eC2, ePL };
  enum { vIn1, vIn2, vC1, vC2, vPL };
  void PlanRows(TSpanRowPlan& plan);
  void PlanMomentRow(TSpanRowPlan& plan);
  void PlanShearRow(TSpanRowPlan& plan);
  void TakeRowMoments(TSpanRowPlan& plan, TCaseTaker& take);
  void TakeRowShears(TSpanRowPlan& plan, TCaseTaker& take);
  struct TSupportValues {
    TCaseValues m0, mMid, mC1, mC2, vIn1, vIn2, vC1, vC2;
  };
  static constexpr int kRowExtras = 4 + 2 * kRowPointLoads;  // the other points of a row
  static constexpr float kNearSupport = 0.00001f;  // a point just inside or outside a support
  static inline thread_local float fXs[120]{};
  static inline thread_local TSupportValues fAtSupports{};
  // At each point load: its moment, its shear and the shear just right of it.
  static inline thread_local std::array<std::array<TCaseValues, kRowPointLoads>, 3> fAtPointLoads{};
  bool fPointLoadsDone = false;

  std::vector<TRunLoad> fRunLoads;
  // What fRunLoads was made from: every load in order with the making of its forms, and the
  // mode (empty: nothing kept).
  std::vector<std::pair<const TLoad*, std::uint64_t>> fRunMadeFrom;
  bool fRunMadeDeadLive = false;
  unsigned fPresent = 0;  // the classes some load of the run is in
  bool fDirect = false;   // the run's loads are evaluated and settled
  std::array<std::array<float, 121>, cCount> fSpanM{};  // at the deflection strips
  // Along the left and right cantilevers: made when a beam first has one, so that the many
  // beams without a cantilever do not each carry it (some 7 KB).
  std::unique_ptr<std::array<TStationValues, 2>> fCantM;
  TStationValues& CantMToFill(bool left);
  const TStationValues& CantMOf(bool left) const;
  std::array<bool, 2> fCantDone{};  // fCantM filled by this run's span pass (left, right)
  std::array<std::array<double, cCount>, 2> fTheta{};  // at R1 and R2 (SupportRotations)
  // Working space of one pass, shared by every beam: the span stations' moments (at the
  // stations and at the strips that are not stations) and shears, and the class sums.
  static inline thread_local std::array<TRowValues, 2> fStationM{}, fStationV{};
  static inline thread_local TClassSums fSums{};
  std::string AnalysisTableRow(int r, const ABlock& cb, const TArray20Single& dead, const TArray20Single& live,
                               const TArray20Single& all, const int (&dec)[4]);
};

// Decimals of a value in the analysis table: 0 above 1000, 1 above 100, 2 above 10, else 3.
int TableDecimals(float x);
