// TBearings: project-file lines, XML elements, QA lines, summary lines and renumbering.
#include "beam/bearings/Bearings.h"
#include "beam/bearings/PlateSizes.h"
#include "beam/masonry/MasonryReference.h"

#include "core/UserMessages.h"
#include "core/model/DesignData.h"
#include "core/model/ItemNumberFields.h"
#include "core/model/NotesMerge.h"
#include "core/model/ReferenceTexts.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"

namespace {

const char* TypeLineValue(TBearingKind k) {
  switch (k) {
    case brUser: return "1 [user-defined]";
    case brPadstone: return "2 [padstone]";
    case brPlate: return "3 [bearing plate]";
    default: return "0 [none]";
  }
}

// ";" would cut a project line in two when it is read; it is written as "`".
std::string ToFile(const std::string& s) { return ReplaceChar(';', '`', s); }
std::string FromFile(const std::string& s) { return ReplaceChar('`', ';', s); }

static_assert(kLongestBearingSize == LongestSize, "a bearing's size field takes every size the sizing gives");

std::string ItemName(int id) { return "Item " + std::to_string(id) + " "; }

// The declaration of a bearing line's field ("bb1w"): a steel beam's bearings are written
// with the prefix "bb", a timber beam's with "tb".
const TFieldDecl& Declared(const std::string& prefix, const std::string& key) {
  return ItemNumberField(prefix == "tb" ? kTimberDesignItem : kBeamItem, key);
}

// A bearing field read whole by its declaration (core/text/FieldRead.h); a text that is none
// is refused, said and kept as written to be saved back, and not read (false).
// number: the text read as the number, where it is the value's number part ("2" of
// "2 [padstone]"); the value as written otherwise.
bool BearingFieldRead(int id, const std::string& v, const TFieldDecl& decl, TRefusedFields& refused,
                      const std::string& key, TFieldRead& read, const std::string* number = nullptr) {
  read = ReadField(number != nullptr ? *number : v, decl);
  if (!read.Ok()) {
    WarningDlg(ItemName(id) + read.refusal + ": it is not read; the file keeps it as written");
    refused.Refuse(key, v, read.refusal);
    return false;
  }
  refused.Accept(key);
  return true;
}

// A size of a bearing line: whole millimetres, as the bearing page and the sizing take them.
// A size written with a fraction is taken down to the whole millimetre below, which gives the
// bearing less area (never more) than written, and the user is told; a text that is no size
// from 0 to the longest is refused (-1).
int SizeRead(int id, const std::string& v, TRefusedFields& refused, const std::string& prefix, const std::string& key) {
  const TFieldDecl& decl = Declared(prefix, key);
  TFieldRead read;
  if (!BearingFieldRead(id, v, decl, refused, key, read)) return -1;
  const int whole = static_cast<int>(read.value);
  if (!read.note.empty())
    WarningDlg(ItemName(id) + decl.name + " " + TrimBlanks(v) + " mm is read as " + std::to_string(whole) +
               " mm (bearing sizes are whole millimetres)");
  return whole;
}

std::string YN(bool b) { return b ? "Y" : "N"; }

// A type line's value as the writer writes it ("2 [padstone]"): its number; any other text
// goes to the reader as it stands (a number alone is read; "2 [plate]" is refused).
std::string TypeNumberText(const std::string& v) {
  for (TBearingKind k : {brNone, brUser, brPadstone, brPlate})
    if (const std::string written = TypeLineValue(k); v == written) return written.substr(0, 1);
  return v;
}

}  // namespace

void TBearings::AddSaveLines(TLines& ts, const std::string& Prefix) const {
  const std::size_t first = ts.size();
  for (int i = 0; i < 2; ++i) {
    const std::string k = std::to_string(i + 1);
    const std::string P = Prefix + k;
    ts.push_back("");
    ts.push_back("{bearing R" + k + "}");
    ts.push_back("");
    ts.push_back(P + "t [bearing type]=" + TypeLineValue(BTyp[i]));
    // An end whose type line was refused keeps every line it was given, whatever it is read as.
    const bool typeUnread = !Refused.Why(P + "t").empty();
    if (IncAddLoad[i]) {
      ts.push_back(P + "+ [add desc]=" + ToFile(AddLoadDesc[i]));
      // Expressions carry their numbers with "." whatever the desktop uses.
      ts.push_back(P + "+dead [add dead]=" + ToFile(TypedToFile(AddLoadDeadXP[i])));
      ts.push_back(P + "+live [add live]=" + ToFile(TypedToFile(AddLoadLiveXP[i])));
    }
    if (SizedOnMasonry(BTyp[i]) || typeUnread) {
      ts.push_back(P + "m [masonry desc]=" + ToFile(MasRef[i]));
      ts.push_back(P + "s [masonry strength]=" + KeptDotText(LocalToDotNumber(SigFig4Str(Stress[i])), Stress[i]));
      ts.push_back(P + "w [width]=" + std::to_string(BearWid[i]));
      ts.push_back(P + "l [length]=" + std::to_string(BearLen[i]));
      if (BTyp[i] == brPadstone || (typeUnread && BTyp[i] != brPlate)) {
        ts.push_back(P + "p [pad ht]=" + std::to_string(BearHt[i]));
        ts.push_back(P + "u [unreinf]=" + std::string(UnreinfPS[i] ? "1" : "0"));
      } else {
        ts.push_back(P + "p [plate thickness]=" + std::to_string(BearHt[i]));
      }
    }
    // Every end with a bearing shows its reaction factored by Factor in a project of total
    // loads: the factor is kept with each, not only with the ends sized on masonry.
    if (BTyp[i] != brNone || typeUnread) ts.push_back(P + "f [load factor]=" + FloatToDotStr(2, false, Factor));
    if (Details[i].empty()) {
      ts.push_back(P + "/=");
    } else {
      ts.push_back("{bearing " + k + " notes}");
      for (const std::string& note : Details[i]) ts.push_back(P + "/=" + ToFile(note));
    }
  }
  Refused.WriteBack(ts, first);
}

bool TBearings::ProcessLine(const std::string& Line, const std::string& Prefix) {
  if (Line.size() < Prefix.size() + 2 || Line.compare(0, Prefix.size(), Prefix) != 0) return false;
  const int i = Line[Prefix.size()] == '2' ? 1 : 0;
  const char key = Line[Prefix.size() + 1];
  const char sub = Line.size() > Prefix.size() + 2 ? Line[Prefix.size() + 2] : '\0';
  const std::string v = ValueText(Line);
  const std::string lineKey = Line.substr(0, Prefix.size() + 2);
  RefusedPrefix = Prefix;
  auto inRange = [](int x, int hi) { return x >= 0 && x <= hi; };
  switch (key) {
    case '+':
      IncAddLoad[i] = true;
      // An expression read from a file comes back in the user's number format; one holding
      // "," is refused with the expression warning and made unusable.
      if (sub == 'd')
        AddLoadDeadXP[i] = CheckLoadExpression(FromFile(v));
      else if (sub == 'l')
        AddLoadLiveXP[i] = CheckLoadExpression(FromFile(v));
      else
        AddLoadDesc[i] = FromFile(v);
      break;
    case '/': {
      const std::string note = FromFile(ValueAsWritten(Line));
      if (note.empty() && Details[i].empty()) break;
      if (BTyp[i] == brNone) BTyp[i] = brUser;
      Details[i].push_back(note);
      break;
    }
    case 'd': {
      // The notes of an older line form, written back as "/" lines: read by their rule, so
      // that notes on an end without a bearing make it user-defined here as on reopening.
      Details[i].clear();
      const std::string note = FromFile(ValueAsWritten(Line));
      if (!note.empty()) {
        Details[i].push_back(note);
        if (BTyp[i] == brNone) BTyp[i] = brUser;
      }
      break;
    }
    case 'f': {
      // A text that is no number is refused and kept; a number outside 1.4 to 1.6 is put
      // right to 1.6, and said.
      TFieldRead read;
      if (!BearingFieldRead(Id, v, Declared(Prefix, lineKey), Refused, lineKey, read)) break;
      if (read.value < 1.3999999 || read.value > 1.6000001) {
        WarningDlg("Item " + std::to_string(Id) + " invalid load factor changed to 1.6");
        Factor = 1.6f;
      } else {
        // Taken as the file keeps it (2 decimals), so that the sheet is the same once saved;
        // a factor given with more is said.
        const std::string kept = FloatToDotStr(2, false, read.value);
        Factor = SingleOf(ReadField(kept, NumberField("")).value);
        if (Factor != SingleOf(read.value))
          WarningDlg("Item " + std::to_string(Id) + ": the bearings' load factor " + v + " is read as " + kept +
                     " (it is kept to two decimals)");
      }
      break;
    }
    case 'l': {
      // Any length the sizing can give (up to LongestSize) is read back as written.
      if (const int x = SizeRead(Id, v, Refused, Prefix, lineKey); inRange(x, LongestSize)) BearLen[i] = x;
      break;
    }
    case 'm': {
      // A reference with a choice none of the listed ones is refused and kept as written:
      // worked with, its strength and its description would each read the digit otherwise.
      const std::string ref = FromFile(v);
      if (const std::string unlisted = MasonryRefUnlistedChoice(ref); !unlisted.empty()) {
        const std::string why = "Bearing R" + std::to_string(i + 1) + ": the masonry reference \"" + ref +
                                "\" cannot be read: its " + unlisted + " is none of those listed";
        WarningDlg(ItemName(Id) + why + ": it is not read; the file keeps it as written");
        Refused.Refuse(lineKey, v, why);
        break;
      }
      Refused.Accept(lineKey);
      MasRef[i] = ref;
      break;
    }
    case 'p': {
      // A padstone height or plate thickness the sizing raised (it may pass any typed one)
      // is read back as written.
      if (const int x = SizeRead(Id, v, Refused, Prefix, lineKey); inRange(x, LongestSize)) BearHt[i] = x;
      break;
    }
    case 's': {
      // A masonry strength that is no number is refused, said, and not read.
      if (TFieldRead read; BearingFieldRead(Id, v, Declared(Prefix, lineKey), Refused, lineKey, read))
        Stress[i] = SingleOf(read.value);
      break;
    }
    case 't': {
      // One of the types, read whole: a text that is none is refused and kept as written,
      // and the end keeps the type it had.
      TFieldRead read;
      const std::string typeNumber = TypeNumberText(v);
      if (!BearingFieldRead(Id, v, Declared(Prefix, lineKey), Refused, lineKey, read, &typeNumber)) break;
      const int type = static_cast<int>(read.value);
      BTyp[i] = type == 1 ? brUser : type == 2 ? brPadstone : type == 3 ? brPlate : brNone;
      // Notes make an end without a bearing user-defined whichever line comes last, as the
      // saved file (type line first, then the notes) reads. The additional load read before
      // the type line stays: every line of an end counts whatever their order.
      if (BTyp[i] == brNone && !Details[i].empty()) BTyp[i] = brUser;
      break;
    }
    case 'u': {
      if (TFieldRead read; BearingFieldRead(Id, v, Declared(Prefix, lineKey), Refused, lineKey, read))
        UnreinfPS[i] = read.value == 1;
      break;
    }
    case 'w': {
      if (const int x = SizeRead(Id, v, Refused, Prefix, lineKey); inRange(x, LongestSize)) BearWid[i] = x;
      break;
    }
    default: break;
  }
  return true;
}

void TBearings::SaveToXML(TXmlNode& Node) const {
  for (int i = 0; i < 2; ++i) {
    TXmlNode e = Node.AddChild("BEARING_R" + std::to_string(i + 1));
    e.AddAttribute("Type", BearingKindName(BTyp[i]));
    e.AddAttribute("AddLoad", YN(IncAddLoad[i]));
    if (IncAddLoad[i]) {
      e.AddAttribute("AddLoadDesc", AddLoadDesc[i]);
      e.AddAttribute("AddLoadDead", AddLoadDeadXP[i]);
      e.AddAttribute("AddLoadLive", AddLoadLiveXP[i]);
    }
    if (SizedOnMasonry(BTyp[i])) {
      const std::string& r = MasRef[i];
      e.AddAttribute("MasonryRef", r);
      // The strength the end was sized on.
      const std::string strength = FloatToDotStr(3, false, DesignStress(i));
      if (r.size() >= 14 && IsMasonryRef(r)) {
        static constexpr const char* kMortar[] = {"M12", "M6", "M4", "M2"};
        e.AddAttribute("CalcMasonryStrength", "Y");
        e.AddAttribute("MortarClass", r[0] >= '0' && r[0] <= '2' ? kMortar[r[0] - '0'] : kMortar[3]);
        e.AddAttribute("UnitType", r[1] == '0' ? "Brick" : r[1] == '1' ? "Hollow block" : "Solid block");
        e.AddAttribute("UnitThk", r.substr(11, 3));
        e.AddAttribute("UnitStrength", r.substr(6, 4));
        e.AddAttribute("BearingClass", r[2] == '1' ? "Class 1" : r[2] == '2' ? "Class 2" : "Normal");
        e.AddAttribute("SpecialConst", YN(r[3] == '1'));
        e.AddAttribute("SpecialMfr", YN(r[4] == '1'));
        e.AddAttribute("MasonryStrength", strength);
      } else {
        e.AddAttribute("CalcMasonryStrength", "N");
        e.AddAttribute("MasonryStrength", strength);
      }
      e.AddAttribute("Width", BearWid[i]);
      e.AddAttribute("Length", BearLen[i]);
      e.AddAttribute("UnreinfPadstone", YN(UnreinfPS[i]));
      e.AddAttribute(BTyp[i] == brPadstone ? "PadstoneHt" : "PlateThk", BearHt[i]);
    }
    e.AddAttribute("NoteLines", static_cast<int>(Details[i].size()));
    if (!Details[i].empty()) {
      TXmlNode notes = e.AddChild("NOTES");
      for (std::size_t n = 0; n < Details[i].size(); ++n)
        notes.AddAttribute("Line_" + std::to_string(n + 1), Details[i][n]);
    }
  }
}

void TBearings::AddQALines(TLines& ts) const {
  auto sizes = [this](int i) { return "," + std::to_string(BearLen[i]) + "," + std::to_string(BearWid[i]); };
  auto thickness = [this](int i) {
    return "," + LocalToDotNumber(SigFig4Str(ReqdThk[i])) + "," + std::to_string(BearHt[i]);
  };
  std::string one = "Bearing 1=" + std::to_string(static_cast<int>(BTyp[0]));
  if (SizedOnMasonry(BTyp[0])) one += sizes(0) + thickness(0);
  std::string two = "Bearing 2=" + std::to_string(static_cast<int>(BTyp[1]));
  if (SizedOnMasonry(BTyp[1])) two += sizes(1);
  two += thickness(1);
  // The verdict goes last, so that the fields before it keep their places.
  if (fEndFailed[0]) one += ",FAIL";
  if (fEndFailed[1]) two += ",FAIL";
  ts.push_back(one);
  ts.push_back(two);
}

void TBearings::AddSummaryLines(TLines& ts) const {
  for (int i = 0; i < 2; ++i) {
    if (SummaryLine[i].empty()) continue;
    ts.push_back("<!>Bearing R" + std::to_string(i + 1) + ": " + SummaryLine[i]);
    if (ProjectInfo.SummaryNotes) MergeNotes(Details[i], ts, true, false);
  }
}

bool TBearings::Renumber(int OldId, int NewId) {
  if (Id != OldId || OldId == NewId) return false;
  Id = NewId;
  return true;
}

bool TBearings::RenumberDesign(TBaseItem& design, int OldId, int NewId, bool withReferences) {
  if (OldId == NewId) return false;
  bool changed = Renumber(OldId, NewId);
  if (withReferences)
    EachReferenceText([&](std::string& text) { changed = RenumberReferencesIn(text, OldId, NewId) || changed; });
  if (design.Id() == OldId) {
    design.SetEdited(true);
    design.SetId(NewId);
    changed = true;
  }
  return changed;
}

void TBearings::EachReferenceText(const std::function<void(std::string&)>& f) {
  for (int i = 0; i < 2; ++i) {
    f(AddLoadDeadXP[i]);
    f(AddLoadLiveXP[i]);
  }
}
