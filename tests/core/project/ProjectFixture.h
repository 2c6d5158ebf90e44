#pragma once
// A project with a fixed clock (5 Mar 2026, 14:07:09), the initials "AB" and the default
// project-field captions, for the writers' golden files.
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "../items/ItemListFixture.h"
#include "TestEnvironment.h"
#include "core/Clock.h"
#include "core/files/Backup.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

class ProjectFixture : public ItemListFixture {
 protected:
  void SetUp() override {
    ItemListFixture::SetUp();
    clock.Set(TClockTime{2026, 3, 5, 14, 7, 9, 0});
    SetClock(&clock);
    ProjectContext().Initials = [] { return std::string("AB"); };
    ProjectContext().AdvanceOption = [] { return 0; };
    dir = txtest::MakeTempDir("project");
  }
  void TearDown() override {
    SetClock(nullptr);
    ItemListFixture::TearDown();
  }

  // The two-item project of the golden files.
  void MakeTwoItemProject() {
    MakeItems(2, {"Level 1", "Roof; grid C"});
    ProjectStartedText = "1 Feb 2026 by CD";
    ProjectInfo.Field[0] = "12 High St; Leeds";
    ProjectInfo.Field[1] = "Extension £5k";
    ProjectInfo.ShowSectClass = true;
    ProjectInfo.NewBeamAutoOW = true;
    ProjectInfo.PrtLoadDiagram = true;
    ProjectInfo.PrtBMSFDiagram = true;
    ProjectInfo.LoadEntry = leTotal;
    ProjectContext().PrintCopiesMask = [] { return 5; };
    ProjectContext().PrintCharts = [] { return true; };
    ProjectContext().AdvanceOption = [] { return 2; };
  }

  static std::string Golden(const std::string& name) {
    return txtest::ReadFileBytes(std::filesystem::path(TX_TEST_DATA_DIR) / name);
  }
  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  // Whether anything besides the given names stands in the project folder (a temporary file
  // left behind, say).
  bool OnlyTheseInFolder(std::initializer_list<std::string> names) const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      ++count;
      if (std::find(names.begin(), names.end(), entry.path().string()) == names.end()) return false;
    }
    return count == names.size();
  }

  FixedClock clock;
  std::filesystem::path dir;
};
