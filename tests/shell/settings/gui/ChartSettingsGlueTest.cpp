// The diagram options, the diagram windows' places and "InvertBMDiag" survive a save of
// the settings files and a read back.
#include <gtest/gtest.h>

#include "../../../core/files/FolderSandbox.h"
#include "beam/chart/ChartOptions.h"
#include "beam/chart/ChartWindowPlace.h"
#include "core/settings/SettingsClients.h"
#include "fakes/RecordingUserMessages.h"
#include "shell/gui/settings_glue/SettingsGlue.h"
#include "shell/settings/ConfigReadSave.h"
#include "shell/settings/SettingsVars.h"

namespace {

// Fixture for the chart tests; its constructor and destructor bracket every test so the glue and
// the chart globals it touches are set up before the test and put back after it.
class ChartSettingsGlueTest : public ::testing::Test {
 protected:
  ChartSettingsGlueTest() {
    RegisterSettingsGlue();
    // Only the Names hook of the current printer hooks is replaced; the rest stay as they were.
    // Reading or saving the printer section then sees an empty printer list.
    TPrinterSectionHooks printers = PrinterSectionHooks();
    printers.Names = [] { return std::vector<std::string>{}; };
    SetPrinterSectionHooks(printers);
    ResetAppSettings();
    ResetConfigRunState();
    InitConfig();
    InitChartOptions();
  }
  // Removes the glue and sets the chart options, both diagram places and ChartInvertBM to fixed
  // values, so values changed by one test do not carry into the next.
  ~ChartSettingsGlueTest() override {
    UnregisterSettingsGlue();
    InitChartOptions();
    LoadDiagPlace = {100, 100, 600, 450};
    BMSFDiagPlace = {150, 150, 600, 150};
    ChartInvertBM = false;
  }
  std::string Path(const char* name) const { return (sandbox_.Root() / name).string(); }

  FolderSandbox sandbox_{"chart-settings"};
  RecordingUserMessages messages_;
};

}  // namespace

// Every value set here differs from what InitChartOptions gives, so a field that is not saved or
// not read back makes the comparisons fail.
TEST_F(ChartSettingsGlueTest, OptionsAndPlacesRoundTrip) {
  TChartOptions& s = ScreenChartOptions;
  s.TotFillColour = 0x112233;
  s.DLHatchColour = 0x223344;
  s.LLHatchColour = 0x334455;
  s.SFLineColour = 0x445566;
  s.BMLineColour = 0x556677;
  s.LoadBackColour = 0x667788;
  s.BMSFBackColour = 0x778899;
  s.ChartHeadingFont = TFontSpec{"Times New Roman", 14, true, true, false, 0x0000FF};
  s.ChartLegendFont = TFontSpec{"Courier New", 9, false, false, true, 0};
  s.SFLineWidth = 4;
  s.BMLineWidth = 4;
  TChartOptions& p = PDFChartOptions;
  p.TotFillColour = 0xABCDEF;
  p.SFLineWidth = 2;
  p.BMLineWidth = 6;
  p.WidthMM = 120;
  p.HeightMM = 90;
  p.Tile = true;
  p.Border = true;
  LoadDiagPlace = {11, 22, 633, 444};
  BMSFDiagPlace = {55, 66, 577, 288};
  // Copies taken before the save; the live globals are cleared below, so the read alone has to
  // restore them.
  const TChartOptions screenBefore = ScreenChartOptions;
  const TChartOptions pdfBefore = PDFChartOptions;

  const std::string master = Path("m.ini");
  const std::string user = Path("u.ini");
  ASSERT_TRUE(ConfigSaveFiles(master, user));

  // The places are emptied rather than given their usual values, so the exact rectangles checked
  // below can only come from the files.
  InitChartOptions();
  LoadDiagPlace = BMSFDiagPlace = {};
  // Reset, then InitConfig, then read: the same order the constructor sets up, as at start-up.
  ResetAppSettings();
  InitConfig();
  ConfigReadFiles(master, user);
  EXPECT_EQ(ScreenChartOptions, screenBefore);
  EXPECT_EQ(PDFChartOptions, pdfBefore);
  EXPECT_EQ(LoadDiagPlace, (TChartWindowPlace{11, 22, 633, 444}));
  EXPECT_EQ(BMSFDiagPlace, (TChartWindowPlace{55, 66, 577, 288}));
}

// ApplySettingsClients copies AppSettings.InvertBMDiag into ChartInvertBM. Both directions are
// checked, so a flag that stays true fails the second check.
TEST_F(ChartSettingsGlueTest, InvertedMomentsFollowTheSetting) {
  AppSettings.InvertBMDiag = true;
  ApplySettingsClients();
  EXPECT_TRUE(ChartInvertBM);
  AppSettings.InvertBMDiag = false;
  ApplySettingsClients();
  EXPECT_FALSE(ChartInvertBM);
}
