/*
 * Fits the toolbar's captions in one pass. Buttons get short captions in ShortCaptions order while
 * the spare width is under 2. Then a button gets its long caption back wherever the width of that
 * caption's added text is less than the spare width, checked in LongCaptions order. If the spare
 * width is still negative and the font is above 5 points, the font drops one point and
 * RefitToolbarCaptions asks for another pass.
 */
#include "shell/ToolbarCaptionFit.h"

#include "shell/ShellFlags.h"

namespace {
struct TShortCaption {
  TFitButton Button;
  const char* Caption;
};
// In the order they are tried.
constexpr TShortCaption ShortCaptions[] = {
    {TFitButton::PrintProject, "PrtPrj"}, {TFitButton::AddConnection, "... Conn"}, {TFitButton::Summary, "Summ"},
    {TFitButton::TileAll, "All"},         {TFitButton::AddColumn, "... Col"},       {TFitButton::SteelCheck, "StlChk"},
    {TFitButton::ShowOpenings, "Open"}};

struct TLongCaption {
  TFitButton Button;
  const char* Caption;
  const char* Added;  // the text the long caption adds, measured
};
constexpr TLongCaption LongCaptions[] = {{TFitButton::ShowOpenings, "Openings", "ings"},
                                         {TFitButton::Summary, "Summary", "ary"},
                                         {TFitButton::TileAll, "Tile All", "Tile "},
                                         {TFitButton::AddColumn, "... Column", "umn"},
                                         {TFitButton::SteelCheck, "Steel Check", "ee ec"},
                                         {TFitButton::AddConnection, "... Connection", "ection"},
                                         {TFitButton::PrintProject, "Print Project", "in oect"}};
}  // namespace

void FitToolbarCaptions(IToolbarFitHost& host) {
  RefitToolbarCaptions = false;
  for (const auto& c : ShortCaptions)
    if (host.Spare() < 2) host.SetCaption(c.Button, c.Caption);
  for (const auto& c : LongCaptions)
    if (host.TextWidth(c.Added) < host.Spare()) host.SetCaption(c.Button, c.Caption);
  // Since the font must be above 5 before it shrinks, 5 points is the smallest it reaches; at that
  // size a toolbar still too narrow is left as it is.
  if (host.Spare() < 0 && host.FontSize() > 5) {
    host.SetFontSize(host.FontSize() - 1);
    RefitToolbarCaptions = true;
  }
  host.FitStatusHint();
}
