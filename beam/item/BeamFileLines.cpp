// TBeam: its project-file lines and their reader, its XML element, its block of the project
// summary and its QA lines.
#include <cctype>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "beam/item/Beam.h"
#include "core/UserMessages.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectReading.h"
#include "core/model/ItemFieldRead.h"
#include "core/model/ItemNumberFields.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "platform/codec/Win1252.h"

namespace {

// The load table's name of a load line's field ('W' or 'X', '1' or '2'): "Loading w1".
std::string FieldOfLine(char first, char second) {
  return std::string(first == 'W' ? "Loading w" : second == '1' ? "Start x" : "End x") + second;
}


// The first n characters (code points) of a UTF-8 text.
std::string LeftChars(const std::string& s, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t count = 0; count < n && pos < s.size(); ++count) {
    ++pos;
    while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
  }
  return s.substr(0, pos);
}

// A load value or position of at most n characters as read: a text marked "?" (refused or
// corrected when the load was worked out) holds the mark in front of them, and keeps them all.
std::string LoadText(const std::string& value, std::size_t n) {
  return LeftChars(value, !value.empty() && value[0] == '?' ? n + 1 : n);
}

std::string YN(bool b) { return b ? "Y" : "N"; }

}  // namespace

// ---- Writing ----

void TBeam::AddSaveLines(TLines& ts) {
  if ((What() == StlBeam || What() == ABeam) && Edited() && fStl) fStl->AutoSelect();
  const std::size_t first = ts.size();
  ts.push_back("Item " + std::to_string(Id()) + "=" + BeamKindText(What()) + ReplaceChar(';', ' ', Location));
  ts.push_back("lz");
  ts.push_back("l# [Unique ID]=" + std::to_string(UniqueId()));
  ts.push_back("lj [location]=" + ReplaceChar(';', '`', Location));
  // A span refused when read is written back as it was read, to be refused again, and is
  // never turned into a span of 0.
  ts.push_back("L: [span]=" +
               (SpanRefused() ? ReplaceChar(';', '`', UnreadableSpan()) : FloatToDotStrKept(3, fSpan)));
  ts.push_back("");
  ts.push_back("{*** LOADS ***}");
  // Every load is written: the own-weight load and the dead + live split can take a beam
  // past the 50 loads of the load table.
  for (std::size_t i = 0; i < Loads.size(); ++i) Loads[i]->AddLoadSaveLines(static_cast<int>(i), ts);
  std::string flags;
  if (PrintLoadDiagram) flags += "Loads/";
  if (PrintBMSFDiagram) flags += "BM+SF/";
  if (AutoOW) flags += "OW";
  ts.push_back("lg [options]=" + flags);
  if (What() == StlBeam || What() == ABeam) {
    if (fStl)
      fStl->AddSaveLines(ts);
    else
      ts.insert(ts.end(), fKeptStlLines.begin(), fKeptStlLines.end());
  }
  if (What() == TimBeam || What() == ABeam) {
    if (fTim)
      fTim->AddSaveLines(ts);
    else
      ts.insert(ts.end(), fKeptTimLines.begin(), fKeptTimLines.end());
  }
  ts.push_back("{load notes}");
  // Empty lines before the first note line are not written: reading would drop them.
  bool started = false;
  for (const std::string& note : Notes) {
    started = started || !note.empty();
    if (started) ts.push_back("l/=" + ReplaceChar(';', '`', note));
  }
  ts.push_back("");
  ts.push_back("lp [print ops]=" + std::to_string(PrtPrjOps));
  ts.push_back("lv [recalculate]");
  RefusedFields.WriteBack(ts, first);
}

// ---- Reading ----

void TBeam::Process(std::string& lcm) {
  // "lc" works out the analysis alone, not the beam's steel and timber designs: a beam
  // whose lines end with it is still worked out whole once read, as the saved file ("lv")
  // works it out when it is read again.
  // While a project is read nothing is worked out: the beam is worked out once the whole file
  // is read.
  const bool recalc = lcm.size() >= 2 && lcm[0] == 'l' && lcm[1] == 'v' && !LinesBeingRead();
  const bool had = !lcm.empty();
  ProcessReadLine(lcm);
  if (had && lcm.empty()) fReadSinceRecalc = !recalc;
}

void TBeam::ReadFinished() {
  // A later line given to the item starts afresh.
  fSeen.Clear();
  // A beam whose lines end without the recalculation line (an older, damaged or hand-written
  // file, or one made by its header alone), or with notes, a script or data after it, is
  // worked out now, as it would be after saving and reading the project again.
  if (!fReadSinceRecalc) return;
  fReadSinceRecalc = false;
  LoadsChanged();
}

void TBeam::ProcessReadLine(std::string& lcm) {
  // The dispatcher lowers two capitals at the start of a line; "L:" has only one, so the
  // span line may still begin with "L".
  const bool own = !lcm.empty() && (lcm[0] == 'l' || (lcm.size() >= 2 && lcm[0] == 'L' && lcm[1] == ':'));
  if (own) {
    const std::string line = lcm;
    lcm.clear();
    try {
      const char key = line.size() >= 2 ? line[1] : ' ';
      switch (key) {
        case '#':
          if (int id = 0; ReadItemWhole(*this, kBeamItem, "l#", ValueText(line), id)) SetUniqueId(id);
          break;
        case '/': {
          const std::string note = ReplaceChar('`', ';', ValueAsWritten(line));
          if (!(note.empty() && Notes.empty())) Notes.push_back(note);
          fSeen.Mark("notes");
          break;
        }
        case ':': {
          // A span is a number read whole ("4.5x", "nan", "1e400" and nothing are none): one
          // that is none is kept out of the analysis, the beam then not analysed, saying why.
          const std::string text = ValueText(line);
          const TFieldRead span = ReadField(text, ItemNumberField(kBeamItem, "L:"));
          if (span.Ok() && !text.empty())
            SetSpan(static_cast<float>(span.value));
          else
            SetUnreadableSpan(text);
          break;
        }
        case 'b': {
          const std::string v = ValueText(line);
          if (!v.empty()) QueueInsertFirst(std::string("bb") + (line.size() >= 3 ? line[2] : ' ') + "t=" + v);
          break;
        }
        case 'c':
          if (!LinesBeingRead()) RedoAll();
          break;
        case 'd':
          ProcessLoadLine(line);
          break;
        case 'e':
        case 'i':
        case 'w':
          break;
        case 'g': {
          const std::string v = ValueText(line);
          PrintLoadDiagram = v.find('L') != std::string::npos;
          PrintBMSFDiagram = v.find('B') != std::string::npos;
          AutoOW = v.find('O') != std::string::npos;
          fSeen.Mark("options");
          break;
        }
        case 'j':
          Location = ReplaceChar('`', ';', ValueText(line));
          IsNew = false;
          // No diagrams printed, unless the options line was read.
          if (!fSeen.Has("options")) {
            PrintLoadDiagram = false;
            PrintBMSFDiagram = false;
          }
          break;
        case 'l':
          QueueInsertFirst("s" + line.substr(1));
          break;
        case 'p':
          if (int ops = 0; ReadItemWhole(*this, kBeamItem, "lp", ValueText(line), ops))
            TakePrintOptionsRead(ops, BeamDefPrint(What()));
          break;
        case 'v':
          IsNew = false;
          if (!LinesBeingRead()) LoadsChanged();
          break;
        case 'z':
          // The line that starts a beam's lines: what it empties stays when read before it.
          if (!fSeen.Has("loads")) FreeLoads();
          if (!fSeen.Has("notes")) Notes.clear();
          if (!fSeen.Has("steel lines")) fKeptStlLines.clear();
          if (!fSeen.Has("timber lines")) fKeptTimLines.clear();
          SetEdited(true);
          break;
        default:
          lcm = line;
          break;
      }
    } catch (const std::exception& e) {
      lcm.clear();
      // A value too large for its field is the beam's refused field; a line the beam
      // cannot take at all (a load number beyond its loads) is said so and left out.
      if (IsTooLargeNumber(e))
        RefuseUnreadLine(*this, line, e);
      else
        WarningBox("Error reading project file beam data, loads section",
                   "The command shown below could not be processed", line, e.what());
    }
  }
  if (!lcm.empty() && (What() == StlBeam || What() == ABeam)) {
    const std::string line = lcm;
    try {
      if (TAbstractStlBeam* stl = Stl()) stl->Process(lcm);
    } catch (const std::exception& e) {
      lcm.clear();
      if (IsTooLargeNumber(e))
        RefuseUnreadLine(*this, line, e);
      else
        WarningBox("Error reading project file beam data, steel section",
                   "The command shown below could not be processed", line, e.what());
    }
  }
  if (!lcm.empty() && (What() == TimBeam || What() == ABeam))
    if (TBaseTimBeam* tim = Tim()) tim->Process(lcm);
  if (!lcm.empty() && KeepDesignLine(lcm)) lcm.clear();
}

bool TBeam::KeepDesignLine(const std::string& line) {
  // The steel design's lines begin with "b", the timber design's with "t" (and "f" for a
  // flitch plate); a kind's lines are kept only while it has no object to read them.
  const char c = line.empty() ? '\0' : line[0];
  if (c == 'b' && (What() == StlBeam || What() == ABeam) && !fStl) {
    fKeptStlLines.push_back(line);
    fSeen.Mark("steel lines");
    return true;
  }
  if ((c == 't' || c == 'f') && (What() == TimBeam || What() == ABeam) && !fTim) {
    fKeptTimLines.push_back(line);
    fSeen.Mark("timber lines");
    return true;
  }
  return false;
}

void TBeam::ProcessLoadLine(const std::string& line) {
  SetEdited(true);
  fSeen.Mark("loads");
  IsNew = false;
  std::string rest = line.substr(2);
  std::size_t d = 0;
  while (d < rest.size() && std::isdigit(static_cast<unsigned char>(rest[d]))) ++d;
  const std::string digits = rest.substr(0, d);
  rest.erase(0, d);
  // A load number is 1 up to MaxBeamLoads: the loads up to the number read are made, so
  // a number from a damaged file must not make millions of them.
  if (digits.empty()) throw std::runtime_error("The load number is missing");
  if (digits.size() > 4 || std::stoi(digits) > MaxBeamLoads)
    throw std::runtime_error("Load number " + digits + " is above the largest a beam can hold (" +
                             std::to_string(MaxBeamLoads) + ")");
  const int n = std::stoi(digits);
  if (n < 1) throw std::runtime_error("Load number 0 is not valid");
  TLoad* ld = GetLoad(n - 1);
  if (!ld->HasReadData) {
    ld->ReadData = BmDataRec{};
    ld->ReadData.TypChar = '-';
    ld->HasReadData = true;
  }
  BmDataRec& read = ld->ReadData;
  while (rest.size() < 2) rest += ' ';
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
  const char second = rest[1];
  const auto eq = rest.find('=');
  const int eqPos = eq == std::string::npos ? 0 : static_cast<int>(eq) + 1;
  const std::string value = ValueText(rest);
  switch (first) {
    case 'D':
      if (second == 'e' && eqPos >= 3) ld->SetLdName(read.LdName = ReplaceChar('`', ';', LeftChars(value, 24)));
      break;
    case 'P':
    case 'R':
    case 'U':
    case 'V':
      read.TypChar = first;
      read.DurChar = static_cast<char>(std::toupper(static_cast<unsigned char>(second)));
      ld->SetTypChar(first);
      ld->SetDurChar(DeadLive() ? read.DurChar : 'T');
      break;
    case 'W':
    case 'X': {
      if (eqPos < 3 || (second != '1' && second != '2')) break;
      // A text longer than the load holds is refused and kept as written (the beam not
      // analysed until it is put right), never cut to a number it does not say.
      const std::size_t most = first == 'W' ? 24 : 14;
      const std::string key = line.substr(0, line.find_first_of(" [="));
      const bool tooLong = LoadText(value, most) != value;
      // Refused, the load holds 0 meanwhile (no position put in for one not entered): it
      // is not worked with, and the file keeps the text.
      std::string& kept = first == 'W' ? (second == '1' ? read.Ld1XP : read.Ld2XP) : (second == '1' ? read.FromXP : read.ThruXP);
      kept = tooLong ? "0" : CheckLoadExpression(value);
      if (first == 'W') (second == '1' ? ld->SetLd1XP(kept) : ld->SetLd2XP(kept));
      if (first == 'X') (second == '1' ? ld->SetFromXP(kept) : ld->SetThruXP(kept));
      if (tooLong) {
        RefusedFields.Refuse(key, value,
                             "Load " + std::to_string(n) + ": " + FieldOfLine(first, second) + " \"" +
                                 value + "\" is longer than the " + std::to_string(most) + " characters it may hold");
        break;
      }
      RefusedFields.Accept(key);
      break;
    }
    default:
      break;
  }
}

// ---- XML ----

void TBeam::AddXMLSaveLines(TXmlNode& Node) {
  try {
    const TItemTypes k = What();
    Node.AddAttribute("ItemType", "Beam");
    Node.AddAttribute("Location", Location);
    Node.AddAttribute("Span", LocalToDotNumber(SigFig4Str(fSpan)));
    Node.AddAttribute("Steel", YN(k == StlBeam || k == ABeam));
    Node.AddAttribute("Timber", YN(k == TimBeam || k == ABeam));
    Node.AddAttribute("Loads", static_cast<int>(Loads.size()));
    Node.AddAttribute("AutoOW", YN(AutoOW));
    Node.AddAttribute("PrintLoadDiag", YN(PrintLoadDiagram));
    Node.AddAttribute("PrintBMSFDiag", YN(PrintBMSFDiagram));
    Node.AddAttribute("WebOpenings", 0);
    Node.AddAttribute("Splices", YN(GetIfSpliced()));
    for (std::size_t i = 0; i < Loads.size(); ++i) {
      TXmlNode load = Node.AddChild("LOAD_" + std::to_string(i + 1));
      for (const auto& [name, value] : Loads[i]->XMLLoadAttributes()) load.AddAttribute(name, value);
    }
    if ((k == StlBeam || k == ABeam) && fStl) {
      TXmlNode steel = Node.AddChild("STEEL");
      fStl->AddXMLSaveLines(steel);
    }
    if ((k == TimBeam || k == ABeam) && fTim) {
      TXmlNode timber = Node.AddChild("TIMBER");
      fTim->AddXMLSaveLines(timber);
    }
    Node.AddAttribute("NoteLines", static_cast<int>(Notes.size()));
    Node.AddAttribute("NoteFormat", "Text");
    if (!Notes.empty()) {
      TXmlNode notes = Node.AddChild("NOTES");
      for (std::size_t i = 0; i < Notes.size(); ++i) notes.AddAttribute("Line_" + std::to_string(i + 1), Notes[i]);
    }
  } catch (const std::exception& e) {
    WarningBox("Error", "Error saving beam data", e.what());
  }
}

// ---- Summary and QA ----

void TBeam::AddSummaryLines(TLines& ts) {
  const std::size_t start = ts.size();
  const float r1 = AllReact(1), r2 = AllReact(2);
  const int dec = r1 > 100 ? 1 : 2;
  ts.push_back(StrFixed(Id(), 3, 0) + ":<!>Beam: " + Location);
  if (!GeometryFault().empty()) {
    ts.push_back("<!>NOT ANALYSED: " + GeometryFault());
    ts[start] = "\x1F" + txp::DecodeWin1252(std::string(1, static_cast<char>(2))) + ts[start];
    return;
  }
  std::string s = "<!>Span: " + FloatToStr3Dec(fSpan) + " m.";
  if (IsR1Cant) s += " + " + SigFig3Str(fR1CantLen) + " m." + " LH cantilever";
  if (IsR2Cant) s += " + " + SigFig3Str(fR2CantLen) + " m." + " RH cantilever";
  s += "  Reactions:  R1: " + FloatToStrDec(dec, false, r1) + " kN" + "  R2: " + FloatToStrDec(dec, false, r2) + " kN";
  ts.push_back(s);
  if ((What() == StlBeam || What() == ABeam) && fStl) fStl->AddSummaryLines(ts);
  if ((What() == TimBeam || What() == ABeam) && fTim) fTim->AddSummaryLines(ts);
  for (const std::string& line : ScriptSummary) ts.push_back("<!>" + line);
  const std::size_t k = ts.size() - start;
  // The keep-together marker: character 31, then the character of code k.
  if (k > 0) ts[start] = "\x1F" + txp::DecodeWin1252(std::string(1, static_cast<char>(k & 0xFF))) + ts[start];
}

void TBeam::AddQALines(TLines& ts) {
  ts.insert(ts.end(), QALines.begin(), QALines.end());
  if (fStl) fStl->AddQALines(ts);
  if (fTim) fTim->AddQALines(ts);
}
