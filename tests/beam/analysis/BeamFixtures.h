#pragma once
// Test beams: a concrete beam over the analysis (the item's own operations do nothing), a
// steel and a timber design that record what the beam hands them, and a fixture that sets
// the project's load-entry mode, a "." number format and a recording message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "beam/BeamAnalysis.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/DesignData.h"
#include "core/model/RectSection.h"
#include "core/text/NumberFormat.h"
#include "support/fakes/RecordingUserMessages.h"

class FakeSteel : public TAbstractStlBeam {
 public:
  FakeSteel() : TAbstractStlBeam(StlBeam, 1, 11, woStlBm) {}
  bool Calc(bool) override { return true; }
  void AutoSelect() override {}
  std::string BearingSummaryLine(int) override { return {}; }
  bool Check() override { return true; }
  std::string StlGradeName() override { return "S275"; }
  int NoOfSecs() override { return 0; }
  void SetTable3() override {}
  void SetTable4() override {}
  std::string ShortSectName() override { return {}; }
  std::string ExtSectName() override { return {}; }
  float OWkgm() override { return kgm; }
  // The design takes the beam's envelope as a real design would when it calculates.
  void Refresh() override {
    ++refreshes;
    SetEdited(false);
  }
  float kgm = 0.0f;
  int refreshes = 0;
};

class FakeTimber : public TBaseTimBeam {
 public:
  FakeTimber() : TBaseTimBeam(TimBeam, 1, 13, woTimBm) {
    b = 50;
    D = 100;
  }
  float OWkgm() override { return kgm; }
  float ShearDef() override { return 0.123f; }
  void Refresh() override {
    ++refreshes;
    SetEdited(false);
  }
  float kgm = 0.0f;
  int refreshes = 0;
};

class TestBeam : public TBeamAnalysis {
 public:
  explicit TestBeam(int id = 1, TItemTypes kind = StlBeam) : TBeamAnalysis(kind, id, 10, woLoads) {}

  bool CheckHash(int) override { return false; }
  void HashVars(TLines&) override {}
  void LoadsChanged() override { RedoAll(); }
  void ShowStlAnalysis() override {}
  float Span4L(const std::string&) override { return 0; }
  float Cant4L(int, const std::string&) override { return 0; }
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

  FakeSteel* AttachSteel() {
    fStl = std::make_unique<FakeSteel>();
    return static_cast<FakeSteel*>(fStl.get());
  }
  FakeTimber* AttachTimber() {
    fTim = std::make_unique<FakeTimber>();
    return static_cast<FakeTimber*>(fTim.get());
  }
  TBaseTimBeam* Tim() override { return fTim.get(); }

  using TBeamAnalysis::SpanDeflection;
};

// Dead + live or total mode for the whole test; "." decimals and "," thousands.
class BeamTest : public ::testing::Test {
 protected:
  void SetMode(TLoadEntry mode) { ProjectInfo.LoadEntry = mode; }
  // A beam in the current mode with the given span.
  std::unique_ptr<TestBeam> MakeBeam(float span, int id = 1) {
    auto b = std::make_unique<TestBeam>(id);
    b->SetDeadLive(ProjectInfo.LoadEntry == leDeadLive);
    b->SetSpan(span);
    return b;
  }
  void SetUp() override { SetMode(leTotal); }
  void TearDown() override { ProjectInfo = TPRJInfo{}; }

  ScopedNumberFormat format_{TNumberFormat{}};
  RecordingUserMessages messages_;
};

inline const TWhichLoads kAll{duNA, duDead, duLive};
inline const TWhichLoads kDead{duDead};
inline const TWhichLoads kLive{duLive};
