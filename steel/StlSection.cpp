/*
 * Builds the display names and derived properties of a catalogue steel section. SetSecCode turns
 * the one-letter family code into overlapping family flags, and the name builders, SBL, Zy,
 * ShearArea and the extended names all branch on those flags, so the code must be set before any
 * of them is asked for. Each result is computed on first call into a mutable cache, where an empty
 * string or a zero means "not yet built". CheckListName is built on LongName, which is built on
 * Name. TStlSection adds the info line and reads pbc from the allowable-stress tables by the
 * section's D/T.
 */
#include "steel/StlSection.h"

#include <exception>

#include "core/UserMessages.h"
#include "core/text/CheckedMath.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "steel/AllowableStresses.h"
#include "steel/SectionFamilies.h"
#include "steel/SteelSettings.h"

namespace {

// Removes the spaces the designation fields may carry, so the joined parts read as one token.
std::string NoBlanks(std::string_view s) { return DeleteChar(' ', s); }

// Fixed decimals with the user's separator and no thousands separators.
std::string Fixed(int decimals, double x) { return FloatToStrDec(decimals, false, x); }

// Fixed decimals for the comma-separated table line: the user's separator, except that a
// decimal comma would split the numbers into extra fields, so then "." is used.
std::string TableNumber(int decimals, double x) {
  // With a decimal comma, 12.5 is written "12.5" rather than "12,5", which would add a field to
  // the line.
  if (DecimalSeparator() == ',') return FloatToDotStr(decimals, false, x);
  return Fixed(decimals, x);
}

// "UKUK" undoes the doubling of text that already had the prefix, e.g. "UKB" -> "UKUKB" -> "UKB".
std::string AdvanceNames(std::string s) {
  s = ReplaceAll("UB", "UKB", s);
  s = ReplaceAll("UC", "UKC", s);
  s = ReplaceAll("PFC", "UKPFC", s);
  return ReplaceAll("UKUK", "UK", s);
}

}  // namespace

void TBaseStlSection::SetSecCode(char Code) {
  fSecCode = Code;
  auto in = [Code](const char* codes) {
    for (const char* p = codes; *p; ++p) {
      if (*p == Code) return true;
    }
    return false;
  };
  // One code can set several flags: 'S' sets hollow, HF hollow, HF SHS and HF RHS (it is in
  // "RSY"), and 'V' sets both CF SHS and CF RHS.
  fIsIBeam = in("ABCDEFGHJ");
  fIsChannel = in("NP");
  fIsEuroI = in("EH");
  fIsSFB = Code == 'F';
  fIsASB = Code == 'G';
  fIsHollow = in("RSTUVWYZ");
  fIsCFHollow = in("UVWZ");
  fIsHFHollow = in("RSTY");
  fIsHFCHS = Code == 'T';
  fIsHFSHS = Code == 'S';
  fIsHFRHS = in("RSY");
  fIsHFRHSyy = Code == 'Y';
  fIsCFCHS = Code == 'W';
  fIsCFSHS = Code == 'V';
  fIsCFRHS = in("UVZ");
  fIsCFRHSyy = Code == 'Z';
  // These combined flags must come after the per-family flags they read.
  fIsRHS = fIsHFRHS || fIsCFRHS;
  fIsCHS = fIsHFCHS || fIsCFCHS;
}

std::string TBaseStlSection::NameNumber(float X) {
  return LocalToDotNumber(FixedTrimStr(static_cast<double>(X), 1));
}

std::string TBaseStlSection::BuildName() const {
  // Tested before fIsRHS because a 'Y' section is also RHS; e.g. "200", "100" and WebT 6.3 give
  // "200x100x6.3 RHS*".
  if (fIsHFRHSyy) return NoBlanks(NomD + "x" + NomW + "x" + NameNumber(WebT)) + " RHS*";
  if (fIsRHS) return NoBlanks(NomD + "x" + NomW + "x" + NameNumber(WebT)) + " " + SecTypeAbbrev(fSecCode);
  // Among the hollow codes, only the circular 'T' and 'W' reach this line; the rest are all RHS.
  if (fIsHollow) return NameNumber(Depth) + "x" + NameNumber(WebT) + " " + SecTypeAbbrev(fSecCode);
  if (fIsEuroI) return SecFamily + " " + NomD;
  if (fIsSFB) return NomW + " SFB " + NomWt;
  if (fIsASB) return NomD + " ASB " + NomWt;
  // Reached by the I-beam codes other than E, H, F and G, by channels and by any unknown code.
  return NoBlanks(NomD + "x" + NomW + "x" + NomWt) + " " + SecTypeAbbrev(fSecCode);
}

const std::string& TBaseStlSection::Name() const {
  // If BuildName throws, a warning is shown and fName stays empty, so the next call tries again.
  if (fName.empty()) {
    try {
      fName = BuildName();
    } catch (const std::exception& e) {
      WarningDlg(std::string("Error getting section name: ") + e.what());
    }
  }
  return fName;
}

const std::string& TBaseStlSection::LongName() const {
  if (fLongName.empty()) {
    // E.g. "203x133x25 UB" becomes "203 x 133 x 25 UB".
    fLongName = ReplaceAll("  ", " ", ReplaceAll("x", " x ", Name()));
  }
  return fLongName;
}

const std::string& TBaseStlSection::CheckListName() const {
  if (fCheckListName.empty()) {
    // ZapName does not clear this cache, so it keeps the first result; "#" marks an Advance size.
    fCheckListName = ReplaceAll("CF ", "", LongName()) + (fIsAdvance ? " #," : ",") +
                     FloatToDotStr(1, false, Width) + "," + FloatToDotStr(1, false, Depth);
  }
  return fCheckListName;
}

const std::string& TBaseStlSection::GetExtendedName(TStlGrade Gr) const {
  // Slot 1 holds the S355 text and slot 0 every other grade.
  std::string& cached = fExtendedName[Gr == S355 ? 1 : 0];
  if (!cached.empty()) return cached;
  std::string s = LongName();
  if (fIsHFCHS) {
    s = ReplaceAll("CHS", "HF CHS", s);
  } else if (fIsHFSHS) {
    s = ReplaceAll("SHS", "HF SHS", s);
  } else if (fIsHFRHS) {
    s = ReplaceAll("RHS", "HF RHS", s);
  } else if (fIsCFCHS) {
    s = ReplaceAll("HYC", "CF CHS", s);
  } else if (fIsCFSHS) {
    s = ReplaceAll("HYS", "CF SHS", s);
  } else if (fIsCFRHS) {
    s = ReplaceAll("HYR", "CF RHS", s);
  }
  s += "<-> " + GradeText(Gr);
  if (fIsEuroI || fIsHollow) {
    // CSA in cm2 x 0.785 gives kg/m for steel of 7850 kg/m3.
    s += "<-><I>  (" + SigFig3Str(static_cast<double>(CSA) * 0.785) + "kg/m)";
  }
  // Applied before caching, so a later change of the setting shows only after ZapName.
  if (SteelSettingVars.Advance) s = AdvanceNames(s);
  cached = s;
  return cached;
}

void TBaseStlSection::ZapName() {
  fName.clear();
  fLongName.clear();
  fExtendedName[0].clear();
  fExtendedName[1].clear();
}

float TBaseStlSection::ShearArea() const {
  if (fShearArea == 0) {
    // Hollow: half the area, cm2 x 100 to mm2; otherwise t x D in mm2. A true result of 0 is
    // recomputed on every call.
    fShearArea = fIsHollow ? 0.5f * CSA * 100.0f : WebT * Depth;
  }
  return fShearArea;
}

const std::string& TBaseStlSection::ShearAreaXP() const {
  if (fShearAreaXP.empty()) {
    if (fIsHollow) {
      fShearAreaXP = SigFig3Str(CSA) + "x100x" + Fixed(1, 0.5);
    } else {
      fShearAreaXP = Fixed(1, WebT) + " x " + Fixed(1, Depth);
    }
  }
  return fShearAreaXP;
}

float TBaseStlSection::SBL() const {
  if (fSBL == 0) {
    if (fIsCHS) {
      fSBL = 0;
    } else if (fIsHFRHS) {
      fSBL = Width - 3 * WebT;
    } else if (fIsCFRHS) {
      fSBL = Width - 5 * WebT;
    } else if (fIsChannel) {
      // A channel has one flange; e.g. T 10, t 6, r 8 gives 10 + 6 + 6.4 = 22.4 mm.
      fSBL = FlangeT + WebT + 0.8f * RootRad;
    } else {
      fSBL = 2 * FlangeT + WebT + 1.6f * RootRad;
    }
  }
  return fSBL;
}

float TBaseStlSection::Zy() const {
  if (fZy == 0) {
    // Hot-finished circular and square sections are symmetric, so Zy equals Zx.
    if (fIsHFCHS || fIsHFSHS) {
      fZy = Zxx;
    } else if (fIsChannel) {
      // Iyy in cm4 over the distance from the centroid to the flange tip in mm, x10 for cm3; e.g.
      // Width 76, centroid 2.2 cm: 500 / 54 = 9.26 cm3.
      fZy = CheckedSingle(CheckedDiv(10.0 * Iyy, static_cast<double>(Width) - 10.0 * CentroidFmWeb));
    } else {
      fZy = CheckedSingle(CheckedDiv(10.0 * Iyy, Width / 2.0));
    }
  }
  return fZy;
}

const std::string& TBaseStlSection::InfoLine() const {
  if (fInfoLine.empty()) fInfoLine = GetInfoLine();
  return fInfoLine;
}

std::string TBaseStlSection::CDLDataLine(bool IsOdd) const {
  (void)IsOdd;
  std::string s = LongName();
  // TableNumber keeps the commas as the only field separators.
  for (float v : {Depth, Width, Wt, FlangeT, WebT, RootRad, DBF}) s += "," + TableNumber(1, v);
  for (float v : {Rxx, Ryy}) s += "," + TableNumber(2, v);
  for (float v : {Ixx, Iyy, Zxx, CSA}) s += "," + TableNumber(0, v);
  return s;
}

std::string TBaseStlSection::MinorAxisStr() const {
  // Only the hot-finished 'Y' code; 'Z' gives "".
  if (!fIsHFRHSyy) return {};
  return NoBlanks(NomW + "x" + NomD + "x" + NameNumber(WebT)) + " RHS loaded about minor axis";
}

void TBaseStlSection::CheckAdvance() {
  struct Size {
    char code;
    const char* d;
    const char* w;
    const char* masses[4];
  };
  static constexpr Size kAdvance[] = {
      {'B', "406", "140", {"53"}},
      {'B', "406", "178", {"85"}},
      {'B', "457", "191", {"106", "133", "161"}},
      {'B', "533", "165", {"66", "75", "85"}},
      {'B', "533", "210", {"138"}},
      {'B', "533", "312", {"150", "182", "219", "273"}},
      {'B', "610", "178", {"82", "92", "100"}},
      {'C', "152", "152", {"44", "51"}},
      {'C', "203", "203", {"100", "113", "127"}},
  };
  // Reset first, so a changed designation can clear the flag; a match needs code, depth, width and
  // one listed mass, and empty mass slots are null and skipped.
  fIsAdvance = false;
  for (const Size& s : kAdvance) {
    if (s.code != fSecCode || NomD != s.d || NomW != s.w) continue;
    for (const char* m : s.masses) {
      if (m != nullptr && NomWt == m) fIsAdvance = true;
    }
  }
}

double TStlSection::GetPbc(double Lryy, TStlGrade Gr, TStlTable Table) const {
  return PbcFromTable(Lryy, Gr, Table, fIsHollow, DT);
}

std::string TStlSection::GetInfoLine() const {
  std::string s;
  if (!fIsHollow) {
    s = "D=" + Fixed(1, Depth) + " mm   B=" + Fixed(1, Width) + " mm   " + "t=" + Fixed(1, WebT) +
        " mm   T=" + Fixed(1, FlangeT) + " mm   ";
  }
  s += "I<\\>x</>=" + SigFig3Str(Ixx) + " cm<4>   " + "r<\\>y</>=" + Fixed(2, Ryy) + " cm   Z<\\>x</>=" +
       SigFig3Str(Zxx) + " cm<3>   ";
  if (fIsHollow) s += "A=" + SigFig3Str(CSA) + " cm<2>";
  return ReplaceAll("=", " = ", s);
}
