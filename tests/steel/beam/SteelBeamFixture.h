#pragma once
// Shared set-up of the steel beam design tests: the shipped section catalogue, the "."
// number format, recorded user messages, and beams built from typed loads whose steel
// design object is the program's own.
#include "DotNumber.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "beam/item/Beam.h"
#include "beam/item/BeamDesignObjects.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "fakes/RecordingUserMessages.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"
#include "steel/StlBeam.h"
#include "sheets/SheetMarkup.h"

namespace steeltest {

inline const std::string kShipped = TX_SOURCE_DIR "/data/UKSteel.dta";

struct TypedLoad {
  char type;
  char dur;
  std::string w1, x1, w2, x2;
};

// The section of family code with the nominal designation d x w x wt, or null.
inline TStlSection* Section(char code, const std::string& d, const std::string& w, const std::string& wt) {
  for (TStlSection* s = FirstSection[soWeight]; s != nullptr; s = s->Next[soWeight])
    if (s->SecCode() == code && s->NomD == d && s->NomW == w && s->NomWt == wt) return s;
  return nullptr;
}

inline std::string Designation(const TStlSection* s) {
  return s == nullptr ? std::string("none") : s->NomD + "x" + s->NomW + "x" + s->NomWt;
}

// The value of the n-th (from 0) QA line starting with key ("Steel fbc="), as a number.
inline double QAValue(const TLines& qa, const std::string& key, int n = 0) {
  for (const std::string& l : qa)
    if (l.rfind(key, 0) == 0 && n-- == 0) return txtest::LeadingNumber(std::string_view(l).substr(key.size()));
  ADD_FAILURE() << "no QA line " << key;
  return -1e9;
}

inline bool HasLine(const TLines& lines, const std::string& fragment) {
  for (const std::string& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

inline std::string Joined(const TLines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

class SteelBeamTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetSteelCatalogue();
    std::string name = kShipped;
    ASSERT_TRUE(ReadSteelFile(name));
  }
  static void TearDownTestSuite() { ResetSteelCatalogue(); }

  void SetUp() override {
    SteelSettingVars = TSteelSettingVars();
    SetUserNumberFormat('.', ',');
    CreateDefaultData();
    InstallSteelBeamDesign();
  }
  void TearDown() override {
    beams_.clear();
    SetStlBeamMaker({});
    FreeDefaultData();
    ProjectInfo = TPRJInfo{};
  }

  // A steel beam of span (m) with the loads, in total-load or dead + live mode, analysed;
  // its steel design in S275 checking the given section, all effective lengths "0" (full
  // restraint) unless changed later.
  TStlBeam& Beam(float span, const std::vector<TypedLoad>& loads, TStlSection* section, bool deadLive = false) {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
    auto beam = std::make_unique<TBeam>(StlBeam, 1, 110, woLoads);
    beam->IsNew = false;
    beam->Location = "B1";
    beam->SetSpan(span);
    for (std::size_t i = 0; i < loads.size(); ++i) {
      BmDataRec d;
      d.TypChar = loads[i].type;
      d.DurChar = loads[i].dur;
      d.LdName = "load";
      d.Ld1XP = loads[i].w1;
      d.FromXP = loads[i].x1;
      d.Ld2XP = loads[i].w2;
      d.ThruXP = loads[i].x2;
      beam->GetLoad(static_cast<int>(i))->SetData(d);
    }
    beam->RedoAll();
    auto* stl = dynamic_cast<TStlBeam*>(beam->Stl());
    EXPECT_NE(stl, nullptr);
    stl->Data->Grade = S275;
    stl->Data->SpanEffLXP = stl->Data->CantR1EffLXP = stl->Data->CantR2EffLXP = "0";
    stl->Data->SSort = soCheck;
    stl->ThisStl = section;
    beams_.push_back(std::move(beam));
    return *stl;
  }

  RecordingUserMessages messages;

 private:
  std::vector<std::unique_ptr<TBeam>> beams_;
};

}  // namespace steeltest
