#pragma once
// Colour arithmetic on TColor values: 0x00BBGGRR (red in the low byte), or a system
// colour 0xFF0000nn (negative as an int) that is turned into RGB first.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colours: the flag in the top byte and the system colour index in the low byte.
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;

// An internal consistency check that failed: the message, the module and the line, as
// "LightTenths cannot exceed 10 (RGBUtils, line 42)".
class EAssertionFailed : public std::logic_error {
 public:
  EAssertionFailed(const std::string& message, const std::string& module, int line);
};

// Resolves a system colour index (the low byte) to 0x00BBGGRR. The GUI installs one that
// reads the visual style's palette; the default answers the classic desktop colours.
using SystemColourResolver = std::function<TColor(int index)>;
void SetSystemColourResolver(SystemColourResolver resolver);  // empty: the default

inline constexpr int GetRValue(TColor c) { return c & 0xFF; }
inline constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
// Each channel is clamped to 0..255.
TColor RGBColor(int r, int g, int b);

// A system colour turned into its RGB value; any other colour with the top byte cleared.
TColor ColorToRGB(TColor c);

bool IsLightColor(TColor c);
bool IsNearWhite(TColor c);
// Tenths above 10 raise EAssertionFailed.
TColor LightenColor(TColor c, int tenths);
TColor DarkenColor(TColor c, int tenths);
TColor DominantColor(TColor c);
TColor AverageColor(TColor c1, TColor c2);
// percent outside 0..100 counts as 100 (c1 alone).
TColor BlendColors(TColor c1, TColor c2, int percent);
TColor GreyTint(TColor c, int tenths);
// Black when the average of the two colours is light, else white.
TColor ContrastTextColor(TColor c1, TColor c2);
