#pragma once
// The analysed beam as its steel and timber designs see it (TAbstractBeam) and the beam
// that owns those designs (TBaseBeam). The beam analysis implements them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/expr/TypedValue.h"
#include "core/model/BaseCalcItem.h"

class TLoad;           // one beam load (beam analysis)
class TChartPointList; // ordinates of the loading diagram (diagram engine)
class TAbstractStlBeam;
class TBaseTimBeam;

// Envelope maxima per live-load pattern; loMax holds the envelope.
using TEnvelope = std::array<TValPos, 4>;

class TAbstractBeam : public TBaseCalcItem {
 public:
  using TBaseCalcItem::TBaseCalcItem;
  ~TAbstractBeam() override;

  // Reading the geometry first recalculates an edited beam.
  float Span();
  float R1CantLen();
  float R2CantLen();
  // The first lines of its designs' window hints: the location, a carriage return and
  // "Span: " with the span in m (at most three decimals).
  std::string DesignHintHead();

  // ---- Virtual operations ----
  // A new span marks the beam edited; the same span changes nothing.
  virtual void SetSpan(float x);
  virtual float BMat(float p, TWhichLoads LdTypes, TLiveOn LLOn, TFactored Factored) = 0;
  virtual float SFat(float p, TWhichLoads LdTypes, TLiveOn LLOn, TFactored Factored) = 0;
  // The moments at xm[j] and the shears at xv[j], j < n, for count pairs of duration set and
  // pattern at once, into m[k n + j] and v[k n + j]: each what BMat and SFat give for pair k
  // (unfactored).
  virtual void BMandSFat(const float* xm, const float* xv, int n, const TWhichLoads* LdTypes, const TLiveOn* LLOn,
                         int count, float* m, float* v);
  virtual bool CheckHash(int ChId) = 0;
  virtual void HashVars(TLines& t) = 0;
  virtual TLines AnalysisLines(const ABlock& Cb) = 0;
  virtual float LoadBetween(float a, float b) = 0;
  virtual void LoadsChanged() = 0;
  virtual void RedoAll() = 0;
  virtual void ShowStlAnalysis() = 0;
  // A deflection limit (mm) of the expression xp, "L" standing for the span (Span4L) or
  // for cantilever ReactNo's length (Cant4L), read as typed (ReadTypedValue) or refused
  // with the reason; the caller falls back to its default on a refusal.
  virtual TTypedValue Span4L(const std::string& xp) = 0;
  virtual TTypedValue Cant4L(int ReactNo, const std::string& xp) = 0;
  virtual TLines StlAnalysis() = 0;
  virtual void ShowTimAnalysis() = 0;
  virtual TLines TimAnalysis() = 0;
  // PrintLoadDiagram or PrintBMSFDiagram changed outside an analysis run: the printed sheet
  // takes the change at once.
  virtual void NoteDiagramPrintChanged() {}

  // Why the beam has no analysis, empty when it has one: a span or a load that is no real
  // geometry. Such a beam has no results, and nothing may be brought forward from it.
  const std::string& GeometryFault() const { return fGeometryFault; }
  // Analyses an edited beam first; true when it then has no analysis. A design of such a
  // beam is not made: its design objects say NotAnalysedReason and fail.
  bool NotAnalysed() {
    if (Edited()) RedoAll();
    return !fGeometryFault.empty();
  }
  static constexpr const char* NotAnalysedReason = "the beam is not analysed";

  // ---- Fields ----
 protected:
  std::string fGeometryFault;
  float fSpan = 0.0f;
  float fR1CantLen = 0.0f;
  float fR2CantLen = 0.0f;

 public:
  std::string Location;
  bool AutoOW = false;
  bool PrintLoadDiagram = false;
  bool PrintBMSFDiagram = false;
  // Loading-diagram ordinates: set up, filled and freed by the beam analysis.
  TChartPointList* DiagDLList = nullptr;
  TChartPointList* DiagLLList = nullptr;
  TChartPointList* DiagPLList = nullptr;
  TChartPointList* DiagTLList = nullptr;
  // The beam's loads, in analysis order; the concrete beam owns and frees them.
  std::vector<TLoad*> Loads;
  TEnvelope MaxBMspan{}, MaxBMspanU{}, MaxBMcantR1{}, MaxBMcantR2{};
  TEnvelope MaxSFspan{}, MaxSFspanU{}, MaxSFcantR1{}, MaxSFcantR2{};
  bool IsBeam = false;
  bool IsR1Cant = false;
  bool IsR2Cant = false;
  float SMaxM = 0.0f;
  TValPos SpanDefDead, SpanDefLLSpan, SpanDefLLcant, SpanDefAll;
  float CantR1DefDead = 0.0f, CantR1DefLLSpan = 0.0f, CantR1DefLLCant = 0.0f, CantR1DefAll = 0.0f;
  float CantR2DefDead = 0.0f, CantR2DefLLSpan = 0.0f, CantR2DefLLCant = 0.0f, CantR2DefAll = 0.0f;
  TStlGrade SteelGrade = S355;
  float Cb = 0.0f;
  bool ConcenLoad = false;
};

class TBaseBeam : public TAbstractBeam {
 public:
  using TAbstractBeam::TAbstractBeam;
  ~TBaseBeam() override;

  // ---- Virtual operations ----
  virtual int PLCount();
  virtual float PLPos(int PLNo);
  // The steel and timber designs, made on first use by the concrete beam; nullptr here.
  virtual TAbstractStlBeam* Stl();
  virtual std::string StlFailMessage();
  virtual TBaseTimBeam* Tim();
  virtual void ShowLoadDiagram() = 0;
  virtual void ShowBMSFDiagram() = 0;

  // ---- Fields ----
 protected:
  std::unique_ptr<TAbstractStlBeam> fStl;
  std::unique_ptr<TBaseTimBeam> fTim;

 public:
  TLines Notes;
  TLoadIndex Count, First, Last;
};
