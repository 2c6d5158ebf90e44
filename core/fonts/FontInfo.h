#pragma once
// A font as plain data (face, size in points, styles, colour) and its text forms, as the
// settings files keep it: "Arial,10,BI,0".
#include <string>

#include "core/colours/Colours.h"

struct TFontSpec {
  std::string name = "Arial";
  int size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TColor colour = clBlack;

  bool operator==(const TFontSpec&) const = default;
};

// Name, size, the style letters ("B", "I", "U" in that order, only those set) and the colour
// as a decimal number, separated by commas: "Arial,10,BI,0".
std::string FontToText(const TFontSpec& font);

// Reads the text form into font. '' leaves the font as it is. Everything up to the last "="
// is dropped, so a whole settings line may be passed. Then the comma fields: name; size
// (10 when not an integer); style letters in any order (none: regular); colour (black when
// missing, not an integer or negative).
void TextToFont(TFontSpec& font, const std::string& text);

// "10pt Arial bold+italic"; a font without styles keeps the blank after its name.
std::string FontDescription(const TFontSpec& font);
