/*
 * Translates between the family texts of the steel data file, one-letter family codes, and the
 * abbreviations and descriptions shown for those codes, and turns a steel grade into text by the
 * grade-naming setting. SecTypeCode reads a code from a file text, while SecTypeAbbrev and
 * SecTypeDesc go back from a code to text, the description falling back to the abbreviation.
 * Abbreviations and grade texts read SteelSettingVars on each call, so they follow the current
 * Advance and grade-naming settings.
 */
#include "steel/SectionFamilies.h"

#include <cctype>
#include <cmath>

#include "steel/SteelSettings.h"

namespace {

// Keeps at most the first three characters, upper-cased, then cuts leading and trailing blanks:
// "rhs*" gives "RHS", " UB" gives "UB", and an all-blank text gives an empty string.
std::string UpperTrimmed3(std::string_view text) {
  std::string s;
  for (std::size_t i = 0; i < text.size() && i < 3; ++i) {
    s += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

// Case-insensitive prefix test in which only text is upper-cased, so prefix must already be
// written in upper case.
bool StartsUpper(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

char SecTypeCode(std::string_view FamilyText) {
  struct Entry {
    const char* text;
    char code;
  };
  static constexpr Entry kFamilies[] = {
      {"BSB", 'A'}, {"UB", 'B'},  {"UKB", 'B'}, {"UC", 'C'},  {"UKC", 'C'},
      {"IPN", 'D'}, {"IPE", 'E'}, {"HE", 'H'},  {"RSJ", 'J'}, {"CH", 'N'},
      {"PFC", 'P'}, {"RHS", 'R'}, {"SHS", 'S'}, {"CHS", 'T'}, {"RHY", 'Y'},
  };
  // Only the trimmed first three characters are compared, so "HEA" (key "HEA") matches no entry
  // while "HE" matches H.
  const std::string key = UpperTrimmed3(FamilyText);
  for (const Entry& e : kFamilies) {
    if (key == e.text) return e.code;
  }
  // UKPFC needs its own test because its key "UKP" is in no table entry.
  if (StartsUpper(FamilyText, "UKPFC")) return 'P';
  return '\0';
}

std::string SecTypeAbbrev(char Code) {
  // The setting is read on every call, so a change to Advance shows at the next call.
  const bool adv = SteelSettingVars.Advance;
  switch (Code) {
    case 'A': return "BSB";
    case 'B': return adv ? "UKB" : "UB";
    case 'C': return adv ? "UKC" : "UC";
    case 'D': return "IPN";
    case 'E': return "IPE";
    case 'F': return "SFB";
    case 'G': return "ASB";
    case 'H': return "HE";
    case 'J': return "RSJ";
    case 'N': return "CH";
    case 'P': return adv ? "UKPFC" : "PFC";
    case 'R': return "RHS";
    case 'S': return "SHS";
    case 'T': return "CHS";
    case 'Y': return "RHS*";
    default: break;
  }
  // A code with no abbreviation shows as "?" followed by the code, e.g. 'U' gives "?U"; '\0' gives
  // "?" alone.
  std::string s = "?";
  if (Code != '\0') s += Code;
  return s;
}

std::string SecTypeDesc(char Code) {
  switch (Code) {
    case 'A': return "British Standard Beam";
    case 'B': return "Universal Beam";
    case 'C': return "Universal Column";
    case 'D': return "Euronorm section";
    case 'E': return "Euronorm beam";
    case 'F': return "Slimflor fabricated beam";
    case 'G': return "Asymmetric beam";
    case 'H': return "Euronorm wide flange beam";
    case 'J': return "Rolled steel joist";
    case 'N': return "Taper flange channel";
    case 'P': return "Parallel flange channel";
    case 'R': return "Hot-finished rectangular hollow section";
    case 'S': return "Hot-finished square hollow section";
    case 'T': return "Hot-finished circular hollow section";
    case 'U': return "Cold-formed rectangular\nhollow section (Hybox\xC2\xAE 355)";
    case 'V': return "Cold-formed square\nhollow section (Hybox\xC2\xAE 355)";
    case 'W': return "Cold-formed circular\nhollow section (Hybox\xC2\xAE 355)";
    case 'Y': return "Hot-finished rectangular hollow\nsection bent about minor axis";
    // Codes with no description fall back to the abbreviation, e.g. 'Z' gives "?Z".
    default: return SecTypeAbbrev(Code);
  }
}

void RemoveSlimFloorCodes(std::string& Codes) {
  std::string kept;
  for (char c : Codes) {
    if (c != 'F' && c != 'G') kept += c;
  }
  Codes = kept;
}

bool GradeNumbersPreferred() {
  return SteelSettingVars.StlGradeNamePref == 1 || SteelSettingVars.StlGradeNamePref == 3;
}

std::string GradeItemText(TStlGrade Gr) {
  // Any grade other than S355 is shown as the lower grade.
  if (GradeNumbersPreferred()) return Gr == S355 ? "50" : "43";
  return Gr == S355 ? "S355" : "S275";
}

std::string GradeText(TStlGrade Gr) {
  const bool high = Gr == S355;
  switch (SteelSettingVars.StlGradeNamePref) {
    case 1: return high ? "Grade 50" : "Grade 43";
    case 2: return high ? "S355 (Grade 50)" : "S275 (Grade 43)";
    case 3: return high ? "Grade 50 (S355)" : "Grade 43 (S275)";
    default: return high ? "S355" : "S275";
  }
}
