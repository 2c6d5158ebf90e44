#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"

// Every test starts and ends with an empty catalogue and the default settings.
class CatalogueTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
  }
  void TearDown() override {
    ResetSteelCatalogue();
    SteelSettingVars = TSteelSettingVars();
    ResetSteelFileFolders();
    SetSteelReadProgress(nullptr);
  }

  // Names along one list, all families.
  static std::vector<std::string> ListNames(TStlOrder order) {
    std::vector<std::string> v;
    for (TStlSection* s = FirstSection[order]; s != nullptr; s = s->Next[order]) v.push_back(s->Name());
    return v;
  }
};
