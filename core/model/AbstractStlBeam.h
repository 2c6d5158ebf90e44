#pragma once
// The steel design of a beam as the beam sees it. The steel member design implements it.
#include <array>
#include <memory>
#include <string>

#include "core/model/BaseCalcItem.h"

class TAbstractBeam;
class TStlSection;  // a section of the steel catalogue
class TBearings;    // the end bearings of a design

// One value per beam segment: span, left cantilever, right cantilever.
using TSegValues = std::array<float, 3>;

class TAbstractStlBeam : public TBaseCalcItem {
 public:
  using TBaseCalcItem::TBaseCalcItem;

  // ---- Virtual operations ----
  virtual bool Calc(bool CheckAll) = 0;
  virtual void AutoSelect() = 0;
  virtual std::string BearingSummaryLine(int BearNo) = 0;
  virtual bool Check() = 0;
  virtual std::string StlGradeName() = 0;
  virtual int NoOfSecs() = 0;
  virtual void SetTable3() = 0;
  virtual void SetTable4() = 0;
  virtual std::string ShortSectName() = 0;
  virtual std::string ExtSectName() = 0;

  // ---- Stored utilisations of one segment ----
  float GetutDesignSF(TSeg sg) const { return fUtDesignSF[sg]; }
  float GetutDesignBM(TSeg sg) const { return futDesignBM[sg]; }
  float GetutShearCap(TSeg sg) const { return fUtShearCap[sg]; }
  float GetutMomentCap(TSeg sg) const { return fUtMomentCap[sg]; }
  float GetutLLDefl(TSeg sg) const { return fUtLLDefl[sg]; }
  float GetutTotDefl(TSeg sg) const { return fUtTotDefl[sg]; }
  float GetUtBuckCap(TSeg sg) const { return fUtBuckCap[sg]; }

  // ---- Fields ----
 protected:
  TSegValues fUtDesignSF{}, futDesignBM{}, fUtShearCap{}, fUtMomentCap{}, fUtLLDefl{}, fUtTotDefl{}, fUtBuckCap{};
  float fUtWebR1Cap = 0.0f;
  float fUtWebR2Cap = 0.0f;

 public:
  TAbstractBeam* Loads = nullptr;  // the beam designed (not owned)
  std::unique_ptr<TStlData> Data = std::make_unique<TStlData>();
  TStlSection* ThisStl = nullptr;  // the chosen section (not owned), nullptr when none
  ABlock CBV;
  std::array<std::string, 2> BSLine;  // bearing summary lines of supports 1 and 2
  TBearings* Bearings = nullptr;      // made and freed by the concrete design
  float BMSpan = 0.0f, SFSpan = 0.0f, BMCantR1 = 0.0f, BMCantR2 = 0.0f, SFCantR1 = 0.0f, SFCantR2 = 0.0f;
};
