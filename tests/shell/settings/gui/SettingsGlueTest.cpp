// The settings reach the copies kept by the steel design, the timber sizes, the sheet windows
// and the dialog font, and come back from them when saved.
#include <gtest/gtest.h>

#include "../../../core/files/FolderSandbox.h"
#include "core/gui/DialogHelpers.h"
#include "core/settings/FamilyIniFile.h"
#include "fakes/RecordingUserMessages.h"
#include "sheets/ViewerGlobals.h"
#include "shell/gui/settings_glue/SettingsGlue.h"
#include "shell/settings/ConfigReadSave.h"
#include "core/settings/SettingsClients.h"
#include "shell/settings/SettingsVars.h"
#include "steel/SteelSettings.h"
#include "timber/StdDims.h"
#include "timber/PostEditPlace.h"

namespace {

// Fixture that registers the glue and reads with no printers; the destructor removes the glue and
// restores the values its owners start with.
class SettingsGlueTest : public ::testing::Test {
 protected:
  SettingsGlueTest() {
    RegisterSettingsGlue();
    TPrinterSectionHooks printers = PrinterSectionHooks();
    printers.Names = [] { return std::vector<std::string>{}; };  // no printers here
    SetPrinterSectionHooks(printers);
    ResetAppSettings();
    ResetConfigRunState();
    InitConfig();
  }
  ~SettingsGlueTest() override {
    UnregisterSettingsGlue();
    // The tests change these globals directly, so they are put back here or later tests would
    // start from them.
    ResetOwnersValues();
  }
  // The values the settings' owners start with.
  static void ResetOwnersValues() {
    SteelSettingVars = TSteelSettingVars{};
    BeamStdDims = DefaultBeamStdDims;
    PostStdDims = DefaultPostStdDims;
    WindowColours = DefaultWindowColours;
    SheetLineSpacePC = 105;
    SheetBlankLinePC = 30;
  }
  std::string Path(const char* name) const { return (sandbox_.Root() / name).string(); }

  FolderSandbox sandbox_{"settings-glue"};
  RecordingUserMessages messages_;
};

}  // namespace

TEST_F(SettingsGlueTest, OwnersValuesSurviveASaveAndARead) {
  SteelSettingVars.StlGradeNamePref = 2;
  // DefStlGrade and ApplyCloses are set on AppSettings, not on the steel copy. After the read they
  // are expected in SteelSettingVars, so the glue must carry them across.
  AppSettings.DefStlGrade = 0;
  AppSettings.ApplyCloses = true;
  SteelSettingVars.SteelSecs = "UB;UC";
  SteelSettingVars.Advance = true;
  BeamStdDims = TStdDims{"?,47,75", "?,150mm,200mm"};
  PostStdDims = TStdDims{"100", "100mm"};
  WindowColours[0] = 0x102030;
  WindowColours[13] = 0x405060;
  SheetLineSpacePC = 120;
  SheetBlankLinePC = 45;
  const std::string master = Path("m.ini");
  const std::string user = Path("u.ini");
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  // The list must be in the per-user file, as written, under the key "Steel secs".
  EXPECT_EQ(TFamilyIniFile(user).ReadString(ProductSection, "Steel secs", ""), "UB;UC");

  // Owners and settings are cleared before the read, so each check after it depends on the files.
  ResetOwnersValues();
  ResetAppSettings();
  InitConfig();
  ConfigReadFiles(master, user);
  EXPECT_EQ(SteelSettingVars.StlGradeNamePref, 2);
  EXPECT_EQ(SteelSettingVars.DefStlGrade, 0);
  EXPECT_TRUE(SteelSettingVars.ApplyCloses) << "the section chooser reads it";
  EXPECT_EQ(SteelSettingVars.SteelSecs, "UB;UC");
  EXPECT_TRUE(SteelSettingVars.Advance);
  EXPECT_EQ(BeamStdDims, (TStdDims{"?,47,75", "?,150mm,200mm"}));
  EXPECT_EQ(PostStdDims, (TStdDims{"100", "100mm"}));
  EXPECT_EQ(WindowColours[0], 0x102030);
  EXPECT_EQ(WindowColours[13], 0x405060);
  EXPECT_EQ(SheetLineSpacePC, 120);
  EXPECT_EQ(SheetBlankLinePC, 45);
}

TEST_F(SettingsGlueTest, EmptyTimberListsBecomeTheStandardLists) {
  const std::string path = Path("t.ini");
  // Widths are empty and depths hold a single space; both count as empty, so the beam lists fall
  // back to DefaultBeamStdDims. The post widths are kept as given.
  txtest::WriteFileBytes(path, "[Torvex 7]\r\nTim widths=\r\nTim depths= \r\nTim post widths=38,47\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(BeamStdDims, DefaultBeamStdDims);
  EXPECT_EQ(PostStdDims.Widths, "38,47");
}

TEST_F(SettingsGlueTest, TheDialogFontIsTakenWhenOneIsStored) {
  // The dialog font is shared by the whole process, so it is saved here and set back at the end.
  const QFont before = GetDialogFont();
  const std::string path = Path("f.ini");
  // "13,B" stands for point size 13 and bold.
  txtest::WriteFileBytes(path, "[Torvex 7]\r\nDialog font=Courier New,13,B\r\n");
  ConfigReadFiles(path, path);
  EXPECT_EQ(GetDialogFont().pointSize(), 13);
  EXPECT_TRUE(GetDialogFont().bold());
  SetDialogFont(before);
}

// The post edit dialog's place goes out with the settings and comes back on the next run.
TEST_F(SettingsGlueTest, PostEditPlaceSurvivesASaveAndARead) {
  // PostEditPlace() returns a reference, so assigning to it changes the place that is saved.
  PostEditPlace() = TPostEditPlace{312, 84, 540};
  const std::string master = Path("m.ini");
  const std::string user = Path("u.ini");
  ASSERT_TRUE(ConfigSaveFiles(master, user));
  PostEditPlace() = TPostEditPlace{};
  ResetAppSettings();
  InitConfig();
  ConfigReadFiles(master, user);
  EXPECT_EQ(PostEditPlace().Left, 312);
  EXPECT_EQ(PostEditPlace().Top, 84);
  EXPECT_EQ(PostEditPlace().Height, 540);
  // The fixture does not reset the post edit place, so the test clears it itself.
  PostEditPlace() = TPostEditPlace{};
}
