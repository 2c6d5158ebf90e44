#pragma once
// The twenty visual themes of the main window: their names in the theme menu, the captions
// the settings store them by, and the colours each one gives the windows. Index 19,
// "Windows", is the desktop's own look; every other theme is a set of colours on one common
// widget style.
#include <string>

inline constexpr int ThemeCount = 20;
inline constexpr int WindowsTheme = 19;
// The theme of a first start ("Sapphire").
inline constexpr int InitialTheme = 12;
// The current theme before any was applied.
inline constexpr int NoTheme = 20;

// The name of theme i (0..19) in the theme menu; "" outside.
std::string ThemeStyleName(int i);
// The caption of theme i (0..19) on the toolbar's theme drop-down and in the Themes menu
// ("Metro Blue", "Slate Grey", "Windows Grey" ...); "" outside.
std::string ThemeMenuCaption(int i);
// The line of theme i (0..19) in the Themes menu: its caption with an access key ("&") on a
// letter no other theme's line has, the first letter of a word where one is free; "" outside.
std::string ThemeMenuLine(int i);
// The caption the "Theme" setting stores for theme i (0..19; 20 is "?"); "" outside.
std::string ThemeCaption(int i);
// The index of the last caption equal to caption (exact comparison, 0..20); 9 when none is.
int ThemeIndex(const std::string& caption);
// The theme applied for a requested index: 0..18 themselves, anything else "Windows".
int ThemeToApply(int index);

// The colours of a theme, as 0xRRGGBB.
struct TThemeColours {
  unsigned Window;
  unsigned WindowText;
  unsigned Base;
  unsigned AlternateBase;
  unsigned Text;
  unsigned Button;
  unsigned ButtonText;
  unsigned Highlight;
  unsigned HighlightedText;
  // Light text on dark ground: disabled text and links are drawn lighter, not darker.
  bool Dark;
};
// The colours of theme i (0..18); nullptr for "Windows" and outside the table.
const TThemeColours* ThemeColours(int i);
