/*
 * Carries a timber, glulam or flitch member's design settings to and from its page fields, and
 * maps live-load classes onto a seven-item list. ReadTimberPage turns stored values into list
 * items and texts, falling back to defaults when a stored value is not on offer. WriteTimberPage
 * first reads the bolt diameter, so that a flitch page with an unreadable bolt changes nothing. It
 * then stores the fields, filling empty deflection limits with defaults. For glulam it derives the
 * grade number, width and depth from the lamination figures.
 */
#include "beam/design/TimberPageFields.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/expr/TypedValue.h"
#include "core/model/DesignTexts.h"
#include "core/text/TextHelpers.h"

namespace {

// The index of diam among FlitchBoltSizes, compared as text; 16 gives 3 and 14 gives -1.
int BoltItem(int diam) {
  for (int i = 0; i < 6; ++i)
    if (std::to_string(diam) == FlitchBoltSizes[i]) return i;
  return -1;
}

}  // namespace

std::string TimberSizeText(const std::string& Text) {
  // Only the first character is tested: "?150" becomes "?".
  if (Text.empty() || Text[0] == '?') return "?";
  return Text;
}

int MembersFromWidth(const std::string& Text) {
  // At least three characters are needed; "3no" gives 3, and "5NO" or "2N" give -1.
  if (Text.size() < 3) return -1;
  const char n = Text[0];
  if (n < '2' || n > '4') return -1;
  if (std::toupper(static_cast<unsigned char>(Text[1])) != 'N' ||
      std::toupper(static_cast<unsigned char>(Text[2])) != 'O')
    return -1;
  return n - '0';
}

int LLClassItem(TLLClass Class) {
  switch (Class) {
    case llDomestic: return 0;
    case llOffice: return 1;
    case llAssembly: return 2;
    case llShop: return 3;
    case llStorage: return 4;
    // The traffic classes have no list item of their own: they show as Shop and Office, and are
    // written back as those classes.
    case llTraffic1: return 3;
    case llTraffic2: return 1;
    case llRoof: return 5;
    case llSnow: return 6;
  }
  // Reached only for a value outside the named classes, which shows as Domestic.
  return 0;
}

TLLClass LLClassOfItem(int Item) {
  static const TLLClass classes[7] = {llDomestic, llOffice, llAssembly, llShop, llStorage, llRoof, llSnow};
  // Items outside 0..6 are clamped, so -1 gives Domestic and 9 gives Snow.
  return classes[std::clamp(Item, 0, 6)];
}

std::vector<std::string> TimberLLClassList() {
  std::vector<std::string> list;
  for (int item = 0; item < 7; ++item) list.push_back(CapitaliseWords(LLClassNames[LLClassOfItem(item)]));
  return list;
}

TTimberPageFields ReadTimberPage(const TTimData& d, int GradeCount) {
  TTimberPageFields f;
  f.Width = d.bXP;
  f.Depth = d.dXP;
  f.SpanMaxDef = d.SpanMaxDefXP;
  f.CantR1MaxDef = d.CantR1MaxDefXP;
  f.CantR2MaxDef = d.CantR2MaxDefXP;
  f.FlagIf = d.FlagIf;
  f.Flitched = d.Flitched;
  if (d.Flitched) {
    f.PlateThk = d.fbXP;
    f.PlateHt = d.fdXP;
    // A stored diameter that is not among the six sizes shows as "12"; both branches do the same.
    f.Bolt = BoltItem(d.fBoltDiam) >= 0 ? std::to_string(d.fBoltDiam) : "12";
  } else {
    f.PlateThk = "N/A";
    f.PlateHt = "N/A";
    f.Bolt = BoltItem(d.fBoltDiam) >= 0 ? std::to_string(d.fBoltDiam) : "12";
  }
  f.BoltOffset = std::clamp(d.fBoltOffset, 0, 200);
  f.Members = std::clamp(d.Members, 0, 4);
  // With no list to show (the timber list not read) the grade is kept as it is.
  f.GradeItem = GradeCount <= 0 || (d.GradeNo >= 0 && d.GradeNo < GradeCount) ? d.GradeNo : 0;
  f.Wet = d.Wet;
  f.E = d.ENet;
  f.K3Item = std::clamp(d.K3value, 0, 3);
  f.LLItem = LLClassItem(d.LLClass);
  f.Glulam = d.IsGlulam;
  if (d.IsGlulam) {
    const int g = static_cast<int>(d.GlulamGrade);
    // A glulam grade outside the name table shows as "C24".
    f.GlulamGrade = g >= 0 && g < GlulamGradeCount ? GlulamGradeNames[g] : "C24";
    f.LamCount = d.GlulamLamCt;
    f.LamThk = d.GlulamLamThk;
    // The glulam width is read from the typed width; 90 is kept, while 30 or text that reads as no
    // number within 40..400 gives 65.
    const double w = ReadTypedValue(d.bXP, "").value;
    f.GlulamWidth = w >= 40 && w <= 400 ? static_cast<int>(w) : 65;
  }
  f.ShowDetails = d.ShowDetails;
  f.Notes = d.Notes;
  return f;
}

void WriteTimberPage(const TTimberPageFields& f, const std::vector<std::string>& Grades, TTimData& d) {
  // A bolt diameter that cannot be read refuses the page before anything of it is stored.
  const TTypedValue bolt = ReadTypedWithin(f.Bolt.empty() ? std::string("12") : f.Bolt, "The bolt diameter", 0, 1000, true);
  // Only a flitch beam stores the bolt, so only a flitch beam refuses the page over it.
  if (f.Flitched && !bolt.Ok()) throw std::runtime_error(bolt.refusal);
  d.bXP = TimberSizeText(f.Width);
  d.dXP = TimberSizeText(f.Depth);
  d.SpanMaxDefXP = f.SpanMaxDef.empty() ? "0.003L" : f.SpanMaxDef;
  d.CantR1MaxDefXP = f.CantR1MaxDef.empty() ? "0.0015L" : f.CantR1MaxDef;
  d.CantR2MaxDefXP = f.CantR2MaxDef.empty() ? "0.0015L" : f.CantR2MaxDef;
  d.Members = std::clamp(f.Members, 0, 4);
  // Glulam may replace this with the position of its grade name in Grades.
  d.GradeNo = f.GradeItem;
  d.ENet = std::clamp(f.E, 0, 99999);
  d.K3value = std::clamp(f.K3Item, 0, 3);
  d.Wet = f.Wet;
  d.LLClass = LLClassOfItem(f.LLItem);
  d.IsGlulam = f.Glulam;
  if (f.Glulam) {
    d.GlulamGrade = static_cast<TGlulamGrade>(GlulamGradeIndex(f.GlulamGrade));
    const auto at = std::find(Grades.begin(), Grades.end(), f.GlulamGrade);
    if (at != Grades.end()) d.GradeNo = static_cast<int>(at - Grades.begin());
    // Fewer than three laminations become three, and a thickness below 10 becomes 33.
    d.GlulamLamCt = std::max(3, f.LamCount);
    d.GlulamLamThk = f.LamThk < 10 ? 33 : f.LamThk;
    // These overwrite the width and depth stored above: 5 laminations of 45 give depth "225".
    d.bXP = std::to_string(f.GlulamWidth > 37 ? f.GlulamWidth : 65);
    d.dXP = std::to_string(d.GlulamLamCt * d.GlulamLamThk);
  }
  d.FlagIf = std::clamp(f.FlagIf, 0, 99);
  d.ShowDetails = f.ShowDetails;
  d.Flitched = f.Flitched;
  if (f.Flitched) {
    d.fbXP = f.PlateThk;
    d.fdXP = f.PlateHt;
    // The bolt value is truncated to a whole diameter.
    d.fBoltDiam = static_cast<int>(bolt.value);
  }
  d.fBoltOffset = std::clamp(f.BoltOffset, 0, 200);
  d.Notes = f.Notes;
}
