#pragma once
// A concrete beam over the analysis for the review cases (the item's own operations do
// nothing), and a fixture that sets the project's load-entry mode, a "." number format and a
// recording message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "beam/BeamAnalysis.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "support/fakes/RecordingUserMessages.h"

class ReviewBeam : public TBeamAnalysis {
 public:
  explicit ReviewBeam(int id = 1) : TBeamAnalysis(StlBeam, id, 10, woLoads) {}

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
             const std::string& x2 = "") {
    auto* ld = new TLoad(nullptr, fSpan);
    ld->SetOwnerId(Id());
    BmDataRec d;
    d.TypChar = type;
    d.DurChar = dur;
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

class ReviewTest : public ::testing::Test {
 protected:
  // A beam with the given span in total mode (dl false) or dead + live mode (dl true).
  std::unique_ptr<ReviewBeam> MakeBeam(float span, bool dl) {
    ProjectInfo.LoadEntry = dl ? leDeadLive : leTotal;
    auto b = std::make_unique<ReviewBeam>();
    b->SetDeadLive(dl);
    b->SetSpan(span);
    return b;
  }
  void TearDown() override { ProjectInfo = TPRJInfo{}; }

  ScopedNumberFormat format_{TNumberFormat{}};
  RecordingUserMessages messages_;
};

inline const TWhichLoads kEvery{duNA, duDead, duLive};
inline const TWhichLoads kDeadOnly{duDead};
inline const TWhichLoads kLiveOnly{duLive};
