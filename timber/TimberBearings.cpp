/*
 * Writes, reads and renumbers the project-file data of a timber beam's two end bearings, and
 * writes their XML elements. Each project line's key is "tb", the end digit, then a field letter:
 * AddSaveLines writes one end's block and Process reads one line back into Ends[0] or Ends[1].
 * Text values have ';' swapped for '`' on writing and back on reading. The single Factor serves
 * both ends, so the last "f" line read sets it.
 */
#include "timber/TimberBearings.h"

#include "core/UserMessages.h"
#include "core/model/DesignTexts.h"
#include "core/queue/LineQueue.h"
#include "core/text/TextHelpers.h"

namespace {

// The number comes first because Process reads only the value's first character, so "2 [padstone]"
// reads back as type 2.
const char* TypeText(int t) {
  switch (t) {
    case 1: return "1 [user-defined]";
    case 2: return "2 [padstone]";
    case 3: return "3 [bearing plate]";
    default: return "0 [none]";
  }
}

// The reverse of ToFile, so a text that held a '`' of its own comes back as ';'.
std::string FromFile(const std::string& v) { return ReplaceChar('`', ';', v); }
std::string ToFile(const std::string& v) { return ReplaceChar(';', '`', v); }

}  // namespace

void TTimBearings::AddSaveLines(int n, std::vector<std::string>& ts) const {
  // An n of 2 selects the second end and any other n the first, matching Process, which reads
  // every end digit but '2' into Ends[0].
  const TBearingEnd& e = Ends[static_cast<std::size_t>(n == 2 ? 1 : 0)];
  const std::string p = "tb" + std::to_string(n);
  ts.emplace_back();
  ts.push_back("{bearing R" + std::to_string(n) + "}");
  ts.emplace_back();
  ts.push_back(p + "t [bearing type]=" + TypeText(e.BTyp));
  // These lines follow the type line because reading the type line clears IncAddLoad and reading a
  // "+" line sets it again.
  if (e.IncAddLoad) {
    ts.push_back(p + "+ [add desc]=" + ToFile(e.AddLoadDesc));
    ts.push_back(p + "+dead [add dead]=" + LocalToDotNumber(e.AddLoadDeadXP));
    ts.push_back(p + "+live [add live]=" + LocalToDotNumber(e.AddLoadLiveXP));
  }
  // The "p" line holds the pad height for type 2 and the plate thickness for type 3, and both read
  // back into BearHt.
  if (e.BTyp == 2 || e.BTyp == 3) {
    ts.push_back(p + "m [masonry desc]=" + ToFile(e.MasRef));
    // A file number: "." and no thousands separator whatever the desktop uses.
    ts.push_back(p + "s [masonry strength]=" + LocalToDotNumber(SigFig4Str(e.Stress)));
    ts.push_back(p + "w [width]=" + std::to_string(e.BearWid));
    ts.push_back(p + "l [length]=" + std::to_string(e.BearLen));
    if (e.BTyp == 2) {
      ts.push_back(p + "p [pad ht]=" + std::to_string(e.BearHt));
      ts.push_back(p + "u [unreinf]=" + std::string(e.UnreinfPS ? "1" : "0"));
    } else {
      ts.push_back(p + "p [plate thickness]=" + std::to_string(e.BearHt));
    }
    ts.push_back(p + "f [load factor]=" + FloatToDotStr(2, false, Factor));
  }
  // A bare "/=" line reads back as no notes, because Process drops an empty note while the list is
  // empty.
  if (e.Details.empty()) {
    ts.push_back(p + "/=");
  } else {
    ts.push_back("{bearing " + std::to_string(n) + " notes}");
    for (const std::string& d : e.Details) ts.push_back(p + "/=" + ToFile(d));
  }
}

bool TTimBearings::Process(const std::string& line) {
  // The beam's own width line, "tb [width]=", has a blank at index 2 and is left to the caller;
  // line[4] is read below, so five characters are needed.
  if (line.size() < 5 || line[0] != 't' || line[1] != 'b' || line[2] == ' ') return false;
  TBearingEnd& e = Ends[static_cast<std::size_t>(line[2] == '2' ? 1 : 0)];
  const char c = line[3];
  const char d = line[4];
  const std::string value = ValueText(line);
  // c is the field letter; d tells "+dead" and "+live" from "+ [add desc]", whose d is a blank.
  switch (c) {
    case '+':
      e.IncAddLoad = true;
      if (d == 'd')
        e.AddLoadDeadXP = CheckLoadExpression(value);
      else if (d == 'l')
        e.AddLoadLiveXP = CheckLoadExpression(value);
      else
        e.AddLoadDesc = FromFile(value);
      break;
    case '/':
      if (value.empty() && e.Details.empty()) break;
      // A note on an end of no type makes that end user-defined.
      if (e.BTyp == 0) e.BTyp = 1;
      e.Details.push_back(FromFile(value));
      break;
    case 'd':
      e.Details.clear();
      if (!value.empty()) e.Details.push_back(FromFile(value));
      break;
    case 'f': {
      const double f = DotStrToFloat(value);
      // The bounds carry a small tolerance for float text: "1.5" is kept and "1.2" becomes 1.6
      // with a warning.
      if (f < 1.3999999 || f > 1.6000001) {
        WarningDlg("Item " + std::to_string(Id) + " invalid load factor changed to 1.6");
        Factor = 1.6f;
      } else {
        Factor = static_cast<float>(f);
      }
      break;
    }
    case 'l': {
      const int v = StrToIntLoose(value);
      // A length outside 0 to 5000 is ignored and the previous value stays.
      if (v >= 0 && v <= 5000) e.BearLen = v;
      break;
    }
    case 'm':
      e.MasRef = FromFile(value);
      break;
    case 'p': {
      const int v = StrToIntLoose(value);
      if (v >= 0 && v <= 999) e.BearHt = v;
      break;
    }
    case 's':
      // Written with "."; a file from a desktop with a decimal comma still reads.
      e.Stress = static_cast<float>(DotStrToFloat(value));
      break;
    case 't': {
      // "7" or an empty value gives type 0, as does any text not starting with 1 to 3.
      const char t = value.empty() ? '0' : value[0];
      e.BTyp = (t >= '1' && t <= '3') ? t - '0' : 0;
      e.IncAddLoad = false;
      break;
    }
    case 'u':
      e.UnreinfPS = !value.empty() && value[0] == '1';
      break;
    case 'w': {
      const int v = StrToIntLoose(value);
      if (v >= 0 && v <= 5000) e.BearWid = v;
      break;
    }
    // An unknown field letter still counts as a bearing line and is taken with no effect.
    default:
      break;
  }
  return true;
}

void TTimBearings::SaveToXML(TXmlNode& Node) const {
  for (int n = 1; n <= 2; ++n) {
    const TBearingEnd& e = Ends[static_cast<std::size_t>(n - 1)];
    TXmlNode b = Node.AddChild("BEARING_R" + std::to_string(n));
    b.AddAttribute("Type", e.BTyp);
    b.AddAttribute("AddLoad", YesNoText[e.IncAddLoad ? 1 : 0]);
    if (e.IncAddLoad) {
      b.AddAttribute("AddLoadDesc", e.AddLoadDesc);
      b.AddAttribute("AddLoadDead", LocalToDotNumber(e.AddLoadDeadXP));
      b.AddAttribute("AddLoadLive", LocalToDotNumber(e.AddLoadLiveXP));
    }
    if (e.BTyp == 2 || e.BTyp == 3) {
      b.AddAttribute("Masonry", e.MasRef);
      b.AddAttribute("MasonryStrength", LocalToDotNumber(SigFig4Str(e.Stress)));
      b.AddAttribute("Width", e.BearWid);
      b.AddAttribute("Length", e.BearLen);
      b.AddAttribute("Height", e.BearHt);
      b.AddAttribute("LoadFactor", FloatToDotStr(2, false, Factor));
    }
  }
}

bool TTimBearings::Renumber(int OldId, int NewId) {
  bool changed = false;
  if (Id == OldId) {
    Id = NewId;
    changed = true;
  }
  // For example, OldId 12 and NewId 15 rewrite "#12R" to "#15R" in both load expressions of both
  // ends.
  const std::string from = "#" + std::to_string(OldId) + "R";
  const std::string to = "#" + std::to_string(NewId) + "R";
  bool any = false;
  for (const TBearingEnd& e : Ends)
    any = any || e.AddLoadDeadXP.find(from) != std::string::npos || e.AddLoadLiveXP.find(from) != std::string::npos;
  // Equal ids leave the loads unchanged, so changed reports only a real rewrite or a new Id.
  if (any && from != to) {
    for (TBearingEnd& e : Ends) {
      e.AddLoadDeadXP = ReplaceAll(from, to, e.AddLoadDeadXP);
      e.AddLoadLiveXP = ReplaceAll(from, to, e.AddLoadLiveXP);
    }
    changed = true;
  }
  return changed;
}
