// The frame's caption, task-bar title and File Save rule follow the project name; the
// commands follow the active window's content; the themes keep their names, captions and
// indices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/sheettypes/SheetTypes.h"
#include "shell/FrameRules.h"
#include "shell/Themes.h"

TEST(FrameCaption, CaptionTitleAndSaveFollowTheProjectName) {
  struct Case {
    const char* name;
    bool fullPath;
    bool unsaved;
    const char* caption;
    const char* title;
    bool save;
  };
  const Case cases[] = {
      {"", true, false, " Torvex 7", "Torvex 7", false},
      {"", true, true, " Torvex 7 *", "Torvex 7", false},
      {"/jobs/Mill Lane.txv", true, false, " Torvex 7: /jobs/Mill Lane.txv", "TX7:Mill Lane.txv", true},
      {"/jobs/Mill Lane.txv", false, false, " Torvex 7: Mill Lane.txv", "TX7:Mill Lane.txv", true},
      {"/jobs/Mill Lane.txv", false, true, " Torvex 7: Mill Lane.txv *", "TX7:Mill Lane.txv", true},
      {"/jobs/DEFAULT.TXV", true, false, " Torvex 7: /jobs/DEFAULT.TXV", "TX7:DEFAULT.TXV", false},
      {"/jobs/default.txv", true, false, " Torvex 7: /jobs/default.txv", "TX7:default.txv", false},
      {"/jobs/DEFAULT.PRJ", true, false, " Torvex 7: /jobs/DEFAULT.PRJ", "TX7:DEFAULT.PRJ", true},
      {"/default.txv/Job.txv", true, false, " Torvex 7: /default.txv/Job.txv", "TX7:Job.txv", true},
      {"*", true, false, " Torvex 7", "Torvex 7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MainCaption(c.name, c.fullPath, c.unsaved), c.caption);
    EXPECT_EQ(TaskBarTitle(c.name), c.title);
    EXPECT_EQ(SaveEnabledFor(c.name, "txv"), c.save);
  }
}

TEST(FrameActions, EachCommandIsEnabledForExactlyItsContents) {
  // The contents each command is offered for; every other content leaves it disabled.
  const std::set<int> showLoads = {vcStlAnalysis, vcTimAnalysis, vcWebHoles, vcLoadDiagram, vcBMSFDiagram};
  const std::set<int> steelChk = {vcStlBeam, vcStanchion};
  const std::set<int> loadDiag = {vcLoads, vcStlBeam, vcStlAnalysis, vcTimBeam, vcTimAnalysis, vcBMSFDiagram};
  const std::set<int> bmsfDiag = {vcLoads, vcStlBeam, vcStlAnalysis, vcTimBeam, vcTimAnalysis, vcLoadDiagram};
  const std::set<int> edit = {8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28};
  const std::set<int> openings = {vcLoads, vcStlBeam, vcStlAnalysis, vcLoadDiagram, vcBMSFDiagram};
  for (int c = 0; c <= vcConnDwg + 1; ++c) {
    SCOPED_TRACE(c);
    const TContentActions a = ActionsForContent(c);
    EXPECT_EQ(a.ShowLoads, showLoads.count(c) == 1);
    EXPECT_EQ(a.SteelChk, steelChk.count(c) == 1);
    EXPECT_EQ(a.LoadDiag, loadDiag.count(c) == 1);
    EXPECT_EQ(a.BMSFDiag, bmsfDiag.count(c) == 1);
    EXPECT_EQ(a.Edit, edit.count(c) == 1);
    EXPECT_EQ(a.ShowOpenings, openings.count(c) == 1);
  }
  // A loading diagram offers Show Loads and the BM and SF diagram, not itself.
  const TContentActions diagram = ActionsForContent(vcLoadDiagram);
  EXPECT_TRUE(diagram.ShowLoads);
  EXPECT_TRUE(diagram.BMSFDiag);
  EXPECT_FALSE(diagram.LoadDiag);
}

TEST(FrameSplitter, TheManagerHidesAtOneHundredPixelsOrLess) {
  EXPECT_TRUE(PrjMgrCollapses(3));
  EXPECT_TRUE(PrjMgrCollapses(100));
  EXPECT_FALSE(PrjMgrCollapses(101));
}

TEST(Themes, NamesCaptionsAndIndicesStayPaired) {
  EXPECT_EQ(ThemeStyleName(0), "Amakrits");
  EXPECT_EQ(ThemeStyleName(12), "Sapphire Kamri");
  EXPECT_EQ(ThemeStyleName(18), "TabletDark");
  EXPECT_EQ(ThemeStyleName(19), "Windows");
  EXPECT_EQ(ThemeStyleName(20), "");
  EXPECT_EQ(ThemeCaption(InitialTheme), "Sapphire");
  EXPECT_EQ(ThemeCaption(18), "Tablet Dark");
  EXPECT_EQ(ThemeCaption(20), "?");
  // Every stored caption names its own index back.
  for (int i = 0; i <= ThemeCount; ++i) EXPECT_EQ(ThemeIndex(ThemeCaption(i)), i) << i;
  // The comparison is exact; anything unknown is Luna.
  EXPECT_EQ(ThemeIndex("Sky"), 14);
  EXPECT_EQ(ThemeIndex("sky"), 9);
  EXPECT_EQ(ThemeIndex(""), 9);
  EXPECT_EQ(ThemeIndex("Sapphire Kamri"), 9);
}

namespace {
// The contrast ratio of two colours (0xRRGGBB) by the relative luminance of sRGB:
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter. Black on white gives 21, equal colours 1.
double Contrast(unsigned a, unsigned b) {
  auto luminance = [](unsigned c) {
    auto channel = [](unsigned v) {
      const double x = v / 255.0;
      return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

TEST(Themes, EveryThemeKeepsItsTextReadable) {
  // 4.5 : 1 is the usual least contrast for body text.
  EXPECT_NEAR(Contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
  for (int i = 0; i < WindowsTheme; ++i) {
    SCOPED_TRACE(ThemeStyleName(i));
    const TThemeColours& c = *ThemeColours(i);
    EXPECT_GE(Contrast(c.WindowText, c.Window), 4.5);
    EXPECT_GE(Contrast(c.Text, c.Base), 4.5);
    EXPECT_GE(Contrast(c.Text, c.AlternateBase), 4.5);
    EXPECT_GE(Contrast(c.ButtonText, c.Button), 4.5);
    EXPECT_GE(Contrast(c.HighlightedText, c.Highlight), 4.5);
    // A dark theme has a dark ground.
    EXPECT_EQ(c.Dark, Contrast(c.Window, 0x000000) < Contrast(c.Window, 0xFFFFFF));
  }
}

TEST(Themes, AnIndexOutsideTheStylesAppliesWindows) {
  const std::pair<int, int> cases[] = {{0, 0}, {12, 12}, {18, 18}, {19, 19}, {20, 19}, {25, 19}, {-1, 19}};
  for (const auto& [asked, applied] : cases) EXPECT_EQ(ThemeToApply(asked), applied) << asked;
  // Every style but Windows has its colours; Windows is the desktop's own.
  for (int i = 0; i < WindowsTheme; ++i) EXPECT_NE(ThemeColours(i), nullptr) << i;
  EXPECT_EQ(ThemeColours(WindowsTheme), nullptr);
}
