// TFlitchBeam: project-file lines, XML attributes, summary lines, renumbering and copying.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "beam/bearings/Bearings.h"
#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/model/AbstractBeam.h"
#include "core/model/DesignTexts.h"
#include "core/model/NotesMerge.h"
#include "core/model/ReferenceTexts.h"
#include "core/project/XmlNode.h"
#include "core/model/ItemFieldRead.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/ItemNumberFields.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/channel/MainChannel.h"
#include "timber/TimberBeam.h"
#include "timber/TimberFactors.h"
#include "timber/K3Choice.h"
#include "timber/TimberList.h"

namespace {

// The members line's key: "t" and the letter U+00F0.
const std::string kMembersKey = "t\xC3\xB0";

std::string ToFile(const std::string& v) { return ReplaceChar(';', '`', v); }
std::string FromFile(const std::string& v) { return ReplaceChar('`', ';', v); }
// A size or deflection limit: an earlier version's decimal comma reads as the number it was
// written as.
// A typed size or deflection limit (a limit longer than 7 characters is refused by ItemTextFits).
std::string Number7(const std::string& value) { return TypedNumberFromFile(value); }
std::string K3Text(int k3value) { return FloatToDotStr(2, false, 1 + 0.25 * k3value); }

std::string GradeName(const TTimData& d) {
  const int g = d.GradeNo;
  if (g >= 0 && g < TimberSpeciesCount()) return TimberList->Items(g)->Spec;
  return {};
}

void GradeError(int id, const std::string& value, const char* substitute) {
  WarningBox("Item " + std::to_string(id) + ": Timber grade data error",
             "Grade " + value + " not found in timber data file. " + substitute + " has been substituted",
             "Data file: " + TimberDataFileName());
}

}  // namespace

void TFlitchBeam::AddSaveLines(TLines& ts) {
  const std::size_t first = ts.size();
  TTimData& d = *Data;
  ts.emplace_back();
  ts.push_back("tb [width]=" + TypedToFile(d.bXP));
  ts.push_back("td [depth]=" + TypedToFile(d.dXP));
  ts.push_back("te [E-value]=" + std::to_string(d.ENet));
  // A grade number the list does not hold is written as the first grade, so that the grade
  // number and name lines agree.
  if (d.GradeNo < 0 || d.GradeNo >= TimberSpeciesCount()) d.GradeNo = 0;
  ts.push_back("tg [grade number]=" + std::to_string(d.GradeNo));
  ts.push_back("tn [grade]=" + GradeName(d));
  ts.push_back("tl [span max def]=" + TypedToFile(d.SpanMaxDefXP));
  ts.push_back("tm1 [cant max def]=" + TypedToFile(d.CantR1MaxDefXP));
  ts.push_back("tm2 [cant max def]=" + TypedToFile(d.CantR2MaxDefXP));
  ts.push_back("tk [k3 value]=" + K3Text(d.K3value));
  ts.push_back("tllclass [psi]=" + std::string(1, static_cast<char>('A' + static_cast<int>(d.LLClass))));
  ts.push_back("tw [wet]=" + std::string(d.Wet ? "1" : "0"));
  ts.push_back("tq [details]=" + std::string(d.ShowDetails ? "1" : "0"));
  ts.push_back(kMembersKey + " [number of members]=" + std::to_string(d.Members));
  ts.push_back("t? [flag %]=" + std::to_string(d.FlagIf));
  if (d.IsGlulam) {
    const int g = d.GlulamGrade;
    ts.push_back("tul [Glulam]=1");
    ts.push_back(std::string("tug [Grade]=") + (g >= 0 && g < GlulamGradeCount ? GlulamGradeNames[g] : ""));
    ts.push_back("tuct [Lam count]=" + std::to_string(d.GlulamLamCt));
    ts.push_back("tuthk [Lam thickness]=" + std::to_string(d.GlulamLamThk));
  }
  if (d.Flitched) {
    ts.emplace_back();
    ts.push_back("tf [is flitch beam]");
    ts.push_back("fb [plate width]=" + TypedToFile(d.fbXP));
    ts.push_back("fd [plate depth]=" + TypedToFile(d.fdXP));
    ts.push_back("fo [bolt diameter]=" + std::to_string(d.fBoltDiam));
    ts.push_back("fs [bolt offset]=" + std::to_string(d.fBoltOffset));
  }
  ts.emplace_back();
  if (d.Notes.empty()) {
    ts.push_back("t/=");
  } else {
    ts.push_back("{timber notes}");
    for (const std::string& n : d.Notes) ts.push_back("t/=" + ToFile(n));
  }
  Bearings->AddSaveLines(ts, "tb");
  RefusedFields.WriteBack(ts, first);
}

int TFlitchBeam::WholeField(const char* key, const std::string& value) {
  double v = 0;
  ReadItemField(*this, kTimberDesignItem, key, value, v);
  return static_cast<int>(v);
}

// An "f" line: the size, bolt diameter or bolt offset of the flitch plate; false for a line
// of no such kind.
bool TFlitchBeam::ReadFlitchPlateLine(const std::string& lcm) {
  TTimData& d = *Data;
  const std::string value = ValueText(lcm);
  switch (lcm[1]) {
    case 'b':
      if (const std::string plate = ValueText(ReplaceAll("V~", "D", lcm)); ItemTextFits(*this, "fb", ItemTypedField(kTimberDesignItem, "fb").name, plate, 7))
        d.fbXP = TypedFromFile(plate);
      d.Flitched = true;
      fSeen.Mark("plate width");
      fSeen.Mark("flitch");
      return true;
    case 'd':
      if (ItemTextFits(*this, "fd", ItemTypedField(kTimberDesignItem, "fd").name, value, 7)) d.fdXP = TypedFromFile(value);
      fSeen.Mark("plate depth");
      return true;
    case 'o': d.fBoltDiam = WholeField("fo", value); return true;
    case 's': d.fBoltOffset = WholeField("fs", value); return true;
    default: return false;
  }
}

// A grade named by the file: one that is not in the timber data is reported and C16 taken.
void TFlitchBeam::ReadGradeName(const std::string& value) {
  TTimData& d = *Data;
  int i = TimberList != nullptr ? TimberList->IndexOf(value) : -1;
  if (i < 0) {
    GradeError(Id(), value, "C16");
    i = TimberList != nullptr ? TimberList->IndexOf("C16") : 0;
  }
  d.GradeNo = i < 0 ? 0 : i;
  if (d.IsGlulam) d.GlulamGrade = static_cast<TGlulamGrade>(GlulamGradeIndex(value));
}

// A "tu" line: the glulam lamination count, grade, glulam itself or lamination thickness;
// false for a line of no such kind.
bool TFlitchBeam::ReadGlulamLine(const std::string& lcm) {
  TTimData& d = *Data;
  const std::string value = ValueText(lcm);
  const char c2 = lcm.size() > 2 ? lcm[2] : '\0';
  if (c2 == 'c') {
    d.GlulamLamCt = WholeField("tuct", value);
  } else if (c2 == 'g') {
    d.GlulamGrade = static_cast<TGlulamGrade>(GlulamGradeIndex(value));
    int i = TimberList != nullptr ? TimberList->IndexOf(value) : -1;
    if (i < 0) {
      const bool hasC24 = TimberList != nullptr && TimberList->IndexOf("C24") >= 0;
      const char* sub = hasC24 ? "C24" : "C16";
      GradeError(Id(), value, sub);
      d.GlulamGrade = static_cast<TGlulamGrade>(GlulamGradeIndex(sub));
      i = TimberList != nullptr ? TimberList->IndexOf(sub) : 0;
    }
    d.GradeNo = i < 0 ? 0 : i;
  } else if (c2 == 'l') {
    d.IsGlulam = true;
    fSeen.Mark("glulam");
    // The grade line stands before this one: a glulam grade named there is the member's
    // glulam grade, which a later "tug" line may still set (a file without one keeps it).
    if (TimberList != nullptr && d.GradeNo >= 0 && d.GradeNo < TimberList->Count()) {
      const std::string& name = TimberList->Items(d.GradeNo)->Spec;
      for (int g = 0; g < GlulamGradeCount; ++g)
        if (name == GlulamGradeNames[g]) d.GlulamGrade = static_cast<TGlulamGrade>(g);
    }
  } else if (c2 == 't') {
    d.GlulamLamThk = WholeField("tuthk", value);
  } else {
    return false;
  }
  return true;
}

void TFlitchBeam::Process(std::string& lcm) {
  if (lcm.size() < 2 || (lcm[0] != 'f' && lcm[0] != 't')) return;
  TTimData& d = *Data;
  const std::string value = ValueText(lcm);
  const char c1 = lcm[1];
  const char c2 = lcm.size() > 2 ? lcm[2] : '\0';
  if (lcm[0] == 'f') {
    if (ReadFlitchPlateLine(lcm)) lcm.clear();
    return;
  }
  if (lcm.rfind(kMembersKey, 0) == 0) {
    // 0 to 4, read whole; a text that is none is refused and kept as written.
    ReadItemWhole(*this, kTimberDesignItem, kMembersLineKey, value, d.Members);
    lcm.clear();
    return;
  }
  switch (c1) {
    case '!':
      lcm.clear();
      SetEdited(true);
      // While lines are read the beam designs its timber once they have ended.
      if (!LinesBeingRead()) AutoSelect();
      return;
    case '(':
      d.Notes.clear();
      if (lcm.size() > 2) d.Notes.push_back(FromFile(Utf8Left(lcm.substr(2), 255)));
      break;
    case ')':
      if (lcm.size() > 2) d.Notes.push_back(FromFile(Utf8Left(lcm.substr(2), 255)));
      break;
    case '/':
      // A note keeps its leading blanks.
      if (const std::string note = ValueAsWritten(lcm); !(note.empty() && d.Notes.empty()))
        d.Notes.push_back(FromFile(note));
      break;
    case '?': ReadItemWhole(*this, kTimberDesignItem, "t?", value, d.FlagIf); break;
    case 'b':
      if (c2 == ' ') {
        // Sizes are kept whole and read by their declaration when the beam is worked out
        // (a size that cannot be read is refused there, the text kept as written).
        d.bXP = Number7(value);
        // A solid member, unless the lines of the plate or of glulam were read before.
        if (!fSeen.Has("plate width")) d.fbXP.clear();
        if (!fSeen.Has("plate depth")) d.fdXP.clear();
        if (!fSeen.Has("flitch")) d.Flitched = false;
        if (!fSeen.Has("glulam")) d.IsGlulam = false;
        SetEdited(true);
      } else if (lcm.size() >= 5) {
        // A bearing line; one too short to hold its field is taken and ignored.
        Bearings->ProcessLine(lcm, "tb");
      }
      break;
    case 'd':
      d.dXP = Number7(value);  // read as the width is
      break;
    case 'e': d.ENet = WholeField("te", value); break;
    case 'f':
      d.Flitched = true;
      fSeen.Mark("flitch");
      break;
    case 'g': d.GradeNo = WholeField("tg", value); break;
    case 'k':
      // An older file without the wet line: the member is dry, unless the line was read.
      if (!fSeen.Has("wet")) d.Wet = false;
      {
        double k3 = 1;
        ReadItemField(*this, kTimberDesignItem, "tk", value, k3);
        d.K3value = K3ChoiceOf(k3);
      }
      break;
    case 'l':
      if (c2 == 'l') {
        // A class's letter, "A" to "I" (in either case); none given: class A. Any other text
        // is refused and kept as written.
        const std::string cls = UpperCaseAscii(TrimBlanks(value));
        std::vector<std::string> letters;
        for (int c = 0; c <= llSnow; ++c) letters.emplace_back(1, static_cast<char>('A' + c));
        if (cls.empty()) {
          d.LLClass = llDomestic;
        } else if (std::find(letters.begin(), letters.end(), cls) != letters.end() ||
                   ReadItemChoiceText(*this, "tllclass", "The live load class", value, letters)) {
          d.LLClass = static_cast<TLLClass>(cls[0] - 'A');
        }
      } else if (lcm.size() > 2) {
        if (ItemTextFits(*this, "tl", "The span deflection limit", value, 7)) d.SpanMaxDefXP = TypedNumberFromFile(value);
      }
      break;
    case 'm':
      if (lcm.size() > 2 && ItemTextFits(*this, c2 == '1' ? "tm1" : "tm2", "The cantilever deflection limit", value, 7))
        (c2 == '1' ? d.CantR1MaxDefXP : d.CantR2MaxDefXP) = TypedNumberFromFile(value);
      break;
    case 'n': ReadGradeName(value); break;
    case 'q':
      // "1" or "0" (an older file's "tq+" for shown).
      ReadItemFlag(*this, kTimberDesignItem, "tq", c2 == '+', value, d.ShowDetails);
      break;
    case 'u':
      if (!ReadGlulamLine(lcm)) return;
      break;
    case 'w':
      ReadItemFlag(*this, kTimberDesignItem, "tw", false, value, d.Wet);
      fSeen.Mark("wet");
      break;
    default: return;
  }
  lcm.clear();
}

void TFlitchBeam::AddXMLSaveLines(TXmlNode& Node) {
  const TTimData& d = *Data;
  const int g = d.GlulamGrade;
  const std::string glulamName = g >= 0 && g < GlulamGradeCount ? GlulamGradeNames[g] : "";
  auto yn = [](bool v) { return YesNoText[v ? 1 : 0]; };
  Node.AddAttribute("Members", d.Members);
  Node.AddAttribute("Width", TypedToFile(d.bXP));
  Node.AddAttribute("Depth", TypedToFile(d.dXP));
  Node.AddAttribute("Wet", yn(d.Wet));
  Node.AddAttribute("GradeNum", d.GradeNo);
  Node.AddAttribute("Grade", d.IsGlulam ? glulamName : GradeName(d));
  Node.AddAttribute("MaxDefSpan", TypedToFile(d.SpanMaxDefXP));
  Node.AddAttribute("MaxDefCantR1", TypedToFile(d.CantR1MaxDefXP));
  Node.AddAttribute("MaxDefCantR2", TypedToFile(d.CantR2MaxDefXP));
  Node.AddAttribute("K3", K3Text(d.K3value));
  Node.AddAttribute("Glulam", yn(d.IsGlulam));
  if (d.IsGlulam) {
    Node.AddAttribute("GlulamGrade", glulamName);
    Node.AddAttribute("Laminations", d.GlulamLamCt);
    Node.AddAttribute("LaminationThk", d.GlulamLamThk);
  }
  Node.AddAttribute("Flitched", yn(d.Flitched));
  if (d.Flitched) {
    Node.AddAttribute("FlitchPlateWidth", TypedToFile(d.fbXP));
    Node.AddAttribute("FlitchPlateDepth", TypedToFile(d.fdXP));
    Node.AddAttribute("FlitchBoltDiam", d.fBoltDiam);
    Node.AddAttribute("FlitchBoltOffset", d.fBoltOffset);
  }
  Node.AddAttribute("ShowDetails", yn(d.ShowDetails));
  Node.AddAttribute("PrtPrjOps", PrtPrjOps);
  Node.AddAttribute("Flag", d.FlagIf);
  Node.AddAttribute("NoteLines", static_cast<int>(d.Notes.size()));
  Bearings->SaveToXML(Node);
  TXmlNode notes = Node.AddChild("NOTES");
  for (std::size_t i = 0; i < d.Notes.size(); ++i) notes.AddAttribute("Line_" + std::to_string(i + 1), d.Notes[i]);
}

void TFlitchBeam::AddSummaryLines(TLines& ts) {
  const bool either = SendToMain(wmGetItemKind, Id()) == ABeam;
  ts.push_back(std::string("<!>") + (either ? " or " : "Use ") + Name());
  if (ProjectInfo.SummaryNotes) MergeNotes(Data->Notes, ts, true, true);
  if (MemberFails()) ts.push_back("<!><e>" + FailMsg());
}

bool TFlitchBeam::Renumber(int OldId, int NewId) { return Bearings->RenumberDesign(*this, OldId, NewId, true); }

void TFlitchBeam::CopyFrom(const TBaseItem& p) {
  TTimSection::CopyFrom(p);
  const auto* src = dynamic_cast<const TFlitchBeam*>(&p);
  if (src == nullptr || src == this) return;
  Data->Assign(src->Data.get());
  // The bearings are the other beam's, under this beam's item number; their lines are
  // worked out again by the next run.
  const int id = Bearings->Id;
  *Bearings = *src->Bearings;
  Bearings->Id = id;
  Bearings->DispLines.clear();
  Bearings->PrintLines.clear();
  SetEdited(true);
}
