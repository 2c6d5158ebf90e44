#pragma once
// A concrete beam over the analysis for the statics cases (../StubBeam.h), and a fixture that
// sets the project's load-entry mode, a "." number format and a recording message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../StubBeam.h"
#include "beam/BeamAnalysis.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "support/fakes/RecordingUserMessages.h"

class AnalysedBeam : public StubBeam {
 public:
  explicit AnalysedBeam(int id = 1) : StubBeam(id) {}
};

class AnalysedBeamTest : public ::testing::Test {
 protected:
  // A beam with the given span in total mode (dl false) or dead + live mode (dl true).
  std::unique_ptr<AnalysedBeam> MakeBeam(float span, bool dl) {
    ProjectInfo.LoadEntry = dl ? leDeadLive : leTotal;
    auto b = std::make_unique<AnalysedBeam>();
    b->SetDeadLive(dl);
    b->SetSpan(span);
    return b;
  }
  void TearDown() override { ProjectInfo = TPRJInfo{}; }

  // Total mode, span 6, analysed: part UDL 4 kN/m over -1.5..8 (a 1.5 m left and a 2 m right
  // cantilever), P 10 at -1.5 (left tip), P 20 at 2, P 12 at 8 (right tip).
  std::unique_ptr<AnalysedBeam> BothCantileversTotalBeam() {
    auto b = MakeBeam(6, false);
    b->Add('R', 'T', "4", "-1.5", "", "8");
    b->Add('P', 'T', "10", "-1.5");
    b->Add('P', 'T', "20", "2");
    b->Add('P', 'T', "12", "8");
    b->RedoAll();
    return b;
  }
  // Dead + live, span 5, analysed: dead UDL 2 on the span and part UDLs 2 over -1.5..0 and
  // 5..6 (a 1.5 m left and a 1 m right cantilever); live UDL 6 on the span, live P 20 at -1.5
  // (left tip) and P 4 at 6 (right tip).
  std::unique_ptr<AnalysedBeam> BothCantileversDeadLiveBeam() {
    auto b = MakeBeam(5, true);
    b->Add('U', 'D', "2");
    b->Add('R', 'D', "2", "-1.5", "", "0");
    b->Add('R', 'D', "2", "5", "", "6");
    b->Add('U', 'L', "6");
    b->Add('P', 'L', "20", "-1.5");
    b->Add('P', 'L', "4", "6");
    b->RedoAll();
    return b;
  }

  ScopedNumberFormat format_{TNumberFormat{}};
  RecordingUserMessages messages_;
};

inline const TWhichLoads kEvery{duNA, duDead, duLive};
inline const TWhichLoads kDeadOnly{duDead};
inline const TWhichLoads kLiveOnly{duLive};
