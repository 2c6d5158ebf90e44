/*
 * Reads the project file's "j" lines into ProjectInfo and the ProjectOptions() static, and gives
 * the writers the options through the ProjectContext providers. StartFromNewProjectOptions resets
 * both before a file's lines are read. ReadPrjOptionLine then sets the fields, the print copies,
 * the "js" flags, the chart flags and the load entry. Refused print-copies and load-entry text is
 * kept together with the value the option was left at. RefusedOptionText gives that text back for
 * saving only while the option still has that value.
 */
#include "shell/ProjectOptions.h"

#include <cctype>

#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/project/ProjectContext.h"
#include "core/project/ProjectFieldLines.h"
#include "core/queue/LineQueue.h"
#include "core/UserMessages.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"

namespace {
bool Contains(const std::string& s, char c, std::size_t from = 0) { return s.find(c, from) != std::string::npos; }

void ProjectOptionsLine(const std::string& s) {
  // Lines with "=" use the newer form: a flag is on when its letter appears anywhere in the value,
  // in any case. "js=cns" turns on the class, notes and summary flags and leaves the rest off,
  // with Advance 0.
  const auto eq = s.find('=');
  if (eq != std::string::npos) {
    const std::string v = UpperCaseAscii(ValueText(s));
    ProjectInfo.ShowSectClass = Contains(v, 'C');
    ProjectInfo.SummaryNotes = Contains(v, 'N');
    ProjectInfo.PrtPrjIncSummary = Contains(v, 'S');
    ProjectInfo.NewBeamAutoOW = Contains(v, 'O');
    // "I" wins over "F": a value holding both gives 2.
    ProjectOptions().Advance = Contains(v, 'I') ? 2 : (Contains(v, 'F') ? 1 : 0);
    return;
  }
  // The older form: "js" + c, n or s + "+" or "-".
  if (s.size() < 4) return;
  const bool on = s[3] == '+';
  switch (s[2]) {
    case 'c':
      ProjectInfo.ShowSectClass = on;
      break;
    case 'n':
      ProjectInfo.SummaryNotes = on;
      break;
    case 's':
      ProjectInfo.PrtPrjIncSummary = on;
      break;
    default:
      break;
  }
}
}  // namespace

TProjectOptions& ProjectOptions() {
  static TProjectOptions options;
  return options;
}

namespace {
bool& ChartPrintSetting() {
  // On until SetChartPrintSetting passes the printer setting.
  static bool on = true;
  return on;
}
}  // namespace

void SetChartPrintSetting(bool on) { ChartPrintSetting() = on; }

void StartFromNewProjectOptions(TLoadEntry entry) {
  ProjectInfo = TPRJInfo{};
  ProjectInfo.LoadEntry = entry;
  ProjectOptions() = TProjectOptions{};
  ProjectOptions().ChartPrint = ChartPrintSetting();
}

void ReadPrjOptionLine(std::string& s) {
  // Lines that are not "j" lines pass through untouched; every "j" line is cleared at the end,
  // including those that are ignored.
  if (s.size() < 2 || s[0] != 'j') return;
  const std::string value = ValueText(s);
  switch (s[1]) {
    case 't': {
      const char n = s.size() > 2 ? s[2] : ' ';
      // "jt3" fills Field[2]; "jt" alone or "jt5" sets nothing, but the line is still consumed.
      if (n >= '1' && n <= '4')
        ProjectInfo.Field[static_cast<std::size_t>(n - '1')] = ProjectFieldLineValue(s);
      break;
    }
    case 'p': {
      TProjectOptions& o = ProjectOptions();
      const TFieldRead read = ReadField(value, ExactWholeField("The print copies", 0, 255));
      o.CopiesRefused = read.Ok() ? std::string() : value;
      // A refused line chooses no copies.
      o.PrintCopies = static_cast<int>(read.value);
      if (!read.Ok())
        WarningBox("The project", read.refusal + ": the line is kept as written and no copies are chosen until it is put right");
      // CopiesLeft pairs the refused text with this value; once PrintCopies changes,
      // RefusedOptionText stops returning the text.
      o.CopiesLeft = o.PrintCopies;
      break;
    }
    case 's':
      ProjectOptionsLine(s);
      break;
    case 'g':
      // The letters are searched from index 1; a "jg" line without "P" turns chart print off even
      // when the printer setting has it on.
      ProjectInfo.PrtLoadDiagram = Contains(s, 'L', 1);
      ProjectInfo.PrtBMSFDiagram = Contains(s, 'B', 1);
      ProjectOptions().ChartPrint = Contains(s, 'P', 1);
      break;
    case 'l': {
      // Either entry in any case; an empty line is an earlier file's total entry.
      const std::string entry = LowerCaseAscii(TrimBlanks(value));
      const std::string why = ChoiceTextRefusal(entry, "The load entry", {"dead/live", "total"});
      TProjectOptions& o = ProjectOptions();
      // An empty entry is never refused, and since it is not "dead/live" it reads as total; only a
      // non-empty entry with a refusal keeps its raw text.
      o.EntryRefused = entry.empty() || why.empty() ? std::string() : value;
      // A refused entry takes the loads as dead and live parts, which keeps every part the
      // file gives (a total entry would fold the live parts into the dead ones).
      ProjectInfo.LoadEntry = entry == "dead/live" || !o.EntryRefused.empty() ? leDeadLive : leTotal;
      o.EntryLeft = ProjectInfo.LoadEntry;
      if (!o.EntryRefused.empty())
        WarningBox("The project", ChoiceTextRefusal(value, "The load entry", {"dead/live", "total"}) +
                                      ": the line is kept as written and the loads are taken as dead and live "
                                      "until it is put right");
      // The line governs the loads of the whole file: items read before it take the mode
      // as if it had come first.
      const bool dl = ProjectInfo.LoadEntry == leDeadLive;
      if (ItemList != nullptr)
        for (const auto& item : ItemList->Items())
          if (item->DeadLive() != dl) item->TakeLoadEntryAsRead(dl);
      break;
    }
    default:
      break;
  }
  s.clear();
}

void InstallProjectOptionProviders() {
  TProjectContext& c = ProjectContext();
  // The "jp" text is returned only while PrintCopies still equals CopiesLeft, and the "jl" text
  // only while the entry equals EntryLeft; any other key gives empty text.
  c.RefusedOptionText = [](const std::string& key) -> std::string {
    const TProjectOptions& o = ProjectOptions();
    if (key == "jp" && o.PrintCopies == o.CopiesLeft) return o.CopiesRefused;
    if (key == "jl" && ProjectInfo.LoadEntry == o.EntryLeft) return o.EntryRefused;
    return {};
  };
  c.PrintCopiesMask = [] { return ProjectOptions().PrintCopies; };
  c.PrintCharts = [] { return ProjectOptions().ChartPrint; };
  c.AdvanceOption = [] { return ProjectOptions().Advance; };
}
