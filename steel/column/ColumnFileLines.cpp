// The column's project-file lines and their reader (current and older keys), its XML item
// element, and the filter of old column default lines.
#include <algorithm>
#include <cctype>
#include <limits>

#include "core/UserMessages.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "core/model/ItemFieldRead.h"
#include "core/model/ItemNumberFields.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "steel/SteelCatalogue.h"
#include "steel/column/Stanchion.h"

namespace {

// The line queue splits lines at ";": texts keep theirs as the grave accent in the file.
std::string Escaped(const std::string& s) { return ReplaceChar(';', '`', s); }
std::string Unescaped(const std::string& s) { return ReplaceChar('`', ';', s); }

std::string Dot(int decimals, double x) { return FloatToDotStr(decimals, false, x); }
// A value worked with, as it reads back: never fewer decimals than were used.
std::string Kept(int decimals, float x) { return FloatToDotStrKept(decimals, x); }

// Setting a dead expression empties the live one; an empty dead text is "0.00".
void SetDead(TStnLoad& l, const std::string& xp) {
  l.fData.DeadXP = xp.empty() ? FloatToStrDec(2, false, 0) : xp;
  l.fData.LiveXP.clear();
}

TStnLoad& NewAxialLoad(TStanchData& d, const std::string& name) {
  TStnLoad& l = *d.AddLoad();
  l.fData.ActsAt = 'A';
  l.fData.LdName = name;
  return l;
}

// The section families a column is chosen from: a string of family codes ("CRS"), or an
// earlier file's set of family bits ("38"). Either is read whole; any other text is refused
// and kept as written, and the families are left as they were.
void ReadFamilies(TBaseItem& item, std::string& useWhat, const std::string& v) {
  const char* codes = "BCJPNRST";
  const std::string t = TrimBlanks(v);
  if (t.empty()) {
    useWhat = "C";
    return;
  }
  if (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '+') {
    int bits = 0;
    if (!ReadItemWhole(item, kColumnItem, "au", t, bits)) return;
    std::string out;
    for (int i = 0; i < 8; ++i)
      if (bits & (1 << i)) out += codes[i];
    useWhat = out.empty() ? "C" : out;
    return;
  }
  if (t.find_first_not_of(codes) != std::string::npos) {
    item.RefusedFields.Refuse("au", v,
                              "The section families \"" + t + "\" are neither family letters (" + codes +
                                  ") nor a number of family bits: the item is not worked out until it is put right");
    return;
  }
  item.RefusedFields.Accept("au");
  useWhat = t;
}

}  // namespace

double TBaseStanchion::Field(const char* key, const std::string& value) {
  double v = 0;
  ReadItemField(*this, kColumnItem, key, value, v);
  return v;
}

void TBaseStanchion::AddSaveLines(TLines& ts) {
  const std::size_t first = ts.size();
  const TStanchData& d = *Data;
  ts.push_back("Item " + std::to_string(Id()) + "=A column: " + ReplaceChar(';', ' ', d.Location));
  ts.push_back("az");
  ts.push_back("a# [Unique ID]=" + std::to_string(UniqueId()));
  ts.push_back("aj [location]=" + Escaped(d.Location));
  ts.push_back("au [use section types]=" + d.UseWhat);
  ts.push_back(std::string("ag [steel grade]=") + (d.Grade == S275 ? "43" : "50"));
  ts.push_back("");
  ts.push_back("{*** LOADS ***}");
  int i = 0;
  for (const auto& l : d.LoadList) {
    ts.push_back("");
    ts.push_back("{Load " + std::to_string(++i) + "}");
    ts.push_back("aln [load name]=" + Escaped(l->fData.LdName));
    ts.push_back("ald [dead]=" + TypedToFile(l->fData.DeadXP));
    ts.push_back("all [live]=" + TypedToFile(l->fData.LiveXP));
    ts.push_back("alo [offset]=" + TypedToFile(l->fData.OffsetXP));
    ts.push_back(std::string("alp [position]=") + l->fData.ActsAt);
  }
  ts.push_back("{------}");
  ts.push_back("");
  ts.push_back("alb [length]=" + Kept(3, d.LengthBelow));
  ts.push_back("aex [eff length x]=" + TypedToFile(d.LexXP));
  ts.push_back("aey [eff length y]=" + TypedToFile(d.LeyXP));
  if (d.ExtendsAbove) ts.push_back("ala [length above]=" + Kept(3, d.LengthAbove));
  ts.push_back("amj [additional moment desc]=" + Escaped(d.AddMomentDesc));
  ts.push_back("amx [additional moments]=" + Dot(3, d.AddMomentX));
  ts.push_back("amy [additional moments]=" + Dot(3, d.AddMomentY));
  ts.push_back("ampx [additional moments]=" + TypedToFile(d.UserAddMxxXP));
  ts.push_back("ampy [additional moments]=" + TypedToFile(d.UserAddMyyXP));
  ts.push_back(std::string("aq [show details]=") + (d.ShowDetails ? "Y" : "N"));
  ts.push_back(d.SSort == soCheck   ? "ao [check]=0"
               : d.SSort == soDepth ? "ao [sel min depth]=2"
                                    : "ao [sel min weight]=1");
  if (d.SSort == soCheck && d.Sect != nullptr) ts.push_back("an [user size]=" + d.Sect->Name());
  ts.push_back("ap [printops]=" + std::to_string(PrtPrjOps));
  ts.push_back(std::string("ab [base]=") + (d.Base ? "1" : "0"));
  if (!DeadLive()) ts.push_back("aw [factor loads]=" + Kept(3, d.BaseFactor));
  ts.push_back("af [conc fcu]=" + Dot(1, d.fcu));
  ts.push_back("at [plate thick]=" + std::to_string(d.BaseT));
  ts.push_back("ax [base dim1]=" + std::to_string(d.BaseB));
  ts.push_back("ay [base dim2]=" + std::to_string(d.BaseD));
  if (d.Notes.empty()) {
    ts.push_back("a/=");
  } else {
    ts.push_back("{notes}");
    for (const std::string& n : d.Notes) ts.push_back("a/=" + Escaped(n));
  }
  ts.push_back("a? [flag %]=" + std::to_string(d.FlagIf));
  ts.push_back("ac [recalc now]");
  RefusedFields.WriteBack(ts, first);
}

void TBaseStanchion::Process(std::string& lcm) {
  if (lcm.empty() || lcm[0] != 'a') return;
  const std::string line = lcm;
  lcm.clear();
  SetEdited(true);
  const std::size_t loads = Data->LoadList.size();
  if (!ProcessLine(line)) {
    lcm = line;
    return;
  }
  if (Data->LoadList.size() != loads) {
    // A new load: its live line is still to come.
    fSeen.Mark("loads");
    fSeen.Forget("live");
  }
  // The recalculation line works the column out at once, unless lines are being read (a project, or items read or pasted).
  const bool calc = line.size() >= 2 && line[1] == 'c' && !(line.size() >= 4 && line[2] == 'b');
  fReadSinceCalc = !calc || LinesBeingRead();
}

void TBaseStanchion::ReadFinished() {
  // A later line given to the item starts afresh.
  fSeen.Clear();
  if (!fReadSinceCalc) return;
  fReadSinceCalc = false;
  // A live load a dead-load line emptied and no live line gave is saved as an empty live
  // line, which reads as "0.00": it takes that form now, so that a second save writes what
  // the first did.
  for (auto& l : Data->LoadList)
    if (l->fData.LiveXP.empty()) l->fData.LiveXP = FloatToStrDec(2, false, 0);
  if (!DeadLive()) FoldColumnLoads(*Data);
  SetEdited(true);
  AutoSelect();
}

// A note line: "(" starts the notes afresh, ")" and "/" add one.
bool TBaseStanchion::ReadNoteLine(const std::string& line) {
  TStanchData& d = *Data;
  auto note = [&](const std::string& text) { d.Notes.push_back(Unescaped(Utf8Left(text, 255))); };
  switch (line[1]) {
    case '(':
      d.Notes.clear();
      if (line.size() >= 3) note(line.substr(2));
      return true;
    case ')': note(line.substr(2)); return true;
    case '/': {
      const std::string v = Unescaped(ValueAsWritten(line));
      if (!v.empty() || !d.Notes.empty()) d.Notes.push_back(v);
      return true;
    }
    default: return false;
  }
}

// An "aa" line of an older file: an axial load, its live part, the factor of the loads or
// the column's own weight.
bool TBaseStanchion::ReadAxialLine(char k3, const std::string& value) {
  TStanchData& d = *Data;
  switch (k3) {
    case 'd':
    case 't': SetDead(NewAxialLoad(d, "Axial load"), CheckLoadExpression(value)); return true;
    case 'f': ReadBaseFactor("aaf", value); return true;
    case 'l':
      LastLoad()->fData.LiveXP = CheckLoadExpression(value);
      fSeen.Mark("live");
      return true;
    case 'o': {
      // An older file's own weight per metre: a load of it times the length when it is above 0.
      double w = 0;
      if (ReadItemField(*this, kColumnItem, "aao", value, w) && w > 0)
        SetDead(NewAxialLoad(d, "o.w."), FloatToStrMaxDec(6, false, w) + " x L");
      return true;
    }
    case '\0': return true;
    default: return false;
  }
}

// An "al" line: a length, or the name, dead and live parts, offset and position of a load.
bool TBaseStanchion::ReadLoadLine(char k3, const std::string& value) {
  TStanchData& d = *Data;
  switch (k3) {
    case 'a':
      d.LengthAbove = static_cast<float>(Field("ala", value));
      d.ExtendsAbove = d.LengthAbove > 0 || !RefusedFields.Empty();
      fSeen.Mark("above");
      return true;
    case 'b': d.LengthBelow = static_cast<float>(Field("alb", value)); return true;
    case 'd': {
      // The live part read before the dead one stays.
      TStnLoad& l = *LastLoad();
      const std::string live = l.fData.LiveXP;
      SetDead(l, CheckLoadExpression(value));
      if (fSeen.Has("live")) l.fData.LiveXP = live;
      return true;
    }
    case 'l': {
      const std::string live = CheckLoadExpression(value);
      LastLoad()->fData.LiveXP = live.empty() ? FloatToStrDec(2, false, 0) : live;
      fSeen.Mark("live");
      return true;
    }
    case 'n': {
      TStnLoad& l = NewAxialLoad(d, Unescaped(value));
      l.fData.DeadXP = l.fData.LiveXP = FloatToStrDec(2, false, 0);
      return true;
    }
    // An earlier version's decimal comma reads as the number it was written as.
    case 'o': LastLoad()->fData.OffsetXP = TypedNumberFromFile(value); return true;
    case 'p': {
      // No position given: the column axis, which a blank or control character would
      // otherwise stand for in the file written next.
      const char k = FirstChar(value);
      LastLoad()->fData.ActsAt = static_cast<unsigned char>(k) <= ' ' ? 'A' : k;
      // One of the column's faces, its axis or "-"; nothing else is taken for the axis.
      if (!TrimBlanks(value).empty())
        ReadItemChoiceText(*this, "alp", "The position of load " + std::to_string(d.LoadList.size()), value,
                           {"A", "1", "2", "3", "4", "-"}, static_cast<int>(d.LoadList.size()) - 1);
      return true;
    }
    case '\0': return true;
    default: return false;
  }
}

// An "ar" line of an older file: a reaction of a beam at one of the column's four faces, its
// live part and its offset. A part is kept whole as written, as a load's own line is, and
// worked out by the load's declaration when the column is checked (a text it does not take is
// refused there, the load and the part named); the load is saved in the load's own lines, so
// that a refused part opened again is the same one load.
bool TBaseStanchion::ReadReactionLine(char k3, char k4, const std::string& line, const std::string& value) {
  TStanchData& d = *Data;
  if (line.size() >= 6 && k3 >= '1' && k3 <= '4') {
    if (k4 == '=' || k4 == 'D' || k4 == 'T') {
      TStnLoad& l = *d.AddLoad();
      l.fData.LdName = std::string("Reaction at ") + k3;
      l.fData.ActsAt = k3;
      l.fData.DeadXP = CheckLoadExpression(value);
      l.fData.LiveXP.clear();
      l.fData.OffsetXP = "100";
      return true;
    }
    if (k4 == 'L') {
      LastLoad()->fData.LiveXP = CheckLoadExpression(value);
      fSeen.Mark("live");
      return true;
    }
    if (k4 == 'X') {
      LastLoad()->fData.OffsetXP = TypedNumberFromFile(value);
      return true;
    }
  }
  return false;
}

void TBaseStanchion::ReadBaseFactor(const char* key, const std::string& value) {
  double read = 0;
  if (!ReadItemField(*this, kColumnItem, key, value, read)) return;
  const float f = SingleOf(read);
  const float kept = std::clamp(f, 1.4f, 1.6f);
  if (kept != f)
    WarningDlg("Column " + std::to_string(Id()) + ": the factor of the loads on the base, " + value +
               ", lies outside 1.4 to 1.6: " + FloatToStrDec(2, false, kept) + " is used");
  Data->BaseFactor = kept;
}

void TBaseStanchion::ReadStartingValues() {
  TStanchData& d = *Data;
  const auto fresh = [this](const char* field) { return !fSeen.Has(field); };
  if (fresh("section")) d.Sect = LightestUC();
  if (fresh("families")) d.UseWhat = "C";
  if (fresh("section") && fresh("order")) d.SSort = soWeight;
  if (fresh("above")) d.ExtendsAbove = false;
  if (fresh("typed mx") && fresh("mx")) d.UserAddMxxXP.clear();
  if (fresh("typed my") && fresh("my")) d.UserAddMyyXP.clear();
  if (fresh("loads")) d.ZapLoads();
}

bool TBaseStanchion::ProcessLine(const std::string& line) {
  TStanchData& d = *Data;
  const char k2 = line.size() > 1 ? line[1] : '\0';
  const char k3 = line.size() > 2 ? line[2] : '\0';
  const char k4 = line.size() > 3 ? line[3] : '\0';
  const std::string value = ValueText(line);
  switch (k2) {
    case '#':
      if (int id = 0; ReadItemWhole(*this, kColumnItem, "a#", value, id)) SetUniqueId(id);
      return true;
    case '(':
    case ')':
    case '/': return ReadNoteLine(line);
    case '?': ReadItemWhole(*this, kColumnItem, "a?", value, d.FlagIf); return true;
    case 'a': return ReadAxialLine(k3, value);
    case 'b':
      if (int base = 0; ReadItemWhole(*this, kColumnItem, "ab", value, base)) d.Base = base == 1;
      return true;
    case 'c':
      if (line.size() >= 4 && k3 == 'b') return true;
      IsNew = false;
      if (!LinesBeingRead()) AutoSelect();
      return true;
    case 'e': {
      // Effective lengths: an earlier version's decimal comma reads as the number it was
      // written as.
      auto number = [&value] { return TypedNumberFromFile(value); };
      // An older file's line of both: each length whose own line was not read.
      if (k3 == 'b' && !fSeen.Has("lex")) d.LexXP = number();
      if (k3 == 'b' && !fSeen.Has("ley")) d.LeyXP = number();
      // As written: only "l", the column length, is taken as "L" (a length the sheet wrote
      // as "-6 m." is read back so, not as "-6 M.").
      if (k3 == 'x') d.LexXP = ReplaceChar('l', 'L', number());
      if (k3 == 'y') d.LeyXP = ReplaceChar('l', 'L', number());
      if (k3 == 'x') fSeen.Mark("lex");
      if (k3 == 'y') fSeen.Mark("ley");
      return true;
    }
    case 'f': {
      double read = 0;
      // Read whole by its declaration; a value within it but outside the strengths worked
      // with is put right below, and said.
      if (!ReadItemField(*this, kColumnItem, "af", value, read)) return true;
      int f = 0;
      if (read < 0 || !IntWithin(read, 0, std::numeric_limits<int>::max(), f)) {
        WarningBox("Column " + std::to_string(Id()),
                   read < 0 ? "A negative concrete strength cannot be used" : "The concrete strength is out of range",
                   "f<cu> " + value + " N/mm\xC2\xB2 was read; " + std::to_string(d.fcu) + " N/mm\xC2\xB2 is kept");
        return true;
      }
      // The concrete strength is worked with in whole N/mm² (the sheet and the editor take
      // it so): one written with a fraction is taken down to the whole one below, which asks
      // more of the base (never less), and the user is told.
      if (f != read)
        WarningBox("Column " + std::to_string(Id()), "The concrete strength is taken in whole N/mm\xC2\xB2: f<cu> " +
                                                         value + " N/mm\xC2\xB2 was read; " + std::to_string(f) +
                                                         " N/mm\xC2\xB2 is used");
      d.fcu = f;
      return true;
    }
    case 'g': {
      // An older file's grade in the key ("ag4"); else "43" or "50", read whole.
      int grade = 0;
      if (k3 == '4' || k3 == '5')
        grade = k3 == '4' ? 43 : 50;
      else
        ReadItemWhole(*this, kColumnItem, "ag", value, grade);
      if (grade == 43) d.Grade = S275;
      if (grade == 50) d.Grade = S355;
      return true;
    }
    case 'j':
      d.Location = Unescaped(value);
      IsNew = false;
      return true;
    case 'l': return ReadLoadLine(k3, value);
    case 'm':
      if (k3 == 'c' && !d.LoadList.empty()) {
        TStnLoad& l = *d.LoadList.back();
        l.fData.LdName = "Applied load";
        l.fData.ActsAt = '1';
        l.fData.OffsetXP = "0";
      }
      if (k3 == 'j') d.AddMomentDesc = Unescaped(value);
      // Typed moments: an earlier version's decimal comma ("12,5") reads as the number it was
      // written as; any other text is kept as written. The worked-out moment ("amx", "amy")
      // stands for the typed one only in an older file without its line.
      if (k3 == 'p' && (k4 == 'x' || k4 == 'y')) {
        (k4 == 'x' ? d.UserAddMxxXP : d.UserAddMyyXP) = TypedFromFile(value);
        fSeen.Mark(std::string("typed m") + k4);
      }
      if ((k3 == 'x' || k3 == 'y') && !fSeen.Has(std::string("typed m") + k3)) {
        (k3 == 'x' ? d.UserAddMxxXP : d.UserAddMyyXP) = TypedFromFile(value);
        fSeen.Mark(std::string("m") + k3);
      }
      return true;
    case 'n': {
      fSeen.Mark("section");
      d.Sect = SectionByName(value);
      if (d.Sect == nullptr) {
        d.Sect = SubstituteSection();
        QueueAdd("$$$w=Column item " + std::to_string(Id()) + "\nCould not find " + value +
                 (d.Sect ? "\n" + d.Sect->Name() + " has been substituted" : std::string()));
      }
      d.SSort = soCheck;
      return true;
    }
    case 'o':
      fSeen.Mark("order");
      if (int order = 0; !TrimBlanks(value).empty() && ReadItemWhole(*this, kColumnItem, "ao", value, order))
        d.SSort = order == 0 ? soCheck : order == 1 ? soWeight : soDepth;
      return true;
    case 'p':
      if (int ops = 0; ReadItemWhole(*this, kColumnItem, "ap", value, ops)) TakePrintOptionsRead(ops, 64);
      return true;
    case 'q':
      // "Y" or "N" (an older file's "aq+"); an empty value is "N".
      d.ShowDetails = line.size() >= 3 && (k3 == '+' || TrimBlanks(value) == "Y");
      if (k3 != '+' && !TrimBlanks(value).empty())
        ReadItemChoiceText(*this, "aq", "Whether the details are shown", value, {"Y", "N"});
      return true;
    case 'r': return ReadReactionLine(k3, k4, line, value);
    case 't': d.BaseT = static_cast<int>(Field("at", value)); return true;
    case 'u':
      ReadFamilies(*this, d.UseWhat, value);
      fSeen.Mark("families");
      return true;
    case 'w': ReadBaseFactor("aw", value); return true;
    case 'x': d.BaseB = static_cast<int>(Field("ax", value)); return true;
    case 'y': d.BaseD = static_cast<int>(Field("ay", value)); return true;
    case 'z': ReadStartingValues(); return true;
    default: break;
  }
  return false;  // not a column line: handed back
}

void TBaseStanchion::AddXMLSaveLines(TXmlNode& Node) {
  const TStanchData& d = *Data;
  Node.AddAttribute("ItemType", "Column");
  Node.AddAttribute("Location", d.Location);
  Node.AddAttribute("Grade", d.Grade == S275 ? "S275" : "S355");
  Node.AddAttribute("Length", Dot(3, d.LengthBelow));
  Node.AddAttribute("LeMajor", TypedToFile(d.LexXP));
  Node.AddAttribute("LeMinor", TypedToFile(d.LeyXP));
  Node.AddAttribute("LengthAbove", Dot(3, d.LengthAbove));
  Node.AddAttribute("AddMomDesc", d.AddMomentDesc);
  Node.AddAttribute("AddMomMajor", TypedToFile(d.UserAddMxxXP));
  Node.AddAttribute("AddMomMinor", TypedToFile(d.UserAddMyyXP));
  Node.AddAttribute("ShowDetails", d.ShowDetails ? "Y" : "N");
  Node.AddAttribute("CheckOrder", d.SSort == soCheck    ? "Check"
                                  : d.SSort == soWeight ? "Weight"
                                  : d.SSort == soDepth  ? "Depth"
                                                        : "Table");
  Node.AddAttribute("Section", NamedSection() ? NamedSection()->Name() : std::string());
  Node.AddAttribute("PrintPrjOps", PrtPrjOps);
  Node.AddAttribute("Flag", d.FlagIf);
  Node.AddAttribute("Base", d.Base ? "1" : "0");
  if (d.Base) {
    Node.AddAttribute("BaseConcfcu", Dot(1, d.fcu));
    Node.AddAttribute("BaseDim1", d.BaseB);
    Node.AddAttribute("BaseDim2", d.BaseD);
    Node.AddAttribute("BaseThk", d.BaseT);
  }
  Node.AddAttribute("NoteLines", static_cast<int>(d.Notes.size()));
  struct Entry {
    char key;
    const char* dur;
    std::string name, xp, offset;
  };
  std::vector<Entry> entries;
  for (const auto& l : d.LoadList) {
    const TColDataRec& r = l->fData;
    if (l->Dead != 0) {
      std::string xp = r.DeadXP;
      if (FirstChar(xp) == '#' && LastChar(xp) == 'D') xp.pop_back();
      if (FirstChar(xp) == '#' && LastChar(xp) == 'L') xp = "0.00";
      entries.push_back({r.ActsAt, "G", r.LdName, TypedToFile(xp), TypedToFile(r.OffsetXP)});
    }
    if (l->Live != 0 && FirstChar(r.LiveXP) != '#')
      entries.push_back({r.ActsAt, "QA", r.LdName, TypedToFile(r.LiveXP), TypedToFile(r.OffsetXP)});
  }
  Node.AddAttribute("Loads", static_cast<int>(entries.size()));
  int n = 0;
  for (const Entry& e : entries) {
    TXmlNode c = Node.AddChild("LOAD_" + std::to_string(++n));
    c.AddAttribute("LoadActsAt", std::string(1, e.key));
    c.AddAttribute("LoadDur", e.dur);
    c.AddAttribute("LoadName", e.name);
    c.AddAttribute("LoadXP", e.xp);
    c.AddAttribute("LoadOffset", e.offset);
  }
  if (!d.Notes.empty()) {
    TXmlNode notes = Node.AddChild("NOTES");
    for (std::size_t i = 0; i < d.Notes.size(); ++i) notes.AddAttribute("Line_" + std::to_string(i + 1), d.Notes[i]);
  }
}

void FilterOldColumnDefaults(std::string& Line) {
  if (Line.size() >= 2 && Line[0] == 'a' && (Line[1] == 'g' || Line[1] == 'q' || Line[1] == 'u')) Line.clear();
}
