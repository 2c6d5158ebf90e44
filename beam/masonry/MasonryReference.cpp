#include "beam/masonry/MasonryReference.h"

#include <cmath>

#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"

std::string LastMasonryRef = DefaultMasonryRef;

bool IsMasonryRef(std::string_view Ref) {
  if (Ref.size() <= 10) return false;
  // Free text kept in a project file ("Concrete block") is no reference, however long.
  // The five choices are digits; one out of its range is still a reference (its readers say
  // so, as for an unknown unit type).
  for (std::size_t i = 0; i < 5; ++i)
    if (Ref[i] < '0' || Ref[i] > '9') return false;
  if (Ref[5] != '_' || Ref[10] != '_') return false;
  bool digit = false;
  for (std::size_t i = 6; i < 10; ++i) {
    const char c = Ref[i];
    if (c >= '0' && c <= '9') digit = true;
    else if (c != '.' && c != ',' && c != ' ') return false;
  }
  // The unit strength is a number as a whole ("7.30", " 7,3"): "1 23" or "7.3." is none.
  if (double strength = 0; !digit || !ReadNumberText(ReplaceChar(',', '.', TrimBlanks(Ref.substr(6, 4))), strength))
    return false;
  for (std::size_t i = 11; i < Ref.size(); ++i)
    if (Ref[i] < '0' || Ref[i] > '9') return false;
  return true;
}

std::string MasonryRefUnlistedChoice(std::string_view Ref) {
  if (!IsMasonryRef(Ref)) return {};
  struct TChoice {
    const char* name;
    char highest;
  };
  static constexpr TChoice kChoices[] = {{"mortar designation", '3'},
                                         {"unit type", '2'},
                                         {"bearing enhancement", '2'},
                                         {"construction control", '1'},
                                         {"manufacturing control", '1'}};
  for (std::size_t i = 0; i < 5; ++i)
    if (Ref[i] > kChoices[i].highest) return std::string(kChoices[i].name) + " \"" + Ref[i] + "\"";
  return {};
}

char MasonryRefChar(std::string_view Ref, int Pos) {
  return Pos >= 1 && static_cast<std::size_t>(Pos) <= Ref.size() ? Ref[static_cast<std::size_t>(Pos) - 1] : '\0';
}

namespace {

std::string_view Slice(std::string_view Ref, std::size_t from1, std::size_t count) {
  if (Ref.size() < from1) return {};
  return Ref.substr(from1 - 1, count);
}

// A number of the reference: "." or "," as decimal point, never thousands separators, read
// whole (a field that is no number as a whole makes the text no reference: 0 here).
float RefNumber(std::string_view s) {
  double v = 0;
  return ReadNumberText(ReplaceChar(',', '.', TrimBlanks(s)), v) ? SingleOf(v) : 0.0f;
}

}  // namespace

float MasonryRefUnitStrength(std::string_view Ref) { return RefNumber(Slice(Ref, 7, 4)); }
float MasonryRefThickness(std::string_view Ref) { return RefNumber(Slice(Ref, 12, 3)); }

float MasonryShapeFactor(float Thickness) { return Thickness <= 0 ? 0.6f : 215.0f / Thickness; }

std::string MasonryUnitStrengthField(float UnitStrength) {
  double x = UnitStrength;
  if (!(x > 0)) x = 0;  // negative or not a number
  if (x > 9999) x = 9999;
  std::string s;
  if (x < 1) {
    s = StrFixed(x, 0, 2);
    if (s.size() > 4) s = "1.00";  // 0.995 and above round up to 1.00
  } else if (x < 1000) {
    s = LocalToDotNumber(SigFig3Str(x));
    // A value that rounds up into the next band (9.999 gives "10.00") takes that band's form.
    if (s.size() > 4) s = LocalToDotNumber(SigFig3Str(DotStrToFloat(s)));
  } else {
    s = StrFixed(std::round(x), 0, 0);
  }
  return PadLeft(s, 4);
}

std::string BuildMasonryRef(const TMasonryChoice& c) {
  std::string r;
  r += static_cast<char>('0' + (c.Mortar >= 0 && c.Mortar <= 3 ? c.Mortar : 0));
  r += c.UnitType == 1 ? '1' : c.UnitType == 2 ? '2' : '0';
  r += c.Enhancement == 1 ? '1' : c.Enhancement == 2 ? '2' : '0';
  r += c.SpecialConst ? '1' : '0';
  r += c.SpecialMfr ? '1' : '0';
  r += '_';
  r += MasonryUnitStrengthField(c.UnitStrength);
  r += '_';
  // The thickness is always one of the list's three-character items.
  std::string t = c.BlockThk;
  bool known = false;
  for (const char* item : MasonryBlockThicknesses) known = known || t == item;
  r += known ? t : std::string(MasonryBlockThicknesses[0]);
  return r;
}

TMasonryChoice ParseMasonryRef(std::string_view Ref) {
  TMasonryChoice c;
  const char m = MasonryRefChar(Ref, 1);
  c.Mortar = m >= '1' && m <= '3' ? m - '0' : 0;
  const char u = MasonryRefChar(Ref, 2);
  c.UnitType = u == '1' ? 1 : u == '2' ? 2 : 0;
  const char e = MasonryRefChar(Ref, 3);
  c.Enhancement = e == '1' ? 1 : e == '2' ? 2 : 0;
  c.SpecialConst = MasonryRefChar(Ref, 4) == '1';
  c.SpecialMfr = MasonryRefChar(Ref, 5) == '1';
  c.UnitStrength = MasonryRefUnitStrength(Ref);
  const std::string_view t = Slice(Ref, 12, 3);
  c.BlockThk = MasonryBlockThicknesses[0];
  for (const char* item : MasonryBlockThicknesses)
    if (t == item) c.BlockThk = item;
  return c;
}
