#pragma once
// A rectangular timber section and the timber design of a beam as the beam sees it. The
// timber member design implements them.
#include <array>
#include <memory>
#include <string>

#include "core/model/BaseCalcItem.h"

class TAbstractBeam;
class TSpecies;   // a strength class of the timber list
class TBearings;  // the end bearings of a design

class TRectSection : public TBaseCalcItem {
 public:
  using TBaseCalcItem::TBaseCalcItem;

  // ---- Virtual operations ----
  virtual void SetE(int xE);
  // Width and depth, each with at most one decimal and no trailing zeros: "47.5 x 200".
  virtual std::string Name();

  // ---- Section properties ----
  float Z() const;   // b x D^2 / 6000, cm3
  float I() const;   // Z x D / 20, cm4
  float EI() const;  // I x E x 1e-5, units of 1e9 N mm2
  // I + " x " + E + " = " + EI + " x 1e9 Nmm<2>", whole numbers with thousands separators.
  std::string EILine() const;
  int E() const { return fE; }

 protected:
  int fE = 0;  // N/mm2

 public:
  float b = 0.0f;  // mm
  float D = 0.0f;  // mm
  float fbc = 0.0f;
  float Edef = 0.0f;
  std::string ELine;
};

// The design moment (kNm) and shear (kN) a timber design takes from the envelope of its
// beam: the largest magnitude over the span and the cantilevers the beam has; OnSpan is
// false when the largest lies at the root of a cantilever. The beam compares a design's
// copies with these to know whether it needs designing again.
struct TTimDesignActions {
  float MaxBM = 0.0f;
  bool MaxBMOnSpan = true;
  float MaxSF = 0.0f;
  bool MaxSFOnSpan = true;
};
TTimDesignActions TimberDesignActions(const TAbstractBeam& beam);
// The same from given moments and shears of the span, the left and the right cantilever
// (index 0, 1, 2), for a design that takes more load patterns than the envelope holds.
TTimDesignActions TimberDesignActions(const TAbstractBeam& beam, const std::array<float, 3>& M,
                                      const std::array<float, 3>& V);

// One value per beam segment: span, left cantilever, right cantilever.
using TTimSegValues = std::array<float, 3>;

class TBaseTimBeam : public TRectSection {
 public:
  using TRectSection::TRectSection;

  // ---- Virtual operations ----
  virtual float ShearDef();
  // The design check: every step written to the sheet (full) or silent.
  virtual bool Calc(bool full);
  virtual void AutoSelect();
  virtual float PComp();
  virtual std::string PCompLine();

  float GetutDesignSF(TSeg sg) const { return fUtDesignSF[sg]; }
  float GetutDesignBM(TSeg sg) const { return futDesignBM[sg]; }
  float GetutShearCap(TSeg sg) const { return fUtShearCap[sg]; }
  float GetutMomentCap(TSeg sg) const { return fUtMomentCap[sg]; }
  float GetutLLDefl(TSeg sg) const { return fUtLLDefl[sg]; }
  float GetutTotDefl(TSeg sg) const { return fUtTotDefl[sg]; }

  // ---- Fields ----
 protected:
  TTimSegValues fUtDesignSF{}, futDesignBM{}, fUtShearCap{}, fUtMomentCap{}, fUtLLDefl{}, fUtTotDefl{};
  float fUtFlitchFactor = 0.0f;
  float fUtFPfbc = 0.0f;
  float fShearDef = 0.0f;

 public:
  float Av = 0.0f;
  float Pv = 0.0f;
  std::unique_ptr<TTimData> Data = std::make_unique<TTimData>();
  TAbstractBeam* Loads = nullptr;  // the beam designed (not owned)
  ABlock CBV;
  float MaxBM = 0.0f;
  float MaxSF = 0.0f;
  bool MaxBMOnSpan = false;
  bool MaxSFOnSpan = false;
  TSpecies* Gr = nullptr;        // strength class (not owned)
  TBearings* Bearings = nullptr;  // made and freed by the concrete design
};
