#pragma once
// Test beams: a concrete beam over the analysis (../StubBeam.h) that can carry designs, a
// steel and a timber design that record what the beam hands them, and a fixture that sets
// the project's load-entry mode, a "." number format and a recording message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../StubBeam.h"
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

class TestBeam : public StubBeam {
 public:
  using StubBeam::StubBeam;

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
  // Dead + live mode, span 6 with a 2 m right cantilever, analysed: dead UDL 2 on the span
  // and part UDL 2 over 6..8; live UDL 4 on the span and part UDL 5 over 6..8.
  std::unique_ptr<TestBeam> RightCantileverDeadLiveBeam() {
    SetMode(leDeadLive);
    auto b = MakeBeam(6);
    b->Add('U', 'D', "2");
    b->Add('R', 'D', "2", "6", "", "8");
    b->Add('U', 'L', "4");
    b->Add('R', 'L', "5", "6", "", "8");
    b->RedoAll();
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
