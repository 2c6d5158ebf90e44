#pragma once
// The masonry reference: a 14-character text that records how the strength of the masonry
// under a padstone or bearing plate was chosen.
//
//   position 1      mortar designation, "0" (i) ... "3" (iv)
//   position 2      unit type, "0" standard format brick, "1" hollow block, "2" solid block
//   position 3      bearing enhancement, "0" none, "1" Class 1 (x 1.25), "2" Class 2 (x 1.5)
//   position 4      construction control, "0" normal, "1" special
//   position 5      unit manufacturing control, "0" normal, "1" special
//   position 6      "_"
//   positions 7-10  compressive strength of the unit, N/mm2, always 4 characters, "." as
//                   decimal point ("7.00", "10.0", " 150")
//   position 11     "_"
//   positions 12-14 block thickness, mm ("100" ... "300"; ignored for bricks)
//
// A text of 10 characters or fewer is no reference: the strength was typed in as a number.
#include <string>
#include <string_view>

inline constexpr const char* DefaultMasonryRef = "20000_7.00_000";

// The reference the masonry strength dialog starts from when it is given none; the
// settings keep it under "Def Masonry".
extern std::string LastMasonryRef;

// Longer than 10 characters and laid out as above (five digits, the two "_",
// a number in positions 7-10, digits after position 11); any other text is no reference.
bool IsMasonryRef(std::string_view Ref);

// The choice of a reference (positions 1 to 5) whose digit is none of the values listed
// above ("mortar designation" for the "9" of "90000_10.0_100"); empty when every choice is
// listed or the text is no reference. The strength, the sheet's description and the export
// would each read such a digit differently, so a reader refuses it.
std::string MasonryRefUnlistedChoice(std::string_view Ref);

// The character at 1-based position Pos, '\0' beyond the end.
char MasonryRefChar(std::string_view Ref, int Pos);
// Compressive strength of the unit (positions 7-10), N/mm2. Read with "." or "," as
// decimal point, so a reference written under either number format reads back the same.
float MasonryRefUnitStrength(std::string_view Ref);
// Block thickness (positions 12-14), mm.
float MasonryRefThickness(std::string_view Ref);
// 215 / thickness; 0.6 for a thickness of 0 or below.
float MasonryShapeFactor(float Thickness);

// The unit strength as the 4 characters of positions 7-10: three significant figures with
// "." as decimal point, padded on the left with blanks. Below 1 N/mm2 two decimals
// ("0.50"), from 1000 on a whole number; a negative or non-numeric value counts as 0 and a
// value above 9999 as 9999, so the field never takes more than its 4 characters.
std::string MasonryUnitStrengthField(float UnitStrength);

// The choices of the masonry strength dialog.
struct TMasonryChoice {
  int Mortar = 2;            // 0 (i) ... 3 (iv)
  int UnitType = 0;          // 0 brick, 1 hollow block, 2 solid block
  int Enhancement = 0;       // 0 none, 1 Class 1, 2 Class 2
  bool SpecialConst = false; // construction control
  bool SpecialMfr = false;   // unit manufacturing control
  float UnitStrength = 7.0f; // N/mm2
  std::string BlockThk = "100";  // the thickness item chosen (kept for bricks too)
};

// The thicknesses a block may have, mm, in the order the dialog offers them.
inline constexpr const char* MasonryBlockThicknesses[] = {"100", "115", "125", "130", "140", "150",
                                                        "190", "200", "215", "265", "300"};

std::string BuildMasonryRef(const TMasonryChoice& Choice);
// The choices a reference stands for: a mortar, type or enhancement character outside the
// known ones gives (i), brick and none; a thickness that is not one of the list gives the
// first of the list.
TMasonryChoice ParseMasonryRef(std::string_view Ref);
