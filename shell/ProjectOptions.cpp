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
  const auto eq = s.find('=');
  if (eq != std::string::npos) {
    const std::string v = UpperCaseAscii(ValueText(s));
    ProjectInfo.ShowSectClass = Contains(v, 'C');
    ProjectInfo.SummaryNotes = Contains(v, 'N');
    ProjectInfo.PrtPrjIncSummary = Contains(v, 'S');
    ProjectInfo.NewBeamAutoOW = Contains(v, 'O');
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
  if (s.size() < 2 || s[0] != 'j') return;
  const std::string value = ValueText(s);
  switch (s[1]) {
    case 't': {
      const char n = s.size() > 2 ? s[2] : ' ';
      if (n >= '1' && n <= '4')
        ProjectInfo.Field[static_cast<std::size_t>(n - '1')] = ProjectFieldLineValue(s);
      break;
    }
    case 'p': {
      // The copies to print, a set of eight choices (0 to 255), read whole: a text that is
      // none is said and the set kept.
      const TFieldRead read = ReadField(value, WholeField("The print copies", 0, 255));
      if (read.Ok())
        ProjectOptions().PrintCopies = static_cast<int>(read.value);
      else
        WarningBox("Project file", read.refusal + ": " + std::to_string(ProjectOptions().PrintCopies) + " is kept");
      if (!read.note.empty()) WarningBox("Project file", read.note);
      break;
    }
    case 's':
      ProjectOptionsLine(s);
      break;
    case 'g':
      ProjectInfo.PrtLoadDiagram = Contains(s, 'L', 1);
      ProjectInfo.PrtBMSFDiagram = Contains(s, 'B', 1);
      ProjectOptions().ChartPrint = Contains(s, 'P', 1);
      break;
    case 'l': {
      ProjectInfo.LoadEntry = !value.empty() && (value[0] == 'D' || value[0] == 'd') ? leDeadLive : leTotal;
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
  c.PrintCopiesMask = [] { return ProjectOptions().PrintCopies; };
  c.PrintCharts = [] { return ProjectOptions().ChartPrint; };
  c.AdvanceOption = [] { return ProjectOptions().Advance; };
}
