// TStlBeam: its project-file lines, the old-format line filters, the "STEEL" element of the
// XML export and the copy of a steel design.
#include <string>

#include "core/UserMessages.h"
#include "core/expr/TypedValue.h"
#include "core/model/AbstractBeam.h"
#include "core/model/ItemFieldRead.h"
#include "core/model/ItemTypedFields.h"
#include "core/model/ItemNumberFields.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "core/text/TextHelpers.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/SteelSettings.h"
#include "steel/StlBeam.h"

namespace {

// The character (UTF-8 text) at 0-based character index idx of s; "" past the end.
std::string CharAt(const std::string& s, int idx) {
  int k = -1;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) == 0x80) continue;
    if (++k == idx) {
      std::size_t j = i + 1;
      while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
      return s.substr(i, j - i);
    }
  }
  return {};
}

// The characters from 0-based index from on, at most count of them.
std::string CharsFrom(const std::string& s, int from, int count) {
  std::string out;
  for (int i = from; i < from + count; ++i) {
    const std::string c = CharAt(s, i);
    if (c.empty()) break;
    out += c;
  }
  return out;
}

std::string FromFile(const std::string& s) { return ReplaceChar('`', ';', s); }
std::string ToFile(const std::string& s) { return ReplaceChar(';', '`', s); }

// A grade as the project file may hold it; false when the text names no grade.
bool ReadGrade(const std::string& value, TStlGrade& grade) {
  const std::string v = UpperCaseAscii(DeleteChar(' ', value));
  if (v == "43" || v == "275" || v == "S275" || v == "GRADE43") {
    grade = S275;
    return true;
  }
  if (v == "50" || v == "355" || v == "S355" || v == "GRADE50") {
    grade = S355;
    return true;
  }
  return false;
}

}  // namespace

// ---- Writing ----

void TStlBeam::AddSaveLines(TLines& ts) {
  const int n = Data->Multi + 1;
  ts.insert(ts.end(), {"", "{steel data}", ""});
  ts.push_back(std::string("bg [steel grade]=") + (Data->Grade == S275 ? "43" : "50"));
  ts.push_back("b" + std::to_string(n) + " [members]=" + std::to_string(n));
  ts.push_back(std::string("bmsn [multi-sec note]=") + (Data->AutoAddMultiSecNote ? "Y" : "N"));
  ts.push_back("bu [sections]=" + Data->UseWhat);
  ts.push_back("bò [min width]=" + std::to_string(Data->MinW));
  ts.push_back("bó [max width]=" + std::to_string(Data->MaxW));
  ts.push_back("be [span eff len]=" + TypedToFile(Data->SpanEffLXP));
  ts.push_back("bl [span mex def]=" + TypedToFile(Data->SpanMaxDefXP));
  ts.push_back("bf1 [cant eff len]=" + TypedToFile(Data->CantR1EffLXP));
  ts.push_back("bf2 [cant eff len]=" + TypedToFile(Data->CantR2EffLXP));
  ts.push_back("bm1 [cant max def]=" + TypedToFile(Data->CantR1MaxDefXP));
  ts.push_back("bm2 [cant max def]=" + TypedToFile(Data->CantR2MaxDefXP));
  const char* order = Data->SSort == soCheck ? "0" : Data->SSort == soWeight ? "1" : "2";
  if (!MissingSection.empty()) order = "0";
  ts.push_back(std::string("bo [check order]=") + order);
  ts.push_back("b? [flag %]=" + std::to_string(Data->FlagIf));
  ts.push_back(std::string("bq [show details]=") + (Data->ShowDetails ? "1" : "0"));
  ts.push_back("");
  if (!MissingSection.empty())
    ts.push_back("bn [check section]=" + MissingSection);
  else if (Chk && ThisStl != nullptr)
    ts.push_back("bn [check section]=" + ThisStl->Name());
  Bearings->AddSaveLines(ts, "bb");
  ts.insert(ts.end(), {"", "{steel notes}", ""});
  if (Data->Notes.empty())
    ts.push_back("b/=");
  else
    for (const std::string& l : Data->Notes) ts.push_back("b/=" + ToFile(l));
}

// ---- Reading ----

void TStlBeam::Process(std::string& lcm) {
  if (lcm.size() < 2) return;
  if (lcm.compare(0, 2, "sc") == 0) lcm = "bf" + lcm.substr(2);
  if (lcm[0] == 's') {
    static const char* const old[] = {"e", "i", "l", "m", "o", "u", "ò", "ó", "(", ")"};
    const std::string c = CharAt(lcm, 1);
    for (const char* o : old)
      if (c == o) {
        lcm[0] = 'b';
        break;
      }
  }
  if (lcm[0] != 'b') return;
  const std::string line = lcm;
  const std::string key = CharAt(line, 1);
  const std::string third = CharAt(line, 2);
  const std::string value = ValueText(line);
  const std::string item = "Item " + std::to_string(Id());
  auto warn = [&](const std::string& message) {
    InputWarnings.push_back(message);
    WarningBox(item + " steel data", message, line);
  };
  // A field refused is the beam's: its analysis names it, and its saved lines keep the text.
  TBaseItem& beam = Loads != nullptr ? static_cast<TBaseItem&>(*Loads) : *this;
  lcm.clear();
  if (key == "(") {
    Data->Notes.clear();
    if (Utf8Length(line) >= 3) Data->Notes.push_back(FromFile(CharsFrom(line, 2, 255)));
  } else if (key == ")") {
    Data->Notes.push_back(FromFile(CharsFrom(line, 2, 255)));
  } else if (key == "/") {
    // A note keeps its leading blanks.
    const std::string note = ValueAsWritten(line);
    if (!(note.empty() && Data->Notes.empty())) Data->Notes.push_back(FromFile(note));
  } else if (key == "1" || key == "2" || key == "3") {
    Data->Multi = key[0] - '1';
  } else if (key == "?") {
    ReadItemWhole(beam, kBeamItem, "b?", value, Data->FlagIf);
  } else if (key == "b") {
    // A bearing line the bearings cannot read (too short to hold a key) is dropped all the same.
    Bearings->ProcessLine(line, "bb");
  } else if (key == "c") {
    // While lines are read the beam designs its steel once they have ended.
    if (LinesBeingRead())
      SetEdited(true);
    else
      AutoSelect();
  } else if (key == "e") {
    if (ItemTextFits(beam, "be", ItemTypedField(kSteelDesignItem, "be").name, value, 14)) Data->SpanEffLXP = TypedFromFile(value);
  } else if (key == "f") {
    if (ItemTextFits(beam, "bf" + third, "The cantilever effective length", value, 14))
      (third == "1" ? Data->CantR1EffLXP : Data->CantR2EffLXP) = TypedFromFile(value);
  } else if (key == "g") {
    TStlGrade g = S275;
    if (!ReadGrade(value, g))
      warn("The steel grade \"" + value + "\" is not known: the beam is checked in S275, the lower grade");
    Data->Grade = g;
  } else if (key == "h") {
  } else if (key == "l") {
    if (ItemTextFits(beam, "bl", ItemTypedField(kSteelDesignItem, "bl").name, value, 8)) Data->SpanMaxDefXP = TypedFromFile(value);
  } else if (key == "m") {
    if (third == "s") {
      // "Y" or "N" in either case (none given: "N"); any other text is refused and kept.
      const std::string note = UpperCaseAscii(TrimBlanks(value));
      if (note.empty() || note == "Y" || note == "N" ||
          ReadItemChoiceText(beam, "bmsn", "Whether a note on the members is added", value, {"Y", "N"}))
        Data->AutoAddMultiSecNote = note == "Y";
    }
    else if (ItemTextFits(beam, "bm" + third, "The cantilever deflection limit", value, 8))
      (third == "1" ? Data->CantR1MaxDefXP : Data->CantR2MaxDefXP) = TypedFromFile(value);
  } else if (key == "n") {
    ThisStl = SectionByName(value);
    NamedNoSection = ThisStl == nullptr;
    if (ThisStl != nullptr) {
      Chk = true;
      Data->SSort = soCheck;
      MissingSection.clear();
    } else {
      // A line naming nothing leaves the section a beam without a section line starts from,
      // as the saved file (which holds no section line) reads.
      if (value.empty()) ThisStl = StartingSection();
      Chk = false;
      Data->SSort = soWeight;
      if (!value.empty()) {
        MissingSection = value;
        warn("Section " + value +
             " is not in the steel section catalogue: a section will be selected instead; the project keeps " + value);
      }
    }
  } else if (key == "o") {
    if (third == "0" || third == "1" || third == "2") {
      Data->SSort = static_cast<TStlOrder>(third[0] - '0');
    } else {
      const std::string v = TrimBlanks(value);
      if (v == "0" || v == "1" || v == "2")
        Data->SSort = static_cast<TStlOrder>(v[0] - '0');
      else
        warn("The section order \"" + value + "\" is not known: the sections are tried by weight");
      if (!(v == "0" || v == "1" || v == "2")) Data->SSort = soWeight;
    }
    // A section to check that is not in the catalogue, or a section line that named none,
    // leaves no section to check: the beam selects one (as its warning says and the saved
    // file reads), also when the order line follows the section line.
    if (Data->SSort == soCheck && (!MissingSection.empty() || ThisStl == nullptr || NamedNoSection))
      Data->SSort = soWeight;
    SetEdited(true);
  } else if (key == "q") {
    Data->ShowDetails = third == "+" || ValueInt(line) == 1;
  } else if (key == "u") {
    Data->UseWhat = value;
  } else if (key == "ò") {
    ReadItemWhole(beam, kBeamItem, "bò", value, Data->MinW);
  } else if (key == "ó") {
    ReadItemWhole(beam, kBeamItem, "bó", value, Data->MaxW);
  } else {
    lcm = line;
  }
}

// ---- Old formats ----

void FilterOldSteelLine(std::string& line) {
  if (line.size() < 2 || line[0] != 's') return;
  if (line[1] == '?' || line[1] == 'w') {
    line.clear();
  } else if (line[1] == 'r') {
    std::string name = SteelSettingVars.SteelDataFile;
    ReadSteelFile(name);
    line.clear();
  }
}

void FilterOldBeamDefaults(std::string& line) {
  if (line.size() < 2 || line[0] != 'b') return;
  const std::string c = CharAt(line, 1);
  for (const char* k : {"f", "g", "l", "m", "o", "q", "u", "ò", "ó"})
    if (c == k) {
      line.clear();
      return;
    }
}

// ---- XML ----

void TStlBeam::AddXMLSaveLines(TXmlNode& Node) {
  Node.AddAttribute("Grade", Data->Grade == S275 ? "S275" : "S355");
  Node.AddAttribute("Sections", Data->Multi + 1);
  Node.AddAttribute("MinW", Data->MinW);
  Node.AddAttribute("MaxW", Data->MaxW);
  Node.AddAttribute("MaxDefSpan", TypedToFile(Data->SpanMaxDefXP));
  Node.AddAttribute("MaxDefCantR1", TypedToFile(Data->CantR1MaxDefXP));
  Node.AddAttribute("MaxDefCantR2", TypedToFile(Data->CantR2MaxDefXP));
  Node.AddAttribute("Restraints", 0);
  // L stands for the span: only a length that reads as 0 is full restraint ("L" is not).
  if (const TTypedValue le = ReadTypedValue(Data->SpanEffLXP, "", 'L', 1); le.Ok() && le.value == 0) {
    Node.AddAttribute("Restrained", "Full");
  } else if (Data->SpanEffLXP == "1.0L") {
    Node.AddAttribute("Restrained", "Unrestrained");
  } else {
    Node.AddAttribute("Restrained", "User-entered Leff");
    Node.AddAttribute("Leff", TypedToFile(Data->SpanEffLXP));
  }
  Node.AddAttribute("LeffCantR1", TypedToFile(Data->CantR1EffLXP));
  Node.AddAttribute("LeffCantR2", TypedToFile(Data->CantR2EffLXP));
  Node.AddAttribute("EndRestraint1", "E");
  Node.AddAttribute("EndRestraint2", "E");
  static const char* const orders[] = {"Check", "Weight", "Depth", "Table"};
  Node.AddAttribute("CheckOrder", orders[Data->SSort]);
  const TStlSection* named = NamedSection();
  Node.AddAttribute("Section", named != nullptr ? named->Name() : std::string());
  Node.AddAttribute("ConsiderSecTypes", Data->UseWhat);
  Node.AddAttribute("ShowDetails", Data->ShowDetails ? "Y" : "N");
  Node.AddAttribute("PrtPrjOps", PrtPrjOps);
  Node.AddAttribute("Flag", Data->FlagIf);
  Node.AddAttribute("NoteLines", static_cast<int>(Data->Notes.size()));
  Bearings->SaveToXML(Node);
  TXmlNode notes = Node.AddChild("NOTES");
  for (std::size_t i = 0; i < Data->Notes.size(); ++i)
    notes.AddAttribute("Line_" + std::to_string(i + 1), Data->Notes[i]);
}

// ---- Copy ----

void TStlBeam::CopyFrom(const TBaseItem& p) {
  TBaseItem::CopyFrom(p);
  const auto* src = dynamic_cast<const TStlBeam*>(&p);
  if (src == nullptr || src == this) return;
  Data->Assign(src->Data.get());
  Data->Notes = src->Data->Notes;
  Data->ShowDetails = src->Data->ShowDetails;
  ThisStl = src->ThisStl;
  Chk = src->Chk;
  MissingSection = src->MissingSection;
  const int id = Bearings->Id;
  *Bearings = *src->Bearings;
  Bearings->Id = id;
  Bearings->DispLines.clear();
  Bearings->PrintLines.clear();
  SetEdited(true);
}
