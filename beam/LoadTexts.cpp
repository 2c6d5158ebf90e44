// TLoad: the texts a load lends to the sheet's load table, the project file and the XML
// export, and the renumbering of its brought-forward references.
#include "beam/Load.h"
#include "core/text/TextHelpers.h"

namespace {

// Puts "<!>" between parts, none before the first: {"a", "b"} gives "a<!>b", and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& parts) {
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) s += "<!>";
    s += parts[i];
  }
  return s;
}

// rfind from position 0 can match only at the start, so it never scans the rest of s.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// Refreshes the texts first, then writes a blank line and keys numbered from one (i = 0 gives
// "ld1"); only the types that use a start, end or second value get those lines.
void TLoad::AddLoadSaveLines(int i, std::vector<std::string>& ts) {
  EvaluateIfEdited();
  const std::string k = "ld" + std::to_string(i + 1);
  ts.emplace_back();
  ts.push_back(k + fData.TypChar + fData.DurChar + " [new load]");
  ts.push_back(k + "de [load desc]=" + ReplaceChar(';', '`', fData.LdName));
  ts.push_back(k + (Typ == aVL ? "w1 [start load]=" : "w1 [load]=") + TypedToFile(fData.Ld1XP));
  if (Typ == aRL || Typ == aVL || Typ == aPL) ts.push_back(k + "x1 [start pos]=" + TypedToFile(fData.FromXP));
  if (Typ == aVL) ts.push_back(k + "w2 [end load]=" + TypedToFile(fData.Ld2XP));
  if (Typ == aRL || Typ == aVL) ts.push_back(k + "x2 [end pos]=" + TypedToFile(fData.ThruXP));
}

std::vector<std::pair<std::string, std::string>> TLoad::XMLLoadAttributes() {
  EvaluateIfEdited();
  std::string w1 = TypedToFile(fData.Ld1XP);
  std::string type(1, fData.TypChar);
  // A w1 text beginning with '#' is tagged by its last letter: one ending in 'L' is exported as a
  // zero load of type "-", and one ending in 'D' loses the letter.
  if (!w1.empty() && w1[0] == '#') {
    if (w1.back() == 'L') {
      // A live brought-forward part is not exported as a load.
      w1 = "0.00";
      type = "-";
    } else if (w1.back() == 'D') {
      w1.pop_back();
    }
  }
  std::vector<std::pair<std::string, std::string>> at;
  at.emplace_back("LoadType", type);
  // Any duration but 'D' is exported as "QA".
  at.emplace_back("LoadClass", fData.DurChar == 'D' ? "G" : "QA");
  at.emplace_back("Desc", fData.LdName);
  at.emplace_back("LoadXPw1", w1);
  if (Typ == aRL || Typ == aVL || Typ == aPL) at.emplace_back("LoadStartPos", fData.FromXP);
  if (Typ == aVL) at.emplace_back("LoadXPw2", fData.Ld2XP);
  if (Typ == aRL || Typ == aVL) at.emplace_back("LoadEndPos", fData.ThruXP);
  return at;
}

std::string TLoad::TableLine() const { return Join({Txt.begin(), Txt.end()}); }

std::string TLoad::CantLine() const {
  // Needs at least seven texts in Txt; the eighth field is TotL to two decimals.
  const std::string w1 = StartsWith(fData.Ld1XP, "#") ? SigFig4Str(TotL) + " [B/F]" : Txt[3];
  return Join({Txt[0], Txt[1], Txt[2], w1, Txt[4], Txt[5], Txt[6], FloatToStrDec(2, false, TotL)});
}

void TLoad::EachReferenceText(const std::function<void(std::string&)>& f) {
  for (std::string* xp : {&fData.Ld1XP, &fData.Ld2XP}) {
    const std::string before = *xp;
    f(*xp);
    // Only a text the callback changes marks the load edited and unsettled.
    if (*xp != before) {
      Edited = true;
      fSettled = false;
    }
  }
}
