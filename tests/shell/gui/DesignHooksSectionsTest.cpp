// The design hooks the main window installs free the steel section lists when the item list
// goes (a main window closing): the data new columns start from must not keep a section of
// the freed lists, or the next window's first column (read from a project before its section
// line) shows and checks a freed section.
#include <gtest/gtest.h>

#include <string>

#include "core/items/ItemList.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/gui/SharedStateSetup.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/column/StnLoad.h"

TEST(DesignHooksSections, FreeingTheSectionListsLeavesNoColumnDefaultOnAFreedSection) {
  RecordingUserMessages messages;
  InstallDesignHooks();
  CreateDefaultStanchData();
  std::string file = TX_SOURCE_DIR "/data/UKSteel.dta";
  if (FirstSection[soWeight] == nullptr) ReadSteelFile(file);
  ASSERT_NE(FirstSection[soWeight], nullptr) << "the steel data file is read";
  // A column checked in the closing window made its section the default.
  DefaultStanchData->SSort = soCheck;
  DefaultStanchData->Sect = LightestUC();
  ASSERT_NE(DefaultStanchData->Sect, nullptr);
  FreeItemList();
  EXPECT_EQ(FirstSection[soWeight], nullptr);
  EXPECT_EQ(DefaultStanchData->Sect, nullptr);
  FreeDefaultStanchData();
}
