#pragma once
// What all sheet windows share: the window colours, the rectangle and icon of the next
// window, the stepping of the sheet fonts, and the names of the window contents.
#include <array>
#include <string>

#include "core/colours/Colours.h"
#include "core/model/Rect.h"
#include "core/sheettypes/SheetTypes.h"

inline constexpr int WindowColourCount = 18;
using TWindowColours = std::array<TColor, WindowColourCount>;

// Entry 1 first; values as 0x00BBGGRR.
extern const TWindowColours DefaultWindowColours;
extern TWindowColours WindowColours;
// The rectangle the next created sheet window takes.
extern TRect DefaultViewerRect;
// The icon the next shown sheet window takes; '' for none.
extern std::string ViewerIconName;

// The captions of the Next and Previous menu lines.
inline constexpr const char* NextCaption = "Next";
inline constexpr const char* PreviousCaption = "Previous";

// Start-up: WindowColours from the defaults, DefaultViewerRect left 50, top 40, 400 x 300.
void InitViewerGlobals();

// A background colour number folded into 1..18 and the shade it asks for: each 20 below 1
// darkens one tenth, each 20 above 20 lightens one tenth (at most ten tenths either way).
struct TViewerColour {
  int colorNo = 1;   // 1..18
  TColor colour = 0;
};
TViewerColour FoldViewerColour(int value);

// Steps sheet font 0 by delta points (down only while it is above 4 points); fonts 1..4 keep
// their size differences to the font before each. Font 5 is not changed.
void StepSheetFontSize(int delta);

// The display name of a window's content ("Data", "Steel beam" ... "Unknown").
std::string ContentName(TViewerContent content);

// "Line spacing" and "Blank line": the line pitch and blank-line height of sheet windows in
// per cent of the font height (the settings copy their values in).
extern int SheetLineSpacePC;
extern int SheetBlankLinePC;
