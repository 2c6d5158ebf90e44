// Fitting the toolbar's captions: short captions while the toolbar lacks room, long ones
// where the text they add fits, and a smaller font when even the short ones do not fit.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/ShellFlags.h"
#include "shell/ToolbarCaptionFit.h"

namespace {

// A toolbar whose buttons are 7 pixels a character wide, with 100 pixels of other buttons
// before the end spacer.
class FakeToolbar : public IToolbarFitHost {
 public:
  explicit FakeToolbar(int width) : width_(width) {
    captions = {{TFitButton::PrintProject, "Print Project"}, {TFitButton::AddConnection, "... Connection"},
                {TFitButton::Summary, "Summary"},            {TFitButton::TileAll, "Tile All"},
                {TFitButton::AddColumn, "... Column"},       {TFitButton::SteelCheck, "Steel Check"},
                {TFitButton::ShowOpenings, "Openings"}};
  }
  int Spare() override {
    int used = 100;
    for (const auto& [b, c] : captions) used += TextWidth(c);
    return width_ - used;
  }
  void SetCaption(TFitButton b, const std::string& c) override { captions[b] = c; }
  int TextWidth(const std::string& t) override { return 7 * static_cast<int>(t.size()); }
  int FontSize() const override { return font; }
  void SetFontSize(int points) override { font = points; }
  void FitStatusHint() override { ++hintFits; }

  std::map<TFitButton, std::string> captions;
  int font = 8;
  int hintFits = 0;

 private:
  int width_;
};

TEST(ToolbarCaptionFit, CaptionsShortenAndLengthenWithTheRoom) {
  // Long captions hold 71 characters (497 px), short ones 38 (266 px).
  {
    // 700 px: spare 700 - 597 = 103, everything stays long.
    FakeToolbar bar(700);
    FitToolbarCaptions(bar);
    EXPECT_EQ(bar.captions[TFitButton::PrintProject], "Print Project");
    EXPECT_EQ(bar.captions[TFitButton::ShowOpenings], "Openings");
    EXPECT_EQ(bar.font, 8);
    EXPECT_FALSE(RefitToolbarCaptions);
  }
  {
    // 590 px: spare -7; "PrtPrj" saves 49 px (spare 42), then nothing else shortens. Of the
    // long captions "Print Project" would add "in oect" (49 px), which does not fit in 42.
    FakeToolbar bar(590);
    FitToolbarCaptions(bar);
    EXPECT_EQ(bar.captions[TFitButton::PrintProject], "PrtPrj");
    EXPECT_EQ(bar.captions[TFitButton::AddConnection], "... Connection");
    EXPECT_EQ(bar.captions[TFitButton::ShowOpenings], "Openings");
    EXPECT_EQ(bar.Spare(), 42);
    EXPECT_EQ(bar.font, 8);
  }
  {
    // 300 px: all short still leaves spare 300 - 366 = -66: the font shrinks a point and
    // the fitting is asked for again.
    FakeToolbar bar(300);
    FitToolbarCaptions(bar);
    EXPECT_EQ(bar.captions[TFitButton::ShowOpenings], "Open");
    EXPECT_EQ(bar.captions[TFitButton::TileAll], "All");
    EXPECT_EQ(bar.font, 7);
    EXPECT_TRUE(RefitToolbarCaptions);
    EXPECT_EQ(bar.hintFits, 1);
    // At 5 points it shrinks no more.
    bar.font = 5;
    FitToolbarCaptions(bar);
    EXPECT_EQ(bar.font, 5);
    EXPECT_FALSE(RefitToolbarCaptions);
  }
}

}  // namespace
