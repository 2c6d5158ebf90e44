// TBasePost and TTimbPost: the project-file lines (written and read), the XML export
// attributes and the project summary lines.
#include <exception>

#include "core/UserMessages.h"
#include "core/model/DesignTexts.h"
#include "core/model/NotesMerge.h"
#include "core/project/XmlNode.h"
#include "core/model/ItemFieldRead.h"
#include "core/model/ItemNumberFields.h"
#include "core/model/ItemTypedFields.h"
#include "timber/K3Choice.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "timber/StrengthClass.h"
#include "timber/TimberFactors.h"
#include "timber/TimberList.h"
#include "timber/TimberPost.h"

namespace {

// The members line's key: "t" and the letter U+00F0.
const std::string kMembersKey = "t\xC3\xB0";

// The line queue splits project lines at ";": texts written as typed carry it as a grave
// accent.
std::string ToFile(const std::string& v) { return ReplaceChar(';', '`', v); }
std::string FromFile(const std::string& v) { return ReplaceChar('`', ';', v); }
std::string Dot(const std::string& v) { return TypedToFile(v); }
std::string K3Text(int k3value) { return FloatToDotStr(2, false, 1 + 0.25 * k3value); }

std::string GradeName(int g) {
  if (g >= 0 && g < TimberSpeciesCount()) return TimberList->Items(g)->Spec;
  return {};
}

std::string Prepared(const std::string& v) { return CheckLoadExpression(v); }
// Sizes, offsets, moments and effective lengths: an earlier version's decimal comma reads as
// the number it was written as.
std::string Number(const std::string& v) { return TypedNumberFromFile(v); }

// A typed field's line (a size, moment or effective length) kept in at most chars characters
// other than blanks: read into field as written, blanks and all, for the check to read whole
// by the field's declaration; a longer one is refused, named as its declaration names it, and
// kept as written, never cut to fit.
void Typed(TBaseItem& item, const char* key, std::size_t chars, const std::string& value, std::string& field) {
  if (ItemTextFits(item, key, ItemTypedField(kPostItem, key).name, value, chars)) field = Number(value);
}

// A post load's position as its line gives it: one of the post's faces, its axis or "-" (a
// load left out of the total), the axis also written in lower case; no position given: the
// axis. Any other text is refused and kept as written, the load taken at the axis meanwhile.
// nth: the load's place among the post's loads.
char LoadPositionRead(TBaseItem& post, const std::string& value, int nth) {
  const std::string position = UpperCaseAscii(TrimBlanks(value));
  const bool listed = position.empty() || position == "A" ||
                      ReadItemChoiceText(post, "tlp", "The position of load " + std::to_string(nth + 1), value,
                                         {"A", "1", "2", "3", "4", "-"}, nth);
  return listed && !position.empty() ? position[0] : 'A';
}

}  // namespace

void TBasePost::AddSaveLines(TLines& ts) {
  const std::size_t first = ts.size();
  TPostData& D = *Data;
  ts.push_back("Item " + std::to_string(Id()) + "=Post or stud");
  ts.push_back("t# [Unique ID]=" + std::to_string(UniqueId()));
  ts.push_back("tj [location]=" + ToFile(D.Location));
  ts.push_back("tl [length]=" + FloatToDotStrKept(3, D.ActLength));
  ts.emplace_back();
  const int n = static_cast<int>(D.LoadList.size());
  ts.push_back("    {" + std::to_string(n) + " load" + PluralS(n) + "}");
  ts.emplace_back();
  for (const auto& l : D.LoadList) {
    const TColDataRec& r = l->fData;
    ts.push_back("tln [load name]=" + ToFile(r.LdName));
    if (FDeadLive) {
      ts.push_back("tld [dead]=" + Dot(r.DeadXP));
      ts.push_back("tll [live]=" + Dot(r.LiveXP));
    } else {
      ts.push_back("tld [total]=" + Dot(r.DeadXP));
    }
    ts.push_back("tlo [offset]=" + Dot(r.OffsetXP));
    const bool placed = static_cast<unsigned char>(r.ActsAt) > ' ';
    ts.push_back("tlp [position]=" + std::string(1, placed ? r.ActsAt : 'A'));
    ts.emplace_back();
  }
  ts.emplace_back();
  ts.push_back("    {end loads}");
  ts.emplace_back();
  ts.push_back("tb [width]=" + Dot(D.bXP));
  ts.push_back("td [depth]=" + Dot(D.dXP));
  ts.push_back(std::string("tw [wet]=") + (D.Wet ? "1" : "0"));
  ts.push_back("tg [grade number]=" + std::to_string(D.GradeNo));
  ts.push_back("tn [grade]=" + GradeName(D.GradeNo));
  ts.push_back("tk [k3 value]=" + K3Text(D.K3value));
  ts.push_back("tmj[Add moment desc]=" + ToFile(D.AddMomentDesc));
  ts.push_back("tmx[x moment]=" + Dot(D.AddXMomentXP));
  ts.push_back("tmy[y moment]=" + Dot(D.AddYMomentXP));
  ts.push_back(kMembersKey + " [members]=" + std::to_string(D.Members));
  ts.push_back("tx [le xx]=" + Dot(D.LxEffXP));
  ts.push_back("ty [le yy]=" + Dot(D.LyEffXP));
  ts.push_back(std::string("tq [details]=") + (D.ShowDetails ? "1" : "0"));
  ts.push_back("tp [print ops]=" + std::to_string(PrtPrjOps));
  // The flag percentage is kept too, so that a post reads back flagged as it was saved.
  ts.push_back("t? [flag %]=" + std::to_string(D.FlagIf));
  ts.emplace_back();
  if (D.Notes.empty()) {
    ts.push_back("t/=");
  } else {
    ts.push_back("{notes}");
    for (const std::string& note : D.Notes) ts.push_back("t/=" + ToFile(note));
  }
  ts.push_back("t!");
  RefusedFields.WriteBack(ts, first);
}

void TBasePost::Process(std::string& lcm) {
  if (lcm.size() <= 1 || lcm[0] != 't') return;
  const std::string line = lcm;
  // The calculation line works the post out at once, unless lines are being read (a project, or items read or pasted).
  const bool calc = line[1] == '!' && !LinesBeingRead();
  try {
    ProcessLine(lcm);
  } catch (const std::exception& e) {
    RefuseUnreadLine(*this, line, e);
    lcm.clear();
  }
  if (lcm.empty()) fReadSinceCalc = !calc;
}

void TBasePost::ReadFinished() {
  // A later line given to the item starts afresh.
  fSeen.Clear();
  // A post whose lines end without the line that works it out (an older or hand-written
  // file) is worked out now, as it would be when the project is read again.
  if (!fReadSinceCalc) return;
  fReadSinceCalc = false;
  if (!FDeadLive) FoldLoadsIntoTotals();
  SetEdited(true);
  AutoSelect();
}

void TBasePost::ProcessLine(std::string& lcm) {
  TPostData& D = *Data;
  const std::string value = ValueText(lcm);
  if (lcm.rfind(kMembersKey, 0) == 0) {
    // 0 to 4, read whole; a text that is none is refused and kept as written.
    ReadItemWhole(*this, kPostItem, kMembersLineKey, value, D.Members);
    lcm.clear();
    return;
  }
  const char c1 = lcm[1];
  auto third = [&]() -> char {
    if (lcm.size() < 3) throw std::out_of_range("the line has no third character");
    return lcm[2];
  };
  switch (c1) {
    case '#':
      if (int id = 0; ReadItemWhole(*this, kPostItem, "t#", value, id)) SetUniqueId(id);
      break;
    case 'j':
      D.Location = FromFile(Utf8Left(value, 60));
      // An older file without the wet line: the post is dry, unless the line was read.
      if (!fSeen.Has("wet")) D.Wet = false;
      break;
    case 'l':
      switch (third()) {
        case ' ': case '=': {
          double length = 0;
          ReadItemField(*this, kPostItem, "tl", value, length);
          D.ActLength = static_cast<float>(length);
          break;
        }
        case 'd': {
          TPostLoad* l = LastLoad();
          l->fData.DeadXP = Prepared(value);
          // A total load has no live part, unless the load's live line was read.
          if (!fSeen.Has("live")) l->fData.LiveXP.clear();
          break;
        }
        case 'l':
          LastLoad()->fData.LiveXP = Prepared(value);
          fSeen.Mark("live");
          break;
        case 'n': {
          fSeen.Forget("live");
          TPostLoad* l = Data->AddLoad();
          l->fData.LdName = FromFile(value);
          l->fData.ActsAt = 'A';
          l->fData.DeadXP = FloatToStrDec(2, false, 0);
          l->fData.LiveXP = FloatToStrDec(2, false, 0);
          break;
        }
        case 'o': LastLoad()->fData.OffsetXP = Number(value); break;
        case 'p':
          LastLoad()->fData.ActsAt = LoadPositionRead(*this, value, static_cast<int>(D.LoadList.size()) - 1);
          break;
        default: return;
      }
      break;
    case 'b':
      Typed(*this, "tb", 7, value, D.bXP);
      SetEdited(true);
      break;
    case 'd': Typed(*this, "td", 7, value, D.dXP); break;
    case 'w':
      // "1" or "0" (an older file's "tw+" for wet).
      ReadItemFlag(*this, kPostItem, "tw", lcm.size() > 2 && lcm[2] == '+', value, D.Wet);
      fSeen.Mark("wet");
      break;
    case 'g': {
      double g = 0;
      ReadItemField(*this, kPostItem, "tg", value, g);
      D.GradeNo = static_cast<int>(g);
      break;
    }
    case 'n': {
      const int i = TimberList != nullptr ? TimberList->IndexOf(value) : -1;
      if (i >= 0) D.GradeNo = i;
      break;
    }
    case 'k': {
      double k3 = 1;
      ReadItemField(*this, kPostItem, "tk", value, k3);
      D.K3value = K3ChoiceOf(k3);
      break;
    }
    case 'm':
      switch (lcm.size() > 2 ? lcm[2] : '\0') {
        case 'j': D.AddMomentDesc = FromFile(Utf8Left(value, 40)); break;
        case 'y': Typed(*this, "tmy", 30, value, D.AddYMomentXP); break;
        default: Typed(*this, "tmx", 30, value, D.AddXMomentXP); break;
      }
      break;
    case 'x': Typed(*this, "tx", 12, value, D.LxEffXP); break;
    case 'y': Typed(*this, "ty", 12, value, D.LyEffXP); break;
    case 'q':
      // "1" or "0" (an older file's "tq+" for shown).
      ReadItemFlag(*this, kPostItem, "tq", lcm.size() > 2 && lcm[2] == '+', value, D.ShowDetails);
      break;
    case 'p':
      if (int ops = 0; ReadItemWhole(*this, kPostItem, "tp", value, ops)) TakePrintOptionsRead(ops, 128);
      break;
    case '/':
      // A note keeps its leading blanks.
      if (const std::string note = ValueAsWritten(lcm); !(note.empty() && D.Notes.empty()))
        D.Notes.push_back(FromFile(note));
      break;
    case '!':
      lcm.clear();
      if (LinesBeingRead()) return;
      if (!FDeadLive) FoldLoadsIntoTotals();
      SetEdited(true);
      AutoSelect();
      return;
    case '?': ReadItemWhole(*this, kPostItem, "t?", value, D.FlagIf); break;
    case '(':
      D.Notes.clear();
      if (lcm.size() > 2) D.Notes.push_back(FromFile(Utf8Left(lcm.substr(2), 255)));
      break;
    case ')':
      if (lcm.size() > 2) D.Notes.push_back(FromFile(Utf8Left(lcm.substr(2), 255)));
      break;
    case 'a':
      // An older file's axial load ("ta") and its live part ("tal"): kept whole as written and
      // worked out by the load's declaration when the post is checked, as a load's own lines.
      if (lcm.size() > 2 && lcm[2] == 'l') {
        LastLoad()->fData.LiveXP = Prepared(value);
        fSeen.Mark("live");
      } else {
        fSeen.Forget("live");
        TPostLoad* l = AddLoad();
        l->fData.ActsAt = 'A';
        l->fData.DeadXP = Prepared(value);
      }
      break;
    default: return;
  }
  lcm.clear();
}

void TBasePost::AddXMLSaveLines(TXmlNode& Node) {
  const TPostData& D = *Data;
  auto yn = [](bool v) { return YesNoText[v ? 1 : 0]; };
  Node.AddAttribute("ItemType", "Post or stud");
  Node.AddAttribute("Location", D.Location);
  Node.AddAttribute("Length", FloatToDotStr(3, false, D.ActLength));
  Node.AddAttribute("Members", D.Members);
  Node.AddAttribute("Width", Dot(D.bXP));
  Node.AddAttribute("Depth", Dot(D.dXP));
  Node.AddAttribute("Wet", yn(D.Wet));
  Node.AddAttribute("GradeNum", D.GradeNo);
  Node.AddAttribute("Grade", GradeName(D.GradeNo));
  Node.AddAttribute("K3", K3Text(D.K3value));
  Node.AddAttribute("LeMajor", Dot(D.LxEffXP));
  Node.AddAttribute("LeMinor", Dot(D.LyEffXP));
  Node.AddAttribute("AddMomDesc", D.AddMomentDesc);
  Node.AddAttribute("AddMomMajor", Dot(D.AddXMomentXP));
  Node.AddAttribute("AddMomMinor", Dot(D.AddYMomentXP));
  Node.AddAttribute("ShowDetails", yn(D.ShowDetails));
  Node.AddAttribute("PrtPrjOps", PrtPrjOps);
  Node.AddAttribute("Flag", D.FlagIf);
  int n = 0;
  auto part = [&](const TPostLoad& l, const char* dur, const std::string& xp) {
    TXmlNode e = Node.AddChild("LOAD_" + std::to_string(++n));
    e.AddAttribute("LoadActsAt", std::string(1, l.fData.ActsAt));
    e.AddAttribute("LoadDur", dur);
    e.AddAttribute("LoadName", l.fData.LdName);
    e.AddAttribute("LoadXP", xp);
    e.AddAttribute("LoadOffset", Dot(l.fData.OffsetXP));
  };
  for (const auto& l : D.LoadList) {
    if (l->Dead != 0) {
      std::string xp = l->fData.DeadXP;
      if (FirstChar(xp) == '#') {
        if (LastChar(xp) == 'D') xp.pop_back();
        else if (LastChar(xp) == 'L') xp = "0.00";
      }
      part(*l, FDeadLive ? "G" : "QA", Dot(xp));
    }
    if (l->Live != 0 && FirstChar(l->fData.LiveXP) != '#') part(*l, "QA", Dot(l->fData.LiveXP));
  }
  Node.AddAttribute("Loads", n);
  Node.AddAttribute("NoteLines", static_cast<int>(D.Notes.size()));
  TXmlNode notes = Node.AddChild("NOTES");
  for (std::size_t i = 0; i < D.Notes.size(); ++i) notes.AddAttribute("Line_" + std::to_string(i + 1), D.Notes[i]);
}

void TTimbPost::AddSummaryLines(TLines& ts) {
  ts.push_back(StrFixed(Id(), 3, 0) + ":<!>Timber post/stud: " + Data->Location);
  ts.push_back("<!>Use " + Name());
  if (!FailMsg().empty()) ts.push_back("<e><!>" + FailMsg());
  if (!InputError.empty()) ts.push_back("<e><!>" + InputError);
  if (ProjectInfo.SummaryNotes) MergeNotes(Data->Notes, ts, true, true);
}
