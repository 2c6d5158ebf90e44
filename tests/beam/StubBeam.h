#pragma once
// A concrete beam over the analysis for tests (the item's own operations do nothing), with
// a way to append loads as the user types them.
#include <string>

#include "beam/BeamAnalysis.h"
#include "core/model/DesignData.h"

class StubBeam : public TBeamAnalysis {
 public:
  explicit StubBeam(int id = 1, TItemTypes kind = StlBeam) : TBeamAnalysis(kind, id, 10, woLoads) {}

  bool CheckHash(int) override { return false; }
  void HashVars(TLines&) override {}
  void LoadsChanged() override { RedoAll(); }
  void ShowStlAnalysis() override {}
  TTypedValue Span4L(const std::string&) override { return {}; }
  TTypedValue Cant4L(int, const std::string&) override { return {}; }
  TLines StlAnalysis() override { return {}; }
  void ShowTimAnalysis() override {}
  void ShowLoadDiagram() override {}
  void ShowBMSFDiagram() override {}

  // Appends a load as typed; the beam owns it.
  TLoad* Add(char type, char dur, const std::string& w1, const std::string& x1 = "", const std::string& w2 = "",
             const std::string& x2 = "", const std::string& name = "") {
    auto* ld = new TLoad(nullptr, fSpan);
    ld->SetOwnerId(Id());
    BmDataRec d;
    d.TypChar = type;
    d.DurChar = dur;
    d.LdName = name;
    d.Ld1XP = w1;
    d.FromXP = x1;
    d.Ld2XP = w2;
    d.ThruXP = x2;
    ld->SetData(d);
    Loads.push_back(ld);
    SetEdited(true);
    return ld;
  }
};
