#pragma once
// The shared state of every subsystem, created when the main window is created and freed
// when it is destroyed. Each subsystem adds its pair of routines to one ordered list; the
// shell runs the create routines in list order and, at the end, the free routines in the
// same order. A routine that fails is reported with the group's text and the next one runs.
#include <functional>
#include <string>
#include <vector>

struct TSharedStateHook {
  std::string Name;               // what it creates ("Queue", "DefaultData" ...)
  std::function<void()> Create;   // may be empty
  std::function<void()> Free;     // may be empty
};

// Appends a hook (a hook of the same name is replaced in place).
void AddSharedStateHook(TSharedStateHook hook);
const std::vector<TSharedStateHook>& SharedStateHooks();
void ClearSharedStateHooks();

// Runs every create routine in order. A failure is shown in the warning message dialog as
// errorPrefix + the failure's message; the rest still run. Returns the number that failed.
int CreateSharedState(const std::string& errorPrefix = "Create error 1: ");
// Runs every free routine in list order, each guarded the same way.
int FreeSharedState(const std::string& errorPrefix = "Destroy error: ");
