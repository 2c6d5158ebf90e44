#pragma once
// The values the project writers take from the rest of the program: the user's initials,
// the captions of the four project fields, the print settings that the project file
// carries and the Advance-sections option. The shell installs its providers; a provider
// not installed gives the starting value (no initials, the default captions, no print
// copies, no chart printing, the Advance option asked of the main window).
#include <array>
#include <functional>
#include <string>

struct TProjectContext {
  std::function<std::string()> Initials;
  // Caption of project field n = 1..4.
  std::function<std::string(int)> FieldCaption;
  // The print-copies mask: bit k-1 set for each of the print-copy choices k = 1..8.
  std::function<int()> PrintCopiesMask;
  // The print settings' "print charts" flag.
  std::function<bool()> PrintCharts;
  // 0 use Advance sections, 1 flag them, 2 ignore them.
  std::function<int()> AdvanceOption;
  // The text of a project option line refused when it was read, as written ("jp", "jl" by
  // their keys), while the option stays as it was left then; empty otherwise.
  std::function<std::string(const std::string&)> RefusedOptionText;
};

// The providers in force; the shell fills in its members.
TProjectContext& ProjectContext();
void ResetProjectContext();

inline constexpr std::array<const char*, 4> DefaultPrjFieldCaptions = {"Site address", "Job", "Client",
                                                                      "Job number"};

std::string UserInitials();
// n = 1..4; '' for any other n.
std::string PrjFieldCaption(int n);
int PrintCopiesMask();
bool PrintChartsOn();
// Clamped to 0..2.
int AdvanceSectionOption();
// The text to save back of the project option line key, refused when it was read; empty
// when the option was read or has been set since.
std::string RefusedProjectOptionText(const std::string& key);
