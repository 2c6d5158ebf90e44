/*
 * Colour arithmetic on 0x00BBGGRR values. Each function first passes its inputs through
 * ColorToRGB, which maps a system colour through the shared resolver slot or the built-in table.
 * It then works channel by channel and packs the result with RGBColor.
 */
#include "core/colours/Colours.h"

#include <algorithm>
#include <utility>

#include "core/text/NumberFormat.h"

namespace {

const char* const kModule = "RGBUtils";

// A function-local static, so the slot exists on first use.
SystemColourResolver& Resolver() {
  static SystemColourResolver resolver;
  return resolver;
}

// The classic desktop scheme, used when no GUI has installed its palette.
TColor DefaultSystemColour(int index) {
  // Any index not listed answers the button face colour.
  switch (index) {
    case 5: return clWhite;                    // window
    case 8: return clBlack;                    // window text
    case 13: return 0xD77800;                  // highlight
    case 14: return clWhite;                   // highlight text
    case 15: return 0xF0F0F0;                  // button face
    case 16: return 0xA0A0A0;                  // button shadow
    case 17: return 0x6D6D6D;                  // grey text
    case 18: return clBlack;                   // button text
    case 20: return clWhite;                   // button highlight
    case 23: return clBlack;                   // info text
    case 24: return 0xE1FFFF;                  // info background
    default: return 0xF0F0F0;
  }
}

// Takes int64 so any int channel clamps without overflow: 300 gives 255, -5 gives 0.
int Channel(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, 255)); }

}  // namespace

EAssertionFailed::EAssertionFailed(const std::string& message, const std::string& module, int line)
    : std::logic_error(message + " (" + module + ", line " + std::to_string(line) + ")") {}

void SetSystemColourResolver(SystemColourResolver resolver) { Resolver() = std::move(resolver); }

TColor RGBColor(int r, int g, int b) {
  return Channel(r) | (Channel(g) << 8) | (Channel(b) << 16);
}

TColor ColorToRGB(TColor c) {
  // A top byte of 0xFF marks a system colour: clBtnFace, 0xFF00000F, has index 15 and, with no
  // resolver, becomes 0xF0F0F0.
  if ((static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u) {
    const int index = c & 0xFF;
    // An empty resolver, as after SetSystemColourResolver with an empty function, falls back to
    // the table.
    const TColor rgb = Resolver() ? Resolver()(index) : DefaultSystemColour(index);
    return rgb & 0x00FFFFFF;
  }
  return c & 0x00FFFFFF;
}

bool IsLightColor(TColor c) {
  c = ColorToRGB(c);
  // The weights sum to 100, so white scores 25500 while pure red scores 7650 and is not light.
  return GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11 > 10239;
}

bool IsNearWhite(TColor c) {
  c = ColorToRGB(c);
  // The channel sum of 0xF0F0F0 is 720 and counts as near white; 0xC0C0C0 gives 576 and does not.
  return GetRValue(c) + GetGValue(c) + GetBValue(c) > 671;
}

TColor LightenColor(TColor c, int tenths) {
  if (tenths > 10) throw EAssertionFailed("LightTenths cannot exceed 10", kModule, __LINE__);
  c = ColorToRGB(c);
  // c + (255 - c) * tenths / 10, kept in whole tenths so that halves are exact.
  auto lighten = [tenths](int ch) {
    // Channel 55 with 5 tenths: (550 + 200 × 5) / 10 = 155.
    return Channel(DelphiRound((10.0 * ch + (255.0 - ch) * tenths) / 10.0));
  };
  return RGBColor(lighten(GetRValue(c)), lighten(GetGValue(c)), lighten(GetBValue(c)));
}

TColor DarkenColor(TColor c, int tenths) {
  if (tenths > 10) throw EAssertionFailed("DarkTenths cannot exceed 10", kModule, __LINE__);
  c = ColorToRGB(c);
  // Channel 200 with 3 tenths: 200 × 7 / 10 = 140; 10 tenths gives black.
  auto darken = [tenths](int ch) { return Channel(DelphiRound(ch * (10.0 - tenths) / 10.0)); };
  return RGBColor(darken(GetRValue(c)), darken(GetGValue(c)), darken(GetBValue(c)));
}

TColor DominantColor(TColor c) {
  c = ColorToRGB(c);
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  // Ties go to red first, then green, so any grey answers clRed.
  if (r >= g && r >= b) return clRed;
  return g >= b ? clGreen : clBlue;
}

TColor AverageColor(TColor c1, TColor c2) {
  c1 = ColorToRGB(c1);
  c2 = ColorToRGB(c2);
  // Integer halves truncate: channels 255 and 0 average to 127.
  return RGBColor((GetRValue(c1) + GetRValue(c2)) / 2, (GetGValue(c1) + GetGValue(c2)) / 2,
                  (GetBValue(c1) + GetBValue(c2)) / 2);
}

TColor BlendColors(TColor c1, TColor c2, int percent) {
  if (percent < 0 || percent > 100) percent = 100;
  c1 = ColorToRGB(c1);
  c2 = ColorToRGB(c2);
  // percent weighs c1: 80 percent of 255 over 0 gives 204.
  auto blend = [percent](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
  return RGBColor(blend(GetRValue(c1), GetRValue(c2)), blend(GetGValue(c1), GetGValue(c2)),
                  blend(GetBValue(c1), GetBValue(c2)));
}

TColor GreyTint(TColor c, int tenths) {
  if (tenths > 10) throw EAssertionFailed("Greyscale tenths cannot exceed 10", kModule, __LINE__);
  c = ColorToRGB(c);
  // The channel mean truncates; 10 tenths then always reaches white.
  const int grey = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
  return LightenColor(RGBColor(grey, grey, grey), tenths);
}

TColor ContrastTextColor(TColor c1, TColor c2) {
  return IsLightColor(AverageColor(c1, c2)) ? clBlack : clWhite;
}
