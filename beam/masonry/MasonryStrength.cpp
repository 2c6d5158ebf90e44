/*
 * Turns a masonry reference into fk, a partial safety factor, a local design strength and the
 * sheet texts. Every function first checks that the text is a reference. fk comes from the Table 2
 * lookups, with blocks interpolated in the shape factor. The enhancement and the divisor then give
 * the design strength. The divisor text is shared by the factor and the printed working so the two
 * always agree.
 */
#include "beam/masonry/MasonryStrength.h"

#include "beam/masonry/MasonryFkTables.h"
#include "beam/masonry/MasonryReference.h"
#include "core/UserMessages.h"
#include "core/text/TextHelpers.h"

namespace {

// Pascal "mod": the remainder keeps the sign of the dividend.
int DigitMod(char c, int m) { return (static_cast<int>(static_cast<unsigned char>(c)) - '0') % m; }

// Any unit-type character above '0' counts as a block.
bool IsBlock(std::string_view Ref) { return MasonryRefChar(Ref, 2) > '0'; }

// The thickness the texts use: read only for a block.
float TextThickness(std::string_view Ref) { return IsBlock(Ref) ? MasonryRefThickness(Ref) : 0.0f; }

// Only these three control pairs get their own divisor; every other pair gives /3.5.
const char* Divisor(std::string_view Ref) {
  const char c = MasonryRefChar(Ref, 4), m = MasonryRefChar(Ref, 5);
  if (c == '0' && m == '1') return "/3.1";
  if (c == '1' && m == '0') return "/2.8";
  if (c == '1' && m == '1') return "/2.5";
  return "/3.5";
}

}  // namespace

float Table2MasonryStrength(std::string_view Ref) {
  if (!IsMasonryRef(Ref)) return 0.0f;
  // A mortar digit past 3 wraps round: '5' reads as mortar 1.
  const int m = DigitMod(Ref[0], 4);
  const int u = DigitMod(Ref[1], 3);
  const float x = MasonryRefUnitStrength(Ref);
  const float sf = MasonryShapeFactor(MasonryRefThickness(Ref));
  // A shape factor of 0.6 or below uses Table 2b and one of 2.0 or above uses the given table. In
  // between, fk is interpolated: a thickness of 215 gives 1.0, which lies 0.286 of the way from
  // 2b.
  auto blocks = [&](float (*table2)(int, float)) {
    if (sf <= 0.6f) return MasonryFkTable2b(m, x);
    if (sf >= 2.0f) return table2(m, x);
    return InterpolateSingle(0.6f, MasonryFkTable2b(m, x), 2.0f, table2(m, x), sf);
  };
  switch (u) {
    case 0: return MasonryFkTable2a(m, x);
    case 1: return blocks(MasonryFkTable2c);
    case 2: return blocks(MasonryFkTable2d);
    default:
      WarningDlg("Table2MasonryStrength " + std::string(Ref) + " unknown masonry type");
      return 0.0001f;
  }
}

// Derived from the divisor text, so the printed divisor and the factor used stay in step.
float MasonryGammaM(std::string_view Ref) {
  const std::string d = Divisor(Ref);
  if (d == "/3.1") return 3.1f;
  if (d == "/2.8") return 2.8f;
  if (d == "/2.5") return 2.5f;
  return 3.5f;
}

float LocalDesignStrength(std::string_view Ref) {
  float f = Table2MasonryStrength(Ref);
  // Without a reference f is already 0 and is returned unscaled.
  if (!IsMasonryRef(Ref)) return f;
  const char e = MasonryRefChar(Ref, 3);
  if (e == '1') f *= 1.25f;
  if (e == '2') f *= 1.5f;
  // For example, fk 5.0 with Class 1 enhancement gives 6.25; divided by 3.5 for normal/normal
  // controls, that is about 1.79.
  return f / MasonryGammaM(Ref);
}

bool MasonryUnitBelowTable(std::string_view Ref) {
  if (!IsMasonryRef(Ref)) return false;
  const float x = MasonryRefUnitStrength(Ref);
  // The first column is 5 for bricks and 2.9 for blocks. An unreadable strength reads as 0 and NaN
  // fails the comparison, so both count as below.
  const float first = DigitMod(Ref[1], 3) == 0 ? BrickUnitStrengths().front() : BlockUnitStrengths().front();
  return !(x >= first);
}

std::string MasonryDescription(std::string_view Ref) {
  if (!IsMasonryRef(Ref)) return {};
  std::string s;
  const float t = TextThickness(Ref);
  if (t > 0) s += FloatToStrDec(0, false, t) + "mm ";
  s += FixedTrimStr(MasonryRefUnitStrength(Ref), 1) + "N/mm<2> ";
  const char u = MasonryRefChar(Ref, 2);
  if (u == '0') s += "brick";
  if (u == '1') s += "hollow block";
  if (u == '2') s += "solid block";
  // Here 0.6 and 2.0 themselves print as exact values; only values beyond them print as bounds.
  if (IsBlock(Ref) && t > 0) {
    const float sf = 215.0f / t;
    if (sf < 0.6f)
      s += " (SF<0.6)";
    else if (sf > 2.0f)
      s += " (SF>2.0)";
    else
      s += " (SF=" + FixedTrimStr(sf, 2) + ")";
  }
  static constexpr const char* kMortar[] = {"i", "ii", "iii", "iv"};
  const char m = MasonryRefChar(Ref, 1);
  // A mortar character outside 0 to 3 leaves the brackets empty.
  s += ", class (" + std::string(m >= '0' && m <= '3' ? kMortar[m - '0'] : "") + ") mortar, ";
  const char c = MasonryRefChar(Ref, 4);
  if (c == '0') s += "normal const";
  if (c == '1') s += "special const";
  const char f = MasonryRefChar(Ref, 5);
  if (f == '0') s += "/normal mfr";
  if (f == '1') s += "/special mfr";
  const char e = MasonryRefChar(Ref, 3);
  if (e == '1') s += ", Class 1 bearing";
  if (e == '2') s += ", Class 2 bearing";
  return s;
}

std::string LocalDesignStrengthLines(std::string_view Ref) {
  if (!IsMasonryRef(Ref)) return {};
  // The printed fk, multipliers and divisor come from the same functions as the result, so the
  // line matches the calculation.
  std::string s = "Local design strength (factored) = " + FixedTrimStr(Table2MasonryStrength(Ref), 3);
  const char e = MasonryRefChar(Ref, 3);
  if (e == '1') s += " x 1.25";
  if (e == '2') s += " x 1.5";
  s += Divisor(Ref);
  s += " = " + FloatToStrDec(2, false, LocalDesignStrength(Ref)) + "N/mm<2> (BS5628-1:2005 Table";
  const float t = TextThickness(Ref);
  const char u = MasonryRefChar(Ref, 2);
  // Bricks, and blocks without a thickness, cite Table 2a or 2. Blocks cite the table names using
  // the same 0.6 and 2.0 bounds as the strength calculation.
  if (!IsBlock(Ref) || t <= 0) {
    s += std::string(" 2") + (u == '0' ? "a" : "") + ")";
  } else {
    const float sf = 215.0f / t;
    if (sf <= 0.6f)
      s += " 2b/c)";
    else if (sf >= 2.0f)
      s += u == '1' ? " 2f)" : " 2d/2e)";
    else
      s += u == '1' ? "s 2c/2f)" : "s 2bc/2d)";
  }
  return s;
}
