/*
 * Holds the one set of providers that the project writers read, and turns each provider into a
 * value. A provider that is not installed gives its starting value, and the Advance option instead
 * asks the main window.
 */
#include "core/project/ProjectContext.h"

#include "platform/channel/MainChannel.h"

namespace {
TProjectContext gContext;
}

TProjectContext& ProjectContext() { return gContext; }
void ResetProjectContext() { gContext = TProjectContext{}; }

std::string UserInitials() { return gContext.Initials ? gContext.Initials() : std::string(); }

std::string PrjFieldCaption(int n) {
  if (n < 1 || n > 4) return {};
  if (gContext.FieldCaption) return gContext.FieldCaption(n);
  return DefaultPrjFieldCaptions[static_cast<std::size_t>(n - 1)];
}

// Only the low eight bits are kept, one for each print-copy choice.
int PrintCopiesMask() { return gContext.PrintCopiesMask ? (gContext.PrintCopiesMask() & 0xFF) : 0; }

std::string RefusedProjectOptionText(const std::string& key) {
  return gContext.RefusedOptionText ? gContext.RefusedOptionText(key) : std::string();
}

bool PrintChartsOn() { return gContext.PrintCharts ? gContext.PrintCharts() : false; }

int AdvanceSectionOption() {
  const long long v = gContext.AdvanceOption ? gContext.AdvanceOption() : SendToMain(wmGetAdvanceOption);
  // A provider value of 5 gives 2, and -1 gives 0.
  return v < 0 ? 0 : (v > 2 ? 2 : static_cast<int>(v));
}
